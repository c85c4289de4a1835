/*
 * Keeps the speech switch and the pending and last-spoken texts as globals, and speaks through the
 * Speaker set by SetSpeaker. Talk only records the text and starts the timer hook. The timer's
 * SpeakTmr_Action hands the newest text to SpeakNow, which filters it and then stops the current
 * utterance before saying the new one.
 */
#include "model/core/Speech_Module.h"

#include "model/core/Module_New_Module.h"
#include "model/core/Speaker.h"

namespace Speech_Module {

bool SpeachON = false;
std::string SpeakText;
std::string Texttospeech;

namespace {
Speaker* g_speaker = nullptr;

std::string trimmed(const std::string& text) {
  static const char* const kBlank = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(kBlank);
  return text.substr(first, last - first + 1);
}
}  // namespace

Hooks& hooks() {
  static Hooks h;
  return h;
}

void SetSpeaker(Speaker* speaker) { g_speaker = speaker; }
Speaker* CurrentSpeaker() { return g_speaker; }

void Talk(const std::string& text) {
  SpeakText = text;
  if (SpeachON && hooks().startSpeakTimer) hooks().startSpeakTimer();
}

void SpeakNow(const std::string& text) {
  const std::string t = trimmed(text);
  // The comparison uses the trimmed text, so "Hi " after "Hi" is not spoken again.
  if (!SpeachON || t.empty() || t == Texttospeech) return;
  Texttospeech = t;
  if (g_speaker) {
    g_speaker->stop();
    g_speaker->say(t);
  }
}

void ParTalk(int64_t index) {
  const auto def = Module_New_Module::ParamDefinition(index);
  std::string caption = def.Caption ? def.Caption : "";
  std::string label = hooks().ParLabel ? hooks().ParLabel(index) : std::string();
  Talk(caption + " " + label);
}

void SpeakTmr_Action() { SpeakNow(SpeakText); }

void SetSpeech(bool on) {
  if (on) {
    SpeachON = true;
    // SpeachON is set first so this message passes SpeakNow's check. When switching off, the
    // message is spoken before the flag is cleared.
    SpeakNow("Speach enabled");
  } else {
    SpeakNow("Speach disabled");
    SpeachON = false;
  }
}

void reset() {
  SpeachON = false;
  SpeakText.clear();
  Texttospeech.clear();
  hooks().reset();
  g_speaker = nullptr;
}

}  // namespace Speech_Module
