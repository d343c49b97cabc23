/*
 * Runs a ring of eggs over a fixed set of places: the list keeps its order, and one offset,
 * currentEggIndex, says which place an egg takes. The start-up routine records those places, and
 * until then presses and ShowGrade have no effect. A swipe, noticed in Update, or a short tap,
 * noticed on release, changes the offset and starts a move per egg, while ShowGrade changes it and
 * places the eggs at once. Both ways announce the selection through onEggSelect and refresh the
 * label and hatch button from the stock.
 */
#include "screens/hatch/SelectEgg.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "data/EnumNames.h"
#include "data/Utility.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HitTest.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "shell/SoundManager.h"

namespace {
constexpr int kCenterSlot = 1;
}  // namespace

void SelectEgg::Start() { StartRoutine(StartUp()); }

engine::Routine SelectEgg::StartUp() {
  co_await engine::WaitSeconds(kStartDelay);
  // Leaving here keeps `positions` empty, so isReady() stays false and the carousel goes on
  // ignoring presses.
  if (eggs.size() < 2 || !eggs[kCenterSlot]) co_return;
  const Global::Grade first = GradeOf(*eggs[kCenterSlot]);
  onEggSelect.Invoke(first);
  UpdateEggGrade(first);
  positions.clear();
  scales.clear();
  for (const engine::Ref<engine::Image>& egg : eggs) {
    const engine::Transform& t = egg->transform();
    positions.push_back(t.localPosition());
    scales.push_back(t.localScale());
  }
  // This has to follow the recording above, because ShowGrade returns early while there are no
  // slots.
  if (OpeningGrade() != first) ShowGrade(OpeningGrade());
}

Global::Grade SelectEgg::OpeningGrade() const {
  const Global::Grade listed = eggs.size() > kCenterSlot && eggs[kCenterSlot] ? GradeOf(*eggs[kCenterSlot]) : Global::Grade::Common;
  if (Inventory::GetEggCount(listed) > 0) return listed;
  // With no Common or Rare egg but three Epic ones, this gives Epic, provided the carousel has an
  // Epic egg to show. With no stock at all the listed grade is kept, and its count of 0 greys the
  // hatch button.
  for (Global::Grade grade : {Global::Grade::Common, Global::Grade::Rare, Global::Grade::Epic, Global::Grade::Legend})
    if (Inventory::GetEggCount(grade) > 0 && EggOf(grade)) return grade;
  return listed;
}

void SelectEgg::ShowGrade(Global::Grade grade) {
  if (!isReady()) return;
  // Solves (i + currentEggIndex) mod count = 1 for the offset: of four eggs, egg 3 needs Wrap(4 +
  // 1 - 3, 4) = 2, and (3 + 2) mod 4 = 1.
  for (int i = 0; i < Count(); ++i)
    if (eggs[i] && GradeOf(*eggs[i]) == grade) currentEggIndex = Wrap(Count() + kCenterSlot - i, Count());
  ForEachEggToItsSlot([this](int i, int slot) {
    eggs[i]->transform().SetLocalPosition(positions[slot]);
    eggs[i]->transform().SetLocalScale(scales[slot]);
  });
  onEggSelect.Invoke(grade);
  UpdateEggGrade(grade);
}

void SelectEgg::DrawInSlotOrder() {
  // Smaller (farther) eggs are drawn first, so the egg going behind passes behind the others.
  std::vector<int> order(eggs.size());
  std::iota(order.begin(), order.end(), 0);
  // Compares the scales of the slots the eggs are going to, not their present scales, so the order
  // is right from the first frame of a move. Each egg is then made last sibling in turn, which
  // leaves the largest in front.
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return scales[Wrap(a + currentEggIndex, Count())].x < scales[Wrap(b + currentEggIndex, Count())].x;
  });
  for (int i : order)
    if (eggs[i]) eggs[i]->gameObject().SetAsLastSibling();
}

// The object's name is the only link between an egg and its grade; a name that does not parse is
// logged and counts as Common.
Global::Grade SelectEgg::GradeOf(const engine::Image& egg) {
  if (auto grade = Global::ParseEnum<Global::Grade>(egg.gameObject().name())) return *grade;
  engine::Log::Error("hatch carousel: the egg \"" + egg.gameObject().name() + "\" is not named after a grade");
  return Global::Grade::Common;
}

Global::Grade SelectEgg::centredGrade() const {
  for (int i = 0; i < Count(); ++i)
    if (Wrap(i + currentEggIndex, Count()) == kCenterSlot && eggs[i]) return GradeOf(*eggs[i]);
  return Global::Grade::Common;
}

engine::Image* SelectEgg::EggOf(Global::Grade grade) const {
  for (const engine::Ref<engine::Image>& egg : eggs)
    if (egg && GradeOf(*egg) == grade) return egg.get();
  return nullptr;
}

void SelectEgg::UpdateEggGrade(Global::Grade grade) {
  const int count = Inventory::GetEggCount(grade);
  if (engine::Label* label = eggName.get()) {
    // The grade as the player reads it: its egg's localized name ("일반 알 x5").
    const std::string name = Utility::GetLocalizedText(std::string(Global::EnumName(grade)) + " Egg", "", "");
    label->text = (name.empty() ? std::string(Global::EnumName(grade)) : name) + " x" + std::to_string(count);
  }
  if (engine::Button* button = hatchButton.get()) button->interactable = count > 0;
}

