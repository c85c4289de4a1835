#include "model/transfer/WireStamps.h"

#include <algorithm>
#include <iterator>
#include <utility>

WireStamps::Margins WireStamps::NoticeMargins(int64_t period, int64_t rate, int64_t timeoutMs) {
  // Milliseconds to frames, rounded up.
  auto frames = [rate](int64_t ms) { return (ms * rate + 999) / 1000; };
  const int64_t cycles = kReachCycles * period;
  return {std::max(cycles, frames(kNoticeLateMs)), std::max(cycles, frames(StallReachMs(timeoutMs)))};
}

uint64_t WireStamps::Hand() {
  ++handed_;
  stamps_.push_back(Stamp{});
  while (stamps_.size() > kMaxMessages) {
    stamps_.pop_front();
    ++base_;
  }
  return handed_;
}

void WireStamps::Written(uint64_t first, uint64_t last, int64_t frame) {
  if (last < first) return;
  first = std::max(first, base_);
  last = std::min(last, handed_);
  for (uint64_t n = first; n <= last; ++n) {
    Stamp& s = stamps_[static_cast<size_t>(n - base_)];
    if (s.first < 0) s.first = frame;
    s.last = std::max(s.last, frame);
  }
}

void WireStamps::Dropout(int64_t from, int64_t to) {
  if (to < from) std::swap(from, to);
  lastDoubt_ = std::max(lastDoubt_, to);
  // One that begins within the last told (as a doubt that grows reading by
  // reading does) widens it.
  if (!dropouts_.empty() && dropouts_.back().from <= from && from <= dropouts_.back().to + 1) {
    Span& last = dropouts_.back();
    last.to = std::max(last.to, to);
    widest_ = std::max(widest_, last.to - last.from);
    return;
  }
  widest_ = std::max(widest_, to - from);
  // Told mostly in order of their frames: the place is found from the end.
  auto at = dropouts_.end();
  while (at != dropouts_.begin() && std::prev(at)->from > from) --at;
  dropouts_.insert(at, Span{from, to});
  while (dropouts_.size() > kMaxDropouts) {
    // What a forgotten dropout touched is no longer known: every cycle up to
    // its end is in doubt.
    doubtUntil_ = std::max(doubtUntil_, dropouts_.front().to);
    dropouts_.pop_front();
  }
}

void WireStamps::HeardUntil(int64_t frame) {
  heard_ = std::max(heard_, frame);
}

void WireStamps::Forgot(int64_t frame) {
  doubtUntil_ = std::max(doubtUntil_, frame);
  lastDoubt_ = std::max(lastDoubt_, frame);
  // A message handed but never stamped may have been written in a cycle whose
  // record was lost.
  for (Stamp& s : stamps_)
    if (s.first < 0) s.first = s.last = frame;
}

bool WireStamps::touched(const Stamp& s) const {
  if (s.first <= doubtUntil_) return true;
  // Only a dropout that begins at most widest_ frames before the message's
  // first cycle can reach it.
  auto d = std::lower_bound(dropouts_.begin(), dropouts_.end(), s.first - widest_,
                            [](const Span& span, int64_t frame) { return span.from < frame; });
  for (; d != dropouts_.end() && d->from <= s.last; ++d)
    if (d->to >= s.first) return true;
  return false;
}

WireStamps::Fate WireStamps::FateOf(uint64_t n) const {
  if (n == 0 || n > handed_) return Fate::Waiting;
  if (n < base_) return Fate::MayBeLost;
  const Stamp& s = stamps_[static_cast<size_t>(n - base_)];
  if (s.first < 0) return Fate::Waiting;
  if (touched(s)) return Fate::MayBeLost;
  return s.last < heard_ ? Fate::Arrived : Fate::Waiting;
}

WireStamps::Fate WireStamps::FateOf(uint64_t from, uint64_t to) const {
  Fate worst = Fate::Arrived;
  for (uint64_t n = from + 1; n <= to; ++n) {
    const Fate f = FateOf(n);
    if (f == Fate::MayBeLost) return f;
    if (f == Fate::Waiting) worst = f;
  }
  return worst;
}
