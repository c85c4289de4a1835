#include "ui/files/FilesUi.h"

#include "ui/files/PstLoader.h"
#include "ui/files/QtUserDialogs.h"

namespace FilesUi {

void install() {
  static QtUserDialogs dialogs;
  UserDialogs::install(&dialogs);
  PstLoader::install();
}

}  // namespace FilesUi
