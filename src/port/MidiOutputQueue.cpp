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

void MidiOutputQueue::fail() {
  failed_ = true;
  ++failures_;
  queue_.clear();
  queuedBytes_ = 0;
  timer_.stop();
}

void MidiOutputQueue::put(const std::string& m) {
  if (!sink_ || sink_(m)) return;
  fail();
}

void MidiOutputQueue::LinkLost() {
  fail();
}

void MidiOutputQueue::push(const std::string& m) {
  queue_.push_back(m);
  queuedBytes_ += m.size();
  if (!timer_.isActive()) timer_.start();
}

void MidiOutputQueue::Send(const std::string& bytes) {
  if (bytes.empty() || failed_) return;
  refill();
  if (queue_.empty() && tokens_ >= cost(bytes)) {
    tokens_ -= static_cast<double>(bytes.size());
    put(bytes);
    return;
  }
  push(bytes);
}

void MidiOutputQueue::SendEcho(const std::string& bytes) {
  if (bytes.empty() || failed_) return;
  refill();
  // What waits, and what the last message sent still owes the pace.
  const double backlog = static_cast<double>(queuedBytes_) + std::max(0.0, -tokens_);
  if (backlog + static_cast<double>(bytes.size()) > kEchoBacklogSeconds * rate_) {
    ++echoesDropped_;
    return;
  }
  Send(bytes);
}

void MidiOutputQueue::drain() {
  refill();
  while (!queue_.empty() && tokens_ >= cost(queue_.front())) {
    std::string m = std::move(queue_.front());
    queue_.pop_front();
    queuedBytes_ -= m.size();
    tokens_ -= static_cast<double>(m.size());
    put(m);
  }
  if (queue_.empty()) timer_.stop();
}

bool MidiOutputQueue::flush(int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!queue_.empty()) {
    drain();
    if (queue_.empty()) break;
    if (t.elapsed() >= timeoutMs) return false;
    QThread::msleep(2);
  }
  return true;
}
