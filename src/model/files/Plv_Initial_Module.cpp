/*
 * Puts the built-in names into the 32 category labels, and wraps the user dialog service's
 * question and note boxes. Callers read a question's answer from A_____A.OKselect. Any answer
 * outside 0-2 is stored as 0.
 */
#include "model/files/Plv_Initial_Module.h"

#include <array>

#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"

namespace Plv_Initial_Module {

void InitCat() {
  static const std::array<const char*, 32> kNames = {
      "- Not Assigned -", "Piano",    "Organs",   "Strings",   "Clav",  "Pads",        "Soft Lead",
      "Bright Lead",      "Res Lead", "Sync",     "Brass",     "Horn",  "Instruments", "Evolution",
      "Motion",           "Interval", "Synth",    "Vox",       "Bells", "Sequence",    "Percussion",
      "Model D",          "Classic",  "Generic",  "Harmonics", "Ring",  "Noise",       "Soft Bass",
      "Bright Bass",      "Res Bass", "Sub Bass", "Sound FX"};
  for (size_t i = 0; i < kNames.size(); ++i) A_____A.CatLabel[i] = kNames[i];
}

void SetDefaultCategoryNames() {
  // Only label 0 is tested. When it is empty, no names are taken to have come from the settings,
  // and all 32 labels are replaced.
  if (A_____A.CatLabel[0].empty()) InitCat();
}

namespace {

// The clicked answer, or 0 when the box ended without one.
int64_t Answer(int clicked) {
  return (clicked >= 0 && clicked <= 2) ? clicked : 0;
}

}  // namespace

void MqBOX(const std::string& text) {
  A_____A.OKselect = 0;
  A_____A.OKselect = Answer(UserDialogs::current().askQuestion(text, true, true, true, false));
}

void MOKBox(const std::string& text, bool showCancel, bool showOK, bool showNO) {
  A_____A.OKselect = Answer(UserDialogs::current().askQuestion(text, showCancel, showOK, showNO, true));
}

void MxBOX(const std::string& text) {
  UserDialogs::current().note(text);
}

}  // namespace Plv_Initial_Module
