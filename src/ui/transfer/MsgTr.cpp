/*
 * Keeps a single floating tool note in g_note. Show builds it on first use, centred over the
 * parent's window or the primary screen's free area, and later calls only change its text and
 * bring it up. CloseNote forgets the note before closing it, and WA_DeleteOnClose then deletes it.
 * closeEvent and the destructor clear g_note only while it still points at this note.
 */
#include "ui/transfer/MsgTr.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
MsgTr* g_note = nullptr;
constexpr int kWidth = 265, kHeight = 64;
}  // namespace

MsgTr* MsgTr::current() {
  return g_note;
}

MsgTr* MsgTr::Show(QWidget* parent, const QString& text) {
  if (g_note == nullptr) g_note = new MsgTr(parent);
  g_note->Stat->setText(text);
  g_note->show();
  g_note->raise();
  return g_note;
}

void MsgTr::CloseNote() {
  if (MsgTr* w = g_note) {
    // Cleared before close(), so current() never returns a note that is being closed and deleted.
    g_note = nullptr;
    w->close();
  }
}

MsgTr::MsgTr(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setWindowTitle("-");
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(64, 64);
  resize(kWidth, kHeight);
  QRect over;
  if (parent != nullptr)
    over = parent->window()->frameGeometry();
  else if (QScreen* s = QGuiApplication::primaryScreen())
    over = s->availableGeometry();
  // Centring example: a parent frame at 0,0 of 800 x 600 puts the note at 267,268. With no parent
  // and no screen the default position stays.
  if (over.isValid()) move(over.x() + (over.width() - kWidth) / 2, over.y() + (over.height() - kHeight) / 2);

  Stat = new QLabel("-", this);
  Stat->setGeometry(42, 14, 196, 20);
  Stat->setAlignment(Qt::AlignCenter);
  QFont f = Stat->font();
  f.setPixelSize(12);
  Stat->setFont(f);
  QPalette p = Stat->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  Stat->setPalette(p);
}

void MsgTr::closeEvent(QCloseEvent* e) {
  // Closed by its close box, the next use builds it again.
  if (g_note == this) g_note = nullptr;
  QWidget::closeEvent(e);
}

MsgTr::~MsgTr() {
  if (g_note == this) g_note = nullptr;
}
