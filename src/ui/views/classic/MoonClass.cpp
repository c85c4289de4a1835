/*
 * Draws the Classic view's front panel into the offscreen image BUFF and turns mouse input into
 * parameter edits. ScaleDown picks the scale for the width, draws the skin into BUFF, cuts the LCD
 * backdrop from it and, when width or pixel ratio changed, rebuilds the knob, rotary and switch
 * picture sets. paintControls and SetLCD then draw controls and display on top, and paintEvent
 * only copies BUFF to the screen. The SetValue methods store a control's value and redraw its
 * picture. Presses drag the canvas by its edge band, step switches, turn knobs, or run the touch
 * surface, which sends controller messages.
 */
#include "ui/views/classic/MoonClass.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstdio>
#include <set>
#include <utility>

#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/Module_New_Module.h"
#include "model/midi/Midi_Module.h"
#include "ui/controls/ControlFonts.h"
#include "ui/resources/ImageOps.h"
#include "ui/resources/Pictures.h"
#include "ui/core/Latin1.h"

namespace {

// A project picture by item name; null (with one message on standard error per
// name) when its file cannot be opened.
const QImage* pictureNamed(const std::string& name) {
  const QImage* p = Pictures::picture(Pictures::indexOf(name));
  if (!p || p->isNull()) {
    static std::set<std::string> told;
    if (told.insert(name).second) std::fprintf(stderr, "Front panel: the picture %s is missing\n", name.c_str());
    return nullptr;
  }
  return p;
}

// Pads 0 to 9 with a zero for picture names: "Knob_SM4_" + twoDigits(5) gives "Knob_SM4_05".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The physical size of a logical size at the pixel ratio.
QSize physical(int64_t w, int64_t h, qreal ratio) {
  // Rounds to the nearest pixel: 123 logical pixels at ratio 1.5 give 184.5, rounded to 185.
  return QSize(static_cast<int>(std::lround(static_cast<double>(w) * ratio)),
               static_cast<int>(std::lround(static_cast<double>(h) * ratio)));
}

QImage scaledPicture(const std::string& name, int64_t w, int64_t h, qreal ratio) {
  const QImage* src = pictureNamed(name);
  // A missing picture or a size that is not positive gives an empty image, which drawPicture
  // skips, so that control simply isn't drawn.
  if (!src || w <= 0 || h <= 0) return {};
  QImage out = ImageOps::ScaleMBS(*src, physical(w, h, ratio));
  out.setDevicePixelRatio(ratio);
  return out;
}

// The mask comes from scaledMask at the same physical square; the result gets the ratio so it is
// drawn at its logical size.
QImage maskedSet(const std::string& name, int64_t size, const QImage& mask, qreal ratio) {
  QImage pic = scaledPicture(name, size, size, ratio);
  if (pic.isNull()) return pic;
  QImage out = ImageOps::ApplyGreyMask(pic, mask);
  out.setDevicePixelRatio(ratio);
  return out;
}

QImage scaledMask(const std::string& name, int64_t size, qreal ratio) {
  const QImage* src = pictureNamed(name);
  if (!src || size <= 0) return {};
  return ImageOps::ScaleMBS(*src, physical(size, size, ratio));
}

// A font of a pixel size with its fractions kept, on a device of the given logical dpi.
QFont arial(double pixelSize, int logicalDpi, bool bold = false) {
  QFont f("Liberation Sans");
  f.setStyleHint(QFont::SansSerif);
  // setPixelSize takes whole pixels only, so the size goes through points: 18 pixels at 96 dpi
  // give 13.5 points. A dpi of 0 or less counts as 96, and a size of 0 or less becomes 0.01
  // points.
  f.setPointSizeF(pixelSize > 0 ? pixelSize * 72.0 / (logicalDpi > 0 ? logicalDpi : 96) : 0.01);
  f.setBold(bold);
  return f;
}

// The logical extent of a picture.
int64_t logicalWidth(const QImage& p) { return static_cast<int64_t>(p.deviceIndependentSize().width()); }
int64_t logicalHeight(const QImage& p) { return static_cast<int64_t>(p.deviceIndependentSize().height()); }

}  // namespace

MoonClass::MoonClass(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // paintEvent fills its whole update rectangle, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A black image of at least 1 x 1 pixel, so paintEvent has something to copy before the first
  // ScaleDown.
  BUFF = QImage(physical(std::max(width(), 1), std::max(height(), 1), devicePixelRatioF()), QImage::Format_ARGB32_Premultiplied);
  BUFF.setDevicePixelRatio(devicePixelRatioF());
  BUFF.fill(Qt::black);
  Initialize();
  LoadScale();
}

