#pragma once
// One program of the instrument: its name, its category and its program data
// string, the 149-byte single-program dump.
//
// The data string: offsets 0-4 the head (panel form F0 04 01, device id, 02; or
// bank form 04 01, device id, 03, slot), offsets 5-147 the 143 data bytes of 7
// bits each, offset 148 the tail (F7, or 00 in the bank form). Nothing here reads
// the head or the tail, so both forms behave alike.
//
// A new record holds no data (DATA is empty) and is not a program until data is
// stored into it. Records are never shared between stores: programs move by
// copying the data string into a new record (CopyFrom, or setDataStr of
// getDataStr).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when an operation needs data that is absent (a record without DATA,
// an absent source record or buffer). The record it was called on is left as
// it was.
class NilObjectException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The values of one program as UnPackMe returns them and PackMe reads them:
// elements 0-111 the parameters (plain field integers, 16-bit parameters
// 0-65535), 112-119 unused (0), 120-143 the 24 name character codes.
using Rodo_Values = std::array<float, 144>;

// Where sending and showing a record go: the model wires these itself when a
// MIDI output is attached (a panel-dump send that also loads the edit buffer, and a load of
// the edit buffer that only redraws). Left empty, SendEdit and Display do nothing.
struct Rodo_Program_Hooks {
  std::function<void(const std::string& data)> SendPreset;  // RODO_Midi_Module::Send_Preset
  std::function<void(const std::string& data)> PanelDump;   // RODO_Midi_Module::Panel_Dump

  void reset() { *this = Rodo_Program_Hooks{}; }
};
extern Rodo_Program_Hooks RodoProgramHooks;

class Rodo_Program {
 public:
  virtual ~Rodo_Program() = default;

  std::string Name;                 // 24 bytes once data is stored
  int64_t Cat = 0;                  // category 0-31 recorded for the record
  std::optional<std::string> DATA;  // the program data string; absent in a new record

  // `text` made exactly `width` bytes long: padded with blanks, or cut after
  // its first `width` bytes (lengths count bytes). A negative width gives "".
  // The form of every stored program name (24 bytes) and of the files' names.
  static std::string NameStr(const std::string& text, int64_t width);

  // The length of a valid program data string.
  static constexpr size_t kDataSize = 149;

  // True when DATA is present and exactly 149 bytes long.
  virtual bool OK() const;
  // Sends the program to the instrument as a panel dump (through
  // RodoProgramHooks.SendPreset) when OK; otherwise nothing.
  virtual void SendEdit();
  // Copies the source's data (and so its name); Cat is not copied. Throws
  // NilObjectException for an absent source or one without data.
  virtual void CopyFrom(const Rodo_Program* source);
  void CopyFrom(const std::shared_ptr<Rodo_Program>& source) { CopyFrom(source.get()); }
  // The category's label, A_____A.CatLabel[GetCategory()].
  virtual std::string Category();
  // Stores the built-in default program (DefaultData). The edit buffer is not touched.
  virtual void Initialize();
  // Packs the name (fitted to 24 bytes) into the record's own data; Name becomes
  // the fitted name. Throws NilObjectException without data.
  virtual void Rename(const std::string& newName);
  // Writes the category (its low 5 bits) into the data; Cat is not changed.
  // Throws NilObjectException without data.
  virtual void SetCategory(int64_t category);
  // The category held in the data (0-31), also stored in Cat; 0 when not OK
  // (Cat then unchanged).
  virtual int64_t GetCategory();
  // Decodes the 24-byte name from the data, stores it in Name and returns it.
  // Throws NilObjectException without data.
  virtual std::string GetPresetName();
  // Loads the program into the edit buffer and redraws (RodoProgramHooks.PanelDump) when OK.
  virtual void Display();
  // All bytes of DATA. Throws NilObjectException without data.
  virtual std::string getDataStr() const;
  // Stores a copy of the bytes (any length, empty included), then refreshes Name.
  virtual void setDataStr(const std::string& data);
  // As setDataStr from a buffer; an absent buffer throws NilObjectException.
  virtual void SetData(const std::optional<std::string>& data);
  // Decodes the data into values (see Rodo_Values) and stores its category as
  // the edit buffer's (Module_New_Module::StoreCategory, telling no one).
  // Throws NilObjectException without data.
  virtual Rodo_Values UnPackMe() const;
  // Packs values (at least 144 elements, else std::out_of_range and no change)
  // with the category A_____A.CatBit into a new panel-form data string
  // (A_____A.QHEAD, A_____A.Dev_ID, 02, 143 data bytes, F7) and refreshes Name.
  // Each value is truncated toward zero and masked to its field's width.
  virtual void PackMe(std::span<const float> values);

  // The built-in default program, 149 bytes in the panel form with device id 0.
  static const std::string& DefaultData();
};
