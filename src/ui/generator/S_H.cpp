/*
 * Builds the compact morph dialog as one lazily made instance and wires its controls to the edit
 * buffer. Each showing first records the panel's 112 parameters, name and category, so Cancel can
 * store them back and resend the panel. Each slider calls Rodo_CopyPar::RandomPar_FUN with its
 * index and sends the packed panel at once. The morph scroll bar asks for a result from the chosen
 * bank and combo row. Every result lands in A_____A.nanoMstr, and Keep sends it as a preset only
 * if this showing produced a 149-byte dump.
 */
#include "ui/generator/S_H.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Param_Hooks.h"
#include "model/core/UserDialogs.h"
#include "model/core/VdrVirClass.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/tools/Rodo_CopyPar.h"
#include "ui/controls/LscrollClass.h"
#include "ui/controls/SliderN.h"
#include "ui/controls/Utility_Module.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/NoteKeys.h"
#include "ui/resources/Pictures.h"

namespace {

// Guarded pointer: it reads as null once the dialog is deleted, so instance makes a new one.
QPointer<S_H> g_window;

QFont systemFont(int pixels) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  f.setPixelSize(pixels);
  return f;
}

QLabel* whiteLabel(QWidget* parent, const QString& text, const QRect& at, int pixels) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(at);
  l->setFont(systemFont(pixels));
  l->setStyleSheet("QLabel { color: #FFFFFF; background: transparent; }");
  return l;
}

// Raw value of parameter slot i, or 0 when the slot holds nothing, so an empty slot backs up as 0.
int64_t xValue(int i) {
  const auto& p = Module_New_Module::ParV[static_cast<size_t>(i)];
  return p ? p->xValue() : 0;
}

}  // namespace

S_H* S_H::instance() {
  if (!g_window) g_window = new S_H();
  return g_window;
}

// exec blocks in a modal loop until the dialog hides; Keep and Cancel both end it with hide().
void S_H::Show_rivoV() { instance()->exec(); }

// Deleting through the guarded pointer and then nulling it lets the next instance() build a fresh
// dialog.
void S_H::destroyInstance() {
  delete g_window.data();
  g_window = nullptr;
}

S_H::S_H() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle("n a n o M");
  setFixedSize(528, 213);
  setModal(true);
  setFocusPolicy(Qt::StrongFocus);

  m_cancel = new QPushButton("Cancel", this);
  m_cancel->setObjectName("Command2");
  m_cancel->setGeometry(442, 187, 75, 20);
  m_keep = new QPushButton("Keep", this);
  m_keep->setObjectName("Command1");
  m_keep->setGeometry(354, 187, 75, 20);
  for (QPushButton* b : {m_cancel, m_keep}) {
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFont(systemFont(12));
  }

  m_combo = new QComboBox(this);
  m_combo->setObjectName("Combo1");
  m_combo->setGeometry(318, 141, 202, 19);
  m_combo->setFont(systemFont(12));

  m_parL = whiteLabel(this, "Morph To ->", QRect(214, 144, 73, 15), 11);
  m_parL->setObjectName("ParL");
  m_stat = whiteLabel(this, "-", QRect(214, 162, 100, 15), 10);
  m_stat->setObjectName("Stat");
  m_stat->hide();

  m_bevel = new QToolButton(this);
  m_bevel->setObjectName("BevelBank");
  m_bevel->setGeometry(288, 142, 26, 18);
  m_bevel->setText("A");
  m_bevel->setFocusPolicy(Qt::NoFocus);
  m_bevel->setFont(systemFont(12));

  // Top-left corners of the six sliders, three per row: indexes 0-2 on the upper row and 3-5 on
  // the lower, the same order GetSHindex uses.
  const QPoint sliderAt[] = {{10, 29}, {182, 29}, {357, 29}, {10, 88}, {182, 88}, {357, 88}};
  for (int i = 0; i < 6; ++i) {
    auto* s = new SliderN(this);
    s->setObjectName("SliderV");
    s->setGeometry(sliderAt[i].x(), sliderAt[i].y(), 160, 18);
    s->CntType = 13;
    s->Min = 0;
    s->Max = 20;
    s->Value = 0;
    s->setFocusPolicy(Qt::NoFocus);
    // Each slider passes its own index, so moving slider 4 works on group 4.
    connect(s, &SliderN::ValueChanged, this, [this, i] { SliderV_ValueChanged(i); });
    m_sliders[static_cast<size_t>(i)] = s;
  }

  m_checkCC = new QCheckBox(this);
  m_checkCC->setObjectName("CheckCC");
  m_checkCC->setGeometry(210, 183, 15, 14);
  // Wide enough for its text, short of the Keep button.
  m_static1 = whiteLabel(this, "Use Controllers Only", QRect(237, 180, 112, 19), 10);
  m_static1->setObjectName("StaticText1");

  m_scr = new LscrollClass(this);
  m_scr->setObjectName("SCR");
  m_scr->setGeometry(12, 143, 186, 16);
  m_scr->Orient = 1;
  m_scr->Max = 1000;
  m_scr->LargeChange = 10;
  m_scr->Value = 0;
  m_scr->setFocusPolicy(Qt::NoFocus);
  // Value runs 0-1000 in tenths of a percent: 567 reads as 56.7 %.
  m_scr->GetCaption = [this] { return QString::number(static_cast<double>(m_scr->Value) / 10.0) + " %"; };

  connect(m_cancel, &QPushButton::clicked, this, &S_H::Command2_Action);
  connect(m_keep, &QPushButton::clicked, this, &S_H::Command1_Action);
  connect(m_bevel, &QToolButton::clicked, this, &S_H::BevelBank_Action);
  connect(m_scr, &LscrollClass::Changed, this, &S_H::SCR_Changed);
}

