#pragma once
// An instrument of seven banks as one JACK client whose cycle runs late now and
// then, as an instrument's client on a busy machine does (a MIDI bridge whose
// thread is starved): over a server in JACK's default asynchronous mode, what
// reaches its input in or near a late cycle may be lost, and so may what it
// answers there. It answers a program request from the bank selected last,
// within the cycle the request came in, stores a program written into the
// bank selected last, and counts the bank selects, requests and writes it
// heard.
//
// Its process callback neither allocates nor locks: the programs live in a
// table made once, and what the test changes is read through atomics.
//
// LateInstrumentOnTwoClients plays the same instrument on two clients, as an
// interface whose input and output are clients of their own: "Late Synth In"
// reads (and runs late), "Late Synth Out" answers, never late, in its next
// cycle. The editor's input then hears a client other than the one its output
// writes to, and its account goes by the server's notices alone.

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "support/JackInstrument.h"
#include "support/SevenBankInstrument.h"

namespace zidtest {

class LateInstrument {
 public:
  // Ports "Late Synth:midi-in" and "Late Synth:midi-out".
  LateInstrument() : LateInstrument(false) {}
  ~LateInstrument() {
    if (client_ != nullptr) jack_deactivate(client_);
    if (outClient_ != nullptr) jack_deactivate(outClient_);
    if (client_ != nullptr) jack_client_close(client_);
    if (outClient_ != nullptr) jack_client_close(outClient_);
  }
  LateInstrument(const LateInstrument&) = delete;
  LateInstrument& operator=(const LateInstrument&) = delete;

  bool ok() const { return client_ != nullptr && (!twoClients_ || outClient_ != nullptr); }
  // Why a JACK client of its could not be made; "" when they were.
  std::string failure() const { return ok() ? std::string() : failure_; }
  // Its ports' full names: where the editor writes, and where it listens.
  std::string inPort() const { return twoClients_ ? "Late Synth In:midi-in" : "Late Synth:midi-in"; }
  std::string outPort() const { return twoClients_ ? "Late Synth Out:midi-out" : "Late Synth:midi-out"; }

  // From now on its cycle runs lateMs late once every everyMs (0: never).
  void runLate(int everyMs, int lateMs) {
    everyCycles_.store(0);
    lateMs_.store(lateMs);
    everyUs_.store(int64_t{everyMs} * 1000);
    nextUs_.store(nowUs() + int64_t{everyMs} * 1000);
  }
  // From now on it sleeps ms at the start of every cycles-th of its cycles
  // (0: never), as a starved client's thread stalls.
  void stallEvery(int cycles, int ms) {
    everyUs_.store(0);
    lateMs_.store(ms);
    cycle_.store(0);
    everyCycles_.store(cycles);
  }

  // Every slot now holds program salt's (see Data143). Only while nothing is
  // asked: the table is read by the process thread.
  void refresh(int salt) {
    busy_.store(true);
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) {
        const std::string d = Data143(b, n, salt);
        std::copy(d.begin(), d.end(), mem_[b][n].begin());
      }
    busy_.store(false);
  }
  // Program n of bank b as it answers it.
  std::string program(int b, int n) const { return std::string(mem_[b][n].begin(), mem_[b][n].end()); }

  // Bank selects, program requests and program writes heard so far.
  int selects() const { return selects_.load(); }
  int requests() const { return requests_.load(); }
  int writes() const { return writes_.load(); }
  // The bank selected last (0 to 6 for A to G).
  int bank() const { return bank_.load(); }
  // Requests that came while it was on a bank other than the one the editor
  // selected last (see expectBank): each was answered from the wrong bank.
  int requestsOffBank() const { return offBank_.load(); }
  // The bank the editor selected last, as the test follows it.
  void expectBank(int b) { expected_.store(b); }
  // Requests for program n heard on bank b, and answers to them handed on
  // (written to its port, or to its answering client), since the start.
  int requestsOf(int b, int n) const { return b >= 0 && b < 7 && n >= 0 && n < 128 ? askedOf_[b][n].load() : 0; }
  int answersOf(int b, int n) const { return b >= 0 && b < 7 && n >= 0 && n < 128 ? answeredOf_[b][n].load() : 0; }

