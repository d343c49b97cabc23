#pragma once
#include <optional>
#include <vector>

#include "engine/AdService.h"
#include "engine/Curve.h"
#include "engine/Event.h"
#include "screens/rewards/RewardKind.h"
#include "ui/UI_PopupBehaviour.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace DB {
struct LevelData;
}
class ParticleBurst;
class RewardItem;

// The reward popup: a gift box opens, the body pops in over turning lights, waves and twinkling
// stars, and one entry per kind rewarded grows in (gems, Common to Legend eggs, milk, bombs, drinks,
// shoes). A single gift may be doubled by watching an advert. Reused: each opening replaces the
// entries of the last.
class RewardPopup : public UI_PopupBehaviour {
 public:
  engine::Ref<engine::Image> giftBoxAnim;  // optional: the box that shakes and opens first
  float giftBoxAnimDuration = 0;           // seconds the entries wait for the box
  engine::Ref<engine::Group> rewardGroup;  // hides the entries until the box is done
  engine::Ref<engine::GameObject> uiPivot;
  float uiScaleFrom = 0, uiScaleTo = 1, uiScaleDelay = 0, uiScaleDuration = 0;
  engine::Ref<RewardItem> rewardTemplate;  // hidden; its parent receives the entries
  std::vector<engine::Ref<engine::Image>> waves;
  std::vector<float> waveDelays;  // one per wave
  float waveDuration = 1;         // one ring: grows from the box and fades
  float waveScaleTo = 1;
  engine::Ref<engine::GameObject> lightRoot;
  float lightScaleDelay = 0, lightScaleDuration = 0;
  std::vector<engine::Ref<engine::Image>> lightImages;
  std::vector<float> lightRotationSpeed;  // degrees per second, one per light
  engine::Ref<engine::GameObject> starRoot;
  float starScaleDelay = 0, starScaleDuration = 0;
  std::vector<engine::Ref<engine::Image>> starImages;
  std::vector<float> starEffectDelays;  // one per star
  float starTwinkleDuration = 1;
  engine::Curve starTwinkleCurve = engine::Curve::Linear();
  float starTwinkleSizeFrom = 0, starTwinkleSizeTo = 1;
  engine::Ref<ParticleBurst> sparkle;    // bursts as the entries appear
  engine::Ref<engine::Button> adButton;  // the advert double: shown for a single gift only
  engine::Ref<engine::Button> okButton;

  // Raised when the popup closes; callers replace its listeners.
  engine::Event<> onConfirm;
  // Raised on closing after a furniture gift, so the room can bring the new piece in.
  engine::Event<const DB::Furniture&> onGiftFurniture;

  // Grants the rewards of several levels reached at once, summed, and shows the sum.
  void OpenRewardPopup(const std::vector<const DB::LevelData*>& levels);
  // Shows a reward the caller has already granted (a breeder level-up).
  void OpenRewardPopup(const DB::RewardBundle& granted);
  // Shows one gift the caller has already granted, and offers its advert double unless it is
  // furniture. Open it only for a gift really made.
  void OpenRewardPopup(const RewardGift& gift);

  void ShowAds();
  void OnAdResult(engine::AdResult result);
  void ClosePopup() override;

  // The single gift on show, for the advert double; cleared by every opening.
  const std::optional<RewardGift>& lastGift() const { return lastGift_; }
  // The entries shown by the last opening, in order.
  std::vector<RewardItem*> entries() const;

 protected:
  void Update() override;

 private:
  void ClearEntries();
  void SpawnReward(const std::string& sprite, int count);
  void Begin(const std::optional<RewardGift>& gift);
  engine::Routine Reward(DB::RewardBundle bundle, std::optional<RewardGift> gift, float delay);
  engine::Routine GiftBoxRoutine();
  engine::Routine ScaleRoutine(engine::GameObject* target, float delay, float duration, float from, float to);
  engine::Routine WaveRoutine(engine::Image* wave, float delay);
  void StartScaleRoutines();
  engine::RoutineHandle Run(engine::Routine routine);
  void StopShowing();

  std::optional<RewardGift> lastGift_;
  std::vector<engine::RoutineHandle> showing_;  // the running show, stopped by the next opening
  float elapsed_ = 0;
};
