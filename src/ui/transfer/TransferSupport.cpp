#include "ui/transfer/TransferSupport.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "model/midi/Midi_Module.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"

namespace TransferSupport {

bool OutputConnected() {
  MidiOut* out = Midi_Module::Output();
  if (out == nullptr) return false;
  if (out == static_cast<MidiOut*>(Midi_OSX_Module::Output())) return !Midi_Module::MIDI_OUT_STRING.empty();
  return true;
}

size_t OutputPending() {
  MidiOutputQueue* q = Midi_OSX_Module::Output();
  if (q == nullptr || Midi_Module::Output() != static_cast<MidiOut*>(q)) return 0;
  return q->pending();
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
