/*
 * Checks the layout helpers with numbers small enough to follow by hand, using real worlds and
 * transforms. The screen size is shared by the whole process, so the test that changes it puts
 * 1440 by 2560 back at its end.
 */
#include <gtest/gtest.h>

#include "data/Utility.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace {

TEST(UtilityLayout, HeightRateStretchesOnlyScreensTallerThanNineBySixteen) {
  struct Case {
    int width, height;
    float rate;
  };
  // 1080 by 2400 gives 2.222 / 1.778 = 1.25. 1600 by 2560 has the lower ratio 1.6, and the rate
  // stays at 1 instead of shrinking.
  for (const Case& c : {Case{1440, 2560, 1}, Case{1080, 2400, (2400.0f / 1080) / (2560.0f / 1440)}, Case{1600, 2560, 1},
                        Case{2560, 1440, 1}}) {
    engine::Screen::SetSize(c.width, c.height);
    EXPECT_FLOAT_EQ(Utility::ReturnHeightRate(), c.rate) << c.width << "x" << c.height;
  }
  engine::Screen::SetSize(1440, 2560);
}

TEST(UtilityLayout, RectToScreenSpaceCentresTheScaledRectangleOnItsPosition) {
  engine::World world;
  engine::GameObject& panel = world.CreateObject("Panel");
  panel.transform().SetLocalScale({2, 2, 1});
  engine::GameObject& element = world.CreateObject("Element", &panel);
  element.transform().MakeRect();
  element.transform().SetSizeDelta({100, 50});
  element.transform().SetLocalScale({1.5f, 1, 1});
  element.transform().SetAnchoredPosition({200, 300});
  // Both scales multiply the size: 100 × 1.5 × 2 = 300 and 50 × 1 × 2 = 100. The position is the
  // corner half a size below the centre.
  const Utility::ScreenRect rect = Utility::RectToScreenSpace(element.transform());
  EXPECT_FLOAT_EQ(rect.size.x, 300);
  EXPECT_FLOAT_EQ(rect.size.y, 100);
  const engine::Vec3 centre = element.transform().position();
  EXPECT_FLOAT_EQ(rect.position.x, centre.x - 150);
  EXPECT_FLOAT_EQ(rect.position.y, centre.y - 50);
}

TEST(UtilityLayout, MoveToTargetBringsTheTargetToTheHorizontalCentre) {
  engine::World world;
  engine::GameObject& strip = world.CreateObject("Room Strip");
  strip.transform().SetLocalPosition({-400, 10, 0});
  engine::GameObject& nubling = world.CreateObject("Nubling", &strip);
  nubling.transform().SetLocalPosition({2000, 500, 0});
  // The nubling starts at -400 + 2000 = 1600, so the strip must shift by -880 to show it at 720.
  Utility::MoveToTarget(strip.transform(), nubling.transform());
  EXPECT_FLOAT_EQ(nubling.transform().position().x, 720);
  EXPECT_FLOAT_EQ(strip.transform().position().y, 10);
}

}  // namespace
