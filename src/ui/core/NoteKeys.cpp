/*
 * Tracks which note keys are held, in a 51-bit set indexed by US-layout key codes 0-50. keyPress,
 * called from a window's key handler, sets the key's bit and hands the typed text to the note
 * player. An application-wide filter, installed once, clears a bit on release. It clears every bit
 * when the application stops being active, so keys released in another application are not left
 * held.
 */
#include "ui/core/NoteKeys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <bitset>

#include "model/midi/Midi_Duvedid_Module.h"

namespace NoteKeys {
namespace {

// One bit per key code 0-50; codes outside that range never touch it.
std::bitset<51> g_held;

// Qt key -> virtual key code of the US (ANSI) layout, codes 0-50.
int64_t codeOfKey(int key) {
  // The shifted and unshifted symbols of one key share its code: Key_1 and Key_Exclam both give
  // 18. So a Shift pressed or released in between does not change which bit the press sets and the
  // release clears.
  switch (key) {
    case Qt::Key_A: return 0;
    case Qt::Key_S: return 1;
    case Qt::Key_D: return 2;
    case Qt::Key_F: return 3;
    case Qt::Key_H: return 4;
    case Qt::Key_G: return 5;
    case Qt::Key_Z: return 6;
    case Qt::Key_X: return 7;
    case Qt::Key_C: return 8;
    case Qt::Key_V: return 9;
    case Qt::Key_section: return 10;
    case Qt::Key_B: return 11;
    case Qt::Key_Q: return 12;
    case Qt::Key_W: return 13;
    case Qt::Key_E: return 14;
    case Qt::Key_R: return 15;
    case Qt::Key_Y: return 16;
    case Qt::Key_T: return 17;
    case Qt::Key_1: case Qt::Key_Exclam: return 18;
    case Qt::Key_2: case Qt::Key_At: return 19;
    case Qt::Key_3: case Qt::Key_NumberSign: return 20;
    case Qt::Key_4: case Qt::Key_Dollar: return 21;
    case Qt::Key_6: case Qt::Key_AsciiCircum: return 22;
    case Qt::Key_5: case Qt::Key_Percent: return 23;
    case Qt::Key_Equal: case Qt::Key_Plus: return 24;
    case Qt::Key_9: case Qt::Key_ParenLeft: return 25;
    case Qt::Key_7: case Qt::Key_Ampersand: return 26;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 27;
    case Qt::Key_8: case Qt::Key_Asterisk: return 28;
    case Qt::Key_0: case Qt::Key_ParenRight: return 29;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 30;
    case Qt::Key_O: return 31;
    case Qt::Key_U: return 32;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 33;
    case Qt::Key_I: return 34;
    case Qt::Key_P: return 35;
    case Qt::Key_Return: return 36;
    case Qt::Key_L: return 37;
    case Qt::Key_J: return 38;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 39;
    case Qt::Key_K: return 40;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 41;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 42;
    case Qt::Key_Comma: case Qt::Key_Less: return 43;
    case Qt::Key_Slash: case Qt::Key_Question: return 44;
    case Qt::Key_N: return 45;
    case Qt::Key_M: return 46;
    case Qt::Key_Period: case Qt::Key_Greater: return 47;
    case Qt::Key_Tab: return 48;
    case Qt::Key_Space: return 49;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 50;
    default: return -1;
  }
}

// Watches every key release of the application and the loss of its focus.
class ReleaseWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(event);
      const int64_t code = keyCode(k);
      // Auto-repeat releases are skipped, so a key held long stays set between its repeated press
      // and release pairs.
      if (code >= 0 && !k->isAutoRepeat()) g_held.reset(static_cast<size_t>(code));
    } else if (event->type() == QEvent::ApplicationStateChange) {
      if (QGuiApplication::applicationState() != Qt::ApplicationActive) g_held.reset();
    }
    // Never consumes the event, so the window still gets the release.
    return QObject::eventFilter(watched, event);
  }
};

ReleaseWatch* g_watch = nullptr;

}  // namespace

int64_t keyCode(const QKeyEvent* event) {
  return event ? codeOfKey(event->key()) : -1;
}

void install() {
  // A second call, or a call before the QApplication exists, does nothing. The filter is parented
  // to qApp, which deletes it.
  if (g_watch || !qApp) return;
  g_watch = new ReleaseWatch(qApp);
  qApp->installEventFilter(g_watch);
}

bool keyPress(QKeyEvent* event) {
  if (!event) return false;
  const int64_t code = keyCode(event);
  if (code >= 0 && !event->isAutoRepeat()) g_held.set(static_cast<size_t>(code));
  // A key that types nothing, such as Shift alone, goes no further and is not accepted, though its
  // bit was already set.
  const QByteArray typed = event->text().toLatin1();
  if (typed.isEmpty()) return false;
  Midi_Duvedid_Module::PlayNoteON(std::string(typed.constData(), static_cast<size_t>(typed.size())));
  const char c = typed[0];
  // Only a space or one of these lowercase letters is accepted. An uppercase letter typed with
  // Shift still reaches the player but is not accepted.
  return c == ' ' || (c >= 'a' && c <= 'z' && std::string("zsxdcvgbhnjmiupo").find(c) != std::string::npos);
}

bool isKeyDown(int64_t code) {
  return code >= 0 && code <= 50 && g_held.test(static_cast<size_t>(code));
}

void clear() {
  g_held.reset();
}

}  // namespace NoteKeys
