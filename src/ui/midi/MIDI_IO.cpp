/*
 * Runs the MIDI Setup window, a single instance held in g_instance. It has three port lists
 * (input, output and controller keyboard), a global channel box, and a status line that shows
 * whether the device answered a poll. DisplayDevices refreshes the port layer, fills the lists
 * from Midi_Module's name tables, selects the saved numbers inside a GonotGuard scope, and then
 * polls. The selection handlers write the chosen row into Midi_Module and activate that port
 * through Midi_OSX_Module before polling again. TimerConn blinks the "Not Connected" status and
 * relists when the ports change or the poll may have been lost.
 */
#include "ui/midi/MIDI_IO.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "port/MidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "ui/core/OutputPort.h"
#include "ui/midi/MidiControls.h"
#include "ui/midi/VPiano.h"
#include "ui/resources/ImageOps.h"

namespace {

// The window reached through instance(). End_Window and the destructor clear it only while it
// still points at that window.
MIDI_IO* g_instance = nullptr;

const QColor kCellText(0xCD, 0xE2, 0xFC);

// Black cells; the selected row's text black on a light highlight.
class PortCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Fills black first, then paints the highlight over it for the selected row, so no style
  // background shows through.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, QColor(0, 0, 0));
    if (selected) p->fillRect(option.rect, kCellText);
    QFont f = option.font;
    f.setPixelSize(12);
    p->setFont(f);
    p->setPen(selected ? QColor(0, 0, 0) : kCellText);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect r = option.rect.adjusted(3, 0, -2, 0);
    // ElideNone hands back the text unshortened; the rectangle decides how much of a long name is
    // shown.
    p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, p->fontMetrics().elidedText(text, Qt::ElideNone, r.width()));
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // Rows are fixed at 20 px, whatever height the style would give.
    s.setHeight(20);
    return s;
  }
};

// Two fixed columns, a 20 px port number and a 300 px name, with no header and at most one
// selected row.
QTreeWidget* makePortList(QWidget* parent, const char* name, const QRect& at) {
  auto* l = new QTreeWidget(parent);
  l->setObjectName(name);
  l->setGeometry(at);
  l->setColumnCount(2);
  l->setHeaderHidden(true);
  l->header()->setSectionResizeMode(QHeaderView::Fixed);
  l->header()->setStretchLastSection(false);
  l->setColumnWidth(0, 20);
  l->setColumnWidth(1, 300);
  l->setRootIsDecorated(false);
  l->setItemsExpandable(false);
  l->setSortingEnabled(false);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  l->setUniformRowHeights(true);
  l->setIndentation(0);
  // The lists never take keyboard focus, so Return reaches the dialog and its default Done button.
  l->setFocusPolicy(Qt::NoFocus);
  l->setDragEnabled(false);
  l->setFrameShape(QFrame::Box);
  l->setItemDelegate(new PortCellDelegate(l));
  QPalette p = l->palette();
  p.setColor(QPalette::Base, QColor(0, 0, 0));
  p.setColor(QPalette::Window, QColor(0, 0, 0));
  l->setPalette(p);
  return l;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& at, int px, QColor colour,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(at);
  QFont f = l->font();
  f.setPixelSize(px);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colour);
  l->setPalette(p);
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setAlignment(align);
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  return l;
}

void moveTop(QWidget* w, int top) {
  w->move(w->x(), top);
}
void moveLeft(QWidget* w, int left) {
  w->move(left, w->y());
}

}  // namespace

// Creates the window on first use. The window deletes itself on close, and End_Window clears
// g_instance, so the next call builds a fresh one.
MIDI_IO* MIDI_IO::instance() {
  if (!g_instance) g_instance = new MIDI_IO();
  return g_instance;
}

bool MIDI_IO::exists() {
  return g_instance != nullptr;
}

MIDI_IO* MIDI_IO::existing() {
  return g_instance;
}

void MIDI_IO::release() {
  // The destructor sees this window as the instance, so it also resets Midi_Module::Win_MIDI_IO.
  delete g_instance;
  g_instance = nullptr;
}

// The window is modeless and has no parent; Event_Open marks it open in Midi_Module and shows the
// ports view before the first activation lists the ports.
MIDI_IO::MIDI_IO() : EndingDialog(nullptr) {
  setObjectName("MIDI_IO");
  setWindowTitle("MIDI Setup");
  setFixedSize(kWidth, kHeight);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::CustomizeWindowHint);
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  QFont system(QStringLiteral("Arial"));
  system.setPixelSize(12);
  setFont(system);
  CreateControls();
  Event_Open();
}