SliderN* S_H::SliderV(int index) const {
  return index >= 0 && index < 6 ? m_sliders[static_cast<size_t>(index)] : nullptr;
}

// Hit areas lie inside the sliders: rows at y 30-47 and 89-106, columns at x 15-169, 189-343 and
// 364-518. Example: (200, 95) is row 1, column 1, so index 4. A point between them, such as y 60,
// gives -1.
int S_H::GetSHindex(int x, int y) {
  int row = -1;
  if (y >= 30 && y <= 47) row = 0;
  else if (y >= 89 && y <= 106) row = 1;
  int column = -1;
  if (x >= 15 && x <= 169) column = 0;
  else if (x >= 189 && x <= 343) column = 1;
  else if (x >= 364 && x <= 518) column = 2;
  return row < 0 || column < 0 ? -1 : row * 3 + column;
}

// --- showing

void S_H::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The panel to go back to is the one of this showing.
  takeBackup();
  // Cleared so that a dump left from an earlier showing cannot be sent by Keep.
  m_resultThisShowing = false;
  Event_Activate();
}

void S_H::changeEvent(QEvent* e) {
  // Each reactivation rebuilds the combo from the current bank, so the slot names are read again.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
  QDialog::changeEvent(e);
}

void S_H::takeBackup() {
  // Parameters 0-111 by raw value; Cancel stores them back in the same order.
  for (int i = 0; i < 112; ++i) m_backup[static_cast<size_t>(i)] = xValue(i);
  m_backupName = A_____A.PresetName;
  m_backupCat = A_____A.CatBit;
}

void S_H::Event_Activate() {
  SetMorphBank(Mphbank);
  setFocus();
}

void S_H::SetMorphBank(int64_t bank) {
  // The row is read before clear() so the same slot stays selected when the new list has it;
  // otherwise row 0 is selected.
  const int selected = m_combo->currentIndex();
  Mphbank = bank;
  m_combo->clear();
  // A bank that is not held leaves the combo empty.
  if (Rodo_Banks::HoldsBank(bank)) {
    for (int i = 0; i < 128; ++i) {
      const auto& p = Rodo_Banks::Slot(bank, i);
      // Entries read as a three-digit slot number, a space and the name: slot 5 gives "005 " plus
      // its name. Empty slots show only the number.
      m_combo->addItem(QString("%1 ").arg(i + 1, 3, 10, QChar('0')) + (p ? ModelBridge::shownText(p->Name) : QString()));
    }
  }
  m_combo->setCurrentIndex(selected >= 0 && selected < m_combo->count() ? selected : 0);
}

