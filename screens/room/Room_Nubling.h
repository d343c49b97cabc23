#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"

namespace DB {
class Nubling;
}
namespace engine {
class Animator;
class Button;
class GameObject;
class Label;
class ScrollView;
}  // namespace engine
class NublingDetailLoad;

// A collected Nubling standing in the room: its picture and animation, the bubble that offers a care,
// a gift or a quiz as its state calls for, and the long press that leads to its detail. Drags pass on
// to the room strip, so the room pans under a finger that went down on a Nubling.
class Room_Nubling : public engine::ClonableComponent<Room_Nubling>,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
 public:
  enum class InteractionType { Care = 0, Gift = 1, Quiz = 2 };
  // What the bubble offers (memoInteraction and GetInteraction).
  static constexpr int kNone = 0, kQuiz = 1, kGift = 2, kCare = 3, kUnbuilt = -1;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Button> interaction;
  engine::Ref<engine::GameObject> interactionVisibleToggle;  // hidden while the camera runs
  engine::Ref<engine::GameObject> care, gift, quiz;
  engine::Ref<engine::Animator> careEffect_Basic, careEffect_Boost, careEffect_Decrease;
  engine::Ref<engine::Label> careLabel_Basic, careLabel_Boost, careLabel_Decrease;
  engine::Ref<NublingDetailLoad> detailLoading;
  float detailLoadingDelay = 0.3f;    // a tap never starts the ring
  float detailLoadingClickDist = 40;  // canvas units; farther is a pan, not a press

  DB::Nubling* targetNubling = nullptr;
  InteractionType interactionType = InteractionType::Care;
  int memoInteraction = kUnbuilt;
  bool isDetailLoading = false;
  engine::Vec2 clickPosition{};

  static constexpr const char* kEffectState = "Effect";
  static constexpr float kPollSeconds = 0.1f;
  static constexpr float kGiftSoundDelay = 1.8f;  // as the gift box opens

  // Shows this copy for a Nubling: picture, place, bubble and animation set.
  void Show(DB::Nubling& nubling);

  void OnInteraction();
  void InitInteraction();
  int GetInteraction() const;
  void DecreaseAffection(int affection);
  void PlayNublingAnimation(const std::string& stateName);
  void ShowInteractionButton();
  void HideInteractionButton();

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnBeginDrag(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnEndDrag(const engine::PointerEventData& e) override;
  engine::Routine DelayedLoading();
  void OnDetailLoadingCompleted();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void CareNubling();
  void TakeGift();
  void StopPressing();
  engine::Routine FollowState();
  engine::ScrollView* Strip() const;
  bool hasAnimationSet_ = false;
};
