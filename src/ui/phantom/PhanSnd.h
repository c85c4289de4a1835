#pragma once
// The phantom-bank window "Phantom Program Banks": one instance for the run,
// created on first use. The phantom tab lists the 100 phantom banks above the
// 128 programs of the bank shown; the factory tab lists the factory banks above
// the programs of the one chosen. The rules live in Phantom_Module; this
// window shows its lists and turns clicks and menu choices into its calls.
// Closing the window hides it until the editor quits.

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class PhanBar;
class QPushButton;
class QTableWidget;
class QTimer;
class Rodo_Program;

class PhanSnd : public QMainWindow {
  Q_OBJECT

 public:
  // The single instance, created (and opened, but not shown) on first use.
  static PhanSnd& instance();
  static bool exists();
  // Destroys the instance (tests, and the end of the run).
  static void release();
  // Shows the window (creating it first) and brings it to the front: the
  // "Phantom Preset Banks" menu items.
  static void ShowMe();

  // Opens the editing view chosen by A_____A.Edit_Clasic within this window;
  // installed by the editing views. Empty: the Edit button only asks the
  // instrument for its panel.
  static std::function<void(QWidget* parent, bool classic)> showEditingView;

  static constexpr int kWidth = 512, kHeight = 465;

  // --- controls (content-area coordinates)
  QWidget* Canvas = nullptr;
  QPushButton* Tab1 = nullptr;         // "Phantom Banks"
  QPushButton* Tab12 = nullptr;        // "Factory Banks"
  QPushButton* AddBT = nullptr;        // "Add Current Program"
  QPushButton* PushButton1 = nullptr;  // "Edit"
  QLabel* Stat = nullptr;
  QTableWidget* pathList = nullptr;
  QTableWidget* LPrGrid = nullptr;
  QTableWidget* FacList = nullptr;
  QTableWidget* FPrGrid = nullptr;
  QTimer* TimerStat = nullptr;

  int64_t TabNo = 0;
  int64_t lastRow = 0;
  int64_t FactProg = 0;
  std::array<std::shared_ptr<Rodo_Program>, 128> FactP;

  void SwitchPhan(int64_t tab);
  void ResizeMe();
  // Selects row of the bank list as a click does (and so chooses that bank).
  void chooseBankRow(int row);

  // --- commands
  void mnuCopy();
  void mnuPaste();
  void mnuRename();
  void mnuInit();
  void RenamePanel(const std::string& name, int64_t category);
  void mnufactcopy();

  // The window's menu bar.
  PhanBar* Bar = nullptr;

  // --- menu handlers (bound by name to the items of the menu bar)
  Q_INVOKABLE bool _FileSaveAs_Action();
  Q_INVOKABLE bool _LoadFromGeneticsTopOffSpring_Action();
  Q_INVOKABLE bool _EditPaste_Action();
  Q_INVOKABLE bool _EditRename_Action();
  Q_INVOKABLE bool _EditInsterInitialProgram_Action();
  Q_INVOKABLE bool _EditClearBank_Action();
  Q_INVOKABLE bool _FileClose_Action();
  Q_INVOKABLE bool _EditCopyX_Action();
  Q_INVOKABLE bool _FileLoadBankData_Action();
  Q_INVOKABLE bool _MIDIDumpBanktoBank_Action(int index);
  Q_INVOKABLE bool _LoadFromProgramBank_Action(int index);

  // --- button actions
  void Tab1_Action();
  void Tab12_Action();
  void AddBT_Action();
  void PushButton1_Action();

  // Hides instead of closing unless the editor quits; true cancels the close.
  bool Event_CancelClose(bool quitting);
  // Writes the bank list file (at quit).
  void Event_Close();

  // The grids' click rules; true swallows the click.
  bool LPrGrid_CellClick(int row, int column, bool contextual);
  bool FPrGrid_CellClick(int row, int column, bool contextual);
  void LPrGrid_DoubleClick();
  void FacList_Change();

  // The selected rows of a grid, in row order.
  static std::vector<int64_t> selectedRows(QTableWidget* list);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PhanSnd();
  ~PhanSnd() override;
  void Layout();
  void Event_Open();
  // Binds the menu bar's items to the handlers above.
  void AddMenuHandlers();
  // Follows the store's rows through the bridge.
  void connectBridge();
  void pathList_Change();
  void showGridRow(int64_t slot);
  void showBankRow(int64_t bank);
  void sendProgram(const std::shared_ptr<Rodo_Program>& p);
  void TimerStat_Action();
  void LPrGrid_CellLostFocus();
  void showContextMenu(bool factory);
};