void S_H::BevelBank_Action() {
  std::vector<std::string> items;
  for (char c = 'A'; c <= 'G'; ++c) items.push_back(std::string("Bank ") + c);
  const QPoint at = m_bevel->mapToGlobal(QPoint(0, m_bevel->height()));
  const int chosen = UserDialogs::current().popUpMenu(PopUpEntry::list(items), at.x(), at.y());
  // A dismissed menu (negative) or any index past Bank G changes nothing.
  if (chosen < 0 || chosen > 6) return;
  const char letter = items[static_cast<size_t>(chosen)].back();
  // The letter's offset from 'A' is the bank: 'A' gives 0 and 'C' gives 2.
  SetMorphBank(letter - 65);
  m_bevel->setText(QString(QChar(letter)));
}

// --- changing the panel

std::string S_H::editBufferDump() { return Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackRodo()); }

void S_H::keepResult(const std::string& dump) {
  A_____A.nanoMstr = dump;
  // Only a dump of exactly 149 bytes counts. Any other length is still stored, but it clears the
  // flag, so Keep then sends nothing.
  m_resultThisShowing = dump.size() == 149;
}

void S_H::SliderV_ValueChanged(int index) {
  // The order matters: the parameters change first, then the packed edit buffer becomes the
  // result, and then that same dump is sent as an edit.
  Rodo_CopyPar::RandomPar_FUN(index);
  keepResult(editBufferDump());
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(A_____A.nanoMstr);
  p->SendEdit();
}

void S_H::SCR_Changed() {
  // Integer division drops the tenths: 567 gives 56.
  const int64_t percent = m_scr->Value / 10;
  const int64_t row = m_combo->currentIndex();
  // The Controllers Only box chooses MorthCC over MorthPar; both get the percent, the bank and the
  // combo row.
  const std::string result = m_checkCC->isChecked() ? Rodo_CopyPar::MorthCC(percent, Mphbank, row)
                                                    : Rodo_CopyPar::MorthPar(percent, Mphbank, row);
  // An empty result leaves the previous result and the flag in place.
  if (!result.empty()) keepResult(result);
}

void S_H::Command1_Action() {
  // Only a result of this showing goes out: nothing stale, never an empty dump.
  if (m_resultThisShowing && A_____A.nanoMstr.size() == 149) RODO_Midi_Module::Send_Preset(A_____A.nanoMstr);
  hide();
}

void S_H::Command2_Action() {
  // Every value is stored before TellChanged, so a single whole-program notice follows the full
  // restore.
  for (int i = 0; i < 112; ++i)
    Module_New_Module::StoreParam(i, m_backup[static_cast<size_t>(i)], ParamOrigin::Editor, false);
  Module_New_Module::StoreName(m_backupName, ParamOrigin::Editor, false);
  Module_New_Module::StoreCategory(m_backupCat, ParamOrigin::Editor, false);
  Module_New_Module::TellChanged(kWholeProgram, ParamOrigin::Editor);
  // The restored panel is packed, kept and sent, so the device matches the panel as it was when
  // the window was shown.
  keepResult(editBufferDump());
  auto p = std::make_shared<Rodo_Program>();
  p->setDataStr(A_____A.nanoMstr);
  p->SendEdit();
  hide();
}

// --- painting, keys and moving

void S_H::paintEvent(QPaintEvent*) {
  QPainter g(this);
  // The dark fill is what shows when no artwork image is available.
  g.fillRect(rect(), QColor(0x0B0B0B));
  if (const QImage* art = _x_rivov::rivov()) g.drawImage(QPointF(0, 0), *art);
}

void S_H::keyPressEvent(QKeyEvent* e) {
  NoteKeys::keyPress(e);
  e->ignore();
}

void S_H::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Presses within the top 15 pixels start a window move; all others get the dialog's normal
  // handling.
  if (!Utility_Module::MoveWindowDown(p.x(), p.y(), 15, this)) QDialog::mousePressEvent(e);
}

void S_H::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // A running move drags the window; otherwise MoveWindowMove gets the point.
  if (!Utility_Module::MoveWindowDrag(this, p.x(), p.y())) Utility_Module::MoveWindowMove(this, p.x(), p.y());
}

void S_H::mouseReleaseEvent(QMouseEvent* e) {
  // Every release ends any move before normal handling.
  Utility_Module::MoveWindowUp();
  QDialog::mouseReleaseEvent(e);
}
