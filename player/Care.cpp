#include "player/Care.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/DB.h"
#include "engine/Saturating.h"
#include "player/Inventory.h"
#include "player/PlayerState.h"
#include "player/SaveScope.h"

namespace Inventory {

namespace {
using detail::state;
DateTime NowUtc() { return engine::WallClock::NowUtc(); }
}  // namespace

void SetCare(const std::optional<std::string>& careID, int careTime) {
  SaveScope scope;
  state.careCharacterID = careID;
  state.careStartTime = state.careBuyTime = NowUtc();
  state.careExpireTime = AddSeconds(state.careStartTime, careTime);
  state.careNubling.clear();
  state.careGift.clear();
  state.careGiftEgg.clear();
  state.careGiftFurniture.clear();
  SaveScope::Mark(SaveGroup::Care);
}

void UpdateCare() {
  if (!careExist()) return;
  // Written only when a step was applied: the counter calls this every second.
  SaveScope scope;
  if (Nubling::NublingCare()) SaveScope::Mark(SaveGroup::Care);
}

bool IsCarePossible() { return IsCarePossible(NowUtc()); }

bool IsCarePossible(DateTime targetTime) {
  return careExist() && state.careExpireTime > targetTime && state.careStartTime < targetTime;
}

void AddNublingCareLog(const DB::Nubling& nubling, int affection) {
  SaveScope scope;
  int& logged = state.careNubling[nubling.id];
  logged = engine::SaturatingAdd(logged, affection);
  SaveScope::Mark(SaveGroup::Care);
}

void AddCareGift(Global::NublingGift giftType) {
  SaveScope scope;
  if (giftType == Global::NublingGift::Furniture) {
    const DB::Furniture* piece = Nubling::recentGiftFurniture;
    auto& list = state.careGiftFurniture;
    if (piece && std::find(list.begin(), list.end(), piece) == list.end()) list.push_back(piece);
  } else {
    int& count = state.careGift[giftType];
    count = engine::SaturatingAdd(count, 1);
  }
  SaveScope::Mark(SaveGroup::Care);
}

void AddCareEggGift(Global::Grade eggGrade) {
  SaveScope scope;
  int& count = state.careGiftEgg[eggGrade];
  count = engine::SaturatingAdd(count, 1);
  SaveScope::Mark(SaveGroup::Care);
}

bool careExist() { return state.careCharacterID.has_value(); }

int careRemainTime() {
  const double seconds = std::floor(SecondsBetween(NowUtc(), state.careExpireTime));
  return static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(INT32_MAX)));
}

const std::optional<std::string>& careCharacterID() { return state.careCharacterID; }
DateTime careBuyTime() { return state.careBuyTime; }
DateTime careStartTime() { return state.careStartTime; }
DateTime careExpireTime() { return state.careExpireTime; }
const std::map<std::string, int>& careNubling() { return state.careNubling; }
const std::map<Global::NublingGift, int>& careGift() { return state.careGift; }
const std::map<Global::Grade, int>& careGiftEgg() { return state.careGiftEgg; }
const std::vector<const DB::Furniture*>& careGiftFurniture() { return state.careGiftFurniture; }

namespace Nubling {

bool NublingCare() {
  // At most 30 days of cares per Nubling and call: the next call (the counter ticks every second)
  // goes on from where this one stopped, so no save, however odd its dates, can stall a frame.
  constexpr int kMaxStepsPerNubling = 30 * 24 * 3600 / Global::NublingCareDelay;
  SaveScope scope;
  bool applied = false;
  const DateTime now = NowUtc();
  for (auto& [id, nubling] : DB::nubling) {
    if (!nubling->isCollected) continue;
    const DB::LevelData* next = DB::NextAffectionRow(nubling->affectionLevel);
    const int demand = next ? next->demandExp : 0;
    // One care for every whole 300-second interval that starts at the Nubling's last attention (or
    // at the purchase, when later), has ended by now and ends before the expiry.
    for (int step = 0; step < kMaxStepsPerNubling; ++step) {
      if (SecondsBetween(nubling->neglectStartTime, now) <= Global::NublingCareDelay) break;
      if (SecondsBetween(nubling->neglectStartTime, state.careExpireTime) <= Global::NublingCareDelay) break;
      if (nubling->affectionExp >= demand) break;
      const DateTime start = std::max(nubling->neglectStartTime, state.careBuyTime);
      const int magnification = GetBoostMagnification(start);
      const int gain =
          engine::SaturatingMul(DB::obtainAffection.Get(Global::ObtainAffection::CareNubling), magnification);
      AddAffection(*nubling, gain, false);
      AddNublingCareLog(*nubling, gain);
      AddBreederExp(engine::SaturatingMul(DB::obtainExp.Get(Global::ObtainExp::CareNubling), magnification));
      nubling->neglectStartTime = AddSeconds(start, Global::NublingCareDelay);
      applied = true;
    }
    // The day's gift chance is drawn once, as the room draws it; a won gift is made at once and the
    // next day begins. Only while the service runs: an ended one waits for its result to be seen.
    if (IsCarePossible(now) && nubling->isGiftable()) {
      MakeGift(*nubling, true);
      nubling->giftReady = false;
      nubling->UpdateGiftTime(now);
      applied = true;
    }
  }
  if (applied) SaveScope::Mark(SaveGroup::Nubling);
  return applied;
}

}  // namespace Nubling

}  // namespace Inventory