MIDI_IO::~MIDI_IO() {
  // A window that ended is no longer the instance: the one opened since, which
  // is waiting for a poll's answer, keeps its flag.
  if (g_instance != this) return;
  Midi_Module::Win_MIDI_IO = 0;
  g_instance = nullptr;
}

void MIDI_IO::CreateControls() {
  const QColor white(0xFF, 0xFF, 0xFF);
  Welcl = new QPushButton("Done", this);
  Welcl->setObjectName("Welcl");
  Welcl->setGeometry(487, 337, 69, 22);
  // Done is the default button, so Return refreshes the ports and closes the window.
  Welcl->setDefault(true);
  Welcl->setAutoDefault(true);
  Gtt = new QPushButton("Poll", this);
  Gtt->setObjectName("Gtt");
  Gtt->setGeometry(383, 337, 69, 22);
  Gtt->setAutoDefault(false);
  for (QPushButton* b : {Welcl, Gtt}) {
    QFont f = b->font();
    f.setPixelSize(12);
    b->setFont(f);
  }

  WinMidiTimer = new QTimer(this);
  WinMidiTimer->setInterval(100);
  // At 10 ms this timer forwards to Midi_Duvedid_Module::TimerNote_Action; End_Window stops it and
  // releases held notes.
  TimerNote = new QTimer(this);
  TimerNote->setInterval(10);

  // These positions and sizes are temporary: SetViews resizes every list to 270 x 100 and places
  // it for the chosen view.
  cbk = makePortList(this, "cbk", QRect(242, 120, 117, 39));
  cbi = makePortList(this, "cbi", QRect(25, 120, 97, 39));
  Cbo = makePortList(this, "Cbo", QRect(134, 120, 86, 39));

  ChKbd_LB = makeLabel(this, "ChKbd_LB", "Activate MIDI Controller port", QRect(611, 171, 213, 20), 12, white);
  ChKbd = MidiControls::makeLedSwitch(this);
  ChKbd->setObjectName("ChKbd");
  ChKbd->setGeometry(577, 171, 20, 20);
  MChannel = MidiControls::makeChannelBox(this);
  MChannel->setObjectName("MChannel");
  MChannel->setGeometry(179, 189, 110, 18);
  mSChanCap = makeLabel(this, "mSChanCap", "MIDI Global Channel:", QRect(55, 187, 122, 20), 12, white);
  StatC = makeLabel(this, "StatC", "-", QRect(5, 8, 579, 17), 12, QColor(0xD5, 0xD5, 0xFF), Qt::AlignCenter);
  StatC->setWordWrap(true);
  MSButton1 = MidiControls::makeTabButton("MIDI PORTS", this);
  MSButton1->setObjectName("MSButton1");
  MSButton1->setGeometry(1, 31, 198, 16);
  MSButton2 = MidiControls::makeTabButton("MIDI IN - KEYBOARD CONTROLLER", this);
  MSButton2->setObjectName("MSButton2");
  MSButton2->setGeometry(202, 31, 198, 16);
  cbi_LB = makeLabel(this, "cbi_LB", "MIDI IN PORT", QRect(8, 57, 170, 20), 12, white, Qt::AlignCenter);
  cbo_LB = makeLabel(this, "cbo_LB", "MIDI OUT PORT", QRect(155, 57, 170, 20), 12, white, Qt::AlignCenter);
  cbk_LB = makeLabel(this, "cbk_LB", "MIDI IN (Midi Controller) ", QRect(332, 57, 170, 20), 12, white, Qt::AlignCenter);
  MSButton3 = MidiControls::makeTabButton(QString(), this);
  MSButton3->setObjectName("MSButton3");
  MSButton3->setGeometry(403, 31, 198, 16);
  TimerConn = new QTimer(this);
  // Ticks every 500 ms; while the status reads "Not Connected" each tick blinks it and checks
  // whether to relist.
  TimerConn->setInterval(500);
  const QString help = QStringLiteral(
      "MIDI System:\r\r1. Some Midi Interfaces require connections made in Utilities/AudioMidiSetup\r\r"
      "2. Make sure MASTER setting Midi IN/OUT and Receive Presets- is SYSEX enabled.\r\r"
      "3. When requesting and receiving data, make sure the Duvedid is NOT in the MASTER edit mode.");
  // The help text is written with carriage returns, which are turned into newlines for the label.
  StaticText1 = makeLabel(this, "StaticText1", QString(help).replace('\r', '\n'), QRect(19, 219, 525, 98), 11,
                          QColor(0xDF, 0xDF, 0xFF), Qt::AlignLeft | Qt::AlignTop);
  StaticText1->setWordWrap(true);

  // Done and Poll leave no listed saved port unconnected (one that came back).
  connect(Welcl, &QPushButton::clicked, this, [this] {
    Midi_OSX_Module::RefreshPorts();
    close();
  });
  connect(Gtt, &QPushButton::clicked, this, [this] {
    // When the refresh reports a change, the lists are rebuilt and DisplayDevices polls at its
    // end; otherwise only the poll is sent.
    if (Midi_OSX_Module::RefreshPorts())
      DisplayDevices();
    else
      Poll();
  });
  connect(TimerNote, &QTimer::timeout, this, [this] { TimerNote_Action(); });
  connect(TimerConn, &QTimer::timeout, this, [this] { TimerConn_Action(); });
  connect(cbi, &QTreeWidget::itemSelectionChanged, this, [this] { cbi_Change(); });
  connect(Cbo, &QTreeWidget::itemSelectionChanged, this, [this] { Cbo_Change(); });
  connect(cbk, &QTreeWidget::itemSelectionChanged, this, [this] { cbk_Change(); });
  // A click or double-click on the row already highlighted changes no
  // selection: it connects that row's port when it is not connected.
  for (QTreeWidget* list : {cbi, Cbo, cbk}) {
    connect(list, &QTreeWidget::itemClicked, this, [this, list](QTreeWidgetItem* item) { Row_Chosen(list, item); });
    connect(list, &QTreeWidget::itemDoubleClicked, this,
            [this, list](QTreeWidgetItem* item) { Row_Chosen(list, item); });
  }
  connect(ChKbd, &msCheckClass::Clicked, this, [this] { ChKbd_Clicked(); });
  // The channel goes straight into A_____A.Midi_CH, with no other effect here.
  connect(MChannel, &MChannelClass::Changed, this, [](int channel) { A_____A.Midi_CH = channel; });
  connect(MSButton1, &MSButton::Changed, this, [this] { SetViews(0); });
  connect(MSButton2, &MSButton::Changed, this, [this] { SetViews(1); });
  // The status starts as "-", so the first tick stops the timer unless the status already reads
  // "Not Connected"; SetOffLine restarts it.
  TimerConn->start();
}

