#pragma once
// Installs the Qt side of the file code: the message boxes and file dialogs of
// the dialog seam, and the Bank Loader window. Called once at start-up, after
// the QApplication exists.

namespace FilesUi {

void install();

}  // namespace FilesUi
