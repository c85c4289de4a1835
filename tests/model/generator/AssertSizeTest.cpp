/*
 * Checks that AssertSize holds a value inside a minimum and a maximum, and that it tests the
 * minimum first when the two bounds are reversed.
 */
#include <gtest/gtest.h>

#include "model/generator/New_Generat_Module.h"

// When the minimum is above the maximum, the order of the checks decides. 15 in 12..10 is not
// below 12, so the maximum check gives 10. 11 in 12..10 is below 12, so it gives 12.
TEST(AssertSize, LimitsToTheRangeWithTheMinimumTestedFirst) {
  struct Case {
    int64_t value, minimum, maximum, expected;
  };
  const Case cases[] = {
      {5, 10, 20, 10}, {25, 10, 20, 20}, {15, 10, 20, 15}, {15, 12, 10, 10}, {-3, -1, 105, -1}, {11, 12, 10, 12},
  };
  for (const Case& c : cases)
    EXPECT_EQ(New_Generat_Module::AssertSize(c.value, c.minimum, c.maximum), c.expected)
        << c.value << " in " << c.minimum << ".." << c.maximum;
}