MoonClass::~MoonClass() = default;

// Each control's MoonCnt sits in ParC at the control's parameter index; methods given an outside
// index check FrontPanel::find before touching ParC.
void MoonClass::Initialize() {
  mTotalHeight = FrontPanel::kSkinHeight;
  mTotalWidth = static_cast<float>(FrontPanel::kSkinWidth);
  mLCDLeft = FrontPanel::kLcdLeft;
  mLCDtop = FrontPanel::kLcdTop;
  mLCDwidth = FrontPanel::kLcdWidth;
  mLCDHeight = FrontPanel::kLcdHeight;
  for (const FrontPanel::Control& c : FrontPanel::kControls) {
    auto cnt = std::make_unique<MoonCnt>();
    cnt->CntType = c.cntType;
    cnt->Max = c.max;
    cnt->Visible = true;
    // Range, which knobTurn uses during a drag, starts as the maximum.
    cnt->Range = static_cast<float>(cnt->Max);
    // A knob is labelled from the start, so an unchanged knob still shows its value.
    if (FrontPanel::isKnobType(cnt->CntType)) cnt->Caption = FrontPanel::knobLabel(c.index, 0);
    ParC[static_cast<size_t>(c.index)] = std::move(cnt);
  }
}

// The unscaled left and top of each control, by index.
void MoonClass::LoadScale() {
  for (const FrontPanel::Control& c : FrontPanel::kControls) {
    ConL[static_cast<size_t>(c.index)] = c.left;
    conT[static_cast<size_t>(c.index)] = c.top;
  }
}

// Needs ScaleD set first; ScaleDown sets it before calling this.
void MoonClass::ParCLTWH() {
  for (int i = FrontPanel::kFirst; i <= FrontPanel::kLast; ++i) {
    const FrontPanel::Rect r = FrontPanel::controlRect(i, ScaleD);
    MoonCnt& c = *ParC[static_cast<size_t>(i)];
    c.Left = r.left;
    c.Top = r.top;
    c.Width = r.width;
    c.Height = r.height;
  }
}

// ---------------------------------------------------------------- values

void MoonClass::SetValue(int64_t index, int64_t value, bool refresh) {
  const FrontPanel::Control* def = FrontPanel::find(index);
  if (!def) return;
  MoonCnt& c = *ParC[static_cast<size_t>(index)];
  c.Value = value;
  if (c.Value == c.mValue) return;
  if (FrontPanel::isSwitchType(c.CntType)) {
    c.mValue = c.Value;
    PaintSwitch(index, refresh);
  } else if (FrontPanel::isKnobType(c.CntType)) {
    c.mValue = c.Value;
    c.Caption = FrontPanel::knobLabel(index, c.Value);
    PaintKnob(index, refresh);
  } else if (c.CntType == FrontPanel::kTypeRotary) {
    c.mValue = c.Value;
    PaintKnob(index, refresh);
    c.Caption = std::to_string(c.Value);
  }
}

// The common start of SetValueKB and SetValueCN: null for an unknown index, a value equal to the
// one drawn, or a control that is not a knob. Value is stored in every case but the unknown index.
MoonCnt* MoonClass::storeKnobValue(int64_t index, int64_t value) {
  if (!FrontPanel::find(index)) return nullptr;
  MoonCnt& c = *ParC[static_cast<size_t>(index)];
  c.Value = value;
  if (c.Value == c.mValue) return nullptr;
  if (!FrontPanel::isKnobType(c.CntType)) return nullptr;
  c.mValue = c.Value;
  return &c;
}

// Draws the frame already in KnobIndex and repaints the picture's logical size.
void MoonClass::drawKnobFace(const MoonCnt& c, bool refresh) {
  const QImage& pic = c.CntType == FrontPanel::kTypeBigKnob ? KnobBIG[static_cast<size_t>(c.KnobIndex)]
                                                             : KnobSm[static_cast<size_t>(c.KnobIndex)];
  drawPicture(pic, c.Left, c.Top);
  if (refresh) reDrawRect(c.Left, c.Top, logicalWidth(pic), logicalHeight(pic), false);
}

// Each new value redraws the face, its frame taken from the value as given, and then the label
// when labels are on.
void MoonClass::SetValueKB(int64_t index, int64_t value, bool refresh) {
  MoonCnt* knob = storeKnobValue(index, value);
  if (!knob) return;
  MoonCnt& c = *knob;
  c.Caption = FrontPanel::knobLabel(index, c.Value);
  c.KnobIndex = FrontPanel::knobFrame(c.CntType, c.Value);
  drawKnobFace(c, refresh);
  if (A_____A.PaintLabelON) PaintLabel(index, refresh);
}

