/*
 * Finds the running JACK server's client time-out and synchronous mode by reading its command
 * line. JackServerSocket finds this user's server socket file, listeningInode finds that path's
 * listening socket in /proc/net/unix, socketHolder finds the process holding that inode, and
 * JackSettingsFromCommandLine parses that process's cmdline. If any step fails, or the process is
 * not jackd, JackServerSettingsNow returns settings whose timeout is kUnknownTimeoutMs. Off Linux,
 * that fallback is all it returns.
 */
#include "port/JackServerSettings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "model/transfer/WireStamps.h"

#if defined(__linux__)
#include <dirent.h>
#include <unistd.h>

#include <cstring>
#include <sstream>
#endif

namespace {

// A whole number of milliseconds, or -1.
int64_t milliseconds(const std::string& text) {
  // Capping the text at 12 digits keeps strtoll well inside int64_t. An empty string, a sign or
  // any other character gives -1, which the caller treats as a failed read.
  if (text.empty() || text.size() > 12) return -1;
  for (char c : text)
    if (c < '0' || c > '9') return -1;
  return std::strtoll(text.c_str(), nullptr, 10);
}

// jackd's short options that take a value: the rest of a cluster, or the next
// argument, is that value.
bool takesValue(char option) {
  // Any short option not in this list is treated as a flag, so the letters after it in the same
  // cluster are read as further options.
  for (char c : std::string("PntLpXICcad"))
    if (c == option) return true;
  return false;
}

std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool JackSettingsFromCommandLine(const std::vector<std::string>& args, JackServerSettings& into) {
  // Only a process whose program name is jackd is read. Anything else returns false, and the
  // caller keeps its fallback.
  if (args.empty() || baseName(args[0]) != "jackd") return false;
  JackServerSettings read;
  // This default stays in place when no -t or --timeout appears.
  read.timeoutMs = kJackDefaultTimeoutMs;
  read.known = true;
  bool ok = true;
  auto timeout = [&](const std::string& value) {
    read.timeoutMs = milliseconds(value);
    ok = ok && read.timeoutMs >= 0;
  };
  // Reading stops as soon as a timeout fails to parse. For example, "-t 5s" gives -1, and the
  // whole read returns false.
  for (size_t i = 1; i < args.size() && ok; ++i) {
    const std::string& a = args[i];
    auto next = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
    if (a == "--") break;
    if (a.rfind("--", 0) == 0) {
      const size_t eq = a.find('=');
      const std::string name = a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
      // What follows the driver is the driver's own.
      if (name == "driver") break;
      if (name == "sync") read.synchronous = true;
      // A valued long option takes its value from "=value" or from the next argument, so that
      // value is never mistaken for an option. Unknown long options are skipped as flags.
      const bool valued = name == "timeout" || name == "name" || name == "loopback" || name == "port-max" ||
                          name == "slave-backend" || name == "internal-client" || name == "internal-session-file" ||
                          name == "clocksource" || name == "autoconnect" || name == "realtime-priority";
      if (!valued) continue;
      const std::string value = eq == std::string::npos ? next() : a.substr(eq + 1);
      if (name == "timeout") timeout(value);
      continue;
    }
    if (a.size() < 2 || a[0] != '-') continue;
    bool driver = false;
    // Example: "-St2000" sets synchronous on the S, then the t takes "2000" as the rest of the
    // cluster, and the break ends the cluster. A lone "-t" takes the next argument instead.
    for (size_t k = 1; k < a.size(); ++k) {
      const char option = a[k];
      if (option == 'S') read.synchronous = true;
      if (!takesValue(option)) continue;
      const std::string value = k + 1 < a.size() ? a.substr(k + 1) : next();
      // Everything after -d and its value belongs to the driver, so the outer loop stops.
      if (option == 'd') driver = true;
      if (option == 't') timeout(value);
      break;
    }
    if (driver) break;
  }
  // On failure, into is left untouched.
  if (!ok) return false;
  into = read;
  return true;
}

#if defined(__linux__)
std::string JackServerSocket() {
  const char* env = std::getenv("JACK_DEFAULT_SERVER");
  const std::string server = env && *env ? env : "default";
  // The name is built from JACK_DEFAULT_SERVER (or "default" when unset or empty), the user's uid,
  // and "_0". The first of the two directories holding it wins.
  const std::string name = "jack_" + server + "_" + std::to_string(::getuid()) + "_0";
  for (const char* dir : {"/dev/shm/", "/tmp/"}) {
    const std::string path = dir + name;
    if (::access(path.c_str(), F_OK) == 0) return path;
  }
  return {};
}

namespace {

// The inode of the listening Unix socket bound to path, or 0.
unsigned long listeningInode(const std::string& path) {
  std::ifstream table("/proc/net/unix");
  std::string line;
  std::getline(table, line);  // the heading
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string num, refs, protocol, flags, type, state, inode, bound;
    if (!(fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> bound)) continue;
    // Only a socket with this flag bit set counts. The flags field is hexadecimal, and the inode
    // field is decimal.
    constexpr unsigned long kAcceptsConnections = 0x10000;
    if (bound == path && (std::strtoul(flags.c_str(), nullptr, 16) & kAcceptsConnections) != 0)
      return std::strtoul(inode.c_str(), nullptr, 10);
  }
  return 0;
}

// The process of this user's that holds the socket of that inode open, or 0.
int socketHolder(unsigned long inode) {
  // A file descriptor for a socket reads back through readlink as "socket:[inode]".
  const std::string want = "socket:[" + std::to_string(inode) + "]";
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return 0;
  int found = 0;
  while (dirent* e = ::readdir(proc)) {
    const int pid = std::atoi(e->d_name);
    if (pid <= 0) continue;
    const std::string fdDir = "/proc/" + std::string(e->d_name) + "/fd";
    DIR* fds = ::opendir(fdDir.c_str());
    if (fds == nullptr) continue;  // another user's
    while (dirent* f = ::readdir(fds)) {
      char target[64];
      const std::string link = fdDir + "/" + f->d_name;
      // readlink writes no terminator, so one byte is kept free for it. A longer target is cut
      // short and cannot match.
      const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
      if (n <= 0) continue;
      target[n] = '\0';
      if (want == target) {
        found = pid;
        break;
      }
    }
    ::closedir(fds);
    if (found != 0) break;
  }
  ::closedir(proc);
  return found;
}

}  // namespace

JackServerSettings JackServerSettingsNow(int* serverPid) {
  if (serverPid != nullptr) *serverPid = 0;
  JackServerSettings worst;
  worst.timeoutMs = WireStamps::kUnknownTimeoutMs;
  const std::string socket = JackServerSocket();
  const unsigned long inode = socket.empty() ? 0 : listeningInode(socket);
  const int pid = inode == 0 ? 0 : socketHolder(inode);
  if (serverPid != nullptr) *serverPid = pid;
  // pid stays 0 when there is no socket file, no listening socket, or no visible holder.
  if (pid <= 0) return worst;
  std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  for (size_t at = 0; at < line.size();) {
    size_t end = line.find('\0', at);
    if (end == std::string::npos) end = line.size();
    args.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  JackServerSettings read;
  // A command line that does not parse also falls back.
  return JackSettingsFromCommandLine(args, read) ? read : worst;
}
#else
std::string JackServerSocket() {
  return {};
}
JackServerSettings JackServerSettingsNow(int* serverPid) {
  if (serverPid != nullptr) *serverPid = 0;
  JackServerSettings worst;
  worst.timeoutMs = WireStamps::kUnknownTimeoutMs;
  return worst;
}
#endif
