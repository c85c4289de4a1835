// The MIDI set-up window over a recording fake connection: listing, choosing,
// the keyboard switch, the channel, the on-line state and both pages.

#include <gtest/gtest.h>

#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "MidiWindowsSupport.h"
#include "ui/midi/MidiControls.h"

using miditest::bytes;

namespace {

class MidiSetup : public miditest::MidiWindowTest {
 protected:
  QPointer<MIDI_IO> w = nullptr;

  // The window as Show_Midi_Setup brings it up, with its activation run.
  MIDI_IO* open() {
    Midi_Module::Show_Midi_Setup();
    w = MIDI_IO::existing();
    // The platform activates the window (which lists and polls) or not.
    if (!QTest::qWaitForWindowActive(w, 10000)) w->Event_Activate();
    QCoreApplication::processEvents();
    return w;
  }
  int polls() {
    int n = 0;
    for (const std::string& m : sent())
      if (m == bytes({0xF0, 0x04, 0x01, static_cast<int>(A_____A.Dev_ID), 0x05, 0xF7})) ++n;
    return n;
  }
  static int selected(QTreeWidget* l) {
    auto s = l->selectedItems();
    return s.isEmpty() ? -1 : l->indexOfTopLevelItem(s.first());
  }
  static QStringList column(QTreeWidget* l, int c) {
    QStringList out;
    for (int i = 0; i < l->topLevelItemCount(); ++i) out << l->topLevelItem(i)->text(c);
    return out;
  }
  void clickRow(QTreeWidget* l, int row) {
    const QRect r = l->visualItemRect(l->topLevelItem(row));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
  }
};

TEST_F(MidiSetup, ActivationListsPortsSelectsChosenRowsAndPollsOnce) {
  openMidi("Keys:out", "Synth:in");
  Midi_Module::MIDI_KBD_NUMBER = -1;
  fake->events.clear();
  open();
  EXPECT_EQ(column(w->cbi, 0), QStringList({"1", "2", "3"}));
  EXPECT_EQ(column(w->cbi, 1), QStringList({"Synth:out", "Keys:out", "Pad:out"}));
  EXPECT_EQ(column(w->cbk, 1), column(w->cbi, 1));
  EXPECT_EQ(column(w->Cbo, 0), QStringList({"1", "2"}));
  EXPECT_EQ(selected(w->cbi), 1);
  EXPECT_EQ(selected(w->Cbo), 0);
  EXPECT_EQ(selected(w->cbk), -1);
  EXPECT_FALSE(w->ChKbd->mValue);
  EXPECT_FALSE(Midi_Module::MC_Enabled);
  EXPECT_EQ(w->StatC->text(), "Not Connected");
  EXPECT_EQ(w->statusColor(), QColor(0xFF, 0x59, 0x59));
  EXPECT_TRUE(w->statusBold());
  EXPECT_TRUE(w->TimerConn->isActive());
  EXPECT_EQ(polls(), 1);
  EXPECT_TRUE(fake->events.empty()) << "listing connects nothing";
  EXPECT_EQ(Midi_Module::Win_MIDI_IO, 1);
}

TEST_F(MidiSetup, TheHighlightFollowsThePortsReallyConnected) {
  openMidi("Keys:out", "Synth:in");
  // A number left from another listing: the row of the port connected wins.
  Midi_Module::MIDI_IN_NUMBER = 5;
  fake->events.clear();
  open();
  EXPECT_EQ(selected(w->cbi), 1);
  EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 1);
  EXPECT_TRUE(fake->events.empty()) << "nothing is reconnected";
  EXPECT_EQ(fake->openInputName[0], "Keys:out");
  // No input chosen: no row.
  Midi_Module::MIDI_IN_NUMBER = -1;
  Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
  w->DisplayDevices();
  EXPECT_EQ(selected(w->cbi), -1);
  EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, -1);
  // Nothing saved and a number beyond the list: row 0, and nothing connected.
  Midi_Module::MIDI_IN_NUMBER = 5;
  fake->events.clear();
  w->DisplayDevices();
  EXPECT_EQ(selected(w->cbi), 0);
  EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 0);
  EXPECT_TRUE(fake->events.empty());
}

