/*
 * Builds 128-program factory banks from a theme and a seed, with every random choice drawn from
 * one seeded generator. A theme lists kinds of sound with counts, and designBank walks that list
 * in order. Each program starts as a Patch copied from the neutral base values and then passes
 * through startPatch, the kind's recipe, the optional showcase extras and humanise. The raw values
 * are clamped to each parameter's range and stored as floats. A name unique within the bank is
 * then chosen and its bytes copied into the values. All steps share the generator, so adding or
 * reordering any draw changes every later program in the bank.
 */
#include "FactoryDesign.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "model/core/Module_New_Module.h"
#include "model/files/Plv_FileM_Module.h"

namespace FactoryDesign {
namespace {

// ---------------------------------------------------------------------------
// Parameter indices used by the recipes.
enum : int {
  // Indices into Patch::v, and into Program::values in designBank. designBank looks up the same
  // index in Module_New_Module::ParamDefinition to clamp each value, so each name here must keep
  // its position in that table.
  kLfoRate = 17,
  kGlideRate = 18,
  kModWheelAmt = 19,
  kPedalAmt = 20,
  kOsc2Freq = 21,
  kOsc3Freq = 22,
  kWave1 = 23,  // 24, 25 for oscillators 2 and 3
  kSpacing = 26,
  kExtAudio = 27,
  kLevel1 = 28,  // 29, 30
  kNoiseLevel = 31,
  kCutoff = 32,
  kRes = 33,
  kFilterEnv = 34,
  kFilterKb = 35,
  kHeadPhone = 36,
  kFAttack = 37,
  kFDecay = 38,
  kFSustain = 39,
  kFRelease = 40,
  kVAttack = 41,
  kVDecay = 42,
  kVSustain = 43,
  kVRelease = 44,
  kMasterVol = 45,
  kLfoSync = 46,
  kWheelSrc = 47,
  kWheelDst = 48,
  kWheelShape = 49,
  kPedalSrc = 50,
  kPedalDst = 51,
  kOctave1 = 53,  // 54, 55
  kSyncSw = 56,
  kFmSw = 57,
  kOsc3KbSw = 58,
  kOsc3HiLo = 59,
  kExtAudioSw = 60,
  kOsc1Sw = 61,  // 62, 63
  kNoiseSw = 64,
  kFilterMode = 65,
  kEnvKbGate = 66,
  kReleaseSw = 67,
  kGlideSw = 68,
  kWheelSrcPgm = 69,
  kWheelDstPgm = 70,
  kPedalSrcPgm = 71,
  kPedalDstPgm = 72,
  kAPole = 74,
  kBPole = 75,
  kKbdMode = 76,
  kTrigger = 77,
  kTsModBus = 78,
  // The touch-surface destination and amount pairs are written only by showcase, which sets all
  // three pairs together.
  kTsXDst = 80,
  kTsXAmt = 81,
  kTsYDst = 84,
  kTsYAmt = 85,
  kTsADst = 88,
  kTsAAmt = 89,
  // Written by sequence, motion and showcase-free recipes only, always with one of 6, 12, 24 or
  // 48.
  kClockDiv = 95,
  kShape1Src = 98,
  kShape1Value = 99,
  kShape2Src = 100,
  kShape2Value = 101,
  kBendUp = 102,
  kBendDown = 103,
  kProgramCur = 105,
  kGlideMode = 111,
};

// Selector values (as the parameter table stores them).
constexpr int kOct1 = 2, kOct2 = 3, kOct4 = 4, kOct8 = 5, kOct16 = 6, kOct32 = 7;
// Raw selector codes written straight into the wheel and pedal source fields; wheel() stores them
// without checking.
constexpr int kSrcNoise = 2, kSrcSH = 4, kSrcOsc3 = 5, kSrcSquare = 6, kSrcTriangle = 7;
// Raw destination codes for the wheel route; only the wheel destination field receives them here.
constexpr int kDstWave = 3, kDstFilter = 4, kDstOsc2 = 6, kDstPitch = 7;
// Touch-surface destinations (the common run of modulation targets).
constexpr int kTsLfoRate = 0, kTsGlide = 1, kTsOsc1Wave = 5, kTsOsc2Freq = 6, kTsCutoff = 17, kTsSpacing = 18,
              kTsRes = 19, kTsFEnvAmt = 25;

// Waveform knob positions, from the smooth end to the narrow pulse.
constexpr double kTri = 0.04, kSaw = 0.34, kSquare = 0.66, kPulse = 0.82, kNarrow = 0.93;

// One semitone of the oscillator 2 and 3 frequency knobs (seven either way).
constexpr double kSemitone = 32767.0 / 7.0;

// The neutral program every recipe starts from: the instrument's own
// initial settings for routing, touch surface and shaping.
constexpr std::array<int, 112> kBase{
    3,     38,    0,     0,     7,     1,     27,    0,     1,     0,     26,    0,     5,     0,     25,    0,
    0,     39680, 26624, 5632,  0,     32768, 32768, 45056, 45056, 45056, 32768, 32768, 32768, 32768, 32768, 32768,
    32768, 0,     49152, 65520, 32768, 0,     0,     65520, 40960, 0,     0,     65520, 40960, 49152, 3,     7,
    7,     3,     2,     2,     3,     5,     5,     5,     1,     1,     1,     1,     1,     0,     1,     1,
    1,     1,     1,     1,     1,     0,     0,     0,     0,     0,     3,     3,     0,     0,     0,     0,
    17,    1,     0,     0,     18,    1,     0,     0,     19,    1,     0,     0,     0,     0,     255,   24,
    0,     0,     0,     8256,  0,     8256,  1,     1,     0,     0,     1,     1,     0,     0,     0,     0};

// ---------------------------------------------------------------------------
// A small deterministic generator (splitmix64): the same seed gives the same
// programs on every platform, unlike the standard distributions.
class Rng {
 public:
  // The whole stream depends on the seed alone, because state_ is the only state and next() is its
  // only writer.
  explicit Rng(uint64_t seed) : state_(seed) {}
  // Advances the state by a fixed step and mixes the result with shifts and multiplies; every
  // other method of Rng spends exactly one call of next().
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Keeps the top 53 bits and multiplies by 2^-53, so the result lies in [0, 1) and every value is
  // exactly representable as a double.
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  // Result lies in [lo, hi); callers pass lo below hi everywhere except the fixed zero-width uses.
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  // Reduces by modulo, so n must be positive; e.g. pick(3) yields 0, 1 or 2.
  int pick(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  // Spends a draw even when p is 0 or 1, so the draw count stays the same whatever the
  // probability.
  bool chance(double p) { return unit() < p; }
  template <class T, size_t N>
  T oneOf(const T (&items)[N]) {
    // One draw picks the element; N comes from the array type, so only true arrays, not pointers,
    // can be passed.
    return items[pick(static_cast<int>(N))];
  }

 private:
  uint64_t state_;
};

// A program being designed.
struct Patch {
  // Starts as a copy of kBase, so any field a recipe leaves alone keeps its neutral value.
  std::array<int, 112> v = kBase;

