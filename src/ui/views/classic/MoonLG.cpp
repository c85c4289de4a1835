/*
 * Builds and runs the Classic view's main window, of which at most one is kept open at a time. A
 * scroll area holds a dark background carrying the drawn panel, the top bar, the program bar, the
 * touch-surface read-out, the advanced panel host, a value-entry field and the logo. The model
 * reaches the window through ModelBridge signals, which refresh every control or just one. The
 * user's changes go the other way: a control's position is turned into a parameter value and sent
 * through RODO_Midi_Module::ChangeParam. The window sets A_____A.EDIT_LG_ON when it is built and
 * clears the edit flags when it closes.
 */
#include "ui/views/classic/MoonLG.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/UserDialogs.h"
#include "model/core/VdrVirClass.h"
#include "model/files/Rodo_Functions_Module.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/views/classic/ClassicRules.h"
#include "model/views/classic/ParLabel.h"
#include "ui/controls/MIDIIndicator.h"
#include "model/core/GonotGuard.h"
#include "ui/core/AppBase.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/core/HelpOnLine.h"
#include "ui/controls/EnvClass.h"
#include "ui/core/ModelBridge.h"
#include "ui/menus/MenuEdit.h"
#include "ui/resources/Pictures.h"
#include "ui/views/classic/AdvCont.h"
#include "ui/views/classic/BandC.h"
#include "ui/views/classic/BarMainClass.h"
#include "ui/views/classic/ClassicView_Hooks.h"
#include "ui/views/classic/MoonClass.h"
#include "ui/views/classic/Movable.h"
#include "ui/views/classic/RodoBarClass.h"

// The hook set for this view; its showBankSelect both enables the banks menu item in
// UpdateHookItems and is what _FileShowBanks_Action runs.
ClassicView_Hooks_Set ClassicViewHooks;

namespace {

// A QPointer turns null by itself once the window is deleted, and closeEvent clears it even
// earlier, so open() builds a fresh window after any close.
QPointer<MoonLG> g_window;

// The central widget: the dark background around and below the panel. A
// press on it is kept as the window's last press.
class Background : public QWidget {
 public:
  Background(MoonLG* window) : QWidget(window), window_(window) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x1B1B1B)); }
  // The position is in the background's own coordinates, which is where the program bar and other
  // children are placed.
  void mousePressEvent(QMouseEvent* e) override {
    window_->CurX = e->position().toPoint().x();
    window_->CurY = e->position().toPoint().y();
    // Ignoring the press lets it go on to the parent widgets; recording it must not consume it.
    e->ignore();
  }

 private:
  MoonLG* window_;
};

// The current value of parameter i, or 0 when its entry is empty.
int64_t par(int64_t i) {
  const auto& p = Module_New_Module::ParV[static_cast<std::size_t>(i)];
  return p ? p->xValue() : 0;
}

}  // namespace

// Null while no window is open.
MoonLG* MoonLG::exists() { return g_window.data(); }

// A window that already exists is reused, but it is refreshed from the model before it is shown,
// so it never shows stale values.
MoonLG* MoonLG::open() {
  if (!g_window) g_window = new MoonLG();
  g_window->DisplayRodo();
  g_window->show();
  g_window->raise();
  g_window->activateWindow();
  return g_window.data();
}

