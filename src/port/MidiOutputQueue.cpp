#include "port/MidiOutputQueue.h"

#include <QThread>
#include <algorithm>

MidiOutputQueue::MidiOutputQueue(Sink sink, QObject* parent) : QObject(parent), sink_(std::move(sink)) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(2);
  connect(&timer_, &QTimer::timeout, this, [this] { drain(); });
  clock_.start();
  lastNs_ = clock_.nsecsElapsed();
}

void MidiOutputQueue::setPace(double bytesPerSecond, double burstBytes) {
  refill();
  rate_ = std::max(1.0, bytesPerSecond);
  burst_ = std::max(1.0, burstBytes);
  tokens_ = std::min(tokens_, burst_);
}

void MidiOutputQueue::refill() {
  qint64 now = clock_.nsecsElapsed();
  tokens_ = std::min(burst_, tokens_ + rate_ * static_cast<double>(now - lastNs_) / 1e9);
  lastNs_ = now;
}

// A message longer than the burst leaves once the burst is full, and the debt
// is paid off before the next one.
double MidiOutputQueue::cost(const std::string& m) const {
  return std::min(static_cast<double>(m.size()), burst_);
}

double MidiOutputQueue::debt() const {
  return std::max(0.0, -tokens_);
}

void MidiOutputQueue::fail() {
  failed_ = true;
  ++failures_;
  own_ = Lane{};
  keyboard_ = Lane{};
  sysexOpen_ = false;
  keyboardLead_ = 0;
  timer_.stop();
}

void MidiOutputQueue::put(const std::string& m) {
  if (!sink_ || sink_(m)) return;
  fail();
}

void MidiOutputQueue::LinkLost() {
  fail();
}

void MidiOutputQueue::DropWaiting() {
  own_ = Lane{};
  // A SysEx cut off in its slices is ended by whatever status byte comes
  // next: nothing more of it follows, so the keyboard need not wait for it.
  sysexOpen_ = false;
  keyboardLead_ = 0;
  if (keyboard_.messages.empty()) timer_.stop();
}

void MidiOutputQueue::push(Lane& lane, const std::string& m) {
  lane.messages.push_back(m);
  lane.bytes += m.size();
}

void MidiOutputQueue::Send(const std::string& bytes) {
  if (bytes.empty() || failed_) return;
  push(own_, bytes);
  drain();
}

void MidiOutputQueue::SendEcho(const std::string& bytes) {
  if (bytes.empty() || failed_) return;
  refill();
  if (static_cast<double>(own_.bytes) + debt() + static_cast<double>(bytes.size()) > kEchoBacklogSeconds * rate_) {
    ++echoesDropped_;
    return;
  }
  Send(bytes);
}

void MidiOutputQueue::SendKeyboard(const std::string& bytes) {
  if (bytes.empty() || failed_) return;
  refill();
  if (static_cast<double>(keyboard_.bytes) + debt() + static_cast<double>(bytes.size()) >
      kKeyboardBacklogSeconds * rate_) {
    ++keyboardDropped_;
    return;
  }
  push(keyboard_, bytes);
  drain();
}

// The lane whose message leaves next. Inside a SysEx the editor's lane sends in
// slices only its own slices follow; otherwise the lane that has had less of
// the cable goes, the keyboard first when they are even.
MidiOutputQueue::Lane* MidiOutputQueue::next() {
  const bool own = !own_.messages.empty();
  const bool keyboard = !keyboard_.messages.empty() && !(sysexOpen_ && own);
  if (own && keyboard) return keyboardLead_ <= 0 ? &keyboard_ : &own_;
  keyboardLead_ = 0;
  return own ? &own_ : keyboard ? &keyboard_ : nullptr;
}

void MidiOutputQueue::drain() {
  refill();
  while (Lane* lane = next()) {
    if (tokens_ < cost(lane->messages.front())) break;
    const bool both = !own_.messages.empty() && !keyboard_.messages.empty();
    std::string m = std::move(lane->messages.front());
    lane->messages.pop_front();
    lane->bytes -= m.size();
    tokens_ -= static_cast<double>(m.size());
    const double size = static_cast<double>(m.size());
    if (lane == &own_) {
      if (both) keyboardLead_ -= size;
      // The last status byte of what left says whether a SysEx is still open:
      // slices carry no status bytes but F0 and F7.
      for (auto it = m.rbegin(); it != m.rend(); ++it) {
        const unsigned char b = static_cast<unsigned char>(*it);
        if (b >= 0x80 && b < 0xF8) {
          sysexOpen_ = b == 0xF0;
          break;
        }
      }
    } else {
      if (both) keyboardLead_ += size;
      sysexOpen_ = false;  // a channel message ends any SysEx on the wire
    }
    put(m);
    if (failed_) return;
  }
  if (own_.messages.empty() && keyboard_.messages.empty())
    timer_.stop();
  else if (!timer_.isActive())
    timer_.start();
}

bool MidiOutputQueue::flush(int timeoutMs) {
  QElapsedTimer t;
  t.start();
  for (;;) {
    drain();
    if (own_.messages.empty() && keyboard_.messages.empty()) return true;
    if (t.elapsed() >= timeoutMs) return false;
    QThread::msleep(2);
  }
}
