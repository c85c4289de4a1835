/*
 * Shows the preset viewer. On creation it lists the 128 program names of the current bank. Its two
 * buttons write a Cubase script or a Cakewalk instrument file through CUB_Patch_scrip and then
 * show the text that was produced. When no file name is known yet, a default name in the documents
 * folder is chosen first. A single viewer lives in g_viewer, and its close box only hides it until
 * the application is quitting.
 */
#include "ui/transfer/RavevUzur.h"

#include <QCloseEvent>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/files/CUB_Patch_scrip.h"
#include "model/program/Rodo_Program.h"
#include "ui/core/AppBase.h"
#include "ui/core/Latin1.h"

// Empty unless set from outside. DefaultPath then uses the platform's documents location.
QString RavevUzur::documentsFolder;

namespace {

RavevUzur* g_viewer = nullptr;
constexpr int kTextLeft = 158, kTextTop = 6, kBottomGap = 27, kRightGap = 120;

// Falls back from the set folder to the documents location, and then to the bare name, which is a
// path relative to the working directory.
QString DefaultPath(const char* name) {
  QString dir = RavevUzur::documentsFolder;
  if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (dir.isEmpty()) return QString::fromLatin1(name);
  return QDir(dir).filePath(QString::fromLatin1(name));
}

// The path becomes the UTF-8 bytes of the QString.
std::string Bytes(const QString& s) {
  const QByteArray b = s.toUtf8();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The model's texts end their lines with CR alone; the field shows them as lines.
QString Shown(const std::string& text) {
  QString s = Latin1(text);
  // CRLF is replaced first, so that pair becomes one line break and not two.
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

}  // namespace

RavevUzur* RavevUzur::current() {
  return g_viewer;
}

RavevUzur* RavevUzur::ShowMe() {
  if (g_viewer == nullptr) {
    g_viewer = new RavevUzur();
    // The listing is built only when the viewer is created. A later ShowMe brings back whatever
    // text was shown last.
    g_viewer->Display_Print();
  }
  g_viewer->show();
  g_viewer->raise();
  g_viewer->activateWindow();
  return g_viewer;
}

void RavevUzur::Destroy() {
  // The destructor clears g_viewer, so a later ShowMe builds a fresh viewer.
  delete g_viewer;
}

RavevUzur::RavevUzur() : QWidget(nullptr, Qt::Window) {
  setWindowTitle("Untitled");
  setMinimumSize(64, 64);
  resize(565, 311);

  Command1 = new QPushButton("Create Cubase Script", this);
  Command1->setGeometry(3, 85, 144, 23);
  Command2 = new QPushButton("Create Cakewalk INS", this);
  Command2->setGeometry(3, 128, 144, 23);
  Text1 = new QPlainTextEdit(this);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  QPalette p = Text1->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  Text1->setPalette(p);
  for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2), static_cast<QWidget*>(Text1)}) {
    QFont f = w->font();
    f.setPixelSize(12);
    w->setFont(f);
  }
  // The text field keeps fixed gaps to the edges: at 565 x 311 it is 287 wide and 278 high.
  // resizeEvent repeats this sum.
  Text1->setGeometry(kTextLeft, kTextTop, width() - kTextLeft - kRightGap, height() - kTextTop - kBottomGap);
  setTabOrder(Command2, Command1);
  setTabOrder(Command1, Text1);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Action(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Action(); });
}

RavevUzur::~RavevUzur() {
  if (g_viewer == this) g_viewer = nullptr;
}

void RavevUzur::Command1_Action() {
  // Without a file name the menu path runs instead, which sets the default name first.
  if (A_____A.CubasePatchFileName.empty()) {
    mnuCCP_Click();
    return;
  }
  std::string text;
  CUB_Patch_scrip::CreateCubFile(text, true);
  ShowText(text);
}

void RavevUzur::mnuCCP_Click() {
  // A name shorter than 5 bytes, including an empty one, is replaced by the default name, after
  // telling the user where Cubase expects the script.
  if (A_____A.CubasePatchFileName.size() < 5) {
    UserDialogs::current().tell("Cubase script should be created in " + A_____A.NL +
                                "...\\CubaseXX\\Scripts\\patchnames folder");
    A_____A.CubasePatchFileName = Bytes(DefaultPath("Veza Zidedav.txt"));
  }
  std::string text;
  CUB_Patch_scrip::CreateCubFile(text, true);
  ShowText(text);
}

void RavevUzur::Command2_Action() {
  if (A_____A.CakePatchFileName.empty()) {
    mnuWCC_Click();
    return;
  }
  std::string text;
  CUB_Patch_scrip::CreateCakeFile(text);
  ShowText(text);
}

void RavevUzur::mnuWCC_Click() {
  // For Cakewalk the threshold is 4 bytes, and there is no message.
  if (A_____A.CakePatchFileName.size() < 4) A_____A.CakePatchFileName = Bytes(DefaultPath("Veza Zidedav.ins"));
  std::string text;
  CUB_Patch_scrip::CreateCakeFile(text);
  ShowText(text);
}

void RavevUzur::ShowText(const std::string& text) {
  if (text.size() > 32000)
    Text1->setPlainText(Shown(text.substr(0, 32000) + A_____A.NL + "--------------Cut--------------"));
  else
    Text1->setPlainText(Shown(text));
}

void RavevUzur::Display_Print() {
  setWindowTitle("Rodo-Duvedid Preset Viewer");
  // Without a line break set by the model, "\r" is used; Shown turns it into a line.
  const std::string& nl = A_____A.NL.empty() ? std::string("\r") : A_____A.NL;
  std::string text = "Rodo-Duvedid Preset Bank" + nl + nl;
  const int64_t bank = Rodo_Banks::Cur_PBN();
  // The slots are 0 to 127, listed as 001 to 128. An empty slot shows its number with no name.
  for (int i = 0; i < 128; ++i) {
    std::string name;
    if (const auto& p = Rodo_Banks::Slot(bank, i)) name = p->Name;
    text += newClassModule::ThreeDigits(i + 1) + "  " + name + nl;
  }
  Text1->clear();
  // The listing is cut at 60,000 bytes, with no marker.
  Text1->setPlainText(Shown(text.size() > 60000 ? text.substr(0, 60000) : text));
}

void RavevUzur::closeEvent(QCloseEvent* e) {
  AppBase* app = AppBase::instance();
  // Without an application instance, or while the application is not quitting, the close is
  // refused and the window is only hidden.
  if (app == nullptr || !app->isQuitting()) {
    e->ignore();
    hide();
    return;
  }
  QWidget::closeEvent(e);
}

void RavevUzur::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Text1->setGeometry(kTextLeft, kTextTop, width() - kTextLeft - kRightGap, height() - kTextTop - kBottomGap);
}
