#pragma once
// The "Bank Select" window: the programs of the current bank as a column of
// miniature panels, a scroll bar over the 128 slots and the bank buttons A-G.
// A click on a miniature makes its program current and calls it up through the
// bank window. One instance, destroyed on close.

#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

#include "ui/controls/uRodoClass.h"

class uBank : public QWidget {
  Q_OBJECT
 public:
  // Shows (creating when needed) the single window and brings it to the front.
  static uBank* showBankSelect();
  static uBank* instance();

  // Shows slots first, first + 1, … of the current bank in the miniatures.
  void ChangeDisp(int64_t first);
  void ResizeMe();

  int64_t uM_Count() const { return static_cast<int64_t>(m_uMC.size()) - 1; }
  uRodoClass* miniature(int index) const { return m_uMC[static_cast<size_t>(index)]; }
  QScrollBar* scrollBar() const { return m_scroll; }
  QPushButton* bankButton(int index) const { return m_bankNo[static_cast<size_t>(index)]; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit uBank(QWidget* parent = nullptr);
  uRodoClass* addMiniature();
  void miniatureClicked(int index);
  void bankChosen(int bank);
  void redrawFromCurrentBank();

  std::vector<uRodoClass*> m_uMC;
  QScrollBar* m_scroll;
  QSlider* m_slider1;
  std::array<QPushButton*, 7> m_bankNo{};
  bool m_filled = false;
  static QPointer<uBank> s_instance;
};
