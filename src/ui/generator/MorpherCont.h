#pragma once
// The morpher panel of the generator window: program A chosen in the left
// list, B in the right one, the 101 steps from A to B built at once into
// New_Generat_Module::Morphers, the step under the slider sent to the
// instrument (and kept as the working program EVL_EDIT) and drawn in the
// morph graph; the panel's own exclusion filter and X-Y pad.

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>

#include "ui/generator/GenControls.h"

class GenFilters_cont;
class MorphGraph;
class PadControl;
class VdrGridCont;

class MorpherCont : public QWidget {
  Q_OBJECT
 public:
  explicit MorpherCont(QWidget* parent = nullptr);
  ~MorpherCont() override;

  // --- properties
  int SlidTag = 0;  // the step sent last
  std::array<bool, 2> CheckVal{};
  bool Loaded = false;
  QImage MBUF;  // the graph's picture, shown by MMSF

  // --- controls
  GenFilters_cont* GFT() const { return m_gft; }
  QLabel* StaticText2() const { return m_static2; }
  GenScroll* SCR() const { return m_scr; }
  // Members 0-6 and 11; nullptr for any other index.
  GenButton* BUT_A(int index) const;
  GenButton* BUT_B(int index) const;
  VdrGridCont* PrGA() const { return m_prgA; }
  VdrGridCont* PrGB() const { return m_prgB; }
  PadControl* PadC() const { return m_pad; }
  GenCheck* ResetMBut() const { return m_resetM; }
  GenCheck* ResetDBut() const { return m_resetD; }
  GenButton* BUT_ADD1() const { return m_add; }
  GenButton* BUT_WRITE1() const { return m_write; }
  QLabel* mLabelT() const { return m_labelT; }
  QLabel* mLabelM() const { return m_labelM; }
  QLabel* mLabelB() const { return m_labelB; }
  QWidget* MMSF() const { return m_mmsf; }

  // --- operations
  void ConstructMe();
  void OpenMe();
  void ResizeMe(int width, int height);
  void HideMe();
  void Q_A_Click(int index);
  void SetMorphPreset(int bankA, int rowA, int bankB, int rowB, int position, int padPreset);
  // Morphs the pair selected in the two lists and goes to step position.
  void SetPrograms(int position);
  // Sends the slider's step if it is new and redraws the graph.
  void RepaintSURF();
  void qSv_Change();
  void SendMorpher(int step);

  // --- handlers
  void GFT_OpenMe();
  void GFT_Changed();
  void BUT_ADD1_Changed();
  void BUT_WRITE1_Changed();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PaintBKG(QPainter& g);
  QString pairLabel(VdrGridCont* list) const;

  GenFilters_cont* m_gft = nullptr;
  QLabel* m_static2 = nullptr;
  GenScroll* m_scr = nullptr;
  std::array<GenButton*, 12> m_butA{};
  std::array<GenButton*, 12> m_butB{};
  VdrGridCont* m_prgA = nullptr;
  VdrGridCont* m_prgB = nullptr;
  PadControl* m_pad = nullptr;
  GenCheck* m_resetM = nullptr;
  GenCheck* m_resetD = nullptr;
  GenButton* m_add = nullptr;
  GenButton* m_write = nullptr;
  QLabel* m_labelT = nullptr;
  QLabel* m_labelM = nullptr;
  QLabel* m_labelB = nullptr;
  QWidget* m_mmsf = nullptr;
  std::unique_ptr<MorphGraph> m_graph;
};
