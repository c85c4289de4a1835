// The bank window's operations: picking and auditioning programs, the queue of
// incoming values, the bank buttons, dragging and dropping, the moves between
// bank, library and categories, the clipboard, renaming, sorting and the
// menus. Nothing is lost: wherever a store would be overwritten the question
// comes first, and a move takes from its source only what its target took.

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>

#include "model/banks/Rodo_Bank_Module.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/Speech_Module.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/Module_Copy.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/generator/New_Generat_Module.h"
#include "model/midi/ColClass.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/CatLabel.h"
#include "ui/core/HelpOnLine.h"
#include "ui/banks/IntroCon.h"
#include "ui/banks/MBANK.h"
#include "ui/core/ProgramDrag.h"
#include "ui/core/NoteKeys.h"
#include "ui/resources/FactoryBanks.h"
#include "ui/menus/MenuBank.h"

namespace {

using Prog = std::shared_ptr<Rodo_Program>;

QString Latin1(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

std::string Std(const QString& s) {
  const QByteArray b = s.toLatin1();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

std::string Num3(int64_t n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%03lld", static_cast<long long>(n));
  return buf;
}

Prog& BankSlot(int64_t bank, int64_t slot) {
  return A_____A.RODO_PRG[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
}

Prog LibItem(int64_t cat, int64_t item) {
  if (cat < 0 || cat > 31 || item < 0 || item >= Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(cat)]) return nullptr;
  return Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(cat)][static_cast<size_t>(item)];
}

bool Valid(const Prog& p) { return p && p->OK(); }

// Removes the items (positions in category cat) without a refresh, highest first,
// so that no position moves before it is taken.
void DeleteItems(int64_t cat, std::vector<int64_t> items) {
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  for (auto it = items.rbegin(); it != items.rend(); ++it) Rodo_Lib_Module::Libra_DeleteItems(*it, cat);
}

bool CategoryFull(int64_t cat) {
  return Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(cat)] >= static_cast<int64_t>(Rodo_Lib_Module::LIB_RODO[0].size());
}

}  // namespace

std::function<int()> MBANK::ScreenWidth = [] {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().width() : 1280;
};

// --- names of banks and programs

std::string MBANK::Get_Bank_Name_sp(int64_t bank) {
  if (bank < 0 || bank > 9) return {};
  return std::string(1, static_cast<char>('A' + bank));
}

std::string MBANK::FormatBank(int64_t bank) {
  if (bank < 0 || bank > 7) return {};
  return "Bank " + Get_Bank_Name_sp(bank);
}

std::string MBANK::FormatPrg(int64_t bank, int64_t program) { return New_Generat_Module::FormatPrg(bank, program); }

void MBANK::Change_Current_Bank(int64_t bank) {
  if (bank == A_____A.Cur_PBN) return;
  if (bank < 0 || bank > 6) return;  // only the instrument's user banks
  A_____A.Cur_PBN = bank;
  if (MBANK::exists()) MBANK::createUnopened()->Update_Captions();
}

void MBANK::Update_Captions() {
  const QString x = Latin1(FormatBank(A_____A.Cur_PBN));
  But_Recv->setToolTip("Receive " + x + " from Duvedid");
  But_Trans->setToolTip("Transmit " + x + " to Duvedid");
  mnuLUD->setText("Load Bank Data to " + x);
  mnuSUD->setText("Save " + x + " Data As...");
  mnuLFUB->setText("Load From " + x + " Data");
  mnuRC->setText("Receive User " + x);
  mnuTR->setText("Transmit User " + x + " to Duvedid");
}

int64_t MBANK::findoutbank() const {
  const QString label = PrGrid->cellText(0, 0);
  if (label.isEmpty()) return 0;
  const int c = label.at(0).toLower().toLatin1();
  return (c >= 'a' && c <= 'g') ? c - 'a' : 0;
}

// --- selection and audition

void MBANK::PrGrid_Change() {
  if (A_____A.GONOT) return;
  const QModelIndex cur = PrGrid->currentIndex();
  int row = (cur.isValid() && PrGrid->isViewRowSelected(cur.row()))
                ? cur.row()
                : PrGrid->firstSelectedViewRow();
  if (row < 0 || PrGrid->model()->rowCount() == 0) return;
  Change_BankSelection(row);
}

void MBANK::Change_BankSelection(int row) {
  if (row < 0 || PrGrid->model()->rowCount() == 0) return;
  const int64_t index = PrGrid->keyAt(row);
  if (index < 0) return;
  Speech_Module::Talk(Std(PrGrid->cellText(row, 0) + "  " + PrGrid->cellText(row, 1) + QString(23, ' ') +
                          "  Category " + PrGrid->cellText(row, 3)));
  Rodo_Bank_Module::Cur_InBank = index;
  Rodo_Bank_Module::SendBankSelect(A_____A.Cur_PBN);
  Audition(index);
}

