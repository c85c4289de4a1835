#pragma once
// What a transfer that sends without answers (a bank transmit, an update)
// asks of the MIDI output, step by step: whether the link still stands, what
// still waits to leave, and what the server tells of what left (see
// WireStamps). The transfer windows answer it from the port layer; tests
// script it.

#include <cstddef>
#include <cstdint>

#include "model/transfer/WireStamps.h"

class TransferPort {
 public:
  virtual ~TransferPort() = default;
  // A send failed, or the output's connection went, since the transfer began.
  virtual bool LinkFailed() const = 0;
  // Messages of the editor still waiting to be handed to the server's port
  // (in the paced queue). Once handed, a message is numbered (Handed) and the
  // server's account tells what became of it (FateOf).
  virtual size_t Waiting() const = 0;
  // Messages handed to the server so far: the number of the last one (0 where
  // the output numbers none).
  virtual uint64_t Handed() const = 0;
  // What the server tells of messages from + 1 to to (see WireStamps::FateOf).
  // An output that tells nothing of the server's cycles answers Arrived for
  // what has left.
  virtual WireStamps::Fate FateOf(uint64_t from, uint64_t to) const = 0;
  // True once the server is past every cycle a dropout told so far can have
  // touched (see WireStamps::Calm); always where the output tells nothing of
  // them.
  virtual bool Calm() const = 0;
  // The wire time, in milliseconds, of everything waiting in the paced queue
  // (the editor's messages and a controller keyboard's playing, which share
  // the cable) at the queue's pace; 0 without a queue.
  virtual int64_t WaitingWireMs() const { return 0; }
  // A transfer gave up waiting for the queue (see QueueWait): the editor's
  // messages still waiting there are dropped, so that nothing of it goes on
  // leaving after it said it stopped. The keyboard's playing goes on.
  virtual void DropWaiting() const {}
};
