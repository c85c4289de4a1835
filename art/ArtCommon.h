#pragma once
// Shared helpers of the art program: the palette, the font, blank pictures,
// flattening of pictures whose pure white will be made transparent, and the
// set of drawn pictures keyed by item name.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <functional>
#include <map>
#include <string>

namespace art {

using Gallery = std::map<std::string, QImage>;

// Palette: a dark instrument panel with light captions and warm accents.
namespace pal {
inline const QColor panel(0x17, 0x18, 0x1b);       // bare panel
inline const QColor section(0x22, 0x24, 0x28);     // framed section
inline const QColor frame(0x4c, 0x50, 0x58);       // section frame line
inline const QColor frameHi(0x6a, 0x6f, 0x79);     // frame highlight
inline const QColor caption(0xe9, 0xe5, 0xda);     // captions
inline const QColor captionDim(0xa9, 0xa6, 0x9c);  // scale marks, small print
inline const QColor accent(0xff, 0x8c, 0x1a);      // pointers, headings
inline const QColor wood(0x4a, 0x2c, 0x1a);        // end cheeks
inline const QColor redCap(0xd2, 0x2b, 0x24);      // red switch caps
inline const QColor blueCap(0x2f, 0x7f, 0xe0);     // blue switch caps
inline const QColor ledRed(0xff, 0x3b, 0x2a);
inline const QColor ledBlue(0x5c, 0xc8, 0xff);
inline const QColor ledOff(0x3a, 0x1e, 0x1c);
inline const QColor surface(0x29, 0x29, 0x29);  // window surfaces
}  // namespace pal

// DejaVu Sans at a pixel size, set explicitly so the output is the same everywhere.
QFont font(int pixelSize, bool bold = false);

// A picture of w x h filled with one colour (32-bit with alpha).
QImage blank(int w, int h, const QColor& fill = Qt::transparent);

// A painter with anti-aliasing on.
void smooth(QPainter& p);

// Draws text centred on a point (horizontally centred, vertically on the cap height).
void centredText(QPainter& p, const QPointF& centre, const QString& text);

// For pictures whose pure white pixels are shown transparent: composites the
// drawing over bg; fully transparent pixels become pure white (0xFFFFFF) and no
// other pixel is left pure white. The result is opaque.
QImage forTransparentWhite(const QImage& drawing, const QColor& bg);

// The result is opaque: the drawing composited over bg, with pure white kept.
QImage opaque(const QImage& drawing, const QColor& bg);

// The point at distance r from c, angleDeg degrees clockwise from straight up.
QPointF polar(const QPointF& c, double r, double angleDeg);

// A mask of w x h: what drawShape fills (the brush is black, the pen off) is
// opaque, the white around it transparent. The result is opaque.
QImage mask(int w, int h, const std::function<void(QPainter&)>& drawShape);

// Knob and selector faces, drawn into the square box.
// angle: degrees clockwise from straight up.
void drawKnobFace(QPainter& p, const QRectF& box, double angle, double bodyFraction);
void drawSelectorFace(QPainter& p, const QRectF& box, double angle, double bodyFraction);

// A gradient from top (at y = 0) down to bottom (at y = h).
QLinearGradient verticalShade(double h, const QColor& top, const QColor& bottom);

// Recessed plate (a switch seat or a display bezel).
void drawRecess(QPainter& p, const QRectF& r, double radius, const QColor& fill);

// The drawing groups, each adding its pictures to the gallery.
void drawKnobs(Gallery& g);
void drawSwitches(Gallery& g);
void drawPanelSkin(Gallery& g);
void drawMiniPanel(Gallery& g);
void drawExpertSurface(Gallery& g);
void drawPiano(Gallery& g);
void drawWidgets(Gallery& g);
void drawWindows(Gallery& g);

// The Expert view as the editor composes it, for the contact sheet.
QImage expertPreview(const Gallery& g);

// Angles of the six positions of a selector, from the lowest setting.
inline constexpr double kSelectorAngles[6] = {-125, -75, -25, 25, 75, 125};

// Knob travel: 300 degrees, from -150 (lowest) to +150 (highest).
inline constexpr double kKnobSweep = 300.0;

// The part of a knob's square that the knob body covers (radius / side).
inline constexpr double kKnobBody = 0.44;
inline constexpr double kSelectorBody = 0.42;

}  // namespace art