MoonLG::MoonLG() : QMainWindow(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Duvedid -Classic- Surface"));
  // The content scrolls only when the open advanced panel does not fit and
  // the window cannot grow to hold it; otherwise it fills the window exactly.
  Scroll = new QScrollArea(this);
  Scroll->setFrameShape(QFrame::NoFrame);
  Scroll->setWidgetResizable(true);
  Scroll->setFocusPolicy(Qt::NoFocus);
  {
    // The scroll area gets the background's colour, so any part of it the content does not cover
    // looks the same.
    QPalette pal = Scroll->palette();
    pal.setColor(QPalette::Window, QColor(0x1B1B1B));
    Scroll->setPalette(pal);
  }
  Central = new Background(this);
  Scroll->setWidget(Central);
  setCentralWidget(Scroll);
  setFocusPolicy(Qt::StrongFocus);

  // Creation order is stacking order.
  Movable2 = new Movable(Central);
  // Only a first place: rescale and closeAdvanced later put the logo 10 pixels under the panel.
  Movable2->setGeometry(44, 483, 191, 53);
  MoonC = new MoonClass(Central);
  // The panel sits under the top bar, which takes the first 20 pixels.
  MoonC->move(0, 20);
  MoonBarC = new RodoBarClass(Central);
  MoonBarC->move(0, 0);
  BarMainC = new BarMainClass(Central);
  // The program bar starts hidden and off to the left; BarMainC->ShowMe places it when it is
  // opened.
  BarMainC->move(-132, 256);
  BarMainC->hide();
  BarMainC->MoonC = MoonC;
  // The program bar's own field, kept here so its edits and its Return key can be handled by the
  // window.
  RenText = BarMainC->RenText;
  TCText = new QLabel(Central);
  TCText->setGeometry(361, 289, 193, 38);
  TCText->setStyleSheet(QStringLiteral("color: #54ABEB;"));
  {
    QFont f = QGuiApplication::font();
    f.setPixelSize(11);
    TCText->setFont(f);
  }
  TCText->hide();
  AdvC = new AdvCont(Central);
  // The host starts hidden and off-screen; opening the advanced panel gives it its real place and
  // its starting height.
  AdvC->setGeometry(-512, 306, static_cast<int>(ClassicRules::kHostWidth), static_cast<int>(ClassicRules::kHostHeight));
  AdvC->hide();
  tTimer = new QTimer(this);
  // Each 10 ms tick grows the advanced host by one step until it is fully open.
  tTimer->setInterval(10);
  connect(tTimer, &QTimer::timeout, this, &MoonLG::tTimer_Action);
  ValText = new QLineEdit(Central);
  // Hidden above the canvas until a control asks for it; MoonC_ShowCnt moves it next to that
  // control.
  ValText->setGeometry(141, -51, 57, 17);
  {
    QFont f = QGuiApplication::font();
    f.setPixelSize(11);
    ValText->setFont(f);
  }
  ValText->setStyleSheet(QStringLiteral("background: white; color: black;"));
  ValText->hide();
  // The filter limits which keys the field takes and hides it when it loses focus.
  ValText->installEventFilter(this);

  MoonC->TCText = TCText;
  MoonC->MoonBarC = MoonBarC;
  connect(MoonC, &MoonClass::ValueChanged, this, &MoonLG::MoonC_ValueChanged);
  connect(MoonC, &MoonClass::ShowCnt, this, &MoonLG::MoonC_ShowCnt);
  connect(MoonC, &MoonClass::HideCnt, this, [this] {
    if (ValText->isVisible()) ValText->hide();
  });
  connect(MoonBarC, &RodoBarClass::ShowMenu, this, &MoonLG::MoonBarC_ShowMenu);
  connect(BarMainC, &BarMainClass::ShowMenu, this, &MoonLG::BarMainC_ShowMenu);
  connect(RenText, &QLineEdit::textEdited, this, &MoonLG::RenText_TextChange);
  RenText->installEventFilter(this);
  Movable2->installEventFilter(this);
  // Only typed changes send; a text set by the window sends nothing.
  connect(ValText, &QLineEdit::textEdited, this, &MoonLG::ValText_TextChange);

  Menu = new MenuEdit(this);
  setMenuBar(Menu);
  Menu->AddMenuHandlers(this);
  UpdateHookItems();

  // Opening.
  A_____A.EDIT_QW_ON = false;
  A_____A.EDIT_LG_ON = true;
  BitResCheck();
  // The size is the content's; the menu bar comes on top of it.
  const auto size = ClassicRules::windowSizeFor(AppBase::ScreenWidth(800));
  const int w = static_cast<int>(size.width);
  const int h = static_cast<int>(size.height) + menuBarHeight(w);
  const QScreen* s = QGuiApplication::primaryScreen();
  const int top = s ? s->availableGeometry().top() : 0;
  // The window is placed at the screen's left edge and at the top of its usable area; rescale then
  // builds the panel for that width.
  setGeometry(0, top, w, h);
  resize(w, h);
  rescale(w);
  installHooks();
}

// Returns 0 when there is no menu widget or it was explicitly hidden.
int MoonLG::menuBarHeight(int width) const {
  const QWidget* bar = menuWidget();
  if (!bar || (bar->testAttribute(Qt::WA_WState_ExplicitShowHide) && bar->isHidden())) return 0;
  // A menu bar that the system draws outside the window has no height here.
  const int h = bar->heightForWidth(width);
  // heightForWidth returns -1 for a widget that has no height-for-width, and in that case the size
  // hint's height is used.
  return h >= 0 ? h : bar->sizeHint().height();
}

