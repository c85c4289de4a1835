#pragma once
// Fonts of the drawn controls and windows, and the one way every text the
// editor writes is fitted to its room. "Arial" is Liberation Sans; sizes are
// pixel sizes. The sizes of the designs were taken on another platform, whose
// fonts are narrower than this one's: a text that does not fit at its size is
// drawn a pixel or two smaller, never cut. Only the user's own data (program
// and category names, file paths) may be shortened, with an ellipsis.

#include <QFont>
#include <QString>
#include <functional>

class QLabel;
class QPainter;
class QPointF;

namespace ControlFonts {

inline QFont Arial(int pixelSize, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixelSize > 0 ? pixelSize : 1);
  f.setBold(bold);
  return f;
}

// The framework's default font at a pixel size (for texts whose font is not set).
inline QFont Default(int pixelSize) {
  QFont f;
  f.setPixelSize(pixelSize > 0 ? pixelSize : 1);
  return f;
}

// Whose text it is: the editor's own is never cut; the user's data may be.
enum class Owner { Editor, User };

// How far below its design size a text may be drawn to fit.
constexpr int kShrink = 2;

// The width of text in font (logical pixels, as a painter on a window draws it).
qreal TextWidth(const QFont& font, const QString& text);

// font itself when text is at most width wide in it; otherwise font at the
// largest pixel size down to minPixelSize at which it is (minPixelSize when
// none is).
QFont Fitted(QFont font, const QString& text, qreal width, int minPixelSize);

// font condensed (its stretch lowered, down to minStretch percent) until text
// is at most width wide: for the instrument's display, whose lines keep their
// height. The font itself when the text fits.
QFont Condensed(QFont font, const QString& text, qreal width, int minStretch = 62);

// Draws text on one line with its baseline at `at` in the painter's font, or
// fitted to width as Fitted does: left-aligned from at.x(), or centred in the
// width that starts there. A user's text still too wide is shortened with an
// ellipsis; an editor's text is drawn whole and reported. The painter's font
// is left as it was. Without minPixelSize, at most kShrink smaller.
void DrawLine(QPainter& p, const QPointF& at, const QString& text, qreal width, int minPixelSize, Owner owner,
              Qt::Alignment align = Qt::AlignLeft);
void DrawLine(QPainter& p, const QPointF& at, const QString& text, qreal width, Owner owner = Owner::Editor,
              Qt::Alignment align = Qt::AlignLeft);

// DrawLine measures a text once: what it worked out for a text in a font of a
// pixel size, a room, a smallest size and an owner is kept, and the next paint
// of the same text draws it without measuring (a point size is measured every
// time, its pixels depending on the screen). At most kMaxMeasures are kept;
// beyond that they are forgotten and measured afresh.
constexpr qsizetype kMaxMeasures = 8192;
qsizetype MeasuresKept();
void ForgetMeasures();

// Shows text on the label at pixelSize (0: the size the label was first fitted
// at, or its own), or at the largest size down to kShrink below it at which
// the text fits the label's width. The label keeps the whole text (callers
// read it back), so a user's text still too wide is cut by the label's edge;
// an editor's text still too wide is reported. Bold and family stay as the
// label has them; call it again after changing them or the label's width.
void FitLabel(QLabel* label, const QString& text, int pixelSize = 0, Owner owner = Owner::Editor);

// Told of every editor text that could not be fitted to its room even at its
// smallest size: the text, the width it needs and the width it has. Empty by
// default; tests fill it.
extern std::function<void(const QString& text, qreal need, qreal room)> TextCut;

}  // namespace ControlFonts
