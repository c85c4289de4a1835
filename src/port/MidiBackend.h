#pragma once
// A platform MIDI connection as the editor uses it: one output and two inputs
// (the instrument's and a controller keyboard's), and lists of the system's
// sources and destinations by display name, without the editor's own ports.
// Ports are always opened by name: positions in the lists move when devices
// come and go.

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class WireStamps;

class MidiBackend {
 public:
  enum Input { InstrumentIn = 0, KeyboardIn = 1 };
  // Called for every incoming message, possibly on a thread of the platform's.
  using InputHandler = std::function<void(Input which, std::string bytes)>;

  virtual ~MidiBackend() = default;

  // True when the platform's MIDI client exists.
  virtual bool ok() const = 0;
  // True for a connection that did not open because the system's server,
  // though it runs, did not take the editor's client in time (a busy server is
  // slow to): ok() is false, and a connection made a little later may open.
  virtual bool serverBusy() const { return false; }
  // The platform's name for the MIDI system in use ("JACK", "ALSA", ...).
  virtual std::string apiName() const = 0;

  virtual std::vector<std::string> sources() = 0;
  virtual std::vector<std::string> destinations() = 0;

  // Connects the output to the destination with this name (letter case
  // ignored; the last of several equal names). False when none is found; the
  // output is then left unconnected.
  virtual bool openOutput(const std::string& name) = 0;
  virtual void closeOutput() = 0;
  virtual bool openInput(Input which, const std::string& name) = 0;
  virtual void closeInput(Input which) = 0;

  // Sends one whole message to the output. False when it could not be sent: the
  // output is not connected (also when its destination has gone since), or the
  // platform refused the message.
  virtual bool send(const std::string& bytes) = 0;
  virtual void setInputHandler(InputHandler handler) = 0;

  // True while the output (an input) is still connected to the port it was
  // opened on: false once that port has gone, also when a port of the same
  // name has come back since (the connection went with the old port). Where
  // the platform keeps no state of its own, the port lists tell.
  virtual bool outputConnected() = 0;
  virtual bool inputConnected(Input which) = 0;
  // True when nothing handed to send() still waits inside the port layer.
  virtual bool outputDrained() { return true; }

  // The server's account of what the output wrote (see WireStamps): in which
  // of its cycles each message went, and which cycles its dropouts can have
  // touched, brought up to date. nullptr where the system tells nothing of
  // its cycles (what has left the port layer arrived). GUI thread only.
  virtual WireStamps* wire() { return nullptr; }

  // Called when ports or clients of the system come or go, possibly on a
  // thread of the platform's. A system that gives no such notice never calls
  // it (notifiesPortChanges() is false): its port lists are looked at instead.
  using PortsChangedHandler = std::function<void()>;
  virtual void setPortsChangedHandler(PortsChangedHandler handler) { (void)handler; }
  virtual bool notifiesPortChanges() const { return false; }

  // Called when the MIDI system itself goes away under the connection (its
  // server stopped or crashed), possibly on a thread of the platform's. From
  // then on the connection is dead for good: ok() is false, the lists are
  // empty, nothing is sent or received, and nothing calls into the system
  // again; a new connection is needed once the system runs again. A handler
  // set after the loss is called at once. Systems without a server never call it.
  using ServerLostHandler = std::function<void()>;
  virtual void setServerLostHandler(ServerLostHandler handler) { (void)handler; }
  virtual bool serverLost() const { return false; }
  // Once the server let the connection go, what it said (over JACK the
  // status bits and reason of its notice); "" where it said nothing.
  virtual std::string lostReason() const { return {}; }

  // Port names are compared with letter case ignored (ASCII letters only).
  static bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  }
};
