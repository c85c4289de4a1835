// The Qt speaker: installed as at start-up, reached through the bridge, the
// engine the set-up installs, and what the user hears of it where no speech
// engine can be found.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "model/core/Module_New_Module.h"
#include "model/core/Speaker.h"
#include "model/core/Speech_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/views/classic/ParLabel.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "ui/app/WindowHooks.h"
#include "ui/banks/MBANK.h"
#include "ui/core/ModelBridge.h"
#include "ui/menus/MenuBank.h"
#include "ui/phantom/QtSpeaker.h"

namespace {
// A machine without speech engines for the length of a test.
struct NoEngines {
  NoEngines() {
    QtSpeaker::setEngineList([] { return QStringList(); });
  }
  ~NoEngines() { QtSpeaker::setEngineList(nullptr); }
};
}  // namespace

TEST(QtSpeakerTest, WithoutEngineStaysSilentAndNeverBlocks) {
  NoEngines none;
  Speech_Module::reset();
  ModelBridge::installForwarders();
  QtSpeaker::install();
  Speech_Module::SetSpeech(true);
  for (int i = 0; i < 10; ++i) Speech_Module::Talk("Text " + std::to_string(i));
  ASSERT_NE(QtSpeaker::speakTimer(), nullptr);
  EXPECT_EQ(QtSpeaker::speakTimer()->interval(), 10);
  EXPECT_TRUE(QTest::qWaitFor([] { return Speech_Module::Texttospeech == "Text 9"; }, 10000))
      << Speech_Module::Texttospeech;
  bool fired = false;
  QTimer::singleShot(10, [&] { fired = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 10000));
  Speech_Module::SetSpeech(false);
  QtSpeaker::uninstall();
  Speech_Module::reset();
}

TEST(QtSpeakerTest, SpokenParametersAndTheTimerGoThroughTheBridge) {
  NoEngines none;  // no real voice in the tests
  zidtest::resetMidiState();
  Speech_Module::reset();
  ModelBridge::installForwarders();
  WindowHooks::InstallAll();  // the spoken value's text
  QtSpeaker::install();
  QtSpeaker::install();  // a second call changes nothing

  // Off: the text is kept, no timer runs.
  MidiHooks.parTalk(Module_New_Module::Param::kFilterAttack);
  const std::string caption = Module_New_Module::ParamDefinition(Module_New_Module::Param::kFilterAttack).Caption;
  const std::string label = Rodo_Edit_Module::ParLabel(Module_New_Module::Param::kFilterAttack);
  ASSERT_FALSE(label.empty());
  EXPECT_EQ(Speech_Module::SpeakText, caption + " " + label);
  EXPECT_FALSE(QtSpeaker::speakTimer()->isActive());

  // On: the bridge's signal starts the speaker's timer, which speaks the text once.
  Speech_Module::SpeachON = true;
  MidiHooks.parTalk(Module_New_Module::Param::kFilterRelease);
  EXPECT_TRUE(QtSpeaker::speakTimer()->isActive());
  const std::string spoken = Module_New_Module::ParamDefinition(Module_New_Module::Param::kFilterRelease).Caption +
                             std::string(" ") + Rodo_Edit_Module::ParLabel(Module_New_Module::Param::kFilterRelease);
  const std::string trimmed = QString::fromStdString(spoken).trimmed().toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Speech_Module::Texttospeech == trimmed; }, 10000))
      << Speech_Module::Texttospeech << " / " << trimmed;

  // Removed: the bridge's signals reach nothing, and nothing breaks.
  QtSpeaker::uninstall();
  MidiHooks.parTalk(Module_New_Module::Param::kFilterAttack);
  EXPECT_EQ(Speech_Module::SpeakText, spoken) << "no speaker: the hook's signal has no listener";
  WindowHooks::UninstallAll();
  Speech_Module::reset();
  MidiHooks.reset();
}

namespace {
struct RecordingSpeaker : Speaker {
  std::vector<std::string> said;
  void stop() override {}
  void say(const std::string& text) override { said.push_back(text); }
};
}  // namespace

TEST(QtSpeakerTest, TheBankWindowsSpeechSwitchAnnouncesItself) {
  Speech_Module::reset();
  RecordingSpeaker speaker;
  Speech_Module::SetSpeaker(&speaker);
  MBANK* w = MBANK::instance();
  // Bound by name should the bar ever carry the item.
  EXPECT_TRUE(MenuBarBuilt::hasHandler(w, "OptionsSpeachEnable", false));
  EXPECT_TRUE(w->_OptionsSpeachEnable_Action());
  EXPECT_TRUE(Speech_Module::SpeachON);
  EXPECT_TRUE(w->_OptionsSpeachEnable_Action());
  EXPECT_FALSE(Speech_Module::SpeachON);
  EXPECT_EQ(speaker.said, (std::vector<std::string>{"Speach enabled", "Speach disabled"}));
  MBANK::release();
  Speech_Module::reset();
}

// scripts/deps installs the Flite engine, so a machine set up as the README
// says speaks. Only the plugins' descriptions are read: nothing is loaded, no
// sound device is opened, and the check holds headless.
TEST(QtSpeakerTest, TheSetUpInstallsASpeechEngine) {
  const QStringList engines = QtSpeaker::engines();
  EXPECT_FALSE(engines.isEmpty()) << "no speech engine: scripts/deps installs qt6-speech-flite-plugin";
  EXPECT_TRUE(engines.contains("flite")) << engines.join(", ").toStdString();
}

// With no engine to be found, switching speech on tells the user so, once in
// the run: not again when it is switched off and on, nor for what is spoken
// after.
TEST(QtSpeakerTest, SwitchingSpeechOnWithoutAnEngineSaysSoOnce) {
  NoEngines none;
  zidtest::resetMidiState();
  Speech_Module::reset();
  zidtest::ScriptedDialogs dialogs;
  ModelBridge::installForwarders();
  QtSpeaker::install();
  MBANK* w = MBANK::instance();

  EXPECT_TRUE(w->_OptionsSpeachEnable_Action());
  EXPECT_TRUE(Speech_Module::SpeachON) << "speech stays switched on";
  EXPECT_TRUE(dialogs.told.empty()) << "the message waits for the event loop";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.told.empty(); }, 10000));
  EXPECT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(dialogs.told[0], QtSpeaker::kNoEngineText);

  MidiHooks.parTalk(Module_New_Module::Param::kFilterAttack);
  EXPECT_TRUE(w->_OptionsSpeachEnable_Action());
  EXPECT_FALSE(Speech_Module::SpeachON);
  EXPECT_TRUE(w->_OptionsSpeachEnable_Action());
  EXPECT_TRUE(Speech_Module::SpeachON);
  QTest::qWait(50);
  EXPECT_EQ(dialogs.told.size(), 1u);

  Speech_Module::SetSpeech(false);
  MBANK::release();
  QtSpeaker::uninstall();
  Speech_Module::reset();
  MidiHooks.reset();
}
