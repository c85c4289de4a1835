/*
 * Fills the value-label tables, value maps and slider ranges held in A_____A. LoadStrings builds
 * the computed tables (signed values and note names) and the fixed text lists, then calls
 * LoadStrings1, which fills the modulation-target and controller lists, the selector maps and the
 * ranges copied from Module_New_Module's parameter table. Every text list is written through put
 * or putAll. Both copy the texts into a fixed-size array starting at a chosen entry and drop any
 * that would fall past its end. kCommonRun is written at a different offset into each of three
 * lists, so they share one run of names.
 */
#include "model/core/Rodo_Functions_Module.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"

namespace Rodo_Functions_Module {

namespace {

// Writes texts into table starting at entry first; entries past the end are dropped.
template <std::size_t N, typename Texts>
void putAll(std::array<std::string, N>& table, std::size_t first, const Texts& texts) {
  // Copying stops at N, so a list longer than the room left is cut off silently. Entries before
  // first and after the last text keep whatever they held.
  std::size_t i = first;
  for (const char* t : texts) {
    if (i >= N) break;
    table[i++] = t;
  }
}

// A braced list cannot deduce putAll's Texts parameter, so this overload fixes the type to
// initializer_list and lets callers write put(table, 0, {"ON", "OFF"}).
template <std::size_t N>
void put(std::array<std::string, N>& table, std::size_t first, std::initializer_list<const char*> texts) {
  putAll(table, first, texts);
}

// The magnitude in decimal with at least two digits: 7 -> "07", 100 -> "100".
std::string twoDigits(int64_t n) {
  // Only the magnitude is printed and callers add any sign themselves: -5 gives "05".
  if (n < 0) n = -n;
  std::string s = std::to_string(n);
  // One-digit numbers get a leading zero; three-digit numbers are left as they are.
  if (s.size() < 2) s.insert(0, 1, '0');
  return s;
}

// The 31 modulation targets shared by the touch-surface, pot-map and shaping lists.
constexpr std::array<const char*, 31> kCommonRun = {
    "LFO Rate",          "Glide Rate",       "Mod. Wheel Amt.",  "Pedal Amount",    "Osc. 1 Octave",
    "Osc. 1 Waveform",   "Osc. 2 Frequency", "Osc. 2 Octave",    "Osc. 2 Waveform", "Osc. 3 Frequency",
    "Osc. 3 Octave",     "Osc. 3 Waveform",  "Ext. Audio Level", "Osc. 1 Level",    "Osc. 2 Level",
    "Osc. 3 Level",      "Noise Level",      "Filter Cutoff",    "Filter Spacing",  "Filter Resonance",
    "Filter KB Amount",  "Filter Attack",    "Filter Decay",     "Filter Sustain",  "Filter Release",
    "Filter ENV Amount", "Volume Attack",    "Volume Decay",     "Volume Sustain",  "Volume Release",
    "Master Volume "};

}  // namespace

void LoadStrings() {
  auto& a = A_____A;

  // Signed two-digit values: entry k shows k - 64.
  for (int64_t k = 0; k <= 127; ++k) {
    // Traced: k = 0 gives "-64", k = 63 gives "-01", k = 64 gives " 0", k = 65 gives "+01" and k =
    // 127 gives "+63".
    std::string t;
    if (k < 64) {
      t = "-" + twoDigits(64 - k);
    } else if (k == 64) {
      // Zero has a blank where the sign would be.
      t = " 0";
    } else {
      t = "+" + twoDigits(k - 64);
    }
    a.PGMHiLo[static_cast<std::size_t>(k)] = t;
  }

  // Note names by MIDI note number: sharps only, octave number = n / 12 - 2.
  static const char* const kPitch[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  // Traced: n = 0 gives "C-2", n = 60 gives "C3" and n = 131 gives "B8" (131 % 12 = 11, 131 / 12 -
  // 2 = 8). KeyListCol needs room for 132 entries.
  for (int64_t n = 0; n <= 131; ++n) {
    a.KeyListCol[static_cast<std::size_t>(n)] = std::string(kPitch[n % 12]) + std::to_string(n / 12 - 2);
  }

  put(a.ONOFF, 0, {"ON", "OFF"});
  put(a.OFFON, 0, {"OFF", "ON"});
  put(a.HILO, 0, {"LO", "HI"});
  put(a.FMODE, 0, {"HIGH/LOWPASS", "DUAL LOWPASS"});
  put(a.ENVGATE, 0, {"ON/EXTERNAL", "KEYBOARD"});
  put(a.PITBNDAMT, 0,
      {" OFF", "2 Semitones", "Minor Third", "Major Third", "Fourth", "Fifth", "Octave", "Oct. + 5th", "2 Octaves",
       "2 Oct. + 5th", "Pre. - Value"});
  put(a.PGMMWSRC, 0,
      {"NOISE", "Filter ENV", "Volume ENV", "Smoothed S+H", "Oscillator 1", "Oscillator 2", "Touch Surface X",
       "Touch Surface Y"});
  put(a.PGMMWDST, 0,
      {"LFO Rate", "Filter Resonance", "Filter Spacing", "Panorama", "Osc 1 Level", "Osc 2 Level", "Osc 3 Level",
       "Noise Level"});
  put(a.PGMShSRC, 0,
      {"Offset Value", "Pitch Bend Wheel", "Modulation Wheel", "Velocity Release", "Pressure (AT)", "Keyboard CV",
       "Touch Surface X", "Touch Surface Y", "Touch Surface A", "Mod 1 Input", "Mod 2 Input"});
  // PGMShSRC holds its own 11 sources at 0-10, the shared run at 11-41 and "Head Phone Level" at
  // 42.
  putAll(a.PGMShSRC, 11, kCommonRun);
  put(a.PGMShSRC, 42, {"Head Phone Level"});
  put(a.KEYBMODE, 0, {"Lower Key", "Higher Key", "Last Key", "1 Key Only"});
  put(a.TRIGMODE, 0, {"Single Trigger", "Multi Trigger"});
  put(a.FILapoleSEL, 0, {"1 Pole", "2 Pole", "3 Pole", "4 Pole"});
  put(a.FILbpoleSEL, 0, {"1 Pole", "2 Pole", "3 Pole", "4 Pole"});
  put(a.FVENVGATESEL, 0,
      {"Env Gate Input", "Touch Gate", "S+H Gate", "MIDI Clock", "Keyb. Gate", "Gate is ON", "Gate is OFF!"});
  put(a.LFOsyncLab, 0, {"ENV GATE", "KEYBOARD", "MIDI", "OFF/SYNC"});
  // ModSrc, ModDest and OCtaveLab start at entry 2, so their entries 0 and 1 are left as they
  // were.
  put(a.ModSrc, 2, {"NOISE/PGM", "ON/MOD2", "S+H", "OSC 3", "SQUARE", "TRIANGLE"});
  put(a.ModDest, 2, {"LFO/PGM", "WAVE", "FILTER", "OSC 3", "OSC 2", "PITCH"});
  put(a.ShapeMod, 0, {"ON / PGM", "PRESSURE", "VELOCITY", "FILTER ENV"});
  put(a.OCtaveLab, 2, {"1'", "2'", "4'", "8'", "16'", "32'"});

  // Chaining here means a single call to LoadStrings fills every table.
  LoadStrings1();
}

void LoadStrings1() {
  auto& a = A_____A;

  // TSXDEST holds the shared run at 0-30 and "Key Pitch" at 31.
  putAll(a.TSXDEST, 0, kCommonRun);
  put(a.TSXDEST, 31, {"Key Pitch"});

  // Controller texts: "OFF" for 0, "Contr. 01" to "Contr. 127".
  a.TSXMIDI[0] = "OFF";
  // Traced: k = 5 gives "Contr. 05" and k = 127 gives "Contr. 127".
  for (int64_t k = 1; k <= 127; ++k) a.TSXMIDI[static_cast<std::size_t>(k)] = "Contr. " + twoDigits(k);

  put(a.TSXDIR, 0, {"NORMAL", "INVERSE"});
  put(a.TSXAMT, 0, {"OFF", "25%", "50%", "100%"});
  put(a.POTSRC, 0,
      {"Pitch Bend Wheel", "Modulation Wheel", "Pressure (AT)", "Velocity Attack", "Velocity Release", "Mod 1 Input",
       "Mod 2 Input", "Key Pitch"});
  // POTSRC holds its own 8 sources at 0-7, the shared run at 8-38 and "Head Phone Level" at 39.
  putAll(a.POTSRC, 8, kCommonRun);
  put(a.POTSRC, 39, {"Head Phone Level"});
  put(a.POTAMT, 0, {"OFF", "25%", "50%", "100%"});
  put(a.TSXGATEDST, 0,
      {"No Switch", "Glide Switch", "Release Switch", "OSC 1-2 Sync.", "OSC 3-1 FM", "OSC 3 KB Contr.",
       "OSC 3 Frequency", "Ext. Audio On/Off", "Oscillator 1 On/Off", "Oscillator 2 On/Off", "Oscillator 3 On/Off",
       "Noise Switch", "Filter Mode", "ENV Gate Sw."});
  put(a.GLIDELG, 0,
      {"1 Normal Glide", "2 Legato Glide", "3 Legato Glide to 2nd only", "4 Legato Glide back to 1st only",
       "5 Legato first note", "6 Mode 4+5 combined", "7 Legato back to 1st-Glide OFF", "8 Legato Glide toggling"});
  put(a.GLIDESH, 0,
      {"1 Normal Glide", "2 Legato Glide", "3 Legato G 2nd", "4 Legato G <- 1st", "5 Legato 1st note",
       "6 Mode 4+5 comb", "7 Legato <1st OFF", "8 Legato Glide tg"});

  // Gate controller texts: "Contr. 64" to "Contr. 127", and "OFF" at 255.
  for (int64_t k = 64; k <= 127; ++k) a.TSXGATECNT[static_cast<std::size_t>(k)] = "Contr. " + twoDigits(k);
  // Entries 0-63 and 128-254 of TSXGATECNT are not written here.
  a.TSXGATECNT[255] = "OFF";

  // Four-position selectors run in reverse on the instrument (v -> 3 - v), the
  // six-position ones too (v -> 9 - v over 2 to 7).
  for (int v = 0; v <= 3; ++v) a.SwitchMap3[static_cast<std::size_t>(v)] = static_cast<float>(3 - v);
  for (int v = 2; v <= 7; ++v) a.RotaryMap[static_cast<std::size_t>(v)] = static_cast<float>(9 - v);

  // The editors' ranges are those of the parameter table; index 200 has none.
  for (int64_t i = 0; i < 200; ++i) {
    // Each of the first 200 parameter definitions gives its Min and Max, stored as float.
    const Module_New_Module::ParamDef d = Module_New_Module::ParamDefinition(i);
    a.SlidMin[static_cast<std::size_t>(i)] = static_cast<float>(d.Min);
    a.SlidMax[static_cast<std::size_t>(i)] = static_cast<float>(d.Max);
  }
  // Entry 200 gets a zero range because it has no definition to copy from.
  a.SlidMin[200] = 0;
  a.SlidMax[200] = 0;
}

}  // namespace Rodo_Functions_Module
