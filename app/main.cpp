#include <QApplication>
#include <QMainWindow>

#include "model/core/Module_New_Module.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Module_New_Module::ConstructParams();
  QMainWindow window;
  window.setWindowTitle("Zidedav Editor");
  window.resize(1280, 740);
  window.show();
  return app.exec();
}