TEST_F(MidiSetup, ClickingRowsConnectsThePortsAndPolls) {
  openMidi("Synth:out", "Synth:in");
  open();
  w->show();
  fake->clearSent();
  clickRow(w->cbi, 2);
  EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 2);
  EXPECT_EQ(fake->openInputName[0], "Pad:out");
  EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Pad:out");
  EXPECT_EQ(polls(), 1);
  fake->clearSent();
  clickRow(w->Cbo, 1);
  EXPECT_EQ(fake->openOutputName, "Thru:in");
  EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 1);
  EXPECT_EQ(polls(), 1);
}

TEST_F(MidiSetup, KeyboardSwitchRules) {
  openMidi("Synth:out", "Synth:in");
  open();
  w->show();
  QTest::mouseClick(w->MSButton2, Qt::LeftButton);
  ASSERT_TRUE(w->cbk->isVisible());
  // Clicking in cbk the row cbi selects changes nothing but the highlight.
  clickRow(w->cbk, 0);
  EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, -1);
  EXPECT_EQ(fake->openInputName[1], "");
  // The switch on the instrument's own row goes straight back off.
  QTest::mouseClick(w->ChKbd, Qt::LeftButton);
  EXPECT_FALSE(w->ChKbd->mValue);
  EXPECT_FALSE(Midi_Module::MC_Enabled);
  EXPECT_TRUE(Midi_Module::MIDI_KBD_STRING.empty());
  // Another row, then the switch: the keyboard port connects.
  clickRow(w->cbk, 2);
  QTest::mouseClick(w->ChKbd, Qt::LeftButton);
  EXPECT_TRUE(w->ChKbd->mValue);
  EXPECT_TRUE(Midi_Module::MC_Enabled);
  EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 2);
  EXPECT_EQ(fake->openInputName[1], "Pad:out");
  // Choosing the keyboard's row as the instrument input darkens the switch,
  // MC_Enabled stays; the port layer holds the keyboard back and a poll follows.
  QTest::mouseClick(w->MSButton1, Qt::LeftButton);
  fake->clearSent();
  clickRow(w->cbi, 2);
  EXPECT_FALSE(w->ChKbd->mValue);
  EXPECT_TRUE(Midi_Module::MC_Enabled);
  EXPECT_EQ(fake->openInputName[0], "Pad:out");
  EXPECT_EQ(polls(), 1);
  // The next activation shows it off: the keyboard is not really connected.
  w->Event_Activate();
  EXPECT_FALSE(w->ChKbd->mValue);
  // Switching off keeps the number, empties the saved name and disconnects.
  clickRow(w->cbi, 0);
  w->Event_Activate();
  EXPECT_TRUE(w->ChKbd->mValue);
  QTest::mouseClick(w->MSButton2, Qt::LeftButton);
  QTest::mouseClick(w->ChKbd, Qt::LeftButton);
  EXPECT_FALSE(w->ChKbd->mValue);
  EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 2);
  EXPECT_TRUE(Midi_Module::MIDI_KBD_STRING.empty());
  EXPECT_EQ(fake->openInputName[1], "");
  // ... and the next activation does not pretend it is on.
  w->Event_Activate();
  EXPECT_FALSE(w->ChKbd->mValue);
}

TEST_F(MidiSetup, ChannelSelectorSetsTheGlobalChannelAndSendsNothing) {
  openMidi("Synth:out", "Synth:in");
  open();
  w->show();
  fake->clearSent();
  dialogs.popUpChoices.push_back("Channel 7");
  QTest::mouseClick(w->MChannel, Qt::LeftButton);
  EXPECT_EQ(A_____A.Midi_CH, 6);
  EXPECT_EQ(w->MChannel->Cap, "Channel 7");
  EXPECT_TRUE(sent().empty());
}

