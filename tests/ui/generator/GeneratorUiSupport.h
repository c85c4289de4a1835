/*
 * Gives the generator widget tests a gtest fixture that resets MIDI, strings and generator
 * constants and routes MIDI output to a fake port. It also gives free functions that post
 * synthetic mouse and wheel events straight to a widget and save renders as images. A test built
 * on WithFakeMidi reads what the widget sent through sentHex, which empties the fake's record, so
 * each call sees only the newest messages. The event helpers go through QApplication::sendEvent,
 * so the widget has handled each event before the helper returns.
 */
#pragma once
// Helpers of the generator widgets' tests: clean shared state, a recording
// fake MIDI output, mouse events carrying the held button, and pictures
// rendered to build/screens/ over the bank window's parameter background.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Additions_Module.h"
#include "model/core/ParamSink.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/generator/GenConstModule.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "support/Screens.h"
#include "ui/resources/Pictures.h"

namespace gentest {

class WithFakeMidi : public ::testing::Test {
 protected:
  FakeMidiBackend* fake = nullptr;

  void SetUp() override {
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    GenConstModule::reset();
    // Both input names are emptied and the output named before ReadWriteMidi and reset run, so
    // those calls see this configuration.
    Midi_Module::MIDI_IN_STRING = "";
    Midi_Module::MIDI_KBD_STRING = "";
    Midi_Module::MIDI_OUT_STRING = "Synth:in";
    Midi_Module::ReadWriteMidi("W");
    Midi_Module::reset();
    zidtest::useFakePort(fake, false);
    Midi_OSX_Module::Initialize_Midi_OSX();
    // fake must be set once initialization has run, or the test stops here; clearSent then drops
    // whatever initialization sent, so a test sees only its own messages.
    ASSERT_NE(fake, nullptr);
    fake->clearSent();
  }
  void TearDown() override {
    // Undoes the shared installs of SetUp and the test, so the next test starts with no open port,
    // no ParamSink and no hooks.
    zidtest::closeFakePort();
    ParamSink::install(nullptr);
    MidiHooks.reset();
  }

  // What was sent since the last call, as "B0 13 3F" texts.
  std::vector<std::string> sentHex() {
    std::vector<std::string> out;
    for (const std::string& m : fake->sent()) {
      std::string s;
      for (unsigned char c : m) {
        char b[4];
        // Only the first byte has no leading space, so an empty message yields an empty string.
        std::snprintf(b, sizeof b, s.empty() ? "%02X" : " %02X", c);
        s += b;
      }
      out.push_back(s);
    }
    fake->clearSent();
    return out;
  }
};

// The event's own button is NoButton for moves and LeftButton for press and release, while held
// gives the buttons down during the event: LeftButton for press and drag, none after release.
inline void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), b, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
inline void press(QWidget* w, QPoint at) { mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton); }
inline void dragTo(QWidget* w, QPoint at) { mouse(w, QEvent::MouseMove, at, Qt::LeftButton); }
inline void release(QWidget* w, QPoint at) { mouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton); }
inline void click(QWidget* w, QPoint at) {
  press(w, at);
  release(w, at);
}
// The angle delta is (dx, dy) with an empty pixel delta, at the fixed point (5, 5) inside the
// widget; dy 120 is one notch up, -120 one down.
inline void wheel(QWidget* w, int dx, int dy) {
  const QPointF at(5, 5);
  QWheelEvent e(at, QPointF(w->mapToGlobal(at.toPoint())), QPoint(), QPoint(dx, dy), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

inline std::string screensDir() { return zidtest::screensDir().toStdString(); }

// The widget rendered at the device pixel ratio over the parameter background.
inline QImage renderOnBack(QWidget* w, const std::string& name) {
  const qreal dpr = w->devicePixelRatioF();
  // The buffer is in device pixels but painted in logical ones: a 184 by 341 widget at ratio 2
  // gives a 368 by 682 image.
  QImage img(w->size() * dpr, QImage::Format_ARGB32);
  img.setDevicePixelRatio(dpr);
  // The dark fill shows wherever no background picture is tiled.
  img.fill(QColor(0x292929));
  {
    // The painter lives in its own scope so it has ended before render paints into the same image.
    QPainter p(&img);
    // The background is tiled only when ParGBack returns an image.
    if (const QImage* back = _x_ParGBack::ParGBack()) p.drawTiledPixmap(QRect(QPoint(), w->size()), QPixmap::fromImage(*back));
  }
  // DrawChildren without DrawWindowBackground keeps the widget's own background from covering the
  // tile.
  w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
  img.save(QString::fromStdString(screensDir() + "/" + name));
  return img;
}

}  // namespace gentest
