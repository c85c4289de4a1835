/*
 * Builds the update chooser and its two edition windows. The chooser hands over to the keyboard or
 * rack edition window and then closes. Each edition window loads one of its four update files into
 * A_____A.SYSEXSTR, marks the update pending and asks for the update window through MidiHooks. The
 * open windows are tracked by g_chooser and by two QPointer slots keyed "KBD" and "RME".
 * End_Window clears the pending mark, so data left behind is never sent by a later bank transmit.
 */
#include "ui/transfer/OS_Firmware340.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "model/core/A_____A.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "ui/resources/ResourceFiles.h"

namespace {

OS_Firmware340* g_chooser = nullptr;
// QPointer becomes null by itself when its window is deleted on close, so a slot never points at a
// destroyed window.
QPointer<OS_FirmwareEdition> g_kbd, g_rme;

const char* const kTitle = "Duvedid OS Firmware 3.5";
const char* const kWarning =
    "Warning: Updating the Duvedid OS may erase all User Preset and replace them with factory preset banks. ";
const char* const kInstructions =
    "To update Duvedid: Press MASTER button on the Duvedid and scroll down to 'Receive Update'. Press ENTER and "
    "select YES to delete OS.\n \nWe recommend that you send Bank B first followed by banks D, A, C and D if you "
    "update from OS 3.1 and earlier. If the OS 3.4 is already loaded to the Duvedid then follow instructions on the "
    "Duvedid LCD.";

// Modal dialog frame: a close box, no minimise or maximise box, fixed size.
void SetUpFrame(QDialog* w, int width, int height) {
  w->setWindowTitle(kTitle);
  w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  w->setWindowModality(Qt::ApplicationModal);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setFixedSize(width, height);
}

QLabel* Text(QWidget* parent, const QString& text, int x, int y, int w, int h, int px, bool bold, bool centred) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, w, h);
  QFont f = l->font();
  f.setPixelSize(px);
  f.setBold(bold);
  l->setFont(f);
  if (centred) l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(!centred);
  if (!centred) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QPushButton* Button(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
  auto* b = new QPushButton(caption, parent);
  b->setGeometry(x, y, w, h);
  b->setAutoDefault(false);
  return b;
}

// Maps a tag to its slot. An unknown tag gives nullptr, which current() and ShowWindow() pass on
// as nullptr.
QPointer<OS_FirmwareEdition>* Slot(const std::string& tag) {
  if (tag == "KBD") return &g_kbd;
  if (tag == "RME") return &g_rme;
  return nullptr;
}

}  // namespace

// --- the edition chooser --------------------------------------------------

OS_Firmware340* OS_Firmware340::current() {
  return g_chooser;
}

OS_Firmware340* OS_Firmware340::ShowWindow() {
  if (g_chooser == nullptr) g_chooser = new OS_Firmware340();
  // open() returns at once, so the caller goes on while the chooser is up.
  g_chooser->open();
  g_chooser->raise();
  return g_chooser;
}

OS_Firmware340::OS_Firmware340() {
  SetUpFrame(this, 347, 142);
  StaticText1 = Text(this, kTitle, 28, 1, 290, 20, 12, true, true);
  PushB[1] = Button(this, "Duvedid Keyboards", 93, 32, 160, 22);
  // Index 0 is the rack and index 1 the keyboards. PushB_Action turns 0 into "RME" and anything
  // else into "KBD".
  PushB[0] = Button(this, "Duvedid Rack (RME)", 93, 66, 160, 22);
  PushButton1 = Button(this, "Cancel", 133, 100, 80, 22);
  PushButton1->setDefault(true);
  for (int i = 0; i < 2; ++i) connect(PushB[i], &QPushButton::clicked, this, [this, i] { PushB_Action(i); });
  connect(PushButton1, &QPushButton::clicked, this, [this] { close(); });
}

OS_Firmware340::~OS_Firmware340() {
  if (g_chooser == this) g_chooser = nullptr;
}

void OS_Firmware340::End_Window(int /*r*/) {
  if (g_chooser == this) g_chooser = nullptr;
}

void OS_Firmware340::PushB_Action(int index) {
  // The chooser is hidden before the edition window appears and closed only after. The close runs
  // End_Window, which frees g_chooser.
  hide();
  OS_FirmwareEdition::ShowWindow(index == 0 ? "RME" : "KBD");
  close();
}

// --- the edition windows --------------------------------------------------

OS_FirmwareEdition* OS_FirmwareEdition::current(const std::string& tag) {
  QPointer<OS_FirmwareEdition>* slot = Slot(tag);
  return slot ? slot->data() : nullptr;
}

