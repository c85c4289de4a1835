// Pauses, captions and texts of the bank transfers, and their openers.

#include <gtest/gtest.h>

#include <vector>

#include "model/core/A_____A.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/transfer/Transfer_Rules.h"
#include "support/ScriptedDialogs.h"

namespace TR = Transfer_Rules;

// PauseMs gives ten times the setting plus one, so 4 gives 41 ms; the caption shows the ten times
// only ("40 mS"), and the receive timeout adds 3000 ms to the pause.
TEST(TransferRules, PausesAndCaptions) {
  struct Case {
    int64_t v;
    int ms;
    const char* caption;
  } cases[] = {{0, 1, "0 mS"}, {1, 11, "10 mS"}, {4, 41, "40 mS"}, {100, 1001, "1000 mS"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TR::PauseMs(c.v), c.ms) << c.v;
    EXPECT_EQ(TR::PauseCaption(c.v), c.caption) << c.v;
    EXPECT_EQ(TR::ReceiveTimeoutMs(c.v), c.ms + 3000) << c.v;
  }
}

TEST(TransferRules, Texts) {
  // Bank index 2 reads as C and slot 0 as 001, so slots are shown one up; the name follows two
  // spaces, which stay even when the name is empty.
  EXPECT_EQ(TR::TransmitStatus(2, 0, "Bass"), "Transmiting Preset C-001  Bass");
  EXPECT_EQ(TR::TransmitStatus(6, 127, ""), "Transmiting Preset G-128  ");
  // Receive texts print the preset number as passed (6 gives 006), while pick texts add one (7
  // gives A-008).
  EXPECT_EQ(TR::ReceiveTimeoutStatus(2, 6), "No answer from Duvedid - receive stopped at User Bank C Preset: 006");
  EXPECT_EQ(TR::PickTimeoutStatus(0, 7), "No answer from Duvedid - A-008");
  EXPECT_EQ(TR::PickTimeoutStatus(6, 127), "No answer from Duvedid - G-128");
  EXPECT_EQ(TR::ReceiveDroppedOutStatus(2, 6), "The MIDI server dropped out at User Bank C Preset: 006 - receive again");
  EXPECT_EQ(TR::PickDroppedOutStatus(0, 7), "The MIDI server dropped out - pick A-008 again");
  // Each give-up tells its cause: the instrument's silence or the server's dropouts, never both.
  for (const std::string& t : {TR::ReceiveTimeoutStatus(0, 1), TR::PickTimeoutStatus(0, 0)}) {
    // A timeout text must match only the no-answer test, so the two checks can tell the causes
    // apart.
    EXPECT_TRUE(TR::IsNoAnswer(t)) << t;
    EXPECT_FALSE(TR::IsDroppedOut(t)) << t;
  }
  for (const std::string& t : {TR::ReceiveDroppedOutStatus(0, 1), TR::PickDroppedOutStatus(0, 0),
                               TR::TransmitDroppedOut(1), std::string(TR::kUpdateDroppedOut)}) {
    EXPECT_TRUE(TR::IsDroppedOut(t)) << t;
    EXPECT_FALSE(TR::IsNoAnswer(t)) << t;
  }
}

// A give-up's text by its cause: the instrument that did not answer, the MIDI
// server's dropouts, or an output that held what was handed to it. Each of a
// pick's texts is one the start of a transfer replaces; no other is.
TEST(TransferRules, TheTextOfAGiveUpNamesItsCause) {
  using C = TR::Cause;
  // One row per cause, giving the receive text and the pick text expected for bank C.
  struct Case {
    C why;
    const char* receive;
    const char* pick;
  } cases[] = {
      {C::NoAnswer, "No answer from Duvedid - receive stopped at User Bank C Preset: 006",
       "No answer from Duvedid - C-006"},
      {C::DroppedOut, "The MIDI server dropped out at User Bank C Preset: 006 - receive again",
       "The MIDI server dropped out - pick C-006 again"},
      {C::Output, "MIDI Out failed - transfer stopped, see MIDI Setup", "MIDI Out failed - pick C-006 again, see MIDI Setup"},
  };
  // The pick is passed 5 and the receive 6, so both texts name preset 006, as in the cases above.
  for (const Case& c : cases) {
    EXPECT_EQ(TR::ReceiveStoppedStatus(c.why, 2, 6), c.receive);
    EXPECT_EQ(TR::PickStoppedStatus(c.why, 2, 5), c.pick);
    // Every pick text, whatever its cause, must count as a pick failure.
    EXPECT_TRUE(TR::IsPickFailure(c.pick)) << c.pick;
  }
  // Send, transmit and update failures, a server stop, a load line and the empty text must not
  // count as pick failures, even where they share a dropout wording.
  for (const std::string& t : {std::string(TR::kSendFailed), TR::TransmitDroppedOut(1), std::string(TR::kUpdateDroppedOut),
                               std::string("The MIDI server stopped - MIDI is off line"), std::string(" Loaded: /tmp/x.syx"),
                               std::string("")})
    EXPECT_FALSE(TR::IsPickFailure(t)) << t;
}

