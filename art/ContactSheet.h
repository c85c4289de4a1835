#pragma once
// The contact sheet: every picture with its name on one PNG, for review, and
// previews of the front panel and the miniature panel with their controls.

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "ArtCommon.h"

namespace art {

bool writeContactSheet(const QString& path, const std::vector<std::pair<std::string, QImage>>& pictures,
                       const Gallery& gallery);

}  // namespace art
