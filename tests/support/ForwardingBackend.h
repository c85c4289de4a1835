/*
 * Every call goes to the wrapped connection and its answer comes back unchanged. Handlers are
 * moved on too, so callbacks come from the inner connection and skip this wrapper. The wrapper
 * owns the inner connection, and destroying it destroys the inner one.
 */
#pragma once
// A platform MIDI connection that hands every call on to another, unchanged:
// the base of a test's or a benchmark's connection that notes what passes
// (override the calls it watches and call the base's).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "port/MidiBackend.h"

namespace zidtest {

class ForwardingBackend : public MidiBackend {
 public:
  // Takes ownership of inner. Every call dereferences it with no check, so inner must not be null.
  explicit ForwardingBackend(std::unique_ptr<MidiBackend> inner) : inner_(std::move(inner)) {}
  bool ok() const override { return inner_->ok(); }
  bool serverBusy() const override { return inner_->serverBusy(); }
  std::string apiName() const override { return inner_->apiName(); }
  std::vector<std::string> sources() override { return inner_->sources(); }
  std::vector<std::string> destinations() override { return inner_->destinations(); }
  bool openOutput(const std::string& n) override { return inner_->openOutput(n); }
  void closeOutput() override { inner_->closeOutput(); }
  bool openInput(Input w, const std::string& n) override { return inner_->openInput(w, n); }
  void closeInput(Input w) override { inner_->closeInput(w); }
  bool send(const std::string& b) override { return inner_->send(b); }
  // A subclass that wants to see incoming messages must wrap h in its own handler before passing
  // it here.
  void setInputHandler(InputHandler h) override { inner_->setInputHandler(std::move(h)); }
  bool outputConnected() override { return inner_->outputConnected(); }
  bool inputConnected(Input w) override { return inner_->inputConnected(w); }
  bool outputDrained() override { return inner_->outputDrained(); }
  // Hands out the inner connection's pointer as it is, not a copy.
  WireStamps* wire() override { return inner_->wire(); }
  void setPortsChangedHandler(PortsChangedHandler h) override { inner_->setPortsChangedHandler(std::move(h)); }
  bool notifiesPortChanges() const override { return inner_->notifiesPortChanges(); }
  void setServerLostHandler(ServerLostHandler h) override { inner_->setServerLostHandler(std::move(h)); }
  bool serverLost() const override { return inner_->serverLost(); }
  std::string lostReason() const override { return inner_->lostReason(); }

 protected:
  // Lets a subclass call the wrapped connection directly, bypassing its own overrides.
  MidiBackend& inner() { return *inner_; }

 private:
  std::unique_ptr<MidiBackend> inner_;
};

}  // namespace zidtest