void MoonClass::SetValueCN(int64_t index, int64_t value, bool refresh) {
  MoonCnt* knob = storeKnobValue(index, value);
  if (!knob) return;
  MoonCnt& c = *knob;
  const std::string oldCaption = c.Caption;
  c.Caption = FrontPanel::knobLabel(index, c.Value);
  // With labels off, a value that keeps the same frame costs no drawing at all, which keeps a
  // stream of small changes cheap.
  const int64_t frame = FrontPanel::knobFrameUnclamped(c.CntType, c.Value);
  // The face stays when its frame stays, unless a shown label changed: then the
  // new text is drawn on a freshly drawn frame rather than over the old text.
  const bool labelChanged = A_____A.PaintLabelON && oldCaption != c.Caption;
  if (frame != c.KnobIndex || labelChanged) {
    c.KnobIndex = FrontPanel::knobFrame(c.CntType, c.Value);
    drawKnobFace(c, refresh);
  }
  if (A_____A.PaintLabelON) PaintLabel(index, refresh);
}

// Steps from the current Value and drops a step that leaves Min to Max or lands on the value
// already drawn: a switch at 1 stepped by -1 goes to 0. ValueChanged is emitted before the picture
// is drawn; type 0 gets no picture.
void MoonClass::Increment(int64_t index, int64_t step) {
  if (!FrontPanel::find(index)) return;
  MoonCnt& c = *ParC[static_cast<size_t>(index)];
  const int64_t v = c.Value + step;
  if (v < c.Min || v > c.Max) return;
  if (v == c.mValue) return;
  c.Value = v;
  emit ValueChanged(static_cast<int>(index));
  if (c.CntType != 0) SetValue(index, v, true);
}

void MoonClass::ChangeValue(int64_t index) { emit ValueChanged(static_cast<int>(index)); }

void MoonClass::reDraw(bool) { update(); }

void MoonClass::reDrawRect(int64_t x, int64_t y, int64_t w, int64_t h, bool) {
  update(QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)));
}

// ---------------------------------------------------------------- scaling

void MoonClass::Resize(int64_t w) {
  // Puts the canvas back at (0, 20), which also undoes any drag by its edge band.
  move(0, 20);
  setVisible(false);
  BlockMe = true;
  // Whatever happens inside, the canvas is shown and painting again afterwards.
  struct Restore {
    MoonClass* self;
    ~Restore() {
      self->BlockMe = false;
      self->setVisible(true);
    }
  } restore{this};
  // A negative width becomes 0; the height is left for ScaleDown, which takes it from the scale's
  // geometry.
  resize(static_cast<int>(std::max<int64_t>(w, 0)), height());
  ScaleDown();
  // Never a bare skin: the controls, their labels and the LCD go back on at once.
  paintControls();
  SetLCD(CName[0], CName[1], false);
  reDraw(false);
}

void MoonClass::ScaleDown() {
  ScaleD = FrontPanel::scaleFor(width());
  const FrontPanel::Geometry g = FrontPanel::geometryFor(ScaleD);
  // A width under 4 counts as 0: the height becomes 0 and BUFF a 1 x 1 black image.
  const int64_t w = width() >= 4 ? width() : 0;
  const int64_t h = w > 0 ? g.height : 0;
  resize(static_cast<int>(std::max<int64_t>(width(), 0)), static_cast<int>(h));
  setFixedHeight(static_cast<int>(h));
  Labelsize = g.labelSize;
  const qreal ratio = devicePixelRatioF();

  BUFF = QImage(physical(std::max<int64_t>(w, 1), std::max<int64_t>(h, 1), ratio), QImage::Format_ARGB32_Premultiplied);
  BUFF.setDevicePixelRatio(ratio);
  BUFF.fill(Qt::black);
  if (w > 0 && h > 0) {
    if (const QImage* skin = pictureNamed("DuvedidSkin")) {
      // The scaled skin is kept in skin_ and reused while width and ratio stay the same;
      // drawPicture also uses it to put the background back under masked pictures.
      if (builtWidth_ != w || builtRatio_ != ratio || skin_.isNull()) {
        skin_ = ImageOps::ScaleMBS(*skin, physical(w, h, ratio));
        skin_.setDevicePixelRatio(ratio);
      }
      QPainter p(&BUFF);
      p.drawImage(QPointF(0, 0), skin_);
    } else {
      skin_ = QImage();
    }
  }
  TCLeft = g.touch.left;
  TCTop = g.touch.top;
  TCWidth = g.touch.width;
  TCHeight = g.touch.height;

  if (w <= 0 || h <= 0) skin_ = QImage();
  // The LCD backdrop is cut from BUFF while it holds only the skin, in physical pixels, so SetLCD
  // can wipe old text by drawing it back.
  LCD = QImage();
  if (g.lcdWidth > 0 && g.lcdHeight > 0) {
    LCD = QImage(physical(g.lcdWidth, g.lcdHeight, ratio), QImage::Format_ARGB32_Premultiplied);
    LCD.setDevicePixelRatio(ratio);
    LCD.fill(Qt::black);
    QPainter p(&LCD);
    p.drawImage(QRectF(0, 0, static_cast<qreal>(g.lcdWidth), static_cast<qreal>(g.lcdHeight)), BUFF,
                QRectF(g.lcdSourceX * ratio, g.lcdSourceY * ratio, static_cast<qreal>(LCD.width()),
                       static_cast<qreal>(LCD.height())));
  }
  ParCLTWH();
  if (w < 4) {
    // Too narrow to show anything: no control can be found either.
    for (int i = FrontPanel::kFirst; i <= FrontPanel::kLast; ++i) {
      MoonCnt& c = *ParC[static_cast<size_t>(i)];
      c.Left = c.Top = c.Width = c.Height = 0;
    }
    TCWidth = TCHeight = 0;
  }
  // The picture sets depend only on the width and the pixel ratio: a rescale to
  // the same width keeps them.
  if (builtWidth_ != w || builtRatio_ != ratio) {
    buildPictures();
    builtWidth_ = w;
    builtRatio_ = ratio;
  }
}