  // A continuous control at a knob position 0-1.
  void knob(int index, double position) {
    // Clamps before scaling, so out-of-range jitter lands on an end. Worked: 0.5 gives
    // lround(32767.5) = 32768, 1.0 gives 65535, and -0.02 gives 0.
    v[index] = static_cast<int>(std::lround(std::clamp(position, 0.0, 1.0) * 65535.0));
  }
  // n is 1, 2 or 3 and selects the matching wave, level, octave and switch by offset from the
  // oscillator 1 index. octave is a raw selector such as kOct8.
  void osc(int n, double wave, double level, int octave) {
    knob(kWave1 + n - 1, wave);
    knob(kLevel1 + n - 1, level);
    v[kOctave1 + n - 1] = octave;
    v[kOsc1Sw + n - 1] = 0;  // 0 = on
  }
  // Only the switch changes; wave, level and octave keep their earlier values, so a later osc()
  // call switches the oscillator back on.
  void oscOff(int n) { v[kOsc1Sw + n - 1] = 1; }
  // Oscillator 2 or 3 tuned by semitones (fractions detune) from unison.
  void tune(int n, double semitones) {
    // Any n other than 2 tunes oscillator 3.
    const int index = n == 2 ? kOsc2Freq : kOsc3Freq;
    // 32768 is unison and each semitone adds 32767/7. Worked: 0.1 semitone gives lround(32768 +
    // 468.1) = 33236, 7 gives 65535, and anything past about ±7 is clamped to 0 or 65535.
    v[index] = std::clamp(static_cast<int>(std::lround(32768.0 + semitones * kSemitone)), 0, 65535);
  }
  void noise(double level) {
    knob(kNoiseLevel, level);
    // Switch is 0 for on, as with the oscillators.
    v[kNoiseSw] = 0;
  }
  void filter(double cutoff, double res, double envAmt, double kbAmt) {
    knob(kCutoff, cutoff);
    knob(kRes, res);
    knob(kFilterEnv, envAmt);
    knob(kFilterKb, kbAmt);
  }
  void fenv(double a, double d, double s, double r) {
    knob(kFAttack, a);
    knob(kFDecay, d);
    knob(kFSustain, s);
    knob(kFRelease, r);
  }
  void venv(double a, double d, double s, double r) {
    knob(kVAttack, a);
    knob(kVDecay, d);
    knob(kVSustain, s);
    knob(kVRelease, r);
  }
  // The switch is inverted: release(true) stores 0, release(false) stores 1.
  void release(bool on) { v[kReleaseSw] = on ? 0 : 1; }
  void glide(double rate) {
    // Turns the glide switch on as well, so a recipe needs only this call to get glide.
    v[kGlideSw] = 0;
    knob(kGlideRate, rate);
  }
  // src and dst are raw selector codes; amount is a knob position.
  void wheel(int src, int dst, double amount) {
    v[kWheelSrc] = src;
    v[kWheelDst] = dst;
    knob(kModWheelAmt, amount);
  }
  void lfo(double rate) { knob(kLfoRate, rate); }
};

// The common start of every recipe: one oscillator, nothing else sounding.
void startPatch(Patch& p, Rng& r) {
  // Silences everything except oscillator 1 and fixes keyboard, trigger and bend switches, so
  // every recipe starts from the same state. The three random draws here, for master volume, wheel
  // amount and LFO rate, come first for every program in this order.
  p.oscOff(2);
  p.oscOff(3);
  p.v[kNoiseSw] = 1;
  p.v[kExtAudioSw] = 1;
  p.v[kSyncSw] = 1;
  p.v[kFmSw] = 1;
  p.v[kOsc3KbSw] = 1;
  p.v[kOsc3HiLo] = 1;
  p.v[kKbdMode] = 0;
  p.v[kTrigger] = 0;
  p.v[kBendUp] = 1;
  p.v[kBendDown] = 1;
  p.knob(kMasterVol, r.range(0.70, 0.80));
  p.knob(kHeadPhone, 0.5);
  // Default wheel route: LFO triangle to pitch at a low amount; many recipes overwrite it with
  // their own wheel() call.
  p.wheel(kSrcTriangle, kDstPitch, r.range(0.08, 0.16));
  p.lfo(r.range(0.52, 0.62));
  p.knob(kPedalAmt, 0.0);
  p.knob(kSpacing, 0.5);
  // Recipes such as sequence and motion overwrite this LFO sync value.
  p.v[kLfoSync] = 3;
}

// Not clamped here; knob() clamps when the value is stored. Worked: jitter(r, kTri) lies in [0.01,
// 0.07).
double jitter(Rng& r, double x, double amount = 0.03) {
  return x + r.range(-amount, amount);
}
// Spends two draws, the sign first and then the size. Worked: detune(r, 0.03, 0.08) gives a
// magnitude in [0.03, 0.08), about 140 to 374 steps either side of unison once tune() scales it.
double detune(Rng& r, double lo, double hi) {
  return (r.chance(0.5) ? 1 : -1) * r.range(lo, hi);
}

// ---------------------------------------------------------------------------
// Recipes, one for each kind of sound.

void subBass(Patch& p, Rng& r) {
  // Wave stays at the triangle end, from 0 to 0.08; the octave draw happens in the same call.
  p.osc(1, r.range(0.0, 0.08), 0.85, r.chance(0.6) ? kOct32 : kOct16);
  if (r.chance(0.5)) {
    p.osc(2, kSquare, r.range(0.25, 0.4), kOct16);
    p.tune(2, detune(r, 0.03, 0.08));
  }
  p.filter(r.range(0.16, 0.30), r.range(0.0, 0.12), r.range(0.35, 0.5), 0.5);
  p.fenv(0, r.range(0.30, 0.45), r.range(0.25, 0.4), 0.2);
  p.venv(0, 0.4, r.range(0.88, 0.98), r.range(0.12, 0.2));
  // Release is switched on for only about three programs in ten.
  p.release(r.chance(0.3));
}

// Two oscillators, both at 16 foot, the second a slightly detuned triangle beneath the saw.
void softBass(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.75, kOct16);
  p.osc(2, jitter(r, kTri, 0.03), r.range(0.5, 0.65), kOct16);
  p.tune(2, detune(r, 0.04, 0.1));
  p.filter(r.range(0.22, 0.34), r.range(0.05, 0.2), r.range(0.45, 0.6), 0.6);
  p.fenv(0, r.range(0.35, 0.5), r.range(0.2, 0.35), 0.25);
  p.venv(0, 0.5, r.range(0.8, 0.9), r.range(0.15, 0.25));
  // Glide only about a quarter of the time.
  if (r.chance(0.25)) p.glide(r.range(0.15, 0.3));
}

void brightBass(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.8, kOct16);
  p.osc(2, jitter(r, kSaw), 0.75, kOct16);
  p.tune(2, detune(r, 0.06, 0.14));
  // Half the time a square oscillator 3 is added an octave further down, at 32 foot, without its
  // own tuning.
  if (r.chance(0.5)) p.osc(3, jitter(r, kSquare), 0.5, kOct32);
  p.filter(r.range(0.35, 0.5), r.range(0.15, 0.3), r.range(0.6, 0.8), 0.7);
  p.fenv(0, r.range(0.25, 0.4), r.range(0.3, 0.45), 0.2);
  p.venv(0, 0.45, r.range(0.85, 0.95), 0.18);
}

// Low cutoff with high resonance and a large envelope amount, giving the strongest filter sweep of
// the basses.
void resBass(Patch& p, Rng& r) {
  p.osc(1, r.chance(0.6) ? jitter(r, kSaw) : jitter(r, kSquare), 0.8, kOct16);
  if (r.chance(0.6)) {
    p.osc(2, jitter(r, kSaw), 0.6, r.chance(0.5) ? kOct16 : kOct8);
    p.tune(2, detune(r, 0.03, 0.1));
  }
  // Resonance drawn from 0.6 to 0.82, against 0 to 0.12 for subBass.
  p.filter(r.range(0.12, 0.25), r.range(0.6, 0.82), r.range(0.7, 0.9), 0.6);
  p.fenv(0, r.range(0.28, 0.42), r.range(0.05, 0.18), 0.2);
  p.venv(0, 0.4, r.range(0.8, 0.9), 0.15);
  if (r.chance(0.35)) p.glide(r.range(0.12, 0.28));
}

// The only bass recipe that always turns on all three oscillators, with both 2 and 3 detuned.
void classicBass(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.8, kOct16);
  p.osc(2, jitter(r, kSaw), 0.7, kOct16);
  p.tune(2, detune(r, 0.05, 0.12));
  p.osc(3, r.chance(0.5) ? jitter(r, kSquare) : jitter(r, kSaw), 0.55, kOct32);
  p.tune(3, detune(r, 0.02, 0.08));
  p.filter(r.range(0.25, 0.38), r.range(0.3, 0.5), r.range(0.55, 0.75), 0.65);
  p.fenv(r.range(0, 0.05), r.range(0.38, 0.5), r.range(0.35, 0.5), 0.3);
  p.venv(0, 0.5, 0.9, 0.25);
  if (r.chance(0.4)) p.glide(r.range(0.2, 0.35));
}

