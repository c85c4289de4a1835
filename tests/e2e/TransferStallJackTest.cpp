// The bank transmit and receive windows over real JACK while the instrument's
// client stalls as a starved MIDI bridge's thread does: it sleeps tens of
// milliseconds every few dozen of its cycles, over an asynchronous server of
// period 256, so that the server drops what the editor writes to it
// meanwhile, and tells so only as each stall begins. A transmit says it is
// done only when every program arrived, or stops saying the server dropped
// out (where it really told of dropouts), and hands out its selects and
// programs in order; a receive files no bank's program in another bank, and a
// receive that stops says something true. The instrument is one client (a
// MIDI bridge, which the editor's input hears) or two, its input on one and
// its output on another, the input's stalling. Each test prints what became
// of its transfers; ZID_STALLS runs other stalls by hand (see
// support/Stalls.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/Transfer_Rules.h"
#include "model/transfer/WireStamps.h"
#include "port/Midi_OSX_Module.h"
#include "port/RtMidiBackend.h"
#include "support/ForwardingBackend.h"
#include "support/JackInstrument.h"
#include "support/LateInstrument.h"
#include "support/MidiState.h"
#include "support/Pump.h"
#include "support/SevenBankInstrument.h"
#include "support/Stalls.h"
#include "support/TransferTexts.h"
#include "support/TransferWindowsClosed.h"
#include "support/TransmitOrder.h"
#include "ui/app/WindowHooks.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"

namespace {

using zidtest::pumpUntil;

// The editor's own programs: a salt the instrument never holds.
std::string Own(int b, int n) {
  return zidtest::Data143(b, n, 0);
}

// Program writes the editor handed to the server, and (for a failure's
// report) every bank select and write with its number in the server's account.
class WriteTally : public zidtest::ForwardingBackend {
 public:
  using ForwardingBackend::ForwardingBackend;
  bool send(const std::string& b) override {
    const bool write = b.size() == 154 && static_cast<unsigned char>(b[0]) == 0xF0 && b[4] == 0x03;
    const bool select = b.size() == 3 && (static_cast<unsigned char>(b[0]) & 0xF0) == 0xB0 && b[1] == 0x20;
    if (write) ++writes;
    const bool sent = ForwardingBackend::send(b);
    if (sent && (write || select))
      log.push_back({select, static_cast<uint8_t>(select ? b[2] : b[5]),
                     write ? zidtest::LateInstrument::Tag(b.data() + 6) : 0u, ++handed});
    else if (sent)
      ++handed;
    return sent;
  }
  struct Sent {
    bool select;
    uint8_t value;  // the bank of a select, the slot of a write
    uint32_t tag;
    uint64_t number;  // counted from this tally's first message
  };
  static inline std::atomic<int> writes{0};
  static inline std::vector<Sent> log;
  static inline uint64_t handed = 0;
};

class TransferJackStalls : public zidtest::JackTest {
 protected:
  std::unique_ptr<zidtest::LateInstrument> synth;
  std::unique_ptr<zidtest::XrunCounter> xruns;
  int salt = 10;

  int period() const override { return 256; }
  bool synchronous() const override { return false; }

  void SetUp() override {
    JackTest::SetUp();
    if (IsSkipped()) return;
    Plv_Initial_Module::InitCat();
    Rodo_Functions_Module::reset();
    Files_Hooks::reset();
  }
  // The instrument (of type T: one client or two), the server's dropout
  // counter and the editor's ports on the instrument's.
  template <class T>
  void open() {
    WriteTally::log.clear();
    WriteTally::handed = 0;
    synth = zidtest::MakeInstrument<T>();
    ASSERT_TRUE(synth->ok()) << synth->failure();
    xruns = std::make_unique<zidtest::XrunCounter>();
    ASSERT_TRUE(zidtest::startEditorThrough<WriteTally>(synth->outPort(), synth->inPort()));
    ASSERT_TRUE(pumpUntil([] { return !Midi_OSX_Module::OutputPort().empty() && !Midi_OSX_Module::InputPort().empty(); },
                          60000))
        << zidtest::linkReport();
    RODO_Midi_Module::InstallSeams();
    WindowHooks::InstallAll();
  }
  void TearDown() override {
    if (synth) synth->stallEvery(0, 0);
    zidtest::closeTransferWindows();
    WindowHooks::UninstallAll();
    endEditorThrough(synth, xruns);
    MidiHooks.reset();
    Files_Hooks::reset();
    A_____A.reset();
  }