void MIDI_IO::Event_Open() {
  // Flags Midi_Module that the window is open; End_Window and the destructor set it back to 0.
  Midi_Module::Win_MIDI_IO = 1;
  MChannel->SetChannel(static_cast<int>(A_____A.Midi_CH));
  SetViews(0);
}

// Each view first hides every port widget and parks it at negative coordinates, then places and
// shows only its own set. Type 0 shows the input and output lists, type 1 the controller list and
// its switch; any other value leaves them all hidden.
void MIDI_IO::SetViews(int type) {
  for (MSButton* b : {MSButton1, MSButton2, MSButton3}) moveTop(b, 24);
  StatC->setGeometry(StatC->x(), 3, StatC->width(), 18);
  mSChanCap->move(27, 180);
  MChannel->move(152, 180);
  for (QTreeWidget* l : {cbi, Cbo, cbk}) l->resize(270, 100);
  for (QLabel* l : {cbi_LB, cbo_LB, cbk_LB}) l->resize(270, 20);

  for (QWidget* w : {static_cast<QWidget*>(cbi), static_cast<QWidget*>(Cbo), static_cast<QWidget*>(cbk),
                     static_cast<QWidget*>(cbi_LB), static_cast<QWidget*>(cbo_LB), static_cast<QWidget*>(cbk_LB),
                     static_cast<QWidget*>(ChKbd), static_cast<QWidget*>(ChKbd_LB)})
    w->hide();
  moveTop(cbi, -156);
  moveTop(Cbo, -156);
  moveTop(cbi_LB, -176);
  moveTop(cbo_LB, -176);
  moveTop(cbk, -1156);
  moveTop(cbk_LB, -196);
  moveLeft(ChKbd, -1350);
  moveLeft(ChKbd_LB, -1350);

  if (type == 0) {
    cbi_LB->move(20, 44);
    cbo_LB->move(302, 44);
    cbi->move(20, 70);
    Cbo->move(302, 70);
    for (QWidget* w : {static_cast<QWidget*>(cbi_LB), static_cast<QWidget*>(cbo_LB), static_cast<QWidget*>(cbi),
                       static_cast<QWidget*>(Cbo)})
      w->show();
  } else if (type == 1) {
    cbk->move(20, 70);
    cbk_LB->move(20, 44);
    ChKbd->move(350, 90);
    ChKbd_LB->move(380, 90);
    for (QWidget* w : {static_cast<QWidget*>(cbk), static_cast<QWidget*>(cbk_LB), static_cast<QWidget*>(ChKbd),
                       static_cast<QWidget*>(ChKbd_LB)})
      w->show();
  }
}

