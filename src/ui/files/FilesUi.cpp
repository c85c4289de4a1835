/*
 * Hands the whole installation to ModelBridge::install and does nothing else.
 */
#include "ui/files/FilesUi.h"

#include "ui/core/ModelBridge.h"

namespace FilesUi {

void install() {
  ModelBridge::install();
}

}  // namespace FilesUi
