// The banks' owner: every index bounded once (a lookup outside the banks gives
// no program, a write or a selection outside them is skipped and touches no
// other slot), what is put is what is read, and the current bank and program
// change only as the owner allows, the windows told only of a new user bank.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/banks/Banks_Hooks.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/program/Rodo_Program.h"

namespace {

using Prog = Rodo_Banks::Prog;
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

Prog Named(const std::string& name) {
  auto p = std::make_shared<Rodo_Program>();
  p->Name = name;
  return p;
}

// The places of every slot that holds a record.
std::vector<std::pair<int64_t, int64_t>> Filled() {
  std::vector<std::pair<int64_t, int64_t>> at;
  for (int64_t b = 0; b < Rodo_Banks::kBanks; ++b)
    for (int64_t p = 0; p < Rodo_Banks::kPrograms; ++p)
      if (Rodo_Banks::RODO_PRG()[static_cast<size_t>(b)][static_cast<size_t>(p)]) at.push_back({b, p});
  return at;
}

class RodoBanks : public ::testing::Test {
 protected:
  std::vector<int64_t> told;  // the current bank each time the windows were told

  void SetUp() override {
    A_____A.reset();
    BanksHooks.reset();
    BanksHooks.UpdateCaptions = [this] { told.push_back(Rodo_Banks::Cur_PBN()); };
  }
  void TearDown() override {
    BanksHooks.reset();
    A_____A.reset();
  }
};

TEST_F(RodoBanks, EveryIndexIsBoundedOnce) {
  struct Case {
    int64_t bank, program;
    bool inside;
  };
  const Case cases[] = {
      {0, 0, true},        {6, 127, true},      {7, 5, true},       {8, 127, true},   // user banks, H, the children
      {-1, 0, false},      {9, 0, false},       {100, 5, false},    {kMin, 0, false},  // banks outside
      {0, -1, false},      {0, 128, false},     {8, kMax, false},   {kMax, kMin, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bank) + "/" + std::to_string(c.program));
    Rodo_Banks::Clear();
    const Prog p = Named("Put");
    EXPECT_EQ(Rodo_Banks::Holds(c.bank, c.program), c.inside);
    EXPECT_EQ(Rodo_Banks::Put(c.bank, c.program, p), c.inside);
    EXPECT_EQ(Rodo_Banks::Slot(c.bank, c.program), c.inside ? p : nullptr);
    using Places = std::vector<std::pair<int64_t, int64_t>>;
    const Places filled = c.inside ? Places{{c.bank, c.program}} : Places{};
    EXPECT_EQ(Filled(), filled);
    // A whole bank: outside the banks an empty one, and a put of one is skipped.
    Rodo_Banks::Bank full;
    full.fill(p);
    EXPECT_EQ(Rodo_Banks::PutBank(c.bank, full), Rodo_Banks::HoldsBank(c.bank));
    const Rodo_Banks::Bank& read = Rodo_Banks::RODO_PRG(c.bank);
    EXPECT_EQ(read[0] == p && read[127] == p, Rodo_Banks::HoldsBank(c.bank));
    if (!Rodo_Banks::HoldsBank(c.bank)) {
      EXPECT_EQ(read[0], nullptr);
      EXPECT_TRUE(Filled().empty());
    }
  }
}