// The index of the first selected top-level row, or -1 when nothing is selected.
int MIDI_IO::selectedRow(QTreeWidget* list) {
  const QList<QTreeWidgetItem*> sel = list->selectedItems();
  if (sel.isEmpty()) return -1;
  return list->indexOfTopLevelItem(sel.first());
}

void MIDI_IO::selectRow(QTreeWidget* list, int row) {
  list->clearSelection();
  // An out-of-range row leaves the list with no selection; row 3 of a 2-row list, or row -1,
  // selects nothing.
  if (row < 0 || row >= list->topLevelItemCount()) return;
  QTreeWidgetItem* item = list->topLevelItem(row);
  list->setCurrentItem(item);
  item->setSelected(true);
  list->scrollToItem(item);
}

// Runs on every window activation (see event): it reloads the channel and switch from the global
// state, then relists the ports.
void MIDI_IO::Event_Activate() {
  {
    GonotGuard guard;
    MChannel->SetChannel(static_cast<int>(A_____A.Midi_CH));
    // The switch shows what the port layer really has connected.
    ChKbd->SetValue(Midi_Module::MIDI_KBD_NUMBER >= 0 && Midi_OSX_Module::KeyboardConnected());
    // MC_Enabled follows the switch as shown, so a saved keyboard number without a live connection
    // leaves the controller disabled.
    Midi_Module::MC_Enabled = ChKbd->mValue;
  }
  DisplayDevices();
}

void MIDI_IO::DisplayDevices() {
  // Listing also puts the connections right by their saved names: a port that
  // went is no longer shown as chosen, one that came back is connected.
  Midi_OSX_Module::RefreshPorts();
  cbk->clear();
  cbi->clear();
  Cbo->clear();
  // Names are read from index 1 up to count, capped at 64, so row r shows the name at index r+1;
  // for example, 3 ports give rows 0-2 numbered 1-3.
  auto fill = [](QTreeWidget* list, int64_t count, const std::array<std::string, 65>& names) {
    for (int64_t i = 1; i <= count && i < 65; ++i) {
      const std::string& n = names[static_cast<size_t>(i)];
      list->addTopLevelItem(new QTreeWidgetItem(
          {QString::number(i), QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()))}));
    }
  };
  fill(cbk, Midi_Module::MIDIPORT_IN_COUNT, Midi_Module::MIDIPORT_IN_NAME);
  fill(cbi, Midi_Module::MIDIPORT_IN_COUNT, Midi_Module::MIDIPORT_IN_NAME);
  fill(Cbo, Midi_Module::MIDIPORT_OUT_COUNT, Midi_Module::MIDIPORT_OUT_NAME);

  {
    GonotGuard guard;
    // A saved number at or beyond the row count falls back to row 0 and is reset to 0; for
    // example, 5 with 3 rows becomes 0. With an empty list nothing is selected, but the number
    // still becomes 0. A negative number passes the check and leaves the list unselected.
    auto choose = [](QTreeWidget* list, int64_t& number) {
      const int rows = list->topLevelItemCount();
      if (rows > 0 && number < rows) {
        selectRow(list, static_cast<int>(number));
      } else {
        if (rows > 0) selectRow(list, 0);
        number = 0;
      }
    };
    choose(cbi, Midi_Module::MIDI_IN_NUMBER);
    // The keyboard row is selected only for a valid saved number; the switch then shows whether
    // the port layer really has it connected.
    const int64_t kbd = Midi_Module::MIDI_KBD_NUMBER;
    if (kbd >= 0 && kbd < cbk->topLevelItemCount()) {
      selectRow(cbk, static_cast<int>(kbd));
      ChKbd->SetValue(Midi_OSX_Module::KeyboardConnected());
    } else {
      ChKbd->SetValue(false);
    }
    Midi_Module::MC_Enabled = ChKbd->mValue;
    choose(Cbo, Midi_Module::MIDI_OUT_NUMBER);
  }
  // Every listing ends with a poll, so the status is checked again against the new ports.
  Poll();
}

