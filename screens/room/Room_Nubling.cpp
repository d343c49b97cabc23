/*
 * Runs a Nubling in the room from two sides: a poll of its state and the player's touches. Show
 * binds the data record, and FollowState then compares what the record calls for with what the
 * bubble was last built for, so a change made elsewhere arrives without a call. A tap on the
 * bubble leads through OnInteraction to a care, a gift or the quiz hook. A press on the body waits
 * in DelayedLoading before it leads to the detail hook; press, drag and release share
 * isDetailLoading.
 */
#include "screens/room/Room_Nubling.h"

#include <cstdlib>
#include <string>

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/Nubling.h"
#include "data/Utility.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureCache.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"
#include "player/InventoryNubling.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/room/NublingDetailLoad.h"
#include "screens/room/RoomHooks.h"
#include "screens/room/RoomManager.h"
#include "shell/SoundManager.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}
void PlaySfx(const ContentNames::SoundName& sound, float delay = 0) {
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, sound, delay);
}
// "Affection +3" / "Affection -3", on the effect's label, and the effect played.
void ShowEffect(engine::Animator* effect, engine::Label* label, const char* sign, int amount) {
  if (label)
    label->text = Utility::GetLocalizedText(std::string(ContentNames::affectionPhrase), "", "") + " " + sign +
                  std::to_string(amount);
  if (effect) effect->Play(Room_Nubling::kEffectState);
}
}  // namespace

void Room_Nubling::Show(DB::Nubling& nubling) {
  // The target is set before the object is activated, because enabling it starts FollowState,
  // which reads the target.
  targetNubling = &nubling;
  gameObject().SetActive(true);
  ShowInteractionButton();
  const std::string picture = nubling.GetNublingSprite_Room();
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->picture = picture;
  transform().SetSizeDelta(engine::PictureCache::NaturalSize(picture));
  transform().SetAnchoredPosition(nubling.anchoredPosition);
  InitInteraction();
  const auto set = engine::Resources::LoadAnimationSet(std::string(ContentNames::nublingAnimationPrefix) + nubling.id);
  // Remembers whether a set was loaded, since PlayNublingAnimation skips its state changes without
  // one.
  hasAnimationSet_ = set.has_value();
  if (engine::Animator* a = animator.get(); a && set) a->SetAnimationSet(set->set());
}

void Room_Nubling::Awake() {
  // Each copy wires its own bubble (a template's listener would act on the template).
  engine::Ref<Room_Nubling> self = this;
  if (engine::Button* bubble = interaction.get())
    bubble->onClick.AddListener([self] {
      if (Room_Nubling* nubling = self.get()) nubling->OnInteraction();
    });
}

void Room_Nubling::OnEnable() { StartRoutine(FollowState()); }

engine::Routine Room_Nubling::FollowState() {
  while (true) {
    // memoInteraction starts at kUnbuilt (-1), which GetInteraction never returns, so the first
    // check with a target always builds the bubble if nothing has built it yet.
    if (targetNubling && GetInteraction() != memoInteraction) InitInteraction();
    co_await engine::WaitSeconds(kPollSeconds);
  }
}

// The order of the checks is the priority: full affection comes before a gift, and a gift before a
// care. A Nubling that is both giftable and careable gives kGift (2), and the care shows once the
// gift no longer applies.
int Room_Nubling::GetInteraction() const {
  if (!targetNubling) return kNone;
  if (targetNubling->isFullAffection()) return kQuiz;
  if (targetNubling->isGiftable()) return kGift;
  if (targetNubling->isCareable()) return kCare;
  return kNone;
}

void Room_Nubling::InitInteraction() {
  if (!targetNubling) return;
  engine::Log::Debug("InitInteraction " + targetNubling->id);
  const int kind = GetInteraction();
  if (engine::Button* bubble = interaction.get()) bubble->gameObject().SetActive(kind != kNone);
  SetActive(quiz, kind == kQuiz);
  SetActive(gift, kind == kGift);
  SetActive(care, kind == kCare);
  // kNone matches none of these three lines, so interactionType keeps its last value; hiding the
  // bubble above is what stops taps in that state.
  if (kind == kQuiz) interactionType = InteractionType::Quiz;
  if (kind == kGift) interactionType = InteractionType::Gift;
  if (kind == kCare) interactionType = InteractionType::Care;
  // Recorded last, so that FollowState stays quiet until the state differs from what was just
  // built.
  memoInteraction = kind;
}

void Room_Nubling::OnInteraction() {
  if (!targetNubling) return;
  switch (interactionType) {
    case InteractionType::Care:
      CareNubling();
      PlaySfx(ContentNames::careNublingSound);
      break;
    case InteractionType::Gift:
      TakeGift();
      break;
    case InteractionType::Quiz:
      if (RoomHooks::openQuiz) RoomHooks::openQuiz(*targetNubling, *this);
      break;
  }
}