void MBANK::Audition(int64_t index) {
  if (!AutoBLD->Value) {
    A_____A.Cur_PRG = index;
    Midi_Module::Send_CC(true, 0xC0 + A_____A.Midi_CH, index, index);
    TimerReq->start();  // restarted by every pick: one request for the last
    return;
  }
  const Prog& p = BankSlot(A_____A.Cur_PBN, index);
  if (Valid(p)) p->SendEdit();
}

void MBANK::TimerReq_Action() {
  TimerReq->stop();
  Midi_Duvedid_Module::Dump_Reqest(6, A_____A.Cur_PRG);
}

void MBANK::LbGrid_Change() {
  if (A_____A.GONOT) return;
  const QModelIndex cur = LbGrid->currentIndex();
  int row = (cur.isValid() && LbGrid->isViewRowSelected(cur.row()))
                ? cur.row()
                : LbGrid->firstSelectedViewRow();
  if (row < 0 || LbGrid->model()->rowCount() == 0) return;
  Change_LibSelection(row);
}

void MBANK::Change_LibSelection(int row) {
  if (row < 0 || LbGrid->model()->rowCount() == 0) return;
  Rodo_Lib_Module::Cur_InLib = LbGrid->keyAt(row);
  if (!AutoLAA->Value) return;
  const Prog p = LibItem(A_____A.Cur_Cat, Rodo_Lib_Module::Cur_InLib);
  if (Valid(p)) p->SendEdit();
}

void MBANK::PrGrid_DoubleClick() { RenameB(); }
void MBANK::LbGrid_DoubleClick() { RenameL(); }

void MBANK::SelectCurCat(int64_t cat) {
  EditCat_LostFocus();
  Rodo_Lib_Module::Libra_DisplayCat(cat);
  LbGrid->scrollToTop();
}

void MBANK::SpeakTmr_Action() { Speech_Module::SpeakTmr_Action(); }

// --- incoming values

void MBANK::PArMIDITimer_Action() {
  if (Rodo_Edit_Module::PRMCR) Spool(*Rodo_Edit_Module::PRMCR);
}

void MBANK::Spool(ColClass& queue) {
  A_____A.GONOT = true;
  while (queue.Count > 0) {
    if (queue.Count > 1 && queue.A[0] == queue.A[1]) {
      queue.Remove();
      continue;
    }
    const int64_t key = queue.A[0], value = queue.B[0];
    queue.Remove();
    FirePar(key, value);
  }
  A_____A.GONOT = false;
}

void MBANK::FirePar(int64_t key, int64_t value) {
  auto show = [] {
    const Prog& p = BankSlot(A_____A.Cur_PBN, A_____A.Cur_PRG);
    if (Valid(p)) p->Display();
  };
  if (key == -1) {
    if (value == A_____A.Cur_PRG || value < 0 || value > 127) return;
    A_____A.Cur_PRG = value;
    show();
    return;
  }
  if (key == -2) {
    // Banks outside the instrument's user banks are not the editor's to show.
    if (value < 0 || value > 6) return;
    Rodo_Bank_Module::BankSelectKnown = true;
    if (value == A_____A.Cur_PBN) return;
    Change_Current_Bank(value);
    show();
    return;
  }
  if (key < 0) return;
  SmallRodo->DisplayControl(key, true);
  if (A_____A.EDIT_LG_ON && MidiHooks.classicDisplayControl) MidiHooks.classicDisplayControl(key);
  if (A_____A.EDIT_SM_ON && MidiHooks.smallPanelDisplayControl) MidiHooks.smallPanelDisplayControl(key);
  if (A_____A.EDIT_EX_ON && MidiHooks.expertDisplayControl) MidiHooks.expertDisplayControl(key);
  emit parameterRedrawn(key, value);
}

// --- bank buttons

void MBANK::BankNo_Changed(QWidget* control) {
  auto* b = static_cast<BankNoButton*>(control);
  Change_Current_Bank(b->Index);
  Rodo_Bank_Module::Bank_DisplayAll();
  Change_BankSelection(PrGrid->viewRowOfKey(A_____A.Cur_PRG));
}

void MBANK::But_Load_Changed() { Plv_FileM_Module::F_LOAD(13, "", 0, 0); }
void MBANK::But_Save_Changed() { Plv_FileM_Module::Save_File_As(14, ""); }
void MBANK::But_Trans_Changed() { Rodo_Functions_Module::TRANSMITBANK(0); }
void MBANK::But_Recv_Changed() { Rodo_Functions_Module::RECEIVEALLFUN(0); }

