#pragma once
// The Preset Genetics window: the mother's and the father's bank lists, four
// breeding buttons, the 128 children ("The Kids"), the Top Offspring list, the
// exclusion groups and grid, and the single-parameter adjustment of the
// mother's bank. One instance for the run, created on first show; closing it
// only hides it until the editor quits. The rules live in GeneModel; this
// window shows its lists and turns clicks, keys and menu choices into its calls.

#include <QMainWindow>
#include <QTreeView>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/generator/GeneModel.h"

class MenuGen;
class QCheckBox;
class QAbstractTableModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSortFilterProxyModel;
class QStandardItemModel;
class QToolButton;
class Rodo_Program;

// A list of the window: a header, black rows 13 pixels high, single selection,
// sorting by a heading click ("No." by number). Drags start through dragText
// (the drag's text for the pressed row, or empty for no drag); drops of this
// run's program drags go to dropped.
class GeneList : public QTreeView {
  Q_OBJECT

 public:
  explicit GeneList(QWidget* parent);

  // The number in column 0 of the selected row (as shown), or -1 without one.
  int64_t selectedNumber() const;
  // The view row showing number n in column 0, or -1.
  int rowOfNumber(int64_t n) const;
  // The text of column c in view row r.
  QString text(int r, int c) const;
  int rows() const;

  std::function<QString(int64_t number)> dragText;
  std::function<void(const QString& dragText)> dropped;

 protected:
  void startDrag(Qt::DropActions actions) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
};

class Gene : public QMainWindow {
  Q_OBJECT

 public:
  // The single instance, created (and opened, not shown) on first use.
  static Gene& instance();
  static bool exists();
  // Destroys the instance (tests).
  static void release();
  // Shows the window (creating it first) and brings it to the front.
  static void ShowMe();
  // The views' and the bank window's genetics command: hides the open editing
  // views, then shows the window.
  static void Show_generator();

  static constexpr int kWidth = 848, kHeight = 526, kMinWidth = 500;

  GeneModel Model;

  // --- controls (content-area coordinates)
  QWidget* Canvas = nullptr;
  std::array<QPushButton*, 4> GenQ{};
  QCheckBox* AutoA = nullptr;
  QPushButton* PushButton1 = nullptr;  // "Edit"
  QProgressBar* PBar = nullptr;
  QPushButton* GeneRT = nullptr;  // "Reset"
  QLabel* StatA = nullptr;
  QLabel* Stat = nullptr;
  QLabel* Label1 = nullptr;  // Label1(4)
  std::array<GeneList*, 2> PrList{};
  GeneList* TopList = nullptr;
  QToolButton* BevelButton2 = nullptr;  // "<"
  GeneList* Kids = nullptr;
  std::array<QCheckBox*, GeneModel::kGroups> EXCL{};
  QTreeView* PPGrid = nullptr;
  QLabel* StaticText1 = nullptr;
  QComboBox* AdjBox = nullptr;
  QLineEdit* AdjField = nullptr;
  QScrollBar* AdjSlid = nullptr;
  QPushButton* PushButton2 = nullptr;  // "Change"
  QLabel* Stat2 = nullptr;
  MenuGen* Bar = nullptr;

  // The painted labels of the group boxes, top row first, with their box.
  struct GroupRow {
    int box;
    const char* label;
  };
  static const std::array<GroupRow, GeneModel::kGroups>& GroupRows();

  // --- operations
  void RefreshBankM(int64_t bank);
  void RefreshBankD(int64_t bank);
  void GenR_Click(int method);
  void AddToTopOf(const std::shared_ptr<Rodo_Program>& program);
  void Adjust_Click();
  void ChangeOnePar(int64_t position);
  void ResetC_Click();
  void mnuST_Click();
  void mnuCT_Click();
  void mnuPasteLib_Click();
  // Fits the Top Offspring list to its rows, up to its cap with a scroll bar.
  void fitTopList();
  // The exclusion mark of grid row r as its "E" box shows it.
  bool rowChecked(int r) const;

  // --- menu handlers (bound by name to the entries of MenuGen)
  Q_INVOKABLE bool _mnuST_Action();
  Q_INVOKABLE bool _mnuPasteLib_Action();
  Q_INVOKABLE bool _mnuCT_Action();
  Q_INVOKABLE bool _FileRefreshParentBanks_Action();
  Q_INVOKABLE bool _FileReplaceDuvedidBankwithKids_Action();
  Q_INVOKABLE bool _FileClose_Action();
  Q_INVOKABLE bool _MommyBankA_Action();
  Q_INVOKABLE bool _MommyBankB_Action();
  Q_INVOKABLE bool _MommyBankC_Action();
  Q_INVOKABLE bool _MommyBankD_Action();
  Q_INVOKABLE bool _MommyBankE_Action();
  Q_INVOKABLE bool _MommyBankF_Action();
  Q_INVOKABLE bool _MommyBankG_Action();
  Q_INVOKABLE bool _DaddyBankA_Action();
  Q_INVOKABLE bool _DaddyBankB_Action();
  Q_INVOKABLE bool _DaddyBankC_Action();
  Q_INVOKABLE bool _DaddyBankD_Action();
  Q_INVOKABLE bool _DaddyBankE_Action();
  Q_INVOKABLE bool _DaddyBankF_Action();
  Q_INVOKABLE bool _DaddyBankG_Action();

  // --- event handlers
  void PrList_Change(int c);
  void Kids_Change();
  void TopList_Change();
  void BevelButton2_Action();
  void PushButton1_Action();
  void EXCL_Action(int g, bool v);
  void PPGrid_CellClick(int row, int column);
  void PPGrid_CellAction(int row, int column);
  void AdjBox_Change();
  void AdjSlid_ValueChanged();
  void AdjField_Edited(const QString& text);
  void AdjField_Done();
  // A key reaching the window itself: Return or Enter presses "Edit", any
  // other goes to the note player; the status line shows its text.
  void Event_KeyDown(QKeyEvent* e);

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  Gene();
  ~Gene() override;
  void Layout();
  void Event_Open();
  void Event_Activate();
  void showSelection(const QString& name);
  void showKids();
  QString kidDrag(int64_t number);
  QString topDrag(int64_t number);
  void topDropped(const QString& text);

  std::array<QStandardItemModel*, 2> m_parents{};
  QAbstractTableModel* m_kids = nullptr;
  QStandardItemModel* m_grid = nullptr;
  bool m_keepField = false;  // a typed number moves the slider without rewriting the field
};
