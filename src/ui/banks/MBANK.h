#pragma once
// The bank manager window, the editor's default window: one instance for the
// run, created on first use. Its form: the menu bar MenuBank, then on Canvas
// (1280 x 740 at creation, never below 600 x 600) the bank column (buttons,
// bank selector, bank list), the copy arrows, the category column, the
// miniature panel with the library buttons and list, the status line, the
// timers and the splash panel, each at its design place, created in that
// order (which is also the stacking order). Menu items and control events
// reach the window's handlers by name. The window refuses to close on its
// own; closing it asks to quit the editor.
//
// The window lays out, shows and forwards: its handlers read the lists'
// selections and hand plain numbers to Model (model/bankwindow/BankWindowModel),
// which holds the operations and their rules, and it redraws on the bridge's
// signals.

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/bankwindow/BankWindowModel.h"
#include "ui/banks/BankControls.h"

class BankGridModel;
class BankListView;
class CatLabel;
class IntroCon;
class LibraryModel;
class MenuBank;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;

class MBANK : public QMainWindow {
  Q_OBJECT

 public:
  // The single instance, created and opened on first use.
  static MBANK* instance();
  // The instance made but not opened yet (its form as designed); tests.
  static MBANK* createUnopened();
  // Opens the window (once): the controls' open handlers, then the window's.
  void Open();
  // True when the instance exists.
  static bool exists();
  // Destroys the instance (tests, and the end of the run).
  static void release();

  // Design size and limits of the content area (Canvas).
  static constexpr int kWidth = 1280, kHeight = 740;
  static constexpr int kMinWidth = 600, kMinHeight = 600;

  // --- the menu bar
  MenuBank* Bar = nullptr;
  QMenu* FileMenu = nullptr;  // "&Bank", with "Quit" last
  QAction* mnuPaste = nullptr;
  QAction* mnuLPaste = nullptr;
  QAction* EditingViewClassic = nullptr;
  QAction* EditingViewExpert = nullptr;
  QAction* mnuLUD = nullptr;
  QAction* mnuSUD = nullptr;
  QAction* mnuLFUB = nullptr;
  QAction* mnuRC = nullptr;
  QAction* mnuTR = nullptr;

  // --- the controls, in creation order
  QWidget* Canvas = nullptr;  // the area the controls are placed on
  QWidget* LCan = nullptr;
  std::array<BankNoButton*, 7> BankNo{};
  QLabel* BankCap = nullptr;
  LedCheckControl* AutoBLD = nullptr;
  VdrButControl* But_Load = nullptr;
  VdrButControl* But_Save = nullptr;
  VdrButControl* But_Trans = nullptr;
  VdrButControl* But_Recv = nullptr;
  VdrButControl* But_Edit = nullptr;
  BankListView* PrGrid = nullptr;
  BankListView* LbGrid = nullptr;
  // A pick's timers (30 ms, repeating): TimerReq ticks the pick while its
  // request waits for the pause after the last pick and for its bank select to
  // be vouched for; TimerAnswer while its answer is awaited (ProgramPick).
  QTimer* TimerReq = nullptr;
  QTimer* TimerAnswer = nullptr;
  LedCheckControl* AutoLAA = nullptr;
  SmallRodoControl* SmallRodo = nullptr;
  VdrButControl* But_AddCur = nullptr;
  VdrButControl* But_LibNew = nullptr;
  VdrButControl* But_LibLoad = nullptr;
  VdrButControl* But_LibSave = nullptr;
  ArrowButtonControl* ArrowB_R = nullptr;
  ArrowButtonControl* ArrowB_L = nullptr;
  std::array<CatLabel*, 32> CatN{};
  std::array<CatLabel*, 32> CatNu{};
  QLabel* CatArr = nullptr;
  QLineEdit* EditCat = nullptr;
  QToolButton* SSCommand1 = nullptr;
  QLabel* Stat = nullptr;  // the status line
  QTimer* PArMIDITimer = nullptr;
  QTimer* SpeakTmr = nullptr;
  QTimer* TimerIntr = nullptr;
  IntroCon* IntroPanel = nullptr;

  BankGridModel* PrGridModel = nullptr;
  LibraryModel* LbGridModel = nullptr;

  // What the window does apart from its widgets (SSCommand1's target
  // category Cur_MoveTo included).
  BankWindowModel Model;

  // Row tops of the category column as designed (name label; row 0's count label is at 195).
  static int CatRowTop(int row);

