// The JACK output as it really is, over a JACK server in dummy mode: the
// server's xruns (periods it dropped, in which what the editor was writing
// may have been lost) are heard by the editor's MIDI connection.

#include <gtest/gtest.h>

#include <jack/jack.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "model/transfer/WireStamps.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"

namespace {

// A client whose cycle runs late on demand: the server cannot finish the
// period in time and reports an xrun.
class LateClient {
 public:
  LateClient() {
    jack_status_t status{};
    client_ = jack_client_open("Late", JackNoStartServer, &status);
    if (client_ == nullptr) return;
    jack_set_process_callback(client_, &LateClient::process, this);
    if (jack_activate(client_) != 0) {
      jack_client_close(client_);
      client_ = nullptr;
    }
  }
  ~LateClient() {
    if (client_ == nullptr) return;
    jack_deactivate(client_);
    jack_client_close(client_);
  }
  bool ok() const { return client_ != nullptr; }
  // The next cycle takes this long.
  void runLate(int ms) { lateMs_ = ms; }

 private:
  static int process(jack_nframes_t, void* self) {
    auto* c = static_cast<LateClient*>(self);
    if (const int ms = c->lateMs_.exchange(0); ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return 0;
  }
  jack_client_t* client_ = nullptr;
  std::atomic<int> lateMs_{0};
};

class JackOutput : public zidtest::JackTest {};

TEST_F(JackOutput, TheServersDroppedPeriodsAreCounted) {
  ASSERT_TRUE(zidtest::openEditorPorts());
  LateClient late;
  ASSERT_TRUE(late.ok());
  WireStamps* wire = Midi_OSX_Module::Wire();
  ASSERT_NE(wire, nullptr);
  const uint64_t before = Midi_OSX_Module::Dropouts();
  const uint64_t placedBefore = wire->dropouts();
  // Three periods late, again until the server has told of it, and the
  // output's process thread has placed it in its cycles.
  ASSERT_TRUE(zidtest::pumpUntil(
      [&] {
        if (Midi_OSX_Module::Dropouts() > before && Midi_OSX_Module::Wire()->dropouts() > placedBefore) return true;
        late.runLate(64);
        return false;
      },
      [] {}, 30000));
}

}  // namespace
