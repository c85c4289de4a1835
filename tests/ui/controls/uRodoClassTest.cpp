// The program thumbnail: a stored program drawn as a scaled miniature panel
// under its title, the current program framed, a missing or short record shown
// as the blank panel, and a program above 127 hiding it.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "model/banks/Rodo_Banks.h"
#include "model/controls/uRodo_Module.h"
#include "model/core/Rodo_Functions_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "support/MidiState.h"
#include "ui/controls/uRodoClass.h"

namespace {

using namespace controlstest;

class uRodoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    uRodo_Module::reset();
    usePictures();
  }
  void TearDown() override {
    uRodo_Module::reset();
    forgetPictures();
    A_____A.reset();
  }

  // A stored program with knob 17 at k17, switch 56 at 1 and category 3.
  static void store(int bank, int program, int64_t k17, const std::string& name) {
    std::array<int64_t, 112> values{};
    for (int p = 17; p <= 45; ++p) values[static_cast<size_t>(p)] = 30000;
    values[17] = k17;
    for (int p : {47, 48, 50, 51, 53, 54, 55}) values[static_cast<size_t>(p)] = 4;
    values[56] = 1;
    std::array<int64_t, 24> chars{};
    for (size_t i = 0; i < 24; ++i) chars[i] = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
    auto rec = std::make_shared<Rodo_Program>();
    rec->setDataStr(Rodo_Pack_Module::PanelDump(Rodo_Pack_Module::PackValues(values, chars, 3)));
    Rodo_Banks::Put(bank, program, rec);
  }
};

TEST_F(uRodoTest, ShowsTheStoredProgramsKnobsAtTheirPlaces) {
  store(2, 9, 0, "Warm Pad    Soft Lead   ");
  store(2, 10, 65535, "Other       Program     ");
  uRodoClass a, b;
  a.resize(735, 194);
  b.resize(735, 194);
  a.GetURodo(2, 9);
  b.GetURodo(2, 10);
  EXPECT_EQ(std::make_pair(a.KX[17], a.KY[17]), std::make_pair(int64_t{26}, int64_t{45}));
  EXPECT_EQ(std::make_pair(b.KX[17], b.KY[17]), std::make_pair(int64_t{37}, int64_t{45}));
  EXPECT_EQ(a.U_name1, QStringLiteral("Warm Pad    "));
  EXPECT_EQ(a.uPAR[56], 1.0f);
  EXPECT_TRUE(a.isVisibleTo(nullptr) || !a.isHidden());
  // At 194 high the panel is drawn at its own size from y 16.
  EXPECT_EQ(firstDifference(a.uMv.copy(0, 16, 601, 178), a.uMP.copy(0, 0, 601, 178)), "");

  // The edit buffer changes no thumbnail.
  Module_New_Module::StoreParam(17, 40000, ParamOrigin::Program, false);
  const QImage before = a.uMv;
  a.update();
  EXPECT_EQ(a.uMv, before);
  saveScreen(a.render(), QStringLiteral("controls-uRodoClass"));
}

TEST_F(uRodoTest, ScalesThePanelToTheHeight) {
  store(0, 0, 20000, "Scaled      Panel       ");
  struct Case {
    int height, w, h;
  };
  for (const Case& c : {Case{233, 731, 218}, Case{200, 621, 184}, Case{20, 16, 4}}) {
    uRodoClass t;
    t.resize(735, c.height);
    t.GetURodo(0, 0);
    EXPECT_EQ(t.uMv.size(), QSize(735, c.height));
    // Past the scaled panel's right edge the title's background stays.
    if (c.w + 1 < 735 && c.height > 20) {
      EXPECT_EQ(rgbAt(t.uMv, c.w + 1, 16 + c.h / 2), 0x1B1B1Bu) << c.height;
    }
    EXPECT_NE(rgbAt(t.uMv, c.w - 2, 16 + qMin(c.h, c.height - 17) / 2), 0x1B1B1Bu) << c.height;
  }
}

TEST_F(uRodoTest, FramesOnlyTheCurrentProgramAndHidesProgramsAbove127) {
  store(1, 5, 0, "Current     One         ");
  store(1, 6, 0, "Next        One         ");
  Rodo_Banks::SetCurrentBank(1);
  Rodo_Banks::SetCurrentProgram(5);
  uRodoClass cur, other;
  for (auto* t : {&cur, &other}) t->resize(735, 194);
  cur.GetURodo(1, 5);
  other.GetURodo(1, 6);
  const QImage c = cur.render();
  const QImage o = other.render();
  EXPECT_TRUE(cur.Sel);
  EXPECT_FALSE(other.Sel);
  EXPECT_EQ(rgbAt(c, 0, 100), 0xEBEBEBu);
  EXPECT_EQ(rgbAt(c, 1, 100), 0xA0A0A0u);
  EXPECT_EQ(rgbAt(c, 734, 100), 0xEBEBEBu);
  EXPECT_EQ(rgbAt(c, 300, 193), 0xEBEBEBu);
  EXPECT_EQ(rgbAt(c, 300, 192), 0xA0A0A0u);
  EXPECT_NE(rgbAt(o, 0, 100), 0xEBEBEBu);

  Rodo_Banks::SetCurrentProgram(6);
  cur.render();
  other.render();
  EXPECT_FALSE(cur.Sel);
  EXPECT_TRUE(other.Sel);

  other.show();
  other.GetURodo(1, 128);
  EXPECT_TRUE(other.isHidden());
  EXPECT_EQ(other.G_Prog, 128);
  other.GetURodo(1, 6);
  EXPECT_FALSE(other.isHidden());
}

TEST_F(uRodoTest, AMissingOrShortRecordShowsTheBlankPanelWithBankAndNumber) {
  uRodoClass t;
  t.resize(735, 194);
  t.GetURodo(2, 9);  // no record there
  EXPECT_EQ(firstDifference(t.uMv.copy(0, 16, 601, 178), ZZZZA_Pic.MiniV.copy(0, 0, 601, 178)), "");
  auto rec = std::make_shared<Rodo_Program>();
  Rodo_Banks::Put(2, 9, rec);  // a record without a full program
  t.GetURodo(2, 9);
  EXPECT_EQ(firstDifference(t.uMv.copy(0, 16, 601, 178), ZZZZA_Pic.MiniV.copy(0, 0, 601, 178)), "");
  t.GetURodo(12, 9);  // no such bank
  EXPECT_EQ(firstDifference(t.uMv.copy(0, 16, 601, 178), ZZZZA_Pic.MiniV.copy(0, 0, 601, 178)), "");
  // The title is drawn.
  bool title = false;
  for (int x = 5; x < 60; ++x) title = title || rgbAt(t.uMv, x, 6) != 0x1B1B1Bu;
  EXPECT_TRUE(title);
}

}  // namespace
