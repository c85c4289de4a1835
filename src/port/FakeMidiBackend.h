#pragma once
// A MIDI connection for tests: it offers the ports it is given, records what
// is opened and sent, and injects incoming messages as a platform would.

#include <mutex>
#include <string>
#include <vector>

#include "port/MidiBackend.h"

class FakeMidiBackend : public MidiBackend {
 public:
  bool clientOk = true;
  std::vector<std::string> sourceNames;
  std::vector<std::string> destinationNames;

  std::string openOutputName;       // "" when closed
  std::string openInputName[2];     // "" when closed
  std::vector<std::string> events;  // "out+ name", "in- ", "kbd+ name", ...

  bool ok() const override { return clientOk; }
  std::string apiName() const override { return "Fake"; }
  std::vector<std::string> sources() override { return sourceNames; }
  std::vector<std::string> destinations() override { return destinationNames; }
  bool openOutput(const std::string& name) override;
  void closeOutput() override;
  bool openInput(Input which, const std::string& name) override;
  void closeInput(Input which) override;
  bool send(const std::string& bytes) override;
  // While true every send fails, as to a port that vanished.
  bool failSends = false;
  void setInputHandler(InputHandler handler) override;

  // A message arriving on an input (as from the platform's thread: the editor
  // sees it once the event loop runs). Nothing arrives on a closed input.
  void inject(Input which, const std::string& bytes);

  // What was sent, in order.
  std::vector<std::string> sent();
  void clearSent();

 private:
  std::mutex mutex_;
  std::vector<std::string> sent_;
  InputHandler handler_;
};
