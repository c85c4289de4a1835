#pragma once
// The parameter-exclusion panel that the generator and the morpher embed: a
// list of the 130 generator rows with an exclude mark each, a column of LED
// boxes that exclude a whole group, and "Reset All". Every change writes the
// panel's own model (GEN_OBJ) and raises Changed.

#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "model/generator/GeneratParClass.h"
#include "ui/generator/GenControls.h"

class QTableWidget;
class QTableWidgetItem;

// A group box of the panel: the LED check box with its lamp drawn in its 12 pixels.
class GenFilterBox : public GF_CheckClass {
  Q_OBJECT
 public:
  using GF_CheckClass::GF_CheckClass;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class GenFilters_cont : public QWidget {
  Q_OBJECT
 public:
  explicit GenFilters_cont(QWidget* parent = nullptr);
  ~GenFilters_cont() override;

  // The panel's model; made when the panel opens.
  std::unique_ptr<GeneratParClass> GEN_OBJ;

  QTableWidget* PPGrid() const { return m_grid; }
  GenScroll* LS() const { return m_ls; }
  GenButton* ResetBut() const { return m_reset; }
  // The group box of index 0-20 or 100; nullptr for any other index.
  GenCheck* EXCLF(int index) const;

  // Opens the panel: the model, the list, OpenMe, the scroll bar's binding.
  // Called by the host after connecting; otherwise at the first show. Once.
  void Event_Open();
  // Toggles the filter byte of the selected row (the mark stays).
  void PPGrid_Click();
  void SetParGrid();
  void ExcludeParameters(int boxIndex, int64_t group, bool flag);
  void ResizeMe(int height);
  // Marks and boxes from GEN_OBJ's blocks.
  void LoadPref();

  // True when row's exclude mark is set.
  bool Mark(int row) const;

 signals:
  void OpenMe();
  void Changed();

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void PPGrid_CellAction(QTableWidgetItem* item);
  void PPGrid_CellClick(int row, int column);
  void ResetBut_Changed();
  void EXCLF_Clicked(int index);
  void setMark(int row, bool on);
  // Sizes the bar to the list: hidden while every row fits, its range the
  // rows that do not, its height the list's.
  void sizeScrollToList();
  void scrollListTo(int64_t row);

  QTableWidget* m_grid = nullptr;
  GenScroll* m_ls = nullptr;
  GenButton* m_reset = nullptr;
  std::vector<std::pair<int, GenCheck*>> m_boxes;
  bool m_opened = false;
};