void SelectEgg::OnPointerDown(const engine::PointerEventData& data) {
  if (!isReady() || !interactable) return;
  isDrag = true;
  clickStartTime = world().time();
  // Resetting both points keeps Update from measuring this press against where the last one ended.
  clickedPosition = pointerPosition_ = data.position;
}

void SelectEgg::OnDrag(const engine::PointerEventData& data) { pointerPosition_ = data.position; }

void SelectEgg::Update() {
  if (!isDrag || Count() == 0) return;
  // Pressing at x = 500 and dragging to 400 gives 100, over the default 80, so from offset 0 the
  // offset wraps to 3 and egg 2 of four lands in slot (2 + 3) mod 4 = 1. Exactly 80 is not yet a
  // swipe.
  const float d = clickedPosition.x - pointerPosition_.x;
  if (d > slideSensitive) {
    currentEggIndex = Wrap(currentEggIndex - 1, Count());  // moved left: the right egg comes in
  } else if (d < -slideSensitive) {
    currentEggIndex = Wrap(currentEggIndex + 1, Count());
  } else {
    return;
  }
  // One press steps once, however far it swipes.
  isDrag = false;
  UpdateEggTransform();
}

void SelectEgg::OnPointerUp(const engine::PointerEventData& data) {
  // A swipe has already cleared isDrag, so its release is not taken for a tap as well.
  if (!isDrag) return;
  isDrag = false;
  if (world().time() - clickStartTime >= clickTime) return;
  for (int i = 0; i < Count(); ++i) {
    if (!eggs[i] || Wrap(i + currentEggIndex, Count()) == kCenterSlot) continue;
    // A generous box: twice the egg's drawn size, so a small side egg is easy to hit.
    engine::Vec2 c[4];
    // Corners 0 and 2 are opposite; the edges 0-1 and 0-3 give the full width and height, used
    // below as half sizes. Where two boxes overlap, the earlier egg in the list wins.
    engine::WorldCorners(eggs[i]->gameObject(), c);
    const engine::Vec2 centre = (c[0] + c[2]) * 0.5f;
    const float halfWidth = (c[1] - c[0]).Length();
    const float halfHeight = (c[3] - c[0]).Length();
    if (std::abs(data.position.x - centre.x) < halfWidth && std::abs(data.position.y - centre.y) < halfHeight) {
      currentEggIndex = Wrap(Count() + kCenterSlot - i, Count());
      UpdateEggTransform();
      return;
    }
  }
}

bool SelectEgg::isMoving() const {
  // Finished moves stay in the list until the next placement, so each handle has to be asked.
  return std::any_of(moves_.begin(), moves_.end(), [this](engine::RoutineHandle move) { return IsRoutineRunning(move); });
}

void SelectEgg::UpdateEggTransform() {
  ForEachEggToItsSlot([this](int i, int slot) {
    moves_.push_back(StartRoutine(EggMoveRoutine(eggs[i], positions[slot], scales[slot], slot == kCenterSlot)));
  });
}

void SelectEgg::ForEachEggToItsSlot(const std::function<void(int egg, int slot)>& place) {
  // An old move left running would write the same transforms as the new placement. Callers set
  // currentEggIndex first, since both the drawing order and the slots are worked out from it.
  for (engine::RoutineHandle& move : moves_) StopRoutine(move);
  moves_.clear();
  DrawInSlotOrder();
  for (int i = 0; i < Count(); ++i)
    if (eggs[i]) place(i, Wrap(i + currentEggIndex, Count()));
}

// Starts from wherever the egg is now, so a move that cuts another short continues without a jump.
// The centre egg's grade is announced as the move begins, not when it arrives.
engine::Routine SelectEgg::EggMoveRoutine(engine::Ref<engine::Image> egg, engine::Vec3 targetPosition,
                                          engine::Vec3 targetScale, bool isCenterEgg) {
  engine::Transform& t = egg->transform();
  const engine::Vec3 startPosition = t.localPosition();
  const engine::Vec3 startScale = t.localScale();
  if (isCenterEgg) {
    const Global::Grade grade = GradeOf(*egg);
    onEggSelect.Invoke(grade);
    SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, ContentNames::selectEggSound);
    UpdateEggGrade(grade);
  }
  float progress = 0;
  while (true) {
    // Looked up again each frame, as the egg may have gone while the routine was waiting.
    engine::Image* image = egg.get();
    if (!image) co_return;
    // The centred egg is drawn in front of the others all the way.
    if (isCenterEgg) image->gameObject().SetAsLastSibling();
    // MoveTowards stops at exactly 1, so the last step evaluates the curve at its end; at 60
    // frames a second the default 0.28 s takes 17 steps.
    progress = engine::MoveTowards(progress, 1, static_cast<float>(engine::World::deltaTime()) / duration);
    const float k = moveCurve.Evaluate(progress);
    image->transform().SetLocalPosition(engine::Lerp(startPosition, targetPosition, k));
    image->transform().SetLocalScale(engine::Lerp(startScale, targetScale, k));
    if (progress >= 1) co_return;
    co_await engine::WaitFrame{};
  }
}

