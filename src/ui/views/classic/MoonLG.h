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
class QScrollArea;
class QTimer;
class AdvCont;
class BarMainClass;
class MenuEdit;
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

  MenuEdit* Menu = nullptr;
  // The window's content under the menu bar; Central is what it shows.
  QScrollArea* Scroll = nullptr;
  QWidget* Central = nullptr;
  Movable* Movable2 = nullptr;
  MoonClass* MoonC = nullptr;
  RodoBarClass* MoonBarC = nullptr;
  BarMainClass* BarMainC = nullptr;
  QLineEdit* RenText = nullptr;  // the name editor, inside the program bar
  QLabel* TCText = nullptr;
  AdvCont* AdvC = nullptr;
  QTimer* tTimer = nullptr;
  QLineEdit* ValText = nullptr;
  int64_t ValTextIndex = 0;
  int CurX = 0, CurY = 0;  // the last press on the window's background

  // Whole view from the edit buffer; one control and the status line.
  void DisplayRodo();
  void DisplayControl(int64_t index);
  // The "Resolution" check marks from A_____A.BITRES.
  void BitResCheck();
  // The bar's commands: 1 the program field, 10 the advanced panel.
  void MoonBarC_ShowMenu(int index);
  // The program bar's commands: 2 the category menu, 3 "Write Preset", 4 "Receive Preset".
  void BarMainC_ShowMenu(int index);
  // The category menu (code 999) at the mouse pointer.
  void PopUpList(int code, int x, int y);
  // Menu items whose window is opened through a hook are available only while it is filled.
  void UpdateHookItems();

  // The menu handlers, bound by name.
  Q_INVOKABLE bool _CloseMenu_Action();
  Q_INVOKABLE bool _EditCopy_Action();
  Q_INVOKABLE bool _EditInitialize_Action();
  Q_INVOKABLE bool _EditPaste_Action();
  Q_INVOKABLE bool _EditRename_Action();
  Q_INVOKABLE bool _EditWrite_Action();
  Q_INVOKABLE bool _GeneratornanoM_Action();
  Q_INVOKABLE bool _GeneratorPatchGenetics_Action();
  Q_INVOKABLE bool _HelpContents_Action();
  Q_INVOKABLE bool _HelpOnLine_Action();
  Q_INVOKABLE bool _MidiMidiSetup_Action();
  Q_INVOKABLE bool _MidiReceiveCurrentPanel_Action();
  Q_INVOKABLE bool _mnuRes0_Action();
  Q_INVOKABLE bool _mnuRes1_Action();
  Q_INVOKABLE bool _OptionsShowRodo_Action();
  Q_INVOKABLE bool _OptionsVPiano_Action();
  Q_INVOKABLE bool _FileAbout_Action();
  Q_INVOKABLE bool _FileShowBanks_Action();
  Q_INVOKABLE bool _OptionsDisplaySettings_Action();
  Q_INVOKABLE bool _FilePhantomPresetBanks_Action();
  Q_INVOKABLE bool _OptionsXYPad_Action();
  Q_INVOKABLE bool _SoundGeneratorsPresetGenetics_Action();
  Q_INVOKABLE bool _SoundGeneratorsPresetMorpher_Action();

  // Applies a new canvas width or zoom: closes the advanced panel and puts the logo under the panel.
  void canvasResized();
  bool advancedOpen() const;
  // One step of the advanced panel's slide (the 10 ms timer's tick).
  void tTimer_Action();
  // The note keys: every key typed in the window.
  static void playKey(const std::string& key);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MoonLG();
  void installHooks();
  void rescale(int width = 0);
  int menuBarHeight(int width) const;
  // Where the open advanced panel ends, in the content's coordinates.
  QSize hostExtent() const;
  // Makes room for the advanced panel: the content holds it, and the window
  // grows as far as the screen allows; the growth is given back when the panel closes.
  void holdHost();
  void giveBackGrowth();
  void MoonC_ValueChanged(int index);
  void MoonC_ShowCnt(int index, int x, int y);
  void ValText_TextChange(const QString& text);
  void RenText_TextChange(const QString& text);
  void closeAdvanced();

  bool rescalePending_ = false;
  bool ownResize_ = false;
  int grownBy_ = 0;
};