TEST_F(RodoBanks, WhatIsPutIsWhatIsRead) {
  const Prog a = Named("A"), b = Named("B");
  ASSERT_TRUE(Rodo_Banks::Put(2, 5, a));
  EXPECT_EQ(Rodo_Banks::Slot(2, 5), a);
  EXPECT_EQ(Rodo_Banks::RODO_PRG(2)[5], a);
  ASSERT_TRUE(Rodo_Banks::Put(2, 5, b));  // replaces
  EXPECT_EQ(Rodo_Banks::Slot(2, 5), b);
  EXPECT_EQ(a.use_count(), 1) << "the bank let go of the record it held";
  ASSERT_TRUE(Rodo_Banks::Put(2, 5, nullptr));  // empties
  EXPECT_EQ(Rodo_Banks::Slot(2, 5), nullptr);

  // The current bank's slot follows the current bank.
  Rodo_Banks::Put(3, 9, a);
  Rodo_Banks::Put(4, 9, b);
  ASSERT_TRUE(Rodo_Banks::SetCurrentBank(3));
  EXPECT_EQ(Rodo_Banks::CurrentBankSlot(9), a);
  ASSERT_TRUE(Rodo_Banks::SetCurrentBank(4));
  EXPECT_EQ(Rodo_Banks::CurrentBankSlot(9), b);
  EXPECT_EQ(Rodo_Banks::CurrentBankSlot(128), nullptr);

  // The start-up's records: every slot of A-G a record of its own without
  // data; H and the children untouched.
  Rodo_Banks::Put(8, 0, a);
  Rodo_Banks::CreateUserRecords();
  for (int64_t bank = 0; bank < Rodo_Banks::kUserBanks; ++bank)
    for (int64_t slot : {0, 127}) {
      const Prog& r = Rodo_Banks::Slot(bank, slot);
      ASSERT_NE(r, nullptr) << bank << "/" << slot;
      EXPECT_FALSE(r->DATA.has_value());
    }
  EXPECT_NE(Rodo_Banks::Slot(0, 0), Rodo_Banks::Slot(0, 1));
  EXPECT_EQ(Rodo_Banks::Slot(7, 0), nullptr);
  EXPECT_EQ(Rodo_Banks::Slot(8, 0), a);

  // Clear and the shared state's reset empty every bank; the reset also
  // puts the current bank and program back to the first.
  Rodo_Banks::Clear();
  EXPECT_TRUE(Filled().empty());
  Rodo_Banks::Put(6, 6, a);
  Rodo_Banks::SetCurrentProgram(6);
  A_____A.reset();
  EXPECT_TRUE(Filled().empty());
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 0);
  EXPECT_EQ(Rodo_Banks::Cur_PRG(), 0);
}

TEST_F(RodoBanks, TheCurrentBankAndProgramChangeOnlyWithinTheirBounds) {
  enum Op { Bank, Program, UserBank };
  struct Case {
    const char* what;
    Op op;
    int64_t value;
    bool done;
    int64_t bankAfter, programAfter;
    std::vector<int64_t> told;
  };
  // Each case starts at bank 2, program 10.
  const std::vector<Case> cases = {
      {"a bank", Bank, 6, true, 6, 10, {}},
      {"the children's bank", Bank, 8, true, 8, 10, {}},
      {"a bank below", Bank, -1, false, 2, 10, {}},
      {"a bank past the banks", Bank, 9, false, 2, 10, {}},
      {"a program", Program, 127, true, 2, 127, {}},
      {"the first program", Program, 0, true, 2, 0, {}},
      {"a program below", Program, -1, false, 2, 10, {}},
      {"a program past the bank", Program, 128, false, 2, 10, {}},
      {"a user bank", UserBank, 5, true, 5, 10, {5}},
      {"user bank A", UserBank, 0, true, 0, 10, {0}},
      {"the current bank again", UserBank, 2, false, 2, 10, {}},
      {"bank H", UserBank, 7, false, 2, 10, {}},
      {"the children's bank as a user bank", UserBank, 8, false, 2, 10, {}},
      {"a user bank below", UserBank, -1, false, 2, 10, {}},
      {"a far bank", UserBank, kMax, false, 2, 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Rodo_Banks::SetCurrentBank(2));
    ASSERT_TRUE(Rodo_Banks::SetCurrentProgram(10));
    told.clear();
    const bool done = c.op == Bank      ? Rodo_Banks::SetCurrentBank(c.value)
                      : c.op == Program ? Rodo_Banks::SetCurrentProgram(c.value)
                                        : Rodo_Banks::Change_Current_Bank(c.value);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(Rodo_Banks::Cur_PBN(), c.bankAfter);
    EXPECT_EQ(Rodo_Banks::Cur_PRG(), c.programAfter);
    EXPECT_EQ(told, c.told);
  }
}

}  // namespace