// With current bank 3, kind 1 receives from and transmits bank 3; kind 7 starts at 0 and covers
// all seven; 1000 + n transmits bank n alone for n up to 6; 1007, 0 and 2 transmit nothing, and
// none but 1 and 7 receive.
TEST(TransferRules, StartBanksByKind) {
  struct Case {
    int64_t type, rec;
    std::vector<int64_t> trn;
  } cases[] = {{1, 3, {3}},     {7, 0, {0, 1, 2, 3, 4, 5, 6}}, {1000, -1, {0}}, {1006, -1, {6}},
               {1007, -1, {}},  {0, -1, {}},                   {2, -1, {}}};
  for (const Case& c : cases) {
    EXPECT_EQ(TR::ReceiveStartBank(c.type, 3), c.rec) << c.type;
    EXPECT_EQ(TR::TransmitBanks(c.type, 3), c.trn) << c.type;
  }
  // One-bank kinds (1 and 1003) get the singular text, and kind 7 the plural.
  EXPECT_EQ(TR::TransmitDroppedOut(1), "The MIDI server dropped out - send the bank again");
  EXPECT_EQ(TR::TransmitDroppedOut(1003), "The MIDI server dropped out - send the bank again");
  EXPECT_EQ(TR::TransmitDroppedOut(7), "The MIDI server dropped out - send the banks again");
}

TEST(TransferOpeners, ReceiveAndTransmitSetTheKindAndShowTheWindow) {
  // A_____A and MidiHooks are shared by the tests, so each test starts from a reset.
  A_____A.reset();
  MidiHooks.reset();
  std::vector<std::string> shown;
  MidiHooks.showReceiveWindow = [&](bool modal) { shown.push_back(modal ? "rec modal" : "rec"); };
  MidiHooks.showTransmitWindow = [&] { shown.push_back("trn"); };

  Rodo_Functions_Module::RECEIVEALLFUN(0);
  EXPECT_EQ(A_____A.Receive_TYPE, 1);
  Rodo_Functions_Module::RECEIVEALLFUN(99);
  EXPECT_EQ(A_____A.Receive_TYPE, 7);
  // Unlike TRANSMITBANK below, an argument other than 0 or 99 leaves the kind alone and opens no
  // window, so only two "rec" entries are expected.
  Rodo_Functions_Module::RECEIVEALLFUN(5);  // nothing
  EXPECT_EQ(A_____A.Receive_TYPE, 7);
  EXPECT_EQ(shown, (std::vector<std::string>{"rec", "rec"}));

  shown.clear();
  Rodo_Functions_Module::TRANSMITBANK(0);
  EXPECT_EQ(A_____A.Receive_TYPE, 1);
  Rodo_Functions_Module::TRANSMITBANK(99);
  EXPECT_EQ(A_____A.Receive_TYPE, 7);
  Rodo_Functions_Module::TRANSMITBANK(5);  // keeps the kind, shows the window all the same
  EXPECT_EQ(A_____A.Receive_TYPE, 7);
  EXPECT_EQ(shown, (std::vector<std::string>{"trn", "trn", "trn"}));
  // The hooks capture this test's local vector by reference, so they are cleared before it goes
  // out of scope.
  MidiHooks.reset();
}

TEST(TransferOpeners, BackupOffersTheSaveOnlyAfterACompleteReceive) {
  for (bool complete : {true, false}) {
    A_____A.reset();
    MidiHooks.reset();
    zidtest::ScriptedDialogs dialogs;  // the save dialog is cancelled
    std::vector<std::string> calls;
    MidiHooks.closeUpdateEdition = [&](const std::string& tag) { calls.push_back("close " + tag); };
    MidiHooks.showUpdateEdition = [&](const std::string& tag) { calls.push_back("show " + tag); };
    // The hook stands in for the receive itself: it logs the kind and SaveX, then sets SaveX to
    // whether the receive completed.
    MidiHooks.showReceiveWindow = [&](bool modal) {
      calls.push_back(std::string(modal ? "receive modal " : "receive ") + std::to_string(A_____A.Receive_TYPE) +
                      (Rodo_Functions_Module::SaveX ? " saveX" : ""));
      // The save dialog's titles then show whether a save was offered: one for a complete receive,
      // none otherwise.
      Rodo_Functions_Module::SaveX = complete;
    };
    // SaveX is set here, yet the expected log has no "saveX", so the backup must clear it before
    // the receive window opens.
    Rodo_Functions_Module::SaveX = true;
    // Tag "RME" closes its edition window, runs a modal receive of all banks (99 gives kind 7),
    // then shows the window again.
    Rodo_Functions_Module::TRANSMITBackUp(99, "RME");
    EXPECT_EQ(calls, (std::vector<std::string>{"close RME", "receive modal 7", "show RME"}));
    EXPECT_EQ(dialogs.fileTitles.size(), complete ? 1u : 0u) << complete;
  }
  // Another tag opens and closes no edition window.
  std::vector<std::string> calls;
  MidiHooks.closeUpdateEdition = [&](const std::string& tag) { calls.push_back("close " + tag); };
  MidiHooks.showUpdateEdition = [&](const std::string& tag) { calls.push_back("show " + tag); };
  MidiHooks.showReceiveWindow = [&](bool) { calls.push_back("receive " + std::to_string(A_____A.Receive_TYPE)); };
  // Argument 0 gives kind 1, and the hook ignores whether the window is modal.
  Rodo_Functions_Module::TRANSMITBackUp(0, "XYZ");
  EXPECT_EQ(calls, (std::vector<std::string>{"receive 1"}));
  // These hooks also capture a local vector, so they are reset before it goes out of scope.
  MidiHooks.reset();
}
