#pragma once
// An instrument of seven banks over JACK, for the end-to-end tests and the
// benchmarks of the bank transfers.

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/midi/Rodo_Sysex.h"
#include "port/JackMidiInput.h"
#include "port/JackMidiOutput.h"
#include "support/JackInstrument.h"

namespace zidtest {

// 143 data bytes of program n of bank b, distinct for every slot and salt.
inline std::string Data143(int b, int n, int salt) {
  std::mt19937 rng(static_cast<unsigned>(salt * 100000 + b * 1000 + n));
  std::string d(143, '\0');
  for (char& c : d) c = static_cast<char>(rng() & 0x7F);
  return d;
}

// The instrument: seven banks; answers program requests from the selected
// bank (until told to fall silent at a program), stores the programs written
// into the bank selected last, and counts them and the arrival marks.
class SevenBankInstrument {
 public:
  SevenBankInstrument()
      : in_("Synth In", "midi-in", [this](const std::string& m) { onMessage(m); }), out_("Synth Out", "midi-out") {
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) mem_[b][n] = Data143(b, n, 1);
  }
  ~SevenBankInstrument() {
    for (auto& t : late_) t.join();
    noteLetGo("the seven-bank instrument", in_.account(), out_.account());
  }
  bool ok() const { return in_.ok() && out_.ok(); }
  // Why a JACK client of its did not open or was let go; "" when none.
  std::string failure() const { return clientFailure(in_.account(), out_.account()); }

  void silentFrom(int bank, int program) {
    std::lock_guard<std::mutex> lock(mutex_);
    silentBank_ = bank;
    silentProgram_ = program;
  }
  // From now on every nth answer is lost on its way (0: none); the count of
  // answers lost starts again.
  void loseEveryNthAnswer(int n) {
    std::lock_guard<std::mutex> lock(mutex_);
    loseEvery_ = n;
    answers_ = answersLost_ = 0;
  }
  // The next request for program n of bank b is lost before it arrives.
  void loseRequest(int b, int n) {
    std::lock_guard<std::mutex> lock(mutex_);
    lostRequests_[{b, n}] = 1;
  }
  // The answer to the next request for program n of bank b leaves ms late.
  void answerLate(int b, int n, int ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    lateAnswers_[{b, n}] = ms;
  }
  int answersLost() {
    std::lock_guard<std::mutex> lock(mutex_);
    return answersLost_;
  }
  // Requests lost on purpose (loseRequest) since the log was cleared.
  int requestsLost() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requestsLost_;
  }
  // The program numbers of the answers handed to the output port, in order,
  // and how many the port refused.
  std::vector<int> answersSent() {
    std::lock_guard<std::mutex> lock(sendMutex_);
    return sent_;
  }
  // When each answer was handed to the port (seconds since the epoch).
  std::vector<double> answersSentAt() {
    std::lock_guard<std::mutex> lock(sendMutex_);
    return sentAt_;
  }
  int answersRefused() {
    std::lock_guard<std::mutex> lock(sendMutex_);
    return refused_;
  }
  // Answers for program n of bank b handed to the output port: what it
  // really answered (an answer lost on purpose, refused or not given never
  // left it).
  int answered(int b, int n) {
    std::lock_guard<std::mutex> lock(sendMutex_);
    int count = 0;
    for (size_t i = 0; i < sent_.size(); ++i) count += sent_[i] == n && sentBank_[i] == b;
    return count;
  }
  void clearLog() {
    {
      std::lock_guard<std::mutex> lock(sendMutex_);
      sent_.clear();
      sentBank_.clear();
      sentAt_.clear();
      refused_ = 0;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
    requests_ = {};
    requestsLost_ = 0;
  }
  // How many requests for each program of bank b arrived.
  std::array<int, 128> requestsOf(int b) {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_[b];
  }
  std::string program(int b, int n) {
    std::lock_guard<std::mutex> lock(mutex_);
    return mem_[b][n];
  }
  // What arrived, the bank selects' first controller (B0 00 00) left out.
  std::vector<std::string> received() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> r;
    for (const auto& m : received_)
      if (!(m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0 && m[1] == 0)) r.push_back(m);
    return r;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
  }
  // Program writes that arrived.
  size_t writes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return writes_;
  }
  // Arrival marks received so far (see kArrivalMark).
  int marks() const { return marks_.load(); }

 private:
  // On JACK's process thread.
  void onMessage(const std::string& msg) {
    if (msg == kArrivalMark) {
      ++marks_;
      return;
    }
    auto* self = this;
    std::string answer;
    int lateMs = 0;
    {
      std::lock_guard<std::mutex> lock(self->mutex_);
      const bool isRequest = msg.size() == 7 && msg[4] == 0x06;
      if (isRequest) {
        auto lost = lostRequests_.find({bank_, static_cast<unsigned char>(msg[5])});
        if (lost != lostRequests_.end()) {
          lostRequests_.erase(lost);
          ++requestsLost_;
          return;  // it never arrived
        }
      }
      self->received_.push_back(msg);
      if (msg.size() == 3 && (static_cast<unsigned char>(msg[0]) & 0xF0) == 0xB0 && msg[1] == 0x20) self->bank_ = msg[2];
      const int b = self->bank_;
      if (isRequest && b >= 0 && b < 7) {
        const int n = static_cast<unsigned char>(msg[5]);
        const bool silent = b > self->silentBank_ || (b == self->silentBank_ && n >= self->silentProgram_);
        if (n < 128) ++requests_[b][n];
        if (n < 128 && !silent) answer = Rodo_Sysex::BankProgram(static_cast<unsigned char>(msg[3]), n, self->mem_[b][n]);
        if (!answer.empty() && loseEvery_ > 0 && ++answers_ % loseEvery_ == 0) {
          answer.clear();
          ++answersLost_;
        }
        auto late = lateAnswers_.find({b, n});
        if (!answer.empty() && late != lateAnswers_.end()) {
          lateMs = late->second;
          lateAnswers_.erase(late);
        }
      }
      if (msg.size() == 154 && msg[4] == 0x03 && b >= 0 && b < 7) {
        ++writes_;
        const int n = static_cast<unsigned char>(msg[5]);
        if (n < 128) self->mem_[b][n] = msg.substr(6, 143);
      }
      if (lateMs > 0) {
        late_.emplace_back([this, answer, lateMs, b] {
          std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
          send(answer, b);
        });
        return;
      }
    }
    if (!answer.empty()) send(answer, bank_);
  }
  // Sends an answer from bank.
  void send(const std::string& m, int bank) {
    std::lock_guard<std::mutex> lock(sendMutex_);
    if (!out_.send(m)) {
      ++refused_;
    } else if (m.size() == 154) {
      sent_.push_back(static_cast<unsigned char>(m[5]));
      sentBank_.push_back(bank);
      sentAt_.push_back(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    }
  }

  std::mutex mutex_, sendMutex_;
  std::array<std::array<std::string, 128>, 7> mem_;
  int bank_ = 0;
  int silentBank_ = 99, silentProgram_ = 0;
  int loseEvery_ = 0, answers_ = 0, answersLost_ = 0, requestsLost_ = 0;
  std::map<std::pair<int, int>, int> lostRequests_, lateAnswers_;
  std::array<std::array<int, 128>, 7> requests_{};
  std::vector<std::thread> late_;
  std::vector<int> sent_, sentBank_;
  std::vector<double> sentAt_;
  int refused_ = 0;
  std::vector<std::string> received_;
  size_t writes_ = 0;
  std::atomic<int> marks_{0};
  JackMidiInput in_;
  JackMidiOutput out_;
};

}  // namespace zidtest
