#pragma once
// What the MIDI server tells of the messages the editor wrote to it: in which
// of its cycles each message went into the port's buffer, and which cycles a
// dropout (a period the server dropped, a JACK xrun) can have touched.
//
// Over a server that drops a period now and then, what was written in or near
// that period may never arrive, though every send succeeded; what was written
// in any other cycle did arrive. So the question "did this message arrive?" is
// asked of the server's own time, not of the order in which things were told:
// a dropout told late still names the cycles it can have touched, and only
// the messages written in those cycles are in doubt.
//
// The port layer feeds the account: every message handed to the port is
// numbered (from 1, in the order it leaves), the server's process thread
// stamps each message with the cycle it was written in (a message too long for
// one cycle spans several), places each dropout by the server's cycle times,
// and says up to which cycle every dropout has been told. Times are the
// server's frames, counted without wrapping. A transfer then asks the fate of
// the messages it sent.

#include <cstddef>
#include <cstdint>
#include <deque>

class WireStamps {
 public:
  enum class Fate {
    Waiting,    // not written yet, or a dropout that touched its cycle may still be told
    Arrived,    // written, and no dropout can have touched its cycles
    MayBeLost,  // a dropout can have touched one of its cycles, or its stamp was forgotten
  };

  // The most messages and dropouts remembered; older ones are forgotten, and
  // a message whose stamp was forgotten may have been lost.
  static constexpr size_t kMaxMessages = size_t{1} << 16;
  static constexpr size_t kMaxDropouts = 4096;

  // A message was handed to the port: its number.
  uint64_t Hand();
  // Messages handed so far: the number of the last one.
  uint64_t handed() const { return handed_; }

  // Messages first to last were written, whole or in part, in the cycle that
  // starts at frame. Cycles come in order.
  void Written(uint64_t first, uint64_t last, int64_t frame);
  // A dropout can have touched every cycle that starts at a frame from from
  // to to.
  void Dropout(int64_t from, int64_t to);
  // Every dropout that can have touched a cycle starting before frame has been
  // told.
  void HeardUntil(int64_t frame);
  // The server's account was cut (records lost on the way): every message
  // handed so far that has no stamp yet, and every cycle up to frame, are in
  // doubt.
  void Forgot(int64_t frame);

