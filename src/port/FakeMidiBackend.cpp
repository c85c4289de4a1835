/*
 * Plays a MIDI platform for tests: ports open only against the given name lists, and every
 * successful send is recorded in the wire account. A send is stamped with a cycle of its own.
 * Drops scheduled by dropMessage, or forced by dropAll or dropSysEx, move the message from sent_
 * to the lost list and hold back its dropout until its send number comes. vanish, comeBack and
 * loseServer change the lists and connections, and the notices go to handlers. Each handler is
 * called outside mutex_.
 */
#include "port/FakeMidiBackend.h"

#include <algorithm>
#include <cctype>

namespace {
// Returns the last entry that MidiBackend::SameName matches, so with duplicate names the later one
// wins; an empty name never matches.
const std::string* find(const std::vector<std::string>& names, const std::string& name) {
  const std::string* found = nullptr;
  for (const auto& n : names)
    if (!name.empty() && MidiBackend::SameName(n, name)) found = &n;
  return found;
}

// An exact comparison, unlike find, so refusing is checked against the listed spelling of the
// port.
bool listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

const char* tag(MidiBackend::Input which) {
  return which == MidiBackend::InstrumentIn ? "in" : "kbd";
}
}  // namespace

bool FakeMidiBackend::openOutput(const std::string& name) {
  // Closing first means a failed open leaves the output closed, not on its old port.
  closeOutput();
  const std::string* n = find(destinationNames, name);
  if (n == nullptr || lost_) return false;
  if (listed(refusing, *n)) {
    ++refused;
    return false;
  }
  openOutputName = *n;
  outputCut = false;
  events.push_back("out+ " + *n);
  return true;
}

void FakeMidiBackend::closeOutput() {
  if (openOutputName.empty()) return;
  events.push_back("out- " + openOutputName);
  openOutputName.clear();
}

bool FakeMidiBackend::openInput(Input which, const std::string& name) {
  // As with the output, a failed open leaves this input closed.
  closeInput(which);
  const std::string* n = find(sourceNames, name);
  if (n == nullptr || lost_) return false;
  if (listed(refusing, *n)) {
    ++refused;
    return false;
  }
  openInputName[which] = *n;
  inputCut[which] = false;
  events.push_back(std::string(tag(which)) + "+ " + *n);
  return true;
}

void FakeMidiBackend::closeInput(Input which) {
  if (openInputName[which].empty()) return;
  events.push_back(std::string(tag(which)) + "- " + openInputName[which]);
  openInputName[which].clear();
}

bool FakeMidiBackend::send(const std::string& bytes) {
  // These checks come before the lock: a failing send takes no send number and no cycle.
  if (openOutputName.empty() || outputCut || bytes.empty() || failSends || lost_) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  // n counts successful sends from 0, so the third successful send has n 2.
  const size_t n = sends_++;
  // Each message is written in a cycle of its own.
  const int64_t frame = nextCycle_;
  nextCycle_ += kCycleFrames;
  const uint64_t number = wire_.Hand();
  wire_.Written(number, number, frame);
  auto range = drops_.equal_range(n);
  // A message lost to dropAll or dropSysEx gets tellAt n, so tellUpTo(n) below tells its dropout
  // within this same send.
  const bool dropThis = dropAll || (dropSysEx && static_cast<unsigned char>(bytes[0]) == 0xF0);
  if (range.first == range.second && !dropThis) {
    sent_.push_back(bytes);
  } else {
    lostMessages_.push_back(bytes);
    if (dropThis) untold_.push_back({n, frame});
    for (auto it = range.first; it != range.second; ++it)
      untold_.push_back(
          {it->second.toldAfter == kNeverTold ? kNeverTold : n + it->second.toldAfter, frame, it->second.heardFirst});
    // Erasing the entries makes each scheduled drop apply to one send only.
    drops_.erase(range.first, range.second);
  }
  tellUpTo(n);
  return true;
}

void FakeMidiBackend::tellUpTo(size_t n) {
  for (auto it = untold_.begin(); it != untold_.end();) {
    // Each untold dropout due by send n is counted and placed at its own cycle in the wire
    // account.
    if (it->tellAt <= n) {
      ++dropouts_;
      wire_.Dropout(it->frame, it->frame);
      it = untold_.erase(it);
    } else {
      ++it;
    }
  }
  refreshHeard();
}