MoonLG::~MoonLG() {
  // A closed window has cleared the flags already, and they may belong to a
  // window opened since.
  if (g_window.isNull() || g_window == this) {
    A_____A.EDIT_LG_ON = false;
    A_____A.EDIT_QW_ON = false;
  }
}

// The base handler runs first; if the close was refused, nothing is torn down.
void MoonLG::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  // The timer is stopped so that no slide tick reaches the advanced host after closing.
  tTimer->stop();
  A_____A.EDIT_LG_ON = false;
  A_____A.EDIT_QW_ON = false;
  // The next opening builds a new window, even before this one is deleted.
  if (g_window == this) g_window = nullptr;
}

void MoonLG::installHooks() {
  // The model reaches the window through the bridge; Qt cuts these at closing.
  auto& bridge = ModelBridge::instance();
  connect(&bridge, &ModelBridge::classicDisplayRodo, this, [this] { DisplayRodo(); });
  connect(&bridge, &ModelBridge::classicDisplayControl, this, [this](qint64 i) { DisplayControl(i); });
  connect(&bridge, &ModelBridge::flashIn, MoonBarC->M_INDI, &MIDIIndicator::Trigger_IN);
  connect(&bridge, &ModelBridge::flashOut, MoonBarC->M_INDI, &MIDIIndicator::Trigger_OUT);
  connect(&bridge, &ModelBridge::flashKbd, MoonBarC->M_INDI, &MIDIIndicator::Trigger_KBD);
  connect(&bridge, &ModelBridge::midiServer, MoonBarC->M_INDI, &MIDIIndicator::ServerChanged);
  // Hands the advanced panel's EnvF and EnvV to EnvClass so the model can redraw them.
  EnvClass::InstallRedrawHooks(AdvC->EnvF, AdvC->EnvV);
}

// The host is shown only when its slide ends, so this is false while it is still sliding open.
bool MoonLG::advancedOpen() const { return AdvC->isVisible(); }

void MoonLG::DisplayRodo() {
  // GONOT is back to what it was at the end, however the refresh ends.
  GonotGuard guard;
  MoonC->SetLCD(A_____A.MV_Name[0], A_____A.MV_Name[1], false);
  // The bar shows the bank, program and name fields as ClassicRules::presetField formats them.
  MoonBarC->SetPatchName(QString::fromLatin1(ClassicRules::presetField(Rodo_Banks::Cur_PBN(), Rodo_Banks::Cur_PRG(),
                                                                       A_____A.MV_Name[0], A_____A.MV_Name[1])));
  // The category is shown counted from 1: CatBit 0 gives "1 - " followed by CatLabel[0], and a
  // CatBit out of range gives the number with an empty label.
  MoonBarC->SetParamerStat(QString::fromLatin1(std::to_string(A_____A.CatBit + 1) + " - " +
                                               (A_____A.CatBit >= 0 && A_____A.CatBit < 257
                                                    ? A_____A.CatLabel[static_cast<std::size_t>(A_____A.CatBit)]
                                                    : std::string())));
  // Controls 17 to 66 are set with no refresh, and the single reDraw at the end paints the panel
  // once instead of fifty times.
  for (int64_t i = 17; i <= 66; ++i) {
    // A value with no position leaves its control as it was.
    if (auto p = ClassicRules::positionFor(i, par(i))) MoonC->SetValue(i, *p, false);
  }
  if (AdvC->isVisible()) AdvC->DisplayCont();
  MoonC->reDraw(false);
}

void MoonLG::DisplayControl(int64_t i) {
  const auto kind = ClassicRules::kindOf(i);
  if (kind == ClassicRules::ControlKind::None) return;
  const auto p = ClassicRules::positionFor(i, par(i));
  if (!p) return;
  // Knobs go through SetValueCN and the other controls through SetValue; both are shown at once.
  if (kind == ClassicRules::ControlKind::Knob)
    MoonC->SetValueCN(i, *p, true);
  else
    MoonC->SetValue(i, *p, true);
  MoonBarC->SetParamerStat(QString::fromLatin1(Rodo_Edit_Module::ParLabel(i)));
}