void sequence(Patch& p, Rng& r) {
  p.osc(1, r.chance(0.5) ? jitter(r, kSaw) : jitter(r, kSquare), 0.8, r.chance(0.5) ? kOct8 : kOct16);
  // Oscillator 2 takes its octave from the value just stored for oscillator 1, so both always
  // share a footage.
  p.osc(2, jitter(r, kSaw), 0.6, p.v[kOctave1]);
  p.tune(2, detune(r, 0.05, 0.12));
  p.filter(r.range(0.18, 0.3), r.range(0.45, 0.75), r.range(0.65, 0.85), 0.7);
  p.fenv(0, r.range(0.15, 0.28), r.range(0.0, 0.06), 0.15);
  p.venv(0, r.range(0.25, 0.38), r.range(0.0, 0.15), 0.12);
  // Trigger and keyboard-mode selectors shared by the monophonic recipes below; the values are raw
  // codes from the parameter table.
  p.v[kTrigger] = 1;
  p.v[kKbdMode] = 2;
  if (r.chance(0.5)) {
    // When the LFO follows the clock, the wheel is switched to an LFO square on the filter, so the
    // wheel gives a stepped filter movement.
    p.v[kLfoSync] = 2;  // follows the MIDI clock
    const int dividers[] = {6, 12, 24, 48};
    p.v[kClockDiv] = r.oneOf(dividers);
    p.wheel(kSrcSquare, kDstFilter, r.range(0.15, 0.3));
  }
}

void softLead(Patch& p, Rng& r) {
  // Wave is either near the triangle or anywhere from 0.45 to 0.66, between the saw and square
  // positions.
  p.osc(1, r.chance(0.5) ? jitter(r, kTri) : r.range(0.45, 0.66), 0.8, kOct8);
  // Optional quiet triangle an octave up; it keeps oscillator 2's base tuning because tune() is
  // not called.
  if (r.chance(0.6)) p.osc(2, jitter(r, kTri), 0.3, kOct4);
  p.filter(r.range(0.38, 0.5), r.range(0.08, 0.2), r.range(0.3, 0.45), 0.8);
  p.fenv(0.05, 0.45, 0.55, 0.3);
  p.venv(r.range(0.0, 0.06), 0.4, 0.9, r.range(0.25, 0.35));
  p.release(true);
  p.wheel(kSrcTriangle, kDstPitch, r.range(0.2, 0.35));
  if (r.chance(0.5)) p.glide(r.range(0.2, 0.4));
  p.v[kKbdMode] = 2;
}

void brightLead(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.8, kOct8);
  p.osc(2, jitter(r, kSaw), 0.75, kOct8);
  p.tune(2, detune(r, 0.08, 0.15));
  if (r.chance(0.5)) p.osc(3, jitter(r, kSquare), 0.4, kOct4);
  p.filter(r.range(0.55, 0.75), r.range(0.18, 0.35), r.range(0.4, 0.6), 0.8);
  p.fenv(0, 0.4, 0.6, 0.3);
  p.venv(0, 0.4, 1.0, 0.25);
  p.wheel(kSrcTriangle, kDstPitch, r.range(0.15, 0.3));
  if (r.chance(0.4)) p.glide(r.range(0.15, 0.35));
  p.v[kKbdMode] = 2;
  // Bend range selectors set to 2 instead of the 1 that startPatch gives every program.
  p.v[kBendUp] = 2;
  p.v[kBendDown] = 2;
}

void resLead(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.8, kOct8);
  p.osc(2, jitter(r, kSquare), 0.5, kOct4);
  p.filter(r.range(0.3, 0.42), r.range(0.62, 0.85), r.range(0.55, 0.75), 0.8);
  p.fenv(0.02, 0.45, 0.35, 0.3);
  p.venv(0, 0.45, 0.95, 0.3);
  // The wheel moves the filter instead of pitch, unlike the other leads.
  p.wheel(kSrcTriangle, kDstFilter, r.range(0.25, 0.45));
  p.v[kKbdMode] = 2;
}

void syncLead(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.3, kOct8);
  p.osc(2, jitter(r, kSaw), 0.85, kOct4);
  // Tuned 1 to 6 semitones up rather than detuned, so with the sync switch flipped from
  // startPatch's 1 the second oscillator's pitch sets the sync timbre.
  p.tune(2, r.range(1.0, 6.0));
  p.v[kSyncSw] = 0;
  p.filter(r.range(0.55, 0.7), r.range(0.15, 0.3), 0.45, 0.8);
  p.fenv(0, 0.5, 0.4, 0.3);
  p.venv(0, 0.45, 0.95, 0.28);
  // Wheel sweeps oscillator 2 frequency, which moves the synced harmonics.
  p.wheel(kSrcTriangle, kDstOsc2, r.range(0.35, 0.55));
  if (r.chance(0.3)) p.glide(r.range(0.15, 0.3));
  p.v[kKbdMode] = 2;
}

void brass(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.8, kOct8);
  p.osc(2, jitter(r, kSaw), 0.75, kOct8);
  p.tune(2, detune(r, 0.06, 0.12));
  if (r.chance(0.5)) {
    p.osc(3, jitter(r, kSaw), 0.55, kOct16);
    p.tune(3, detune(r, 0.03, 0.08));
  }
  p.filter(r.range(0.22, 0.34), r.range(0.08, 0.2), r.range(0.6, 0.78), 0.7);
  p.fenv(r.range(0.18, 0.32), r.range(0.42, 0.55), r.range(0.5, 0.65), 0.35);
  p.venv(r.range(0.08, 0.16), 0.5, 0.85, r.range(0.25, 0.35));
  p.release(true);
  p.wheel(kSrcTriangle, kDstPitch, r.range(0.1, 0.18));
  p.v[kKbdMode] = 2;
  // Trigger selector 1, as in sequence, piano, clav, bells and percussion.
  p.v[kTrigger] = 1;
}

