// The value texts of the single-parameter adjustment windows.

#include "ToolsFixture.h"
#include "model/generator/Gene_Module.h"

using toolstest::ToolsTest;

namespace {

struct TextCase {
  int64_t index;
  int64_t value;
  int64_t bitres;
  const char* text;
};

class ValueText : public ToolsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ValueText, ReadsTheValueAsTheAdjustmentFieldShowsIt) {
  const TextCase& c = GetParam();
  A_____A.BITRES = c.bitres;
  EXPECT_EQ(Gene_Module::Get_Param_Val(c.index, c.value), c.text) << "index " << c.index << " value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValueText,
    ::testing::Values(
        // continuous values follow the display resolution
        TextCase{32, 65535, 1, "65535"}, TextCase{32, 65535, 256, "255"}, TextCase{32, 255, 256, "0"},
        TextCase{35, 65535, 1, "65535"}, TextCase{95, 24, 1, "24"},
        // centred values truncate toward zero
        TextCase{21, 0, 1, "-32768"}, TextCase{21, 0, 256, "-128"}, TextCase{21, 32768, 1, "0"},
        TextCase{21, 32767, 256, "0"}, TextCase{21, 32512, 256, "-1"}, TextCase{21, 65535, 1, "32767"},
        TextCase{21, 65535, 256, "127"},
        // the two 14-bit fixed values, the resolution plays no part
        TextCase{99, 0, 256, "-64 : -64"}, TextCase{99, 8256, 1, "0 : 0"}, TextCase{101, 16383, 1, "63 : 63"},
        // label tables by the raw step, out of their bounds empty
        TextCase{56, 0, 1, "ON"}, TextCase{56, 1, 1, "OFF"}, TextCase{56, 2, 1, ""}, TextCase{56, -1, 1, ""},
        TextCase{92, 1, 1, "Glide Switch"}, TextCase{94, 255, 1, "OFF"}, TextCase{94, 300, 1, ""},
        // program settings
        TextCase{105, 7, 1, "7"}, TextCase{107, 1, 1, "ON"}, TextCase{110, 0, 1, "OFF"},
        // no text: the unscaled pitch-bend values, the name characters, outside the table
        TextCase{16, 65535, 1, ""}, TextCase{104, 200, 1, ""}, TextCase{111, 3, 1, ""}, TextCase{120, 65, 1, ""},
        TextCase{143, 65, 1, ""}, TextCase{150, 1, 1, ""}, TextCase{-1, 0, 1, ""}));

TEST_F(ToolsTest, PitchBendAmountsReadTheirTable) {
  EXPECT_EQ(Gene_Module::Get_Param_Val(102, 3), A_____A.PITBNDAMT[3]);
  EXPECT_EQ(Gene_Module::Get_Param_Val(103, 3), A_____A.PITBNDAMT[3]);
  EXPECT_FALSE(A_____A.PITBNDAMT[3].empty());
}

}  // namespace
