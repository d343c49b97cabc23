/*
 * Runs the reward show and the advert double. The bundle and gift openings share Begin, which
 * resets the popup and starts the gift box, and then Reward, which waits for the box before it
 * spawns entries and starts the effects. Only the overload taking levels grants anything on
 * opening. The show's routines go through Run, so the next opening can stop them, while Update
 * turns the lights and twinkles the stars separately. lastGift_ links an opening to its advert and
 * to the events raised on closing.
 */
#include "screens/rewards/RewardPopup.h"

#include <algorithm>
#include <cmath>

#include "data/ContentNames.h"
#include "data/LevelData.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "screens/rewards/RewardItem.h"
#include "shell/AdServiceHelper.h"
#include "shell/SoundManager.h"
#include "ui/ParticleBurst.h"

namespace {

constexpr float kGiftBoxWobbleDegrees = 8;  // the box rocks before it opens
constexpr float kGiftBoxWobblesPerSecond = 3;

void SetUniformScale(engine::GameObject& o, float s) { o.transform().SetLocalScale({s, s, 1}); }

}  // namespace

engine::RoutineHandle RewardPopup::Run(engine::Routine routine) {
  engine::RoutineHandle handle = StartRoutine(std::move(routine));
  // Each handle is kept so StopShowing can end the routine; one started without Run would play on
  // into the next show.
  showing_.push_back(handle);
  return handle;
}

void RewardPopup::StopShowing() {
  for (engine::RoutineHandle& handle : showing_) StopRoutine(handle);
  showing_.clear();
}

std::vector<RewardItem*> RewardPopup::entries() const {
  std::vector<RewardItem*> shown;
  const RewardItem* model = rewardTemplate.get();
  if (!model) return shown;
  const engine::GameObject* parent = model->gameObject().parent();
  for (size_t i = 0; parent && i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->child(i);
    // The template shares its parent with the copies, so it is skipped along with hidden children,
    // such as entries just cleared.
    if (child == &model->gameObject() || !child->activeSelf()) continue;
    if (RewardItem* item = child->GetComponent<RewardItem>()) shown.push_back(item);
  }
  return shown;
}

void RewardPopup::ClearEntries() {
  for (RewardItem* item : entries()) {
    // Hidden at once, so the new entries are the only ones listed; removed at the frame's end.
    item->gameObject().SetActive(false);
    world().Destroy(item->gameObject());
  }
}

void RewardPopup::SpawnReward(const std::string& sprite, int count) {
  RewardItem* model = rewardTemplate.get();
  if (!model) return;
  // The copy goes under the template's parent, which is where entries() looks for it.
  engine::GameObject& copy = world().Instantiate(model->gameObject(), model->gameObject().parent());
  copy.GetComponent<RewardItem>()->Show(sprite, count);
}

void RewardPopup::OpenRewardPopup(const std::vector<const DB::LevelData*>& levels) {
  DB::RewardBundle sum;
  for (const DB::LevelData* level : levels)
    if (level) sum += *level;
  // Granted here once; the overload called next only shows the sum. Levels giving 50 and 100 gems
  // appear as a single entry of 150.
  Inventory::GrantRewards(sum);
  OpenRewardPopup(sum);
}

void RewardPopup::OpenRewardPopup(const DB::RewardBundle& granted) {
  Begin(std::nullopt);
  // Without a gift box the delay is 0 and the entries appear straight away.
  Run(Reward(granted, std::nullopt, giftBoxAnim.get() ? giftBoxAnimDuration : 0));
}

void RewardPopup::OpenRewardPopup(const RewardGift& gift) {
  Begin(gift);
  Run(Reward({}, gift, giftBoxAnim.get() ? giftBoxAnimDuration : 0));
}

