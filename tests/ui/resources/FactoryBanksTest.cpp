// Loading the shipped factory banks into the current bank.

#include <gtest/gtest.h>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "ui/resources/FactoryBanks.h"
#include "ui/resources/ResourceFiles.h"
#include "ui/resources/ResourcePath.h"

namespace {

// Loads each of the eight factory kinds into bank 4 and checks all 128 slots against the shipped
// file. Slot p's program is the 149 bytes at 149*p. For kinds 0 to 5 the name is the 24 bytes at
// 19072 + 24*p (slot 2's name starts at 19120). For kinds 6 and 7 the name is decoded from the
// data.
TEST(FactoryBanks, EveryShippedBankFillsTheCurrentBankOnly) {
  ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
  ResourceFiles::forgetAllForTests();
  A_____A.reset();
  Files_Hooks::reset();
  std::vector<std::string> status;
  Files_Hooks::hooks().SetStatus = [&](const std::string& s) { status.push_back(s); };
  Rodo_Banks::SetCurrentBank(4);
  for (int kind = 0; kind < 8; ++kind) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(FactoryBanks::Load_Rodo_Factory(kind));
    const std::string& item = ResourceFiles::factoryBank(kind);
    for (int p = 0; p < 128; ++p) {
      const auto& r = Rodo_Banks::Slot(4, p);
      ASSERT_TRUE(r && r->OK());
      EXPECT_EQ(*r->DATA, item.substr(149 * p, 149));
      EXPECT_EQ(r->Name, kind < 6 ? item.substr(19072 + 24 * p, 24) : Rodo_UnPack_Module::NameOf(*r->DATA));
    }
  }
  // The status hook is called once per load, so the first and last messages name kind 0 and kind
  // 7.
  EXPECT_EQ(status.front(), " Loaded: Jubilee Edition");
  EXPECT_EQ(status.back(), " Loaded: Bank Update 3.5");
  // The neighbouring bank 3 stays empty, which shows that a load fills only the current bank.
  EXPECT_FALSE(Rodo_Banks::Slot(3, 0));
  // Kind 8 is past the last kind, so the load reports failure.
  EXPECT_FALSE(FactoryBanks::Load_Rodo_Factory(8));
  ResourcePath::setFolder(QString());
  A_____A.reset();
  Files_Hooks::reset();
}

}  // namespace
