#include "port/JackWireAccount.h"

#include <algorithm>

WireStamps::Margins JackWireAccount::noticeMargins(int64_t period) const {
  return WireStamps::NoticeMargins(period, rate_, stallMs_);
}

void JackWireAccount::Read(const std::vector<OutputCycle>& cycles, int64_t lastFrame, uint32_t lastFrames,
                           bool recordsLost, const ListenerCycles* listener) {
  // The last cycle reported so far: the doubt a notice casts after it is told
  // reading by reading, up to the cycles reported then, so that a listener
  // chosen later judges the cycles from its time on.
  int64_t upTo = lastFrames > 0 ? lastFrame : INT64_MIN;
  for (const OutputCycle& r : cycles) upTo = std::max(upTo, r.frame);
  // Up to byNotices the notices decide: all of this reading where it goes by
  // them; else the cycles read by them before (a notice seen now can be of a
  // stall then).
  const int64_t byNotices = listener == nullptr ? upTo : noticesUntil_;
  auto inDoubt = [&](WireStamps::Reach r) {
    if (listener == nullptr && r.to > pendingUntil_) {
      pendingFrom_ = pendingUntil_ >= r.from ? pendingFrom_ : r.from;
      pendingUntil_ = r.to;
    }
    if (r.from > byNotices) return;
    wire_.Dropout(r.from, std::min(r.to, byNotices));
  };
  for (const OutputCycle& r : cycles) {
    const int64_t period = r.frames;
    const WireStamps::Margins notice = noticeMargins(period);
    const WireStamps::Margins client = WireStamps::ClientMargins(period);
    if (r.first > 0) wire_.Written(r.first, r.last, r.frame);
    // A notice may be any client's: where the instrument's client is heard
    // itself, what it missed shows in its own cycles.
    if (r.dropoutSeen) inDoubt(WireStamps::DropoutReach(r.frame, notice));
    if (r.gap) {
      inDoubt(WireStamps::GapReach(r.prevFrame, r.frame, notice));
      const WireStamps::Reach reach = WireStamps::GapReach(r.prevFrame, r.frame, client);
      wire_.Dropout(reach.from, reach.to);
    }
    // Held past its period: what it wrote may not have been read in time.
    if (r.late) {
      const WireStamps::Reach reach = WireStamps::GapReach(r.frame, r.frame, client);
      wire_.Dropout(reach.from, reach.to);
    }
  }
  if (listener == nullptr) {
    // The doubt of the notices read so far, over the cycles reported since
    // the last reading.
    if (pendingUntil_ > toldUntil_ && upTo > toldUntil_)
      wire_.Dropout(std::max(pendingFrom_, toldUntil_), std::min(pendingUntil_, upTo));
    noticesUntil_ = std::max(noticesUntil_, upTo);
  }
  toldUntil_ = std::max(toldUntil_, upTo);
  if (lastFrames == 0) return;  // no cycle has run yet
  if (recordsLost) wire_.Forgot(lastFrame);
  const int64_t period = lastFrames;
  // The next cycle's notice or gap, found after this reading, reaches back
  // from this last cycle: only what lies before its reach is heard.
  const int64_t noticeBound = WireStamps::HeardBound(lastFrame, noticeMargins(period));
  if (listener == nullptr) {
    wire_.HeardUntil(noticeBound);
    return;
  }
  // The instrument's client, as the listener saw it: what it missed is in
  // doubt, and a cycle is heard only once it and this output have run past it.
  const WireStamps::Margins m = WireStamps::ClientMargins(period);
  for (const Gap& g : listener->gaps) {
    const WireStamps::Reach reach = WireStamps::GapReach(g.prevFrame, g.frame, m);
    wire_.Dropout(reach.from, reach.to);
  }
  if (listener->gapsLost) wire_.Forgot(lastFrame);
  if (listener->lastFrames == 0) return;  // the listener has run no cycle yet: nothing is heard
  const int64_t clientBound = std::min(WireStamps::HeardBound(lastFrame, m),
                                       WireStamps::HeardBound(listener->lastFrame,
                                                              WireStamps::ClientMargins(listener->lastFrames)));
  // The cycles read by the notices are heard as the notices say.
  wire_.HeardUntil(noticeBound > noticesUntil_ ? clientBound : std::min(noticeBound, clientBound));
}