  // The library list shows category cat (the librarian's display of a category):
  // bold name label, marker beside it, rows, count, height fitted to the window.
  void DisplayCat(int64_t cat);
  // The selected rows of a list: the row numbers (column < 0) or the numbers
  // in that column of each selected row, in ascending row order; empty
  // without a selection.
  static std::vector<int64_t> Get_ProgramRange(const BankListView* list, int column);
  // The items that open a window not built yet stay disabled while its hook is empty.
  void UpdateHookItems();
  // Fits the bank list and the status line to the window's height and picks
  // the wide or the narrow arrangement; the splash steps aside.
  void ResizeMe();
  // True while the narrow arrangement is in use.
  bool Narrow() const { return m_arrangement.narrow; }

  // --- selection and audition
  // Auditions the bank program shown at view row `row` of PrGrid.
  void Change_BankSelection(int row);
  // Records (and with "Auto Audition" auditions) the library program at view row `row`.
  void Change_LibSelection(int row);
  // Shows category cat from its first row, the name field hidden.
  void SelectCurCat(int64_t cat);

  // --- banks
  // Rewrites the texts naming the current bank (Rodo_Banks::Change_Current_Bank asks for it).
  void Update_Captions();
  // The bank the bank list shows, read from its first row's letter.
  int64_t findoutbank() const;

  // --- moves, clipboard, categories, renaming
  void Move_To_Library();
  void MoveFromLibToBank();
  void Move_To_Category();
  void mnuLDelAction();
  void mnuLCopyAction();
  void CatN_DblClick(int64_t cat);
  // The rename dialog for the first selected row; its OK goes to BankWindowModel::RenamePanel.
  void RenameB();
  void RenameL();
  // The same for the bank list (kind 0) or the library list (kind 1).
  void RenameRow(const BankListView* list, int64_t kind);
  // The programs dropped: the drop handlers' common work by drag text.
  void DropOnBank(const QString& text);
  void DropOnLibrary(const QString& text);
  void DropOnCategory(int64_t cat, const QString& text);

  // --- menu handlers, bound by item name
  Q_INVOKABLE bool _mnuLUD_Action();
  Q_INVOKABLE bool _mnuSUD_Action();
  Q_INVOKABLE bool _BankNewBank_Action();
  Q_INVOKABLE bool _BankPhantomPresetBanks_Action();
  Q_INVOKABLE bool _RodoBanksJubileeEdition_Action();
  Q_INVOKABLE bool _RodoBanksAutEdPresets_Action();
  Q_INVOKABLE bool _RodoBanksBrask25_Action();
  Q_INVOKABLE bool _RodoBanksQel25_Action();
  Q_INVOKABLE bool _RodoBanksCobaltGlow_Action();
  Q_INVOKABLE bool _RodoBanksRME_Action();
  Q_INVOKABLE bool _RodoBanksChoiceSeries_Action();
  Q_INVOKABLE bool _RodoBanksBankUpdate35_Action();
  Q_INVOKABLE bool _mnuCopy_Action();
  Q_INVOKABLE bool _mnuPaste_Action();
  Q_INVOKABLE bool _mnuRen_Action();
  Q_INVOKABLE bool _mnuIni_Action();
  Q_INVOKABLE bool _BankSingleParameterAdjustment_Action();
  Q_INVOKABLE bool _mnuNEWL_Action();
  Q_INVOKABLE bool _mnuLibLoad_Action();
  Q_INVOKABLE bool _mnuLibSave_Action();
  Q_INVOKABLE bool _mnuLFUB_Action();
  Q_INVOKABLE bool _mnuAFT_Action();
  Q_INVOKABLE bool _mnuLCopy_Action();
  Q_INVOKABLE bool _mnuLPaste_Action();
  Q_INVOKABLE bool _mnuLCut_Action();
  Q_INVOKABLE bool _mnuLDel_Action();
  Q_INVOKABLE bool _LibrarianSelectAll_Action();
  Q_INVOKABLE bool _mnuLRen_Action();
  Q_INVOKABLE bool _mnuRenCat_Action();
  Q_INVOKABLE bool _EditClearCategory_Action();
  Q_INVOKABLE bool _LibrarianDefaultCategoryNames_Action();
  Q_INVOKABLE bool _mnuMS_Action();
  Q_INVOKABLE bool _mnuRC_Action();
  Q_INVOKABLE bool _MidiRaceiveAllBankData_Action();
  Q_INVOKABLE bool _mnuTR_Action();
  Q_INVOKABLE bool _MidiTransmitAllBankData_Action();
  Q_INVOKABLE bool _mnuRecC_Action();
  Q_INVOKABLE bool _SoundGeneratorsPresetGeneticsnew_Action();
  Q_INVOKABLE bool _SoundGeneratorsPresetMorpher_Action();
  Q_INVOKABLE bool _SoundGeneratorsnanoM_Action();
  Q_INVOKABLE bool _SoundGeneratorsPresetGenetics_Action();
  Q_INVOKABLE bool _EditingViewClassic_Action();
  Q_INVOKABLE bool _EditingViewExpert_Action();
  Q_INVOKABLE bool _OptionsXYPad_Action();
  Q_INVOKABLE bool _OptionsVPiano_Action();
  // Switches speech on or off (the bank window's menu bar has no item for it:
  // speech stays off unless this is called).
  Q_INVOKABLE bool _OptionsSpeachEnable_Action();
  Q_INVOKABLE bool _HelpOnLine_Action();
  Q_INVOKABLE bool _FileAbout_Action();
  Q_INVOKABLE bool _HelpRodoDuvedidOSUpdate34_Action();
  Q_INVOKABLE bool _mnuPatcgView_Action();
  Q_INVOKABLE bool _mnuUOS_Action();

