/*
 * Builds and drives the single V-Piano tool window: the constructor lays out the keyboard, the two
 * wheels and two clickable labels, and wires each control to a MIDI message on the channel held in
 * A_____A.Midi_CH. Key presses go through JOY::FirePiano with the global velocity, while key
 * releases and wheel moves go straight to Midi_Module::Send_CC. The two labels open pop-up menus
 * that rewrite the global channel and velocity. Event_Activate copies those globals back into the
 * labels whenever the window is activated, since other code may change them.
 * Module_New_Module::VPiano_Win is true from construction until close or destruction.
 */
#include "ui/midi/VPiano.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/UserDialogs.h"
#include "model/midi/JOY.h"
#include "model/midi/Midi_Module.h"
#include "ui/controls/GrandPiano_Class.h"
#include "ui/midi/MidiControls.h"
#include "ui/resources/Pictures.h"
#include "ui/core/Latin1.h"

namespace {
// The one window; instance() makes it, and release() and the destructor clear it, so a window
// deleted on close is built afresh on the next call.
VPiano* g_instance = nullptr;

// Only the low four bits count, so the result is always 0 to 15 and can be added to a status byte;
// for example Midi_CH 17 gives 1, and a modulation message then goes out as 0xB1.
int64_t channel() {
  return A_____A.Midi_CH & 0x0F;
}

// Every label starts with the text "Ch"; Event_Activate replaces it with the channel or velocity
// once the window is activated.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& at, int px, const QString& tip) {
  auto* l = new QLabel("Ch", parent);
  l->setObjectName(name);
  l->setGeometry(at);
  QFont f = l->font();
  f.setPixelSize(px);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
  l->setPalette(p);
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setToolTip(tip);
  l->setCursor(Qt::PointingHandCursor);
  return l;
}
}  // namespace

VPiano* VPiano::instance() {
  if (!g_instance) g_instance = new VPiano();
  return g_instance;
}

VPiano* VPiano::existing() {
  return g_instance;
}

void VPiano::release() {
  delete g_instance;
  g_instance = nullptr;
}

// Creates the window if needed, then brings it to the front and gives it focus.
void VPiano::Show() {
  VPiano* w = instance();
  w->show();
  w->raise();
  w->activateWindow();
}

VPiano::VPiano() : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                        Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint) {
  setObjectName("VPiano");
  setWindowTitle("V-Piano");
  setFixedSize(kWidth, kHeight);
  // Closing deletes the window, and its destructor then clears g_instance, so instance() cannot
  // return a deleted window.
  setAttribute(Qt::WA_DeleteOnClose);
  QFont system(QStringLiteral("Arial"));
  system.setPixelSize(12);
  setFont(system);

  GrandPiano = new GrandPiano_Class(this, QColor(0x29, 0x29, 0x29), true);
  GrandPiano->setObjectName("GrandPiano");
  GrandPiano->move(116, 26);
  ModC11 = MidiControls::makeWheel(30, this);
  ModC11->setObjectName("ModC11");
  ModC11->setGeometry(76, 17, 19, 90);
  ModC11->Open();
  ModC11->SetValue(0);
  WheelC11 = MidiControls::makeWheel(31, this);
  WheelC11->setObjectName("WheelC11");
  WheelC11->setGeometry(36, 17, 18, 90);
  WheelC11->Open();  // shows 64
  midibox = makeLabel(this, "midibox", QRect(125, 5, 40, 13), 11, "MIDI Channel");
  LabVol = makeLabel(this, "LabVol", QRect(177, 5, 46, 13), 12, "Piano Note Velocity");

  connect(GrandPiano, &GrandPiano_Class::Key_ON, this, [this](int k) { GrandPiano_Key_ON(k); });
  connect(GrandPiano, &GrandPiano_Class::Key_OFF, this, [this](int k) { GrandPiano_Key_OFF(k); });
  // The modulation wheel sends controller 1 with the wheel's value on status 0xB0 plus the
  // channel, and shows the value in the keyboard's status line.
  connect(ModC11, &Parameter::ValueChanged, this, [this] {
    const int64_t v = ModC11->Value;
    GrandPiano->SetParamerStat(QStringLiteral("Modul: %1").arg(v));
    Midi_Module::Send_CC(true, 0xB0 + channel(), 1, v);
  });
  // The pitch wheel passes status 0xE0 plus the channel, 0 as the first data byte and the wheel
  // value as the second.
  connect(WheelC11, &Parameter::ValueChanged, this, [this] {
    const int64_t v = WheelC11->Value;
    GrandPiano->SetParamerStat(QStringLiteral("Pitch: %1").arg(v));
    Midi_Module::Send_CC(true, 0xE0 + channel(), 0, v);
  });
  // The pitch wheel's release reaches the window through this filter.
  WheelC11->installEventFilter(this);
  // Left presses on the two labels are caught in eventFilter, which opens their pop-up menus.
  midibox->installEventFilter(this);
  LabVol->installEventFilter(this);

  // Stays true until closeEvent or the destructor sets it back to false.
  Module_New_Module::VPiano_Win = true;
}