void MBANK::But_Edit_Changed() {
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
  if (!A_____A.Drag_Prg[0]) return;
  const int64_t s = Rodo_Bank_Module::Cur_InBank;
  if (text == "Top Offspring" || text == "The Kid") {
    Rodo_Bank_Module::Bank_PasteWrite(A_____A.Drag_Prg[0], s);
    return;
  }
  if (text != "Lib Panel") return;
  const std::vector<int64_t> items = LbGrid->selectedKeys();
  const int64_t n = static_cast<int64_t>(items.size());
  if (n == 0) return;
  if (n == 1) {
    Rodo_Bank_Module::Bank_PasteWrite(A_____A.Drag_Prg[0], s);
    return;
  }
  const std::string to = (s + n + 1 <= 128) ? Num3(s + n) : std::string("128");
  ZZZZA.MOK_Box("Write/Replace Presets: " + A_____A.NL + Num3(s + 1) + " to " + to + A_____A.NL +
                " in the Duvedid Bank?");
  if (A_____A.OKselect != 1) return;
  const auto note = [this](const std::string& t) {
    if (BankWindowHooks.showTransferNote) BankWindowHooks.showTransferNote(this, t);
  };
  note("Transmitting...");
  int64_t o = s;
  for (int64_t item : items) {
    const Prog p = LibItem(A_____A.Cur_Cat, item);
    if (p) {
      A_____A.Drag_Prg_COUNT = 0;
      A_____A.Bull = A_____A.DragProgram(p);
      Rodo_Bank_Module::Bank_PasteWriteMulti(A_____A.Drag_Prg[0], o);
    }
    note("Transmitting... " + std::to_string(o));
    ++o;
  }
  if (BankWindowHooks.closeTransferNote) BankWindowHooks.closeTransferNote();
}

void MBANK::DropOnLibrary(const QString& text) {
  if (!A_____A.Drag_Prg[0]) return;
  if (text != "Bank Preset" && text != "Top Offspring" && text != "The Kid") return;
  const int64_t cat = A_____A.Cur_Cat;
  int64_t left = 0;
  for (int64_t i = 0; i < A_____A.Drag_Prg_COUNT; ++i) {
    const Prog& p = A_____A.Drag_Prg[static_cast<size_t>(i)];
    if (!Valid(p)) continue;
    if (CategoryFull(cat)) {
      ++left;
      continue;
    }
    p->Cat = cat;
    Rodo_Lib_Module::Libra_AddItem(p, cat);
  }
  TellNotFitted(left);
}

void MBANK::DropOnCategory(int64_t c, const QString& text) {
  if (c < 0 || c > 31 || !A_____A.Drag_Prg[0]) return;
  if (text == "Bank Preset" || text == "Top Offspring" || text == "The Kid") {
    int64_t left = 0;
    for (int64_t i = 0; i < A_____A.Drag_Prg_COUNT; ++i) {
      const Prog& p = A_____A.Drag_Prg[static_cast<size_t>(i)];
      if (!Valid(p)) continue;
      if (CategoryFull(c)) {
        ++left;
        continue;
      }
      p->Cat = c;
      Rodo_Lib_Module::Libra_AddItem(p, c);
    }
    A_____A.Drag_Prg_COUNT = 0;
    TellNotFitted(left);
    return;
  }
  if (text != "Lib Panel" || c == A_____A.Cur_Cat) return;
  const std::vector<int64_t> items = LbGrid->selectedKeys();
  if (items.empty()) return;
  A_____A.Drag_Prg_COUNT = 0;
  MovedToCategory(c, items, true);
  Rodo_Lib_Module::Libra_DisplayCat(A_____A.Cur_Cat);
}

// Copies the library items of the category shown to the end of category c, in
// the order given; with deleteMoved, removes from the category shown exactly
// those that c took. Tells the user how many did not fit; returns how many moved.
int64_t MBANK::MovedToCategory(int64_t c, const std::vector<int64_t>& items, bool deleteMoved) {
  const int64_t from = A_____A.Cur_Cat;
  std::vector<int64_t> taken;
  int64_t left = 0;
  for (int64_t item : items) {
    const Prog p = LibItem(from, item);
    if (!p) continue;
    if (!Valid(p)) {
      ++left;
      continue;
    }
    if (CategoryFull(c) || !Rodo_Lib_Module::AddPresetToLibLg(p, c)) {
      ++left;
      continue;
    }
    taken.push_back(item);
  }
  if (c >= 0 && c < 32)
    CatNu[static_cast<size_t>(c)]->setText(
        Latin1(Rodo_Lib_Module::CountCaption(Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(c)])));
  if (deleteMoved) DeleteItems(from, taken);
  TellNotFitted(left);
  return static_cast<int64_t>(taken.size());
}

void MBANK::TellNotFitted(int64_t n) {
  if (n <= 0) return;
  UserDialogs::current().tell(n == 1 ? std::string("1 preset did not fit into the category and was left where it was.")
                                     : std::to_string(n) +
                                           " presets did not fit into the category and were left where they were.");
}

// --- moves between bank, library and categories

