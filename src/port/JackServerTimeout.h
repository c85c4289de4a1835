#pragma once
// How long the JACK server waits for a client that does not end its cycle
// before it tells its clients again (its client time-out, jackd -t). A client
// stalled that long drops what it is sent all the while, and the server tells
// of the stall only as it begins and as the time-out runs out: so the editor's
// account holds in doubt what was written up to that long after a notice
// (WireStamps::StallReachMs). JACK's client library does not say it; the
// server's command line does.

#include <cstdint>
#include <string>
#include <vector>

// The server's default when its command line names none.
constexpr int64_t kJackDefaultTimeoutMs = 500;

// The client time-out a jackd command line sets (its arguments, the program
// first), in milliseconds: the default where it sets none; -1 where these are
// not jackd's arguments or the value cannot be read.
int64_t JackTimeoutFromCommandLine(const std::vector<std::string>& args);

// The socket a running JACK server of this user listens on, named after the
// server (JACK_DEFAULT_SERVER, else "default") and the user: its path, or ""
// when there is none (it may be stale).
std::string JackServerSocket();

// The client time-out of the server that listens on JackServerSocket(), read
// from the command line of the process that holds that socket open;
// WireStamps::kUnknownTimeoutMs where it cannot be learnt (no such process of
// this user's, or a server run another way than by jackd's command line).
// serverPid, where given, gets the process looked at (0: none found).
int64_t JackServerTimeoutMs(int* serverPid = nullptr);
