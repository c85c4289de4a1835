#include "ui/controls/ControlFonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPointF>
#include <QVariant>
#include <algorithm>

namespace ControlFonts {

std::function<void(const QString&, qreal, qreal)> TextCut;

namespace {

// The property that keeps a label's design size while it shows a smaller one.
constexpr const char* kDesignSize = "zidDesignPixelSize";

int PixelSizeOf(const QFont& f) {
  return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}

// Widths are compared with a hair of slack, so that rounding never calls a
// text that fits exactly too wide.
bool Fits(qreal need, qreal room) {
  return need <= room + 0.01;
}

void Report(const QString& text, qreal need, qreal room) {
  if (TextCut) TextCut(text, need, room);
}

// Blanks at the end of a text take no room that shows.
QString Visible(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

}  // namespace

qreal TextWidth(const QFont& font, const QString& text) {
  return QFontMetricsF(font).horizontalAdvance(Visible(text));
}

QFont Fitted(QFont font, const QString& text, qreal width, int minPixelSize) {
  // A text that fits keeps its font untouched (a point size stays one).
  if (Fits(TextWidth(font, text), width)) return font;
  int px = PixelSizeOf(font);
  while (px > minPixelSize) {
    font.setPixelSize(--px);
    if (Fits(TextWidth(font, text), width)) break;
  }
  return font;
}

QFont Condensed(QFont font, const QString& text, qreal width, int minStretch) {
  const qreal need = TextWidth(font, text);
  if (Fits(need, width) || need <= 0) return font;
  const int stretch = std::max(minStretch, static_cast<int>(100 * width / need));
  font.setStretch(stretch);
  // Rounding of the glyphs' advances may leave it a hair wide: one step more.
  while (font.stretch() > minStretch && !Fits(TextWidth(font, text), width)) font.setStretch(font.stretch() - 1);
  return font;
}

namespace {

// What DrawLine draws for a text in a font and a room.
struct Line {
  QFont font;            // the font it is drawn in (the given one when the text fits)
  QString shown;         // the text, or a user's text shortened
  qreal need = 0;        // the text's width in font
  qreal shownWidth = 0;  // the width of what is drawn
  bool tooWide = false;  // an editor's text that does not fit even so (told at every draw)
};

Line FitLine(const QFont& font, const QString& text, qreal width, int minPixelSize, Owner owner) {
  Line line;
  line.font = Fitted(font, text, width, minPixelSize);
  line.shown = text;
  line.need = TextWidth(line.font, text);
  line.shownWidth = line.need;
  if (!Fits(line.need, width)) {
    if (owner == Owner::User) {
      line.shown = QFontMetricsF(line.font).elidedText(Visible(text), Qt::ElideRight, width);
      line.shownWidth = TextWidth(line.font, line.shown);
    } else {
      line.tooWide = true;
    }
  }
  return line;
}

struct LineKey {
  QFont font;
  QString text;
  qreal width;
  int minPixelSize;
  Owner owner;
  bool operator==(const LineKey&) const = default;
};

size_t qHash(const LineKey& key, size_t seed = 0) noexcept {
  return qHashMulti(seed, key.font, key.text, key.width, key.minPixelSize, static_cast<int>(key.owner));
}

QHash<LineKey, Line>& Measures() {
  static QHash<LineKey, Line> measures;
  return measures;
}

Line MeasuredLine(const QFont& font, const QString& text, qreal width, int minPixelSize, Owner owner) {
  if (font.pixelSize() <= 0) return FitLine(font, text, width, minPixelSize, owner);
  QHash<LineKey, Line>& measures = Measures();
  LineKey key{font, text, width, minPixelSize, owner};
  const auto it = measures.constFind(key);
  if (it != measures.constEnd()) return *it;
  if (measures.size() >= kMaxMeasures) measures.clear();
  return *measures.insert(std::move(key), FitLine(font, text, width, minPixelSize, owner));
}

}  // namespace

void DrawLine(QPainter& p, const QPointF& at, const QString& text, qreal width, int minPixelSize, Owner owner,
              Qt::Alignment align) {
  const QFont before = p.font();
  const Line line = MeasuredLine(before, text, width, minPixelSize, owner);
  if (line.tooWide) Report(Visible(text), line.need, width);
  QPointF start = at;
  if (align & (Qt::AlignHCenter | Qt::AlignRight)) {
    const qreal free = width - line.shownWidth;
    start.rx() += (align & Qt::AlignHCenter) ? free / 2 : free;
  }
  const bool other = line.font != before;
  if (other) p.setFont(line.font);
  p.drawText(start, line.shown);
  if (other) p.setFont(before);
}

void DrawLine(QPainter& p, const QPointF& at, const QString& text, qreal width, Owner owner, Qt::Alignment align) {
  DrawLine(p, at, text, width, PixelSizeOf(p.font()) - kShrink, owner, align);
}

qsizetype MeasuresKept() {
  return Measures().size();
}

void ForgetMeasures() {
  Measures().clear();
}

void FitLabel(QLabel* label, const QString& text, int pixelSize, Owner owner) {
  if (!label) return;
  QFont f = label->font();
  if (pixelSize <= 0) {
    const QVariant design = label->property(kDesignSize);
    pixelSize = design.isValid() ? design.toInt() : PixelSizeOf(f);
  }
  label->setProperty(kDesignSize, pixelSize);
  f.setPixelSize(pixelSize);
  const QFontMetricsF fm(f);
  int indent = label->indent();
  if (indent < 0) indent = label->frameWidth() > 0 ? qRound(fm.horizontalAdvance(QChar('x')) / 2) : 0;
  const qreal room = label->contentsRect().width() - 2 * label->margin() - indent;
  f = Fitted(f, text, room, pixelSize - kShrink);
  const qreal need = TextWidth(f, text);
  if (!Fits(need, room) && owner == Owner::Editor) Report(Visible(text), need, room);
  label->setFont(f);
  label->setText(text);
}

}  // namespace ControlFonts