void RewardPopup::Begin(const std::optional<RewardGift>& gift) {
  // Every opening starts from nothing: the last gift never carries over to a level reward.
  lastGift_ = gift;
  if (engine::Button* ad = adButton.get()) {
    // Shown only for a gift that can be doubled; a bundle arrives here with no gift, which hides
    // the button.
    ad->gameObject().SetActive(gift && gift->doubles());
    ad->interactable = true;
  }
  UI_PopupBehaviour::OpenPopup();
  // The old show stops before its entries are cleared, because a Reward still waiting out its
  // delay would otherwise add old entries to the new show. It also has to come before the Run
  // calls below, whose handles it would stop too.
  StopShowing();
  ClearEntries();
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, ContentNames::openPopupSound);
  if (engine::Group* group = rewardGroup.get()) group->alpha = 0;
  if (giftBoxAnim.get()) Run(GiftBoxRoutine());
}

engine::Routine RewardPopup::Reward(DB::RewardBundle bundle, std::optional<RewardGift> gift, float delay) {
  // The bundle and gift are taken by value because the caller's own may be gone when this wait
  // ends.
  if (delay > 0) co_await engine::WaitSeconds(delay);
  if (engine::Group* group = rewardGroup.get()) group->alpha = 1;
  StartScaleRoutines();
  if (gift) {
    SpawnReward(gift->picture(), gift->count);
  } else {
    // The fixed order decides the list, and kinds with a count of 0 get no entry.
    for (RewardKind kind : kRewardOrder)
      if (const int count = CountOf(bundle, kind); count > 0) SpawnReward(RewardPicture(kind), count);
  }
  if (ParticleBurst* burst = sparkle.get()) burst->Play();
  // A wave with no delay of its own starts at once.
  for (size_t i = 0; i < waves.size(); ++i) Run(WaveRoutine(waves[i].get(), i < waveDelays.size() ? waveDelays[i] : 0));
}

engine::Routine RewardPopup::GiftBoxRoutine() {
  engine::Image* box = giftBoxAnim.get();
  box->gameObject().SetActive(true);
  box->picture = ContentNames::giftBoxClosedPicture;
  for (float t = 0; t < giftBoxAnimDuration; t += static_cast<float>(engine::kFrameSeconds)) {
    // Three swings a second, 8 degrees each way: at t = 1/12 s the sine is 1 and the box leans the
    // full 8 degrees.
    const float angle = kGiftBoxWobbleDegrees * std::sin(t * kGiftBoxWobblesPerSecond * 2 * 3.14159265f);
    box->transform().SetLocalEulerAngles({0, 0, angle});
    co_await engine::WaitFrame{};
  }
  // Set upright again, since the loop can end in mid-swing.
  box->transform().SetLocalEulerAngles({0, 0, 0});
  box->picture = ContentNames::giftBoxOpenPicture;
}

void RewardPopup::StartScaleRoutines() {
  Run(ScaleRoutine(uiPivot.get(), uiScaleDelay, uiScaleDuration, uiScaleFrom, uiScaleTo));
  Run(ScaleRoutine(lightRoot.get(), lightScaleDelay, lightScaleDuration, 0, 1));
  Run(ScaleRoutine(starRoot.get(), starScaleDelay, starScaleDuration, 0, 1));
}

engine::Routine RewardPopup::ScaleRoutine(engine::GameObject* target, float delay, float duration, float from,
                                          float to) {
  if (!target) co_return;
  // Hidden at scale 0 during the delay, even when `from` is larger.
  SetUniformScale(*target, 0);
  if (delay > 0) co_await engine::WaitSeconds(delay);
  for (float t = 0; t < 1;) {
    t = duration > 0 ? std::min(1.0f, t + static_cast<float>(engine::kFrameSeconds) / duration) : 1.0f;
    SetUniformScale(*target, from + (to - from) * t);
    co_await engine::WaitFrame{};
  }
}

