#pragma once
// A plain host for the front panel in tests: a window with the canvas, a
// read-out label and a top bar, the canvas's ValueChanged sent on as the
// Classic view will (ChangeParam with the control's value), and the pictures
// from the build's resources folder.

#include <QDir>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "support/MidiState.h"
#include "support/Screens.h"
#include "ui/resources/Pictures.h"
#include "ui/resources/ResourceFiles.h"
#include "ui/resources/ResourcePath.h"
#include "ui/views/classic/MoonClass.h"

namespace frontpaneltest {

using zidtest::screensDir;

struct Host {
  std::unique_ptr<QWidget> window;
  MoonClass* panel = nullptr;
  QLabel* readout = nullptr;
  QWidget* bar = nullptr;

  explicit Host(int width, bool sendChanges = true) {
    window = std::make_unique<QWidget>();
    window->resize(width, 700);
    bar = new QWidget(window.get());
    bar->setGeometry(0, 0, width, 20);
    panel = new MoonClass(window.get());
    readout = new QLabel(window.get());
    readout->hide();
    panel->TCText = readout;
    panel->MoonBarC = bar;
    if (sendChanges) {
      QObject::connect(panel, &MoonClass::ValueChanged, panel, [p = panel](int i) {
        RODO_Midi_Module::ChangeParam(i, static_cast<float>(p->ParC[static_cast<size_t>(i)]->Value), false);
      });
    }
    panel->Resize(width);
    window->show();
  }
};

// Fresh shared state, the label tables and the pictures of the build.
inline void resetState() {
  zidtest::resetMidiState();
  Rodo_Functions_Module::LoadStrings();
  Rodo_Functions_Module::LoadStrings1();
  Plv_Initial_Module::InitCat();
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  A_____A.BITRES = 1;
}

// Shows factory program p of the first bank on the panel as the Classic view
// will: knobs as they are, selectors 3 - p or 7 - p, switches 1 - p.
inline void showFactoryProgram(MoonClass& panel, int p) {
  const std::string& bank = ResourceFiles::factoryBank(0);
  std::string n1, n2;
  int64_t category = 0;
  const auto values = Rodo_UnPack_Module::UnPackRodoArr(std::string_view(bank).substr(149 * p, 149), n1, n2, &category);
  A_____A.CatBit = category;
  for (int i = FrontPanel::kFirst; i <= FrontPanel::kLast; ++i) {
    const auto v = static_cast<int64_t>(values[static_cast<size_t>(i)]);
    const MoonCnt& c = *panel.ParC[static_cast<size_t>(i)];
    int64_t shown = v;
    if (c.CntType == FrontPanel::kTypeRotary) shown = (c.Max == 3 ? 3 : 7) - v;
    else if (FrontPanel::isSwitchType(c.CntType)) shown = 1 - v;
    panel.SetValue(i, shown, false);
  }
  panel.SetLCD(n1, n2, false);
  panel.reDraw(false);
}

}  // namespace frontpaneltest
