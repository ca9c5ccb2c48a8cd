#include "candy_game.h"

#include <gtest/gtest.h>

TEST(CandyGame, Builds) { EXPECT_EQ(quillot::CandyGame(nullptr).Row(), "0"); }
