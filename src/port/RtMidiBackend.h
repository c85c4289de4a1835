#pragma once
// The MIDI connection over RtMidi: CoreMIDI on macOS, the Windows multimedia
// MIDI services on Windows, and on Linux JACK when a JACK server answers, else
// the ALSA sequencer.

#include <array>
#include <memory>
#include <mutex>
#include <string>

#include "port/MidiBackend.h"

class RtMidiIn;
class RtMidiOut;
class JackMidiInput;
class JackMidiOutput;

class RtMidiBackend : public MidiBackend {
 public:
  // The prefix of the editor's own client names, left out of the port lists.
  static constexpr const char* kClientName = "Zidedav Editor";

  // The platform's connection, or nullptr when no MIDI system answers. Where
  // a JACK server runs but does not take the editor's client in a few tries, a
  // connection that is not ok() and says serverBusy(): the editor waits for
  // that server rather than going over to another system behind its back.
  static std::unique_ptr<RtMidiBackend> createForPlatform();
  // A connection over one RtMidi system (an RtMidi::Api value); nullptr when it fails.
  static std::unique_ptr<RtMidiBackend> create(int api);
  // A connection over JACK, or nullptr when no JACK server answers (Linux;
  // elsewhere always nullptr). Where a server's socket is there but the server
  // does not answer, it is asked again up to tries times in all (a busy server
  // is slow to take a new client). Never starts a server.
  static std::unique_ptr<RtMidiBackend> createForJack(int tries);

  ~RtMidiBackend() override;

  bool ok() const override { return (out_ != nullptr || jackOut_ != nullptr) && !serverLost(); }
  std::string apiName() const override { return apiName_; }
  std::vector<std::string> sources() override;
  std::vector<std::string> destinations() override;
  bool openOutput(const std::string& name) override;
  void closeOutput() override;
  bool openInput(Input which, const std::string& name) override;
  void closeInput(Input which) override;
  bool send(const std::string& bytes) override;
  void setInputHandler(InputHandler handler) override;
  bool outputConnected() override;
  bool inputConnected(Input which) override;
  bool outputDrained() override;
  WireStamps* wire() override;
  // Over JACK the server's notices of ports and clients; other systems give none.
  void setPortsChangedHandler(PortsChangedHandler handler) override;
  bool notifiesPortChanges() const override { return jackOut_ != nullptr; }
  // Over JACK the server's going (each of the editor's JACK clients hears it;
  // the first that does makes the whole connection dead).
  void setServerLostHandler(ServerLostHandler handler) override;
  bool serverLost() const override;
  bool serverBusy() const override { return serverBusy_; }

  // True when the name belongs to one of the editor's own ports.
  static bool isOwnPort(const std::string& name);

  // What the JACK server said the last time a connection over it did not
  // open (which client, and the status bits of its open) or was let go (the
  // status bits and reason of the server's notice); "" before any such
  // failure. GUI thread.
  static std::string LastJackFailure();
  // Over JACK, once the server let this connection go: what it said.
  std::string lostReason() const override;

 private:
  RtMidiBackend() = default;
  static void onInput(double stamp, std::vector<unsigned char>* message, void* user);
  void deliver(Input which, std::string bytes);
  // Over JACK, the instrument input where it reads from the very client the
  // output writes to, both connected as they were opened, else nullptr (the
  // output's listener choice, see JackMidiOutput::setListenerChoice).
  JackMidiInput* listener();

  struct InputSlot {
    RtMidiBackend* owner = nullptr;
    Input which = InstrumentIn;
    std::unique_ptr<RtMidiIn> port;
    std::unique_ptr<JackMidiInput> jack;  // instead of port, over JACK
    bool open = false;
    std::string name;  // the source it was opened on
  };

  std::string apiName_;
  bool serverBusy_ = false;  // made for a JACK server that did not take the client
  std::unique_ptr<RtMidiOut> out_;
  std::unique_ptr<JackMidiOutput> jackOut_;  // instead of out_, over JACK
  bool outOpen_ = false;
  std::string outName_;  // the destination it was opened on
  bool outError_ = false;  // set by RtMidi's error callback during a send
  static void onOutputError(int type, const std::string& text, void* user);
  std::array<InputSlot, 2> in_;
  // The last listings (not over JACK), which tell whether a port is still there.
  std::vector<std::string> listedSources_, listedDestinations_;
  std::mutex handlerMutex_;
  InputHandler handler_;
};