// A shared scaled mask is applied to each knob and rotary set. For the big knob set index k shows
// frame k + 1, except index 18, which shows frame 18 like index 17. Each switch group takes its
// size from its first picture's native size; if that is missing both pictures are empty.
// PaintSwitch draws index 0 for value 0 and index 1 for value 1.
void MoonClass::buildPictures() {
  const FrontPanel::Geometry g = FrontPanel::geometryFor(ScaleD);
  const qreal ratio = devicePixelRatioF();

  const QImage rotMask = scaledMask("rotarymask", g.rotarySize, ratio);
  for (size_t k = 0; k < RotBIG.size(); ++k)
    RotBIG[k] = maskedSet("rotary" + std::to_string(k + 1), g.rotarySize, rotMask, ratio);

  const QImage bigMask = scaledMask("KnobLG_Mask", g.bigKnobSize, ratio);
  for (size_t k = 0; k < KnobBIG.size(); ++k) {
    const int frame = k == 18 ? 18 : static_cast<int>(k) + 1;  // the strip has no frame 19
    KnobBIG[k] = maskedSet("Knob_LG3_" + twoDigits(frame), g.bigKnobSize, bigMask, ratio);
  }

  const QImage smallMask = scaledMask("Knob_SM4_Mask", g.smallKnobSize, ratio);
  for (size_t k = 0; k < KnobSm.size(); ++k)
    KnobSm[k] = maskedSet("Knob_SM4_" + twoDigits(static_cast<int>(k)), g.smallKnobSize, smallMask, ratio);

  auto group = [&](std::array<QImage, 2>& set, const char* sizeFrom, const char* off, const char* on) {
    const QImage* native = pictureNamed(sizeFrom);
    const FrontPanel::Rect s =
        native ? FrontPanel::scaledPictureSize(native->width(), native->height(), ScaleD) : FrontPanel::Rect{};
    set[0] = scaledPicture(off, s.width, s.height, ratio);
    set[1] = scaledPicture(on, s.width, s.height, ratio);
  };
  group(SwitchBlue, "SwBlueOFF", "SwBlueOFF", "SwBlueON");
  group(SwitchRedOFFON, "SwRedVOFF", "SwRedVOFF", "SwRedVON");
  group(SwitchRedONOFF, "SwRedVOFF", "SwRedVONB", "SwRedVOFFB");
  group(SwitchRedLoHi, "SwRedVOFF", "SwRedV_HI", "SwRedV_LO");
  group(SwitchRedPASS, "SwRedDL", "SwRedDL", "SwRedHL");
  group(SwitchRedKBD, "SwRedKB", "SwRedKB", "SwRedEX");
}

// No control asks for a repaint; the callers repaint the whole canvas once afterwards.
void MoonClass::paintControls() {
  for (int i = FrontPanel::kFirst; i <= FrontPanel::kLast; ++i) {
    const int64_t t = ParC[static_cast<size_t>(i)]->CntType;
    if (FrontPanel::isSwitchType(t))
      PaintSwitch(i, false);
    else if (FrontPanel::isKnobType(t) || t == FrontPanel::kTypeRotary)
      PaintKnob(i, false);
  }
}

