#pragma once
// The compact morph window ("n a n o M"): six sliders that each randomise a
// group of the edit buffer's parameters and send the panel, and a morph
// control that moves the panel towards a program of a chosen bank, sent as a
// panel dump or as control changes. Keep sends this showing's result and
// hides; Cancel puts the panel back as it was when the window was shown, sends
// it and hides. Modal, frameless, moved by its top 15-pixel strip.

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class LscrollClass;
class SliderN;

class S_H : public QDialog {
  Q_OBJECT
 public:
  // The run's window, made on first use.
  static S_H* instance();
  // The "rivoV" commands: shows the window modally; returns when it hides.
  static void Show_rivoV();
  // Forgets the run's window (tests).
  static void destroyInstance();

  int64_t Mphbank = 0;

  QPushButton* Command1() const { return m_keep; }
  QPushButton* Command2() const { return m_cancel; }
  QComboBox* Combo1() const { return m_combo; }
  QToolButton* BevelBank() const { return m_bevel; }
  SliderN* SliderV(int index) const;
  QCheckBox* CheckCC() const { return m_checkCC; }
  LscrollClass* SCR() const { return m_scr; }

  void SetMorphBank(int64_t bank);
  // The slider member whose area holds the window point, or -1.
  static int GetSHindex(int x, int y);

  // --- handlers
  void Event_Activate();
  void BevelBank_Action();
  void SliderV_ValueChanged(int index);
  void SCR_Changed();
  void Command1_Action();  // Keep
  void Command2_Action();  // Cancel

  // Escape does not close the window.
  void reject() override {}

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  S_H();
  void takeBackup();
  void keepResult(const std::string& dump);
  static std::string editBufferDump();

  QPushButton* m_cancel = nullptr;
  QPushButton* m_keep = nullptr;
  QComboBox* m_combo = nullptr;
  QLabel* m_parL = nullptr;
  QLabel* m_stat = nullptr;
  QToolButton* m_bevel = nullptr;
  std::array<SliderN*, 6> m_sliders{};
  QCheckBox* m_checkCC = nullptr;
  QLabel* m_static1 = nullptr;
  LscrollClass* m_scr = nullptr;

  // The panel when the window was shown: parameters 0-111, name and category.
  std::array<int64_t, 112> m_backup{};
  std::array<int64_t, 24> m_backupName{};
  int64_t m_backupCat = 0;
  // True once this showing made a result of its own for Keep.
  bool m_resultThisShowing = false;
};
