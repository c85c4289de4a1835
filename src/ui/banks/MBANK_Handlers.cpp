// The bank window's handlers: each reads what the user picked off the lists
// (slots of the bank shown, positions in the category shown) and hands it to
// the window's BankWindowModel, which holds the rules; the window then shows
// what changed.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "model/bankwindow/BankWindowModel.h"
#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/Speech_Module.h"
#include "model/core/ZZZZA.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "ui/banks/BankLists.h"
#include "ui/core/AppBase.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/CatLabel.h"
#include "ui/core/HelpOnLine.h"
#include "ui/banks/IntroCon.h"
#include "ui/banks/MBANK.h"
#include "ui/core/ProgramDrag.h"
#include "ui/core/NoteKeys.h"
#include "ui/core/OutputPort.h"
#include "ui/resources/FactoryBanks.h"
#include "ui/menus/MenuBank.h"
#include "ui/core/Latin1.h"

namespace {

// The model takes plain std::string, so the text goes over as its Latin-1 bytes, the encoding
// Latin1() reads back when the window shows the model's strings.
std::string Std(const QString& s) {
  const QByteArray b = s.toLatin1();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The view row a selection change picks: the current row while it is
// selected, otherwise the first selected row as shown; -1 without one.
int PickedRow(const BankListView* list) {
  const QModelIndex cur = list->currentIndex();
  // Example: rows 3 and 7 selected with the current index on 7 gives 7; with the current index on
  // the unselected row 2 it gives 3, the first selected row as shown.
  return (cur.isValid() && list->isViewRowSelected(cur.row())) ? cur.row() : list->firstSelectedViewRow();
}

}  // namespace

// --- the bank shown

void MBANK::Update_Captions() {
  // All seven texts come from one BankCaptions result for the current bank number, so the tooltips
  // and the menu items always name the same bank.
  const BankWindowModel::Captions c = BankWindowModel::BankCaptions(Rodo_Banks::Cur_PBN());
  But_Recv->setToolTip(Latin1(c.receiveTip));
  But_Trans->setToolTip(Latin1(c.transmitTip));
  mnuLUD->setText(Latin1(c.loadData));
  mnuSUD->setText(Latin1(c.saveData));
  mnuLFUB->setText(Latin1(c.loadFromBank));
  mnuRC->setText(Latin1(c.receiveUser));
  mnuTR->setText(Latin1(c.transmitUser));
}

int64_t MBANK::findoutbank() const { return BankWindowModel::BankOfLabel(Std(PrGrid->cellText(0, 0))); }

// --- selection and audition

void MBANK::PrGrid_Change() {
  // While A_____A.GONOT is set, a selection change neither records nor auditions anything.
  if (!A_____A.GONOT) Change_BankSelection(PickedRow(PrGrid));
}

void MBANK::Change_BankSelection(int row) {
  // A negative row or an empty list leaves the pick as it was.
  if (row < 0 || PrGrid->model()->rowCount() == 0) return;
  // The view row is mapped to its slot through keyAt, so a sorted list still addresses the slot
  // the user sees; a negative key means the row holds no slot.
  const int64_t slot = PrGrid->keyAt(row);
  if (slot < 0) return;
  // Every pick restarts the pause: one request follows, for the last.
  Model.Change_BankSelection(PrGridModel->shownBank(), slot, AutoBLD->Value, OutputPort::Port());
  // The timers follow whatever phase the model left the pick in.
  PickTimers(ProgramPick::Instance().phase());
}

// Both timers run the same tick, and the phase it returns picks which one keeps running. A pick
// passes from TimerReq to TimerAnswer once its request goes out, and both stop when the pick is
// over.
void MBANK::TimerReq_Action() { PickTimers(BankWindowModel::PickTick(OutputPort::Port())); }

void MBANK::TimerAnswer_Action() { PickTimers(BankWindowModel::PickTick(OutputPort::Port())); }

void MBANK::PickTimers(ProgramPick::Phase phase) {
  // Selecting runs TimerReq and Asking runs TimerAnswer; any other phase runs neither.
  QTimer* const run = phase == ProgramPick::Phase::Selecting ? TimerReq
                      : phase == ProgramPick::Phase::Asking  ? TimerAnswer
                                                             : nullptr;
  // The other timer is stopped, so at most one of the two ticks at a time.
  for (QTimer* t : {TimerReq, TimerAnswer})
    if (t != run) t->stop();
  // A running timer is left alone rather than restarted; restarting it on every pick would push
  // its next 30 ms tick back each time.
  if (run != nullptr && !run->isActive()) run->start();
}

void MBANK::LbGrid_Change() {
  if (!A_____A.GONOT) Change_LibSelection(PickedRow(LbGrid));
}

void MBANK::Change_LibSelection(int row) {
  if (row < 0 || LbGrid->model()->rowCount() == 0) return;
  // The row's key is the library position; AutoLAA's value decides whether the pick is also
  // auditioned.
  BankWindowModel::Change_LibSelection(LbGrid->keyAt(row), AutoLAA->Value);
}

void MBANK::PrGrid_DoubleClick() { RenameB(); }
void MBANK::LbGrid_DoubleClick() { RenameL(); }

void MBANK::SelectCurCat(int64_t cat) {
  // Any category name still being typed is stored and the field hidden before another category
  // replaces the list.
  EditCat_LostFocus();
  Rodo_Lib_Module::Libra_DisplayCat(cat);
  LbGrid->scrollToTop();
}

void MBANK::SpeakTmr_Action() { Speech_Module::SpeakTmr_Action(); }

// --- incoming values

void MBANK::PArMIDITimer_Action() {
  // Nothing is spooled while PRMCR is unset.
  if (Rodo_Edit_Module::PRMCR) Model.Spool(*Rodo_Edit_Module::PRMCR);
}

// --- bank buttons

void MBANK::BankNo_Changed(QWidget* control) {
  BankWindowModel::SelectBank(static_cast<BankNoButton*>(control)->Index);
  // After the bank changes, the bank's current program is auditioned at whatever row the list now
  // shows it on; a negative row makes Change_BankSelection return without a pick.
  Change_BankSelection(PrGrid->viewRowOfKey(Rodo_Banks::Cur_PRG()));
}

// These four buttons make the same calls as the menu items _mnuLUD, _mnuSUD, _mnuTR and _mnuRC.
void MBANK::But_Load_Changed() { Plv_FileM_Module::F_LOAD(13, "", 0, 0); }
void MBANK::But_Save_Changed() { Plv_FileM_Module::Save_File_As(14, ""); }
void MBANK::But_Trans_Changed() { Rodo_Functions_Module::TRANSMITBANK(0); }
void MBANK::But_Recv_Changed() { Rodo_Functions_Module::RECEIVEALLFUN(0); }

void MBANK::But_Edit_Changed() {
  // The button opens whichever view Edit_Clasic names, but only if that view's hook is set; the
  // dump request is sent either way.
  if (A_____A.Edit_Clasic) {
    if (BankWindowHooks.showClassicView) BankWindowHooks.showClassicView();
  } else {
    if (BankWindowHooks.showExpertView) BankWindowHooks.showExpertView();
  }
  Midi_Duvedid_Module::Dump_Reqest(5, 0);
}

void MBANK::But_AddCur_Changed() { Rodo_Lib_Module::Libra_AddCurrent(); }
void MBANK::But_LibNew_Changed() { Rodo_Lib_Module::Libra_NewLibrary(); }
void MBANK::But_LibLoad_Changed() { Plv_FileM_Module::F_LOAD(5, "", 0, 0); }
void MBANK::But_LibSave_Changed() {
  // Saving goes ahead only when Libra_CheckYes agrees, as in _mnuLibSave_Action.
  if (Rodo_Lib_Module::Libra_CheckYes()) Plv_FileM_Module::Save_File_As(6, "");
}

// --- dragging and dropping

void MBANK::PrGrid_DragRow() {}
void MBANK::LbGrid_DragRow() {}
void MBANK::PrGrid_DropObject() {}
void MBANK::LbGrid_DropObject() {}
void MBANK::LCan_DropObject() {}
void MBANK::CatN_DropObject(CatLabel*) {}

void MBANK::DropOnBank(const QString& text) {
  BankWindowModel::TransferNote note;
  // The note callbacks let the model show and close its transfer note without knowing the window.
  // Each hook is checked when it is called, so an unset hook makes its callback do nothing.
  note.show = [this](const std::string& t) {
    if (BankWindowHooks.showTransferNote) BankWindowHooks.showTransferNote(this, t);
  };
  note.close = [] {
    if (BankWindowHooks.closeTransferNote) BankWindowHooks.closeTransferNote();
  };
  // The library rows selected at the moment of the drop go along with the drag text.
  BankWindowModel::DropOnBank(Std(text), LbGrid->selectedKeys(), note);
}

void MBANK::DropOnLibrary(const QString& text) { BankWindowModel::DropOnLibrary(Std(text)); }

void MBANK::DropOnCategory(int64_t cat, const QString& text) {
  BankWindowModel::DropOnCategory(cat, Std(text), LbGrid->selectedKeys());
}

// --- moves between bank, library and categories

void MBANK::ArrowB_R_Action() { Move_To_Library(); }
void MBANK::ArrowB_L_Action() { MoveFromLibToBank(); }
void MBANK::SSCommand1_Action() { Move_To_Category(); }

void MBANK::ArrowB_R_MouseEnter() {
  // The tip is worked out on each hover from the selection at that moment.
  ArrowB_R->setToolTip(QString::fromUtf8(BankWindowModel::ArrowRightTip(!PrGrid->selectedKeys().empty())));
}

void MBANK::ArrowB_L_MouseEnter() {
  ArrowB_L->setToolTip(Latin1(BankWindowModel::ArrowLeftTip(findoutbank(), !LbGrid->selectedKeys().empty())));
}

void MBANK::SSCommand1_MouseEnter() {
  SSCommand1->setToolTip(QString::fromUtf8(Model.MoveButtonTip(!LbGrid->selectedKeys().empty())));
}

void MBANK::Move_To_Library() { BankWindowModel::Move_To_Library(findoutbank(), PrGrid->selectedKeys()); }

void MBANK::MoveFromLibToBank() {
  // An empty library list or no selection moves nothing.
  if (LbGrid->model()->rowCount() == 0) return;
  const std::vector<int64_t> items = LbGrid->selectedKeys();
  if (items.empty()) return;
  // The first target is the slot of the lowest selected bank row as shown, so a
  // sorted list writes where its question says.
  const int firstRow = PrGrid->firstSelectedViewRow();
  // Without a selected bank row, the move starts at slot 0.
  BankWindowModel::MoveFromLibToBank(findoutbank(), items, firstRow < 0 ? 0 : PrGrid->keyAt(firstRow));
}

void MBANK::Move_To_Category() {
  if (LbGrid->model()->rowCount() == 0) return;
  Model.Move_To_Category(LbGrid->selectedKeys());
}

// --- library clipboard and deletion

void MBANK::mnuLCopyAction() {
  if (LbGrid->model()->rowCount() == 0) return;
  BankWindowModel::mnuLCopyAction(LbGrid->selectedKeys());
}

void MBANK::mnuLDelAction() {
  if (LbGrid->model()->rowCount() == 0) return;
  BankWindowModel::mnuLDelAction(LbGrid->selectedKeys());
}

bool MBANK::_mnuLCopy_Action() {
  mnuLCopyAction();
  return true;
}

bool MBANK::_mnuLCut_Action() {
  // Copy runs before delete so the clipboard holds the rows that are about to go.
  mnuLCopyAction();
  mnuLDelAction();
  return true;
}

bool MBANK::_mnuLDel_Action() {
  mnuLDelAction();
  return true;
}

bool MBANK::_mnuLPaste_Action() {
  BankWindowModel::mnuLPaste();
  return true;
}

bool MBANK::_LibrarianSelectAll_Action() {
  LbGrid->selectAll();
  return true;
}

// --- categories and renaming

void MBANK::CatN_MouseDown(CatLabel* label) { SelectCurCat(label->Index); }

void MBANK::CatNu_MouseDown(CatLabel* label) {
  Model.Cur_MoveTo = label->Index;
  // The move button goes beside the clicked row; the 2-pixel offset matches the one Place uses.
  SSCommand1->move(SSCommand1->x(), label->y() + 2);
}

void MBANK::CatN_MouseExit(CatLabel*) {}
void MBANK::CatN_MouseEnter(CatLabel*) {}

void MBANK::CatN_DblClick(int64_t cat) {
  // Only 0 to 31 are accepted, the size of the label arrays.
  if (cat < 0 || cat > 31) return;
  CatLabel* l = CatN[static_cast<size_t>(cat)];
  // The field takes the label's x, width and y, keeps its own height, and so covers the label
  // exactly.
  EditCat->move(l->x(), EditCat->y());
  EditCat->resize(l->width(), EditCat->height());
  EditCat->move(EditCat->x(), l->y());
  BankWindowModel::StartCategoryRename();
  EditCat->setText(l->text().trimmed());
  EditCat->show();
  // The field is raised above the labels and given focus, so typing reaches it and leaving it runs
  // EditCat_LostFocus.
  EditCat->raise();
  EditCat->setFocus();
}

// Every edit of the field stores the name as it now reads, so the last key
// typed counts whichever way the field is left.
void MBANK::EditCat_KeyDown() {
  // A negative result from RenameCategory leaves the label as it is.
  const int64_t cat = BankWindowModel::RenameCategory(Std(EditCat->text()));
  if (cat >= 0) ShowCatName(cat, EditCat->text());
}

void MBANK::EditCat_LostFocus() {
  // Only a visible field stores its text, so a hidden field that loses focus never overwrites a
  // name.
  if (EditCat->isVisible()) EditCat_KeyDown();
  EditCat->hide();
}

void MBANK::RenameB() { RenameRow(PrGrid, 0); }
void MBANK::RenameL() { RenameRow(LbGrid, 1); }

void MBANK::RenameRow(const BankListView* list, int64_t kind) {
  // An empty list gives -1 without asking for a selection.
  const int row = list->model()->rowCount() == 0 ? -1 : list->firstSelectedViewRow();
  if (row < 0) return;
  const int64_t index = list->keyAt(row);
  // Kind 0 reads a bank record and any other kind a library record.
  const BankWindowModel::Prog record =
      kind == 0 ? BankWindowModel::BankRecord(index) : BankWindowModel::LibraryRecord(index);
  const std::string name = BankWindowModel::RenameStartName(record);
  // The record is copied into the callback, so the dialog's OK applies to the record as it was
  // when the dialog opened.
  auto apply = [kind, index, record](const std::string& n, int64_t category) {
    BankWindowModel::RenamePanel(n, kind, index, category, record);
  };
  // The panel name tells the rename dialog which list it came from; without the hook nothing
  // opens.
  if (BankWindowHooks.showRename) BankWindowHooks.showRename(kind == 0 ? "MBANKB" : "MBANKL", name, index, this, apply);
}

// --- library menus

bool MBANK::_mnuNEWL_Action() {
  Rodo_Lib_Module::Libra_NewLibrary();
  return true;
}

bool MBANK::_mnuLibLoad_Action() {
  Plv_FileM_Module::F_LOAD(5, "", 0, 0);
  return true;
}

bool MBANK::_mnuLibSave_Action() {
  // When Libra_CheckYes refuses, the item reports false and nothing is saved.
  if (!Rodo_Lib_Module::Libra_CheckYes()) return false;
  Plv_FileM_Module::Save_File_As(6, "");
  return true;
}

bool MBANK::_mnuLFUB_Action() { return BankWindowModel::mnuLFUB(); }

bool MBANK::_mnuAFT_Action() {
  ZZZZA.CopyFromTopToLib();
  return true;
}

bool MBANK::_mnuLRen_Action() {
  RenameL();
  return true;
}

bool MBANK::_mnuRenCat_Action() {
  // This reuses the double-click path, so a Cur_Cat outside 0 to 31 does nothing.
  CatN_DblClick(A_____A.Cur_Cat);
  return true;
}

bool MBANK::_EditClearCategory_Action() {
  // With the library list empty, the item reports false and nothing is cleared.
  if (LbGrid->model()->rowCount() == 0) return false;
  Rodo_Lib_Module::Libra_ClearCat(A_____A.Cur_Cat);
  return true;
}

bool MBANK::_LibrarianDefaultCategoryNames_Action() {
  Plv_Initial_Module::InitCat();
  // The loop starts at 1, so label 0 keeps its text.
  for (int i = 1; i < 32; ++i) ShowCatName(i, Latin1(A_____A.CatLabel[static_cast<size_t>(i)]));
  return true;
}

bool MBANK::_mnuLUD_Action() {
  Plv_FileM_Module::F_LOAD(13, "", 0, 0);
  return true;
}

bool MBANK::_mnuSUD_Action() {
  Plv_FileM_Module::Save_File_As(14, "");
  return true;
}

// --- bank menu

bool MBANK::_BankNewBank_Action() {
  BankWindowModel::BankNewBank();
  return true;
}

// Each factory item loads its own index, 0 through 7; the comma expression returns true after the
// load.
bool MBANK::_RodoBanksJubileeEdition_Action() { return FactoryBanks::Load_Rodo_Factory(0), true; }
bool MBANK::_RodoBanksAutEdPresets_Action() { return FactoryBanks::Load_Rodo_Factory(1), true; }
bool MBANK::_RodoBanksBrask25_Action() { return FactoryBanks::Load_Rodo_Factory(2), true; }
bool MBANK::_RodoBanksQel25_Action() { return FactoryBanks::Load_Rodo_Factory(3), true; }
bool MBANK::_RodoBanksCobaltGlow_Action() { return FactoryBanks::Load_Rodo_Factory(4), true; }
bool MBANK::_RodoBanksRME_Action() { return FactoryBanks::Load_Rodo_Factory(5), true; }
bool MBANK::_RodoBanksChoiceSeries_Action() { return FactoryBanks::Load_Rodo_Factory(6), true; }
bool MBANK::_RodoBanksBankUpdate35_Action() { return FactoryBanks::Load_Rodo_Factory(7), true; }

bool MBANK::_mnuCopy_Action() {
  BankWindowModel::mnuCopy(PrGrid->selectedKeys());
  return true;
}

bool MBANK::_mnuPaste_Action() {
  // The slots of the rows from the first selected one down, as the list shows them.
  std::vector<int64_t> targets;
  // Without a selected row the target list stays empty.
  const int first = PrGrid->firstSelectedViewRow();
  if (first >= 0) {
    // Example: with 128 rows shown and row 120 first selected, the targets are the slots of rows
    // 120 to 127, eight in all; rows past 128 are never targets.
    const int rows = std::min(PrGrid->model()->rowCount(), 128);
    for (int r = first; r < rows; ++r) targets.push_back(PrGrid->keyAt(r));
  }
  return BankWindowModel::mnuPaste(findoutbank(), targets);
}

bool MBANK::_mnuRen_Action() {
  RenameB();
  return true;
}

bool MBANK::_mnuIni_Action() {
  BankWindowModel::mnuIni();
  return true;
}

// --- MIDI, generator, options and help menus

bool MBANK::_mnuRC_Action() {
  Rodo_Functions_Module::RECEIVEALLFUN(0);
  return true;
}

bool MBANK::_MidiRaceiveAllBankData_Action() {
  Rodo_Functions_Module::RECEIVEALLFUN(99);
  return true;
}

bool MBANK::_mnuTR_Action() {
  Rodo_Functions_Module::TRANSMITBANK(0);
  return true;
}

bool MBANK::_MidiTransmitAllBankData_Action() {
  Rodo_Functions_Module::TRANSMITBANK(99);
  return true;
}

bool MBANK::_mnuRecC_Action() {
  Midi_Duvedid_Module::Dump_Reqest(5, 0);
  return true;
}

bool MBANK::_EditingViewClassic_Action() { return ChooseView(true); }
bool MBANK::_EditingViewExpert_Action() { return ChooseView(false); }

bool MBANK::ChooseView(bool classic) {
  const bool changed = BankWindowModel::ChooseEditingView(classic);
  // The menu flips the mark of the item chosen: both are put back to the view in use.
  EditingViewClassic->setChecked(A_____A.Edit_Clasic);
  EditingViewExpert->setChecked(!A_____A.Edit_Clasic);
  if (!changed) return false;
  // Only an open view is closed; a closed one is not made to close it.
  const auto& close = classic ? BankWindowHooks.closeExpertView : BankWindowHooks.closeClassicView;
  // Choosing Classic closes the Expert view if EDIT_EX_ON says it is open; choosing Expert closes
  // the Classic view if EDIT_LG_ON says so.
  if ((classic ? A_____A.EDIT_EX_ON : A_____A.EDIT_LG_ON) && close) close();
  return true;
}

bool MBANK::_HelpOnLine_Action() {
  HelpOnLine::Open();
  return true;
}

// --- keys, activation and clicks on the window

void MBANK::keyPressEvent(QKeyEvent* event) {
  const bool played = NoteKeys::keyPress(event);
  // The status line is refreshed after every key; keys that play no note go on to QMainWindow.
  Stat->setText(Latin1(A_____A.StatusStr));
  if (!played) QMainWindow::keyPressEvent(event);
}

void MBANK::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    // Gaining activation sets EDIT_B_ON and closes the small panel if EDIT_SM_ON says it is open.
    A_____A.EDIT_B_ON = true;
    if (A_____A.EDIT_SM_ON && BankWindowHooks.closeSmallPanel) BankWindowHooks.closeSmallPanel();
  } else {
    // No note is left sounding when the window loses the keyboard.
    NoteKeys::clear();
  }
}