// Rebuilds the whole panel at the current width; also used after a change of pixel ratio.
void MoonClass::Paint_SKIN() {
  ScaleDown();
  paintControls();
  SetLCD(CName[0], CName[1], false);
  reDraw(false);
}

// ---------------------------------------------------------------- painting

void MoonClass::drawPicture(const QImage& pic, int64_t left, int64_t top) {
  if (pic.isNull()) return;
  QPainter p(&BUFF);
  const QPointF at(static_cast<qreal>(left), static_cast<qreal>(top));
  // The skin goes back under the picture first, so the soft edges of a masked
  // frame do not build up when the same place is drawn again and again.
  if (!skin_.isNull() && pic.hasAlphaChannel()) {
    // skin_ is addressed in physical pixels, hence the rectangle times the ratio.
    const qreal r = BUFF.devicePixelRatio();
    const QRectF target(at, pic.deviceIndependentSize());
    p.drawImage(target, skin_, QRectF(target.topLeft() * r, target.size() * r));
  }
  p.drawImage(at, pic);
}

void MoonClass::PaintKnob(int64_t index, bool refresh) {
  if (!FrontPanel::find(index)) return;
  MoonCnt& c = *ParC[static_cast<size_t>(index)];
  // The frame comes from the value's distance above Min; a rotary's frame depends on its Max as
  // well.
  const int64_t v = c.Value - c.Min;
  const QImage* pic = nullptr;
  if (FrontPanel::isKnobType(c.CntType)) {
    c.KnobIndex = FrontPanel::knobFrame(c.CntType, v);
    pic = c.CntType == FrontPanel::kTypeBigKnob ? &KnobBIG[static_cast<size_t>(c.KnobIndex)]
                                                : &KnobSm[static_cast<size_t>(c.KnobIndex)];
  } else if (c.CntType == FrontPanel::kTypeRotary) {
    c.KnobIndex = FrontPanel::rotaryFrame(c.Max, v);
    pic = &RotBIG[static_cast<size_t>(c.KnobIndex)];
  } else {
    return;
  }
  drawPicture(*pic, c.Left, c.Top);
  if (refresh) reDrawRect(c.Left, c.Top, logicalWidth(*pic), logicalHeight(*pic), false);
  if (FrontPanel::isKnobType(c.CntType) && A_____A.PaintLabelON) PaintLabel(index, refresh);
}

void MoonClass::PaintSwitch(int64_t index, bool refresh) {
  // Switches are indices 56 to 66, and the index alone picks the set: 56 and 57 SwitchRedOFFON, 58
  // SwitchRedONOFF, 59 SwitchRedLoHi, 60 to 64 SwitchBlue, 65 SwitchRedPASS, 66 SwitchRedKBD.
  if (index < 56 || index > 66) return;
  const MoonCnt& c = *ParC[static_cast<size_t>(index)];
  const std::array<QImage, 2>* set = nullptr;
  if (index <= 57)
    set = &SwitchRedOFFON;
  else if (index == 58)
    set = &SwitchRedONOFF;
  else if (index == 59)
    set = &SwitchRedLoHi;
  else if (index <= 64)
    set = &SwitchBlue;
  else if (index == 65)
    set = &SwitchRedPASS;
  else
    set = &SwitchRedKBD;
  if (c.Value < 0 || c.Value > 1) return;  // a switch has two pictures only
  const QImage& pic = (*set)[static_cast<size_t>(c.Value)];
  drawPicture(pic, c.Left, c.Top);
  if (refresh) reDrawRect(c.Left, c.Top, logicalWidth(pic), logicalHeight(pic), false);
}

// Drawn straight onto BUFF without putting the background back, so callers draw the face first.
// The caption is centred across the control with its baseline half a label size below the centre:
// top 100, height 40 and Labelsize 10 give y = 100 + 20 + 5 = 125. The repaint is always asked
// for, refresh or not.
void MoonClass::PaintLabel(int64_t index, bool) {
  if (!FrontPanel::find(index)) return;
  const MoonCnt& c = *ParC[static_cast<size_t>(index)];
  QPainter p(&BUFF);
  p.setPen(QColor(0, 0, 0));
  p.setFont(arial(static_cast<double>(Labelsize), BUFF.logicalDpiY()));
  const QFontMetricsF fm(p.font(), &BUFF);
  const QString text = Latin1(c.Caption);
  const double w = fm.horizontalAdvance(text);
  // The repaint covers the text's width and its full ascent plus descent.
  const int64_t x = c.Left + static_cast<int64_t>((static_cast<double>(c.Width) - w) / 2);
  const int64_t y = static_cast<int64_t>(c.Top + c.Height / 2.0 + Labelsize / 2.0);
  if (!text.isEmpty()) p.drawText(QPointF(static_cast<qreal>(x), static_cast<qreal>(y)), text);
  // The whole text box, glyphs above the baseline included.
  const int64_t ascent = static_cast<int64_t>(std::ceil(fm.ascent()));
  const int64_t descent = static_cast<int64_t>(std::ceil(fm.descent()));
  reDrawRect(x, y - ascent, static_cast<int64_t>(std::ceil(w)), ascent + descent, false);
}