void MIDI_IO::cbi_Change() {
  const int row = selectedRow(cbi);
  // Does nothing while A_____A.GONOT is set, or when the selection became empty.
  if (A_____A.GONOT || row < 0) return;
  Midi_Module::MIDI_IN_NUMBER = row;
  // One port cannot be both input and controller: choosing the controller's row as input turns the
  // switch off.
  if (selectedRow(cbk) == row && ChKbd->mValue) ChKbd->SetValue(false);
  Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
  Poll();
}

void MIDI_IO::Cbo_Change() {
  const int row = selectedRow(Cbo);
  if (A_____A.GONOT || row < 0) return;
  Midi_Module::MIDI_OUT_NUMBER = row;
  Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
  Poll();
}

void MIDI_IO::cbk_Change() {
  const int row = selectedRow(cbk);
  if (A_____A.GONOT || row < 0) return;
  // Choosing the input port's row as the controller is ignored.
  if (row == selectedRow(cbi)) return;
  // With the switch on, the row becomes the controller port. With it off, any controller
  // connection is dropped and its saved name cleared.
  if (ChKbd->mValue) {
    Midi_Module::MIDI_KBD_NUMBER = row;
    Midi_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
  } else {
    Midi_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
    Midi_Module::MIDI_KBD_STRING.clear();
  }
}

void MIDI_IO::Row_Chosen(QTreeWidget* list, QTreeWidgetItem* item) {
  const int row = list->indexOfTopLevelItem(item);
  // Only a click on the row already selected is handled here; a click that changes the selection
  // goes through the selection handlers instead.
  if (A_____A.GONOT || row < 0 || row != selectedRow(list)) return;
  const QString name = item->text(1);
  // Compares the row's name with the connected port's name. An empty connected name never matches,
  // so a row with nothing connected is always reconnected.
  auto is = [&name](const std::string& port) {
    return !port.empty() && QString::fromUtf8(port.data(), static_cast<qsizetype>(port.size())) == name;
  };
  if (list == cbi) {
    if (!is(Midi_OSX_Module::InputPort())) cbi_Change();
  } else if (list == Cbo) {
    if (!is(Midi_OSX_Module::OutputPort())) Cbo_Change();
  } else if (ChKbd->mValue && !(Midi_OSX_Module::KeyboardConnected() && Midi_Module::MIDI_KBD_NUMBER == row)) {
    cbk_Change();
  }
}

void MIDI_IO::ChKbd_Clicked() {
  // Turning the switch on while the controller and input rows match turns it straight back off
  // before MC_Enabled is read.
  if (ChKbd->mValue && selectedRow(cbi) == selectedRow(cbk)) ChKbd->SetValue(false);
  Midi_Module::MC_Enabled = ChKbd->mValue;
  SetMidiControlPort(selectedRow(cbk));
}

// A negative port, as when nothing is selected in cbk, deactivates the controller just like a
// disabled switch.
void MIDI_IO::SetMidiControlPort(int port) {
  if (Midi_Module::MC_Enabled && port >= 0) {
    Midi_Module::MIDI_KBD_NUMBER = port;
    Midi_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
  } else {
    Midi_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
    Midi_Module::MIDI_KBD_STRING.clear();
  }
}

void MIDI_IO::setStatus(const QString& text, QColor colour, bool bold) {
  StatC->setText(text);
  QPalette p = StatC->palette();
  p.setColor(QPalette::WindowText, colour);
  StatC->setPalette(p);
  QFont f = StatC->font();
  f.setBold(bold);
  StatC->setFont(f);
  StatC->setVisible(true);
}

bool MIDI_IO::statusBold() const {
  return StatC->font().bold();
}

