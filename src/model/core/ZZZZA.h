#pragma once
// The second shared-state module. Its operations are declared here and defined
// in the area that owns them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Rodo_Program;

struct ZZZZA_Globals {
  bool MacX = false;                // true only in a macOS build
  std::array<int64_t, 51> KnobMapR{};  // parameter index -> coarse controller number

  // Fills A_____A.KnobMap and KnobMapR (defined with the controller maps).
  void KnobMapping();

  // Whole files, data files, the librarian file and the Bank Loader (defined in
  // model/files/ZZZZA_Files.cpp). Writers return false and give the reason in
  // *error when the file could not be written; the old file is then untouched.
  std::string Load_File(const std::string& path);
  bool Save_File(const std::string& path, const std::string& data, std::string* error = nullptr);
  bool Save_Settings(const std::string& path, const std::string& data, std::string* error = nullptr);
  bool Save_Rodo(const std::string& path, std::string* error = nullptr);
  bool Load_RodoLib_File(const std::string& path, bool fromMenu = true);
  bool Save_RodoLib(const std::string& path, std::string* error = nullptr);
  bool Save_RodoTop(const std::string& path, std::string* error = nullptr);
  bool Load_Rodo_Loader_File(const std::string& path);
  bool Load_Rodo_Factory(int64_t kind, const std::string& item);
  void CopyFromTopToLib();

  // Program writes and local display (defined in model/midi/RODO_Midi_Module.cpp).
  // Writes a 149-byte program into slot 0-127 of the instrument's current bank
  // (command 03) and files the same message in the editor's current bank.
  void Transmit_Preset(const std::shared_ptr<Rodo_Program>& program, int64_t slot);
  // Shows a stored program in the editor without sending it.
  void Display_Panel(const std::string& data);

  // The question box with Cancel, NO and OK (defined in model/bankwindow/ZZZZA_Boxes.cpp):
  // A_____A.OKselect keeps the previous answer until the click, then holds it;
  // a box that ends without a click answers 0.
  void MOK_Box(const std::string& text);
  // A pop-up menu of the texts, each tagged with its index: the picked index,
  // or -1 when dismissed or empty. x and y both non-zero: at that screen point;
  // otherwise at the mouse, x pixels to its left.
  int64_t Pop_Up_Menu(int64_t x, int64_t y, const std::vector<std::string>& texts);

  void reset();
};

extern ZZZZA_Globals ZZZZA;