void MoonClass::SetLCD(const std::string& line1, const std::string& line2, bool refresh) {
  // While BlockLCD is set the stored lines stay unchanged too. The lines go into CName even when
  // LCD is empty, so Resize and Paint_SKIN can draw them later.
  if (BlockLCD) return;
  CName[0] = line1;
  CName[1] = line2;
  if (LCD.isNull()) return;
  const float x0 = ScaleD * static_cast<float>(mLCDLeft + 5);
  const float y0 = ScaleD * static_cast<float>(mLCDtop);
  QPainter p(&BUFF);
  // Drawing the backdrop first wipes the previous text.
  p.drawImage(QPointF(x0, y0), LCD);

  const int dpi = BUFF.logicalDpiY();
  const size_t cat = static_cast<size_t>(A_____A.CatBit);
  // A CatBit outside CatLabel's range shows no category.
  const QString category = cat < A_____A.CatLabel.size() ? Latin1(A_____A.CatLabel[cat]) : QString();
  p.setFont(arial(18.0 * ScaleD, dpi));
  p.setPen(QColor(0xCE, 0xDF, 0x57));
  {
    const QFontMetricsF fm(p.font(), &BUFF);
    const double w = fm.horizontalAdvance(category);
    const int64_t offset = static_cast<int64_t>((ScaleD * static_cast<double>(mLCDwidth) - w) / 2);
    const QString shown = fm.elidedText(category, Qt::ElideRight, 236.0 * ScaleD);
    // The category is cut to 236 units and its baseline sits 244 units from the canvas top, not
    // from y0; the name baselines are 54 and 84 units below y0. Every unit is scaled by ScaleD.
    p.drawText(QPointF(static_cast<double>(x0) + static_cast<double>(offset), 244.0 * ScaleD), shown);
  }
  p.setPen(QColor(0, 0, 0));
  {
    // Each half of the name condensed to the display's width, as the
    // instrument shows it; only a name too wide even so is shortened.
    const QFont font = arial(29.0 * ScaleD, dpi, true);
    const double limit = static_cast<double>(mLCDwidth) * ScaleD;
    const std::pair<QString, double> lines[] = {{Latin1(line1), 54.0}, {Latin1(line2), 84.0}};
    for (const auto& [text, baseline] : lines) {
      p.setFont(ControlFonts::Condensed(font, text, limit));
      const QFontMetricsF fm(p.font(), &BUFF);
      p.drawText(QPointF(x0, y0 + baseline * ScaleD), fm.elidedText(text, Qt::ElideRight, limit));
    }
  }
  if (refresh)
    reDrawRect(static_cast<int64_t>(x0), static_cast<int64_t>(y0), logicalWidth(LCD), logicalHeight(LCD), false);
}

void MoonClass::paintEvent(QPaintEvent* event) {
  // Nothing is painted while Resize rebuilds the panel.
  if (BlockMe) return;
  // Moved to a screen of another pixel density: the panel is drawn anew for it.
  if (builtWidth_ > 0 && devicePixelRatioF() != builtRatio_) Paint_SKIN();
  QPainter p(this);
  const QRect r = event->rect();
  // The black fill covers any part of the update area outside BUFF.
  p.fillRect(r, Qt::black);
  p.drawImage(QPointF(0, 0), BUFF);
}

// ---------------------------------------------------------------- mouse

float MoonClass::FindContIndex(int64_t x, int64_t y) const {
  // strictlyInside leaves out the border; where controls overlap, the lower index wins.
  for (int i = FrontPanel::kFirst; i <= FrontPanel::kLast; ++i) {
    const MoonCnt& c = *ParC[static_cast<size_t>(i)];
    if (FrontPanel::strictlyInside({c.Left, c.Top, c.Width, c.Height}, x, y)) return static_cast<float>(i);
  }
  return -1;
}

