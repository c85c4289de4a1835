/*
 * Draws the classic view's advanced page as six AdvPanel widgets on a host plate, each described
 * as data by captions and boxes. Type 2 boxes open a menu, type 3 boxes step through their range
 * on a click, and type 6 boxes change a value by a sideways drag. Panels read values from
 * Module_New_Module::ParV when they paint and keep none of their own. They emit ValueChanged or
 * ShowMenu, and AdvCont sends the change through RODO_Midi_Module::ChangeParam and repaints. A
 * drag on box 109 or 110 edits the low half of parameter 99 or 101, through paramOf.
 */
#include "ui/views/classic/AdvCont.h"

#include <algorithm>
#include <cstdlib>

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/UserDialogs.h"
#include "model/core/VdrVirClass.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/views/classic/ClassicRules.h"
#include "model/views/classic/ParLabel.h"
#include "ui/controls/ControlFonts.h"
#include "ui/controls/EnvClass.h"
#include "ui/controls/ParamWiring.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/Pictures.h"

namespace {

// Every panel font uses a pixel size, so text keeps the same size in pixels whatever the screen's
// DPI.
QFont arial(int px, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

// Indices outside 0 to 200 give nullptr before ParV is indexed, and value() then reads such an
// index, or an empty entry, as 0.
VdrVirClass* entry(int64_t i) {
  if (i < 0 || i > 200) return nullptr;
  return Module_New_Module::ParV[static_cast<std::size_t>(i)].get();
}

int64_t value(int64_t i) {
  const auto* e = entry(i);
  return e ? e->xValue() : 0;
}

// The parameter a box edits: the low offset halves 109 and 110 belong to 99 and 101.
int64_t paramOf(int64_t key) { return key == 109 ? 99 : key == 110 ? 101 : key; }

}  // namespace

AdvPanel::AdvPanel(QWidget* parent, std::vector<AdvCaption> c, std::vector<AdvBox> b)
    : QWidget(parent), captions(std::move(c)), boxes(std::move(b)) {
  // The panel paints every pixel of itself: nothing behind it is painted first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The preset bend boxes show only while the matching pitch bend amount menu is at 10: box 16
// follows parameter 102 and box 104 follows 103.
bool AdvPanel::boxShown(const AdvBox& b) const {
  if (b.key == 16) return value(102) == 10;
  if (b.key == 104) return value(103) == 10;
  return true;
}

// Captions are matched by their exact text, including the double space in the down caption, so an
// edited caption string must be changed here as well.
bool AdvPanel::captionShown(size_t i) const {
  const auto& t = captions[i].text;
  if (t == "PRE PB UP AMOUNT") return value(102) == 10;
  if (t == "PRE PB  DN AMOUNT") return value(103) == 10;
  return true;
}

// For example, "KEYBOARD MODE" at left 23 in the 310-wide KEYTSC has "MODULATION BUS" at 188 on
// the same line: right = min(306, 182) = 182, so its room is 159.
int AdvPanel::captionRoom(size_t i) const {
  // To the next caption or box beside it on the same line, or to the panel's edge.
  const AdvCaption& c = captions[i];
  int right = width() - 4;
  for (const AdvCaption& o : captions)
    if (o.left > c.left && std::abs(o.top - c.top) < 12) right = std::min(right, o.left - 6);
  for (const AdvBox& b : boxes)
    if (b.left > c.left && b.top < c.top + 14 && c.top < b.top + b.height) right = std::min(right, b.left - 4);
  return right - c.left;
}

// The top 15 pixels, where the title sits, never hit a box. Box edges do not count and hidden
// boxes are skipped, so the first shown box that strictly contains the point wins.
int64_t AdvPanel::FindIndex(int x, int y) const {
  if (y < 15) return -1;
  for (const auto& b : boxes) {
    if (!boxShown(b)) continue;
    if (b.left < x && x < b.left + b.width && b.top < y && y < b.top + b.height) return b.key;
  }
  return -1;
}

// nValue_ stays -99 until the pointer moves the value by a step, so a press without a drag reports
// the stored value unchanged. Bend presets scale the dragged step by 256, so step 3 gives 768.
int64_t AdvPanel::draggedValue() const {
  const int64_t stored = value(paramOf(dragKey_));
  if (nValue_ == -99) return stored;
  if (dragKey_ == 16 || dragKey_ == 104) return nValue_ * 256;
  return ClassicRules::withHalf(stored, dragKey_ == 99 || dragKey_ == 101, nValue_);
}

// Only the parameter being dragged shows the dragged value, so boxes 99 and 109, or 101 and 110,
// change together during a drag.
int64_t AdvPanel::shownValue(int64_t index) const {
  if (dragKey_ >= 0 && paramOf(dragKey_) == index) return draggedValue();
  return value(index);
}

// An offset pair shows the high and low text of one stored value, the bend presets show value /
// 256 (768 shows 3), key 95 shows its raw number, and every other key shows its parameter's label.
std::string AdvPanel::boxText(const AdvBox& b) const {
  if (b.type == 6 && (b.key == 99 || b.key == 101)) return ClassicRules::hiText(shownValue(b.key));
  if (b.type == 6 && (b.key == 109 || b.key == 110)) return ClassicRules::loText(shownValue(paramOf(b.key)));
  if (b.type == 6 && (b.key == 16 || b.key == 104)) return std::to_string(shownValue(b.key) / 256);
  if (b.key == 95) return std::to_string(value(95));
  return Rodo_Edit_Module::ParLabel(b.key);
}

void AdvPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The whole rect is filled on every paint, as WA_OpaquePaintEvent requires.
  p.fillRect(rect(), QColor(0x101113));
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The envelope editors' frames.
  for (const QPoint& at : frames) {
    // Without the frame picture, a rounded 281 by 95 outline is drawn in the same place.
    if (const QImage* f = _x_envout::envout()) {
      p.drawImage(at, *f);
    } else {
      p.setPen(QColor(0x3A3A3A));
      p.drawRoundedRect(QRectF(at.x() + 0.5, at.y() + 0.5, 281, 95), 4, 4);
    }
  }
  // Boxes first, then captions and titles over them, as the panels paint.
  for (const auto& b : boxes) {
    if (!boxShown(b)) continue;
    const QString text = QString::fromLatin1(boxText(b));
    // n counts Latin-1 bytes and drives the rough centring below, at 7 pixels a character for step
    // boxes and 6 for drag boxes.
    const int n = static_cast<int>(text.toLatin1().size());
    if (b.type == 2) {
      ZZZZA_Pic.Paint_Label(p, text, b.left, b.top, b.width);
    } else if (b.type == 3) {
      if (const QImage* up = _x_ButRodoUp::ButRodoUp()) {
        p.drawImage(QPoint(b.left, b.top), *up);
      } else {
        QPainterPath path;
        path.addRoundedRect(QRectF(b.left + 0.5, b.top + 0.5, b.width - 1, b.height - 1), 3, 3);
        p.fillPath(path, QColor(0x3C3C3C));
        p.setPen(QColor(0x6A6A6A));
        p.drawPath(path);
      }
      // In a 60-wide step box, "ON" gives o = (60 - 14) / 2 = 23 and room 21; a 6-character text
      // gives o = 9, which is below 10, so it starts at 6.
      int o = (b.width - 7 * n) / 2;
      if (o < 10) o = 6;
      p.setFont(arial(11));
      p.setPen(QColor(0xFFFFFF));
      int room = b.width - o - 16;
      if (ControlFonts::TextWidth(p.font(), text) > room) {
        // A text too long for the room left of the arrow starts at the box's
        // left edge and may take all the room up to the arrow (which starts
        // 11 pixels from the right end), a pixel or two smaller if need be.
        o = 3;
        room = b.width - o - 13;
      }
      ControlFonts::DrawLine(p, QPointF(b.left + o, b.top + b.height - 3), text, room);
    } else if (b.type == 6) {
      QPainterPath path;
      path.addRoundedRect(QRectF(b.left, b.top, b.width, b.height), 3, 3);
      p.fillPath(path, QColor(Qt::black));
      p.setFont(arial(11));
      p.setPen(QColor(0xFFFFFF));
      // In a 60-wide drag box, 3 characters give o = 21, so the text must fit in 18 pixels;
      // otherwise it is centred within 56 pixels. From 6 characters up, o is 2 or less and the
      // test keeps 2 pixels on each side.
      const int o = (b.width - 6 * n) / 2;
      if (ControlFonts::TextWidth(p.font(), text) <= b.width - 2 * std::max(o, 2)) {
        p.drawText(QPoint(b.left + o, b.top + b.height - 4), text);
      } else {
        ControlFonts::DrawLine(p, QPointF(b.left + 2, b.top + b.height - 4), text, b.width - 4,
                               ControlFonts::Owner::Editor, Qt::AlignHCenter);
      }
    }
  }
  for (size_t i = 0; i < captions.size(); ++i) {
    const auto& c = captions[i];
    if (!captionShown(i)) {
      // A hidden preset pair: its area in the blank colour.
      p.fillRect(QRect(c.left, c.top, 102, 32), QColor(0x1B1B1B));
      continue;
    }
    // Each line is cut to captionRoom, so a long caption stops before the caption or box to its
    // right.
    p.setFont(c.title ? arial(14, true) : arial(11));
    p.setPen(c.title ? QColor(0xAAA6A6) : QColor(0x1E86A8));
    ControlFonts::DrawLine(p, QPoint(c.left, c.top + (c.title ? 13 : 12)), QString::fromLatin1(c.text), captionRoom(i));
  }
}

void AdvPanel::mousePressEvent(QMouseEvent* e) {
  const auto pos = e->position().toPoint();
  const int64_t key = FindIndex(pos.x(), pos.y());
  // Any press ends a drag left over from before. A press outside a box is ignored, so the parent
  // receives it.
  dragKey_ = -1;
  if (key < 0) {
    e->ignore();
    return;
  }
  const AdvBox* box = nullptr;
  // FindIndex returned the key of a shown box, so this search finds a box every time; if a key
  // were listed twice, the last one would win.
  for (const auto& b : boxes)
    if (b.key == key) box = &b;
  if (box->type == 2) {
    emit ShowMenu(static_cast<int>(key));
  } else if (box->type == 3) {
    // The next value, or the first after the last; the host stores and sends it.
    const auto k = static_cast<std::size_t>(key);
    // With SlidMax 3, the values 0, 1 and 2 step up by one, and 3 wraps to SlidMin.
    const int64_t v = value(key);
    emit ValueChanged(static_cast<int>(key),
                      static_cast<double>(v) < A_____A.SlidMax[k] ? v + 1 : static_cast<int64_t>(A_____A.SlidMin[k]));
  } else if (box->type == 6) {
    // A drag box follows the pointer sideways, showing what it drags; the
    // release reports it.
    dragKey_ = key;
    downX_ = pos.x();
    nValue_ = -99;
    // backValue_ is the half the drag starts from: v / 128 for 99 and 101, v % 128 for 109 and
    // 110, and v / 256 for the bend presets. With v 300 these are 2, 44 and 1.
    const int64_t v = value(paramOf(key));
    if (key == 99 || key == 101)
      backValue_ = v / 128;
    else if (key == 109 || key == 110)
      backValue_ = v % 128;
    else
      backValue_ = v / 256;
  }
}

void AdvPanel::mouseMoveEvent(QMouseEvent* e) {
  if (dragKey_ < 0 || !(e->buttons() & Qt::LeftButton)) return;
  // A parameter without an entry cannot be dragged.
  if (!entry(paramOf(dragKey_))) return;
  const int x = e->position().toPoint().x();
  // The preset bend values move one step of 256 a pixel, an offset half one
  // step every two pixels.
  const int64_t h = (dragKey_ == 16 || dragKey_ == 104) ? std::clamp<int64_t>(backValue_ + (x - downX_), 0, 255)
                                                        : ClassicRules::dragHalf(backValue_, downX_, x);
  // Only a change of step repaints, so small moves within one step cost no paint.
  if (h == nValue_) return;
  nValue_ = h;
  update();
}

void AdvPanel::mouseReleaseEvent(QMouseEvent*) {
  if (dragKey_ < 0) return;
  // Once a press, also when the drag changed nothing: the host stores and
  // sends the value shown.
  const int64_t key = paramOf(dragKey_);
  const int64_t v = draggedValue();
  // dragKey_ is cleared before the emit, so any repaint after the host stores the value reads the
  // stored value instead of the drag.
  dragKey_ = -1;
  if (entry(key)) emit ValueChanged(static_cast<int>(key), v);
  update();
}

// --- the host

AdvCont::AdvCont(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  PGMC = new AdvPanel(this,
                      {{"MIDI CLOCK DIVIDER", 23, 22}, {"PGM M-WHEEL SRC.", 23, 56}, {"PGM M-WHEEL DST", 23, 90},
                       {"PGM PEDAL SRC.", 183, 56}, {"PGM PEDAL DST", 183, 90}, {"PGM SHAPING 1 SRC", 23, 124},
                       {"PGM SHAPING 2 SRC", 183, 124}, {"PGM", 10, 4, true}, {"OFFSET VALUE", 183, 159},
                       {"OFFSET VALUE", 23, 159}},
                      {{95, 2, 12, 38, 127, 15}, {69, 2, 12, 72, 127, 15}, {70, 2, 12, 106, 127, 15},
                       {98, 2, 12, 140, 127, 15}, {71, 2, 172, 72, 127, 15}, {72, 2, 172, 106, 127, 15},
                       {100, 2, 172, 140, 127, 15}, {99, 6, 12, 175, 60, 15}, {109, 6, 92, 175, 60, 15},
                       {101, 6, 172, 175, 60, 15}, {110, 6, 252, 175, 60, 15}});
  PGMC->setGeometry(22, 5, 310, 198);
  KEYTSC = new AdvPanel(this,
                        {{"KEYBOARD MODE", 23, 22}, {"TRIGGER MODE", 23, 56}, {"PITCH BEND UP AMT", 23, 90},
                         {"MODULATION BUS", 188, 22}, {"GLOBAL", 216, 56}, {"KEYBOARD / TS MEMORY", 10, 4, true},
                         {"PITCH BEND DN AMT", 183, 90}, {"PRE PB UP AMOUNT", 23, 124}, {"PRE PB  DN AMOUNT", 183, 124}},
                        {{76, 2, 12, 38, 127, 15}, {77, 2, 12, 72, 127, 15}, {102, 2, 12, 106, 127, 15},
                         {16, 6, 50, 140, 50, 15}, {78, 3, 205, 38, 60, 15}, {79, 3, 205, 72, 60, 15},
                         {103, 2, 172, 106, 127, 15}, {104, 6, 214, 140, 50, 15}});
  KEYTSC->setGeometry(336, 5, 310, 158);
  PotMapC = new AdvPanel(this,
                         {{"POT MAP 1   SOURCE", 23, 22}, {"DESTINATION", 23, 52}, {"POT MAP 2   SOURCE", 23, 103},
                          {"DESTINATION", 23, 133}, {"POT MAP 3   SOURCE", 183, 22}, {"DESTINATION", 183, 52},
                          {"POT MAP 4   SOURCE", 183, 103}, {"DESTINATION", 183, 133}, {"POT MAP", 10, 4, true}},
                         {{0, 2, 12, 36, 127, 15},   {1, 2, 12, 66, 127, 15},    {2, 3, 12, 86, 60, 15},
                          {3, 3, 79, 86, 60, 15},    {4, 2, 12, 117, 127, 15},   {6, 2, 12, 147, 127, 15},
                          {5, 3, 12, 167, 60, 15},   {7, 3, 79, 167, 60, 15},    {8, 2, 172, 36, 127, 15},
                          {10, 2, 172, 66, 127, 15}, {9, 3, 172, 86, 60, 15},    {11, 3, 239, 86, 60, 15},
                          {12, 2, 172, 117, 127, 15}, {14, 2, 172, 147, 127, 15}, {13, 3, 172, 167, 60, 15},
                          {15, 3, 239, 167, 60, 15}});
  PotMapC->setGeometry(650, 5, 310, 198);
  GlideC = new AdvPanel(this, {{"GLIDE MODE", 10, 10, true}}, {{111, 2, 105, 10, 198, 15}});
  GlideC->setGeometry(336, 166, 310, 37);
  ENVSC = new AdvPanel(this,
                       {{"FILTER ENV GATE SRC", 12, 22}, {"VOLUME ENV GATE SRC", 326, 22},
                        {"FILTER ENVELOPE", 10, 4, true}, {"VOLUME ENVELOPE", 324, 4, true}},
                       {{96, 2, 12, 38, 127, 15}, {97, 2, 326, 38, 127, 15}});
  ENVSC->setGeometry(22, 203, 624, 234);
  // These place the two envelope frame pictures; the editors below sit 10 pixels right of and 6
  // pixels below each frame's corner.
  ENVSC->frames = {QPoint(11, 77), QPoint(324, 77)};
  // The two envelope editors, framed by the panel's pictures.
  EnvF = new EnvClass(ENVSC, 0);
  EnvF->setGeometry(21, 83, 262, 84);
  EnvV = new EnvClass(ENVSC, 1);
  EnvV->setGeometry(334, 83, 262, 84);
  ParamWiring::ConnectToInstrument(EnvF);
  ParamWiring::ConnectToInstrument(EnvV);
  // The step boxes are as wide as their picture (60), whatever room the hit
  // test of the design gave some of them.
  TSURFC = new AdvPanel(this,
                        {{"X DESTINATION", 23, 22}, {"X CONTROL NO.", 23, 52}, {"Y DESTINATION", 23, 103},
                         {"Y CONTROL NO.", 23, 133}, {"A DESTINATION", 183, 22}, {"A CONTROL NO.", 183, 52},
                         {"GATE DESTINATION", 183, 103}, {"GATE CONTROL NO.", 183, 133}, {"DIRECTION", 172, 166},
                         {"TOUCH SURFACE", 10, 4, true}, {"X LFO S&H", 12, 183}, {"Y LFO S&H", 82, 183},
                         {"A LFO S&H", 173, 183}, {"GATE LFO", 244, 183}},
                        {{80, 2, 12, 36, 127, 15},   {83, 2, 12, 66, 127, 15},   {82, 3, 12, 86, 60, 15},
                         {81, 3, 79, 86, 60, 15},    {84, 2, 12, 117, 127, 15},  {87, 2, 12, 147, 127, 15},
                         {86, 3, 12, 166, 60, 15},   {85, 3, 79, 166, 60, 15},   {88, 2, 172, 36, 127, 15},
                         {91, 2, 172, 66, 127, 15},  {90, 3, 172, 86, 60, 15},   {89, 3, 239, 86, 60, 15},
                         {92, 2, 172, 117, 127, 15}, {94, 2, 172, 147, 127, 15}, {93, 3, 239, 166, 60, 15},
                         {107, 3, 10, 199, 60, 15},  {108, 3, 79, 199, 60, 15},  {109, 3, 172, 199, 60, 15},
                         {110, 3, 239, 199, 60, 15}});
  TSURFC->setGeometry(650, 203, 310, 234);
  // All six panels report to the same two handlers, which find a box's panel again by its key.
  for (AdvPanel* p : {PGMC, KEYTSC, PotMapC, GlideC, ENVSC, TSURFC}) {
    connect(p, &AdvPanel::ValueChanged, this, [this](int i, qint64 v) { sendEdit(i, v); });
    connect(p, &AdvPanel::ShowMenu, this, [this](int i) { PopUpList(i); });
  }
}

// Panels are searched in construction order, so a key listed in two panels (109 and 110 in PGMC
// and TSURFC) resolves to PGMC; a key that no panel lists gives nullptr.
AdvPanel* AdvCont::panelOf(int64_t index) const {
  for (AdvPanel* p : {PGMC, KEYTSC, PotMapC, GlideC, ENVSC, TSURFC})
    for (const auto& b : p->boxes)
      if (b.key == index) return p;
  return nullptr;
}

void AdvCont::sendEdit(int64_t index, int64_t value) {
  // An index without an entry is dropped. Otherwise the value is sent as a float and every panel
  // repaints, because panels read values only when they paint.
  if (!entry(index)) return;
  RODO_Midi_Module::ChangeParam(index, static_cast<float>(value), false);
  DisplayCont();
}

void AdvCont::PopUpList(int64_t index) {
  const auto rows = ClassicRules::menuRows(index);
  if (rows.empty()) return;
  const int chosen = UserDialogs::current().popUpMenu(PopUpEntry::list(rows), 0, 0);
  // A negative choice leaves the parameter as it was.
  if (chosen < 0) return;
  const int64_t v = ClassicRules::menuValue(index, chosen);
  RODO_Midi_Module::ChangeParam(index, static_cast<float>(v), false);
  // Only the panel that owns the menu repaints, which also covers the preset box that menu 102 or
  // 103 shows or hides in the same panel.
  if (AdvPanel* p = panelOf(index)) p->update();
}

void AdvCont::DisplayCont() {
  for (AdvPanel* p : {PGMC, KEYTSC, PotMapC, GlideC, ENVSC, TSURFC}) p->update();
}

void AdvCont::paintEvent(QPaintEvent*) {
  // The background plate, cut off below the current height while it slides in.
  QPainter g(this);
  const int W = width();
  // The plate starts at y 3, under the edge lines drawn at rows 0 to 4; rows 438 to 442 form the
  // bottom edge.
  g.fillRect(QRect(0, 3, W, height()), QColor(0x191A1C));
  const std::pair<int, QRgb> edges[] = {{0, 0x323336},   {1, 0x2F3033},   {2, 0x17181A},   {3, 0x111214},
                                        {4, 0x111214},   {438, 0x0C0D0F}, {439, 0x101113}, {440, 0x101113},
                                        {441, 0x030304}, {442, 0x030304}};
  for (const auto& [y, c] : edges) {
    g.setPen(QColor(c));
    g.drawLine(0, y, W, y);
  }
  if (const QImage* l = _x_PanelLeft::PanelLeft()) g.drawImage(QPoint(0, 0), *l);
  // The side pictures are drawn only when loaded; the right one is placed 38 pixels in from the
  // right edge.
  if (const QImage* r = _x_PanelRight::PanelRight()) g.drawImage(QPoint(W - 38, 0), *r);
  const QLine lines[] = {{26, 25, 958, 25},   {26, 201, 958, 201}, {26, 224, 958, 224}, {26, 421, 958, 421},
                         {337, 166, 663, 166}, {335, 6, 335, 436},  {649, 6, 649, 436}};
  g.setPen(QColor(0x373737));
  for (const QLine& l : lines) g.drawLine(l);
  g.setPen(QColor(0x242424));
  // Each divider gets a darker twin one pixel below it, or one pixel to the right when it is
  // vertical, so the divider looks like a groove.
  for (const QLine& l : lines) {
    const bool vertical = l.x1() == l.x2();
    g.drawLine(l.translated(vertical ? 1 : 0, vertical ? 0 : 1));
  }
}
