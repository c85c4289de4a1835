/*
 * Draws a push button's face into the off-screen picture BUFF and copies that picture to the
 * screen at each paint. Every state change (caption, lit value, press) first repaints BUFF and
 * then asks for an update. Open runs once, from whichever of show, paint or press comes first. It
 * clears Value and Down, raises OpenMe, then builds BUFF at the widget's current size and pixel
 * ratio. A press either opens the pop-up menu, when items were added, or holds the button down
 * until release; a release inside raises Changed through Clicked.
 */
#include "ui/controls/VdrBut.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "model/core/UserDialogs.h"
#include "ui/controls/ControlFonts.h"
#include "ui/resources/ImageOps.h"
#include "ui/resources/Pictures.h"

namespace {
// A null pointer or an empty picture draws nothing, so that spot stays transparent.
void drawPiece(QPainter& g, int x, const QImage* pic) {
  if (pic && !pic->isNull()) g.drawImage(QPoint(x, 0), *pic);
}
}  // namespace

VdrBut::VdrBut(QWidget* parent) : QWidget(parent) {}

void VdrBut::Open() {
  if (opened_) return;
  opened_ = true;
  Value = false;
  Down = false;
  // With a direct connection, anything a slot changes on OpenMe, such as the look or the size, is
  // in place before BUFF is sized and first painted.
  emit OpenMe();
  // Dropping the old picture makes makeBuffer rebuild it at the current size.
  BUFF = QImage();
  makeBuffer();
  // No update is asked for here, because a paint or show is already under way when Open runs from
  // those events.
  PaintBUFF(false);
}

// The picture is sized in device pixels and is at least 1×1, so a zero-sized widget still gets a
// usable image; for example, 80×20 at ratio 2 gives 160×40.
void VdrBut::makeBuffer() {
  const qreal dpr = devicePixelRatioF();
  BUFF = QImage(qMax(1, qRound(width() * dpr)), qMax(1, qRound(height() * dpr)), QImage::Format_ARGB32_Premultiplied);
  BUFF.setDevicePixelRatio(dpr);
  BUFF.fill(Qt::transparent);
}

void VdrBut::SetJustific(int64_t justific, int64_t fontSize, int64_t leftOff, int64_t topOff) {
  Justific = justific;
  FontSize = fontSize;
  leftOffset = leftOff;
  topOffset = topOff;
}

// Only looks 77 and 201–203 get preset colours and justification, and no repaint follows. Any
// other look keeps the colours the host has set. Look 77 keeps its offsets, while 201–203 reset
// them to 0 and 1; 203 also gets a white caption and a height of 17.
void VdrBut::SetMe(const QString& caption, int64_t commandFlag, int64_t style) {
  Caption = caption;
  CommandFlag = commandFlag;
  Style = style;
  if (style != 77 && style != 201 && style != 202 && style != 203) return;
  if (style == 77) {
    Justific = 1;
    FontSize = 11;
  } else {
    SetJustific(1, 11, 0, 1);
  }
  BackColor = 0x352E43;
  BackColorDn = 0x202020;
  ForeColor = style == 203 ? 0xFFFFFF : 0x000000;
  UpFrame = 0x2D8CBA;
  DnFrame = 0x000000;
  if (style == 201) ForeColorOn = 0x000000;
  if (style == 203) resize(width(), 17);
}

void VdrBut::SetCaption(const QString& caption) {
  Caption = caption;
  PaintBUFF(true);
}

// The "on" colours are replaced at every call, including when the button is turned off.
void VdrBut::SetValue(bool value, uint32_t backOn, uint32_t foreOn) {
  BackColorOn = backOn;
  ForeColorOn = foreOn;
  Value = value;
  PaintBUFF(true);
}

void VdrBut::setBounds(int left, int top, int w, int h) { setGeometry(left, top, w, h); }

// Both vectors start with one placeholder at index 0, so the k-th added item sits at index k,
// which is what PopUp_Menu's 1-based loop reads. The third argument is ignored.
void VdrBut::AddMenuItem(const QString& text, bool mark, bool) {
  Menu_Item.push_back(text);
  Menu_Check.push_back(mark);
  ++MenuItemsCount;
}

void VdrBut::reDraw(bool) { update(); }

