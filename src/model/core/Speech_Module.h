#pragma once
// Spoken feedback: when the user has switched speech on, the editor speaks what
// changes. Texts handed to Talk wait for a 10 ms single-shot timer, so a quick
// series of texts gives one utterance, the newest; a text equal to the one
// spoken last is not spoken again, and each utterance cuts off the one before.

#include <cstdint>
#include <functional>
#include <string>

class Speaker;

namespace Speech_Module {

extern bool SpeachON;           // speech is switched on
extern std::string SpeakText;   // the pending text: the last one handed to Talk
extern std::string Texttospeech;  // the text spoken last, trimmed

// What speech needs of the windows; an empty hook does nothing.
struct Hooks {
  // Starts the 10 ms single-shot timer whose action calls SpeakNow(SpeakText).
  std::function<void()> startSpeakTimer;
  // The display text of a parameter's current value.
  std::function<std::string(int64_t index)> ParLabel;

  void reset() { *this = Hooks{}; }
};
Hooks& hooks();

// The speech synthesis used; nullptr (the default) speaks nothing. Not owned.
void SetSpeaker(Speaker* speaker);
Speaker* CurrentSpeaker();

// Stores text as the pending text and, while speech is on, starts the timer.
void Talk(const std::string& text);
// Speaks text at once (trimmed) when speech is on, it is not empty and it
// differs from the text spoken last; the utterance in progress is cut off.
void SpeakNow(const std::string& text);
// Talk with the parameter's caption, a blank and its value's display text.
void ParTalk(int64_t index);
// The timer's action: SpeakNow with the pending text.
void SpeakTmr_Action();
// Switches speech on ("Speach enabled") or off ("Speach disabled", spoken
// while speech is still on).
void SetSpeech(bool on);

// Speech off, texts empty, hooks and speaker cleared (tests).
void reset();

}  // namespace Speech_Module
