#pragma once
#include <map>
#include <string>

#include "data/DB.h"
#include "data/DateTime.h"
#include "data/Global.h"
#include "player/Care.h"
#include "player/Coupons.h"
#include "player/InventoryNubling.h"
#include "player/InventoryRoom.h"
#include "player/InventoryStage.h"
#include "player/InventoryTown.h"
#include "player/InventoryWebtoon.h"
#include "player/OnExpChanged.h"

// The player's state: gems, eggs with their time refill, items, boosts, the breeder level, the care
// service and coupons, with the facades Inventory::Nubling, ::Town, ::Room, ::Stage and ::Webtoon
// over the progress kept in the DB records.
//
// Saving: every operation that changes the state writes the save groups it changed before it
// returns, so nothing is lost to a crash or a kill; one that changes nothing writes nothing. Save()
// writes everything; call it when the game goes to the background and when it quits.
//
// Amounts: spends and grants (gems, eggs, items, boosts, breeder experience) refuse a negative
// amount and change nothing; counts and affection stop at the ends of an int instead of wrapping.
namespace Inventory {

// --- Start-up and saving ---

// Reads the whole save from engine::SaveStore::Shared() (after DB::LoadDB), in order: registration
// date, gems, eggs, breeder, items and boosts, towns, rooms and furniture, Nublings, care (applying
// the care of the time away), coupon log, stages, episodes. Unreadable documents load as their
// defaults; loading always completes.
void Load();
// Writes every group but stages and episodes (those are written by their own operations).
void Save();
// Forgets the player state (not the DB records' progress): tests, tools and the benchmark.
void Reset();

void SaveRegistrationDate();
void SaveGem();
void SaveEgg();
void SaveBreeder();
void SaveItem();
void SaveCare();
void SaveCoupon();

DateTime registrationDate();  // local time of the first run

// --- Gems ---

int gemRemain();
void AddGem(int gemCount);
bool IsGemEnough(int gemCount);
// False and no change when there are fewer gems.
bool UsingGem(int useCount);

// --- Eggs ---

inline constexpr int EGG_MAX = 5;           // the time refill fills the eggs up to this total
inline constexpr int EGG_CHARGETIME = 1200;  // seconds per refilled egg

// The total of all grades, after applying the refill that has become due.
int eggRemain();
int GetEggCount(Global::Grade eggGrade);  // no refill run
// Eggs per grade (no refill run).
const std::map<Global::Grade, int>& eggRemainByGrade();
void AddEgg(Global::Grade eggGrade, int count);
// Uses one egg of the grade; false when there is none of that grade.
bool UsingEgg(Global::Grade eggGrade);
// Adds one egg of a grade drawn for the current breeder level and returns the grade.
Global::Grade RefillEgg();
int eggChargeRemainTime();  // seconds until the next refilled egg (meaningful below EGG_MAX)
int eggFullChargeTime();    // seconds until the refill reaches EGG_MAX; 0 when there
DateTime eggChargeStartTime();
void UpdateEggData();

// --- Items ---

const std::map<Global::ItemType, int>& itemRemain();
bool IsItemExist(Global::ItemType itemType);
// Uses one; false when there is none.
bool UsingItem(Global::ItemType itemType);
void AddItem(Global::ItemType itemType, int count);

// --- Rewards ---

// Grants a bundle (a level's or a coupon's): its gems, then its items (milk, bombs, health drinks,
// shoes), then its eggs of each grade, each through its own Add operation, so every count saturates
// and a negative amount is refused as there. Zero amounts change nothing.
void GrantRewards(const DB::RewardBundle& rewards);

// --- Boosts (multipliers of care affection, redraw affection and care experience) ---

// Starts the boost of that multiplier, or extends it from the later of its expiry and now.
void AddBoost(int magnification, int boostTime);
int GetBoostMagnification();
int GetBoostMagnification(DateTime targetDateTime);
int GetBoostRemainTime();
const std::map<int, DateTime>& expBoost();  // multiplier → expiry (UTC); expired entries stay

// --- Breeder level and experience ---

Global::BreederLevel breederLevel();
int breederExp();
int demandBreederExp();  // the next level's demand; 0 at the top
bool isPossibleLevelup();
bool IsBreederGrowthLimit();
// Adds experience, capped at the next level's demand (nothing at the top level).
void AddBreederExp(int exp);
// 0 raised (levelData is the new level's row, its rewards granted), 1 not enough experience,
// 2 already Master (levelData none for 1 and 2).
int LevelUp(const DB::LevelData*& levelData);
int LevelUp();

inline OnExpChanged onExpChanged;

}  // namespace Inventory
