#pragma once
// The layout of the 143 data bytes of a program data string, as one table of
// fields, and the two routines that move values in and out by that table.
//
// The 7 low bits of the data bytes, in offset order and from bit 0 up, form the
// data bit stream: stream bit s is bit (s mod 7) of the byte at offset
// 5 + s / 7. Each run of the table puts `width` bits of a value, starting at
// value bit `valueBit`, at stream bits `stream` upwards, least significant
// first. Most fields are one run; parameters 74 and 75 are two one-bit runs
// each (74 has its bits in reverse order, 75 lies in two bytes apart).
//
// Values travel in "slots": 0-111 the parameters, 112 the category, 120-143
// the 24 name character codes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Rodo_Layout {

constexpr int kSlots = 144;
constexpr int kCategorySlot = 112;
constexpr int kNameSlot = 120;
constexpr int kDataBytes = 143;  // offsets 5-147
constexpr int kFirstDataOffset = 5;
constexpr int kStreamBits = kDataBytes * 7;

using Slots = std::array<int64_t, kSlots>;

enum RunFlags : uint8_t {
  kNone = 0,
  kReadOnly = 1,  // read by the decoders, never packed (the packer writes a fixed bit there)
  kReadLow7 = 2,  // the decoders keep only the low 7 bits (name characters 11 and 23)
};

struct Run {
  uint8_t slot;
  uint8_t width;
  uint8_t valueBit;
  uint8_t flags;
  uint16_t stream;
};

// Every run of every field (parameters, category, name).
extern const std::array<Run, 139> kRuns;

// Stream bits that every packed program carries as 1: offset 99 bit 6 and
// offset 100 bits 0-2.
extern const std::array<uint16_t, 4> kFixedOnes;

// Packs the slots into 143 data bytes (d1-d143). Each value is masked to the
// width of its field, so no value touches another field's bits and every byte
// is 0-127. Slot 73 and slots 113-119 are not read.
void Pack(const Slots& slots, uint8_t* out143);

// Decodes offsets 5-147 of a program data string into slots (the slots of no
// field are 0). A byte past the end of `data` reads as 0; every byte is taken
// with its top bit cleared.
void Unpack(std::string_view data, Slots& slots);

// The 24 name character codes of a program data string (d1 at offset 5), as
// 24 bytes in `name`, with the decoders' rule for characters 11 and 23. A byte
// past the end reads as 0.
void ReadName(std::string_view data, std::string& name);

// Writes the 24 bytes of `name` into the name field of the program data string
// `data`, leaving every bit outside the field as it was, bit 7 of the byte the
// name shares with other fields included; a byte that holds only name bits
// loses a stray bit 7. Only bytes that exist are written.
void WriteName(std::string& data, std::string_view name24);

}  // namespace Rodo_Layout