void horn(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kPulse), 0.8, kOct8);
  p.osc(2, jitter(r, kSquare), 0.4, kOct16);
  p.tune(2, detune(r, 0.03, 0.07));
  p.filter(r.range(0.22, 0.3), r.range(0.05, 0.15), r.range(0.5, 0.6), 0.7);
  p.fenv(r.range(0.25, 0.38), 0.5, 0.55, 0.35);
  p.venv(r.range(0.12, 0.2), 0.5, 0.85, 0.35);
  p.release(true);
  p.wheel(kSrcTriangle, kDstPitch, r.range(0.1, 0.2));
  p.v[kKbdMode] = 2;
}

void pad(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.75, kOct8);
  p.osc(2, jitter(r, kSaw), 0.7, kOct8);
  // Oscillator 2 is tuned sharp and oscillator 3 flat by separate draws from the same range,
  // without a random sign, so the detune spreads both ways around oscillator 1.
  p.tune(2, r.range(0.06, 0.1));
  p.osc(3, r.chance(0.5) ? jitter(r, kSaw) : jitter(r, kTri), 0.55, r.chance(0.5) ? kOct4 : kOct16);
  p.tune(3, -r.range(0.06, 0.1));
  p.filter(r.range(0.4, 0.55), r.range(0.1, 0.25), r.range(0.25, 0.4), 0.5);
  p.fenv(r.range(0.55, 0.7), 0.6, 0.7, 0.65);
  p.venv(r.range(0.55, 0.72), 0.6, 0.95, r.range(0.62, 0.75));
  p.release(true);
  p.wheel(kSrcTriangle, kDstFilter, r.range(0.08, 0.14));
  // Replaces startPatch's LFO rate with a slower range.
  p.lfo(r.range(0.2, 0.35));
}

void strings(Patch& p, Rng& r) {
  p.osc(1, r.chance(0.5) ? jitter(r, kSaw) : jitter(r, kPulse), 0.75, kOct8);
  p.osc(2, jitter(r, kSaw), 0.7, kOct8);
  p.tune(2, detune(r, 0.08, 0.14));
  if (r.chance(0.6)) p.osc(3, jitter(r, kPulse), 0.45, kOct4);
  p.filter(r.range(0.5, 0.62), r.range(0.05, 0.12), 0.2, 0.6);
  p.fenv(0.4, 0.5, 0.8, 0.55);
  p.venv(r.range(0.42, 0.55), 0.5, 0.95, r.range(0.55, 0.65));
  p.release(true);
  p.wheel(kSrcTriangle, kDstPitch, r.range(0.1, 0.14));
  // Filter mode selector 1, shared only with vox.
  p.v[kFilterMode] = 1;
}

void evolution(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.75, kOct8);
  p.osc(2, jitter(r, kSquare), 0.6, kOct8);
  p.tune(2, detune(r, 0.05, 0.1));
  // Oscillator 3 runs slowly as a modulator and is not heard.
  p.knob(kWave1 + 2, kTri);
  // Both oscillator 3 switches cleared so it works as a modulator independent of the keyboard.
  p.v[kOsc3HiLo] = 0;
  p.v[kOsc3KbSw] = 0;
  p.tune(3, r.range(-3.0, 0.0));
  // Oscillator 3 feeds the filter through the wheel route.
  p.wheel(kSrcOsc3, kDstFilter, r.range(0.3, 0.5));
  p.filter(r.range(0.35, 0.5), r.range(0.35, 0.55), 0.3, 0.5);
  p.fenv(r.range(0.75, 0.9), 0.8, 0.6, 0.75);
  p.venv(r.range(0.6, 0.75), 0.7, 0.95, 0.75);
  p.release(true);
  if (r.chance(0.4)) p.noise(r.range(0.05, 0.15));
}

void motion(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.8, kOct8);
  p.osc(2, jitter(r, kSquare), 0.6, r.chance(0.5) ? kOct8 : kOct16);
  p.tune(2, detune(r, 0.05, 0.12));
  p.lfo(r.range(0.45, 0.65));
  p.wheel(r.chance(0.5) ? kSrcSquare : kSrcSH, kDstFilter, r.range(0.35, 0.6));
  p.filter(r.range(0.3, 0.45), r.range(0.45, 0.65), 0.45, 0.6);
  p.fenv(0, 0.4, 0.5, 0.3);
  p.venv(0, 0.5, 0.9, 0.3);
  // Any of the four sync values 0 to 3, overwriting startPatch's 3.
  p.v[kLfoSync] = r.pick(4);
  const int dividers[] = {6, 12, 24, 48};
  p.v[kClockDiv] = r.oneOf(dividers);
}

void piano(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSquare), 0.7, kOct8);
  p.osc(2, jitter(r, kTri), 0.4, kOct4);
  p.filter(r.range(0.42, 0.55), r.range(0.0, 0.08), 0.45, 0.9);
  p.fenv(0, r.range(0.5, 0.6), 0.05, 0.45);
  p.venv(0, r.range(0.55, 0.65), 0.0, 0.45);
  p.release(true);
  p.v[kTrigger] = 1;
}

void organ(Patch& p, Rng& r) {
  // Each row holds the octaves for oscillators 1, 2 and 3; one row is chosen per program.
  const int footages[][3] = {{kOct8, kOct4, kOct16}, {kOct8, kOct2, kOct16}, {kOct8, kOct4, kOct2}};
  const auto& f = footages[r.pick(3)];
  p.osc(1, jitter(r, kSquare, 0.02), 0.8, f[0]);
  p.osc(2, jitter(r, kSquare, 0.02), r.range(0.45, 0.6), f[1]);
  p.osc(3, jitter(r, kSquare, 0.02), r.range(0.4, 0.55), f[2]);
  // Exact unison, 32768, so the three footages stay locked together.
  p.tune(2, 0);
  p.tune(3, 0);
  p.filter(r.range(0.62, 0.8), 0.0, 0.05, 0.5);
  // Sustain 1.0 stores 65535 and decay 0 stores 0; humanise skips both ends, so these values stay
  // exact.
  p.fenv(0, 0, 1.0, 0.05);
  p.venv(0, 0, 1.0, r.range(0.04, 0.1));
  p.release(true);
  p.wheel(kSrcTriangle, kDstPitch, 0.1);
  p.lfo(r.range(0.6, 0.7));
}

void clav(Patch& p, Rng& r) {
  // Narrow pulse with a small jitter, the thinnest wave of the recipes.
  p.osc(1, jitter(r, kNarrow, 0.02), 0.85, kOct8);
  p.osc(2, jitter(r, kPulse), 0.35, kOct4);
  p.filter(r.range(0.38, 0.5), r.range(0.3, 0.45), 0.55, 0.8);
  p.fenv(0, r.range(0.2, 0.28), 0.05, 0.15);
  p.venv(0, r.range(0.3, 0.4), 0.1, 0.15);
  p.v[kTrigger] = 1;
}

void bells(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kTri), 0.8, kOct4);
  p.osc(2, jitter(r, kTri), 0.3, kOct2);
  p.osc(3, jitter(r, kTri), 0.2, r.chance(0.5) ? kOct2 : kOct4);
  // tune() clamps, so this stays within the ±7 semitone span.
  p.tune(3, r.range(2.5, 5.5));  // an inharmonic ratio for the frequency modulation
  // Frequency modulation switch on; startPatch set it to 1.
  p.v[kFmSw] = 0;
  p.filter(r.range(0.65, 0.8), 0.05, 0.2, 1.0);
  p.fenv(0, 0.6, 0.3, 0.6);
  p.venv(0, r.range(0.68, 0.78), 0.0, 0.7);
  p.release(true);
  p.v[kTrigger] = 1;
}

