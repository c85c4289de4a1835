/*
 * Draws the panel's controls onto the image panelTarget gives, and calls panelRefresh for changed
 * rectangles when refresh is set. A knob dot moves by restoring the 4×4 patch saved at its old
 * spot, saving the blank panel's patch at the new spot, then drawing the dot. Rotaries and
 * switches draw the picture for their position at the place given by uRodo_Module's tables.
 * drawElement sorts a control number into knob, rotary (46–55) or switch (56–66), and
 * drawAllElements walks ShowOrder.
 */
#include "ui/controls/MiniPanelDraw.h"

#include <QPainter>
#include <utility>

#include "model/controls/uRodo_Module.h"
#include "ui/controls/ControlFonts.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/Pictures.h"

// The blank panel is built on first use and then reused for every dot patch.
const QImage& MiniPanelDraw::blankPanel() {
  if (ZZZZA_Pic.MiniV.isNull()) ZZZZA_Pic.MakeMiniV();
  return ZZZZA_Pic.MiniV;
}

void MiniPanelDraw::knobDot(int64_t p, bool big, int64_t cx, int64_t cy, bool refresh) {
  if (p < 0 || p > 200) return;
  QImage* target = panelTarget();
  if (!target || target->isNull()) return;
  const auto i = static_cast<size_t>(p);
  QPainter g(target);
  // On a dot's first draw TinyB is null, so nothing is restored; the old spot is refreshed even
  // when refresh is false.
  if (!TinyB[i].isNull()) {
    g.drawImage(QPoint(static_cast<int>(KX[i]), static_cast<int>(KY[i])), TinyB[i]);
    panelRefresh(QRect(static_cast<int>(KX[i]), static_cast<int>(KY[i]), 4, 4));
  }
  const uRodo_Module::Point dot = uRodo_Module::DotCorner(big, cx, cy, panelValue(p));
  KX[i] = dot.x;
  KY[i] = dot.y;
  const QRect under(static_cast<int>(dot.x), static_cast<int>(dot.y), 4, 4);
  const QImage& blank = blankPanel();
  // The patch comes from the blank panel, not the target, so restoring leaves no trace of other
  // dots. Without a blank panel it is plain black.
  TinyB[i] = blank.isNull() ? QImage(4, 4, QImage::Format_ARGB32_Premultiplied) : blank.copy(under);
  if (blank.isNull()) TinyB[i].fill(Qt::black);
  const QImage* tiny = _x_Tiny::Tiny();
  if (tiny && !tiny->isNull()) {
    g.drawImage(under.topLeft(), *tiny);
    if (refresh) panelRefresh(QRect(under.topLeft(), tiny->size()));
  }
}

void MiniPanelDraw::drawPicture(const QImage* pic, int64_t x, int64_t y, bool refresh) {
  QImage* target = panelTarget();
  if (!pic || pic->isNull() || !target || target->isNull()) return;
  {
    QPainter g(target);
    g.drawImage(QPoint(static_cast<int>(x), static_cast<int>(y)), *pic);
  }
  if (refresh) panelRefresh(QRect(QPoint(static_cast<int>(x), static_cast<int>(y)), pic->size()));
}

void MiniPanelDraw::Turn_Rotary4(int64_t p, int64_t position, bool refresh) {
  // Positions 0–3 index rotar4; p indexes the CntSM tables.
  if (p < 0 || p > 127 || position < 0 || position > 3) return;  // no picture for that position
  const auto i = static_cast<size_t>(p);
  drawPicture(A_____A_Pic.rotar4[static_cast<size_t>(position)], uRodo_Module::CntSMleft[i], uRodo_Module::CntSMtop[i],
              refresh);
}

void MiniPanelDraw::Turn_Rotary6(int64_t p, int64_t position, bool refresh) {
  if (p < 0 || p > 127 || position < 0 || position > 10) return;
  const auto i = static_cast<size_t>(p);
  drawPicture(A_____A_Pic.rotar6[static_cast<size_t>(position)], uRodo_Module::CntSMleft[i], uRodo_Module::CntSMtop[i],
              refresh);
}

void MiniPanelDraw::ToggleSwitch(int64_t p, int64_t state, bool refresh) {
  if (p < 0 || p > 127 || state < 0 || state > 1) return;
  const auto i = static_cast<size_t>(p);
  const std::array<const QImage*, 2>* pics = nullptr;
  // The switch type selects the picture pair and state picks from it; any other type draws
  // nothing.
  switch (uRodo_Module::CntSMType[i]) {
    case uRodo_Module::kSwitchVertical: pics = &A_____A_Pic.SwSmRV; break;
    case uRodo_Module::kSwitchBlack: pics = &A_____A_Pic.SwSmBL; break;
    case uRodo_Module::kSwitchHorizontal: pics = &A_____A_Pic.SwSmRH; break;
    default: return;
  }
  drawPicture((*pics)[static_cast<size_t>(state)], uRodo_Module::CntSMleft[i], uRodo_Module::CntSMtop[i], refresh);
}

void MiniPanelDraw::drawName(const QString& n1, const QString& n2, bool refresh) {
  QImage* target = panelTarget();
  if (!target || target->isNull()) return;
  const QRect r = nameStrip();
  const qreal dpr = target->devicePixelRatio();
  QImage strip(qRound(r.width() * dpr), qRound(r.height() * dpr), QImage::Format_ARGB32_Premultiplied);
  strip.setDevicePixelRatio(dpr);
  strip.fill(QColor(0xF8F455));
  {
    QPainter p(&strip);
    p.setPen(Qt::black);
    // Each half of the name on its line, condensed as the instrument's display
    // does rather than cut; only a name too wide even so is shortened.
    const qreal room = r.width() - 2;
    // Two lines at baselines 8 and 16, each fitted to the strip width less 2.
    const std::pair<const QString*, int> lines[] = {{&n1, 8}, {&n2, 16}};
    for (const auto& [text, baseline] : lines) {
      p.setFont(ControlFonts::Condensed(ControlFonts::Default(8), *text, room));
      ControlFonts::DrawLine(p, QPointF(1, baseline), *text, room, 8, ControlFonts::Owner::User);
    }
  }
  {
    QPainter g(target);
    // The whole strip covers the previous name in one piece.
    g.drawImage(r.topLeft(), strip);
  }
  if (refresh) panelRefresh(r);
}

void MiniPanelDraw::drawElement(int64_t p, bool refresh) {
  if (const uRodo_Module::Knob* k = uRodo_Module::KnobOf(p)) {
    if (k->big) KnobImg_Change10(p, k->cx, k->cy, refresh);
    else KnobImg_Change7(p, k->cx, k->cy, refresh);
    return;
  }
  // The value is turned into a rotary position first; four-position rotaries use rotar4, the
  // others rotar6.
  if (p >= 46 && p <= 55) {
    const int64_t position = uRodo_Module::RotaryPosition(p, panelValue(p));
    if (uRodo_Module::IsFourPosition(p)) Turn_Rotary4(p, position, refresh);
    else Turn_Rotary6(p, position, refresh);
    return;
  }
  // Numbers outside every range draw nothing.
  if (p >= 56 && p <= 66) ToggleSwitch(p, uRodo_Module::SwitchState(panelValue(p)), refresh);
}

void MiniPanelDraw::drawAllElements(bool refresh) {
  for (int p : uRodo_Module::ShowOrder()) drawElement(p, refresh);
}