QColor MIDI_IO::statusColor() const {
  return StatC->palette().color(QPalette::WindowText);
}

void MIDI_IO::SetOffLine() {
  // TimerConn_Action treats a status starting with "N" as offline, so restarting the timer here
  // makes this text blink.
  setStatus("Not Connected", QColor(0xFF, 0x59, 0x59), true);
  TimerConn->start();
}

void MIDI_IO::SetOnLine() {
  setStatus("MINI VEZA ZIDEDAV - ON LINE", QColor(0xFF, 0xFF, 0xFF), false);
  TimerConn->stop();
}

// Compares the backend's current counts, capped at 64 like the lists, with the counts the lists
// were filled from; with no backend, nothing counts as changed.
bool MIDI_IO::DeviceList_Changed() {
  MidiBackend* b = Midi_OSX_Module::Backend();
  if (!b) return false;
  const auto capped = [](size_t n) { return static_cast<int64_t>(std::min<size_t>(n, 64)); };
  return capped(b->destinations().size()) != Midi_Module::MIDIPORT_OUT_COUNT ||
         capped(b->sources().size()) != Midi_Module::MIDIPORT_IN_COUNT;
}

void MIDI_IO::Poll() {
  const OutputPort::Port port;
  // pollFrom_ marks the output position before the poll is sent; pollLeaving_ tells pollMayBeLost
  // to take the end position once nothing is waiting.
  pollFrom_ = port.Handed();
  Midi_Module::POLL();
  pollLeaving_ = true;
  pollMayBeLost();  // notes where the poll ends, when it has left already
}

// True when the MIDI server may have lost the last poll, or its answer, which
// comes within a few of its cycles: a dropout reaches the poll's cycles (as
// when the server comes back from a stop, or when it drops a period under
// load). While the server has not told yet whether one did (it runs no
// cycles: stopped, or stalled) nothing is known.
bool MIDI_IO::pollMayBeLost() {
  const OutputPort::Port port;
  if (pollLeaving_) {
    // While output is still queued the poll has not left yet, so nothing can be said about it.
    if (port.Waiting() > 0) return false;
    pollLeaving_ = false;
    pollTo_ = port.Handed();
  }
  // An empty range, where pollTo_ is not past pollFrom_, is never reported as lost.
  return pollTo_ > pollFrom_ && port.FateOf(pollFrom_, pollTo_) == WireStamps::Fate::MayBeLost;
}

void MIDI_IO::TimerConn_Action() {
  // Any status that does not begin with "N" counts as online: it is shown steadily in white and
  // the blinking stops.
  if (!StatC->text().startsWith('N')) {
    setStatus(StatC->text(), QColor(0xFF, 0xFF, 0xFF), false);
    TimerConn->stop();
    return;
  }
  // Toggling visibility on each 500 ms tick makes the offline status blink.
  StatC->setVisible(!StatC->isVisible());
  // The ports changed, or the server may have lost the poll: the window lists
  // the ports and polls again, so that it shows what is.
  if (DeviceList_Changed() || pollMayBeLost()) DisplayDevices();
}

void MIDI_IO::TimerNote_Action() {
  Midi_Duvedid_Module::TimerNote_Action();
}

bool MIDI_IO::event(QEvent* e) {
  // Activation is handled here, before the base class processes the event.
  if (e->type() == QEvent::WindowActivate) Event_Activate();
  return EndingDialog::event(e);
}

void MIDI_IO::paintEvent(QPaintEvent*) {
  // In dark mode the default window background is left as it is.
  if (ImageOps::IsDarkMode()) return;
  QPainter p(this);
  p.fillRect(rect(), QColor(0x41, 0x41, 0x41));
}

void MIDI_IO::End_Window(int /*r*/) {
  // The release polling dies with the window: end the notes still held.
  TimerNote->stop();
  // Keys 0 to 50 inclusive are checked, and each one still marked as held gets a note-off.
  for (int64_t k = 0; k <= 50; ++k)
    if (Midi_Duvedid_Module::notes_key[static_cast<size_t>(k)]) Midi_Duvedid_Module::Trigger_Note_OFF(k);
  TimerConn->stop();
  Midi_Module::Win_MIDI_IO = 0;
  // Ended, it is no longer the instance, even before it is destroyed: the next use makes a new one.
  if (g_instance == this) g_instance = nullptr;
}