void MBANK::ArrowB_R_Action() { Move_To_Library(); }
void MBANK::ArrowB_L_Action() { MoveFromLibToBank(); }
void MBANK::SSCommand1_Action() { Move_To_Category(); }

void MBANK::ArrowB_R_MouseEnter() {
  if (PrGrid->selectedKeys().empty()) {
    ArrowB_R->setToolTip("Copy Presets from Bank to Library. No presets selected.");
  } else {
    ArrowB_R->setToolTip("Copy selected Presets from Bank to " +
                         Latin1(A_____A.CatLabel[static_cast<size_t>(A_____A.Cur_Cat)]).toUpper() + " category.");
  }
}

void MBANK::ArrowB_L_MouseEnter() {
  const QString bank = Latin1(FormatBank(findoutbank()));
  if (LbGrid->selectedKeys().empty()) {
    ArrowB_L->setToolTip("Copy selected Library Presets to " + bank + " - no Presets selected.");
  } else {
    ArrowB_L->setToolTip("Copy selected Library Presets to " + bank + " category.");
  }
}

void MBANK::SSCommand1_MouseEnter() {
  if (Cur_MoveTo == A_____A.Cur_Cat) {
    SSCommand1->setToolTip("Move selected Library presets to another category.");
  } else if (LbGrid->selectedKeys().empty()) {
    SSCommand1->setToolTip("Move selected Library presets to another category - no Presets selected.");
  } else {
    SSCommand1->setToolTip("Move selected Library presets to " +
                           Latin1(A_____A.CatLabel[static_cast<size_t>(Cur_MoveTo)]).toUpper() + " category.");
  }
}

void MBANK::Move_To_Library() {
  const int64_t bank = findoutbank();
  const std::vector<int64_t> keys = PrGrid->selectedKeys();
  if (keys.empty()) return;
  const int64_t cat = A_____A.Cur_Cat;
  int64_t left = 0;
  for (int64_t slot : keys) {
    const Prog& src = BankSlot(bank, slot);
    if (!Valid(src)) continue;
    if (CategoryFull(cat)) {
      ++left;
      continue;
    }
    auto work = std::make_shared<Rodo_Program>();
    work->setDataStr(src->getDataStr());
    work->Name = src->Name;
    Rodo_Lib_Module::AddPresetToLibLg(work, cat);
  }
  Rodo_Lib_Module::Libra_DisplayCat(cat);
  TellNotFitted(left);
}

void MBANK::MoveFromLibToBank() {
  if (LbGrid->model()->rowCount() == 0) return;
  const std::vector<int64_t> items = LbGrid->selectedKeys();
  if (items.empty()) return;
  const int64_t bank = findoutbank();
  const int64_t n = static_cast<int64_t>(items.size());
  // The first target is the slot of the lowest selected bank row as shown, so a
  // sorted list writes where its question says.
  const int firstRow = PrGrid->firstSelectedViewRow();
  const int64_t first = firstRow < 0 ? 0 : PrGrid->keyAt(firstRow);
  const int64_t last = std::min<int64_t>(first + n - 1, 127);
  Plv_Initial_Module::MOKBox("Write/Replace Program: " + A_____A.NL +
                                 Rodo_Lib_Module::String_ProgramRange(bank, first, bank, last) + A_____A.NL + " in the " +
                                 FormatBank(bank) + " ?",
                             true, true, false);
  if (A_____A.OKselect != 1) return;
  for (int64_t k = 0; k < n && first + k <= last; ++k) {
    const int64_t slot = first + k;
    const Prog p = LibItem(A_____A.Cur_Cat, items[static_cast<size_t>(k)]);
    if (!Valid(p)) continue;  // a short record is neither filed nor sent
    auto work = std::make_shared<Rodo_Program>();
    work->CopyFrom(p);
    work->Cat = p->Cat;
    Rodo_Bank_Module::Send_Write_Program(work, bank, slot);
    PrGridModel->displayItem(slot);
  }
}

void MBANK::Move_To_Category() {
  if (Cur_MoveTo == A_____A.Cur_Cat) return;
  if (LbGrid->model()->rowCount() == 0) return;
  const std::vector<int64_t> items = LbGrid->selectedKeys();
  if (items.empty()) return;
  MovedToCategory(Cur_MoveTo, items, true);
  Rodo_Lib_Module::Libra_DisplayCat(A_____A.Cur_Cat);
}

// --- library clipboard and deletion

void MBANK::mnuLCopyAction() {
  const std::vector<int64_t> items = LbGrid->selectedKeys();
  if (items.empty() || LbGrid->model()->rowCount() == 0) return;
  A_____A.COPY_RODO_COUNT = 0;
  for (int64_t item : items) {
    const Prog p = LibItem(A_____A.Cur_Cat, item);
    if (!p || !p->DATA) continue;
    auto c = std::make_shared<Rodo_Program>();
    c->setDataStr(Rodo_UnPack_Module::SetCategory(p->getDataStr(), p->Cat));
    c->Cat = p->Cat;
    c->Name = p->Name;
    A_____A.COPY_RODO[static_cast<size_t>(A_____A.COPY_RODO_COUNT++)] = c;
  }
  mnuPaste->setEnabled(true);
  mnuLPaste->setEnabled(true);
}

