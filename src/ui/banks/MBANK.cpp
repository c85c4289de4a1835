#include "ui/banks/MBANK.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include "ui/core/App.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/app_module.h"

namespace {
MBANK* g_instance = nullptr;
}

MBANK* MBANK::instance() {
  if (!g_instance) g_instance = new MBANK();
  return g_instance;
}

bool MBANK::exists() {
  return g_instance != nullptr;
}

void MBANK::release() {
  delete g_instance;
  g_instance = nullptr;
}

MBANK::MBANK() : QMainWindow(nullptr) {
  Layout();
  Event_Open();
}

MBANK::~MBANK() {
  if (g_instance == this) g_instance = nullptr;
}

void MBANK::Layout() {
  setObjectName("MBANK");
  setWindowTitle("Quentara");
  resize(kWidth, kHeight);
  setMinimumSize(kMinWidth, kMinHeight);
  setMaximumSize(32000, 32000);

  FileMenu = menuBar()->addMenu("&Bank");
  FileMenu->setObjectName("FileMenu");
  if (App* app = App::instance()) FileMenu->addAction(app->quitAction());

  Canvas = new QWidget(this);
  Canvas->setObjectName("Canvas");
  setCentralWidget(Canvas);

  Stat = new QLabel("-", Canvas);
  Stat->setObjectName("Stat");
  Stat->setGeometry(10, 620, 348, 15);
  QFont f = Stat->font();
  f.setPointSize(10);
  Stat->setFont(f);
  QPalette sp = Stat->palette();
  sp.setColor(QPalette::WindowText, QColor(0xFF, 0xB7, 0xB7));
  Stat->setPalette(sp);
  Stat->setAttribute(Qt::WA_TranslucentBackground);
}

void MBANK::Event_Open() {
  QPalette p = Canvas->palette();
  p.setColor(QPalette::Window, QColor(0x28, 0x28, 0x28));
  Canvas->setPalette(p);
  Canvas->setAutoFillBackground(true);
  ModelBridge& bridge = ModelBridge::instance();
  connect(&bridge, &ModelBridge::setStatus, this, [this](const std::string& text) {
    Stat->setText(ModelBridge::shownText(text));
  });
  connect(&bridge, &ModelBridge::showBankWindow, this, [this] {
    show();
    raise();
    activateWindow();
  });
  app_module::SetDefaultCategoryNames();
  app_module::LoadLibrarian();
}

void MBANK::closeEvent(QCloseEvent* event) {
  App* app = App::instance();
  if (!app || app->isQuitting()) {
    event->accept();
    return;
  }
  event->ignore();
  app->requestQuit();
}