void percussion(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kTri), 0.7, r.chance(0.5) ? kOct8 : kOct16);
  // Noise level 0.35 to 0.6 with the noise switch on, mixed with a single triangle oscillator.
  p.noise(r.range(0.35, 0.6));
  p.filter(r.range(0.3, 0.5), r.range(0.2, 0.5), 0.75, 0.6);
  p.fenv(0, r.range(0.15, 0.22), 0.0, 0.1);
  p.venv(0, r.range(0.2, 0.3), 0.0, 0.12);
  p.v[kTrigger] = 1;
}

void soundFx(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.8, r.chance(0.5) ? kOct8 : kOct4);
  // Oscillator 3 is given only a wave and its two switches; its switch stays off, as in evolution,
  // while FM is switched on.
  p.knob(kWave1 + 2, r.chance(0.5) ? kSquare : kTri);
  p.v[kOsc3HiLo] = 0;
  p.v[kOsc3KbSw] = 0;
  p.v[kFmSw] = 0;
  p.tune(3, r.range(-2.0, 2.0));
  if (r.chance(0.5)) p.noise(r.range(0.2, 0.5));
  p.lfo(r.range(0.5, 0.8));
  // Sample-and-hold to pitch at a high amount; startPatch's triangle route is replaced.
  p.wheel(kSrcSH, kDstPitch, r.range(0.5, 0.8));
  p.filter(r.range(0.3, 0.6), r.range(0.7, 0.9), r.range(0.3, 0.8), 0.5);
  p.fenv(r.range(0, 0.5), r.range(0.4, 0.8), r.range(0.2, 0.6), 0.6);
  p.venv(0, 0.6, 0.7, 0.7);
  p.release(true);
}

void noiseVoice(Patch& p, Rng& r) {
  // Oscillator 1 is turned off first; the optional osc() call below switches it back on at level
  // 0.1.
  p.oscOff(1);
  p.noise(r.range(0.7, 0.9));
  if (r.chance(0.4)) p.osc(1, jitter(r, kTri), 0.1, kOct8);
  p.filter(r.range(0.3, 0.6), r.range(0.5, 0.8), 0.5, 0.8);
  p.fenv(0.3, 0.6, 0.3, 0.6);
  p.venv(r.range(0.2, 0.4), 0.6, 0.8, 0.6);
  p.release(true);
  // Sample-and-hold moves the filter, as in motion's other source choice.
  p.wheel(kSrcSH, kDstFilter, r.range(0.2, 0.4));
}

void ring(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.8, kOct8);
  p.osc(2, jitter(r, kSaw), 0.3, kOct8);
  p.tune(2, r.range(2.0, 6.0));
  p.osc(3, jitter(r, kSquare), 0.15, kOct4);
  p.tune(3, r.range(3.0, 7.0));
  // FM and sync both on, with oscillators 2 and 3 tuned well away from unison.
  p.v[kFmSw] = 0;
  p.v[kSyncSw] = 0;
  p.filter(0.55, r.range(0.15, 0.3), 0.4, 0.8);
  p.fenv(0, 0.5, 0.4, 0.4);
  p.venv(0, 0.55, 0.7, 0.4);
  p.release(true);
}

void harmonics(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kTri), 0.8, kOct8);
  p.osc(2, jitter(r, kTri), 0.5, kOct4);
  p.osc(3, jitter(r, kTri), 0.35, kOct2);
  // Either 7 semitones up, which tune() stores as 65535, or exact unison.
  p.tune(3, r.chance(0.5) ? 7.0 : 0.0);
  // Sync is set after the tuning draw, so the draw order is tuning, then sync.
  if (r.chance(0.4)) p.v[kSyncSw] = 0;
  p.filter(r.range(0.55, 0.65), 0.1, 0.3, 0.8);
  p.fenv(0.1, 0.5, 0.7, 0.4);
  p.venv(r.range(0.05, 0.15), 0.5, 0.9, 0.4);
  p.release(true);
}

void interval(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.8, kOct8);
  p.osc(2, jitter(r, kSaw), 0.75, kOct8);
  // Interval offsets in semitones, with -5 below and the rest above.
  const double steps[] = {-5.0, 3.0, 4.0, 5.0, 7.0};
  // Worked: step 5 with a detune of -0.03 gives 4.97 semitones, lround(32768 + 23264.57) = 56033.
  p.tune(2, r.oneOf(steps) + detune(r, 0.02, 0.06));
  p.filter(r.range(0.4, 0.5), r.range(0.15, 0.3), 0.5, 0.7);
  p.fenv(0, 0.45, 0.5, 0.3);
  p.venv(0, 0.5, 0.9, 0.3);
  if (r.chance(0.4)) p.glide(r.range(0.15, 0.3));
  p.v[kKbdMode] = 2;
}

void vox(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.75, kOct8);
  p.osc(2, jitter(r, kPulse), 0.6, kOct8);
  p.tune(2, detune(r, 0.06, 0.1));
  // Filter mode 1 with a random spacing knob in 0.3 to 0.7, the only recipe that moves spacing
  // from startPatch's 0.5.
  p.v[kFilterMode] = 1;
  p.knob(kSpacing, r.range(0.3, 0.7));
  p.filter(r.range(0.3, 0.4), r.range(0.5, 0.7), 0.3, 0.6);
  p.fenv(0.3, 0.5, 0.6, 0.4);
  p.venv(r.range(0.25, 0.35), 0.5, 0.9, 0.4);
  p.release(true);
  p.wheel(kSrcTriangle, kDstPitch, r.range(0.15, 0.2));
}

void synth(Patch& p, Rng& r) {
  p.osc(1, jitter(r, kSaw), 0.8, kOct8);
  // Oscillator 2 wave anywhere from 0.5 to 0.85, between the square and narrow positions.
  p.osc(2, r.range(0.5, 0.85), 0.65, r.chance(0.5) ? kOct8 : kOct16);
  p.tune(2, detune(r, 0.05, 0.15));
  p.filter(r.range(0.35, 0.55), r.range(0.15, 0.4), r.range(0.4, 0.65), 0.7);
  p.fenv(r.range(0.0, 0.2), r.range(0.35, 0.55), r.range(0.3, 0.6), 0.35);
  p.venv(r.range(0.0, 0.1), 0.5, 0.9, 0.35);
  // Release on in about six programs out of ten.
  p.release(r.chance(0.6));
  // The wheel target is drawn between filter and wave.
  p.wheel(kSrcTriangle, r.chance(0.5) ? kDstFilter : kDstWave, r.range(0.15, 0.3));
}

void instrument(Patch& p, Rng& r) {
  // One of four wave positions, then a jitter of ±0.02 around it.
  const double waves[] = {kTri, kSquare, kPulse, kNarrow};
  // The octave draw and the two wave draws are made in the same call.
  p.osc(1, jitter(r, r.oneOf(waves), 0.02), 0.8, r.chance(0.7) ? kOct8 : kOct4);
  if (r.chance(0.3)) p.noise(r.range(0.05, 0.12));
  p.filter(r.range(0.35, 0.5), r.range(0.05, 0.2), 0.35, 0.9);
  p.fenv(0.1, 0.45, 0.65, 0.3);
  p.venv(r.range(0.08, 0.15), 0.45, 0.9, 0.3);
  p.release(true);
  p.wheel(kSrcTriangle, kDstPitch, r.range(0.15, 0.25));
  p.v[kKbdMode] = 2;
}

