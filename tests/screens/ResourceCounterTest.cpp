// The main scene's counters as they read.
#include <gtest/gtest.h>

#include "screens/room/Resource_Egg.h"
#include "screens/room/Resource_Gem.h"

// Both counter formatters are static and take plain numbers, so these tables need no world or
// scene.
TEST(ResourceCounterTest, GemsReadInGroupsOfThreeDigits) {
  struct Case {
    int gems;
    const char* text;
  };
  for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{30500, "30,500"},
                        Case{1234567, "1,234,567"}, Case{-1200, "-1,200"}})
    EXPECT_EQ(Resource_Gem::FormatCount(c.gems), c.text) << c.gems;
}

TEST(ResourceCounterTest, EggsBelowTheCapShowTheTimeToTheNextEgg) {
  struct Case {
    int eggs, seconds;
    const char* text;
  };
  // 425 seconds are 7 minutes and 5 seconds, hence 07:05. At 5 eggs the time is dropped even
  // though 300 seconds are passed in.
  for (const Case& c : {Case{4, 65, "4 (01:05)"}, Case{3, 425, "3 (07:05)"}, Case{0, 1200, "0 (20:00)"},
                        Case{5, 300, "5"}, Case{7, 0, "7"}})
    EXPECT_EQ(Resource_Egg::FormatCount(c.eggs, c.seconds), c.text) << c.eggs << " " << c.seconds;
}
