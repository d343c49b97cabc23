#pragma once
#include "engine/Log.h"

namespace DB {
class Room;
class Town;
}  // namespace DB

// Shared enumerations, constants and switches of the game. The enum values are part of the save
// format and of the content tables (by name), so members are never renumbered or renamed.
namespace Global {

enum class Grade { Common = 0, Rare = 1, Epic = 2, Legend = 3 };

enum class BreederLevel { Beginner = 0, Junior = 1, Senior = 2, Professional = 3, Master = 4 };

// Keys of the breeder-experience amounts of "DB/Obtain Exp Table".
enum class ObtainExp { PlayPuzzle = 0, BornNubling = 1, CareNubling = 2, NublingGift = 3, RoomComplete = 4, Report = 5 };

// Keys of the affection amounts of "DB/Obtain Affection Table".
enum class ObtainAffection {
  CareNubling = 0,
  RedrawingNubling = 1,
  NeglectNubling = 2,
  QuizCorrect = 3,
  QuizWrong = 4,
  QuizHugeWrong = 5
};

// AddMoveCount is the shoes item (extra moves).
enum class ItemType { Milk = 0, Bomb = 1, HealthDrink = 2, AddMoveCount = 3, AffectionBoost = 4, ExpBoost = 5 };

// Gift kinds; each value is the upper end of the kind's band in the cumulative percent draw of a
// gift. Furniture and Milk share 70 (Milk is not a band of its own), so the name of 70 is
// "Furniture".
enum class NublingGift { Gem = 1, Egg = 10, Furniture = 70, Milk = 70, Bomb = 80, Drink = 90, Shoes = 100 };

inline constexpr int NublingCareDelay = 300;   // seconds between two cares of one Nubling
inline constexpr int NublingGiftDelay = 86400;  // seconds between two gifts of one Nubling

inline bool isLoaded = false;  // the start-up loading has run in this process
// Extra log output everywhere; the same switch as the engine log's debug lines.
inline bool& isDebug = engine::Log::debugEnabled;
inline bool isDebugSound = false;       // log every sound played
inline bool isTest = false;             // test builds only
inline bool isSelectableStage = false;  // the hatch screen takes a typed stage number (test builds)

// The room and the town the screens work on.
inline DB::Room* currentRoom = nullptr;
inline DB::Town* currentSelectedTown = nullptr;

}  // namespace Global
