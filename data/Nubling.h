#pragma once
#include <functional>
#include <string>

#include "data/DateTime.h"
#include "data/Global.h"
#include "engine/Math.h"

namespace DB {

class Room;

// A collectible creature of a room. The run-time fields are the player's progress with it; they are
// set by loading the save and by play.
class Nubling {
 public:
  // Registers the Nubling in its room (replacing one with the same id there).
  Nubling(std::string nublingID, Global::Grade nublingGrade, Room* parentRoom, float posX, float posY);

  std::string id;
  Room* parent = nullptr;
  Global::Grade grade = Global::Grade::Common;
  engine::Vec2 anchoredPosition;

  // Run time.
  bool isCollected = false;
  int affectionLevel = 0;
  int affectionExp = 0;  // may go below 0 through negative gains
  int collectFlag = 0;   // seen marks: bits 0-3 characteristics, 4-7 diary pages, 8-12 hearts, 13 not new
  DateTime neglectStartTime{};  // the last attention (care availability, neglect)
  DateTime collectTime{};
  DateTime lastGiftTime{};  // the last gift, or the last lost gift chance
  // A won gift chance that the player has not taken yet. It stays until GetGift takes the gift, so
  // the room's many polls of isGiftable never draw the same day twice.
  bool giftReady = false;

  // Called after isGiftable has drawn a chance (won or lost), so the player layer can save it.
  static inline std::function<void(Nubling&)> onGiftChanceDrawn;

  // More than Global::NublingCareDelay seconds since the last attention.
  bool isCareable() const;
  // The level has a next row and the experience has reached that row's demand.
  bool isFullAffection() const;
  // True while a won gift chance waits. Otherwise, once a day has passed since lastGiftTime, draws
  // one chance: 30 % wins it (kept in giftReady); a loss restarts the day.
  bool isGiftable();

  void UpdateNeglectTime();
  void UpdateNeglectTime(DateTime time);
  void UpdateGiftTime();
  void UpdateGiftTime(DateTime time);

  // Texts of characteristic / diary page index (0-3): phrases "Nubling {id} Characteristic {index+1}"
  // and "Nubling {id} Diary {index+1}".
  std::string GetCharacteristic(int index) const;
  std::string GetDiaryMessage(int index) const;

  std::string GetNublingSprite() const;          // picture path "Nubling/" + id
  std::string GetNublingSprite_Room() const;     // picture path "Room/Nubling/" + id
  std::string GetDiarySprite(int index) const;   // picture path "Nubling/Diary/{id} {index+1}"

  // The Nubling's display name (phrase "Nubling " + id).
  std::string ToString() const;
};

}  // namespace DB