  // For a slot not as sent: what the instrument heard before the last write
  // into it, and what the editor sent of that slot, with the fate the
  // server's account gives each.
  std::string story(int b, int n) {
    auto bankOfTag = [&](int slot, uint32_t tag) {
      for (int o = 0; o < 7; ++o)
        if (zidtest::LateInstrument::Tag(Own(o, slot).data()) == tag) return std::string(1, static_cast<char>('A' + o));
      return std::string("?");
    };
    const auto heard = synth->heard();
    std::string text = "the instrument heard:";
    size_t last = heard.size();
    for (size_t i = 0; i < heard.size(); ++i)
      if (heard[i].kind == zidtest::LateInstrument::Heard::Write && heard[i].bank == b && heard[i].slot == n) last = i;
    if (last < heard.size())
      for (size_t i = last > 40 ? last - 40 : 0; i <= last; ++i) {
        const auto& h = heard[i];
        text += h.kind == zidtest::LateInstrument::Heard::Select
                    ? std::string(" s") + static_cast<char>('A' + h.bank)
                    : " w" + std::to_string(h.slot + 1) + bankOfTag(h.slot, h.tag) + "@" + static_cast<char>('A' + h.bank);
      }
    const WireStamps* w = Midi_OSX_Module::Wire();
    const uint64_t base = w != nullptr ? w->handed() - WriteTally::handed : 0;
    auto fate = [&](uint64_t number) -> std::string {
      if (w == nullptr) return "?";
      const WireStamps::Fate f = w->FateOf(base + number);
      return f == WireStamps::Fate::Arrived ? "ok" : f == WireStamps::Fate::MayBeLost ? "LOST?" : "wait";
    };
    text += "\nthe editor sent (number, fate):";
    for (size_t i = 0; i < WriteTally::log.size(); ++i) {
      const auto& s = WriteTally::log[i];
      if (s.select || s.value != n) continue;
      // Each write of the slot, with the selects before it back to the one of its bank.
      std::string before;
      for (size_t j = i; j-- > 0;) {
        const auto& p = WriteTally::log[j];
        if (!p.select) continue;
        before = std::string(" s") + static_cast<char>('A' + p.value) + "#" + std::to_string(p.number) + ":" +
                 fate(p.number) + before;
        if (before.size() > 80) break;
      }
      text += "\n  " + before + " w" + std::to_string(n + 1) + bankOfTag(n, s.tag) + "#" + std::to_string(s.number) +
              ":" + fate(s.number);
    }
    return text;
  }

  void putOwnPrograms() {
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) {
        auto p = std::make_shared<Rodo_Program>();
        const std::string d = Rodo_Sysex::BankProgram(0, n, Own(b, n));
        p->setDataStr(std::string("\xF0\x04\x01\x00\x02", 5) + d.substr(6, 143) + "\xF7");
        Rodo_Banks::Put(b, n, p);
      }
  }
  std::string stored(int b, int n) const {
    const auto& p = Rodo_Banks::Slot(b, n);
    return p ? p->getDataStr().substr(5, 143) : std::string();
  }
  // Everything the editor sent so far has reached the instrument, or was lost
  // on the way: an arrival mark sent after it arrived (sent again, as a mark
  // can be lost too).
  bool settled() {
    const int before = synth->marks();
    auto mark = [] { Midi_OSX_Module::Output()->Send(zidtest::kArrivalMark); };
    mark();
    return pumpUntil([&] { return synth->marks() > before; }, mark, 60000);
  }
  // The instrument, not stalling, goes to bank b as a select of the editor's takes it.
  bool instrumentOn(int b) {
    synth->stallEvery(0, 0);
    auto select = [b] { RODO_Midi_Module::SelectBank(b); };
    select();
    return pumpUntil([&] { return synth->bank() == b; }, select, 60000);
  }

