// What the JACK server told one of the port layer's clients, as the port
// layer keeps it and says it.

#include <gtest/gtest.h>
#include <jack/types.h>

#include <string>

#include "port/JackMidiInput.h"

namespace {

TEST(JackClientAccount, StatusBitsAreNamed) {
  const struct {
    unsigned status;
    const char* text;
  } cases[] = {
      {0, "0"},
      {JackFailure | JackServerFailed, "0x11 (Failure, ServerFailed)"},
      {JackFailure | JackServerError, "0x21 (Failure, ServerError)"},
      {JackNameNotUnique, "0x4 (NameNotUnique)"},
      {JackClientZombie, "0x1000 (ClientZombie)"},
      {0x8000 | JackFailure, "0x8001 (Failure)"},  // a bit this library does not know is shown in the number only
  };
  for (const auto& c : cases) EXPECT_EQ(JackStatusText(c.status), c.text) << c.status;
}

// The server's notice is kept once, whole up to its room, and tells a client
// thrown out from a server that went away.
TEST(JackClientAccount, TheServersNoticeIsKeptOnceAndTellsAThrowOut) {
  JackClientAccount a;
  EXPECT_FALSE(a.lost());
  EXPECT_EQ(a.lostStatus(), 0u);
  EXPECT_EQ(a.lostReason(), "");
  a.letGo(JackFailure | JackClientZombie, "client was too slow");
  a.letGo(JackFailure | JackServerError, "a second notice is not kept");
  EXPECT_TRUE(a.lost());
  EXPECT_TRUE(a.thrownOut());
  EXPECT_EQ(a.lostStatus(), static_cast<unsigned>(JackFailure | JackClientZombie));
  EXPECT_EQ(a.lostReason(), "client was too slow");

  JackClientAccount gone;
  const std::string longReason(1000, 'x');
  gone.letGo(JackFailure | JackServerError, longReason.c_str());
  EXPECT_FALSE(gone.thrownOut());
  EXPECT_EQ(gone.lostReason(), std::string(255, 'x'));

  JackClientAccount silent;
  silent.letGo(JackFailure, nullptr);
  EXPECT_TRUE(silent.lost());
  EXPECT_EQ(silent.lostReason(), "");
}

}  // namespace