void FakeMidiBackend::refreshHeard() {
  // Everything before the first cycle whose dropout is still untold is heard.
  int64_t heard = nextCycle_;
  for (const Untold& u : untold_)
    if (!u.heardFirst) heard = std::min(heard, u.frame);
  wire_.HeardUntil(heard);
}

void FakeMidiBackend::dropMessage(size_t at, size_t toldAfter, bool heardFirst) {
  std::lock_guard<std::mutex> lock(mutex_);
  drops_.emplace(at, Drop{toldAfter, heardFirst});
}

void FakeMidiBackend::tellDropouts() {
  std::lock_guard<std::mutex> lock(mutex_);
  tellUpTo(kNeverTold);
}

void FakeMidiBackend::dropoutInEmptyCycle() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++dropouts_;
  wire_.Dropout(nextCycle_, nextCycle_);
  // The empty cycle still takes a frame range, so later sends are stamped after it.
  nextCycle_ += kCycleFrames;
  refreshHeard();
}

WireStamps* FakeMidiBackend::wire() {
  return &wire_;
}

size_t FakeMidiBackend::sends() {
  std::lock_guard<std::mutex> lock(mutex_);
  return sends_;
}

std::vector<std::string> FakeMidiBackend::lost() {
  std::lock_guard<std::mutex> lock(mutex_);
  return lostMessages_;
}

void FakeMidiBackend::setInputHandler(InputHandler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handler_ = std::move(handler);
}

void FakeMidiBackend::inject(Input which, const std::string& bytes) {
  if (openInputName[which].empty() || inputCut[which] || lost_) return;
  InputHandler h;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The handler is copied under the lock and called after it is released, so the handler can
    // call back into this object without deadlocking.
    h = handler_;
  }
  if (h) h(which, bytes);
}

std::vector<std::string> FakeMidiBackend::sent() {
  std::lock_guard<std::mutex> lock(mutex_);
  return sent_;
}

void FakeMidiBackend::clearSent() {
  std::lock_guard<std::mutex> lock(mutex_);
  sent_.clear();
}

bool FakeMidiBackend::outputConnected() {
  return !openOutputName.empty() && !outputCut && !lost_;
}

bool FakeMidiBackend::inputConnected(Input which) {
  return !openInputName[which].empty() && !inputCut[which] && !lost_;
}

void FakeMidiBackend::setServerLostHandler(ServerLostHandler handler) {
  ServerLostHandler h;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    serverLost_ = std::move(handler);
    // A handler set after the loss is called at once, outside the lock.
    if (lost_) h = serverLost_;
  }
  if (h) h();
}

void FakeMidiBackend::loseServer() {
  lost_ = true;
  ServerLostHandler h;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    h = serverLost_;
  }
  if (h) h();
}

void FakeMidiBackend::setPortsChangedHandler(PortsChangedHandler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  portsChanged_ = std::move(handler);
}

void FakeMidiBackend::notifyPortsChanged() {
  PortsChangedHandler h;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    h = portsChanged_;
  }
  if (h) h();
}

void FakeMidiBackend::vanish(const std::string& name) {
  auto takeOut = [&](std::vector<std::string>& names, bool source) {
    const auto before = names.size();
    // Removes every exact copy of name, and records one gone_ entry per copy so that comeBack
    // restores the same number.
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    for (size_t i = names.size(); i < before; ++i) gone_.emplace(name, source);
  };
  takeOut(sourceNames, true);
  takeOut(destinationNames, false);
  // The name stays open but the connection is cut, so a port that comes back is not reconnected
  // until it is opened again.
  if (openOutputName == name) outputCut = true;
  for (int i = 0; i < 2; ++i)
    if (openInputName[i] == name) inputCut[i] = true;
  if (notices) notifyPortsChanged();
}

void FakeMidiBackend::comeBack(const std::string& name) {
  auto range = gone_.equal_range(name);
  // Each restored copy goes to the end of its list.
  for (auto it = range.first; it != range.second; ++it) (it->second ? sourceNames : destinationNames).push_back(name);
  gone_.erase(range.first, range.second);
  if (notices) notifyPortsChanged();
}
