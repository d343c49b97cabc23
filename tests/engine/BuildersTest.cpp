/*
 * Registers building callbacks under path strings and builds from them, checking where the results
 * land in the world. Registration and building go through static calls rather than through a
 * World, so each test uses paths of its own.
 */
#include "engine/Builders.h"

#include <gtest/gtest.h>

#include "engine/World.h"

using namespace engine;

TEST(Builders, BuildsRegisteredTemplatesUnderTheirParent) {
  World world;
  int builds = 0;
  Builders::Register("Prefabs/Test/Badge", [&](World& w, GameObject* parent) {
    ++builds;
    GameObject& badge = w.CreateObject("Badge", parent);
    badge.CreateChild("Star");
    return &badge;
  });
  GameObject& canvas = world.CreateObject("Canvas");
  GameObject* first = Builders::Build("Prefabs/Test/Badge", world, &canvas);
  GameObject* second = Builders::Build("Prefabs/Test/Badge", world, &canvas);
  ASSERT_TRUE(first && second);
  // Nothing is cached between builds: the callback runs again and gives a second Badge beside the
  // first, even under the same name.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->parent(), &canvas);
  EXPECT_EQ(canvas.childCount(), 2u);
  EXPECT_TRUE(world.Find("Canvas/Badge/Star"));
  EXPECT_EQ(builds, 2);
}

TEST(Builders, AMissingPathGivesNone) {
  World world;
  EXPECT_FALSE(Builders::Find("Prefabs/Test/Nothing"));
  EXPECT_EQ(Builders::Build("Prefabs/Test/Nothing", world), nullptr);
  // A failed build must leave the world as it was, without a half-made root object.
  EXPECT_EQ(world.rootCount(), 0u);
}

TEST(Builders, ALaterRegistrationReplacesTheEarlierOne) {
  World world;
  Builders::Register("Scenes/Test", [](World& w, GameObject*) { return &w.CreateObject("Old"); });
  Builders::Register("Scenes/Test", [](World& w, GameObject*) { return &w.CreateObject("New"); });
  EXPECT_EQ(Builders::Build("Scenes/Test", world)->name(), "New");
}
