#pragma once
// What the Bank Loader window holds and does, apart from its widgets: the
// seven loaded banks of an all-data or bank file, the backup of user banks A-G
// taken when the window opens, the chosen source and target banks, and the
// copies into the banks and the clipboard. The Qt window (ui/files/PstLoader)
// shows it and forwards its buttons here.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Rodo_Program;

class BankLoaderModel {
 public:
  using Prog = std::shared_ptr<Rodo_Program>;
  using Banks = std::array<std::array<Prog, 128>, 7>;

  Banks RODO_LOAD{};     // the loaded banks (bank, slot); a bank the file did not fill holds no records
  Banks RODO_BCK{};      // user banks A-G as they were when the window opened
  int64_t Sel_PBN = 0;   // the loaded bank shown in the list
  int64_t Dest_PBN = 0;  // the target user bank, -1 while none is chosen
  bool ApplyVisible = false;

  // The part of a file's content that Load_Banks parses: the whole content for
  // 22,144, 136,576 or 155,008 bytes, the content without its first byte for
  // each of these plus one; nothing for any other length.
  static std::optional<std::string> ParsedPart(const std::string& content);

  // The opening step: defaults, and a deep copy of user banks A-G (data, Name and Cat).
  void Event_Open();
  // Parses 22,144 (bank A only), 155,008 or 136,576 bytes into RODO_LOAD.
  void Load_Banks(const std::string& data);
  // True when loaded bank b holds programs (a one-bank file fills bank A only).
  bool BankAvailable(int64_t b) const;
  // The four cells of list row `slot` for the shown bank: "A-001", the name, the
  // slot, the category name.
  std::array<std::string, 4> RowTexts(int64_t slot) const;

  // Source bank k: the list must then be refilled (and its selection cleared).
  void PushL_Action(int64_t k);
  // Target bank k.
  void PushA_Action(int64_t k);
  // Copies the source bank into the target bank (names from the data).
  void ButApp_Action();
  // Copies every available loaded bank into the user bank of the same letter.
  void ButAll_Action();
  // Puts the selected rows (slots) of the shown bank on the clipboard, in slot
  // order, and enables the bank window's Paste items.
  void ButAll1_Action(const std::vector<int64_t>& selectedRows);
  // Puts user banks A-G back as they were when the window opened, names included.
  void ButCancel_Action();
};
