// Spoken feedback on a recording speaker, and the queue of incoming values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/core/Module_New_Module.h"
#include "model/core/Speaker.h"
#include "model/core/Speech_Module.h"
#include "model/midi/ColClass.h"

namespace {

// Records each stop and say call in order, so a test can check what was spoken and that a stop
// came before every utterance.
struct RecordingSpeaker : Speaker {
  std::vector<std::string> calls;  // "stop" and "say:<text>" in order
  void stop() override { calls.push_back("stop"); }
  void say(const std::string& text) override { calls.push_back("say:" + text); }
  // Keeps only the say entries and strips their four-character prefix.
  std::vector<std::string> said() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind("say:", 0) == 0) out.push_back(c.substr(4));
    return out;
  }
};

class SpeechTest : public ::testing::Test {
 protected:
  RecordingSpeaker speaker;
  int timerStarts = 0;
  // Resets the speech module and installs this speaker. The timer hook only counts starts; a test
  // fires the timer itself through fire.
  void SetUp() override {
    speaker.calls.clear();
    timerStarts = 0;
    Speech_Module::reset();
    Speech_Module::SetSpeaker(&speaker);
    Speech_Module::hooks().startSpeakTimer = [this] { ++timerStarts; };
  }
  void TearDown() override { Speech_Module::reset(); }
  // The timer firing.
  void fire() { Speech_Module::SpeakTmr_Action(); }
};

}  // namespace

// Talk only stores the text and starts the timer, and fire speaks it. Three talks before one fire
// speak only the last. A text equal to the last utterance after trimming outer blanks is not
// spoken again, and blank text is not spoken. With speech off, only switching speech on or off
// speaks.
TEST_F(SpeechTest, Cases) {
  using Step = std::function<void()>;
  struct Case {
    const char* what;
    bool on;
    std::vector<Step> steps;
    std::vector<std::string> said;
  };
  auto talk = [](const char* t) { return Step([t] { Speech_Module::Talk(t); }); };
  auto now = [](const char* t) { return Step([t] { Speech_Module::SpeakNow(t); }); };
  Step fire = [this] { this->fire(); };
  const std::vector<Case> cases = {
      {"three talks, one utterance", true, {talk("Cutoff 1"), talk("Cutoff 2"), talk("Cutoff 3"), fire}, {"Cutoff 3"}},
      {"a repeat is spoken once", true, {talk("Res 5"), fire, talk("Res 5"), fire}, {"Res 5"}},
      {"blanks trimmed, then a repeat", true, {talk("  Osc A  "), fire, talk("Osc A"), fire}, {"Osc A"}},
      {"blanks only", true, {talk("   "), fire, talk("B"), fire}, {"B"}},
      {"off: nothing spoken", false, {talk("X"), fire, now("Y")}, {}},
      {"switching", false,
       {[] { Speech_Module::SetSpeech(true); }, [] { Speech_Module::SetSpeech(false); }, now("After")},
       {"Speach enabled", "Speach disabled"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one test, so SetUp is called again to clear the speaker, the timer count and
    // the module state before each case.
    SetUp();
    Speech_Module::SpeachON = c.on;
    for (const auto& s : c.steps) s();
    EXPECT_EQ(speaker.said(), c.said);
    // Every utterance cuts off the one before.
    for (size_t i = 0; i < speaker.calls.size(); ++i)
      if (speaker.calls[i].rfind("say:", 0) == 0) {
        EXPECT_TRUE(i > 0 && speaker.calls[i - 1] == "stop");
      }
  }
}

// With speech off after the reset, Talk still stores SpeakText but starts no timer. SpeakNow
// leaves Texttospeech at the last text spoken while speech was on.
TEST_F(SpeechTest, OffTalkKeepsTheTextWithoutTimerOrRepeatChange) {
  Speech_Module::Talk("Pending");
  EXPECT_EQ(Speech_Module::SpeakText, "Pending");
  EXPECT_EQ(timerStarts, 0);
  Speech_Module::SpeachON = true;
  Speech_Module::SpeakNow("Last");
  Speech_Module::SpeachON = false;
  Speech_Module::SpeakNow("Other");
  EXPECT_EQ(Speech_Module::Texttospeech, "Last");
  Speech_Module::SpeachON = true;
  Speech_Module::Talk("Next");
  EXPECT_EQ(timerStarts, 1);
}

// ParTalk builds SpeakText from the caption, a blank and the ParLabel text. Index 500 has neither,
// so only the blank remains.
TEST_F(SpeechTest, ParTalkIsCaptionBlankLabel) {
  Module_New_Module::ConstructParams();
  Speech_Module::hooks().ParLabel = [](int64_t i) { return "v" + std::to_string(i); };
  Speech_Module::ParTalk(0);
  const auto def = Module_New_Module::ParamDefinition(0);
  EXPECT_EQ(Speech_Module::SpeakText, std::string(def.Caption) + " v0");
  Speech_Module::hooks().ParLabel = nullptr;
  Speech_Module::ParTalk(500);  // no caption, no label
  EXPECT_EQ(Speech_Module::SpeakText, " ");
  // ConstructParams changed shared state, so the module is reset for the tests that follow.
  Module_New_Module::reset();
}

// ColClass keeps pairs in A and B in arrival order. Remove drops the oldest and shifts the rest
// down, and does nothing when empty. Add returns false once Count reaches kCapacity.
TEST(ColClassQueue, AddRemoveAndCapacity) {
  ColClass q;
  EXPECT_EQ(q.Count, 0);
  q.Remove();
  EXPECT_EQ(q.Count, 0);
  q.Add(17, 100);
  q.Add(18, 5);
  q.Add(19, 7);
  q.Remove();
  EXPECT_EQ(q.Count, 2);
  EXPECT_EQ(q.A[0], 18);
  EXPECT_EQ(q.B[0], 5);
  EXPECT_EQ(q.A[1], 19);
  EXPECT_EQ(q.B[1], 7);

  ColClass full;
  for (int64_t i = 0; i < ColClass::kCapacity; ++i) ASSERT_TRUE(full.Add(i, -i));
  EXPECT_FALSE(full.Add(9999, 9999));
  // Count drops from kCapacity to 2000 after one Remove, so kCapacity is 2001 and A[2000] is the
  // last slot.
  EXPECT_EQ(full.Count, ColClass::kCapacity);
  EXPECT_EQ(full.A[2000], 2000);
  full.Remove();
  EXPECT_EQ(full.Count, 2000);
  for (int64_t i = 0; i < 2000; ++i) ASSERT_EQ(full.A[i], i + 1);
}
