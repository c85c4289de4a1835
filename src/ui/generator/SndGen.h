#pragma once
// The generator window: one window, two panels, one shown at a time: the
// generator panel ("Program Genetics") and the morpher panel ("Program
// Morpher"). Each panel is built at its first showing and keeps its filter and
// X-Y pad settings in its own state file, read at that first showing and
// written each time the window switches away from the panel. The close box
// hides the window; typed keys play notes.

#include <QWidget>

class MorpherCont;
class SndMutCont;

class SndGen : public QWidget {
  Q_OBJECT
 public:
  // The run's window, made on first use.
  static SndGen* instance();
  // The "Preset Genetics" (false) and "Preset Morpher" (true) commands.
  static void ShowGen(bool morpher);
  // Forgets the run's window (tests).
  static void destroyInstance();

  SndMutCont* SndMut() const { return m_gen; }
  MorpherCont* MorpherC() const { return m_morph; }

  void Resizeable();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  SndGen();
  void show(bool morpher);
  void hideGenerator();
  void hideMorpher();
  void showGenerator();
  void showMorpher();

  SndMutCont* m_gen = nullptr;
  MorpherCont* m_morph = nullptr;
  bool m_firstShown = false;
};
