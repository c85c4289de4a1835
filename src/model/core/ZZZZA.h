#pragma once
// The second shared-state module. Its operations are declared here and defined
// in the area that owns them.

#include <array>
#include <cstdint>
#include <string>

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

  void reset();
};

extern ZZZZA_Globals ZZZZA;