// Raised only by the user's own changes on the panel, never by values set from the model.
void MoonLG::MoonC_ValueChanged(int index) {
  // EDIT_QW_ON stays false while the change is sent and is set true once it has gone.
  A_____A.EDIT_QW_ON = false;
  const int64_t p = MoonC->ParC[static_cast<std::size_t>(index)]->Value;
  // The control's position is turned into the parameter's value before it is sent.
  const int64_t v = ClassicRules::valueFor(index, p);
  RODO_Midi_Module::ChangeParam(index, static_cast<float>(v), false);
  const auto& entry = Module_New_Module::ParV[static_cast<std::size_t>(index)];
  MoonBarC->SetParamerStat(QString::fromLatin1(
      ClassicRules::editStatus(index, entry ? entry->Caption : std::string(), p, Rodo_Edit_Module::ParLabel(index))));
  // The parTalk hook is optional and runs only when it is set.
  if (MidiHooks.parTalk) MidiHooks.parTalk(index);
  A_____A.EDIT_QW_ON = true;
}

void MoonLG::MoonC_ShowCnt(int index, int x, int y) {
  if (index < 0) return;
  ValText->hide();
  // x and y are relative to the panel; adding the panel's position gives the field's place on the
  // background.
  ValText->move(MoonC->x() + x, MoonC->y() + y);
  ValText->show();
  // A resolution of 0 counts as 1, which keeps the division below from dividing by zero.
  const int64_t res = A_____A.BITRES == 0 ? 1 : A_____A.BITRES;
  // Only knobs are shown divided by the resolution, using integer division: with BITRES 256, a
  // value of 600 shows as 2.
  ValText->setText(QString::number(par(index) / (ClassicRules::kindOf(index) == ClassicRules::ControlKind::Knob ? res : 1)));
  ValText->selectAll();
  // Remembers which control the typed text will go to.
  ValTextIndex = index;
}

void MoonLG::ValText_TextChange(const QString& text) {
  // Text set while GONOT is up is not sent.
  if (A_____A.GONOT) return;
  const QByteArray bytes = text.toLatin1();
  // More than six characters are ignored.
  if (bytes.size() > 6) return;
  // The number at the start of the text; 0 when there is none.
  int64_t n = 0;
  // Reads the leading digits only: "12a" gives 12 and "a" gives 0.
  for (char ch : bytes) {
    if (ch < '0' || ch > '9') break;
    n = n * 10 + (ch - '0');
  }
  const int64_t i = ValTextIndex;
  // The resolution scales the knobs only: a switch or selector is typed as it is.
  const int64_t res = A_____A.BITRES == 0 ? 1 : A_____A.BITRES;
  // With BITRES 256, typing 2 into a knob gives 512 before clamping, while a switch gets 2 as
  // typed.
  double c = static_cast<double>(n) * (ClassicRules::kindOf(i) == ClassicRules::ControlKind::Knob ? res : 1);
  const double mx = A_____A.SlidMax[static_cast<std::size_t>(i)];
  const double mn = A_____A.SlidMin[static_cast<std::size_t>(i)];
  // The value is clamped to the control's SlidMin and SlidMax, so typing past the top sends the
  // maximum.
  if (c > mx) c = mx;
  if (c < mn) c = mn;
  const auto v = static_cast<int64_t>(c);
  RODO_Midi_Module::ChangeParam(i, static_cast<float>(v), false);
}