void MBANK::mousePressEvent(QMouseEvent* event) {
  // The click is mapped into Canvas coordinates and counts only strictly between SSCommand1's left
  // and right edges.
  const QPoint p = Canvas->mapFrom(this, event->position().toPoint());
  if (p.x() > SSCommand1->x() && p.x() < SSCommand1->x() + SSCommand1->width()) {
    // The row comes from the current arrangement; a negative row means the click hit no category
    // row.
    const int row = m_arrangement.CategoryRowAt(p.y());
    if (row >= 0) CatNu_MouseDown(CatNu[static_cast<size_t>(row)]);
  }
  QMainWindow::mousePressEvent(event);
}

// --- resizing

void MBANK::ResizeMe() {
  // The splash is hidden first, because the controls are about to move.
  if (IntroPanel && IntroPanel->isVisible()) IntroPanel->HideMe();
  // The number of bank rows that fit is worked out from the Canvas height below the list's top.
  const int rows = BankWindowModel::BankListRows(Canvas->height(), PrGrid->y(), BankListView::kRowHeight);
  // Off macOS the list gets 3 extra pixels beyond its whole rows.
  PrGrid->resize(PrGrid->width(), rows * BankListView::kRowHeight + (ZZZZA.MacX ? 0 : 3));
  // The status line stays 2 pixels below the bank list.
  Stat->move(Stat->x(), PrGrid->y() + PrGrid->height() + 2);
  // The arrangement is chosen from the screen width, with 1280 passed as the fallback, and the
  // Canvas width.
  Place(BankWindowModel::Arrange(AppBase::ScreenWidth(1280), Canvas->width()));
}