engine::Routine RewardPopup::WaveRoutine(engine::Image* wave, float delay) {
  if (!wave) co_return;
  wave->SetEnabled(false);
  if (delay > 0) co_await engine::WaitSeconds(delay);
  wave->SetEnabled(true);
  // A ring that keeps rolling out from the box while the popup is up.
  while (true) {
    for (float t = 0; t < 1; t += static_cast<float>(engine::kFrameSeconds) / waveDuration) {
      // At t = 0.5 the ring has half its final size and half its opacity. The outer loop has no
      // end of its own, so the routine lasts until it is stopped from outside.
      SetUniformScale(wave->gameObject(), waveScaleTo * t);
      wave->SetAlpha(1 - t);
      co_await engine::WaitFrame{};
    }
  }
}

void RewardPopup::Update() {
  const float dt = static_cast<float>(engine::kFrameSeconds);
  elapsed_ += dt;
  for (size_t i = 0; i < lightImages.size() && i < lightRotationSpeed.size(); ++i)
    if (engine::Image* light = lightImages[i].get()) {
      engine::Vec3 e = light->transform().localEulerAngles();
      // The remainder keeps the angle from growing without limit: 355 degrees turned by 10 becomes
      // 5.
      light->transform().SetLocalEulerAngles({e.x, e.y, std::fmod(e.z + lightRotationSpeed[i] * dt, 360.0f)});
    }
  // Guards the division below; with no duration the stars keep their present size.
  if (starTwinkleDuration <= 0) return;
  for (size_t i = 0; i < starImages.size(); ++i)
    if (engine::Image* star = starImages[i].get()) {
      const float delay = i < starEffectDelays.size() ? starEffectDelays[i] : 0;
      const float cycle = (elapsed_ + delay) / starTwinkleDuration;
      // The fraction of the cycle, from 0 up to 1: 2.5 s elapsed with a 0.25 s delay and a 1 s
      // duration gives 2.75, so p is 0.75.
      const float p = cycle - std::floor(cycle);
      SetUniformScale(star->gameObject(),
                      starTwinkleSizeFrom + (starTwinkleSizeTo - starTwinkleSizeFrom) * starTwinkleCurve.Evaluate(p));
    }
}

void RewardPopup::ShowAds() {
  // Covers level rewards, which have no last gift, as well as furniture and a gift already
  // doubled.
  if (!lastGift_ || !lastGift_->doubles()) return;
  // One double per gift: the button goes grey while the advert plays.
  if (engine::Button* ad = adButton.get()) ad->interactable = false;
  // The callback may run after the popup is gone, so it holds a Ref it can test and its own copy
  // of the gift instead of `this`.
  engine::Ref<RewardPopup> self = this;
  const RewardGift gift = *lastGift_;
  AdServiceHelper::ShowRewardedAd([self, gift](engine::AdResult result) {
    if (RewardPopup* popup = self.get()) {
      popup->OnAdResult(result);
    } else if (result == engine::AdResult::Finished) {
      // The popup went while the advert played; the double it paid for is still the player's.
      GrantReward(gift.kind, gift.count);
    }
  });
}

void RewardPopup::OnAdResult(engine::AdResult result) {
  if (result == engine::AdResult::Finished && lastGift_ && lastGift_->doubles()) {
    // The caller has granted the gift once already, so the same count again makes the double: 5
    // shown and 5 more here give 10.
    GrantReward(lastGift_->kind, lastGift_->count);
    lastGift_.reset();  // doubled once
  }
  // The popup closes whatever the advert's result; without a finished one nothing extra is
  // granted.
  ClosePopup();
}

void RewardPopup::ClosePopup() {
  // Closing a popup that is not open raises no events.
  if (!isOpend()) return;
  UI_PopupBehaviour::ClosePopup();
  // The furniture event comes before onConfirm, so the piece has been announced by the time the
  // confirm listeners run.
  if (lastGift_ && lastGift_->kind == RewardKind::Furniture && lastGift_->furniture)
    onGiftFurniture.Invoke(*lastGift_->furniture);
  onConfirm.Invoke();
}