  // A transmit of bank A, and of all seven, the instrument left on bank D
  // before each and holding programs unlike the editor's, at each stall.
  // Paced at six times the cable's rate (ZID_CABLE_PACE=1: the cable's own),
  // the programs a stall takes come closer together.
  void transmits(const std::vector<zidtest::Stall>& stalls) {
    putOwnPrograms();
    if (std::getenv("ZID_CABLE_PACE") == nullptr) Midi_OSX_Module::SetPace(20000);
    int sent = 0, droppedOut = 0;
    for (const zidtest::Stall& stall : zidtest::StallsToRun(stalls)) {
      for (const bool all : {false, true}) {
        const std::string what = stall.text() + (all ? ", all banks" : ", bank A");
        SCOPED_TRACE(what);
        synth->refresh(++salt);
        ASSERT_TRUE(instrumentOn(3));
        ASSERT_TRUE(settled());
        Rodo_Banks::SetCurrentBank(0);
        Rodo_Functions_Module::TRANSMITBANK(all ? 99 : 0);
        QApplication::processEvents();
        QPointer<M_TRN> w = M_TRN::current();
        ASSERT_NE(w, nullptr);
        const QString done = all ? Transfer_Rules::kBanksSent : Transfer_Rules::kBankSent;
        const QString stopped = QString::fromStdString(Transfer_Rules::TransmitDroppedOut(A_____A.Receive_TYPE));
        const int writesBefore = WriteTally::writes, heardBefore = synth->writes(), stallsBefore = synth->lateCycles();
        const size_t logBefore = WriteTally::log.size();
        const uint64_t xrunsBefore = xruns->count();
        synth->stallEvery(stall.everyCycles, stall.ms);
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(w->StartCom, Qt::LeftButton);
        ASSERT_TRUE(pumpUntil([&] { return w->Stat->text() == done || w->Stat->text() == stopped; }, 600000))
            << "neither done nor stopped: " << w->Stat->text().toStdString();
        const qint64 ms = t.elapsed();
        synth->stallEvery(0, 0);
        const bool said = w->Stat->text() == done;
        ASSERT_TRUE(settled());
        const int banks = all ? 7 : 1;
        int notAsSent = 0;
        std::string which;
        for (int b = 0; b < banks; ++b)
          for (int n = 0; n < 128; ++n) {
            const std::string held = synth->program(b, n);
            if (held == Own(b, n)) continue;
            ++notAsSent;
            // What it holds instead: its program from before, another bank's, or neither.
            std::string what = held == zidtest::Data143(b, n, salt) ? "its program from before" : "a program of neither";
            for (int o = 0; o < 7; ++o)
              if (o != b && held == Own(o, n)) what = std::string("bank ") + static_cast<char>('A' + o) + "'s";
            if (notAsSent <= 8)
              which += std::string(" ") + static_cast<char>('A' + b) + "-" + std::to_string(n + 1) + " (" + what + ")";
            if (notAsSent == 1) which += "\n" + story(b, n);
          }
        std::printf("[ stalls ] %s: \"%s\" after %lld ms; %d stalls, %d program writes sent, %d heard, "
                    "%d slots not as sent; %s\n",
                    what.c_str(), w->Stat->text().toStdString().c_str(), static_cast<long long>(ms),
                    synth->lateCycles() - stallsBefore, WriteTally::writes - writesBefore,
                    synth->writes() - heardBefore, notAsSent, xruns->said().c_str());
        // Said done only when every program arrived; said dropped out only
        // where the server told of dropouts.
        EXPECT_EQ(zidtest::JudgedOnceTold(
                      [&] {
                        return zidtest::TransmitEndFault(w->Stat->text().toStdString(), done.toStdString(),
                                                         stopped.toStdString(), notAsSent == 0,
                                                         xruns->count() - xrunsBefore);
                      },
                      [&] { return xruns->count() > xrunsBefore; }),
                  "")
            << which;
        // Its selects and programs went out in order, each program after a
        // select of its own bank.
        std::vector<zidtest::TransmitStep> handed;
        for (size_t i = logBefore; i < WriteTally::log.size(); ++i) {
          const WriteTally::Sent& e = WriteTally::log[i];
          int bank = -1;
          if (!e.select)
            for (int o = 0; o < 7; ++o)
              if (zidtest::LateInstrument::Tag(Own(o, e.value).data()) == e.tag) bank = o;
          handed.push_back({e.select, e.select ? e.value : bank, e.select ? -1 : e.value});
        }
        std::vector<int> order;
        for (int b = 0; b < banks; ++b) order.push_back(b);
        EXPECT_EQ(zidtest::TransmitOrderFault(handed, order, all ? 0 : -1, said), "");
        if (said) {
          ++sent;
          // A transmit of all banks ends on the bank current at its start.
          if (all) {
            EXPECT_EQ(synth->bank(), 0);
          }
        } else {
          ++droppedOut;
        }
        w->close();
        QApplication::processEvents();
        zidtest::closeTransferWindows();
      }
    }
    std::printf("[ stalls ] %d transmits said done, %d said the server dropped out\n", sent, droppedOut);
  }

