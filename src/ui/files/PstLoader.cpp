/*
 * Builds the Bank Loader dialog's controls at fixed positions and routes every click to the
 * BankLoaderModel. After each action the dialog reads the model's state back instead of keeping
 * its own copy: Sel_PBN is the source bank, Dest_PBN the destination and ApplyVisible the Apply
 * button. The constructor creates the controls, fills the list and marks the pressed buttons, in
 * that order. A source click redraws the buttons and refills the list. A destination click only
 * redraws the buttons.
 */
#include "ui/files/PstLoader.h"
#include "ui/core/Latin1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>


namespace {

// The system font at a size of the design (a pixel size).
QFont SystemFont(int size) {
  QFont f = QApplication::font();
  f.setPixelSize(size);
  return f;
}

// Buttons stack 24 pixels apart from y 23: index 0 ("Bank A") sits at 23 and index 6 ("Bank G") at
// 167. A click toggles a checkable button by itself, so each action calls ShowPressed to put back
// the model's choice.
QPushButton* BankButton(QWidget* parent, int index, int left) {
  auto* b = new QPushButton(QStringLiteral("Bank %1").arg(QChar('A' + index)), parent);
  b->setGeometry(left, 23 + 24 * index, 81, 18);
  b->setCheckable(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  b->setFont(SystemFont(11));
  return b;
}

QPushButton* PushButton(QWidget* parent, const QString& text, int left, int top, int width) {
  auto* b = new QPushButton(text, parent);
  b->setGeometry(left, top, width, 20);
  b->setAutoDefault(false);
  b->setFont(SystemFont(11));
  return b;
}

QLabel* Label(QWidget* parent, const QString& text, int left) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(left, 3, 75, 12);
  l->setFont(SystemFont(11));
  return l;
}

}  // namespace

PstLoader::PstLoader(BankLoaderModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(QStringLiteral("Bank Loader"));
  setFixedSize(555, 235);
  // Only a title and a close button; the custom hint drops the rest of the frame's buttons.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setModal(true);
  CreateControls();
  Bank_Disp();
  ShowPressed();
}

void PstLoader::CreateControls() {
  for (int k = 0; k < 7; ++k) {
    PushL[k] = BankButton(this, k, 20);
    connect(PushL[k], &QPushButton::clicked, this, [this, k] { PushL_Action(k); });
  }

  LDbank = new QTableWidget(0, 4, this);
  LDbank->setObjectName(QStringLiteral("LDbank"));
  LDbank->setGeometry(113, 23, 269, 162);
  LDbank->setFont(SystemFont(10));
  LDbank->setHorizontalHeaderLabels(
      {QStringLiteral("No."), QStringLiteral("Preset"), QStringLiteral("N"), QStringLiteral("Category")});
  LDbank->verticalHeader()->setVisible(false);
  LDbank->verticalHeader()->setDefaultSectionSize(14);
  LDbank->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  LDbank->horizontalHeader()->setSectionsClickable(false);  // a heading click does not sort
  LDbank->setSortingEnabled(false);
  LDbank->setSelectionBehavior(QAbstractItemView::SelectRows);
  LDbank->setSelectionMode(QAbstractItemView::ExtendedSelection);
  LDbank->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LDbank->setShowGrid(false);
  LDbank->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LDbank->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // LDbank_Open: the slot column is hidden by its width of 0. The number and
  // the category take what their texts need in this font ("G-128", the
  // category of programs without one), the name the rest of the list.
  const QFontMetrics fm(LDbank->font());
  // Each side gets the style's focus-frame margin plus one, and 2 more are added. A margin of 2
  // gives 2 * 3 + 2 = 8 pixels.
  const int margins = 2 * (LDbank->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, LDbank) + 1) + 2;
  // The number column is never narrower than 30 pixels, even in a small font.
  LDbank->setColumnWidth(0, std::max(30, fm.horizontalAdvance(QStringLiteral("G-128")) + margins));
  LDbank->setColumnWidth(3, fm.horizontalAdvance(QStringLiteral("- Not Assigned -")) + margins);
  // The name column takes whatever width the fixed columns leave.
  LDbank->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  LDbank->setColumnHidden(2, true);
  // Black cells; selected rows show black text over the highlight.
  QPalette pal = LDbank->palette();
  pal.setColor(QPalette::Base, Qt::black);
  pal.setColor(QPalette::AlternateBase, Qt::black);
  pal.setColor(QPalette::HighlightedText, Qt::black);
  LDbank->setPalette(pal);

  StaticText1 = Label(this, QStringLiteral("Bank data:"), 26);
  StaticText2 = Label(this, QStringLiteral("Bank contents:"), 113);
  StaticText2->resize(LDbank->width(), StaticText2->height());  // the list's heading: as wide as the list
  StaticText3 = Label(this, QStringLiteral("Load to:"), 394);

  ButAll = PushButton(this, QStringLiteral("Load All"), 322, 208, 60);
  ButAll->setToolTip(QStringLiteral("Load banks A-G to banks A-G"));
  connect(ButAll, &QPushButton::clicked, this, &PstLoader::ButAll_Action);

  for (int k = 0; k < 7; ++k) {
    PushA[k] = BankButton(this, k, 394);
    connect(PushA[k], &QPushButton::clicked, this, [this, k] { PushA_Action(k); });
  }

  ButApp = PushButton(this, QStringLiteral("Apply"), 487, 167, 60);
  // Apply starts hidden; ShowPressed shows it when the model says so.
  ButApp->setVisible(false);
  connect(ButApp, &QPushButton::clicked, this, &PstLoader::ButApp_Action);

  ButClose = PushButton(this, QStringLiteral("Close"), 487, 208, 60);
  // Every button has autoDefault off, so Enter goes only to Close, which accepts.
  ButClose->setDefault(true);
  connect(ButClose, &QPushButton::clicked, this, &PstLoader::ButClose_Action);

  ButCancel = PushButton(this, QStringLiteral("Cancel"), 415, 208, 60);
  connect(ButCancel, &QPushButton::clicked, this, &PstLoader::ButCancel_Action);

  ButAll1 = PushButton(this, QStringLiteral("Copy Selected"), 113, 208, 124);
  connect(ButAll1, &QPushButton::clicked, this, &PstLoader::ButAll1_Action);

  // A loaded bank the file did not fill cannot be chosen as the source.
  for (int k = 0; k < 7; ++k) PushL[k]->setEnabled(model_.BankAvailable(k));
}