void MBANK::mnuLDelAction() {
  if (LbGrid->model()->rowCount() == 0) return;
  const std::vector<int64_t> items = LbGrid->selectedKeys();
  if (items.empty()) return;
  DeleteItems(A_____A.Cur_Cat, items);
  Rodo_Lib_Module::Libra_DisplayCat(A_____A.Cur_Cat);
}

bool MBANK::_mnuLCopy_Action() {
  mnuLCopyAction();
  return true;
}

bool MBANK::_mnuLCut_Action() {
  mnuLCopyAction();
  mnuLDelAction();
  return true;
}

bool MBANK::_mnuLDel_Action() {
  mnuLDelAction();
  return true;
}

bool MBANK::_mnuLPaste_Action() {
  const int64_t cat = A_____A.Cur_Cat;
  int64_t left = 0;
  for (int64_t i = 0; i < A_____A.COPY_RODO_COUNT; ++i) {
    const Prog& p = A_____A.COPY_RODO[static_cast<size_t>(i)];
    if (!Valid(p)) continue;
    if (CategoryFull(cat)) {
      ++left;
      continue;
    }
    Rodo_Lib_Module::AddPresetToLibLg(p, cat);
  }
  Rodo_Lib_Module::Libra_DisplayCat(cat);
  TellNotFitted(left);
  return true;
}

bool MBANK::_LibrarianSelectAll_Action() {
  LbGrid->selectAll();
  return true;
}

// --- categories and renaming

void MBANK::CatN_MouseDown(CatLabel* label) {
  EditCat_LostFocus();
  Rodo_Lib_Module::Libra_DisplayCat(label->Index);
  LbGrid->scrollToTop();
}

void MBANK::CatNu_MouseDown(CatLabel* label) {
  Cur_MoveTo = label->Index;
  SSCommand1->move(SSCommand1->x(), label->y() + 2);
}

void MBANK::CatN_MouseExit(CatLabel*) {}
void MBANK::CatN_MouseEnter(CatLabel*) {}

void MBANK::CatN_DblClick(int64_t cat) {
  if (cat < 0 || cat > 31) return;
  CatLabel* l = CatN[static_cast<size_t>(cat)];
  EditCat->move(l->x(), EditCat->y());
  EditCat->resize(l->width(), EditCat->height());
  EditCat->move(EditCat->x(), l->y());
  m_renTxtNo = A_____A.Cur_Cat;
  EditCat->setText(l->text().trimmed());
  EditCat->show();
  EditCat->raise();
  EditCat->setFocus();
}

// Every edit of the field stores the name as it now reads, so the last key
// typed counts whichever way the field is left.
void MBANK::EditCat_KeyDown() {
  const int64_t n = m_renTxtNo;
  if (n < 0 || n > 31) return;
  A_____A.CatLabel[static_cast<size_t>(n)] = Std(EditCat->text());
  ShowCatName(n, EditCat->text());
}

void MBANK::EditCat_LostFocus() {
  if (EditCat->isVisible()) EditCat_KeyDown();
  EditCat->hide();
}

void MBANK::RenameB() {
  if (PrGrid->model()->rowCount() == 0) return;
  const int row = PrGrid->firstSelectedViewRow();
  if (row < 0) return;
  const int64_t index = PrGrid->keyAt(row);
  const int64_t bank = A_____A.Cur_PBN;
  const Prog record = BankSlot(bank, index);
  const std::string name = record ? Std(Latin1(record->Name).trimmed()) : std::string();
  auto apply = [this, index, record](const std::string& n, int64_t category) {
    RenamePanel(n, 0, index, category, record);
  };
  if (BankWindowHooks.renameDialog) {
    BankWindowHooks.renameDialog(name, [apply, record](const std::string& n) {
      apply(n, record && record->OK() ? Rodo_UnPack_Module::GetCategery(record->getDataStr()) : 0);
    });
    return;
  }
  if (BankWindowHooks.showRename) BankWindowHooks.showRename("MBANKB", name, index, this, apply);
}

void MBANK::RenameL() {
  if (LbGrid->model()->rowCount() == 0) return;
  const int row = LbGrid->firstSelectedViewRow();
  if (row < 0) return;
  const int64_t index = LbGrid->keyAt(row);
  const Prog record = LibItem(A_____A.Cur_Cat, index);
  const std::string name = record ? Std(Latin1(record->Name).trimmed()) : std::string();
  auto apply = [this, index, record](const std::string& n, int64_t category) {
    RenamePanel(n, 1, index, category, record);
  };
  if (BankWindowHooks.renameDialog) {
    BankWindowHooks.renameDialog(name, [apply](const std::string& n) { apply(n, A_____A.Cur_Cat); });
    return;
  }
  if (BankWindowHooks.showRename) BankWindowHooks.showRename("MBANKL", name, index, this, apply);
}