  // A receive of bank D, the instrument left on bank A, holding programs the
  // editor does not, at each stall: whether it is done or stops, every slot
  // of every bank holds the editor's own program or the instrument's program
  // of that very bank, and one that stops says something true.
  void receives(const std::vector<zidtest::Stall>& stalls) {
    for (const zidtest::Stall& stall : zidtest::StallsToRun(stalls)) {
      SCOPED_TRACE(stall.text());
      putOwnPrograms();
      synth->refresh(++salt);
      ASSERT_TRUE(instrumentOn(0));
      ASSERT_TRUE(settled());
      Rodo_Banks::SetCurrentBank(3);
      Rodo_Functions_Module::RECEIVEALLFUN(0);
      QApplication::processEvents();
      QPointer<M_REC> w = M_REC::current();
      ASSERT_NE(w, nullptr);
      w->HScroll1->setValue(0);  // the shortest pause
      const int stallsBefore = synth->lateCycles();
      std::array<int, 128> askedBefore{}, answeredBefore{};
      for (int n = 0; n < 128; ++n) askedBefore[n] = synth->requestsOf(3, n), answeredBefore[n] = synth->answersOf(3, n);
      const uint64_t xrunsBefore = xruns->count();
      synth->stallEvery(stall.everyCycles, stall.ms);
      QElapsedTimer t;
      t.start();
      QTest::mouseClick(w->StartCom, Qt::LeftButton);
      std::string status;
      ASSERT_TRUE(pumpUntil(
          [&] {
            if (M_REC* r = M_REC::current()) status = r->Stat->text().toStdString();
            return M_REC::current() == nullptr || !A_____A.Receive_ON;
          },
          600000))
          << "neither done nor stopped: " << status;
      const qint64 ms = t.elapsed();
      synth->stallEvery(0, 0);
      const bool done = M_REC::current() == nullptr;
      ASSERT_TRUE(settled());
      QApplication::processEvents();
      int received = 0;
      for (int b = 0; b < 7; ++b)
        for (int n = 0; n < 128; ++n) {
          const std::string held = stored(b, n);
          if (held == Own(b, n)) continue;
          ASSERT_EQ(held, synth->program(b, n))
              << static_cast<char>('A' + b) << "-" << n + 1 << " holds a program of another bank's";
          ++received;
        }
      std::printf("[ stalls ] %s: receive of bank D %s after %lld ms, %d programs filed, %d stalls; %s\n",
                  stall.text().c_str(), done ? "done" : ("stopped: \"" + status + "\"").c_str(),
                  static_cast<long long>(ms), received, synth->lateCycles() - stallsBefore, xruns->said().c_str());
      if (done) {
        EXPECT_EQ(received, 128);
      } else {
        // Requests it heard for the program the text names, and answers it
        // gave them (the server may have lost the answers on their way).
        EXPECT_EQ(zidtest::JudgedOnceTold(
                      [&] {
                        return zidtest::ReceiveStopFault(status, [&](int b, int program) {
                          zidtest::GiveUpFacts f;
                          f.xruns = xruns->count() - xrunsBefore;
                          const int n = program - 1;
                          f.asked = synth->requestsOf(b, n) - (b == 3 ? askedBefore[n] : 0);
                          f.answered = synth->answersOf(b, n) - (b == 3 ? answeredBefore[n] : 0);
                          return f;
                        });
                      },
                      [&] { return xruns->count() > xrunsBefore; }),
                  "");
      }
      zidtest::closeTransferWindows();
    }
  }
};

// The instrument is one client, a MIDI bridge: the editor's input hears the
// very client that stalls.
TEST_F(TransferJackStalls, ATransmitSaysSentOnlyWhenEveryProgramArrived) {
  open<zidtest::LateInstrument>();
  if (HasFatalFailure()) return;
  transmits({{50, 100}});
}

TEST_F(TransferJackStalls, AReceiveFilesNoOtherBanksProgram) {
  open<zidtest::LateInstrument>();
  if (HasFatalFailure()) return;
  receives({{50, 100}});
}

// The instrument on two clients, its input on one, its output on another,
// and the input's client stalls: the editor's input hears a client that never
// stalls, and its account goes by the server's notices alone.
TEST_F(TransferJackStalls, ATransmitToATwoClientInstrumentSaysSentOnlyWhenEveryProgramArrived) {
  open<zidtest::LateInstrumentOnTwoClients>();
  if (HasFatalFailure()) return;
  transmits({{20, 40}, {30, 60}, {50, 100}});
}

TEST_F(TransferJackStalls, AReceiveFromATwoClientInstrumentFilesNoOtherBanksProgram) {
  open<zidtest::LateInstrumentOnTwoClients>();
  if (HasFatalFailure()) return;
  receives({{20, 40}, {30, 60}, {50, 100}});
}

}  // namespace