void MBANK::Place(const BankWindowModel::Arrangement& a) {
  // The stored arrangement is what Narrow() and mousePressEvent read afterward.
  m_arrangement = a;
  // The arrangement's maximum content width is turned into a window width through frameFor.
  setMaximumWidth(frameFor(a.maxWidth, 0).width());
  LCan->move(LCan->x(), a.libraryDropTop);
  LbGrid->move(LbGrid->x(), a.libraryListTop);
  AutoLAA->move(a.autoAuditionX, a.autoAuditionY);
  SmallRodo->move(a.panelX, SmallRodo->y());
  for (int i = 0; i < 32; ++i) {
    CatLabel* n = CatN[static_cast<size_t>(i)];
    CatLabel* u = CatNu[static_cast<size_t>(i)];
    // Row i is placed at catTop + catStep * i. Example: with catTop 195 and catStep 20, row 2 sits
    // at 235.
    n->setGeometry(n->x(), a.catTop + a.catStep * i, n->width(), a.catHeight);
    u->setGeometry(u->x(), a.catTop + a.catStep * i, u->width(), a.catHeight);
  }
  // The clamp keeps an out-of-range Cur_MoveTo from indexing past the 32 labels.
  SSCommand1->move(SSCommand1->x(), CatNu[static_cast<size_t>(std::clamp<int64_t>(Model.Cur_MoveTo, 0, 31))]->y() + 2);
  FitLibraryList();
  // The category marker follows the current category's label, 4 pixels lower, with Cur_Cat clamped
  // the same way.
  CatArr->move(CatArr->x(), CatN[static_cast<size_t>(std::clamp<int64_t>(A_____A.Cur_Cat, 0, 31))]->y() + 4);
  update();
}