// ---------------------------------------------------------------------------
// The kinds of sound: recipe, category and name words (each at most 12 bytes,
// the width of one half of a name).

using Recipe = void (*)(Patch&, Rng&);

// One entry per kind of sound; makeName combines its words, and designBank calls its recipe and
// copies its category.
struct Kind {
  Recipe recipe;
  int category;  // index of the default category names
  // nouns[0] and adjectives[0] also form makeName's numbered fallback.
  std::vector<const char*> nouns;
  std::vector<const char*> adjectives;
};

// The enumerators must stay in the same order as the entries in kinds(), because designBank
// indexes that vector with a KindId.
enum KindId {
  SubBass,
  SoftBass,
  BrightBass,
  ResBass,
  ClassicBass,
  Sequence,
  SoftLead,
  BrightLead,
  ResLead,
  SyncLead,
  Brass,
  Horn,
  Pad,
  Strings,
  Evolution,
  Motion,
  Piano,
  Organ,
  Clav,
  Bells,
  Percussion,
  SoundFx,
  Noise,
  Ring,
  Harmonics,
  Interval,
  Vox,
  Synth,
  Instrument,
  kKindCount
};

// A function-local static, built on the first call and shared by all later calls.
const std::vector<Kind>& kinds() {
  static const std::vector<Kind> k = {
      {subBass,
       30,
       {"Sub Bass", "Low End", "Floor Bass", "Sub", "Deep Bass", "Rumble"},
       {"Abyss", "Thunder", "Bedrock", "Heavy", "Earth", "Subway", "Dark", "Bottom", "Cellar", "Magma"}},
      {softBass,
       27,
       {"Soft Bass", "Round Bass", "Pluck Bass", "Bass", "Warm Bass", "Wood Bass"},
       {"Felt", "Cushion", "Pillow", "Rubber", "Plush", "Suede", "Cotton", "Muted", "Dusky", "Easy"}},
      {brightBass,
       28,
       {"Bass", "Saw Bass", "Punch Bass", "Drive Bass", "Edge Bass", "Twin Bass"},
       {"Razor", "Steel", "Chrome", "Spark", "Snappy", "Biting", "Crisp", "Cutting", "Zinc", "Jagged"}},
      {resBass,
       29,
       {"Res Bass", "Acid Bass", "Squelch", "Wah Bass", "Reso Bass", "Quack Bass"},
       {"Liquid", "Rubbery", "Elastic", "Wobbly", "Bubbly", "Gooey", "Squishy", "Slick", "Wet", "Springy"}},
      {classicBass,
       21,
       {"Bass", "Classic Bass", "Fat Bass", "Three Osc", "Mono Bass", "Big Bass"},
       {"Vintage", "Seventies", "Analog", "Ladder", "Fat", "Woody", "Tube", "Old School", "Funky", "Groove"}},
      {sequence,
       19,
       {"Sequence", "Arp Line", "Pulse Seq", "Ostinato", "Loop", "Step Line"},
       {"Running", "Ticking", "Clockwork", "Chasing", "Busy", "Stepping", "Racing", "Motor", "Pulsing", "Tight"}},
      {softLead,
       6,
       {"Lead", "Soft Lead", "Whistle", "Solo", "Flute Lead", "Sine Lead"},
       {"Breath", "Dreamy", "Silky", "Airy", "Floating", "Sighing", "Feather", "Songbird", "Misty", "Light"}},
      {brightLead,
       7,
       {"Lead", "Saw Lead", "Solo Lead", "Hero Lead", "Big Lead", "Stack Lead"},
       {"Laser", "Soaring", "Screaming", "Searing", "Flare", "Rocket", "Blade", "Turbo", "Flash", "Beam"}},
      {resLead,
       8,
       {"Res Lead", "Reso Lead", "Peak Lead", "Wah Lead", "Howl", "Q Lead"},
       {"Whining", "Singing", "Crying", "Vocal", "Nasal", "Piercing", "Talking", "Wailing", "Glassy", "Resonant"}},
      {syncLead,
       9,
       {"Sync Lead", "Sync", "Hard Sync", "Sync Sweep", "Tear", "Sync Solo"},
       {"Tearing", "Ripping", "Snarling", "Grinding", "Chewy", "Metallic", "Biting", "Growling", "Bent", "Zapping"}},
      {brass,
       10,
       {"Brass", "Brass Stab", "Brass Sect", "Fanfare", "Trumpets", "Big Brass"},
       {"Regal", "Swell", "Blaring", "Stately", "Parade", "Heroic", "Pompous", "Massive", "Marching", "Burnished"}},
      {horn,
       11,
       {"Horn", "French Horn", "Horns", "Tuba", "Flugel", "Bugle"},
       {"Distant", "Mellow", "Hunting", "Valley", "Alpine", "Evening", "Forest", "Noble", "Far", "Round"}},
      {pad,
       5,
       {"Pad", "Warm Pad", "Wash", "Cloud", "Atmosphere", "Haze"},
       {"Dawn", "Aurora", "Ocean", "Drifting", "Endless", "Nebula", "Horizon", "Still", "Wide", "Amber"}},
      {strings,
       3,
       {"Strings", "Ensemble", "Violins", "Cellos", "String Pad", "Orchestra"},
       {"Chamber", "Silk", "Lush", "Sweeping", "Cinema", "Quartet", "Bowed", "Tender", "Slow", "Grand"}},
      {evolution,
       13,
       {"Evolving", "Drift", "Morph Pad", "Mutation", "Unfold", "Sweep"},
       {"Growing", "Shifting", "Blooming", "Slow", "Tidal", "Organic", "Changing", "Rising", "Living", "Waking"}},
      {motion,
       14,
       {"Motion", "Pulse", "Wobble", "Flutter", "Throb", "Rhythm"},
       {"Spinning", "Bouncing", "Twitching", "Jumping", "Rotating", "Skipping", "Dancing", "Hopping", "Ticking",
        "Shaking"}},
      {piano,
       1,
       {"Piano", "E Piano", "Keys", "Pluck Keys", "Tine Keys", "Ivory"},
       {"Parlor", "Bar Room", "Honky", "Felt", "Upright", "Lounge", "Salon", "Suitcase", "Studio", "Toy"}},
      {organ,
       2,
       {"Organ", "Drawbar", "Combo Organ", "Pipes", "Church", "Tonewheel"},
       {"Gospel", "Chapel", "Rock", "Jazz", "Smoky", "Sunday", "Cathedral", "Fairground", "Soul", "Drawbar"}},
      {clav,
       4,
       {"Clav", "Clavinet", "Funk Clav", "Pluck", "Harpsi", "Picked"},
       {"Funky", "Clucking", "Snappy", "Dry", "Twangy", "Percussive", "Choppy", "Plucky", "Wiry", "Stabby"}},
      {bells,
       18,
       {"Bells", "Chimes", "Bell", "Glocken", "Vibes", "Music Box"},
       {"Crystal", "Temple", "Glass", "Frozen", "Tiny", "Silver", "Chapel", "Icy", "Shimmer", "Wind"}},
      {percussion,
       20,
       {"Drum", "Tom", "Snare", "Kick", "Perc", "Shaker"},
       {"Tribal", "Tight", "Deep", "Tuned", "Boomy", "Dry", "Hand", "Metal", "Wood", "Knock"}},
      {soundFx,
       31,
       {"FX", "Zap", "Alarm", "Siren", "Robot", "Laser FX"},
       {"Space", "Alien", "Radar", "Sonar", "Glitch", "Storm", "UFO", "Comet", "Orbit", "Static"}},
      {noiseVoice,
       26,
       {"Noise", "Wind", "Surf", "Breath", "Hiss", "Rain"},
       {"Ocean", "Desert", "Stormy", "Whistling", "Rushing", "Airy", "Night", "Hollow", "Distant", "Winter"}},
      {ring,
       25,
       {"Ring", "Ring Mod", "Clang", "Metal", "Gong", "Anvil"},
       {"Clanging", "Broken", "Rusty", "Iron", "Bent", "Hollow", "Cold", "Twisted", "Harsh", "Grating"}},
      {harmonics,
       24,
       {"Harmonics", "Overtones", "Partials", "Flute", "Whistles", "Octaves"},
       {"Pure", "Open", "Bright", "Clear", "Airy", "Hollow", "Simple", "Even", "Ringing", "Glass"}},
      {interval,
       15,
       {"Fifths", "Interval", "Fourths", "Chord", "Power Lead", "Duo"},
       {"Parallel", "Stacked", "Open", "Twin", "Double", "Harmony", "Wide", "Paired", "Echo", "Mirror"}},
      {vox,
       17,
       {"Vox", "Choir", "Voice", "Vowel", "Aah", "Ooh"},
       {"Human", "Ghostly", "Angelic", "Monk", "Phantom", "Chanting", "Whisper", "Humming", "Hollow", "Soul"}},
      {synth,
       16,
       {"Synth", "Poly Synth", "Stab", "Chord Synth", "Hook", "Riff"},
       {"Electric", "Modern", "Neon", "Digital", "Shiny", "Glossy", "Club", "Pop", "Retro", "Synthetic"}},
      {instrument,
       12,
       {"Flute", "Oboe", "Clarinet", "Recorder", "Bassoon", "Piccolo"},
       {"Reedy", "Wooden", "Pastoral", "Breathy", "Folk", "Shepherd", "Garden", "Morning", "Rustic", "Solo"}},
  };
  // Holds 29 entries, one per enumerator before kKindCount.
  return k;
}

