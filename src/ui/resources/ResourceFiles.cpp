/*
 * Reads sixteen fixed data files from the resources folder, each at most once per run. Each
 * ZID_FILE_ITEM line defines an accessor that passes its own slot index and file name to fetch(),
 * which caches the bytes in g_items. items() pairs the same file names with those accessors in
 * index order. The factory functions treat entries 0-7 as factory bank kinds. forgetAllForTests
 * clears every slot so the files are read again.
 */
#include "ui/resources/ResourceFiles.h"

#include <QFile>

#include "ui/resources/ResourcePath.h"

namespace {

// The two statics of one item: whether it has been asked for, and the bytes read.
struct FileItem {
  // Set on the first call, whether or not the read succeeds.
  bool loaded = false;
  // The whole file's bytes; it stays empty when the file could not be opened or was empty.
  std::string permaText;
};

// Sixteen slots, one per ZID_FILE_ITEM index 0-15. Each index must be used by exactly one item.
FileItem g_items[16];

// Reads the item's file on the first call only; the flag is set before any
// file access, so a failed read is not tried again.
const std::string& fetch(int index, const char* fileName) {
  FileItem& item = g_items[index];
  if (item.loaded) return item.permaText;
  item.loaded = true;
  QFile file(ResourcePath::file(QString::fromUtf8(fileName)));
  // A file that cannot be opened leaves the empty string in place for the rest of the run, because
  // loaded is already true.
  if (!file.open(QIODevice::ReadOnly)) return item.permaText;
  const QByteArray bytes = file.readAll();
  // Assigned with an explicit length, so zero bytes inside binary data such as .syx messages are
  // kept and do not cut the string short.
  item.permaText.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  return item.permaText;
}

}  // namespace

// Defines _x_<item>::<item>(), which calls fetch with the fixed slot index and file name written
// on its line.
#define ZID_FILE_ITEM(index, item, fileName) \
  namespace _x_##item {                      \
    const std::string& item() {              \
      return fetch(index, fileName);         \
    }                                        \
  }

ZID_FILE_ITEM(0, JubileeEdition, "Jubilee_Edition.mvr")
ZID_FILE_ITEM(1, AutEdPresets, "AutEdPresets.mvr")
ZID_FILE_ITEM(2, brask25, "brask_25.mvr")
ZID_FILE_ITEM(3, Qel25, "Qel_25.mvr")
ZID_FILE_ITEM(4, CobaltGlow, "CobaltGlow.mvr")
ZID_FILE_ITEM(5, Rme, "Rme.mvr")
ZID_FILE_ITEM(6, Select_Series, "Choice _Series.mvr")
ZID_FILE_ITEM(7, BankUpdate_350, "BankUpdate_350.mvr")
ZID_FILE_ITEM(8, k_bank_A_350, "k_bank_A_350.syx")
ZID_FILE_ITEM(9, k_bank_B_350, "k_bank_B_350.syx")
ZID_FILE_ITEM(10, k_bank_C_350, "k_bank_C_350.syx")
ZID_FILE_ITEM(11, k_bank_D_350, "k_bank_D_350.syx")
ZID_FILE_ITEM(12, RME_bank_A_350, "RME_bank_A_V3_5.syx")
ZID_FILE_ITEM(13, RME_bank_B_350, "RME_bank_B_V3_5.syx")
ZID_FILE_ITEM(14, RME_bank_C_350, "RME_bank_C_V3_5.syx")
ZID_FILE_ITEM(15, RME_bank_D_350, "RME_bank_D_V3_5.syx")

#undef ZID_FILE_ITEM

namespace ResourceFiles {

// The table is built on the first call. Its order matches the slot indices, so entry k's accessor
// reads slot k.
const Item (&items())[16] {
  static const Item table[16] = {
      {"Jubilee_Edition.mvr", _x_JubileeEdition::JubileeEdition},
      {"AutEdPresets.mvr", _x_AutEdPresets::AutEdPresets},
      {"brask_25.mvr", _x_brask25::brask25},
      {"Qel_25.mvr", _x_Qel25::Qel25},
      {"CobaltGlow.mvr", _x_CobaltGlow::CobaltGlow},
      {"Rme.mvr", _x_Rme::Rme},
      {"Choice _Series.mvr", _x_Select_Series::Select_Series},
      {"BankUpdate_350.mvr", _x_BankUpdate_350::BankUpdate_350},
      {"k_bank_A_350.syx", _x_k_bank_A_350::k_bank_A_350},
      {"k_bank_B_350.syx", _x_k_bank_B_350::k_bank_B_350},
      {"k_bank_C_350.syx", _x_k_bank_C_350::k_bank_C_350},
      {"k_bank_D_350.syx", _x_k_bank_D_350::k_bank_D_350},
      {"RME_bank_A_V3_5.syx", _x_RME_bank_A_350::RME_bank_A_350},
      {"RME_bank_B_V3_5.syx", _x_RME_bank_B_350::RME_bank_B_350},
      {"RME_bank_C_V3_5.syx", _x_RME_bank_C_350::RME_bank_C_350},
      {"RME_bank_D_V3_5.syx", _x_RME_bank_D_350::RME_bank_D_350},
  };
  return table;
}

const std::string& factoryBank(int kind) {
  static const std::string empty;
  // Kinds outside 0-7 get the shared empty string. For example, kind 6 reaches items()[6], the
  // Select_Series accessor.
  if (kind < 0 || kind > 7) return empty;
  return items()[kind].accessor();
}

QString factoryBankDisplayName(int kind) {
  // Parallel to items() 0-7: names[k] is the display name of the bank that factoryBank(k) returns.
  static const char* const names[8] = {"Jubilee Edition", "Autograph Edition", "Brask 25",
                                       "Qel 25",          "Cobalt Glow",       "RME",
                                       "Choice Series",   "Bank Update 3.5"};
  if (kind < 0 || kind > 7) return {};
  return QString::fromLatin1(names[kind]);
}

bool factoryBankHasNameBlock(int kind) {
  // Kinds 6 and 7, and any kind outside 0-7, give false.
  return kind >= 0 && kind <= 5;
}

void forgetAllForTests() {
  // Each slot is reassigned in place, so a reference returned earlier still refers to the same
  // string, which is now empty until its next read.
  for (auto& item : g_items) item = FileItem{};
}

}  // namespace ResourceFiles
