#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "CoreTables.h"

using Module_New_Module::ParV;

namespace {

struct Sent {
  int64_t index;
  float value;
  bool redrawAll;
  int64_t xValueAtCall;  // what the entry held when the send began
  bool quickRefreshAtCall;
};

class ParameterEntry : public CoreTables {
 protected:
  std::vector<Sent> sent;

  void SetUp() override {
    CoreTables::SetUp();
    ParamSink::install([this](int64_t index, float value, bool redrawAll) {
      sent.push_back({index, value, redrawAll, ParV[static_cast<size_t>(index)]->xValue(), A_____A.EDIT_QW_ON});
    });
  }
};

TEST_F(ParameterEntry, InitializeMeStartsAtTheMinimum) {
  VdrVirClass e;
  e.InitializeMe(47, "Wheel Src", 2, 7, 99999);
  EXPECT_EQ(e.xValue(), 2);
  EXPECT_EQ(e.Min, 2);
  EXPECT_EQ(e.Max, 7);
  EXPECT_EQ(e.Caption, "Wheel Src");
  EXPECT_EQ(e.xIndex, 47);
  EXPECT_TRUE(sent.empty());
}

TEST_F(ParameterEntry, SetValueClampsToMaxThenMinStoresAndSends) {
  struct Case {
    int index;
    int64_t in, out;
  };
  const Case cases[] = {
      {17, 70000, 65535}, {17, -5, 0}, {17, 40000, 40000}, {120, 0, 32}, {120, 300, 255}, {95, 1, 2},
  };
  for (const Case& c : cases) {
    for (bool flag : {false, true}) {
      sent.clear();
      ParV[static_cast<size_t>(c.index)]->setValue(c.in, flag);
      EXPECT_EQ(ParV[static_cast<size_t>(c.index)]->xValue(), c.out) << c.index << " " << c.in;
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].index, c.index);
      EXPECT_EQ(sent[0].value, static_cast<float>(c.out));
      EXPECT_FALSE(sent[0].redrawAll);
    }
  }
}

TEST_F(ParameterEntry, WhenMinExceedsMaxEveryValueGivesMin) {
  VdrVirClass e;
  e.InitializeMe(150, "", 10, 3, 99999);
  for (int64_t v : {INT64_MIN, int64_t{-1}, int64_t{3}, int64_t{5}, int64_t{10}, INT64_MAX}) {
    e.setValue(v, false);
    EXPECT_EQ(e.xValue(), 10) << v;
  }
}

// The conversion by index happens before the send, and the entry already
// holds the converted value when the sender sees it.
TEST_F(ParameterEntry, ValueChangedConvertsByIndexBeforeSending) {
  struct Case {
    int index;
    int64_t in;
    float out;
  };
  const Case cases[] = {
      {47, 5, 2}, {55, 7, 0},         {50, 2, 5},                 // six-position selectors: 7 - v
      {46, 0, 3}, {49, 3, 0},         {52, 1, 2},    {46, 5, 0},  // four-position selectors through the value map
      {56, 1, 1}, {57, 0, 0},                                     // sync and FM pass through
      {58, 0, 1}, {60, 2, 0},         {66, 1, 0},                 // inverted switches
      {67, 0, 0}, {17, 40000, 40000}, {120, 65, 65},
  };
  for (const Case& c : cases) {
    sent.clear();
    ParV[static_cast<size_t>(c.index)]->ValueChanged(c.in);
    ASSERT_EQ(sent.size(), 1u) << c.index;
    EXPECT_EQ(sent[0].index, c.index);
    EXPECT_EQ(sent[0].value, c.out) << c.index << " " << c.in;
    EXPECT_EQ(sent[0].xValueAtCall, static_cast<int64_t>(c.out)) << c.index;
    EXPECT_EQ(ParV[static_cast<size_t>(c.index)]->xValue(), static_cast<int64_t>(c.out));
  }
}

// setValue takes the entry's own units. A six-position selector keeps its
// clamped value (the conversion is undone before the send); the other converted
// parameters are sent converted.
TEST_F(ParameterEntry, SetValueOnConvertedParameters) {
  struct Case {
    int index;
    int64_t in, out;
  };
  const Case cases[] = {
      {47, 5, 5}, {47, 0, 2}, {55, 9, 7},  // six-position selectors, 2 to 7
      {46, 0, 3}, {52, 7, 0},              // four-position selectors through the value map
      {58, 1, 0}, {66, 0, 1},              // inverted switches
  };
  for (const Case& c : cases) {
    sent.clear();
    ParV[static_cast<size_t>(c.index)]->setValue(c.in, false);
    ASSERT_EQ(sent.size(), 1u) << c.index;
    EXPECT_EQ(sent[0].value, static_cast<float>(c.out)) << c.index << " " << c.in;
    EXPECT_EQ(ParV[static_cast<size_t>(c.index)]->xValue(), c.out) << c.index << " " << c.in;
  }
}

TEST_F(ParameterEntry, QuickRefreshIsOffDuringTheSendAndOnAfterwards) {
  A_____A.EDIT_QW_ON = false;
  ParV[17]->ValueChanged(10);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].quickRefreshAtCall);
  EXPECT_TRUE(A_____A.EDIT_QW_ON);

  A_____A.EDIT_QW_ON = true;
  ParV[58]->ValueChanged(1);
  EXPECT_FALSE(sent.back().quickRefreshAtCall);
  EXPECT_TRUE(A_____A.EDIT_QW_ON);
}

TEST_F(ParameterEntry, FailedSendPassesTheErrorOnAndRestoresQuickRefresh) {
  ParamSink::install([](int64_t, float, bool) { throw std::runtime_error("port gone"); });
  A_____A.EDIT_QW_ON = false;
  EXPECT_THROW(ParV[17]->setValue(99, false), std::runtime_error);
  EXPECT_EQ(ParV[17]->xValue(), 99);
  EXPECT_TRUE(A_____A.EDIT_QW_ON);
}

TEST_F(ParameterEntry, FourPositionValueOutsideTheMapSendsNothing) {
  const int64_t before = ParV[46]->xValue();
  for (int64_t v : {int64_t{-1}, int64_t{8}, INT64_MAX}) ParV[46]->ValueChanged(v);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(ParV[46]->xValue(), before);
  EXPECT_TRUE(A_____A.EDIT_QW_ON);
  // A wild value on a six-position selector is converted without overflow.
  ParV[47]->ValueChanged(INT64_MIN);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(ParameterEntry, WithNoSenderInstalledTheValueIsStillStored) {
  ParamSink::install(nullptr);
  ParV[60]->setValue(0, false);
  EXPECT_EQ(ParV[60]->xValue(), 1);
  EXPECT_TRUE(sent.empty());
}

}  // namespace
