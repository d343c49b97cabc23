#pragma once
#include <functional>
#include <vector>

#include "data/Global.h"
#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

// The egg carousel of the hatch screen: one egg per grade standing in slots, slot 1 in the centre.
// A swipe steps the eggs one slot, a tap on a side egg brings it to the centre; the centred egg is
// the selected grade. The slots are the eggs' own places when the carousel starts. The eggs share
// one parent, whose child order is their drawing order: the centred egg is drawn last, in front.
class SelectEgg : public engine::Component, public engine::PointerDownHandler,
                  public engine::PointerUpHandler, public engine::DragHandler {
 public:
  // One per grade; each egg's object is named after its grade ("Common", "Rare", "Epic", "Legend").
  std::vector<engine::Ref<engine::Image>> eggs;
  engine::Ref<engine::Label> eggName;  // "{0} x{1}": the centred grade and its egg count
  float slideSensitive = 80;           // canvas units of sideways travel that make a swipe
  engine::Curve moveCurve = engine::Curve::EaseOutCubic();
  float duration = 0.28f;   // seconds for an egg to reach its new slot
  float clickTime = 0.25f;  // the longest press, in seconds, that is still a tap
  engine::Ref<engine::Button> hatchButton;  // usable only while the centred grade has eggs
  engine::Event<Global::Grade> onEggSelect;
  // Cleared when the hatch screen launches, so the choice cannot change under the launch.
  bool interactable = true;

  static constexpr double kStartDelay = 0.3;  // the hatch screen's opening animation ends first

  std::vector<engine::Vec3> positions;  // the slots: local position and scale of egg k at start
  std::vector<engine::Vec3> scales;
  int currentEggIndex = 0;  // egg i stands in slot (i + currentEggIndex) mod count

  engine::Vec2 clickedPosition{};
  double clickStartTime = 0;
  bool isDrag = false;

  void UpdateEggGrade(Global::Grade grade);
  // The grade the carousel opens on: the second egg's, or — when there is none of it — the first
  // grade that has an egg, so a new visit never opens on an egg that cannot be hatched.
  Global::Grade OpeningGrade() const;
  // Puts the grade's egg in the centre at once (no move, no sound) and selects it.
  void ShowGrade(Global::Grade grade);
  void UpdateEggTransform();
  bool isReady() const { return !positions.empty(); }
  bool isMoving() const;
  // The grade of the egg standing in the centre slot.
  Global::Grade centredGrade() const;
  // The egg of a grade, or none.
  engine::Image* EggOf(Global::Grade grade) const;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine StartUp();
  engine::Routine EggMoveRoutine(engine::Ref<engine::Image> egg, engine::Vec3 targetPosition, engine::Vec3 targetScale,
                                 bool isCenterEgg);
  static Global::Grade GradeOf(const engine::Image& egg);
  void DrawInSlotOrder();
  // Stops the moves under way, orders the eggs for drawing and hands each egg its slot.
  void ForEachEggToItsSlot(const std::function<void(int egg, int slot)>& place);
  int Count() const { return static_cast<int>(eggs.size()); }
  static int Wrap(int index, int count) { return ((index % count) + count) % count; }

  engine::Vec2 pointerPosition_{};
  std::vector<engine::RoutineHandle> moves_;
};
