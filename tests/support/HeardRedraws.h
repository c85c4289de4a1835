#pragma once
// What the windows hear of a change of the edit buffer: every redraw signal of
// the bridge, in order, as "bankSmall 17" (one control), "expertShow" (the
// whole panel) or "envF 37" (an envelope graph). Connected with context as
// the receiver, so it stops when context goes.

#include <QObject>
#include <string>
#include <vector>

#include "ui/core/ModelBridge.h"

namespace zidtest {

inline void recordRedraws(QObject* context, std::vector<std::string>& heard) {
  ModelBridge& b = ModelBridge::instance();
  auto one = [&heard](const char* view) {
    return [&heard, view](qint64 index) { heard.push_back(std::string(view) + " " + std::to_string(index)); };
  };
  auto whole = [&heard](const char* view) { return [&heard, view] { heard.push_back(view); }; };
  QObject::connect(&b, &ModelBridge::bankSmallDisplayControl, context, one("bankSmall"));
  QObject::connect(&b, &ModelBridge::bankSmallShowRodo, context, whole("bankSmallShow"));
  QObject::connect(&b, &ModelBridge::smallPanelDisplayControl, context, one("small"));
  QObject::connect(&b, &ModelBridge::smallPanelShowRodo, context, whole("smallShow"));
  QObject::connect(&b, &ModelBridge::expertDisplayControl, context, one("expert"));
  QObject::connect(&b, &ModelBridge::expertDisplayRodo, context, whole("expertShow"));
  QObject::connect(&b, &ModelBridge::classicDisplayControl, context, one("classic"));
  QObject::connect(&b, &ModelBridge::classicDisplayRodo, context, whole("classicShow"));
  QObject::connect(&b, &ModelBridge::classicDrawEnvF, context, one("envF"));
  QObject::connect(&b, &ModelBridge::classicDrawEnvV, context, one("envV"));
}

}  // namespace zidtest
