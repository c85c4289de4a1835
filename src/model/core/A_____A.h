#pragma once
// The shared state of the editor: one global object of plain data, read and
// written in place by every area. Every field starts at 0, false or empty, and
// reset() puts it back there (tests call it between cases).
//
// Integer -> int64_t, Single -> float, text -> std::string (a byte string),
// Boolean -> bool. An array declared with bounds 0..N has N + 1 elements.
// Arrays of program records hold shared references; an empty element holds no
// record. Pictures live in the UI library beside the picture accessors.
//
// The program banks and the current bank and program are the exception: they
// are private, and their owner Rodo_Banks (model/banks/Rodo_Banks.h) is the
// only code that reads or writes them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Rodo_Banks;
class Rodo_Program;

struct A_____A_Globals {
  using Prog = std::shared_ptr<Rodo_Program>;

  // --- program stores and their counts (the banks are below, private)
  std::array<Prog, 10001> COPY_RODO{};
  int64_t COPY_RODO_COUNT = 0;
  std::array<Prog, 10001> Drag_Prg{};
  int64_t Drag_Prg_COUNT = 0;
  std::array<Prog, 20001> TopKids{};
  int64_t TopKidsCount = 0;
  std::array<Prog, 128> MW_Kid{};

  // --- the edit buffer's name and category
  std::array<int64_t, 24> PresetName{};  // character codes 0-255
  std::array<std::string, 2> MV_Name{};  // characters 1-12 and 13-24
  int64_t CatBit = 0;

  // --- categories and the current position
  std::array<std::string, 257> CatLabel{};
  int64_t Cur_Cat = 0;

  // --- value-label arrays (filled once at start-up)
  std::array<std::string, 2> ONOFF{}, OFFON{}, HILO{}, FMODE{}, ENVGATE{}, TRIGMODE{}, TSXDIR{};
  std::array<std::string, 4> LFOsyncLab{}, POTAMT{};
  std::array<std::string, 8> ModSrc{}, ModDest{}, ShapeMod{}, OCtaveLab{}, PGMMWSRC{}, PGMMWDST{},
      KEYBMODE{}, FVENVGATESEL{}, FILapoleSEL{}, FILbpoleSEL{};
  std::array<std::string, 9> TSXAMT{};
  std::array<std::string, 16> PITBNDAMT{};
  std::array<std::string, 32> TSXDEST{};
  std::array<std::string, 43> PGMShSRC{};
  std::array<std::string, 64> POTSRC{}, TSXGATEDST{}, GLIDELG{}, GLIDESH{};
  std::array<std::string, 129> PGMHiLo{};
  std::array<std::string, 141> KeyListCol{};
  std::array<std::string, 256> TSXMIDI{}, TSXGATECNT{};

  // --- value ranges, value maps and controller maps
  std::array<float, 201> SlidMin{}, SlidMax{};
  std::array<float, 8> SwitchMap3{};
  std::array<float, 8> RotaryMap{};
  std::array<int64_t, 51> KnobMap{};    // controller number -> parameter index
  std::array<int64_t, 128> SuvLeft{};   // x of each parameter's value list in the Expert view

  // --- MIDI, device and note-playing settings
  std::string QHEAD;  // F0 04 01 once start-up has set it
  int64_t Dev_ID = 0;
  int64_t Midi_CH = 0;  // 0-based
  int64_t MidiVolume = 0;
  int64_t octave = 0;
  int64_t MDinVal = 0, MDoutVal = 0, MDkbdVal = 0;
  int64_t KnobAct = 0, KnobMSB = 0;
  int64_t AutoPanel = 0;
  std::string StatusStr;
  bool OFF_LINE = false;
  std::array<int64_t, 751> NoteOon{};
  int64_t NoteCon = 0;

  // --- transfer state
  bool Receive_ON = false;
  bool Transmit_ON = false;
  int64_t Receive_TYPE = 0;
  int64_t TimeIntRP = 0, TimeIntTP = 0;
  int64_t Update_ON = 0;
  std::string SYSEXSTR;
  std::string nanoMstr;

  // --- flags and small shared values
  bool GONOT = false;
  bool Bull = false;
  int64_t OKselect = 0;  // 0 Cancel, 1 OK, 2 No
  // The windows' flags. The refresh table (model/midi/ViewRefresh.h) reads
  // them to choose the views it redraws; the windows set and clear them.
  bool EDIT_EX_ON = false;  // the Expert view is redrawn: set when it opens or comes to the front, cleared at its close
  bool EDIT_MW_ON = false;  // the Expert view is open (gates no redraw; the genetics window hides the view by it)
  bool EDIT_LG_ON = false;  // the Classic view is open: redrawn whole, for received switches and spooled knobs
  // The Classic view follows one-control edits: cleared when it opens and
  // closes, cleared while one of its controls or VdrVirClass::ValueChanged
  // sends (so the sending control is not redrawn), set when that send returns.
  bool EDIT_QW_ON = false;
  // The bank window's miniature is redrawn whole and for received switches:
  // set when the bank window comes to the front. Edits and spooled knobs
  // redraw the miniature whatever it says.
  bool EDIT_B_ON = false;
  bool EDIT_SM_ON = false;  // the small panel window is open: redrawn whole, for received switches and spooled knobs
  bool EDIT_SW_ON = false;  // the small panel window follows one-control edits; set and cleared with EDIT_SM_ON
  bool Edit_Clasic = false;
  bool PaintLabelON = false;
  int64_t BITRES = 0;
  std::array<std::array<std::string, 31>, 10> COPYPAR{};
  int64_t COPYPARTYPE = 0;
  int64_t PopTag = 0;

  // --- texts and file names
  std::string NL;  // a single carriage return once start-up has set it
  std::string CubasePatchFileName, CakePatchFileName;

  // Table code that fills the arrays above at start-up (defined beside the tables).
  void SetSliderZone();
  void SetSliderZone1();

  // Appends a copy of program to the drag list (defined in model/files/Module_Copy.cpp).
  bool DragProgram(const Prog& program);

  void reset();

 private:
  friend class Rodo_Banks;
  std::array<std::array<Prog, 128>, 9> RODO_PRG{};  // (bank 0-8, program 0-127)
  int64_t Cur_PBN = 0;                              // the current bank
  int64_t Cur_PRG = 0;                              // the current program
};

extern A_____A_Globals A_____A;