void MBANK::RenamePanel(const std::string& name, int64_t kind, int64_t index, int64_t category,
                        const std::shared_ptr<Rodo_Program>& record) {
  const std::string padded = Rodo_Program::NameStr(name, 24);
  if (kind == 0) {
    if (index < 0 || index > 127) return;
    Prog& at = BankSlot(A_____A.Cur_PBN, index);
    // The dialog renames the program it was opened for, only while it is still there.
    if (record && at != record) return;
    if (!Valid(at)) return;
    Prog renamed = Rodo_Pack_Module::RenamePreset(at, padded);
    renamed->setDataStr(Rodo_UnPack_Module::SetCategory(renamed->getDataStr(), category));
    at = renamed;
    Rodo_Bank_Module::EnsureBankSelected();
    ZZZZA.Transmit_Preset(at, index);
    PrGridModel->displayItem(index);
    return;
  }
  if (kind != 1) return;
  const int64_t cat = A_____A.Cur_Cat;
  if (index < 0 || index >= Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(cat)]) return;
  Prog& at = Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(cat)][static_cast<size_t>(index)];
  if (record && at != record) return;
  if (!at || !at->DATA) return;
  const int64_t keep = at->Cat;
  Prog renamed = Rodo_Pack_Module::RenamePreset(at, padded);
  renamed->Cat = keep;
  at = renamed;
  Rodo_Lib_Module::Libra_DisplayCat(cat);
}

// --- library sorting and library menus

bool MBANK::_mnuNEWL_Action() {
  Rodo_Lib_Module::Libra_NewLibrary();
  return true;
}

bool MBANK::_mnuLibLoad_Action() {
  Plv_FileM_Module::F_LOAD(5, "", 0, 0);
  return true;
}

bool MBANK::_mnuLibSave_Action() {
  if (!Rodo_Lib_Module::Libra_CheckYes()) return false;
  Plv_FileM_Module::Save_File_As(6, "");
  return true;
}

bool MBANK::_mnuLFUB_Action() {
  ZZZZA.MOK_Box("Sort bank presets into corresponding library categories?");
  const int64_t answer = A_____A.OKselect;
  if (answer == 0) return false;
  if (answer != 1 && answer != 2) return true;
  const int64_t bank = A_____A.Cur_PBN;
  LbGrid->hide();
  int64_t left = 0;
  for (int64_t slot = 0; slot < 128; ++slot) {
    const Prog& p = BankSlot(bank, slot);
    if (!Valid(p)) continue;  // a short record is not filed
    const int64_t c = answer == 1 ? Rodo_UnPack_Module::GetCategery(p->getDataStr()) : A_____A.Cur_Cat;
    if (c < 0 || c > 31 || CategoryFull(c)) {
      ++left;
      continue;
    }
    auto copy = std::make_shared<Rodo_Program>();
    copy->setDataStr(p->getDataStr());
    copy->Name = p->Name;
    copy->Cat = c;
    const size_t at = static_cast<size_t>(Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(c)]++);
    Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(c)][at] = copy;
  }
  if (answer == 1) Rodo_Lib_Module::Libra_DispNumsInCat();
  Rodo_Lib_Module::Libra_DisplayCat(A_____A.Cur_Cat);
  LbGrid->show();
  TellNotFitted(left);
  return true;
}

bool MBANK::_mnuAFT_Action() {
  ZZZZA.CopyFromTopToLib();
  return true;
}

bool MBANK::_mnuLRen_Action() {
  RenameL();
  return true;
}

bool MBANK::_mnuRenCat_Action() {
  CatN_DblClick(A_____A.Cur_Cat);
  return true;
}

bool MBANK::_EditClearCategory_Action() {
  if (LbGrid->model()->rowCount() == 0) return false;
  Rodo_Lib_Module::Libra_ClearCat(A_____A.Cur_Cat);
  return true;
}

bool MBANK::_LibrarianDefaultCategoryNames_Action() {
  Plv_Initial_Module::InitCat();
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
  Plv_Initial_Module::MqBOX("Would you like to save changes to the Duvedid Bank?");
  const int64_t answer = A_____A.OKselect;
  if (answer == 0) return true;
  // The bank is reset only once its programs are safe: declined, or saved.
  if (answer == 1 && !Plv_FileM_Module::Save_File_As(14, "")) return true;
  const int64_t b = A_____A.Cur_PBN;
  auto first = std::make_shared<Rodo_Program>();
  first->Initialize();
  BankSlot(b, 0) = first;
  for (int64_t p = 1; p < 128; ++p) {
    auto r = std::make_shared<Rodo_Program>();
    r->Name = first->Name;
    r->setDataStr(first->getDataStr());
    BankSlot(b, p) = r;
  }
  Rodo_Bank_Module::Bank_DisplayAll();
  return true;
}

