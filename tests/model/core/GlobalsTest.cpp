/*
 * Checks that reset on A_____A and ZZZZA empties the queue, zeroes BITRES and Midi_CH, clears MacX
 * and the category labels, and that Rodo_Banks::Slot(8, 127) reads as null.
 */
#include <gtest/gtest.h>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"

TEST(Globals, StartEmptyAndResetClearsEverything) {
  A_____A.reset();
  ZZZZA.reset();
  EXPECT_TRUE(A_____A.QHEAD.empty());
  EXPECT_EQ(A_____A.BITRES, 0);
  EXPECT_FALSE(ZZZZA.MacX);
  A_____A.Midi_CH = 5;
  A_____A.CatLabel[3] = "Bass";
  A_____A.reset();
  EXPECT_EQ(A_____A.Midi_CH, 0);
  EXPECT_TRUE(A_____A.CatLabel[3].empty());
  EXPECT_EQ(Rodo_Banks::Slot(8, 127), nullptr);
}
