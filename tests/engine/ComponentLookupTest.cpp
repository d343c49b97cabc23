#include <gtest/gtest.h>

#include "engine/World.h"

namespace {

class Shape : public engine::Component {};
class Round : public Shape {};
class Square final : public Shape {};
// An interface beside the component tree, as pointer handlers are.
class Clickable {
 public:
  virtual ~Clickable() = default;
};
class Knob : public Round, public Clickable {};

}  // namespace

// Lookups remember, per kind of component, whether it is of the kind asked for: each answer must
// stay the one a cast gives, whichever kind was asked about first.
TEST(ComponentLookup, FindsAComponentByItsKindItsBaseOrAnInterfaceWhateverWasAskedBefore) {
  engine::World world;
  engine::GameObject& square = world.CreateObject("square");
  Square& squareShape = square.AddComponent<Square>();
  engine::GameObject& knob = world.CreateObject("knob");
  Knob& knobComponent = knob.AddComponent<Knob>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(square.GetComponent<Round>(), nullptr);
    EXPECT_EQ(square.GetComponent<Shape>(), &squareShape);
    EXPECT_EQ(square.GetComponent<Square>(), &squareShape);
    EXPECT_EQ(square.GetComponent<Clickable>(), nullptr);
    EXPECT_EQ(knob.GetComponent<Round>(), &knobComponent);
    EXPECT_EQ(knob.GetComponent<Shape>(), &knobComponent);
    EXPECT_EQ(knob.GetComponent<Square>(), nullptr);
    EXPECT_EQ(knob.GetComponent<Clickable>(), static_cast<Clickable*>(&knobComponent));
    EXPECT_EQ(knob.GetComponent<Knob>(), &knobComponent);
  }
}
