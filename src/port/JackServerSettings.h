#pragma once
// How long the JACK server waits for a client that does not end its cycle
// before it tells its clients again (its client time-out, jackd -t), and
// whether it waits for its clients at all (jackd -S). On an asynchronous
// server a client stalled drops what it is sent all the while, and the server
// tells of the stall only as it begins and as the time-out runs out: so the
// editor's account holds in doubt what was written up to that long after a
// notice (WireStamps::StallReachMs). JACK's client library says neither; the
// server's command line does.

#include <cstdint>
#include <string>
#include <vector>

// The server's default when its command line names none.
constexpr int64_t kJackDefaultTimeoutMs = 500;

// What the editor's account needs to know of the server.
struct JackServerSettings {
  int64_t timeoutMs = 0;     // its client time-out
  bool synchronous = false;  // it waits for every client to end each cycle (jackd -S)
  bool known = false;        // read from its command line; else taken as the worst
  // How long after a notice what is written may still be lost: on an
  // asynchronous server a stalled client drops what it is sent until it runs
  // again or the time-out runs out and the server tells again; a synchronous
  // one waits for it and loses nothing while it waits.
  int64_t stallMs() const { return synchronous ? 0 : timeoutMs; }
};

// The settings a jackd command line sets (its arguments, the program first):
// the defaults where it sets none. False where these are not jackd's
// arguments or a value cannot be read.
bool JackSettingsFromCommandLine(const std::vector<std::string>& args, JackServerSettings& into);

// The socket a running JACK server of this user listens on, named after the
// server (JACK_DEFAULT_SERVER, else "default") and the user: its path, or ""
// when there is none (it may be stale).
std::string JackServerSocket();

// The settings of the server that listens on JackServerSocket(), read from
// the command line of the process that holds that socket open. Where they
// cannot be learnt (no such process of this user's, or a server run another
// way than by jackd's command line, as through its D-Bus service), the worst
// is taken: an asynchronous server with a time-out of
// WireStamps::kUnknownTimeoutMs. serverPid, where given, gets the process
// looked at (0: none found).
JackServerSettings JackServerSettingsNow(int* serverPid = nullptr);
