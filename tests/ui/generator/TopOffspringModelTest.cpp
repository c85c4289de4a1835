// The one top-offspring list model over the shared store.

#include <gtest/gtest.h>

#include <QTreeView>

#include "model/core/A_____A.h"
#include "model/generator/TopOffspring.h"
#include "model/program/Rodo_Program.h"
#include "ui/generator/TopOffspringModel.h"

namespace {

// Tests TopOffspringModel, the single model over A_____A's top-offspring store, covering appends,
// refusals, clearing and numbering. named() builds an initialised, renamed program to append. The
// store is reset and the model resynced before and after each test, because the one model instance
// outlives the tests and must match the store's count.
std::shared_ptr<Rodo_Program> named(const std::string& name) {
  auto p = std::make_shared<Rodo_Program>();
  p->Initialize();
  p->Rename(name);
  return p;
}

class TopOffspringModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A_____A.reset();
    model().sync();
  }
  void TearDown() override {
    A_____A.reset();
    model().sync();
  }
  static TopOffspringModel& model() { return TopOffspringModel::instance(); }
  static QString cell(int row, int column) { return model().index(row, column).data().toString(); }
};

TEST_F(TopOffspringModelTest, EveryAppendIsAnOwnCopyNumberedFromOne) {
  auto kid = named("Kid");
  // append returns the new entry's index, 0 and then 1.
  EXPECT_EQ(model().append(kid), 0);
  EXPECT_EQ(model().append(kid), 1);
  ASSERT_EQ(model().rowCount(), 2);
  EXPECT_EQ(cell(0, 0), "001");
  EXPECT_EQ(cell(1, 0), "002");
  EXPECT_EQ(cell(1, 1).trimmed(), "Kid");
  EXPECT_EQ(A_____A.TopKidsCount, 2);
  // Each append stores its own copy, distinct from the source and from each other, so renaming the
  // source later leaves the shown name unchanged.
  EXPECT_NE(A_____A.TopKids[0].get(), kid.get());
  EXPECT_NE(A_____A.TopKids[0].get(), A_____A.TopKids[1].get());
  kid->Rename("Changed later");
  EXPECT_EQ(cell(0, 1).trimmed(), "Kid");
  // EntryRole gives the store index of a row.
  EXPECT_EQ(model().index(1, 1).data(TopOffspringModel::EntryRole).toInt(), 1);
}

TEST_F(TopOffspringModelTest, RefusesWhatIsNotAProgramAndAFullStore) {
  // Null and an uninitialised program are both refused with -1.
  EXPECT_EQ(model().append(nullptr), -1);
  EXPECT_EQ(model().append(std::make_shared<Rodo_Program>()), -1);
  EXPECT_EQ(model().rowCount(), 0);

  A_____A.TopKidsCount = TopOffspring::kCapacity;
  model().sync();
  EXPECT_EQ(model().append(named("One more")), -1);
  EXPECT_EQ(A_____A.TopKidsCount, TopOffspring::kCapacity);
  EXPECT_EQ(model().rowCount(), TopOffspring::kCapacity);
}

TEST_F(TopOffspringModelTest, ClearEmptiesEveryListAndTheNextEntryIsOneAgain) {
  QTreeView a, b;
  a.setModel(&model());
  b.setModel(&model());
  model().append(named("First"));
  model().append(named("Second"));
  // Both views share the one model, so a clear empties each of them.
  EXPECT_EQ(b.model()->rowCount(), 2);
  model().clear();
  EXPECT_EQ(a.model()->rowCount(), 0);
  EXPECT_EQ(A_____A.TopKidsCount, 0);
  EXPECT_EQ(model().append(named("Third")), 0);
  EXPECT_EQ(cell(0, 0), "001");
  EXPECT_EQ(cell(0, 1).trimmed(), "Third");
  // Only the first five characters of the stored name are compared.
  EXPECT_EQ(A_____A.TopKids[0]->Name.substr(0, 5), "Third");
}

TEST_F(TopOffspringModelTest, NumbersKeepAtLeastThreeDigitsAndRowIsEntry) {
  struct Case { int64_t index; const char* number; };
  for (const Case& c : {Case{0, "001"}, Case{8, "009"}, Case{98, "099"}, Case{998, "999"}, Case{999, "1000"},
                        Case{20000, "20001"}}) {
    // A number is the index plus one, zero-padded to three digits; beyond that it just grows, so
    // 999 gives 1000.
    EXPECT_EQ(TopOffspring::Number(c.index), c.number) << c.index;
  }
  for (int i = 0; i < 1000; ++i) A_____A.TopKids[i] = named("Kid " + std::to_string(i));
  A_____A.TopKidsCount = 1000;
  model().sync();
  EXPECT_EQ(cell(999, 0), "1000");
  EXPECT_EQ(model().entry(999).get(), A_____A.TopKids[999].get());
  // entry() past the count gives null.
  EXPECT_EQ(model().entry(1000), nullptr);
  EXPECT_EQ(model().headerData(0, Qt::Horizontal).toString(), "No.");
  EXPECT_EQ(model().headerData(1, Qt::Horizontal).toString(), "Top Offspring");
}

}  // namespace
