// The bank window's handlers whose work is the window's operations: each is
// bound here by name to its item or control, and does nothing yet.

#include <QLineEdit>
#include <QToolButton>

#include "model/files/Rodo_Lib_Module.h"
#include "ui/banks/BankLists.h"
#include "ui/banks/CatLabel.h"
#include "ui/banks/MBANK.h"

bool MBANK::_mnuLUD_Action() { return false; }
bool MBANK::_mnuSUD_Action() { return false; }
bool MBANK::_BankNewBank_Action() { return false; }
bool MBANK::_RodoBanksJubileeEdition_Action() { return false; }
bool MBANK::_RodoBanksAutEdPresets_Action() { return false; }
bool MBANK::_RodoBanksBrask25_Action() { return false; }
bool MBANK::_RodoBanksQel25_Action() { return false; }
bool MBANK::_RodoBanksCobaltGlow_Action() { return false; }
bool MBANK::_RodoBanksRME_Action() { return false; }
bool MBANK::_RodoBanksChoiceSeries_Action() { return false; }
bool MBANK::_RodoBanksBankUpdate35_Action() { return false; }
bool MBANK::_mnuCopy_Action() { return false; }
bool MBANK::_mnuPaste_Action() { return false; }
bool MBANK::_mnuRen_Action() { return false; }
bool MBANK::_mnuIni_Action() { return false; }
bool MBANK::_mnuNEWL_Action() { return false; }
bool MBANK::_mnuLibLoad_Action() { return false; }
bool MBANK::_mnuLibSave_Action() { return false; }
bool MBANK::_mnuLFUB_Action() { return false; }
bool MBANK::_mnuAFT_Action() { return false; }
bool MBANK::_mnuLCopy_Action() { return false; }
bool MBANK::_mnuLPaste_Action() { return false; }
bool MBANK::_mnuLCut_Action() { return false; }
bool MBANK::_mnuLDel_Action() { return false; }
bool MBANK::_LibrarianSelectAll_Action() { return false; }
bool MBANK::_mnuLRen_Action() { return false; }
bool MBANK::_mnuRenCat_Action() { return false; }
bool MBANK::_EditClearCategory_Action() { return false; }
bool MBANK::_LibrarianDefaultCategoryNames_Action() { return false; }
bool MBANK::_mnuRC_Action() { return false; }
bool MBANK::_MidiRaceiveAllBankData_Action() { return false; }
bool MBANK::_mnuTR_Action() { return false; }
bool MBANK::_MidiTransmitAllBankData_Action() { return false; }
bool MBANK::_mnuRecC_Action() { return false; }
bool MBANK::_EditingViewClassic_Action() { return false; }
bool MBANK::_EditingViewExpert_Action() { return false; }
bool MBANK::_HelpOnLine_Action() { return false; }

void MBANK::LCan_DropObject() {}
void MBANK::LCan_Open() {}
void MBANK::BankNo_Changed(QWidget*) {}
void MBANK::But_Load_Changed() {}
void MBANK::But_Save_Changed() {}
void MBANK::But_Trans_Changed() {}
void MBANK::But_Recv_Changed() {}
void MBANK::But_Edit_Changed() {}
void MBANK::PrGrid_DropObject() {}
void MBANK::PrGrid_DragRow() {}
void MBANK::PrGrid_Change() {}
void MBANK::PrGrid_DoubleClick() {}
void MBANK::LbGrid_DragRow() {}
void MBANK::LbGrid_DropObject() {}
void MBANK::LbGrid_Change() {}
void MBANK::LbGrid_DoubleClick() {}
void MBANK::TimerReq_Action() {}
void MBANK::But_AddCur_Changed() {}
void MBANK::But_LibNew_Changed() {}
void MBANK::But_LibLoad_Changed() {}
void MBANK::But_LibSave_Changed() {}
void MBANK::ArrowB_R_Action() {}
void MBANK::ArrowB_R_MouseEnter() {}
void MBANK::ArrowB_L_Action() {}
void MBANK::ArrowB_L_MouseEnter() {}
void MBANK::CatN_DropObject(CatLabel*) {}
void MBANK::CatN_MouseExit(CatLabel*) {}
void MBANK::CatN_MouseEnter(CatLabel*) {}
void MBANK::EditCat_KeyDown() {}
void MBANK::SSCommand1_MouseEnter() {}
void MBANK::SSCommand1_Action() {}
void MBANK::PArMIDITimer_Action() {}
void MBANK::SpeakTmr_Action() {}

void MBANK::CatN_MouseDown(CatLabel* label) {
  EditCat->hide();
  Rodo_Lib_Module::Libra_DisplayCat(label->Index);
  LbGrid->scrollToTop();
}

void MBANK::CatNu_MouseDown(CatLabel* label) {
  Cur_MoveTo = label->Index;
  SSCommand1->move(SSCommand1->x(), label->y() + 2);
}

void MBANK::EditCat_LostFocus() {
  EditCat->hide();
}