// Returns whether the press is kept, and only a kept press gets drag and release handling. A
// contextual press on a control asks for its menu and is not kept; elsewhere it only tests the
// touch surface.
bool MoonClass::Event_MouseDown(int64_t x, int64_t y, bool contextual) {
  emit HideCnt();
  CMC = false;
  bool touchOnly = false;
  if (contextual) {
    const int64_t i = static_cast<int64_t>(FindContIndex(x, y));
    if (i >= 0) {
      GonotGuard guard;
      emit ShowCnt(static_cast<int>(i), static_cast<int>(x), static_cast<int>(y));
      return false;
    }
    touchOnly = true;
  }
  if (!touchOnly) {
    // A press in the edge band drags the canvas and hides MoonBarC until the release.
    if (width() >= 4 && FrontPanel::inEdgeBand(x, y, width(), height())) {
      CurX = x;
      CurY = y;
      CDrag = true;
      if (MoonBarC) MoonBarC->setVisible(false);
      return true;
    }
    const int64_t i = static_cast<int64_t>(FindContIndex(x, y));
    if (i >= 0) {
      CurPar = i;
      const MoonCnt& c = *ParC[static_cast<size_t>(i)];
      if (FrontPanel::isKnobType(c.CntType) || c.CntType == FrontPanel::kTypeRotary) return true;
      // Types 7 to 12 step down when above 0 and up otherwise, so a two-state switch toggles at
      // the press and the press is not kept.
      if (c.CntType >= 7 && c.CntType <= 12) Increment(i, c.Value > 0 ? -1 : 1);
    }
  }
  // The touch surface takes plain and contextual presses; CMC records which pair the drag sends,
  // X/Y for plain and A/G for contextual.
  if (FrontPanel::strictlyInside({TCLeft, TCTop, TCWidth, TCHeight}, x, y)) {
    CMC = contextual;
    setReadout("");
    if (TCText) {
      TCText->move(this->x() + static_cast<int>(TCLeft), this->y() + height());
      TCText->show();
    }
    TCON = true;
    return true;
  }
  return false;
}

void MoonClass::Event_MouseDrag(int64_t x, int64_t y) {
  if (CDrag) {
    move(this->x() + static_cast<int>(x - CurX), this->y() + static_cast<int>(y - CurY));
    return;
  }
  if (TCON) {
    TCMove(x - TCLeft, y - TCTop);
    return;
  }
  if (!FrontPanel::find(CurPar)) return;
  MoonCnt& c = *ParC[static_cast<size_t>(CurPar)];
  const bool knob = FrontPanel::isKnobType(c.CntType);
  if (!knob && c.CntType != FrontPanel::kTypeRotary) return;
  // The offsets are from the control's top-left corner, with half its width as the radius; knobs
  // use knobTurn, rotaries with Max 5 or 3 use the six- or four-position turn, and any other
  // rotary keeps j at 0.
  const int64_t dx = x - c.Left, dy = y - c.Top, r = c.Width / 2;
  int64_t j = 0;
  if (knob)
    j = FrontPanel::knobTurn(c.Range, dx, dy, r);
  else if (c.Max == 5)
    j = FrontPanel::rotary6Turn(dx, dy, r);
  else if (c.Max == 3)
    j = FrontPanel::rotary4Turn(dx, dy, r);
  if (j < 0) return;  // the centre has no direction: the control stays
  j += c.Min;
  if (j > c.Max) j = c.Max;
  if (j < c.Min) j = c.Min;
  if (j == c.mValue) return;
  // Neither end jumps straight to the other in one move, so dragging across the ends does not wrap
  // the value.
  if (j == 0 && c.Value == c.Max) return;
  if (j == c.Max && c.Value == 0) return;
  if (knob)
    SetValueKB(CurPar, j, true);
  else
    SetValue(CurPar, j, true);
  emit ValueChanged(static_cast<int>(CurPar));
}

void MoonClass::Event_MouseUp(int64_t, int64_t) {
  if (TCON) {
    TCON = false;
    if (TCText) TCText->hide();
    const int64_t status = 0xB0 + A_____A.Midi_CH;
    // Entries 83, 87, 91 and 94 hold the controller numbers for X, Y, A and G. Each assigned
    // member sends a 0 if its last value sent was above 0, and its last value is reset to 0 either
    // way.
    const std::pair<int, int64_t*> members[] = {{83, &SendX}, {87, &SendY}, {91, &sendA}, {94, &sendG}};
    for (const auto& [entry, last] : members) {
      const auto& par = Module_New_Module::ParV[static_cast<size_t>(entry)];
      const int64_t cc = par ? par->xValue() : 0;
      if (!FrontPanel::touchControllerAssigned(cc)) continue;
      if (*last > 0) Midi_Module::Send_CC(true, status, cc, 0);
      *last = 0;
    }
  } else if (CDrag) {
    CDrag = false;
    // The bar hidden for the drag of the canvas comes back.
    if (MoonBarC) MoonBarC->setVisible(true);
  } else {
    // A knob or rotary turn reports its parameter once more at the release.
    emit ValueChanged(static_cast<int>(CurPar));
  }
  TCON = false;
}