TEST_F(MidiSetup, PanelDumpPutsTheWindowOnLineAndStopsTheBlinking) {
  openMidi("Synth:out", "Synth:in");
  open();
  ASSERT_EQ(w->StatC->text(), "Not Connected");
  ASSERT_TRUE(w->TimerConn->isActive());
  // Blinking: each tick turns the status over. The timer may have ticked
  // already while the window opened, so the ticks are driven here.
  const bool shown = w->StatC->isVisibleTo(w);
  w->TimerConn_Action();
  EXPECT_NE(w->StatC->isVisibleTo(w), shown);
  if (w->StatC->isVisibleTo(w)) w->TimerConn_Action();
  ASSERT_FALSE(w->StatC->isVisibleTo(w));
  std::string dump = bytes({0xF0, 0x04, 0x01, 0x00, 0x02});
  dump.append(143, '\0');
  dump.push_back(static_cast<char>(0xF7));
  fake->inject(MidiBackend::InstrumentIn, dump);
  ASSERT_TRUE(miditest::pumpUntil([&] { return w->StatC->text() != "Not Connected"; }));
  EXPECT_EQ(w->StatC->text(), "MINI VEZA ZIDEDAV - ON LINE");
  EXPECT_EQ(w->statusColor(), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_FALSE(w->statusBold());
  EXPECT_TRUE(w->StatC->isVisibleTo(w));
  EXPECT_FALSE(w->TimerConn->isActive());
  // Poll: off line again.
  QTest::mouseClick(w->Gtt, Qt::LeftButton);
  EXPECT_EQ(w->StatC->text(), "Not Connected");
}

// The MIDI server lost the poll, as one may in its first cycles after it was
// stopped and runs again. While the server tells nothing (it runs no cycles)
// the window waits; once its account says the poll may have been lost, the
// next tick lists the ports and polls again, and the answer puts the window
// on line. A poll that arrived unanswered is not sent again: the instrument
// is not there.
TEST_F(MidiSetup, APollTheServerMayHaveLostIsSentAgain) {
  const std::string dump = [] {
    std::string d = bytes({0xF0, 0x04, 0x01, 0x00, 0x02});
    d.append(143, '\0');
    d.push_back(static_cast<char>(0xF7));
    return d;
  }();
  openMidi("Synth:out", "Synth:in");
  open();
  ASSERT_EQ(polls(), 1);
  for (int tick = 0; tick < 3; ++tick) w->TimerConn_Action();
  EXPECT_EQ(polls(), 1) << "a poll that arrived is not sent again";
  w->close();

  // The next message sent, the poll, is lost; the server tells of it only later.
  fake->clearSent();
  fake->dropMessage(fake->sends(), FakeMidiBackend::kNeverTold);
  open();
  const std::string poll = bytes({0xF0, 0x04, 0x01, static_cast<int>(A_____A.Dev_ID), 0x05, 0xF7});
  ASSERT_EQ(fake->lost(), std::vector<std::string>({poll}));
  ASSERT_EQ(w->StatC->text(), "Not Connected");
  for (int tick = 0; tick < 3; ++tick) w->TimerConn_Action();
  EXPECT_EQ(polls(), 0) << "nothing is known while the server tells nothing";
  fake->tellDropouts();
  w->TimerConn_Action();
  EXPECT_EQ(polls(), 1);
  EXPECT_EQ(column(w->Cbo, 1), QStringList({"Synth:in", "Thru:in"}));
  EXPECT_EQ(selected(w->Cbo), 0);
  fake->inject(MidiBackend::InstrumentIn, dump);
  ASSERT_TRUE(miditest::pumpUntil([&] { return w->StatC->text() == "MINI VEZA ZIDEDAV - ON LINE"; }));
  EXPECT_EQ(polls(), 1);
}

TEST_F(MidiSetup, PortAddedWhileNotConnectedIsListedAtTheNextTick) {
  openMidi("Synth:out", "Synth:in");
  open();
  fake->sourceNames.push_back("New:out");
  fake->clearSent();
  w->TimerConn_Action();
  EXPECT_EQ(w->cbi->topLevelItemCount(), 4);
  EXPECT_EQ(polls(), 1);
}

TEST_F(MidiSetup, ClosedWindowIsNotMadeAgainByPollsOrDumps) {
  openMidi("Synth:out", "Synth:in");
  open();
  w->close();
  EXPECT_EQ(Midi_Module::Win_MIDI_IO, 0);
  MIDI_IO::release();
  Midi_Module::POLL();
  EXPECT_FALSE(MIDI_IO::exists());
}

TEST_F(MidiSetup, ClosingEndsKeyboardNotesStillHeld) {
  openMidi("Synth:out", "Synth:in");
  open();
  Midi_Duvedid_Module::PlayNoteON("z");
  fake->clearSent();
  w->close();
  EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x80, 60, 100})}));
}

