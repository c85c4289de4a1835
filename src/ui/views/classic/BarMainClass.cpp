/*
 * Paints and runs the program bar as one widget. ParC holds six LabelObject elements, placed in
 * Initialize: two name rows, the category line, two buttons and the program line. paintEvent draws
 * them over a background image cached at the screen's pixel ratio. ShowMe fills the captions from
 * the edit buffer and disables the canvas, and closeBar, reached when the mouse leaves, enables it
 * again. A press drags the bar, opens the RenText editor over a name row, or emits ShowMenu;
 * hovering emits MouseOver. SetText writes an edited row into the 24 name entries and sends the
 * whole panel once.
 */
#include "ui/views/classic/BarMainClass.h"

#include <QGuiApplication>
#include <algorithm>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/views/classic/ClassicRules.h"
#include "ui/controls/ControlFonts.h"
#include "ui/resources/Pictures.h"
#include "ui/core/Latin1.h"

namespace {

QFont uiFont(int px, bool bold) {
  QFont f = QGuiApplication::font();
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

}  // namespace

void BarMainClass::SendWholeProgram() {
  // Entry 128 is a character of the name: it is given its own value, so that
  // the call sends the edit buffer and redraws every view without changing it.
  const int64_t i = Module_New_Module::Param::kWholePanel;
  RODO_Midi_Module::ChangeParam(
      i, static_cast<float>(A_____A.PresetName[static_cast<size_t>(i - Module_New_Module::Param::kNameFirst)]), true);
}

BarMainClass::BarMainClass(QWidget* parent) : QWidget(parent) {
  // Mouse tracking lets mouseMoveEvent see moves with no button down, for the hover look.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // paintEvent draws the area from PB itself, so Qt is asked not to fill a background first.
  setAttribute(Qt::WA_NoSystemBackground);
  Initialize();
  resize(kWidth, kHeight);
  makeBackground();

  RenText = new QLineEdit(this);
  RenText->setFrame(false);
  // What the row shows is what is sent: at most 12 characters, each one byte.
  RenText->setMaxLength(12);
  // Only printable ASCII and the printable Latin-1 range pass, so the toLatin1 conversion in
  // SetText keeps every typed character as one byte.
  const QRegularExpression oneByte(QStringLiteral("[\\x{20}-\\x{7E}\\x{A0}-\\x{FF}]*"));
  RenText->setValidator(new QRegularExpressionValidator(oneByte, RenText));
  RenText->setFont(uiFont(26, true));
  RenText->setStyleSheet(QStringLiteral("QLineEdit { background: #B5AA22; color: #000000; border: none; }"));
  // Parked outside the bar and hidden until a name row is pressed; mousePressEvent then moves it
  // over that row.
  RenText->setGeometry(-73, 211, 61, 17);
  RenText->hide();
}

// Type picks the painting in paintElement: 11 name row, 12 category line, 3 button, 1 text line.
// Element 4 follows element 3 with a 3-pixel gap: left 25 + 97 + 3 = 125, also 97 wide; element 5
// borrows element 3's width too.
void BarMainClass::Initialize() {
  auto set = [this](int i, int64_t type, int64_t left, int64_t top, int64_t width, int64_t height, const char* caption) {
    LabelObject& e = ParC[static_cast<size_t>(i)];
    e = LabelObject{};
    e.Type = type;
    e.Left = left;
    e.Top = top;
    e.Width = width;
    e.Height = height;
    e.Caption = caption;
  };
  set(0, 11, 7, 90, 235, 33, "DwWMEFaidyKJ");
  set(1, 11, 7, 130, 235, 33, "DwWMEFaidyKJ");
  set(2, 12, 30, 173, 200, 15, "");
  set(3, 3, 25, 208, 97, 15, "Write Preset");
  set(4, 3, ParC[3].Left + ParC[3].Width + 3, 208, ParC[3].Width, 15, "Receive Preset");
  set(5, 1, 20, 75, ParC[3].Width, 15, "Preset  U-005");
}

// Built at physical resolution for the current ratio; builtRatio_ lets paintEvent rebuild it when
// the widget reaches a screen of another density.
void BarMainClass::makeBackground() {
  const qreal ratio = devicePixelRatioF();
  builtRatio_ = ratio;
  PB = QImage(QSize(kWidth, kHeight) * ratio, QImage::Format_ARGB32_Premultiplied);
  PB.setDevicePixelRatio(ratio);
  PB.fill(QColor(0x1B1B1B));
  QPainter g(&PB);
  if (const QImage* pic = _x_DuvedidCCx::DuvedidCCx()) {
    // The picture's area from (177, 61), 246 x 235 of its own pixels.
    g.drawImage(QRectF(0, 0, kWidth, kHeight), *pic, QRectF(177, 61, kWidth, kHeight));
  } else {
    // No pictures: a plain plate with a frame, so the bar still reads as one.
    g.fillRect(QRect(0, 0, kWidth, kHeight), QColor(0x2A2A2A));
    g.setPen(QColor(0x4A4A4A));
    g.drawRect(QRect(0, 0, kWidth - 1, kHeight - 1));
  }
}

// The widget takes its parent's size after showing, so it reaches past the painted 246 x 235 area
// (paintEvent clips to that) and leaveEvent fires only when the pointer leaves the larger widget.
void BarMainClass::ShowMe(int x, int y) {
  move(x, y);
  show();
  if (QWidget* p = parentWidget()) resize(p->width(), p->height());
  ParC[5].Caption = ClassicRules::programLine(Rodo_Banks::Cur_PBN(), Rodo_Banks::Cur_PRG());
  ParC[0].Caption = A_____A.MV_Name[0];
  ParC[1].Caption = A_____A.MV_Name[1];
  ParC[2].Caption = ClassicRules::categoryText(A_____A.CatBit);
  // The canvas takes no mouse input while the bar is open.
  if (MoonC) MoonC->setEnabled(false);
  update();
}

// Undoes ShowMe: the canvas takes input again, and the editor and any drag of the bar are dropped.
void BarMainClass::closeBar() {
  if (MoonC) MoonC->setEnabled(true);
  RenText->hide();
  CDrag = false;
  hide();
}

// Indices outside 0 to 5 are ignored. nameFromRows joins both rows into the full name, and the
// loop takes 24 characters from it, one for each name entry from kNameFirst; the panel is then
// sent once, after all 24 are stored.
void BarMainClass::SetText(int64_t index, const QString& text, bool refresh) {
  if (index < 0 || index > 5) return;
  const QByteArray bytes = text.toLatin1();
  const std::string s(bytes.constData(), static_cast<size_t>(bytes.size()));
  ParC[static_cast<size_t>(index)].Caption = s;
  Draw_Control(index, s, refresh);
  const std::string name = ClassicRules::nameFromRows(ParC[0].Caption, ParC[1].Caption);
  // The name's home keeps the codes, the entries and the halves as one.
  for (int64_t k = 0; k < 24; ++k)
    Module_New_Module::StoreParam(Module_New_Module::Param::kNameFirst + k,
                                  static_cast<unsigned char>(name[static_cast<size_t>(k)]), ParamOrigin::Editor, false);
  SendWholeProgram();
}

// Buttons (type 3) and the program line (type 1) ignore text: paintElement draws their stored
// caption. refresh repaints the whole painted area, not just this element.
void BarMainClass::Draw_Control(int64_t index, const std::string& text, bool refresh) {
  if (index < 0 || index > 5) return;
  LabelObject& e = ParC[static_cast<size_t>(index)];
  // Name rows and the category line keep the text; buttons and the number line draw their own.
  if (e.Type == 11 || e.Type == 12) e.Caption = text;
  if (refresh) update(QRect(0, 0, kWidth, kHeight));
}

// Only elements 0 to 4 are tested, so the program line never takes a press or a hover. The index
// comes back as a float, -1 for none.
float BarMainClass::FindIndex(int64_t x, int64_t y) const {
  for (int i = 0; i < 5; ++i)
    if (ParC[static_cast<size_t>(i)].holds(x, y)) return static_cast<float>(i);
  return -1.0f;
}

void BarMainClass::paintElement(QPainter& g, const LabelObject& e, const std::string& text, bool hover) const {
  const QRect r(static_cast<int>(e.Left), static_cast<int>(e.Top), static_cast<int>(e.Width), static_cast<int>(e.Height));
  switch (e.Type) {
    case 11: {
      g.fillRect(r, QColor(0xB5AA22));
      g.setFont(uiFont(26, true));
      g.setPen(QColor(Qt::black));
      // The name's halves: the user's; a little smaller, and only then shortened.
      ControlFonts::DrawLine(g, QPointF(r.left(), r.top() + r.height() - 4), Latin1(text), r.width(),
                             ControlFonts::Owner::User);
      break;
    }
    case 12:
      g.fillRect(r, QColor(0x403300));
      g.setFont(uiFont(12, true));
      g.setPen(hover ? QColor(0xFFFFFF) : QColor(0xABD20D));
      ControlFonts::DrawLine(g, QPointF(r.left(), r.top() + r.height() - 3), Latin1(text), r.width(),
                             ControlFonts::Owner::User);  // a category name
      break;
    case 3: {
      QPainterPath path;
      path.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
      g.fillPath(path, hover ? QColor(0x515151) : QColor(0x464646));
      g.setPen(hover ? QColor(0x9A9A9A) : QColor(0x8B8B8B));
      g.drawPath(path);
      g.setFont(uiFont(11, false));
      g.setPen(hover ? QColor(0x43EBE2) : QColor(0x4EBCE0));
      // Centring assumes 6 pixels per character: "Write Preset" has 12 characters in 97 pixels, so
      // offset = (97 - 72) / 2 = 12. If the measured text is wider than the width less twice the
      // offset (at least 2 a side), DrawLine fits it into the width less 4, centred.
      const int offset = static_cast<int>((e.Width - 6 * static_cast<int64_t>(e.Caption.size())) / 2);
      if (ControlFonts::TextWidth(g.font(), Latin1(e.Caption)) <= r.width() - 2 * std::max(offset, 2)) {
        g.drawText(QPoint(r.left() + offset, r.top() + r.height() - 4), Latin1(e.Caption));
      } else {
        ControlFonts::DrawLine(g, QPointF(r.left() + 2, r.top() + r.height() - 4), Latin1(e.Caption), r.width() - 4,
                               ControlFonts::Owner::Editor, Qt::AlignHCenter);
      }
      break;
    }
    case 1:
      // A single line with its baseline 12 pixels below the element's top.
      g.setFont(uiFont(13, true));
      g.setPen(QColor(0xABD20D));
      ControlFonts::DrawLine(g, QPointF(r.left(), r.top() + 12), Latin1(e.Caption), r.width());
      break;
    default:
      break;
  }
}

// The background is rebuilt first when the pixel ratio differs from the one it was built for.
// Drawing is clipped to the bar's own area, since ShowMe may make the widget larger.
void BarMainClass::paintEvent(QPaintEvent*) {
  if (!qFuzzyCompare(devicePixelRatioF(), builtRatio_)) makeBackground();
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  g.setRenderHint(QPainter::TextAntialiasing);
  g.drawImage(QPoint(0, 0), PB);
  g.setClipRect(QRect(0, 0, kWidth, kHeight));
  for (size_t i = 0; i < ParC.size(); ++i) {
    // The element under the mouse keeps its hover look while it is hovered.
    const bool hover = CurM > 0 && static_cast<size_t>(CurM) == i;
    paintElement(g, ParC[i], ParC[i].Caption, hover);
  }
}

// Any press hides the name editor first. A press in the top 15 rows starts a drag of the bar;
// pressKept_ marks that this press owns the drag, so only it moves the bar.
void BarMainClass::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  pressKept_ = false;
  RenText->hide();
  if (p.y() < 15) {
    CurX = p.x();
    CurY = p.y();
    CDrag = true;
    pressKept_ = true;
    return;
  }
  const auto i = static_cast<int64_t>(FindIndex(p.x(), p.y()));
  if (i < 0) return;
  const LabelObject& e = ParC[static_cast<size_t>(i)];
  // TextIndex records which row the editor is over; the editor takes the row's rectangle two
  // pixels lower and shows at most the first 12 characters of the trimmed caption.
  if (e.Type == 11 && i <= 1) {
    TextIndex = i;
    RenText->setGeometry(static_cast<int>(e.Left), static_cast<int>(e.Top + 2), static_cast<int>(e.Width),
                         static_cast<int>(e.Height));
    QString t = Latin1(e.Caption).trimmed();
    RenText->setText(t.left(12));
    RenText->show();
  } else if (e.Type == 12 || e.Type == 3) {
    // The category line and both buttons go to the owner as indices 2, 3 or 4.
    emit ShowMenu(static_cast<int>(i));
  }
}

// With a button down the bar only moves, by the pointer's offset from the press point in
// CurX/CurY; the widget moves with the pointer, so the press point stays under it.
void BarMainClass::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->buttons() != Qt::NoButton) {
    if (pressKept_ && CDrag) move(x() + p.x() - static_cast<int>(CurX), y() + p.y() - static_cast<int>(CurY));
    return;
  }
  const auto i = static_cast<int64_t>(FindIndex(p.x(), p.y()));
  // Nothing changes while the same element stays under the pointer.
  if (i == CurM) return;
  // Only a previous element above 0 has a hover look to take away.
  const bool repaint = CurM > 0;
  CurM = 0;
  if (repaint) update(QRect(0, 0, kWidth, kHeight));
  if (i < 0) return;
  CurM = i;
  update(QRect(0, 0, kWidth, kHeight));
  emit MouseOver(static_cast<int>(i));
}

// Only a press that started a drag of the bar ends it.
void BarMainClass::mouseReleaseEvent(QMouseEvent*) {
  if (pressKept_) CDrag = false;
  pressKept_ = false;
}

// The bar lives only while the pointer stays over the widget.
void BarMainClass::leaveEvent(QEvent*) {
  if (isVisible()) closeBar();
}