void VdrBut::PaintBUFF(bool refresh) {
  const int W = width(), H = height();
  // Builds the picture here as well, in case PaintBUFF is called before Open.
  if (BUFF.isNull()) makeBuffer();
  QPainter g(&BUFF);
  QFont font = ControlFonts::Arial(static_cast<int>(FontSize));
  g.setFont(font);
  auto textWidth = [&] { return QFontMetrics(g.font()).horizontalAdvance(Caption); };
  // R is the left offset that centres the caption: with W = 100 and a 40-pixel caption, R = 30.
  // When the caption is wider than the button, R is negative.
  const int R = Justific == 0 ? 0 : (W - textWidth()) / 2;
  const int fs = static_cast<int>(FontSize);
  const int lo = static_cast<int>(leftOffset), to = static_cast<int>(topOffset);
  auto line = [&](uint32_t c, int x1, int y1, int x2, int y2) {
    g.setPen(QColor(c));
    g.drawLine(x1, y1, x2, y2);
  };
  // A caption too wide for the button is drawn a pixel or two smaller,
  // centred or from the left as the look places it.
  auto text = [&](uint32_t c, int x, int baseline) {
    g.setPen(QColor(c));
    // With left justification the room runs from x to one pixel short of the right edge; centred,
    // it is the width less 4. For example, W = 60 gives room 56.
    const int room = Justific == 0 ? W - x - 1 : W - 4;
    if (ControlFonts::TextWidth(g.font(), Caption) <= room) {
      g.drawText(QPointF(x, baseline), Caption);
    } else if (Justific == 0) {
      ControlFonts::DrawLine(g, QPointF(x, baseline), Caption, room);
    } else {
      // Subtracting R undoes the centring, so the helper centres the text itself within room,
      // starting two pixels in plus any left offset.
      ControlFonts::DrawLine(g, QPointF(x - R + 2, baseline), Caption, room, ControlFonts::Owner::Editor,
                             Qt::AlignHCenter);
    }
  };
  switch (Style) {
    case 77:
      // This look always fills with the "on" colours; Value only turns the caption bold.
      g.fillRect(QRect(0, 0, W, H), QColor(BackColorOn));
      g.setPen(QColor(ForeColorOn));
      g.setBrush(Qt::NoBrush);
      g.drawRect(QRect(0, 0, W - 1, H - 1));
      font.setBold(Value);
      g.setFont(font);
      // The width is measured again after the bold font is set, so the centring matches the bold
      // text.
      text(ForeColorOn, Justific == 0 ? 0 : (W - textWidth()) / 2, fs);
      break;
    case 0:
      g.setRenderHint(QPainter::Antialiasing, true);
      g.setPen(Qt::NoPen);
      // Pressed: the frame colours swap sides, and the caption moves one pixel right and one pixel
      // up.
      if (Down) {
        g.setBrush(QColor(BackColorDn));
        g.drawRoundedRect(QRectF(0, 0, W, H), 2, 2);
        g.setRenderHint(QPainter::Antialiasing, false);
        line(DnFrame, 1, 0, W - 1, 0);
        line(DnFrame, 0, 1, 0, H - 1);
        line(UpFrame, 1, H - 1, W - 1, H - 1);
        line(UpFrame, W - 1, 1, W - 1, H - 1);
        text(ForeColor, lo + R + 1, to + fs - 1);
      } else {
        g.setBrush(QColor(Value ? BackColorOn : BackColor));
        g.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), 0.5, 0.5);
        // Antialiasing is switched off before the frame lines so they land on whole pixels.
        g.setRenderHint(QPainter::Antialiasing, false);
        text(Value ? ForeColorOn : ForeColor, lo + R, to + fs);
        line(UpFrame, 1, 0, W - 1, 0);
        line(UpFrame, 0, 1, 0, H - 1);
        line(DnFrame, 1, H - 1, W - 1, H - 1);
        line(DnFrame, W - 1, 1, W - 1, H - 1);
      }
      break;
    case 201:
    case 202:
    case 203: {
      const bool dj = Style == 203;
      const QImage* left = Style == 201 ? _x_ButtSlvL::ButtSlvL() : (Style == 202 ? _x_ButtSlvL18::ButtSlvL18() : _x_ButtDjL::ButtDjL());
      const QImage* right = Style == 201 ? _x_ButtSlvR::ButtSlvR() : (Style == 202 ? _x_ButtSlvR18::ButtSlvR18() : _x_ButtDjR::ButtDjR());
      QImage P(BUFF.size(), QImage::Format_ARGB32_Premultiplied);
      P.setDevicePixelRatio(BUFF.devicePixelRatio());
      P.fill(Qt::transparent);
      const qreal dpr = BUFF.devicePixelRatio();
      if (!dj) P = ImageOps::Lighten(P);
      // The ratio is set again so that later drawing on P uses widget coordinates.
      P.setDevicePixelRatio(dpr);
      {
        QPainter p(&P);
        // On look 203 wider than 150, an extra left piece goes at W − 150 first; the piece at 0
        // and the right cap are then drawn over it.
        if (dj && W > 150) drawPiece(p, W - 150, left);
        drawPiece(p, 0, left);
        drawPiece(p, dj ? W - 3 : W - 10, right);
      }
      if (Down) P = ImageOps::Darken(P);
      P.setDevicePixelRatio(dpr);
      if (Value) {  // lit: the face tinted with BackColorOn
        QPainter p(&P);
        // SourceAtop tints only the face's opaque pixels, at 60 % opacity.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QColor on(BackColorOn);
        on.setAlphaF(0.6);
        p.fillRect(QRect(0, 0, W, H), on);
      }
      // Source mode makes P replace BUFF's pixels, including the transparent ones, so an earlier
      // face cannot show through the corners. Normal blending is then restored for the caption.
      g.setCompositionMode(QPainter::CompositionMode_Source);
      g.drawImage(QPoint(0, 0), P);
      g.setCompositionMode(QPainter::CompositionMode_SourceOver);
      text(Value ? ForeColorOn : ForeColor, R, to + fs + (dj ? 1 : 0));
      break;
    }
    case 9:
      g.setRenderHint(QPainter::Antialiasing, true);
      g.setBrush(Qt::NoBrush);
      g.setPen(QColor(Qt::black));
      // The half-pixel offsets keep the two one-pixel frames sharp. BackG goes inside them, and no
      // caption is drawn for this look.
      g.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), 1, 1);
      g.setPen(QColor(0xC0C0C0));
      g.drawRoundedRect(QRectF(1.5, 1.5, W - 3, H - 3), 1, 1);
      if (!BackG.isNull()) g.drawImage(QPoint(2, 2), BackG);
      break;
    default:
      break;  // any other look keeps what was drawn last
  }
  g.end();
  if (refresh) reDraw(false);
}

