#pragma once
// The Expert editing view: the edit buffer as 104 painted value boxes beside
// 54 sliders and switches, two envelope graphs and a performance strip (piano,
// foot pedal, modulation and pitch wheels). A box is edited by typing, from a
// list or by a step; every edit reaches the instrument at once and every
// change from it shows at once, without echo.

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "model/views/expert/ExpertLayout.h"

class EnvelopSM;
class ExpertCanvas;
class ExpertLabel;
class ExpertPedal;
class GrandPiano_Class;
class MMAIN_ParC;
class MenuEdit;
class Parameter;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

class MMAIN : public QMainWindow {
  Q_OBJECT

 public:
  // The one window, or null when none is open.
  static MMAIN* exists();
  // The one window, created hidden (and opened: it requests the panel) when
  // none exists. A new window is a window of its own owned by opener.
  static MMAIN* instance(QWidget* opener = nullptr);
  // Refreshes the window from the edit buffer and shows it in front.
  static MMAIN* open(QWidget* opener = nullptr);

  ~MMAIN() override;

  // --- the value boxes (indexed by parameter number) and the run-time state
  ExpertLayout::Boxes Boxes;
  int64_t INX = -1;
  int64_t ActWin = 0;
  int64_t ValTextIndex = 0;
  int64_t Flash73 = 0;
  QImage PB;    // the surface picture behind everything
  QImage BUFF;  // the off-screen buffer the boxes are painted into
  int gwidth = 0, gheight = 0;

  // --- controls
  QWidget* Surface = nullptr;  // the content area everything stands on
  MenuEdit* Menu = nullptr;
  GrandPiano_Class* GrandP = nullptr;
  ExpertPedal* Pedal = nullptr;
  QTimer* FlashTM = nullptr;
  QTimer* Timer1 = nullptr;
  ExpertCanvas* AutoPl = nullptr;
  std::map<int64_t, ExpertLabel*> CurPName;
  QLabel* CurPNo = nullptr;
  std::map<int64_t, ExpertCanvas*> PopV;
  ExpertCanvas* Canvas1 = nullptr;
  std::map<int64_t, ExpertLabel*> Parg;
  ExpertLabel* CurCatLab = nullptr;
  std::map<int64_t, MMAIN_ParC*> ParC;
  EnvelopSM* FLEnv = nullptr;
  EnvelopSM* VLEnv = nullptr;
  Parameter* ModC = nullptr;
  Parameter* WheelC = nullptr;
  QLineEdit* ValText = nullptr;
  QListWidget* PopList = nullptr;

  // --- refreshing
  void DisplayRodo();
  void DisplayControl(int64_t index);
  void LabelPrint(int64_t box, const std::string& text);
  // The caption a box shows ("" for an index without a box).
  std::string caption(int64_t box) const;

  // --- editing a box
  int64_t CheckParIndex(int64_t x, int64_t y) const;
  void LabelMouseUp(int64_t box);
  void PopUpList(int64_t tag);
  void Switch_Lab(int64_t index);
  void RenamePanel(const std::string& name);
  void ChangeCategory(QPoint globalPos);
  void BitResCheck();

  // --- the menu items of MenuEdit this window serves
  Q_INVOKABLE bool _mnuRes0_Action();
  Q_INVOKABLE bool _mnuRes1_Action();
  Q_INVOKABLE bool _CloseMenu_Action();
  Q_INVOKABLE bool _FileAbout_Action();
  Q_INVOKABLE bool _EditCopy_Action();
  Q_INVOKABLE bool _EditRename_Action();
  Q_INVOKABLE bool _GeneratorPatchGenetics_Action();
  Q_INVOKABLE bool _EditWrite_Action();
  Q_INVOKABLE bool _EditInitialize_Action();
  Q_INVOKABLE bool _GeneratornanoM_Action();
  Q_INVOKABLE bool _OptionsShowRodo_Action();
  Q_INVOKABLE bool _EditPaste_Action();
  Q_INVOKABLE bool _OptionsResolution_Action();
  Q_INVOKABLE bool _MidiReceiveCurrentPanel_Action();
  Q_INVOKABLE bool _MidiMidiSetup_Action();
  Q_INVOKABLE bool _HelpOnLine_Action();

  // --- window events (the surface forwards its own)
  bool Event_MouseDown(int x, int y);
  void Event_MouseUp();
  void Event_Paint(QPainter& g);

  // The timers' ticks.
  void FlashTM_Action();
  void Timer1_Action();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit MMAIN(QWidget* opener);
  void Layout();
  void CreateControls();
  void Event_Open();
  void installHooks();
  void init_BUFF();
  void LabelPrint_NR(QPainter& g, int64_t box, const std::string& text);
  void setControls();
  void setControl(int64_t index);
  void openTypedEntry(int64_t box);
  void hideValText();
  void ValText_TextChange(const QString& text);
  void PopList_Change(int row);
  void PopList_DoubleClick();
  void ParC_ValueChanged(MMAIN_ParC* control);
  void GrandP_Key_ON(int key);
  void GrandP_Key_OFF(int key);
  void Pedal_MouseDown();
  void Pedal_MouseUp();
  void ModC_ValueChanged();
  void WheelC_ValueChanged();
  void WheelC_MouseUp();
  void AutoPl_MouseDown();
  void CurPName_MouseDown();
  void Parg_MouseDown(int64_t section, QPoint local, QPoint global);
  void setAutoPanel(bool on);

  bool pressTaken_ = false;
};
