/*
 * Runs the Single Parameter Adjustment window over the rows selected in the bank grid. ShowMe
 * records the current bank and keeps SpaRules copies of its programs. Change passes the chosen
 * entry, the slider value and the field text to SpaRules::Adjust for the rows selected at that
 * moment. OK redraws every bank display and keeps the changes. Any other ending restores the kept
 * copies through End_Window. Entries below kFirstNameChar are numeric and use the slider; entries
 * from kFirstNameChar on edit a name character through the field alone.
 */
#include "ui/tools/SPA.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "model/banks/Rodo_Banks.h"
#include "model/core/UserDialogs.h"
#include "model/files/Files_Hooks.h"
#include "model/tools/SpaRules.h"
#include "ui/tools/SingleInstance.h"
#include "ui/core/Latin1.h"

QPointer<SPA> SPA::s_instance;

namespace {

QFont pixelFont(const QFont& base, int size, bool bold = false) {
  QFont f = base;
  f.setPixelSize(size);
  f.setBold(bold);
  return f;
}

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, int w, int h) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, w, h);
  l->setFont(pixelFont(parent->font(), 12));
  return l;
}

// Not auto-default; together with the Return and Enter filter in keyPressEvent, no button acts as
// a default.
QPushButton* makeButton(QWidget* parent, const QString& text, int x, int y) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(x, y, 69, 20);
  b->setFont(pixelFont(parent->font(), 12));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

SPA::SPA(QWidget* parent) : EndingDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Single Parameter Adjustment:"));
  resize(368, 195);

  makeLabel(this, QStringLiteral("Selected Presets:"), 20, 36, 180, 20);
  m_field = new QLineEdit(this);
  m_field->setGeometry(223, 95, 124, 22);
  m_change = makeButton(this, QStringLiteral("Change"), 223, 124);
  m_box = new QComboBox(this);
  m_box->setGeometry(20, 96, 182, 20);
  m_box->setFont(pixelFont(font(), 12));
  m_slider = new QScrollBar(Qt::Horizontal, this);
  m_slider->setGeometry(20, 128, 182, 16);
  m_slider->setSingleStep(1);
  m_slider->setPageStep(1);
  m_cancel = makeButton(this, QStringLiteral("Cancel"), 197, 156);
  m_ok = makeButton(this, QStringLiteral("OK"), 278, 156);
  makeLabel(this, QStringLiteral("Change Parameter:"), 20, 73, 180, 20);
  makeLabel(this, QStringLiteral("New value:"), 223, 73, 180, 20);
  m_selected = new QLabel(QStringLiteral("Selected Presets:"), this);
  m_selected->setGeometry(17, 52, 338, 23);
  m_selected->setFont(pixelFont(font(), 14));
  m_selected->setAlignment(Qt::AlignCenter);
  m_selected->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
  auto* title = new QLabel(QStringLiteral("Single Parameter Adjustment"), this);
  title->setGeometry(29, 6, 310, 20);
  title->setFont(pixelFont(font(), 16, true));
  title->setAlignment(Qt::AlignCenter);
  setTabOrder(m_field, m_change);
  setTabOrder(m_change, m_box);
  setTabOrder(m_box, m_slider);
  setTabOrder(m_slider, m_cancel);
  setTabOrder(m_cancel, m_ok);

  // The first addItem already makes index 0 current before the signal is connected, so
  // entryChosen(0) is called explicitly at the end of the constructor.
  for (int64_t p = 0; p < SpaRules::kEntries; ++p) m_box->addItem(QString::fromLatin1(SpaRules::EntryText(p).c_str()));
  connect(m_box, &QComboBox::currentIndexChanged, this, [this](int p) { entryChosen(p); });
  connect(m_slider, &QScrollBar::valueChanged, this, [this](int v) { showValue(v); });
  connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
    // For name-character entries the typed text is left alone and never parsed as a number.
    if (m_box->currentIndex() >= SpaRules::kFirstNameChar) return;
    // The slider follows the number typed; the field keeps the user's text until editing ends.
    m_typing = true;
    const QByteArray b = text.toLatin1();
    // TypedValue gets the current entry's slider range, so the value handed to setValue lies
    // within the slider's own range.
    m_slider->setValue(static_cast<int>(SpaRules::TypedValue(std::string(b.constData(), static_cast<size_t>(b.size())),
                                                             SpaRules::SliderRange(m_box->currentIndex()))));
    m_typing = false;
  });
  connect(m_field, &QLineEdit::editingFinished, this, [this] {
    // Once editing ends, the field is rewritten as the formatted text of the slider value.
    if (m_box->currentIndex() < SpaRules::kFirstNameChar) showValue(m_slider->value());
  });
  connect(m_change, &QPushButton::clicked, this, [this] { adjust(); });
  connect(m_ok, &QPushButton::clicked, this, [this] {
    // The bank displays are refreshed only on OK; Change alone does not redraw them.
    Files_Hooks::BankDisplayAll();
    accept();
  });
  connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
  entryChosen(0);
}