 public slots:
  // --- control events
  void LCan_DropObject();
  void LCan_Open();
  void BankNo_OpenMe(QWidget* control);
  void BankNo_Changed(QWidget* control);
  void AutoBLD_OpenMe();
  void But_Load_OpenMe();
  void But_Load_Changed();
  void But_Save_OpenMe();
  void But_Save_Changed();
  void But_Trans_OpenMe();
  void But_Trans_Changed();
  void But_Recv_OpenMe();
  void But_Recv_Changed();
  void But_Edit_OpenMe();
  void But_Edit_Changed();
  void PrGrid_DropObject();
  void PrGrid_DragRow();
  void PrGrid_Change();
  void PrGrid_DoubleClick();
  void PrGrid_Open();
  void LbGrid_DragRow();
  void LbGrid_DropObject();
  void LbGrid_Change();
  void LbGrid_DoubleClick();
  void LbGrid_Open();
  void TimerReq_Action();
  void TimerAnswer_Action();
  // Runs the timer of the pick's phase, and neither once it is over.
  void PickTimers(ProgramPick::Phase phase);
  void AutoLAA_OpenMe();
  void But_AddCur_OpenMe();
  void But_AddCur_Changed();
  void But_LibNew_OpenMe();
  void But_LibNew_Changed();
  void But_LibLoad_OpenMe();
  void But_LibLoad_Changed();
  void But_LibSave_OpenMe();
  void But_LibSave_Changed();
  void ArrowB_R_Action();
  void ArrowB_R_MouseEnter();
  void ArrowB_L_Action();
  void ArrowB_L_MouseEnter();
  void CatN_DropObject(CatLabel* label);
  void CatN_MouseDown(CatLabel* label);
  void CatN_Open(CatLabel* label);
  void CatN_MouseExit(CatLabel* label);
  void CatN_MouseEnter(CatLabel* label);
  void CatNu_MouseDown(CatLabel* label);
  void EditCat_LostFocus();
  void EditCat_KeyDown();
  void SSCommand1_Action();
  void SSCommand1_MouseEnter();
  void PArMIDITimer_Action();
  void SpeakTmr_Action();
  void TimerIntr_Action();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The arrow buttons' MouseEnter.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;  // plays notes (NoteKeys)
  void changeEvent(QEvent* event) override;       // losing activation releases held keys
  void mousePressEvent(QMouseEvent* event) override;

 private:
  MBANK();
  ~MBANK() override;
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void _CreateControls3();
  void CreateCategoryRow(int row);
  void AddMenuHandlers();
  void ConnectToBridge();
  // Makes the Classic (true) or the Expert view the editing view, from its menu item.
  bool ChooseView(bool classic);
  void Event_Open();
  bool m_opened = false;
  BankWindowModel::Arrangement m_arrangement = BankWindowModel::Arrange(kWidth, kWidth);
  // Moves the controls to their places in the arrangement.
  void Place(const BankWindowModel::Arrangement& a);
  // Shows a category's name on its label, a pixel or two smaller when it is
  // too wide at 13 (the current category's bold name above all).
  void ShowCatName(int64_t cat, const QString& name);
  // The library list's height for its rows and the room below it.
  void FitLibraryList();
  // Background, the picture at the foot and the bars behind the category names.
  void PaintCanvas();
  // The window's size for a content area of w x h (the bar is inside the window off macOS).
  QSize frameFor(int w, int h) const;
};
