#pragma once
// The generator panel of the generator window: two parent lists filled from a
// user bank, a category or the last children; four breeding buttons that breed
// 128 children into A_____A.MW_Kid; the children list and the top-offspring
// list, whose selection auditions a program and makes it the working program
// New_Generat_Module::EVL_EDIT; "Add to Lib" and "Write" on that program; the
// panel's own exclusion filter and X-Y pad.

#include <QWidget>
#include <array>
#include <memory>

#include "ui/generator/GenControls.h"

class ArrowButton;
class GenFilters_cont;
class LedCheckClass;
class OffspringList;
class PadControl;
class QStandardItemModel;
class Rodo_Program;
class VdrGridCont;

class SndMutCont : public QWidget {
  Q_OBJECT
 public:
  explicit SndMutCont(QWidget* parent = nullptr);
  ~SndMutCont() override;

  // --- properties
  int kdrow = 0;  // child selected last (index into A_____A.MW_Kid)
  int torow = 0;  // top-offspring entry selected last
  bool Loaded = false;
  bool AutoSend = true;

  // --- controls
  OffspringList* TopList() const { return m_topList; }
  OffspringList* Kids() const { return m_kids; }
  GenFilters_cont* GFT() const { return m_gft; }
  GenScroll* TopListLS() const { return m_topLS; }
  GenScroll* KidsLS() const { return m_kidsLS; }
  // Members 0-6, 11 and 12; nullptr for any other index.
  GenButton* BUT_M(int index) const;
  GenButton* BUT_D(int index) const;
  // Members 0-3.
  GenButton* ButGen(int index) const;
  GenButton* BUT_ADD() const { return m_add; }
  GenButton* BUT_WRITE() const { return m_write; }
  VdrGridCont* PrGM() const { return m_prgM; }
  VdrGridCont* PrGD() const { return m_prgD; }
  GenButton* BUT_CT() const { return m_clear; }
  LedCheckClass* AutoD() const { return m_autoD; }
  PadControl* PadC() const { return m_pad; }
  ArrowButton* AButton() const { return m_arrow; }

  // --- operations
  void ConstructMe();
  void OpenMe();
  void HideMe();
  void ResizeMe(int width, int height);
  // Breeds the selected parents by mode 0 Mix, 1 Morph, 2 Mutate, 3 Random.
  void Generate(int mode);
  // Appends a copy of program to the top offspring.
  void AddToTopOf(const std::shared_ptr<Rodo_Program>& program);

  // --- handlers (also reached by tests)
  void Kids_Change(int row);
  void TopList_Change(int row);
  QString Kids_DragRow(int row);
  QString TopList_DragRow(int row);
  void TopList_DropObject(const QString& text);
  void AButton_Action();
  void BUT_CT_Changed();
  void BUT_ADD_Changed();
  void BUT_WRITE_Changed();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void parentSelected(VdrGridCont* list, int row);
  void audition(const std::shared_ptr<Rodo_Program>& program);

  OffspringList* m_topList = nullptr;
  OffspringList* m_kids = nullptr;
  QStandardItemModel* m_kidsModel = nullptr;
  GenFilters_cont* m_gft = nullptr;
  GenScroll* m_topLS = nullptr;
  GenScroll* m_kidsLS = nullptr;
  std::array<GenButton*, 13> m_butM{};
  std::array<GenButton*, 13> m_butD{};
  std::array<GenButton*, 4> m_butGen{};
  GenButton* m_add = nullptr;
  GenButton* m_write = nullptr;
  VdrGridCont* m_prgM = nullptr;
  VdrGridCont* m_prgD = nullptr;
  GenButton* m_clear = nullptr;
  LedCheckClass* m_autoD = nullptr;
  PadControl* m_pad = nullptr;
  ArrowButton* m_arrow = nullptr;
};
