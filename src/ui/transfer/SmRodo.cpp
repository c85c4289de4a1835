/*
 * Keeps at most one small panel window, held in g_small: ShowMe creates it on first use and brings
 * it to the front, current returns it, and CloseIfOpen closes it only while EDIT_SM_ON is set.
 * Showing sets EDIT_SM_ON and EDIT_SW_ON. Closing clears both flags and g_small at once, and
 * WA_DeleteOnClose then destroys the widget; the destructor clears them again only if it is still
 * the window in g_small. Keys reach NoteKeys first.
 */
#include "ui/transfer/SmRodo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "model/core/A_____A.h"
#include "ui/controls/ParamWiring.h"
#include "ui/controls/SmallRodoClass.h"
#include "ui/core/NoteKeys.h"

namespace {
// The single open window; it is nullptr from a close until the next ShowMe.
SmRodo* g_small = nullptr;
}

SmRodo* SmRodo::current() {
  return g_small;
}

SmRodo* SmRodo::ShowMe() {
  if (g_small == nullptr) g_small = new SmRodo();
  g_small->show();
  g_small->raise();
  g_small->activateWindow();
  return g_small;
}

void SmRodo::CloseIfOpen() {
  if (A_____A.EDIT_SM_ON && g_small != nullptr) g_small->close();
}

// A parentless tool window that deletes itself on close, so no pointer to it may be kept past
// closeEvent.
SmRodo::SmRodo() : QWidget(nullptr, Qt::Tool) {
  setWindowTitle(QString());
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(600, 179);
  setFocusPolicy(Qt::StrongFocus);

  SmallRodo = new SmallRodoClass(this);
  SmallRodo->setObjectName("SmallRodo");
  SmallRodo->setFocusPolicy(Qt::NoFocus);
  SmallRodo->move(0, 0);
  SmallRodo->Open();  // takes the size of its panel picture
  ParamWiring::ConnectToInstrument(SmallRodo);

  // Two small grey captions over the panel, 7 pixels apart at y 30 and 37, let mouse clicks
  // through to the panel below.
  for (int i = 0; i < 2; ++i) {
    auto* l = new QLabel("-", SmallRodo);
    l->setGeometry(284, 30 + 7 * i, 44, 11);
    QFont f = l->font();
    f.setPixelSize(8);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x4C, 0x4C, 0x4C));
    l->setPalette(p);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    CPName[static_cast<size_t>(i)] = l;
  }

  // The instrument's redraws reach the panel while the window's flags are set.
  SmallRodo->InstallAsSmallPanel();
}

SmRodo::~SmRodo() {
  if (g_small == this) {
    g_small = nullptr;
    A_____A.EDIT_SM_ON = false;
    A_____A.EDIT_SW_ON = false;
  }
}

void SmRodo::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  A_____A.EDIT_SM_ON = true;
  A_____A.EDIT_SW_ON = true;
}

void SmRodo::closeEvent(QCloseEvent* e) {
  A_____A.EDIT_SM_ON = false;
  A_____A.EDIT_SW_ON = false;
  if (g_small == this) g_small = nullptr;
  QWidget::closeEvent(e);
}

void SmRodo::keyPressEvent(QKeyEvent* e) {
  if (!NoteKeys::keyPress(e)) QWidget::keyPressEvent(e);
}

bool SmRodo::event(QEvent* e) {
  // Taking the focus on activation lets keyPressEvent receive the keys, so they play notes.
  if (e->type() == QEvent::WindowActivate) setFocus(Qt::ActiveWindowFocusReason);
  return QWidget::event(e);
}