bool MBANK::_RodoBanksJubileeEdition_Action() { return FactoryBanks::Load_Rodo_Factory(0), true; }
bool MBANK::_RodoBanksAutEdPresets_Action() { return FactoryBanks::Load_Rodo_Factory(1), true; }
bool MBANK::_RodoBanksBrask25_Action() { return FactoryBanks::Load_Rodo_Factory(2), true; }
bool MBANK::_RodoBanksQel25_Action() { return FactoryBanks::Load_Rodo_Factory(3), true; }
bool MBANK::_RodoBanksCobaltGlow_Action() { return FactoryBanks::Load_Rodo_Factory(4), true; }
bool MBANK::_RodoBanksRME_Action() { return FactoryBanks::Load_Rodo_Factory(5), true; }
bool MBANK::_RodoBanksChoiceSeries_Action() { return FactoryBanks::Load_Rodo_Factory(6), true; }
bool MBANK::_RodoBanksBankUpdate35_Action() { return FactoryBanks::Load_Rodo_Factory(7), true; }

bool MBANK::_mnuCopy_Action() {
  A_____A.COPY_RODO_COUNT = 0;
  for (int64_t slot : PrGrid->selectedKeys()) {
    const Prog& p = BankSlot(A_____A.Cur_PBN, slot);
    if (!Module_Copy::Copy_Program(p)) continue;
    // The copy carries the category its data holds, so a paste keeps it.
    const Prog& c = A_____A.COPY_RODO[static_cast<size_t>(A_____A.COPY_RODO_COUNT - 1)];
    if (c->OK()) c->Cat = Rodo_UnPack_Module::GetCategery(c->getDataStr());
  }
  mnuPaste->setEnabled(true);
  mnuLPaste->setEnabled(true);
  return true;
}

bool MBANK::_mnuPaste_Action() {
  if (!A_____A.COPY_RODO[0] || !A_____A.COPY_RODO[0]->OK()) return false;
  const int c = PrGrid->firstSelectedViewRow();
  if (c < 0) return false;
  const int64_t n = A_____A.COPY_RODO_COUNT;
  if (n == 0) return false;
  const std::string first = Std(PrGrid->cellText(c, 0));
  if (n == 1) {
    ZZZZA.MOK_Box("Send selected program to Duvedid and replace " + first + " ?");
  } else {
    const int last = static_cast<int>(std::min<int64_t>(c + n - 1, 127));
    ZZZZA.MOK_Box("Send selected programs to Duvedid and replace " + first + "..." + Std(PrGrid->cellText(last, 0)) +
                  " ?");
  }
  const int64_t answer = A_____A.OKselect;
  if (answer == 0) return true;
  const int64_t t = findoutbank();
  int r = c;
  for (int64_t k = 0; k < n; ++k) {
    if (r > 127) break;
    const Prog& src = A_____A.COPY_RODO[static_cast<size_t>(k)];
    if (!Valid(src)) continue;  // a short record is neither filed nor sent
    auto rec = std::make_shared<Rodo_Program>();
    rec->setDataStr(Rodo_UnPack_Module::SetCategory(src->getDataStr(), src->Cat));
    rec->Name = src->Name;
    rec->Cat = src->Cat;
    const int64_t slot = PrGrid->keyAt(r);
    if (answer == 1) {
      Rodo_Bank_Module::Send_Write_Program(rec, t, slot);
    } else {
      BankSlot(t, slot) = rec;
    }
    PrGridModel->displayItem(slot);
    ++r;
  }
  return true;
}

bool MBANK::_mnuRen_Action() {
  RenameB();
  return true;
}

