// The editor's account of what the JACK server delivered holds when the
// instrument's side changes under it: the account hears the instrument's
// client itself only while the editor's input reads from the very client its
// output writes to, and goes by the server's notices as soon as it does not,
// however the connection changed (here by another program, which the editor
// is not told of).

#include <gtest/gtest.h>
#include <jack/jack.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "model/transfer/WireStamps.h"
#include "port/Midi_OSX_Module.h"
#include "port/MidiOutputQueue.h"
#include "support/JackInstrument.h"
#include "support/NumberedSink.h"

namespace {

using zidtest::NumberedSink;

// An asynchronous server (its dropouts lose data) of period 256.
class JackAccount : public zidtest::JackTest {
 protected:
  int period() const override { return 256; }
  bool synchronous() const override { return false; }
};

constexpr const char* kEditorIn = "Zidedav Editor In:inport";

// The editor hears the bridge itself (its input reads from the client its
// output writes to); then another program moves the editor's input to
// another client, and the editor is not told. The bridge stalls and loses
// what is written to it; the editor's input, now after another client, misses
// no cycle: every message lost must still be held in doubt, by the notices.
TEST_F(JackAccount, AnInputMovedByAnotherProgramNoLongerVouchesForTheBridge) {
  // The instrument's MIDI bridge (in and out, which stalls on demand and
  // keeps the numbers it receives), and a client of another program (its
  // output the editor's input is moved to, its input left unconnected).
  auto bridge = std::make_unique<NumberedSink>(NumberedSink::Kind::Bridge, "Bridge");
  auto other = std::make_unique<NumberedSink>(NumberedSink::Kind::Bridge, "Other");
  ASSERT_TRUE(bridge->ok() && other->ok());
  ASSERT_TRUE(zidtest::openEditorPorts("Bridge:out", "Bridge:in"));
  ASSERT_TRUE(zidtest::pumpUntil(
      [] { return !Midi_OSX_Module::OutputPort().empty() && !Midi_OSX_Module::InputPort().empty(); }, 30000));
  WireStamps* wire = Midi_OSX_Module::Wire();
  ASSERT_NE(wire, nullptr);
  const uint64_t base = wire->handed();
  uint32_t next = 0;
  // Heard through the bridge: a first message is vouched for.
  Midi_OSX_Module::Output()->Send(NumberedSink::Numbered(next++));
  ASSERT_TRUE(zidtest::pumpUntil(
      [&] { return Midi_OSX_Module::Wire()->FateOf(base, base + next) != WireStamps::Fate::Waiting; }, 60000));

  // Another program moves the editor's input from the bridge to Other.
  ASSERT_EQ(jack_disconnect(other->jack(), "Bridge:out", kEditorIn), 0);
  ASSERT_EQ(jack_connect(other->jack(), "Other:out", kEditorIn), 0);
  const jack_port_t* in = jack_port_by_name(other->jack(), kEditorIn);
  ASSERT_NE(in, nullptr);
  ASSERT_TRUE(zidtest::pumpUntil(
      [&] {
        return jack_port_connected_to(in, "Other:out") != 0 && jack_port_connected_to(in, "Bridge:out") == 0;
      },
      30000));

  // Rounds of numbered messages while the bridge stalls, until some were lost.
  size_t lost = 0, sent = 0;
  for (int round = 0; round < 4 && lost == 0; ++round) {
    const uint32_t first = next, end = next + 1500;
    bridge->stallEvery(20, 40);
    ASSERT_TRUE(zidtest::pumpUntil(
        [&] {
          while (next < end && Midi_OSX_Module::Output()->pending() < 64)
            Midi_OSX_Module::Output()->Send(NumberedSink::Numbered(next++));
          return next == end && Midi_OSX_Module::OutputDrained();
        },
        120000));
    bridge->stallEvery(0, 0);
    ASSERT_TRUE(zidtest::pumpUntil(
        [&] {
          const WireStamps* w = Midi_OSX_Module::Wire();
          for (uint64_t n = base + first + 1; n <= base + end; ++n)
            if (w->FateOf(n) == WireStamps::Fate::Waiting) return false;
          return true;
        },
        180000))
        << "the server's account never heard past every message";
    const WireStamps* w = Midi_OSX_Module::Wire();
    const std::vector<bool> got = bridge->received(end);
    for (uint32_t k = first; k < end; ++k) {
      ++sent;
      if (got[k]) continue;
      ++lost;
      EXPECT_EQ(w->FateOf(base + k + 1), WireStamps::Fate::MayBeLost) << "message " << k << " was lost but vouched for";
    }
  }
  // How many were lost is the machine's: a run that lost none guarded nothing, and says so.
  std::printf("[ account ] %zu of %zu messages lost in %llu stalls of the bridge%s\n", lost, sent,
              static_cast<unsigned long long>(bridge->stalls()), lost == 0 ? ": nothing was guarded" : "");
}

}  // namespace