// ---------------------------------------------------------------------------
// Themes: the kinds of sound in bank order, and the theme's own name words.

struct ThemeDef {
  // Entries are applied in order, so the bank holds the kinds in this order.
  std::vector<std::pair<KindId, int>> mix;  // counts add up to 128
  std::vector<const char*> adjectives;
  // True only for update35, whose programs may receive showcase().
  bool showcase;  // programs show the 3.5 features
};

// Each theme is a function-local static built on first use; callers receive a reference that stays
// valid.
const ThemeDef& themeDef(Theme t) {
  static const ThemeDef jubilee{{{SubBass, 6},
                                 {SoftBass, 6},
                                 {BrightBass, 6},
                                 {ResBass, 6},
                                 {SoftLead, 6},
                                 {BrightLead, 6},
                                 {ResLead, 6},
                                 {SyncLead, 6},
                                 {Brass, 8},
                                 {Horn, 4},
                                 {Pad, 8},
                                 {Strings, 8},
                                 {Piano, 4},
                                 {Organ, 6},
                                 {Clav, 6},
                                 {Bells, 8},
                                 {ClassicBass, 12},
                                 {Motion, 8},
                                 {SoundFx, 8}},
                                {"Golden", "Gala", "Jubilant", "Festive", "Royal", "Grand", "Crown", "Encore", "Silver",
                                 "Anthem", "Bravo", "Glory"},
                                false};
  static const ThemeDef autograph{{{SoftLead, 10},
                                   {BrightLead, 10},
                                   {ResLead, 10},
                                   {SyncLead, 10},
                                   {SubBass, 6},
                                   {SoftBass, 6},
                                   {ClassicBass, 6},
                                   {ResBass, 6},
                                   {Brass, 10},
                                   {Horn, 6},
                                   {Instrument, 16},
                                   {Vox, 8},
                                   {Interval, 8},
                                   {Pad, 8},
                                   {SoundFx, 8}},
                                  {"Signature", "Virtuoso", "Stage", "Soulful", "Lyric", "Phrased", "Bluesy", "Sweet",
                                   "Singing", "Spotlight", "Encore", "Personal"},
                                  false};
  static const ThemeDef brask{
      {{Brass, 32},
       {Horn, 16},
       {BrightLead, 16},
       {BrightBass, 16},
       {ResBass, 12},
       {SyncLead, 12},
       {ClassicBass, 12},
       {Percussion, 12}},
      {"Brash", "Bold", "Blazing", "Punchy", "Brassy", "Fierce", "Loud", "Raw", "Gritty", "Hot", "Rowdy", "Proud"},
      false};
  static const ThemeDef qel{
      {{SoftBass, 16},
       {SubBass, 12},
       {SoftLead, 16},
       {Pad, 24},
       {Strings, 16},
       {Piano, 8},
       {Organ, 8},
       {Vox, 8},
       {Harmonics, 8},
       {Bells, 12}},
      {"Mellow", "Velvet", "Soft", "Warm", "Gentle", "Hushed", "Quiet", "Calm", "Smooth", "Tender", "Hazy", "Cozy"},
      false};
  static const ThemeDef cobalt{{{Bells, 20},
                                {Evolution, 20},
                                {Motion, 20},
                                {Pad, 16},
                                {Ring, 12},
                                {Harmonics, 12},
                                {Sequence, 12},
                                {Noise, 8},
                                {SoundFx, 8}},
                               {"Cobalt", "Glacier", "Frost", "Crystal", "Azure", "Polar", "Glass", "Ice", "Indigo",
                                "Arctic", "Lunar", "Sapphire"},
                               false};
  static const ThemeDef rack{{{Sequence, 24},
                              {ResBass, 16},
                              {ClassicBass, 16},
                              {SubBass, 12},
                              {BrightBass, 12},
                              {Percussion, 16},
                              {ResLead, 12},
                              {SyncLead, 8},
                              {SoundFx, 12}},
                             {"Rack", "Studio", "Circuit", "Patch", "Voltage", "Grid", "Clocked", "Module", "Relay",
                              "Signal", "Driven", "Wired"},
                             false};
  static const ThemeDef choice{{{ClassicBass, 16},
                                {Synth, 16},
                                {SoftLead, 12},
                                {BrightLead, 12},
                                {Brass, 12},
                                {Pad, 12},
                                {Strings, 8},
                                {Organ, 8},
                                {Clav, 8},
                                {SubBass, 8},
                                {ResBass, 8},
                                {SoundFx, 8}},
                               {"Choice", "Prime", "Classic", "Select", "Finest", "Pure", "Vintage", "Premium", "True",
                                "Essential", "Noble", "Elite"},
                               false};
  static const ThemeDef update35{{{Interval, 12},
                                  {Motion, 16},
                                  {Synth, 16},
                                  {Sequence, 16},
                                  {SoftLead, 12},
                                  {BrightLead, 12},
                                  {ResBass, 12},
                                  {ClassicBass, 12},
                                  {Vox, 8},
                                  {SoundFx, 12}},
                                 {"New", "Fresh", "Touch", "Legato", "Shaped", "Morphing", "Gliding", "Modern", "Next",
                                  "Extended", "Smart", "Deluxe"},
                                 true};
  switch (t) {
    case Theme::Jubilee:
      return jubilee;
    case Theme::Autograph:
      return autograph;
    case Theme::Brask:
      return brask;
    case Theme::Qel:
      return qel;
    case Theme::Cobalt:
      return cobalt;
    case Theme::Rack:
      return rack;
    case Theme::Choice:
      return choice;
    case Theme::Update35:
      return update35;
  }
  // Reached only for a value outside the listed enumerators, which then gets the jubilee theme.
  return jubilee;
}