SPA* SPA::instance() { return s_instance.data(); }

SPA* SPA::ShowMe(QWidget* parent, Selection selection) {
  ToolsWindow::DropClosed(s_instance);
  if (!s_instance) {
    s_instance = new SPA(parent);
    if (parent) s_instance->setWindowModality(Qt::WindowModal);
  }
  SPA* w = s_instance.data();
  // The selection, bank and kept copies are replaced on every call, even when an open window is
  // reused.
  w->m_selection = std::move(selection);
  w->m_bank = Rodo_Banks::Cur_PBN();
  w->m_kept = SpaRules::Keep(w->m_bank);
  const std::vector<Row> rows = w->m_selection ? w->m_selection() : std::vector<Row>{};
  if (rows.empty()) {
    UserDialogs::current().tell("No Presets selected");
    if (w->isVisible())
      w->close();
    else
      w->deleteLater();
    return nullptr;
  }
  // The second argument is 0 for a single row and 1 for several. The text uses the first row's
  // number and name and the last row's number.
  const std::string text = SpaRules::SelectionText(0, rows.size() == 1 ? 0 : 1, rows.front().number,
                                                   rows.front().name, rows.back().number);
  w->m_selected->setText(Latin1(text));
  if (w->isVisible()) {
    w->activateWindow();
  } else {
    w->open();
  }
  return w;
}

void SPA::entryChosen(int p) {
  if (p < SpaRules::kFirstNameChar) {
    const SpaRules::Range r = SpaRules::SliderRange(p);
    // Each numeric entry sets its own range, so the slider's minimum changes with the entry.
    m_slider->setRange(static_cast<int>(r.min), static_cast<int>(r.max));
    m_slider->setVisible(true);
  } else {
    m_field->clear();
    // For a name entry the slider is only hidden, but it is still reset below to the minimum of
    // the last numeric range.
    m_slider->setVisible(false);
  }
  m_slider->setValue(m_slider->minimum());
  // Called directly because setValue emits nothing when the slider already sits at its minimum,
  // which would leave the field stale.
  showValue(m_slider->minimum());
}

void SPA::showValue(int v) {
  if (m_typing) return;
  const int p = m_box->currentIndex();
  if (p >= SpaRules::kFirstNameChar) return;
  m_field->setText(QString::fromLatin1(SpaRules::ValueText(p, v).c_str()));
}

void SPA::adjust() {
  // Change acts only on the bank the copies were taken from.
  if (Rodo_Banks::Cur_PBN() != m_bank || !m_selection) return;
  std::vector<int64_t> chosen;
  // The slots are taken from the selection at the moment of the click, not from the rows shown
  // when the window opened.
  for (const Row& r : m_selection()) chosen.push_back(r.slot);
  const QByteArray text = m_field->text().toLatin1();
  // Both the slider value and the field text are passed; SpaRules::Adjust uses the entry index to
  // decide between them.
  SpaRules::Adjust(m_bank, chosen, m_box->currentIndex(), m_slider->value(),
                   std::string(text.constData(), static_cast<size_t>(text.size())));
}

void SPA::End_Window(int r) {
  // The grid is not refilled: it still shows the kept programs' names, as Change never refreshes it.
  if (r != QDialog::Accepted) SpaRules::Restore(m_bank, m_kept);
}

void SPA::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(192, 192, 192));
}

void SPA::keyPressEvent(QKeyEvent* event) {
  // Return and Enter are swallowed, so they never press a button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;  // no default button
  // Escape goes on to the dialog: it ends the window as Cancel does.
  EndingDialog::keyPressEvent(event);
}

void SPA::changeEvent(QEvent* event) {
  EndingDialog::changeEvent(event);
  // Activation gives the focus to the window itself, so that no control holds it; after the
  // show has given it to the default button or the first control.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QTimer::singleShot(0, this, [this] {
      // The zero-delay timer runs after Qt has finished its own focus handling on activation. The
      // check is repeated because the window may have lost activation in between.
      if (isActiveWindow()) setFocus(Qt::ActiveWindowFocusReason);
    });
}