void VdrBut::PopUp_Menu(int x, int y) {
  std::vector<PopUpEntry> items;
  // The loop builds entries numbered 1 to MenuItemsCount. The dialog returns the chosen number,
  // and anything below 1 means nothing was picked; the second item, for example, gives PopMenu(1).
  for (int64_t k = 1; k <= MenuItemsCount; ++k) {
    const auto i = static_cast<size_t>(k);
    const QString text = i < Menu_Item.size() ? Menu_Item[i] : QString();
    const bool mark = i < Menu_Check.size() && Menu_Check[i];
    items.emplace_back(text.toStdString(), static_cast<int>(k), mark);
  }
  // For a press at (10, 5) on a 20-pixel-high button, the offset (−10, 15) moves the point to
  // local (0, 20).
  const QPoint at = mapToGlobal(QPoint(x, y)) + QPoint(-x, height() - y);  // the button's bottom-left corner
  const int chosen = UserDialogs::current().popUpMenu(items, at.x(), at.y());
  if (chosen >= 1) emit PopMenu(chosen - 1);
}

void VdrBut::showEvent(QShowEvent* e) {
  Open();
  QWidget::showEvent(e);
}

void VdrBut::paintEvent(QPaintEvent*) {
  Open();
  QPainter g(this);
  g.drawImage(QPoint(0, 0), BUFF);
}

void VdrBut::mousePressEvent(QMouseEvent* e) {
  Open();
  const QPoint p = e->position().toPoint();
  // With menu items, a press never sets Down or tracking_, so the release that follows does
  // nothing.
  if (MenuItemsCount > 0) {
    tracking_ = false;
    emit MenuStatus();
    PopUp_Menu(p.x(), p.y());
    return;
  }
  Down = true;
  tracking_ = true;
  PaintBUFF(true);
}

void VdrBut::mouseReleaseEvent(QMouseEvent* e) {
  // A release without a tracked press is ignored.
  if (!tracking_) return;
  tracking_ = false;
  Down = false;
  PaintBUFF(true);
  const QPoint p = e->position().toPoint();
  // The face is repainted in its up state first; Changed is raised only when the release is inside
  // the button.
  if (p.x() > 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height()) Clicked();
}
