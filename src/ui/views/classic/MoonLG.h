#pragma once
// The Classic editing view: the drawn front panel at the window's width under
// the 20-pixel top bar, the advanced-panel host that slides in between them and
// the typed-value field. Every edit goes to the instrument at once; every
// program, knob or switch from it shows at once, without echo.

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QTimer;
class AdvCont;
class MoonClass;
class Movable;
class RodoBarClass;

class MoonLG : public QMainWindow {
  Q_OBJECT

 public:
  // The one window, or null when it is not open.
  static MoonLG* exists();
  // Creates the window when needed, refreshes it from the edit buffer and shows it.
  static MoonLG* open();

  ~MoonLG() override;

  QWidget* Central = nullptr;
  Movable* Movable2 = nullptr;
  MoonClass* MoonC = nullptr;
  RodoBarClass* MoonBarC = nullptr;
  QLabel* TCText = nullptr;
  AdvCont* AdvC = nullptr;
  QTimer* tTimer = nullptr;
  QLineEdit* ValText = nullptr;
  int64_t ValTextIndex = 0;

  // Whole view from the edit buffer; one control and the status line.
  void DisplayRodo();
  void DisplayControl(int64_t index);
  // The bar's commands: 1 the program field, 10 the advanced panel.
  void MoonBarC_ShowMenu(int index);
  bool advancedOpen() const;
  // One step of the advanced panel's slide (the 10 ms timer's tick).
  void tTimer_Action();
  // The note keys: every key typed in the window.
  static void playKey(const std::string& key);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MoonLG();
  void installHooks();
  void rescale();
  void MoonC_ValueChanged(int index);
  void MoonC_ShowCnt(int index, int x, int y);
  void ValText_TextChange(const QString& text);
  void closeAdvanced();

  bool rescalePending_ = false;
};