bool MBANK::_mnuIni_Action() {
  const int64_t b = A_____A.Cur_PBN, s = Rodo_Bank_Module::Cur_InBank;
  auto p = std::make_shared<Rodo_Program>();
  p->Initialize();
  BankSlot(b, s) = p;
  Rodo_Bank_Module::EnsureBankSelected();
  ZZZZA.Transmit_Preset(p, s);
  PrGridModel->displayItem(s);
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

bool MBANK::_SoundGeneratorsPresetGenetics_Action() {
  if (!BankWindowHooks.showOldGenetics) return false;
  BankWindowHooks.showOldGenetics();
  return true;
}

bool MBANK::_EditingViewClassic_Action() {
  // The menu flips the mark of the item chosen: it is put back to the view in use.
  if (A_____A.Edit_Clasic) {
    EditingViewClassic->setChecked(true);
    return false;
  }
  A_____A.Edit_Clasic = true;
  EditingViewClassic->setChecked(true);
  EditingViewExpert->setChecked(false);
  // Only an open view is closed; a closed one is not made to close it.
  if (A_____A.EDIT_EX_ON && BankWindowHooks.closeExpertView) BankWindowHooks.closeExpertView();
  return true;
}

bool MBANK::_EditingViewExpert_Action() {
  if (!A_____A.Edit_Clasic) {
    EditingViewExpert->setChecked(true);
    return false;
  }
  A_____A.Edit_Clasic = false;
  EditingViewClassic->setChecked(false);
  EditingViewExpert->setChecked(true);
  if (A_____A.EDIT_LG_ON && BankWindowHooks.closeClassicView) BankWindowHooks.closeClassicView();
  return true;
}

bool MBANK::_HelpOnLine_Action() {
  HelpOnLine::Open();
  return true;
}

// --- keys, activation and clicks on the window

void MBANK::keyPressEvent(QKeyEvent* event) {
  const bool played = NoteKeys::keyPress(event);
  Stat->setText(Latin1(A_____A.StatusStr));
  if (!played) QMainWindow::keyPressEvent(event);
}

void MBANK::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    A_____A.EDIT_B_ON = true;
    if (A_____A.EDIT_SM_ON && BankWindowHooks.closeSmallPanel) BankWindowHooks.closeSmallPanel();
  } else {
    // No note is left sounding when the window loses the keyboard.
    NoteKeys::clear();
  }
}

void MBANK::mousePressEvent(QMouseEvent* event) {
  const QPoint p = Canvas->mapFrom(this, event->position().toPoint());
  const int x = p.x(), y = p.y();
  if (x > SSCommand1->x() && x < SSCommand1->x() + SSCommand1->width()) {
    for (int i = 0; i < 32; ++i) {
      const CatLabel* c = CatNu[static_cast<size_t>(i)];
      if (y > c->y() && y < c->y() + 16) {
        SSCommand1->move(SSCommand1->x(), c->y() + 2);
        Cur_MoveTo = i;
        break;
      }
    }
  }
  QMainWindow::mousePressEvent(event);
}

// --- resizing

void MBANK::ResizeMe() {
  const int screen = ScreenWidth ? ScreenWidth() : 1280;
  if (IntroPanel && IntroPanel->isVisible()) IntroPanel->HideMe();
  const int extra = ZZZZA.MacX ? 0 : 3;
  const int rows = std::max(0, (Canvas->height() - PrGrid->y() - 100) / BankListView::kRowHeight);
  PrGrid->resize(PrGrid->width(), rows * BankListView::kRowHeight + extra);
  Stat->move(Stat->x(), PrGrid->y() + PrGrid->height() + 2);
  m_screenWide = screen >= 1280;
  if (!m_screenWide) {
    Resize_Narrow();
  } else if (Canvas->width() > 1179) {
    Resize_Wide();
  } else {
    Resize_Narrow();
  }
}

void MBANK::Resize_Wide() {
  m_narrow = false;
  // As wide as 1200, or as the miniature panel needs to be seen whole (its
  // picture is 601 wide from 662, with the margin of the design's 1280).
  setMaximumWidth(frameFor(std::max(1200, But_AddCur->x() + SmallRodo->width() + 17), 0).width());
  LCan->move(LCan->x(), 246);
  LbGrid->move(LbGrid->x(), 226);
  AutoLAA->move(1012, 200);
  SmallRodo->move(But_AddCur->x(), SmallRodo->y());
  PlaceCategoryRows(6, 17, 21);
}

void MBANK::Resize_Narrow() {
  m_narrow = true;
  // On a wide screen the narrow arrangement leaves room to widen the window
  // back into the wide one.
  setMaximumWidth(frameFor(m_screenWide ? 1200 : 1024, 0).width());
  LCan->move(LCan->x(), 266);
  LbGrid->move(LbGrid->x(), 239);
  AutoLAA->move(844, 222);
  SmallRodo->move(411, SmallRodo->y());
  PlaceCategoryRows(194, 15, 16);
}

void MBANK::PlaceCategoryRows(int base, int height, int step) {
  for (int i = 0; i < 32; ++i) {
    CatLabel* n = CatN[static_cast<size_t>(i)];
    CatLabel* u = CatNu[static_cast<size_t>(i)];
    n->setGeometry(n->x(), base + step * i, n->width(), height);
    u->setGeometry(u->x(), base + step * i, u->width(), height);
  }
  SSCommand1->move(SSCommand1->x(), CatNu[static_cast<size_t>(std::clamp<int64_t>(Cur_MoveTo, 0, 31))]->y() + 2);
  FitLibraryList();
  CatArr->move(CatArr->x(), CatN[static_cast<size_t>(std::clamp<int64_t>(A_____A.Cur_Cat, 0, 31))]->y() + 4);
  update();
}