bool MoonLG::eventFilter(QObject* watched, QEvent* event) {
  // Painting the logo here and returning true keeps Movable's own paint handler from running, even
  // when there is no logo picture.
  if (watched == Movable2 && event->type() == QEvent::Paint) {
    // The logo at its own size, 20 pixels in.
    if (const QImage* logo = _x_rodo3db::rodo3db()) {
      QPainter g(Movable2);
      g.drawImage(QPoint(20, 0), *logo);
    }
    return true;
  }
  if (watched == RenText && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Return ends the editing; what was typed has been sent already.
      RenText->hide();
      setFocus();
      return true;
    }
    return false;
  }
  if (watched == ValText) {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      const int key = k->key();
      // Qt gives keypad digits the same key codes as the main row, so they count as digits too.
      const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
      const bool editing = key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left ||
                           key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
      if (!digit && !editing) {
        // A key that hides the field is consumed: it must not reach the text.
        ValText->hide();
        return true;
      }
      return false;
    }
    // Losing focus hides the field without sending anything else.
    if (event->type() == QEvent::FocusOut) ValText->hide();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MoonLG::MoonBarC_ShowMenu(int index) {
  // Asking for the program bar while it is already open does nothing at all, not even the LCD
  // redraw.
  if (index == 1 && BarMainC->isVisible()) return;
  if (index == 10) {
    // Index 10 toggles the advanced panel; a click while it is still sliding finds the host hidden
    // and starts the slide over from its starting height.
    if (AdvC->isVisible()) {
      closeAdvanced();
      giveBackGrowth();
    } else {
      // The host is centred for the current viewport width and placed under the top bar, and the
      // panel moves down under it.
      AdvC->setGeometry(static_cast<int>(ClassicRules::hostLeft(Scroll->viewport()->width())),
                        MoonBarC->y() + MoonBarC->height(), static_cast<int>(ClassicRules::kHostWidth),
                        static_cast<int>(ClassicRules::kHostStartHeight));
      MoonC->move(0, AdvC->y() + AdvC->height());
      holdHost();
      tTimer->start();
    }
  }
  // Any other request closes the program bar and redraws the LCD from the names the panel holds.
  BarMainC->closeBar();
  MoonC->SetLCD(MoonC->CName[0], MoonC->CName[1], true);
  if (index == 1) {
    // The program bar opens at a fixed place just under the top bar.
    CurX = 12;
    CurY = 20;
    BarMainC->ShowMe(CurX, CurY);
  }
}

void MoonLG::BarMainC_ShowMenu(int index) {
  // The index is clamped only to pick a box, so any index reads a valid entry while the switch
  // still sees the real one.
  const LabelObject& box = BarMainC->ParC[static_cast<size_t>(std::clamp(index, 0, 5))];
  switch (index) {
    case 2:
      // The category list opens just under the box, in background coordinates.
      PopUpList(999, BarMainC->x() + static_cast<int>(box.Left),
                BarMainC->y() + static_cast<int>(box.Top + box.Height));
      break;
    case 3:
      if (BankWindowHooks.writeEdits) BankWindowHooks.writeEdits(this);
      break;
    case 4:
      Midi_Duvedid_Module::Dump_Reqest(5, 0);
      break;
    default:
      break;
  }
}

void MoonLG::PopUpList(int code, int, int) {
  if (code != 999) return;
  const int row = UserDialogs::current().popUpMenu(PopUpEntry::list(ClassicRules::categoryRows()), 0, 0);
  // A negative row means the menu was dismissed.
  if (row < 0) return;
  // The chosen category is stored, the whole program is sent, and the program bar's category field
  // shows the new text.
  Module_New_Module::StoreCategory(row, ParamOrigin::Editor);
  BarMainClass::SendWholeProgram();
  BarMainC->Draw_Control(2, ClassicRules::categoryText(A_____A.CatBit), true);
}

void MoonLG::RenText_TextChange(const QString& text) {
  if (A_____A.GONOT) return;
  // Each edit goes straight to the program bar field named by TextIndex, so Return only has to
  // close the field.
  BarMainC->SetText(BarMainC->TextIndex, text, true);
}

void MoonLG::BitResCheck() { Menu->BitResCheck(); }

// Each menu item is enabled only while its hook is set; a name with no menu item is skipped.
void MoonLG::UpdateHookItems() {
  const auto& b = BankWindowHooks;
  const auto& c = ClassicViewHooks;
  const std::pair<const char*, bool> items[] = {
      {"FileShowBanks", bool(c.showBankSelect)},
      {"FilePhantomPresetBanks", bool(b.showPhantomBanks)},
      {"EditWrite", bool(b.writeEdits)},
      {"MidiMidiSetup", bool(b.showMidiSetup)},
      {"SoundGeneratorsPresetGenetics", bool(b.showGeneratorGenetics)},
      {"SoundGeneratorsPresetMorpher", bool(b.showGeneratorMorpher)},
      {"GeneratornanoM", bool(b.showNanoM)},
      {"GeneratorPatchGenetics", bool(b.showOldGenetics)},
      {"OptionsShowRodo", bool(b.showSmallPanel)},
      {"OptionsXYPad", bool(b.showXYPad)},
      {"OptionsVPiano", bool(b.showVPiano)},
      {"FileAbout", bool(b.showAbout)},
  };
  for (const auto& [name, on] : items)
    if (QAction* a = Menu->item(QString::fromLatin1(name))) a->setEnabled(on);
}