// The instrument quit and came back under the same names while the system told
// nothing: its rows are still highlighted but nothing is connected. A click on
// the highlighted row, a double-click, Poll and Done each connect again.
TEST_F(MidiSetup, ChoosingTheHighlightedRowAgainConnectsIt) {
  struct Case {
    const char* how;
    bool out, in;  // what it connects again
  };
  const Case cases[] = {{"click on the highlighted OUT row", true, false},
                        {"double-click on the highlighted IN row", false, true},
                        {"Poll", true, true},
                        {"Done", true, true}};
  openMidi("Synth:out", "Synth:in");
  fake->notices = false;
  for (const Case& c : cases) {
    const std::string how = c.how;
    open();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << how;
    QCoreApplication::processEvents();
    const int inRow = selected(w->cbi), outRow = selected(w->Cbo);
    ASSERT_EQ(w->cbi->topLevelItem(inRow)->text(1), "Synth:out") << how;
    ASSERT_EQ(w->Cbo->topLevelItem(outRow)->text(1), "Synth:in") << how;
    for (const char* port : {"Synth:out", "Synth:in"}) {
      fake->vanish(port);
      fake->comeBack(port);
    }
    ASSERT_TRUE(Midi_OSX_Module::OutputPort().empty());
    ASSERT_TRUE(Midi_OSX_Module::InputPort().empty());
    fake->clearSent();
    if (how == "click on the highlighted OUT row") {
      clickRow(w->Cbo, outRow);
    } else if (how == "double-click on the highlighted IN row") {
      const QRect r = w->cbi->visualItemRect(w->cbi->topLevelItem(inRow));
      // As a window system delivers it: press, release, double-click, release.
      QTest::mouseClick(w->cbi->viewport(), Qt::LeftButton, {}, r.center());
      QTest::mouseDClick(w->cbi->viewport(), Qt::LeftButton, {}, r.center());
      QTest::mouseRelease(w->cbi->viewport(), Qt::LeftButton, {}, r.center());
    } else if (how == "Poll") {
      QTest::mouseClick(w->Gtt, Qt::LeftButton);
    } else {
      QTest::mouseClick(w->Welcl, Qt::LeftButton);
    }
    EXPECT_EQ(Midi_OSX_Module::OutputPort() == "Synth:in", c.out) << how;
    EXPECT_EQ(Midi_OSX_Module::InputPort() == "Synth:out", c.in) << how;
    if (how != "Done") {
      // Once the output is back the poll reaches it, once; before, it cannot.
      EXPECT_EQ(polls(), c.out ? 1 : 0) << how;
      EXPECT_EQ(w->cbi->topLevelItem(selected(w->cbi))->text(1), "Synth:out") << how;
      EXPECT_EQ(w->Cbo->topLevelItem(selected(w->Cbo))->text(1), "Synth:in") << how;
    }
  }
  // Done closed the window; a click on a highlighted row that is connected
  // does nothing more.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(MIDI_IO::exists());
  open();
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  QCoreApplication::processEvents();
  fake->events.clear();
  fake->clearSent();
  clickRow(w->Cbo, selected(w->Cbo));
  clickRow(w->cbi, selected(w->cbi));
  EXPECT_TRUE(fake->events.empty());
  EXPECT_EQ(polls(), 0);
}

