#include "port/MidiInputRelay.h"

#include <QMetaObject>

#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"

void MidiInputRelay::post(MidiBackend::Input which, std::string bytes) {
  const size_t i = which == MidiBackend::InstrumentIn ? 0 : 1;
  const size_t charge = bytes.size() + kEventCharge;
  if (waiting_.fetch_add(charge) + charge > kMaxWaitingBytes) {
    waiting_.fetch_sub(charge);
    ++dropped_;
    gap_[i].store(true);
    return;
  }
  const bool afterGap = gap_[i].exchange(false);
  bool first = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waitingEvents_.push_back(Event{which, charge, afterGap, std::move(bytes)});
    first = !scheduled_;
    scheduled_ = true;
  }
  if (first) QMetaObject::invokeMethod(this, [this] { take(); }, Qt::QueuedConnection);
}

// Events that come while this runs post the next call, which may also run
// inside a handler that runs the event loop (a message box): every event is
// taken from the front of the one list, so the order holds either way.
void MidiInputRelay::take() {
  size_t count = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    count = waitingEvents_.size();
    scheduled_ = false;
  }
  for (; count > 0; --count) {
    Event e;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (waitingEvents_.empty()) return;
      e = std::move(waitingEvents_.front());
      waitingEvents_.pop_front();
    }
    waiting_.fetch_sub(e.charge);
    if (e.afterGap) framers_[e.which == MidiBackend::InstrumentIn ? 0 : 1].clear();
    deliver(e.which, e.bytes);
  }
}

void MidiInputRelay::deliver(MidiBackend::Input which, const std::string& bytes) {
  MidiInputFramer& f = framers_[which == MidiBackend::InstrumentIn ? 0 : 1];
  if (which == MidiBackend::InstrumentIn)
    f.feed(bytes, [](const std::string& m) { Midi_Duvedid_Module::SysexFilter(m); });
  else
    f.feed(bytes, [](const std::string& m) { Midi_Module::Kbd_Thru(m); });
}

void MidiInputRelay::clear(MidiBackend::Input which) {
  framers_[which == MidiBackend::InstrumentIn ? 0 : 1].clear();
}
