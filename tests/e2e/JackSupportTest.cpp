// The JACK tests' own support over a server that goes wrong under them: what
// a test that fails says of it, and a set-up that failed because the server
// went away ends without touching that server's clients again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"

namespace {

using zidtest::pumpUntil;

class JackSupport : public zidtest::JackTest {};

// The server is killed while a test's clients hold on to it (a set-up that
// then fails ends this way): the instrument and the xrun counter are let go
// without calling into the server's clients again, and the report says the
// server is gone and what each client was told.
TEST_F(JackSupport, ClientsOfAKilledServerAreLetGoAndTheReportSaysWhy) {
  auto instrument = zidtest::MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  auto counter = std::make_unique<zidtest::XrunCounter>();
  ASSERT_GE(counter->count(), 0);
  ASSERT_TRUE(zidtest::openEditorPorts());
  EXPECT_EQ(instrument->failure(), "");
  EXPECT_EQ(server.xruns() >= 0, true) << "the server's own counter is open";

  server.crash();
  ASSERT_TRUE(pumpUntil([&] { return instrument->serverLost() && Midi_Module::ServerGone; }, 30000));
  EXPECT_NE(instrument->failure().find("the server let its client go: status 0x"), std::string::npos)
      << instrument->failure();
  const std::string report = server.report();
  EXPECT_NE(report.find("is gone: it was killed"), std::string::npos) << report;
  EXPECT_NE(report.find("the editor's MIDI: the server let the editor's client go: status 0x"), std::string::npos)
      << report;
  EXPECT_NE(zidtest::linkReport().find("the editor's MIDI client is not open"), std::string::npos);

  // Whether or not its notice has come, the counter's client is not closed.
  counter.reset();
  instrument.reset();
  closeEditorPorts.reset();
}

}  // namespace