namespace {
// Returns true whether or not the hook is set; a hook that is not set does nothing.
bool run(const std::function<void()>& hook) {
  if (hook) hook();
  return true;
}
}  // namespace

bool MoonLG::_CloseMenu_Action() {
  close();
  return true;
}
bool MoonLG::_EditCopy_Action() {
  Rodo_Functions_Module::COPYPANELFUN();
  return true;
}
bool MoonLG::_EditInitialize_Action() {
  Rodo_Functions_Module::INITIALPANELFUN();
  return true;
}
bool MoonLG::_EditPaste_Action() {
  Rodo_Functions_Module::PASTEPANELFUN();
  return true;
}
bool MoonLG::_EditRename_Action() {
  // The new name is typed into the program bar: open it as the program field does.
  MoonBarC_ShowMenu(1);
  return true;
}
bool MoonLG::_EditWrite_Action() {
  if (BankWindowHooks.writeEdits) BankWindowHooks.writeEdits(this);
  return true;
}
bool MoonLG::_GeneratornanoM_Action() { return run(BankWindowHooks.showNanoM); }
bool MoonLG::_GeneratorPatchGenetics_Action() { return run(BankWindowHooks.showOldGenetics); }
bool MoonLG::_HelpContents_Action() { return true; }
bool MoonLG::_HelpOnLine_Action() {
  HelpOnLine::Open();
  return true;
}
bool MoonLG::_MidiMidiSetup_Action() { return run(BankWindowHooks.showMidiSetup); }
bool MoonLG::_MidiReceiveCurrentPanel_Action() {
  Midi_Duvedid_Module::Dump_Reqest(5, 0);
  return true;
}
// The two resolution items set BITRES to 256 or 1 and update the menu's check marks.
bool MoonLG::_mnuRes0_Action() {
  A_____A.BITRES = 256;
  BitResCheck();
  return true;
}
bool MoonLG::_mnuRes1_Action() {
  A_____A.BITRES = 1;
  BitResCheck();
  return true;
}
bool MoonLG::_OptionsShowRodo_Action() { return run(BankWindowHooks.showSmallPanel); }
bool MoonLG::_OptionsVPiano_Action() { return run(BankWindowHooks.showVPiano); }
bool MoonLG::_FileAbout_Action() { return run(BankWindowHooks.showAbout); }
bool MoonLG::_FileShowBanks_Action() { return run(ClassicViewHooks.showBankSelect); }
bool MoonLG::_OptionsDisplaySettings_Action() {
  // Qt::UniqueConnection means that opening the dialog again does not add a second connection when
  // the same dialog comes back.
  connect(BandC::ShowFor(this, MoonC), &BandC::canvasWidthChanged, this, &MoonLG::canvasResized, Qt::UniqueConnection);
  return true;
}
bool MoonLG::_FilePhantomPresetBanks_Action() { return run(BankWindowHooks.showPhantomBanks); }
bool MoonLG::_OptionsXYPad_Action() { return run(BankWindowHooks.showXYPad); }
bool MoonLG::_SoundGeneratorsPresetGenetics_Action() { return run(BankWindowHooks.showGeneratorGenetics); }
bool MoonLG::_SoundGeneratorsPresetMorpher_Action() { return run(BankWindowHooks.showGeneratorMorpher); }

void MoonLG::tTimer_Action() {
  // On each tick the host takes the height ClassicRules::slideTick gives, and the panel follows
  // right under it.
  const auto step = ClassicRules::slideTick(AdvC->height());
  AdvC->resize(AdvC->width(), static_cast<int>(step.height));
  MoonC->move(0, AdvC->y() + static_cast<int>(step.height));
  // Only when the slide ends is the host shown and raised above the panel; this is when
  // advancedOpen becomes true.
  if (step.done) {
    AdvC->show();
    AdvC->raise();
    tTimer->stop();
  }
}

void MoonLG::closeAdvanced() {
  tTimer->stop();
  AdvC->hide();
  // The host is pushed far to the left as well as hidden.
  AdvC->move(-2000, AdvC->y());
  MoonC->move(0, MoonBarC->y() + MoonBarC->height());
  // The logo goes back to 10 pixels under the panel.
  Movable2->move(Movable2->x(), MoonC->y() + MoonC->height() + 10);
  // The content is the window's again.
  Central->setMinimumSize(0, 0);
}

