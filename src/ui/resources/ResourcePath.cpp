/*
 * Builds resource file paths from the override folder when one is set, and otherwise from
 * "Resources" beside the executable.
 */
#include "ui/resources/ResourcePath.h"

#include <QCoreApplication>

namespace ResourcePath {
namespace {
QString g_override;
}

QString folder() {
  if (!g_override.isEmpty()) return g_override;
  return QCoreApplication::applicationDirPath() + "/Resources";
}

void setFolder(const QString& dir) { g_override = dir; }

QString file(const QString& fileName) { return folder() + "/" + fileName; }

}  // namespace ResourcePath