  // Where the port layer places what it finds, in the server's frames, and
  // when it calls a cycle heard.
  //
  // What the server tells: a dropout notice (an xrun) when one of its clients
  // did not end a cycle in time. An asynchronous server (JACK's default; a
  // synchronous one waits for the client, loses nothing and tells as the
  // stall ends) tells once, as the stall begins, and
  // again only once the server's client time-out has run out with the client
  // still stalled, never as the stall ends; the notice reaches the editor's
  // cycles some time after the period it spoilt (on a busy machine its
  // notification thread is late by tens of milliseconds). A client stalled
  // drops what it is sent for as long as it stalls, up to the time-out, and a
  // while after, as it catches up. So a notice first seen in the cycle at
  // frame at puts in doubt what was written from kNoticeLateMs before that
  // cycle (what a notice that late can have come for) to StallReachMs(time-out)
  // after it (a client that stays stalled until the server tells again),
  // each at least kReachCycles cycles; a gap in the frame times between two
  // cycles of the editor's output (cycles the server skipped) reaches as far
  // either side of the skipped frames (NoticeMargins). A cycle is heard once
  // no later notice or gap can reach it: the next cycle's reaches furthest
  // back. Measured over an asynchronous server of period 256 and 1024, idle
  // and beside two busy processes, a client asleep 40 to 600 ms every 20 to
  // 50 of its cycles: a notice was mostly seen within 15 ms of the stall's
  // start, at worst 433 ms after it (a busy machine, one stall in hundreds,
  // losing for 404 ms before its notice came); losses ran on for the whole
  // stall after its one notice (590 ms for a stall of 600 on a time-out of
  // 2000), and up to about 130 ms past its end.
  //
  // Where the editor's input reads from the very client its output writes to
  // (the instrument's MIDI bridge, one client with both ports, or the server's
  // own MIDI ports), the account hears that client itself: the input's client
  // runs in a cycle only once that client has, so the cycles the input missed
  // are those in which the instrument's client did not run in time, and the
  // cycles it ran more than once those in which that client ran the cycles it
  // owed after a stall, out of step with what was written to it: the only
  // ones in which what was written to it can be lost. Then such a gap in the
  // input's cycles, or one in the output's, is in doubt a cycle either side
  // (ClientMargins); a notice, which may be any client's, adds nothing; and a
  // cycle is heard once both have run past it.
  //
  // In either way a cycle of the editor's output that ended after its period
  // had run out (its thread held up past the period's end) may have lost what
  // it wrote without any client missing a cycle: it is in doubt a cycle
  // either side, as a gap is.
  static constexpr int kReachCycles = 3;
  static constexpr int64_t kNoticeLateMs = 600;
  // How long a client's losses may run on past the server's client time-out:
  // its second notice seen late, and the cycles it catches up after a stall.
  static constexpr int64_t kPastTimeoutMs = 200;
  // A server whose client time-out the editor cannot learn is taken to wait
  // this long, and to be asynchronous (see JackServerSettings).
  static constexpr int64_t kUnknownTimeoutMs = 5000;
  // How far after a notice what was written may be lost, for a server whose
  // stalled client may go on losing for timeoutMs before it tells again (its
  // client time-out where it is asynchronous, 0 where it waits for its
  // clients: a synchronous server lost nothing while a client stalled).
  static int64_t StallReachMs(int64_t timeoutMs) { return (timeoutMs > 0 ? timeoutMs : 0) + kPastTimeoutMs; }
  struct Reach {
    int64_t from, to;
  };
  // How far before and after the cycle where it is found a finding reaches, in frames.
  struct Margins {
    int64_t before, after;
  };
  // For cycles of period frames at rate frames a second, on a server whose
  // stalled client may lose for timeoutMs (see StallReachMs).
  static Margins NoticeMargins(int64_t period, int64_t rate, int64_t timeoutMs);
  static Margins ClientMargins(int64_t period) { return {period, period}; }
  // A dropout first seen at the start of the cycle at frame at.
  static Reach DropoutReach(int64_t at, const Margins& m) { return {at - m.before, at + m.after}; }
  // Frames skipped between a client's cycle at prevAt and its next at at.
  static Reach GapReach(int64_t prevAt, int64_t at, const Margins& m) { return {prevAt - m.before, at + m.after}; }
  // The bound to tell HeardUntil once the cycle at lastAt has run: every cycle
  // before it lies out of reach of what any later cycle finds (DropoutReach
  // and GapReach at the next cycle or later).
  static int64_t HeardBound(int64_t lastAt, const Margins& m) { return lastAt - m.before; }

  // The fate of message n. Arrived is final as far as the port layer keeps
  // HeardUntil's word (it does, by HeardBound): no dropout it tells later can
  // reach a heard cycle. The account still takes in a later dropout that
  // reaches one all the same, and the doubt of what it forgot (a stamp or a
  // dropout beyond the most remembered): a message that may have been lost is
  // called so whenever that is learnt, because a transfer still under way
  // then writes it again, where refusing would only hide a possible loss.
  Fate FateOf(uint64_t n) const;
  // The fate of messages from + 1 to to: MayBeLost when one of them may be
  // lost, else Waiting while one of them waits, else Arrived (also when there
  // are none).
  Fate FateOf(uint64_t from, uint64_t to) const;

  // True once the server has been heard past every cycle a dropout told so
  // far can have touched: a message written from now on is clear of them.
  bool Calm() const { return heard_ > lastDoubt_; }

 private:
  struct Stamp {
    int64_t first = -1;  // the first cycle it was written in; -1: not written yet
    int64_t last = -1;
  };
  struct Span {
    int64_t from, to;
  };
  bool touched(const Stamp& s) const;

  uint64_t handed_ = 0;
  uint64_t base_ = 1;          // the number of stamps_.front()
  std::deque<Stamp> stamps_;   // of messages base_ on
  std::deque<Span> dropouts_;  // by their first frame
  int64_t widest_ = 0;         // the most frames a dropout spans
  int64_t doubtUntil_ = -1;    // cycles up to this frame are in doubt (forgotten dropouts or records)
  int64_t heard_ = 0;          // cycles before this frame have been heard
  int64_t lastDoubt_ = -1;     // the last frame any dropout or cut reached
};