// The host's right edge, and the bottom it reaches at its full height under the top bar.
QSize MoonLG::hostExtent() const {
  return QSize(AdvC->x() + static_cast<int>(ClassicRules::kHostWidth),
               MoonBarC->y() + MoonBarC->height() + static_cast<int>(ClassicRules::kHostHeight));
}

// For example, if 900 pixels are needed and the scroll area has 700, 200 are missing; if the
// screen has room for only 150, the window grows by 150 and the rest scrolls.
void MoonLG::holdHost() {
  const QSize need = hostExtent();
  // The content never shrinks below the host; what the window cannot show scrolls.
  Central->setMinimumSize(need);
  const int missing = need.height() - Scroll->height();
  if (missing <= 0 || isFullScreen() || isMaximized()) return;
  // The window grows downwards as far as the screen has room.
  int room = missing;
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect avail = s->availableGeometry();
    // The thickness of the frame under the client area, so the frame's bottom edge stays on the
    // screen.
    const int frameBelow = frameGeometry().bottom() - geometry().bottom();
    room = std::min(missing, avail.bottom() - frameBelow - geometry().bottom());
  }
  if (room <= 0) return;
  // ownResize_ makes resizeEvent ignore this resize, which would otherwise close the panel it is
  // opening for.
  ownResize_ = true;
  resize(width(), height() + room);
  ownResize_ = false;
  // The growth adds up, so giveBackGrowth can shrink the window by the same total.
  grownBy_ += room;
}

void MoonLG::giveBackGrowth() {
  if (grownBy_ <= 0) return;
  // The recorded growth is cleared before shrinking, so it is given back only once.
  const int by = grownBy_;
  grownBy_ = 0;
  ownResize_ = true;
  resize(width(), height() - by);
  ownResize_ = false;
}

void MoonLG::rescale(int width) {
  rescalePending_ = false;
  // A width of 0 or less means the scroll area's current width, or the window's when the scroll
  // area has none yet.
  if (width <= 0) width = Scroll->width() > 0 ? Scroll->width() : this->width();
  // A nonzero Custom width on the panel takes precedence over the window's width.
  MoonC->Resize(MoonC->Custom != 0 ? MoonC->Custom : width);
  Movable2->move(Movable2->x(), MoonC->y() + MoonC->height() + 10);
}

void MoonLG::canvasResized() {
  // The panel's size changed, so an open advanced panel is closed and the window returns to its
  // earlier height.
  if (AdvC->isVisible()) {
    closeAdvanced();
    giveBackGrowth();
  }
  Movable2->move(Movable2->x(), MoonC->y() + MoonC->height() + 10);
}

void MoonLG::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The window's own growth for the advanced panel changes nothing else.
  if (ownResize_) return;
  // A size the user chose is kept: the panel closes and the growth is forgotten.
  grownBy_ = 0;
  // Open or not, the host is closed at a size the user chose, because its place depended on the
  // old width.
  if (AdvC->isVisible()) closeAdvanced();
  // One rescale for the last size of a burst.
  if (!rescalePending_) {
    rescalePending_ = true;
    // A zero-time single shot runs after the pending resizes, and rescalePending_ lets only one be
    // queued.
    QTimer::singleShot(0, this, [this] { rescale(); });
  }
}

void MoonLG::playKey(const std::string& key) { Midi_Duvedid_Module::PlayNoteON(key); }

void MoonLG::keyPressEvent(QKeyEvent* event) {
  // Keys that the text fields leave alone play nothing.
  QWidget* focus = QApplication::focusWidget();
  if (focus == RenText || focus == ValText) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // The key's text is played as Latin-1; keys that have no text play nothing but still update the
  // status.
  const QByteArray t = event->text().toLatin1();
  if (!t.isEmpty()) playKey(std::string(t.constData(), static_cast<std::size_t>(t.size())));
  MoonBarC->SetParamerStat(QString::fromLatin1(A_____A.StatusStr));
  QMainWindow::keyPressEvent(event);
}

void MoonLG::changeEvent(QEvent* event) {
  // When the window becomes active, it takes the focus back and brings the resolution checks and
  // the enabled menu items up to date.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    setFocus();
    BitResCheck();
    UpdateHookItems();
  }
  QMainWindow::changeEvent(event);
}