// With the system's notices, the window follows by itself: a port that goes
// is no longer highlighted and the window is off line; when it comes back its
// row is highlighted again and the poll puts the window on line.
TEST_F(MidiSetup, PortsThatGoAndComeBackAreShownAsTheyAre) {
  openMidi("Synth:out", "Synth:in");
  open();
  w->show();
  w->SetOnLine();
  fake->vanish("Synth:out");
  fake->vanish("Synth:in");
  ASSERT_TRUE(miditest::pumpUntil([&] { return selected(w->Cbo) == -1 && selected(w->cbi) == -1; }));
  EXPECT_EQ(w->StatC->text(), "Not Connected");
  EXPECT_EQ(column(w->Cbo, 1), QStringList({"Thru:in"}));
  w->StatC->setVisible(true);
  w->grab().save(miditest::screensDir() + "/midi-setup-port-gone.png");

  fake->comeBack("Synth:in");
  fake->comeBack("Synth:out");
  ASSERT_TRUE(miditest::pumpUntil([&] { return selected(w->Cbo) == 1 && selected(w->cbi) == 2; }));
  EXPECT_EQ(w->Cbo->topLevelItem(1)->text(1), "Synth:in");
  EXPECT_EQ(w->cbi->topLevelItem(2)->text(1), "Synth:out");
  EXPECT_EQ(Midi_OSX_Module::OutputPort(), "Synth:in");
  EXPECT_GE(polls(), 1);
  std::string dump = bytes({0xF0, 0x04, 0x01, 0x00, 0x02});
  dump.append(143, '\0');
  dump.push_back(static_cast<char>(0xF7));
  fake->inject(MidiBackend::InstrumentIn, dump);
  ASSERT_TRUE(miditest::pumpUntil([&] { return w->StatC->text() == "MINI VEZA ZIDEDAV - ON LINE"; }));
}

// The MIDI server goes: the shown window lists no ports at once and is off
// line. Poll looks for a server at once: while none runs nothing changes;
// with one running again the saved ports are connected, listed and
// highlighted as soon as Poll is pressed.
TEST_F(MidiSetup, AServerThatGoesEmptiesTheListsAndPollFindsOneRunningAgain) {
  openMidi("Synth:out", "Synth:in");
  open();
  w->show();
  w->SetOnLine();
  ASSERT_EQ(selected(w->Cbo), 0);
  serverRuns = false;
  fake->loseServer();
  fake = nullptr;  // the connections tried while no server runs are not kept
  ASSERT_TRUE(miditest::pumpUntil([&] { return w->Cbo->topLevelItemCount() == 0; }));
  EXPECT_EQ(w->cbi->topLevelItemCount(), 0);
  EXPECT_EQ(w->cbk->topLevelItemCount(), 0);
  EXPECT_EQ(w->StatC->text(), "Not Connected");
  w->StatC->setVisible(true);
  w->grab().save(miditest::screensDir() + "/midi-setup-server-gone.png");
  QTest::mouseClick(w->Gtt, Qt::LeftButton);
  EXPECT_EQ(w->Cbo->topLevelItemCount(), 0);
  EXPECT_FALSE(Midi_OSX_Module::ClientOK());

  serverRuns = true;
  QTest::mouseClick(w->Gtt, Qt::LeftButton);
  EXPECT_TRUE(Midi_OSX_Module::ClientOK());
  EXPECT_EQ(column(w->Cbo, 1), QStringList({"Synth:in", "Thru:in"}));
  EXPECT_EQ(selected(w->Cbo), 0);
  EXPECT_EQ(selected(w->cbi), 0);
  EXPECT_EQ(Midi_OSX_Module::OutputPort(), "Synth:in");
  EXPECT_EQ(Midi_OSX_Module::InputPort(), "Synth:out");
  EXPECT_GE(polls(), 1);
}

