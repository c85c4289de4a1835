/*
 * Shows one status strip at a time through g_stat. Show reuses the open strip or creates one
 * centred on the primary screen, then sets its text and restarts the one-shot timer, so repeated
 * calls keep it up until a second after the last. The timeout clears g_stat before closing, so a
 * Show that comes after it builds a new strip while the old one is being deleted.
 */
#include "ui/transfer/StatWin.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "ui/core/NoteKeys.h"

namespace {
StatWin* g_stat = nullptr;
constexpr int kWidth = 275, kHeight = 20;
}  // namespace

StatWin* StatWin::current() {
  return g_stat;
}

void StatWin::Show(const QString& text) {
  if (g_stat == nullptr) g_stat = new StatWin();
  g_stat->Stat->setText(text);
  // Stopping and then starting gives the full 1000 ms again, even while the timer is running.
  g_stat->Timer1->stop();
  g_stat->Timer1->start();
  g_stat->show();
  g_stat->raise();
}

StatWin::StatWin() {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kWidth, kHeight);
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    // The strip is centred: on a 1920-wide screen starting at x 0, x = (1920 - 275) / 2 = 822.
    move(r.x() + (r.width() - kWidth) / 2, r.y() + (r.height() - kHeight) / 2);
  }

  Stat = new QLabel("Label:", this);
  Stat->setGeometry(15, 1, 240, 20);
  Stat->setAlignment(Qt::AlignCenter);
  QFont f = Stat->font();
  f.setPixelSize(12);
  f.setBold(true);
  Stat->setFont(f);
  QPalette p = Stat->palette();
  p.setColor(QPalette::WindowText, QColor(0xE5, 0xE5, 0xE5));
  Stat->setPalette(p);

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
  Timer1->start();
}

StatWin::~StatWin() {
  if (g_stat == this) g_stat = nullptr;
}

void StatWin::Timer1_Action() {
  if (g_stat == this) g_stat = nullptr;
  close();
}

void StatWin::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}

void StatWin::keyPressEvent(QKeyEvent* e) {
  if (!NoteKeys::keyPress(e)) QWidget::keyPressEvent(e);
}