void Room_Nubling::CareNubling() {
  // The boost multiplies both affection and breeder experience. With a table value of 3, a boost
  // of 1 gives 3 and the basic effect, while a boost of 2 gives 6 and the boost effect.
  const int boost = Inventory::GetBoostMagnification();
  const int affection = boost * DB::obtainAffection.Get(Global::ObtainAffection::CareNubling);
  Inventory::Nubling::AddAffection(*targetNubling, affection, true);
  Inventory::AddBreederExp(DB::obtainExp.Get(Global::ObtainExp::CareNubling) * boost);
  PlaySfx(ContentNames::affectionUpSound);
  if (boost == 1)
    ShowEffect(careEffect_Basic.get(), careLabel_Basic.get(), "+", affection);
  else
    ShowEffect(careEffect_Boost.get(), careLabel_Boost.get(), "+", affection);
  PlayNublingAnimation(std::string(ContentNames::joyState));
  // Rebuilds the bubble at once, as this care may have changed what the record calls for;
  // otherwise the old offer could stay up until the next poll.
  InitInteraction();
}

void Room_Nubling::TakeGift() {
  // Only a gift really made opens the popup: a day not yet passed gives nothing to show.
  if (Inventory::Nubling::GetGift(*targetNubling, 1, false) && Inventory::Nubling::recentGift) {
    if (RoomManager* room = RoomManager::instance; room && room->rewardPop)
      room->rewardPop->OpenRewardPopup(RewardGift::OfMade(*Inventory::Nubling::recentGift));
    PlaySfx(ContentNames::nublingGiftSound, kGiftSoundDelay);
  }
  InitInteraction();
}

// Shows a loss without changing the stored affection. The amount may come with either sign: 3 and
// -3 both read "-3", because the sign is written separately.
void Room_Nubling::DecreaseAffection(int affection) {
  ShowEffect(careEffect_Decrease.get(), careLabel_Decrease.get(), "-", std::abs(affection));
  PlaySfx(ContentNames::quizHugeWrongSound);
  PlayNublingAnimation(std::string(ContentNames::sadState));
}

void Room_Nubling::PlayNublingAnimation(const std::string& stateName) {
  if (!hasAnimationSet_) return;
  if (engine::Animator* a = animator.get()) a->Play(stateName);
}

void Room_Nubling::ShowInteractionButton() { SetActive(interactionVisibleToggle, true); }
void Room_Nubling::HideInteractionButton() { SetActive(interactionVisibleToggle, false); }

void Room_Nubling::OnPointerDown(const engine::PointerEventData& e) {
  clickPosition = e.position;
  isDetailLoading = true;
  StartRoutine(DelayedLoading());
}

engine::Routine Room_Nubling::DelayedLoading() {
  // The flag is read after the wait because StopPressing clears it but does not end this routine.
  co_await engine::WaitSeconds(detailLoadingDelay);
  if (!isDetailLoading) co_return;
  engine::Ref<Room_Nubling> self = this;
  if (NublingDetailLoad* load = detailLoading.get())
    load->StartLoading([self] {
      if (Room_Nubling* nubling = self.get()) nubling->OnDetailLoadingCompleted();
    });
}

void Room_Nubling::StopPressing() {
  isDetailLoading = false;
  // Also runs on a release after the load has completed or after a pan has already ended the
  // press, so StopLoading can be called with no load under way.
  if (NublingDetailLoad* load = detailLoading.get()) load->StopLoading();
}

void Room_Nubling::OnPointerUp(const engine::PointerEventData&) { StopPressing(); }

// Climbs from the parent upwards and returns the nearest scroll view. Without one the result is
// null, and the drag handlers pass nothing on.
engine::ScrollView* Room_Nubling::Strip() const {
  for (engine::GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* strip = o->GetComponent<engine::ScrollView>()) return strip;
  return nullptr;
}

void Room_Nubling::OnBeginDrag(const engine::PointerEventData& e) {
  if (engine::ScrollView* strip = Strip()) strip->OnBeginDrag(e);
  // The movement that began the drag goes through OnDrag too, so it counts towards the pan
  // distance and moves the strip.
  OnDrag(e);
}

void Room_Nubling::OnDrag(const engine::PointerEventData& e) {
  // Measured from where the finger went down, not from the last event, so slow drags add up. With
  // the limit at 40, a move of (30, 0) keeps the press, while (30, 30) is about 42.4 away and ends
  // it.
  if (isDetailLoading && (e.position - clickPosition).Length() > detailLoadingClickDist) StopPressing();
  if (e.delta.x != 0 || e.delta.y != 0)
    if (engine::ScrollView* strip = Strip()) strip->OnDrag(e);
}

void Room_Nubling::OnEndDrag(const engine::PointerEventData& e) {
  if (engine::ScrollView* strip = Strip()) strip->OnEndDrag(e);
}

void Room_Nubling::OnDetailLoadingCompleted() {
  isDetailLoading = false;
  if (targetNubling && RoomHooks::openDetail) RoomHooks::openDetail(*targetNubling);
}
