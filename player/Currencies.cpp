/*
 * Keeps the player's gems, eggs, items and timed boosts in the shared state object. Gem, egg and
 * item counts grow through AddToCount, and spends check the stock first; both mark a save group
 * inside a SaveScope, so a refused change writes nothing. Eggs also refill with time, without a
 * running timer: UpdateEggData works out the finished periods from eggChargeStartTime when the
 * total or a remaining time is asked for. Boosts store only their expiry, which readers compare
 * with the clock.
 */
#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Saturating.h"
#include "player/Inventory.h"
#include "player/PlayerState.h"
#include "player/RefusedAmount.h"
#include "player/SaveScope.h"

namespace Inventory {

namespace {

using detail::RefusedNegative;
using detail::state;
using engine::SaturatingAdd;
using engine::SaturatingCast;

// Saturates so that huge counts cannot wrap to a negative total and pass for room under the cap.
int EggTotal() {
  int total = 0;
  for (const auto& [grade, count] : state.eggRemain) total = SaturatingAdd(total, count);
  return total;
}

// Adds to a count, held at the largest int; the group is saved only when the count changed.
void AddToCount(int& count, int amount, SaveGroup group) {
  const int before = count;
  count = SaturatingAdd(count, amount);
  if (count != before) SaveScope::Mark(group);
}

// In 64 bits: while the eggs are full the period does not advance, so after a long time away (or a
// clock set far off) the remainder is far outside an int.
long long ChargeRemainSeconds() {
  // The refill runs first, so below the cap less than one period has elapsed: 500.9 s truncates to
  // 500 and leaves 700.
  UpdateEggData();
  const double elapsed = SecondsBetween(state.eggChargeStartTime, engine::WallClock::NowUtc());
  return EGG_CHARGETIME - SaturatingCast<long long>(std::trunc(elapsed));
}

}  // namespace

// --- Gems ---

int gemRemain() { return state.gemRemain; }

void AddGem(int gemCount) {
  if (RefusedNegative("AddGem", gemCount)) return;
  SaveScope scope;
  AddToCount(state.gemRemain, gemCount, SaveGroup::Gem);
}

bool IsGemEnough(int gemCount) { return state.gemRemain >= gemCount; }

// Spending zero gems succeeds without a save.
bool UsingGem(int useCount) {
  if (RefusedNegative("UsingGem", useCount) || state.gemRemain < useCount) return false;
  if (useCount == 0) return true;
  SaveScope scope;
  state.gemRemain -= useCount;
  SaveScope::Mark(SaveGroup::Gem);
  return true;
}

// --- Eggs ---

int eggRemain() {
  UpdateEggData();
  return EggTotal();
}

int GetEggCount(Global::Grade eggGrade) {
  auto count = state.eggRemain.find(eggGrade);
  return count == state.eggRemain.end() ? 0 : count->second;
}

const std::map<Global::Grade, int>& eggRemainByGrade() { return state.eggRemain; }

// There is no cap here: granted eggs can lift the total past EGG_MAX, and the charge start time is
// left alone.
void AddEgg(Global::Grade eggGrade, int count) {
  if (RefusedNegative("AddEgg", count)) return;
  SaveScope scope;
  AddToCount(state.eggRemain[eggGrade], count, SaveGroup::Egg);
}

// Going from 5 eggs to 4 starts a new period; going from 4 to 3 leaves the running one alone, so
// progress towards the next egg is kept.
bool UsingEgg(Global::Grade eggGrade) {
  if (GetEggCount(eggGrade) <= 0) return false;
  SaveScope scope;
  // The refill period starts when the eggs drop below the cap.
  if (EggTotal() == EGG_MAX) state.eggChargeStartTime = engine::WallClock::NowUtc();
  state.eggRemain[eggGrade] -= 1;
  SaveScope::Mark(SaveGroup::Egg);
  return true;
}

Global::Grade RefillEgg() {
  const DB::RefillEgg* chances = DB::refillEgg.Find(state.breederLevel);
  if (!chances) engine::Log::Warning("no egg refill row for breeder level " + std::string(Global::EnumName(state.breederLevel)));
  const Global::Grade grade = chances ? chances->GetGrade() : Global::Grade::Common;
  AddEgg(grade, 1);
  return grade;
}

// With 2 eggs and 3000 s elapsed, two periods are done: two eggs are added, the start moves on by
// 2400 s and 600 s count towards the next egg. With 4 eggs only one is added.
void UpdateEggData() {
  int total = EggTotal();
  if (total >= EGG_MAX) return;  // the period does not advance while the eggs are full
  const auto elapsed = SaturatingCast<long long>(SecondsBetween(state.eggChargeStartTime, engine::WallClock::NowUtc()));
  if (elapsed < EGG_CHARGETIME) return;
  SaveScope scope;
  const long long periods = elapsed / EGG_CHARGETIME;
  // The partial period counts on; periods that pass at the cap are lost.
  state.eggChargeStartTime = AddSeconds(state.eggChargeStartTime, static_cast<double>(periods * EGG_CHARGETIME));
  for (long long i = 0; i < periods && total < EGG_MAX; ++i, ++total) RefillEgg();
  SaveScope::Mark(SaveGroup::Egg);
}

int eggChargeRemainTime() { return SaturatingCast<int>(ChargeRemainSeconds()); }

int eggFullChargeTime() {
  // Must come before EggTotal, because it applies the refill that is due. With 2 eggs and 700 s
  // left the result is 700 + 2 * 1200 = 3100.
  const long long remain = ChargeRemainSeconds();
  const int total = EggTotal();
  if (total >= EGG_MAX) return 0;
  return SaturatingCast<int>(remain + static_cast<long long>(EGG_MAX - 1 - total) * EGG_CHARGETIME);
}

DateTime eggChargeStartTime() { return state.eggChargeStartTime; }

// --- Items ---

const std::map<Global::ItemType, int>& itemRemain() { return state.itemRemain; }

bool IsItemExist(Global::ItemType itemType) {
  auto count = state.itemRemain.find(itemType);
  return count != state.itemRemain.end() && count->second != 0;
}

bool UsingItem(Global::ItemType itemType) {
  auto count = state.itemRemain.find(itemType);
  if (count == state.itemRemain.end() || count->second <= 0) return false;
  SaveScope scope;
  count->second -= 1;
  SaveScope::Mark(SaveGroup::Item);
  return true;
}

void AddItem(Global::ItemType itemType, int count) {
  if (RefusedNegative("AddItem", count)) return;
  SaveScope scope;
  AddToCount(state.itemRemain[itemType], count, SaveGroup::Item);
}

// --- Boosts ---

void AddBoost(int magnification, int boostTime) {
  // The smaller of the two is negative when either is, so one check covers both.
  if (RefusedNegative("AddBoost", std::min(magnification, boostTime))) return;
  SaveScope scope;
  const DateTime now = engine::WallClock::NowUtc();
  auto entry = state.expBoost.find(magnification);
  const bool isNew = entry == state.expBoost.end();
  // A boost with 100 s left extended by 60 s ends in 160 s; an expired one ends 60 s from now.
  const DateTime from = isNew ? now : std::max(entry->second, now);
  const DateTime expiry = AddSeconds(from, boostTime);
  if (!isNew && entry->second == expiry) return;
  state.expBoost[magnification] = expiry;
  SaveScope::Mark(SaveGroup::Item);
}

int GetBoostMagnification() { return GetBoostMagnification(engine::WallClock::NowUtc()); }

// Different multipliers stack by product, so active boosts of 2 and 3 give 6; with none active the
// result is 1.
int GetBoostMagnification(DateTime targetDateTime) {
  int product = 1;
  for (const auto& [magnification, expiry] : state.expBoost)
    if (expiry >= targetDateTime) product = engine::SaturatingMul(product, magnification);
  return product;
}

// Expired boosts give negative seconds and lose to the starting 0.
int GetBoostRemainTime() {
  const DateTime now = engine::WallClock::NowUtc();
  long long longest = 0;
  for (const auto& [magnification, expiry] : state.expBoost)
    longest = std::max(longest, static_cast<long long>(SecondsBetween(now, expiry)));
  return SaturatingCast<int>(longest);
}

const std::map<int, DateTime>& expBoost() { return state.expBoost; }

}  // namespace Inventory