void PstLoader::ShowPressed() {
  for (int k = 0; k < 7; ++k) {
    // At most one button per column is checked. None is checked when the model's index is outside
    // 0-6.
    PushL[k]->setChecked(k == model_.Sel_PBN);
    PushA[k]->setChecked(k == model_.Dest_PBN);
  }
  ButApp->setVisible(model_.ApplyVisible);
}

void PstLoader::Bank_Disp() {
  static const QColor kNumber(181, 139, 15), kName(10, 210, 245), kCategory(96, 152, 215);
  // The old selection is dropped before the rows go, so Copy Selected never sees rows from the
  // previous bank.
  LDbank->clearSelection();
  LDbank->setRowCount(0);
  // A bank the file did not fill leaves the list empty, with no rows at all.
  if (!model_.BankAvailable(model_.Sel_PBN)) return;
  LDbank->setRowCount(128);
  // Every bank shows all 128 slots. The four texts from RowTexts go in column order: number, name,
  // the hidden column and category. The hidden column gets no colour.
  for (int i = 0; i < 128; ++i) {
    const auto cells = model_.RowTexts(i);
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(Latin1(cells[c]));
      if (c == 0) item->setForeground(kNumber);
      if (c == 1) item->setForeground(kName);
      if (c == 3) item->setForeground(kCategory);
      LDbank->setItem(i, c, item);
    }
  }
}

void PstLoader::PushL_Action(int k) {
  model_.PushL_Action(k);
  ShowPressed();
  // The list is refilled for the new source, and that also clears the selection.
  Bank_Disp();
}

void PstLoader::PushA_Action(int k) {
  model_.PushA_Action(k);
  // The list is left alone, so the rows already selected can still be copied to the new
  // destination.
  ShowPressed();
}

void PstLoader::ButApp_Action() {
  // Apply keeps the dialog open.
  model_.ButApp_Action();
}

void PstLoader::ButAll_Action() {
  model_.ButAll_Action();
  // Load All closes the dialog as accepted once the model has copied.
  accept();
}

void PstLoader::ButAll1_Action() {
  std::vector<int64_t> rows;
  // Selected rows are passed in the order the selection model reports them. With nothing selected,
  // the model gets an empty vector.
  for (const QModelIndex& index : LDbank->selectionModel()->selectedRows()) rows.push_back(index.row());
  model_.ButAll1_Action(rows);
}

void PstLoader::ButCancel_Action() {
  // The model is told first, then the dialog closes rejected.
  model_.ButCancel_Action();
  reject();
}

void PstLoader::ButClose_Action() {
  // Close makes no model call; it only accepts.
  accept();
}

void PstLoader::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {  // no button answers Escape
    // Returning before QDialog::keyPressEvent keeps the dialog from rejecting on Escape. The
    // ignored event goes on to the parent.
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}
