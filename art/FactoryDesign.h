#pragma once
// The factory sounds: every program of every factory bank is designed here from
// a handful of sound recipes (basses, leads, brass, pads, keys, bells, effects),
// each varied by a small deterministic generator, so the same build always gives
// the same programs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace FactoryDesign {

// One designed program: the values as the program packer reads them (elements
// 0-111 the parameters, 120-143 the 24 name codes), its category 0-31 and its
// 24-byte name (the same codes as elements 120-143).
struct Program {
  std::array<float, 144> values{};
  int category = 0;
  std::string name;
};

// The themes a bank can have. Each theme decides which kinds of sounds the bank
// holds, in which order, and the words its names are made of.
enum class Theme {
  Jubilee,    // an all-round bank of classic sounds
  Autograph,  // expressive performance leads and solo voices
  Brask,      // bold brass, horns and bright basses
  Qel,        // mellow basses, soft leads, pads and keys
  Cobalt,     // glassy bells, evolving pads and motion
  Rack,       // sequences, basses and percussion for the rack-mount edition
  Choice,     // a selection of the best of every kind
  Update35,   // sounds that show the 3.5 features: glide modes, touch surface, shaping
};

// The 128 programs of one bank of the theme. Programs in different banks of one
// file use different seeds. Names are unique within the bank; every value lies
// within its parameter's range.
std::vector<Program> designBank(Theme theme, uint64_t seed);

}  // namespace FactoryDesign