  // What it heard, in order (the first kHeardKept events): a bank select of
  // bank, or a program write of slot into bank, whose data begin with tag.
  struct Heard {
    enum Kind : uint8_t { Select, Write } kind;
    uint8_t bank, slot;
    uint32_t tag;
  };
  static constexpr size_t kHeardKept = 1 << 16;
  std::vector<Heard> heard() const {
    const size_t n = std::min(heardCount_.load(std::memory_order_acquire), kHeardKept);
    return std::vector<Heard>(heard_.begin(), heard_.begin() + static_cast<std::ptrdiff_t>(n));
  }
  static uint32_t Tag(const char* data) {
    uint32_t t = 0;
    for (int i = 0; i < 4; ++i) t = (t << 8) | static_cast<unsigned char>(data[i]);
    return t;
  }
  // Cycles it ran late.
  int lateCycles() const { return late_.load(); }
  // Answers it could not hand from its reading client to its answering one
  // (two clients only: their queue was full).
  int answersRefused() const { return refused_.load(); }

  // Arrival marks heard so far (see kArrivalMark).
  int marks() const { return marks_.load(); }

 protected:
  // On two clients (see LateInstrumentOnTwoClients), else on one.
  explicit LateInstrument(bool twoClients) : twoClients_(twoClients) {
    refresh(1);
    const char* name = twoClients ? "Late Synth In" : "Late Synth";
    jack_status_t status{};
    client_ = jack_client_open(name, JackNoStartServer, &status);
    failure_ = std::string("the client \"") + name + "\" did not open: status " + JackStatusText(status);
    if (client_ == nullptr) return;
    failure_ = std::string("the client \"") + name + "\" opened, but its ports or its activation were refused";
    in_ = jack_port_register(client_, "midi-in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!twoClients) out_ = jack_port_register(client_, "midi-out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client_, &LateInstrument::process, this);
    if (in_ == nullptr || (!twoClients && out_ == nullptr) || jack_activate(client_) != 0) {
      jack_client_close(client_);
      client_ = nullptr;
      return;
    }
    if (!twoClients) return;
    outClient_ = jack_client_open("Late Synth Out", JackNoStartServer, &status);
    failure_ = "the client \"Late Synth Out\" did not open: status " + JackStatusText(status);
    if (outClient_ == nullptr) return;
    failure_ = "the client \"Late Synth Out\" opened, but its port or its activation were refused";
    out_ = jack_port_register(outClient_, "midi-out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(outClient_, &LateInstrument::answer, this);
    if (out_ == nullptr || jack_activate(outClient_) != 0) {
      jack_client_close(outClient_);
      outClient_ = nullptr;
    }
  }

 private:
  static int64_t nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  // On JACK's process thread.
  static int process(jack_nframes_t frames, void* self) {
    auto* s = static_cast<LateInstrument*>(self);
    if (const int64_t every = s->everyUs_.load(); every > 0 && nowUs() >= s->nextUs_.load()) {
      s->nextUs_.store(nowUs() + every);
      ++s->late_;
      std::this_thread::sleep_for(std::chrono::milliseconds(s->lateMs_.load()));
    }
    if (const int every = s->everyCycles_.load(); every > 0 && ++s->cycle_ % every == 0) {
      ++s->late_;
      std::this_thread::sleep_for(std::chrono::milliseconds(s->lateMs_.load()));
    }
    void* in = jack_port_get_buffer(s->in_, frames);
    // On two clients the answers go to the answering client's queue.
    void* out = s->twoClients_ ? nullptr : jack_port_get_buffer(s->out_, frames);
    if (out != nullptr) jack_midi_clear_buffer(out);
    const uint32_t events = jack_midi_get_event_count(in);
    for (uint32_t i = 0; i < events; ++i) {
      jack_midi_event_t e;
      if (jack_midi_event_get(&e, in, i) != 0) continue;
      if (e.size == kArrivalMark.size() && std::equal(kArrivalMark.begin(), kArrivalMark.end(), e.buffer,
                                                      [](char c, jack_midi_data_t d) { return static_cast<jack_midi_data_t>(c) == d; }))
        ++s->marks_;
      if (e.size == 3 && (e.buffer[0] & 0xF0) == 0xB0 && e.buffer[1] == 0x20) {
        s->bank_ = e.buffer[2];
        ++s->selects_;
        s->note({Heard::Select, e.buffer[2], 0, 0});
      }
      if (e.size == 154 && e.buffer[0] == 0xF0 && e.buffer[4] == 0x03) {
        ++s->writes_;
        const int b = s->bank_, n = e.buffer[5];
        s->note({Heard::Write, static_cast<uint8_t>(b), static_cast<uint8_t>(n),
                 Tag(reinterpret_cast<const char*>(e.buffer + 6))});
        if (b <= 6 && n <= 127 && !s->busy_.load())
          for (size_t k = 0; k < 143; ++k) s->mem_[b][n][k] = static_cast<char>(e.buffer[6 + k]);
      }
      if (e.size == 7 && e.buffer[0] == 0xF0 && e.buffer[4] == 0x06) {
        ++s->requests_;
        if (const int x = s->expected_.load(); x >= 0 && x != s->bank_) ++s->offBank_;
        const int b = s->bank_, n = e.buffer[5];
        if (b > 6 || n > 127) continue;
        ++s->askedOf_[b][n];
        if (s->busy_.load()) continue;
        // The bank program message: F0 04 01 dev 03 slot, 143 data bytes, four zeros, F7.
        std::array<jack_midi_data_t, 154> a{};
        a[0] = 0xF0;
        a[1] = 0x04;
        a[2] = 0x01;
        a[3] = e.buffer[3];
        a[4] = 0x03;
        a[5] = static_cast<jack_midi_data_t>(n);
        for (size_t k = 0; k < 143; ++k) a[6 + k] = static_cast<jack_midi_data_t>(s->mem_[b][n][k]);
        a[153] = 0xF7;
        if (out != nullptr) {
          if (jack_midi_event_write(out, e.time, a.data(), a.size()) == 0) ++s->answeredOf_[b][n];
        } else if (const size_t head = s->head_.load(std::memory_order_relaxed);
                   head - s->tail_.load(std::memory_order_acquire) < kQueued) {
          s->queue_[head % kQueued] = a;
          s->head_.store(head + 1, std::memory_order_release);
          ++s->answeredOf_[b][n];
        } else {
          ++s->refused_;
        }
      }
    }
    return 0;
  }

  // On the answering client's process thread (two clients): what the reading
  // client queued goes out, in order, as much as the cycle's buffer takes.
  static int answer(jack_nframes_t frames, void* self) {
    auto* s = static_cast<LateInstrument*>(self);
    void* out = jack_port_get_buffer(s->out_, frames);
    jack_midi_clear_buffer(out);
    size_t tail = s->tail_.load(std::memory_order_relaxed);
    const size_t head = s->head_.load(std::memory_order_acquire);
    for (; tail < head; ++tail) {
      const auto& a = s->queue_[tail % kQueued];
      if (jack_midi_event_write(out, 0, a.data(), a.size()) != 0) break;  // the rest in the next cycle
    }
    s->tail_.store(tail, std::memory_order_release);
    return 0;
  }

  void note(const Heard& h) {
    const size_t at = heardCount_.load(std::memory_order_relaxed);
    if (at < kHeardKept) heard_[at] = h;
    heardCount_.store(at + 1, std::memory_order_release);
  }

  static constexpr size_t kQueued = 256;

  const bool twoClients_;
  jack_client_t* client_ = nullptr;
  jack_client_t* outClient_ = nullptr;  // two clients: the answering one
  std::string failure_;
  // Two clients: answers from the reading client to the answering one.
  std::array<std::array<jack_midi_data_t, 154>, kQueued> queue_{};
  std::atomic<size_t> head_{0}, tail_{0};
  std::atomic<int> refused_{0};
  std::array<Heard, kHeardKept> heard_{};
  std::atomic<size_t> heardCount_{0};
  jack_port_t* in_ = nullptr;
  jack_port_t* out_ = nullptr;
  std::array<std::array<std::array<char, 143>, 128>, 7> mem_{};
  std::atomic<bool> busy_{false};
  std::array<std::array<std::atomic<int>, 128>, 7> askedOf_{}, answeredOf_{};
  std::atomic<int> bank_{0}, expected_{-1};
  std::atomic<int> selects_{0}, requests_{0}, writes_{0}, offBank_{0}, late_{0}, lateMs_{0}, marks_{0};
  std::atomic<int64_t> everyUs_{0}, nextUs_{0};
  std::atomic<int> everyCycles_{0};
  std::atomic<uint64_t> cycle_{0};
};

// The same instrument on two clients: "Late Synth In:midi-in", which runs
// late, and "Late Synth Out:midi-out", which answers.
class LateInstrumentOnTwoClients : public LateInstrument {
 public:
  LateInstrumentOnTwoClients() : LateInstrument(true) {}
};

}  // namespace zidtest
