/*
 * Builds the name plate: two 12-character line edits that share one validator refusing anything
 * outside printable Latin-1, and a category label that acts as a button through an event filter.
 * Each edit to either half rejoins both halves, each padded or cut to 12 bytes, into the 24-byte
 * name. Fill goes the other way and splits a fitted name into trimmed halves. The category changes
 * through SetCategory or through the pop-up of 32 labels, which sets it only for an index in
 * range.
 */
#include "ui/controls/NameBlock.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>

#include <vector>

#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/files/Plv_FileM_Module.h"
#include "ui/core/Latin1.h"

namespace {

// Refuses any character outside printable Latin-1, so every character is one byte of the name.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // The whole input is refused, not marked Intermediate, so a paste holding one bad character is
  // rejected entirely.
  State validate(QString& input, int&) const override {
    return NameBlock::IsNameText(input) ? Acceptable : Invalid;
  }
};

// Strips only space, tab, CR and LF. An all-whitespace or empty string gives an empty result, and
// "  Pad  " gives "Pad".
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// One byte per character, so the byte length equals the character count for text the validator let
// through.
std::string toBytes(const QString& s) {
  const QByteArray b = s.toLatin1();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The length limit of 12 matches one half of the stored name. The frameless edit with the plate's
// colour blends into the plate drawn by paintEvent.
QLineEdit* makeHalf(QWidget* parent, int x, int y, const QColor& text, QValidator* validator) {
  auto* e = new QLineEdit(parent);
  e->setGeometry(x, y, 134, 22);
  e->setMaxLength(12);
  e->setFrame(false);
  e->setValidator(validator);
  QFont f = e->font();
  f.setPixelSize(14);
  e->setFont(f);
  e->setAttribute(Qt::WA_MacShowFocusRect, false);
  e->setStyleSheet(QStringLiteral("QLineEdit { background: #66FFCC; color: %1; border: none; }").arg(text.name()));
  return e;
}

}  // namespace

// The validator is parented to this widget and used by both halves. The closing join() sets the
// joined name from the two empty halves before any edit.
NameBlock::NameBlock(bool numberedItems, QWidget* parent) : QWidget(parent), m_numbered(numberedItems) {
  setFixedSize(147, 88);
  auto* validator = new NameValidator(this);
  m_half0 = makeHalf(this, 6, 4, QColor(0x0B, 0x0B, 0x0B), validator);
  m_half1 = makeHalf(this, 7, 28, QColor(0x0A, 0x0A, 0x0A), validator);
  m_half0->setObjectName(QStringLiteral("CurPName0"));
  m_half1->setObjectName(QStringLiteral("CurPName1"));
  setTabOrder(m_half0, m_half1);

  m_cat = new QLabel(QStringLiteral("Category"), this);
  m_cat->setObjectName(QStringLiteral("CatText"));
  m_cat->setGeometry(7, 62, 134, 20);
  m_cat->setAlignment(Qt::AlignCenter);
  m_cat->setToolTip(QStringLiteral("Category"));
  QFont f = m_cat->font();
  f.setPixelSize(11);
  m_cat->setFont(f);
  m_cat->setStyleSheet(QStringLiteral("QLabel { color: #0D0D0D; } QLabel:disabled { color: #808080; }"));
  // Routes the label's mouse events through eventFilter, which turns a click into the category
  // pop-up.
  m_cat->installEventFilter(this);

  connect(m_half0, &QLineEdit::textChanged, this, [this] { join(); });
  connect(m_half1, &QLineEdit::textChanged, this, [this] { join(); });
  join();
}

// For example 'é' (233) passes, while a tab (9) or any character above 255 fails. The empty string
// passes.
bool NameBlock::IsNameText(const QString& text) {
  for (QChar c : text) {
    const ushort u = c.unicode();
    if (!((u >= 32 && u <= 126) || (u >= 160 && u <= 255))) return false;
  }
  return true;
}

// While A_____A.GONOT is set, the previous joined name is kept unchanged.
void NameBlock::join() {
  if (A_____A.GONOT) return;
  m_joined = Plv_FileM_Module::NameStr(toBytes(m_half0->text()), 12) + Plv_FileM_Module::NameStr(toBytes(m_half1->text()), 12);
}

// m_joined first takes the raw name. The setText calls and the final join() then replace it with
// the rejoined halves, unless GONOT is set, in which case the raw name stays.
void NameBlock::Fill(const std::string& name) {
  m_joined = name;
  const std::string fitted = Plv_FileM_Module::NameStr(name, 24);
  m_half0->setText(Latin1(trimmed(fitted.substr(0, 12))));
  m_half1->setText(Latin1(trimmed(fitted.substr(12, 12))));
  join();
}

void NameBlock::SetCategory(int64_t category) {
  m_category = category;
  // An out-of-range category is still stored, but the label keeps its old text.
  if (category >= 0 && category < static_cast<int64_t>(A_____A.CatLabel.size()))
    m_cat->setText(Latin1(A_____A.CatLabel[static_cast<size_t>(category)]));
}

void NameBlock::ShowCategoryText(const std::string& text) { m_cat->setText(Latin1(text)); }

void NameBlock::SetCategoryEnabled(bool enabled) { m_cat->setEnabled(enabled); }

// The 0.5 offset puts the 1-pixel pen on pixel centres, so the rounded border stays sharp.
void NameBlock::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0x66, 0xFF, 0xCC));
  p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), 5, 5);
}

// The press is swallowed and the release opens the pop-up. A disabled label's events fall through
// to the base class.
bool NameBlock::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_cat && m_cat->isEnabled()) {
    if (event->type() == QEvent::MouseButtonPress) return true;
    if (event->type() == QEvent::MouseButtonRelease) {
      popUpCategories();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Item i carries "i+1 - " when numbered, so the chosen index maps straight back to category i. A
// negative result, meaning nothing was chosen, leaves the category as it was.
void NameBlock::popUpCategories() {
  std::vector<std::string> items;
  for (int i = 0; i < 32; ++i) {
    const std::string& label = A_____A.CatLabel[static_cast<size_t>(i)];
    items.push_back(m_numbered ? std::to_string(i + 1) + " - " + label : label);
  }
  const QPoint at = QCursor::pos();
  const int chosen = UserDialogs::current().popUpMenu(PopUpEntry::list(items), at.x(), at.y());
  if (chosen >= 0 && chosen < 32) SetCategory(chosen);
}