struct Place {
  const char* name;
  QRect page0, page1;  // null rect: hidden
};

TEST_F(MidiSetup, BothPagesMatchTheLayout) {
  openMidi("Keys:out", "Synth:in");
  open();
  w->show();
  // Off line, the status blinks on a timer; held still here, it is shown.
  w->TimerConn->stop();
  w->StatC->setVisible(true);
  const QRect hidden;
  const Place places[] = {
      {"StatC", {5, 3, 579, 18}, {5, 3, 579, 18}},
      {"MSButton1", {1, 24, 198, 16}, {1, 24, 198, 16}},
      {"MSButton2", {202, 24, 198, 16}, {202, 24, 198, 16}},
      {"MSButton3", {403, 24, 198, 16}, {403, 24, 198, 16}},
      {"cbi_LB", {20, 44, 270, 20}, hidden},
      {"cbo_LB", {302, 44, 270, 20}, hidden},
      {"cbi", {20, 70, 270, 100}, hidden},
      {"Cbo", {302, 70, 270, 100}, hidden},
      {"cbk_LB", hidden, {20, 44, 270, 20}},
      {"cbk", hidden, {20, 70, 270, 100}},
      {"ChKbd", hidden, {350, 90, 20, 20}},
      {"ChKbd_LB", hidden, {380, 90, 213, 20}},
      {"mSChanCap", {27, 180, 122, 20}, {27, 180, 122, 20}},
      {"MChannel", {152, 180, 110, 18}, {152, 180, 110, 18}},
      {"StaticText1", {19, 219, 525, 98}, {19, 219, 525, 98}},
      {"Gtt", {383, 337, 69, 22}, {383, 337, 69, 22}},
      {"Welcl", {487, 337, 69, 22}, {487, 337, 69, 22}},
  };
  auto check = [&](int page) {
    for (const Place& p : places) {
      auto* c = w->findChild<QWidget*>(p.name);
      ASSERT_NE(c, nullptr) << p.name;
      const QRect want = page == 0 ? p.page0 : p.page1;
      if (want.isNull()) {
        EXPECT_FALSE(c->isVisible()) << p.name << " page " << page;
      } else {
        EXPECT_TRUE(c->isVisible()) << p.name << " page " << page;
        EXPECT_EQ(c->geometry(), want) << p.name << " page " << page;
      }
    }
  };
  EXPECT_EQ(w->size(), QSize(604, 392));
  EXPECT_EQ(w->windowTitle(), "MIDI Setup");
  check(0);
  w->grab().save(miditest::screensDir() + "/midi-setup-ports.png");
  QTest::mouseClick(w->MSButton2, Qt::LeftButton);
  check(1);
  QTest::mouseClick(w->MSButton2, Qt::LeftButton);
  check(1);
  QTest::mouseClick(w->MSButton3, Qt::LeftButton);
  check(1);
  QTest::mouseClick(w->MSButton1, Qt::LeftButton);
  check(0);
  w->SetViews(7);
  for (const char* n : {"cbi", "Cbo", "cbk", "ChKbd"}) EXPECT_FALSE(w->findChild<QWidget*>(n)->isVisible()) << n;
  EXPECT_TRUE(w->Gtt->isVisible());
}

TEST_F(MidiSetup, ReturnPressesDone) {
  openMidi();
  open();
  w->show();
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_EQ(Midi_Module::Win_MIDI_IO, 0);
}

TEST_F(MidiSetup, PictureOfTheKeyboardPageOnLine) {
  openMidi("Synth:out", "Synth:in", "Pad:out");
  open();
  w->show();
  QTest::mouseClick(w->MSButton2, Qt::LeftButton);
  w->SetOnLine();
  EXPECT_TRUE(w->ChKbd->mValue);
  w->grab().save(miditest::screensDir() + "/midi-setup-keyboard.png");
}

}  // namespace
