#pragma once
// A second signal sent to the editor while it saves at its end, and what a save
// cut short would leave behind.

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace zidtest {

// Sends sig to the process pid once, as soon as the first temporary file of a
// save appears in one of dirs: a signal during the saves.
class SignalDuringTheSaves {
 public:
  SignalDuringTheSaves(const std::vector<std::string>& dirs, pid_t pid, int sig) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const auto& d : dirs) ::inotify_add_watch(fd_, d.c_str(), IN_CREATE);
    thread_ = std::thread([this, pid, sig] { watch(pid, sig); });
  }
  ~SignalDuringTheSaves() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  // Waits (boundedly) until the signal went.
  bool sent() const {
    for (int i = 0; i < 3000 && !sent_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return sent_;
  }

 private:
  void watch(pid_t pid, int sig) {
    alignas(inotify_event) char buf[8192];
    while (!stop_ && !sent_) {
      ::pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      for (char* q = buf; n > 0 && q < buf + n && !sent_;) {
        const auto* ev = reinterpret_cast<const inotify_event*>(q);
        if (ev->len && std::strstr(ev->name, ".tmp")) {
          ::kill(pid, sig);
          sent_ = true;
        }
        q += sizeof(inotify_event) + ev->len;
      }
    }
  }

  int fd_ = -1;
  std::atomic<bool> stop_{false}, sent_{false};
  std::thread thread_;
};

// Every temporary file of a save under dir.
inline std::vector<std::string> temporaryFiles(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.path().filename().string().find(".tmp") != std::string::npos) out.push_back(e.path().string());
  return out;
}

}  // namespace zidtest
