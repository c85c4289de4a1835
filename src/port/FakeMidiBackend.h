#pragma once
// A MIDI connection for tests: it offers the ports it is given, records what
// is opened and sent, and injects incoming messages as a platform would.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "model/transfer/WireStamps.h"
#include "port/MidiBackend.h"

class FakeMidiBackend : public MidiBackend {
 public:
  bool clientOk = true;
  std::vector<std::string> sourceNames;
  std::vector<std::string> destinationNames;

  std::string openOutputName;       // "" when closed
  std::string openInputName[2];     // "" when closed
  std::vector<std::string> events;  // "out+ name", "in- ", "kbd+ name", ...

  // With clientOk false: the system's server runs but is too busy to take
  // the client (true), or no server runs at all (false).
  bool busy = false;

  bool ok() const override { return clientOk && !lost_; }
  bool serverBusy() const override { return !clientOk && busy; }
  std::string apiName() const override { return "Fake"; }
  std::vector<std::string> sources() override { return lost_ ? std::vector<std::string>{} : sourceNames; }
  std::vector<std::string> destinations() override {
    return lost_ ? std::vector<std::string>{} : destinationNames;
  }
  bool openOutput(const std::string& name) override;
  void closeOutput() override;
  bool openInput(Input which, const std::string& name) override;
  void closeInput(Input which) override;
  bool send(const std::string& bytes) override;
  // While true every send fails, as to a port that vanished.
  bool failSends = false;
  void setInputHandler(InputHandler handler) override;

  // A message arriving on an input (as from the platform's thread: the editor
  // sees it once the event loop runs). Nothing arrives on a closed input, nor
  // on one whose source has gone.
  void inject(Input which, const std::string& bytes);

  bool outputConnected() override;
  bool inputConnected(Input which) override;
  void setPortsChangedHandler(PortsChangedHandler handler) override;
  bool notifiesPortChanges() const override { return notices; }

  // Ports that come and go, as when a client quits and comes back under the
  // same names, or an interface is unplugged and plugged in again. vanish()
  // takes every port of that name out of the lists and cuts the connections to
  // it: sends then fail and nothing more arrives, and the connection stays cut
  // when the port comes back (a new port, as on a real system) until the
  // editor opens it again. comeBack() lists it again, at the end of its list.
  // Each tells the editor, as a platform's notice would, while notices is true;
  // without notices the editor has to look at the lists.
  bool notices = true;
  void vanish(const std::string& name);
  void comeBack(const std::string& name);
  // The platform's notice that ports changed (also from another thread).
  void notifyPortsChanged();
  // Ports listed but not taking a connection yet (as a client that has
  // registered its ports but is not running yet): opening them fails.
  std::vector<std::string> refusing;
  int refused = 0;  // opens refused so far because the port was refusing
  // True while the connection to the open output (input) is cut.
  bool outputCut = false;
  bool inputCut[2] = {false, false};

  // The system's server goes, as a JACK server that stops or crashes: from
  // then on nothing is listed, opened, sent or received, and the editor is
  // told once (also from another thread).
  void loseServer();
  void setServerLostHandler(ServerLostHandler handler) override;
  bool serverLost() const override { return lost_; }

  // The server drops a period, as a busy JACK server does. Each message
  // sent is written in a cycle of its own (kCycleFrames long), and the
  // account (wire()) tells where each went. dropMessage(at) loses the message
  // sent as number at (counting every send that succeeds, from 0; its send
  // still succeeds, as the port cannot tell) and tells of the dropout, placed
  // in that message's cycle, once toldAfter more messages have been sent
  // (with the loss when 0; kNeverTold: only at tellDropouts()). Until then the
  // account has not heard of that cycle or any after it. tellDropouts() tells
  // every dropout still untold at once. With heardFirst the account hears
  // past the lost message's cycle meanwhile, as if it had arrived (a notice
  // later than the editor waits for). dropoutInEmptyCycle() tells of a
  // dropout in a cycle in which nothing was written. While dropAll is true
  // every message is lost, its dropout told at once; while dropSysEx is true,
  // every SysEx message.
  static constexpr int64_t kCycleFrames = 1024;
  static constexpr size_t kNeverTold = static_cast<size_t>(-1);
  void dropMessage(size_t at, size_t toldAfter = 0, bool heardFirst = false);
  void tellDropouts();
  void dropoutInEmptyCycle();
  std::atomic<bool> dropAll{false};
  std::atomic<bool> dropSysEx{false};
  // Dropouts told so far.
  uint64_t dropouts() const { return dropouts_; }
  WireStamps* wire() override;
  // Sends that succeeded so far, lost ones included.
  size_t sends();
  // Messages that succeeded and were lost on their way.
  std::vector<std::string> lost();

  // What was sent, in order (without what was lost on its way).
  std::vector<std::string> sent();
  void clearSent();

 private:
  std::mutex mutex_;
  std::vector<std::string> sent_;
  InputHandler handler_;
  PortsChangedHandler portsChanged_;
  ServerLostHandler serverLost_;
  std::atomic<bool> lost_{false};
  std::atomic<uint64_t> dropouts_{0};
  size_t sends_ = 0;                         // sends that succeeded
  struct Drop {
    size_t toldAfter;
    bool heardFirst;
  };
  std::multimap<size_t, Drop> drops_;  // send number -> when told
  struct Untold {
    size_t tellAt;  // told once the send of this number has been made
    int64_t frame;  // the cycle it touched
    bool heardFirst = false;  // its cycle is heard before it is told
  };
  std::vector<Untold> untold_;
  void tellUpTo(size_t n);
  void refreshHeard();
  WireStamps wire_;
  int64_t nextCycle_ = 0;
  std::vector<std::string> lostMessages_;
  // Ports taken out by vanish(): true for a source, false for a destination.
  std::multimap<std::string, bool> gone_;
};
