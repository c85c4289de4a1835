#include "ui/transfer/TransferSupport.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "model/midi/Midi_Module.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"

namespace TransferSupport {

namespace {
bool portLayerOutput() {
  MidiOutputQueue* q = Midi_OSX_Module::Output();
  return q != nullptr && Midi_Module::Output() == static_cast<MidiOut*>(q);
}
}  // namespace

bool OutputConnected() {
  if (Midi_Module::Output() == nullptr) return false;
  if (portLayerOutput()) return !Midi_OSX_Module::OutputPort().empty();
  return true;
}

size_t OutputPending() {
  if (!portLayerOutput()) return 0;
  return Midi_OSX_Module::Output()->pending() + (Midi_OSX_Module::OutputDrained() ? 0 : 1);
}

LinkMark MarkLink() {
  return LinkMark{Midi_Module::SendFailures()};
}

bool LinkFailedSince(const LinkMark& mark) {
  return Midi_Module::SendFailed() || Midi_Module::SendFailures() != mark.failures || !OutputConnected();
}

namespace {
// The account of the port layer's output, brought up to date; nullptr where
// there is none (no port layer, or a system that tells nothing of its cycles).
WireStamps* wire() {
  return portLayerOutput() ? Midi_OSX_Module::Wire() : nullptr;
}
}  // namespace

uint64_t Port::Handed() const {
  const WireStamps* w = wire();
  return w != nullptr ? w->handed() : 0;
}

WireStamps::Fate Port::FateOf(uint64_t from, uint64_t to) const {
  const WireStamps* w = wire();
  return w != nullptr ? w->FateOf(from, to) : WireStamps::Fate::Arrived;
}

bool Port::Calm() const {
  const WireStamps* w = wire();
  return w == nullptr || w->Calm();
}

void SetUpDialog(QWidget* w, int width, int height, const char* title) {
  w->setWindowTitle(QString::fromLatin1(title));
  w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                    Qt::WindowMinimizeButtonHint);
  w->setWindowModality(Qt::ApplicationModal);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setFixedSize(width, height);
  QFont f = w->font();
  f.setPixelSize(11);
  w->setFont(f);
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    w->move(r.x() + (r.width() - width) / 2, r.y() + (r.height() - height) / 2);
  }
}

}  // namespace TransferSupport
