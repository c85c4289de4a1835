#pragma once
// Installs the Qt side of the model's seams (ModelBridge::install: the dialog
// seam, the Bank Loader window and every other hook). Called once at start-up,
// after the QApplication exists.

namespace FilesUi {

void install();

}  // namespace FilesUi