bool MoonClass::Event_MouseWheel(int64_t, int64_t, int64_t, int64_t deltaY) {
  // Uses the last hover position from Event_MouseMove, not the event's position.
  const int64_t i = static_cast<int64_t>(FindContIndex(msX, msY));
  if (i < 0) return false;
  CurPar = i;
  const MoonCnt& c = *ParC[static_cast<size_t>(i)];
  int64_t step = 1;
  // Knobs step by 1 or 256 as A_____A.BITRES says and take no wheel for any other setting; other
  // controls step by 1.
  if (FrontPanel::isKnobType(c.CntType)) {
    if (A_____A.BITRES == 1)
      step = 1;
    else if (A_____A.BITRES == 256)
      step = 256;
    else
      return false;
  }
  if (deltaY < 0)
    Increment(i, -step);
  else if (deltaY > 0)
    Increment(i, step);
  return false;
}

void MoonClass::Event_MouseMove(int64_t x, int64_t y) {
  msX = x;
  msY = y;
  if (width() >= 4 && FrontPanel::inEdgeBand(x, y, width(), height()))
    setCursor(Qt::SizeAllCursor);
  else if (FrontPanel::strictlyInside({TCLeft, TCTop, TCWidth, TCHeight}, x, y))
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

// x and y are relative to the touch surface's top-left. A member sends only when its controller is
// assigned and its value differs from the last one sent, so a repeated position sends nothing.
void MoonClass::TCMove(int64_t x, int64_t y) {
  const FrontPanel::TouchValues t = FrontPanel::touchValues(x, y, TCWidth, TCHeight);
  // The two readout lines are joined by A_____A.NL, or a carriage return when that is empty;
  // setReadout turns carriage returns into line breaks for the label.
  const std::string nl = A_____A.NL.empty() ? std::string("\r") : A_____A.NL;
  const int64_t status = 0xB0 + A_____A.Midi_CH;
  auto member = [&](int entry, char label, int64_t value, int64_t& last) {
    const auto& par = Module_New_Module::ParV[static_cast<size_t>(entry)];
    const int64_t cc = par ? par->xValue() : 0;
    if (FrontPanel::touchControllerAssigned(cc) && value != last) {
      last = value;
      Midi_Module::Send_CC(true, status, cc, value);
    }
    return FrontPanel::touchReadout(label, cc, value);
  };
  std::string text;
  if (!CMC) {
    text = member(83, 'X', t.h, SendX) + nl;
    text += member(87, 'Y', t.v, SendY);
  } else {
    text = member(91, 'A', t.h, sendA) + nl;
    text += member(94, 'G', t.v, sendG);
  }
  setReadout(text);
}

void MoonClass::setReadout(const std::string& text) {
  TCTextValue = text;
  if (!TCText) return;
  QString shown = Latin1(text);
  shown.replace(QChar('\r'), QChar('\n'));
  TCText->setText(shown);
  TCText->adjustSize();
}

bool MoonClass::isContextual(const QMouseEvent* event) {
  // On macOS Qt reports the Command key as ControlModifier.
  return event->button() == Qt::RightButton ||
         (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
}

void MoonClass::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // pressKept_ limits drag and release handling to presses that Event_MouseDown claimed.
  pressKept_ = Event_MouseDown(p.x(), p.y(), isContextual(event));
  event->accept();
}

void MoonClass::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->buttons() != Qt::NoButton) {
    if (pressKept_) Event_MouseDrag(p.x(), p.y());
    return;
  }
  Event_MouseMove(p.x(), p.y());
}

void MoonClass::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (pressKept_) {
    pressKept_ = false;
    Event_MouseUp(p.x(), p.y());
  }
  event->accept();
}

void MoonClass::wheelEvent(QWheelEvent* event) {
  const int dy = event->angleDelta().y();
  // Only the sign of the delta is passed, so one wheel event is one step however large its delta;
  // ignoring the event lets it reach the parent as well.
  Event_MouseWheel(msX, msY, 0, dy > 0 ? 1 : (dy < 0 ? -1 : 0));
  event->ignore();
}
