// MIDI Setup over a JACK server of its own that is stopped where it stands
// (SIGSTOP) and runs again (SIGCONT), as a server starved of the processor
// does, with the instrument's ports connected all along.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <string>

#include "model/core/A_____A.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackInstrument.h"
#include "support/ScriptedDialogs.h"
#include "ui/app/WindowHooks.h"
#include "ui/core/OutputPort.h"
#include "ui/midi/MIDI_IO.h"

namespace {

using zidtest::pumpUntil;

class SetupJack : public zidtest::JackTest {
 protected:
  // JACK's own default: what is written in the periods the server drops is
  // lost, as in its first cycles after it ran again.
  bool synchronous() const override { return false; }
};

// The name of the highlighted row of a port list, or "".
std::string highlightedPort(QTreeWidget* list) {
  const auto s = list->selectedItems();
  return s.isEmpty() ? std::string() : s.first()->text(1).toStdString();
}

// MIDI Setup opened while the server is stopped lists the ports and polls; the
// poll cannot leave the editor's port until the server runs again, and may be
// lost then, with its answer, in the periods the server drops as it catches
// up. However that went, once the server runs the window shows what is: the
// instrument's ports listed and highlighted, and the instrument on line. A few
// rounds, as such a loss happens in some of them only.
TEST_F(SetupJack, OpenedWhileTheServerIsStoppedItShowsWhatIsOnceTheServerRunsAgain) {
  Rodo_Functions_Module::LoadStrings();
  zidtest::ScriptedDialogs dialogs;
  dialogs.install();
  auto instrument = zidtest::MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(zidtest::openEditorPorts());
  WindowHooks::InstallAll();
  const std::string onLine = "MINI VEZA ZIDEDAV - ON LINE";
  const std::string poll = Rodo_Sysex::PanelRequest(A_____A.Dev_ID);

  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    instrument->clear();
    server.freeze();
    const uint64_t before = OutputPort::Port().Handed();
    Midi_Module::Show_Midi_Setup();
    QPointer<MIDI_IO> w = MIDI_IO::existing();
    ASSERT_NE(w, nullptr);
    if (!QTest::qWaitForWindowActive(w, 10000)) w->Event_Activate();
    // The window has listed and polled while the server runs no cycle.
    ASSERT_TRUE(pumpUntil([&] { return OutputPort::Port().Handed() > before; }, 60000));
    EXPECT_EQ(w->StatC->text().toStdString(), "Not Connected");
    // The server stays stopped while the window blinks, so that it has
    // periods to catch up on when it runs again.
    for (int blink = 0; blink < 8; ++blink) {
      const bool shown = w->StatC->isVisible();
      ASSERT_TRUE(pumpUntil([&] { return w->StatC->isVisible() != shown; }, 60000));
    }
    server.thaw();

    ASSERT_TRUE(pumpUntil([&] { return w->StatC->text().toStdString() == onLine; }, 60000))
        << "the window still says \"" << w->StatC->text().toStdString() << "\", listing "
        << w->Cbo->topLevelItemCount() << " destinations and " << w->cbi->topLevelItemCount()
        << " sources; the instrument got " << instrument->received().size() << " messages; "
        << zidtest::linkReport();
    EXPECT_EQ(highlightedPort(w->Cbo), "Synth In:midi-in");
    EXPECT_EQ(highlightedPort(w->cbi), "Synth Out:midi-out");
    EXPECT_EQ(Midi_OSX_Module::OutputPort(), "Synth In:midi-in");
    EXPECT_EQ(Midi_OSX_Module::InputPort(), "Synth Out:midi-out");
    bool polled = false;
    for (const std::string& m : instrument->received()) polled = polled || m == poll;
    EXPECT_TRUE(polled);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  MIDI_IO::release();
}

}  // namespace
