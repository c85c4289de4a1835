/*
 * Builds the frameless, application-modal about box as a single global instance and shows it with
 * or without waiting. The constructor sizes and centres the box, adds the credit and version
 * labels, and arms a 100 ms single-shot close timer. InitSplash then replaces the size with the
 * picture's size and cuts the window to the mask's outline. A click, or the loss of activation,
 * starts the timer. Closing deletes the box, and the destructor clears the global pointer, so the
 * next call builds a new one.
 */
#include "ui/transfer/About.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "model/core/AppVersion.h"
#include "ui/resources/ImageOps.h"
#include "ui/resources/Pictures.h"

namespace {

// Set only by ShowWindow and ShowModal, and cleared by the destructor.
About* g_about = nullptr;
constexpr int kWidth = 627, kHeight = 241;

// With an empty family the label keeps the widget's default font, still at 12 px. The labels let
// mouse presses through, so a click on the text also reaches mousePressEvent.
QLabel* Line(QWidget* parent, const QString& text, int x, int y, int w, int h, QColor colour, const QString& family) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, w, h);
  QFont f = family.isEmpty() ? l->font() : QFont(family);
  f.setPixelSize(12);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colour);
  l->setPalette(p);
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

}  // namespace

About* About::current() {
  return g_about;
}

About* About::ShowWindow() {
  // An open box is reused and brought to the front, not built a second time.
  if (g_about == nullptr) g_about = new About();
  g_about->show();
  g_about->raise();
  g_about->activateWindow();
  return g_about;
}

void About::ShowModal() {
  if (g_about == nullptr) g_about = new About();
  g_about->exec();
}

About::About() {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString());
  // Centred on the main screen in the design's size; the picture's size follows.
  QScreen* screen0 = QGuiApplication::screens().isEmpty() ? nullptr : QGuiApplication::screens().at(0);
  if (screen0 != nullptr) {
    const QRect r = screen0->geometry();
    move(r.x() + (r.width() - kWidth) / 2, r.y() + (r.height() - kHeight) / 2);
  }
  setFixedSize(kWidth, kHeight);

  Label2 = Line(this, QString::fromLatin1(AppVersion::Credits[1]), 11, 209, 278, 18, QColor(0xFF, 0xFF, 0x00), "Verdana");
  Label1 = Line(this, QString::fromLatin1(AppVersion::Credits[0]), 9, 194, 278, 16, QColor(0xFF, 0xFF, 0x00), "Verdana");
  Label5 = Line(this, QString::fromLatin1(AppVersion::Credits[2]), 358, 223, 220, 16, Qt::white, QString());
  Labver = Line(this, "Label:", 217, 223, 215, 17, QColor(0x00, 0xFF, 0x00), QString());

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(100);
  // With WA_DeleteOnClose set, this close also deletes the box.
  connect(Timer1, &QTimer::timeout, this, [this] { close(); });

  InitSplash();
  Labver->setText("Version " + QCoreApplication::applicationVersion());
}

About::~About() {
  if (g_about == this) g_about = nullptr;
}

void About::InitSplash() {
  const QImage* pic = _x_Rodomoon::Rodomoon();
  // Without a usable picture the box keeps the design size and the centring from the constructor.
  if (pic == nullptr || pic->isNull()) return;
  const QImage* mask = _x_RodomoonMask::RodomoonMask();
  Pic = pic->convertToFormat(QImage::Format_ARGB32);
  if (mask != nullptr && !mask->isNull()) Pic = ImageOps::ApplyGreyMask(Pic, *mask).convertToFormat(QImage::Format_ARGB32);
  setFixedSize(Pic.size());
  QScreen* screen0 = QGuiApplication::screens().isEmpty() ? nullptr : QGuiApplication::screens().at(0);
  if (screen0 != nullptr) {
    const int left = static_cast<int>((screen0->geometry().width() - width()) / 2.0);
    // Only the horizontal centring is redone; y stays where the constructor put it for the design
    // height.
    move(screen0->geometry().x() + left, y());
  }
  // The window itself takes the outline of the mask.
  if (mask != nullptr && !mask->isNull()) setMask(QBitmap::fromImage(Pic.createAlphaMask()));
}

void About::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), Qt::black);
  // Outside the mask the window has no pixels at all (setMask).
  if (!Pic.isNull()) g.drawImage(0, 0, Pic);
}

void About::mousePressEvent(QMouseEvent* e) {
  e->accept();
  // The close is delayed by the timer's interval rather than done within the press.
  Timer1->start();
}

bool About::event(QEvent* e) {
  // Losing the focus to another window closes the box in the same way as a click.
  if (e->type() == QEvent::WindowDeactivate) Timer1->start();
  return QDialog::event(e);
}