// Sets the filter and envelope knobs slightly apart, as a hand would, so no two
// programs of a kind share their settings. Knobs at either end stay there.
void humanise(Patch& p, Rng& r) {
  // Covers cutoff, resonance, filter envelope and keyboard amounts, and both envelopes. The
  // headphone level between them is skipped.
  for (int index = kCutoff; index <= kVRelease; ++index) {
    // Values of 0 and 65520 or more stay fixed. Knobs set to 0 or 1.0 by a recipe therefore stay
    // at their ends, and no draw is spent on them.
    if (index == kHeadPhone || p.v[index] == 0 || p.v[index] >= 65520) continue;
    // One draw per changed index, so the number of draws depends on the patch. Worked: 0.3 stores
    // 19661 and ends anywhere from 18761 to 20561. The clamp to 1..65519 keeps a nudged knob off
    // both skipped ends.
    p.v[index] = std::clamp(p.v[index] + static_cast<int>(std::lround(r.range(-900.0, 900.0))), 1, 65519);
  }
}

// The 3.5 features: glide modes, touch-surface routings, programmable wheel
// and pedal routes and the two shaping sources.
void showcase(Patch& p, Rng& r) {
  // Half the time glide is turned on with one of eight modes and keyboard mode 2.
  if (r.chance(0.5)) {
    p.glide(r.range(0.15, 0.35));
    p.v[kGlideMode] = r.pick(8);
    p.v[kKbdMode] = 2;
  }
  // Each of the three touch axes draws its own target, so two axes may share one.
  const int tsTargets[] = {kTsCutoff, kTsRes, kTsSpacing, kTsOsc1Wave, kTsOsc2Freq, kTsLfoRate, kTsGlide, kTsFEnvAmt};
  p.v[kTsXDst] = r.oneOf(tsTargets);
  p.v[kTsYDst] = r.oneOf(tsTargets);
  p.v[kTsADst] = r.oneOf(tsTargets);
  // X and Y amounts lie in 1 to 3, while the A amount may be 0.
  p.v[kTsXAmt] = 1 + r.pick(3);
  p.v[kTsYAmt] = 1 + r.pick(3);
  p.v[kTsAAmt] = r.pick(4);
  p.v[kTsModBus] = r.pick(2);
  if (r.chance(0.5)) {
    // Replaces the recipe's wheel source but keeps its destination and amount.
    p.v[kWheelSrc] = kSrcNoise;  // the programmable route
    p.v[kWheelSrcPgm] = r.pick(8);
    p.v[kWheelDstPgm] = r.pick(8);
  }
  if (r.chance(0.4)) {
    // Pedal destination 2, with a pedal amount from 0.2 to 0.5 instead of startPatch's 0.
    p.v[kPedalSrc] = kSrcNoise;
    p.v[kPedalDst] = 2;
    p.v[kPedalSrcPgm] = r.pick(8);
    p.v[kPedalDstPgm] = r.pick(8);
    p.knob(kPedalAmt, r.range(0.2, 0.5));
  }
  const int shapeSources[] = {0, 2, 4, 6, 7, 8};  // offset, wheel, pressure, touch X, Y, A
  p.v[kShape1Src] = r.oneOf(shapeSources);
  p.v[kShape2Src] = r.oneOf(shapeSources);
  // Centred on kBase's value of 8256 at both shape indices. Worked: 8256 + pick(2048) - 1024 lies
  // in 7232 to 9279.
  p.v[kShape1Value] = 8256 + r.pick(2048) - 1024;
  p.v[kShape2Value] = 8256 + r.pick(2048) - 1024;
}

// A name of two 12-byte halves, unique within the bank.
std::string makeName(const Kind& kind, const ThemeDef& theme, Rng& r, std::set<std::string>& used) {
  // Each attempt spends three draws: theme or kind adjectives, the adjective, then the noun.
  for (int attempt = 0; attempt < 400; ++attempt) {
    const bool themed = r.chance(0.35);
    const auto& adjectives = themed ? theme.adjectives : kind.adjectives;
    const std::string a = adjectives[r.pick(static_cast<int>(adjectives.size()))];
    const std::string b = kind.nouns[r.pick(static_cast<int>(kind.nouns.size()))];
    // Rejects a pair whose noun contains the adjective, such as organ's Drawbar with Drawbar.
    if (b.find(a) != std::string::npos) continue;  // no word twice
    // Both halves are formed by NameStr with width 12; designBank copies 24 bytes of the result.
    std::string name = Plv_FileM_Module::NameStr(a, 12) + Plv_FileM_Module::NameStr(b, 12);
    // insert reports true only for a name not yet in the bank, and that name is then reserved for
    // later programs.
    if (used.insert(name).second) return name;
  }
  // Every pairing taken: number the noun.
  for (int n = 2;; ++n) {
    // No draws are spent here. Worked: noun Classic Bass with n = 2 gives Classic B 2. Numbers up
    // to 99 keep the half within 12 bytes.
    const std::string b = std::string(kind.nouns[0]).substr(0, 9) + " " + std::to_string(n);
    std::string name = Plv_FileM_Module::NameStr(kind.adjectives[0], 12) + Plv_FileM_Module::NameStr(b, 12);
    if (used.insert(name).second) return name;
  }
}

}  // namespace

// Returns up to 128 programs whose order follows the theme's mix. The same theme and seed give the
// same bank, because every draw comes from one generator.
std::vector<Program> designBank(Theme theme, uint64_t seed) {
  const ThemeDef& def = themeDef(theme);
  Rng r(seed);
  // Names already given in this bank; makeName checks and extends it.
  std::set<std::string> used;
  std::vector<Program> bank;
  bank.reserve(128);
  for (const auto& [kindId, count] : def.mix) {
    const Kind& kind = kinds()[kindId];
    // Stops at 128 even if a mix adds up to more; a mix adding up to less gives a shorter bank.
    for (int i = 0; i < count && bank.size() < 128; ++i) {
      Patch p;
      startPatch(p, r);
      kind.recipe(p, r);
      // Because of short-circuit evaluation, themes without showcase spend no draw here.
      if (def.showcase && r.chance(0.75)) showcase(p, r);
      // Runs after the recipe and showcase, so it nudges their final filter and envelope values.
      humanise(p, r);
      // Each program records its own slot, 0 to 127.
      p.v[kProgramCur] = static_cast<int>(bank.size());

      Program prog;
      for (int index = 0; index < 112; ++index) {
        const auto range = Module_New_Module::ParamDefinition(index);
        // Each value is clamped to the parameter table's range for its index before it is
        // converted to float.
        prog.values[index] = static_cast<float>(std::clamp<int64_t>(p.v[index], range.Min, range.Max));
      }
      prog.category = kind.category;
      // Named after the values are set, so the name draws come after the sound draws for each
      // program.
      prog.name = makeName(kind, def, r, used);
      // The 24 name bytes go into values 120 to 143; the unsigned char cast stores bytes above 127
      // as 128 to 255, not as negatives.
      for (int c = 0; c < 24; ++c) prog.values[120 + c] = static_cast<unsigned char>(prog.name[c]);
      bank.push_back(std::move(prog));
    }
  }
  return bank;
}

}  // namespace FactoryDesign
