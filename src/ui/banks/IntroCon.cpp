/*
 * Builds and shows the start-up splash. The constructor makes a hidden panel with an image label
 * and two timers. ShowIntro composes the picture through InitSplash, centres it and starts
 * TimerStart. On the sixth 400 ms tick TimerStart stops, brings the bank window forward if one
 * exists, and starts the one-shot TimerClose, which hides the panel 150 ms later. Clicks are
 * counted in DblC and hide the panel only while AboutOn is set.
 */
#include "ui/banks/IntroCon.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "model/core/AppVersion.h"
#include "ui/banks/MBANK.h"
#include "ui/controls/ControlFonts.h"
#include "ui/resources/ImageOps.h"
#include "ui/resources/Pictures.h"

IntroCon::IntroCon(QWidget* parent) : QWidget(parent) {
  setObjectName("IntroPanel");
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 300, 300);
  hide();
  SplImg = new QLabel(this);
  SplImg->setObjectName("SplImg");
  SplImg->setGeometry(137, 130, 100, 100);
  SplImg->setAttribute(Qt::WA_TranslucentBackground);
  // Clicks pass through the picture to the panel, so mousePressEvent counts them.
  SplImg->setAttribute(Qt::WA_TransparentForMouseEvents);
  TimerClose = new QTimer(this);
  TimerClose->setObjectName("TimerClose");
  TimerClose->setInterval(150);
  // TimerClose fires once; TimerStart repeats until its sixth tick stops it.
  TimerClose->setSingleShot(true);
  connect(TimerClose, &QTimer::timeout, this, &IntroCon::TimerClose_Action);
  TimerStart = new QTimer(this);
  TimerStart->setObjectName("TimerStart");
  TimerStart->setInterval(400);
  connect(TimerStart, &QTimer::timeout, this, &IntroCon::TimerStart_Action);
}

QString IntroCon::VersionLine() {
  return "Version. " + QCoreApplication::applicationVersion();
}

bool IntroCon::InitSplash() {
  const QImage* pic = _x_Rodomoon::Rodomoon();
  const QImage* mask = _x_RodomoonMask::RodomoonMask();
  // Without either picture nothing is composed and Pic keeps its previous value.
  if (!pic || !mask) return false;
  QImage out = ImageOps::ApplyGreyMask(pic->convertToFormat(QImage::Format_ARGB32), *mask);
  // The masked result is converted to ARGB32 again so the painter draws on a known format.
  out = out.convertToFormat(QImage::Format_ARGB32);
  QPainter g(&out);
  g.setFont(ControlFonts::Arial(12, true));
  g.setPen(Qt::white);
  // Within the picture, a pixel or two smaller when a line would run off it.
  ControlFonts::DrawLine(g, QPointF(40, 62), VersionLine(), out.width() - 40 - 10);
  for (int i = 0; i < 3; ++i)
    ControlFonts::DrawLine(g, QPointF(82, 190 + 20 * i), QString::fromLatin1(AppVersion::Credits[i]), out.width() - 82 - 10);
  g.end();
  Pic = out;
  return true;
}

void IntroCon::ShowIntro(int width, int height) {
  if (!InitSplash()) return;
  // Centres the picture: a host 800 wide and a picture 300 wide give Picleft 250. A picture larger
  // than the host gives a negative offset.
  Picleft = static_cast<int>((width - Pic.width()) / 2.0);
  Pictop = static_cast<int>((height - Pic.height()) / 2.0);
  setGeometry(0, 0, width, height);
  TimerStart->start();
  show();
  raise();
  SplImg->setGeometry(Picleft, Pictop, Pic.width(), Pic.height());
  SplImg->setPixmap(QPixmap::fromImage(Pic));
}

void IntroCon::HideMe() {
  hide();
  setGeometry(-100, -1000, 10, 10);
  DblC = 0;
}

void IntroCon::TimerStart_Action() {
  ++g3;
  // Earlier ticks only count; the action happens on tick 6, 2.4 s after ShowIntro.
  if (g3 != 6) return;
  TimerStart->stop();
  TimerClose->start();
  // exists() is checked first because instance() would create and open the window if there were
  // none.
  if (MBANK::exists()) {
    MBANK* w = MBANK::instance();
    w->show();
    w->raise();
    w->activateWindow();
  }
}

void IntroCon::TimerClose_Action() {
  hide();
}

void IntroCon::mousePressEvent(QMouseEvent* event) {
  event->accept();
  ++DblC;
  // DblC above 1 means at least a second click since creation or the last HideMe.
  if (AboutOn && DblC > 1) HideMe();
}