VPiano::~VPiano() {
  Module_New_Module::VPiano_Win = false;
  if (g_instance == this) g_instance = nullptr;
}

// A left release on the pitch wheel snaps it back to 64 and sends 0x40 at once; the release is not
// consumed, so the wheel still receives it. A left press on either label opens its menu and is
// consumed.
bool VPiano::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && watched == WheelC11 &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    WheelC11->SetValue(64);
    Midi_Module::Send_CC(true, 0xE0 + channel(), 0, 0x40);
  } else if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    if (watched == midibox) {
      midibox_MouseDown();
      return true;
    }
    if (watched == LabVol) {
      LabVol_MouseDown();
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void VPiano::GrandPiano_Key_ON(int key) {
  // Key indices are offset by 53, so key 0 plays note 53 and key 7 plays note 60. A note outside
  // KeyListCol leaves the name empty instead of indexing past the end.
  const int64_t note = key + 53;
  JOY::FirePiano(note, A_____A.MidiVolume);
  std::string name;
  if (note >= 0 && note < static_cast<int64_t>(A_____A.KeyListCol.size()))
    name = A_____A.KeyListCol[static_cast<size_t>(note)];
  GrandPiano->SetParamerStat(QStringLiteral("Play Chn: %1 Key: %2 Vel: %3")
                                 .arg(channel() + 1)
                                 .arg(Latin1(name))
                                 .arg(A_____A.MidiVolume));
}

void VPiano::GrandPiano_Key_OFF(int key) {
  // Note-off goes out directly as status 0x80 plus the channel, with the same key + 53 offset as
  // note-on and a second data byte of 0.
  Midi_Module::Send_CC(true, 0x80 + channel(), key + 53, 0);
}

void VPiano::midibox_MouseDown() {
  std::vector<std::string> items;
  for (int i = 1; i <= 16; ++i) items.push_back("Channel: " + std::to_string(i));
  // The menu index is the channel minus one, because entry 0 reads "Channel: 1". A dismissed menu
  // or any index outside 0 to 15 changes nothing.
  const int i = UserDialogs::current().popUpMenu(PopUpEntry::list(items), -1, -1);
  if (i < 0 || i > 15) return;
  A_____A.Midi_CH = i;
  midibox->setText(QStringLiteral("Chn. %1").arg(i + 1));
}

void VPiano::LabVol_MouseDown() {
  std::vector<std::string> items;
  // 26 entries: 5, 10 … 125, then 127. Index i maps to 5 × (i + 1), so i = 2 gives 15, and the
  // last index, 25, gives 127.
  for (int v = 5; v <= 125; v += 5) items.push_back("Velocity: " + std::to_string(v));
  items.push_back("Velocity: 127");
  const int i = UserDialogs::current().popUpMenu(PopUpEntry::list(items), -1, -1);
  if (i < 0 || i > 25) return;
  A_____A.MidiVolume = i == 25 ? 127 : 5 * (i + 1);
  LabVol->setText(QStringLiteral("Vel.%1").arg(A_____A.MidiVolume));
}

// Runs on every window activation through event(), so the labels show the current globals even
// after another window has changed them.
void VPiano::Event_Activate() {
  LabVol->setText(QStringLiteral("Vel.%1").arg(A_____A.MidiVolume));
  midibox->setText(QStringLiteral("Chn. %1").arg(A_____A.Midi_CH + 1));
}

bool VPiano::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Event_Activate();
  return QWidget::event(e);
}

// Draws the background picture when it is available; otherwise fills with the same dark grey given
// to the keyboard.
void VPiano::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (const QImage* back = _x_Piano_Back::Piano_Back())
    p.drawImage(QRect(0, 0, back->width(), back->height()), *back);
  else
    p.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}

void VPiano::closeEvent(QCloseEvent* e) {
  // The window is accepted for closing and, being delete-on-close, is then destroyed; the flag is
  // cleared here and again in the destructor.
  Module_New_Module::VPiano_Win = false;
  e->accept();
}