OS_FirmwareEdition* OS_FirmwareEdition::ShowWindow(const std::string& tag) {
  QPointer<OS_FirmwareEdition>* slot = Slot(tag);
  if (slot == nullptr) return nullptr;
  // A window whose tag already has an open one is only raised, so there is never a second window
  // of the same tag.
  if (slot->isNull()) {
    if (tag == "KBD")
      *slot = new OS_Firmware340K();
    else
      *slot = new OS_Firmware340R();
  }
  (*slot)->open();
  (*slot)->raise();
  return slot->data();
}

void OS_FirmwareEdition::CloseWindow(const std::string& tag) {
  if (OS_FirmwareEdition* w = current(tag)) {
    w->close();
    // Gone at once: the backup shows a fresh one of the same tag afterwards.
    *Slot(tag) = nullptr;
  }
}

// The Design fixes the height and the button tops of the edition. files_ keeps its four functions
// for PushB_Action.
OS_FirmwareEdition::OS_FirmwareEdition(std::string tag, const Design& d) : Tag(std::move(tag)), files_(d.files) {
  SetUpFrame(this, 442, d.height);
  StaticText1 = Text(this, d.heading, 20, 0, 402, 20, 12, true, true);
  StaticText3 = Text(this, kWarning, 10, 23, 422, 36, 11, false, false);
  PushBup = Button(this, "Backup", 166, 65, 110, 22);
  StaticText2 = Text(this, kInstructions, 10, 99, 422, 95, 11, false, false);
  static const char* const kCaptions[4] = {"Send Bank A", "Send Bank B", "Send Bank C", "Send Bank D"};
  // Created in the order of the design, B first: it stands on top and is the default.
  for (int i : {1, 0, 2, 3}) {
    // sendTops is indexed A to D, whatever the creation order. For the keyboards, B is at 200,
    // then A at 233, C at 267 and D at 301.
    PushB[i] = Button(this, kCaptions[i], 141, d.sendTops[i], 160, 22);
    connect(PushB[i], &QPushButton::clicked, this, [this, i] { PushB_Action(i); });
  }
  PushB[1]->setDefault(true);
  PushButton1 = Button(this, "Cancel", 181, d.cancelTop, 80, 22);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  connect(PushBup, &QPushButton::clicked, this, [this] { PushBup_Action(); });
}

OS_FirmwareEdition::~OS_FirmwareEdition() = default;

void OS_FirmwareEdition::PushB_Action(int index) {
  // Index 0 to 3 picks the file for bank A to D. The file function returns the data, which is
  // copied into SYSEXSTR.
  A_____A.SYSEXSTR = files_[static_cast<size_t>(index)]();
  // The pending mark makes M_UP show its sending text; M_UP clears it at Start.
  A_____A.Update_ON = 1;
  // The sender is modal; this window stays behind it for the next file.
  if (MidiHooks.showUpdateWindow) MidiHooks.showUpdateWindow();
}

void OS_FirmwareEdition::PushButton1_Action() {
  close();
}

void OS_FirmwareEdition::PushBup_Action() {
  const std::string tag = Tag;  // this window is closed by the backup
  Rodo_Functions_Module::TRANSMITBackUp(99, tag);
}

void OS_FirmwareEdition::End_Window(int /*r*/) {
  A_____A.Update_ON = 0;
  // Ended, the window is no longer the open one of its tag, even before it is destroyed.
  QPointer<OS_FirmwareEdition>* slot = Slot(Tag);
  // The slot is cleared only while it still holds this window. That way a newer window of the same
  // tag, opened after CloseWindow, is not forgotten.
  if (slot != nullptr && slot->data() == this) *slot = nullptr;
}

// Keyboard layout: 373 high, Cancel at 345, with the four keyboard files for banks A to D.
OS_Firmware340K::OS_Firmware340K()
    : OS_FirmwareEdition("KBD", {"Duvedid OS Firmware 3.5 - Keyboards only!",
                                 373,
                                 {233, 200, 267, 301},
                                 345,
                                 {&_x_k_bank_A_350::k_bank_A_350, &_x_k_bank_B_350::k_bank_B_350,
                                  &_x_k_bank_C_350::k_bank_C_350, &_x_k_bank_D_350::k_bank_D_350}}) {}

// Rack layout: 387 high, Cancel at 352, with the four rack files in the same A to D order.
OS_Firmware340R::OS_Firmware340R()
    : OS_FirmwareEdition("RME", {"Duvedid OS Firmware 3.5 - Rack (RME) only!",
                                 387,
                                 {240, 206, 277, 311},
                                 352,
                                 {&_x_RME_bank_A_350::RME_bank_A_350, &_x_RME_bank_B_350::RME_bank_B_350,
                                  &_x_RME_bank_C_350::RME_bank_C_350, &_x_RME_bank_D_350::RME_bank_D_350}}) {}
