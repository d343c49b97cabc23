/*
 * Answers from stored times and experience whether a Nubling can be cared for, has full affection
 * or offers a gift, and builds its picture paths and texts from its id. Construction enters it in
 * its room, which keeps a plain pointer to it. Among the queries, isGiftable alone changes state:
 * it may draw a chance, and then reports the draw through onGiftChanceDrawn.
 */
#include "data/Nubling.h"

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/Utility.h"
#include "engine/Random.h"

namespace DB {

namespace {
// Gift chances are drawn as a whole number in [0, 100); this many and more win.
constexpr int kGiftChanceWinsFrom = 70;

std::string Indexed(std::string_view prefix, const std::string& id, std::string_view what, int index) {
  return std::string(prefix) + id + std::string(what) + std::to_string(index + 1);
}
}  // namespace

Nubling::Nubling(std::string nublingID, Global::Grade nublingGrade, Room* parentRoom, float posX, float posY)
    : id(std::move(nublingID)), parent(parentRoom), grade(nublingGrade), anchoredPosition{posX, posY} {
  parent->Set(id, this);
}

bool Nubling::isCareable() const {
  return SecondsBetween(neglectStartTime, engine::WallClock::NowUtc()) > Global::NublingCareDelay;
}

bool Nubling::isFullAffection() const {
  const LevelData* next = NextAffectionRow(affectionLevel);
  // Without a next row there is no demand to reach, so the last level never counts as full.
  return next != nullptr && affectionExp >= next->demandExp;
}

bool Nubling::isGiftable() {
  if (giftReady) return true;
  const DateTime now = engine::WallClock::NowUtc();
  if (SecondsBetween(lastGiftTime, now) <= Global::NublingGiftDelay) return false;
  // Rolls 70 to 99 win. A win leaves lastGiftTime alone because giftReady answers the following
  // calls first; a loss restarts the wait from now.
  if (engine::Random::Shared().Range(0, 100) >= kGiftChanceWinsFrom)
    giftReady = true;
  else
    lastGiftTime = now;
  // Called once the outcome is stored, so the listener can save giftReady and lastGiftTime as they
  // now stand.
  if (onGiftChanceDrawn) onGiftChanceDrawn(*this);
  return giftReady;
}

void Nubling::UpdateNeglectTime() { neglectStartTime = engine::WallClock::NowUtc(); }
void Nubling::UpdateNeglectTime(DateTime time) { neglectStartTime = time; }
void Nubling::UpdateGiftTime() { lastGiftTime = engine::WallClock::NowUtc(); }
void Nubling::UpdateGiftTime(DateTime time) { lastGiftTime = time; }

std::string Nubling::GetCharacteristic(int index) const {
  return Utility::GetLocalizedText(ContentNames::NublingCharacteristicPhrase(id, index + 1), "", "");
}

std::string Nubling::GetDiaryMessage(int index) const {
  return Utility::GetLocalizedText(ContentNames::NublingDiaryPhrase(id, index + 1), "", "");
}

std::string Nubling::GetNublingSprite() const { return std::string(ContentNames::nublingPicturePrefix) + id; }

std::string Nubling::GetNublingSprite_Room() const { return std::string(ContentNames::nublingRoomPicturePrefix) + id; }

std::string Nubling::GetDiarySprite(int index) const {
  // Pages count from 0 in code but from 1 in names: id "7" with index 0 ends in "7 1".
  return Indexed(ContentNames::diaryPicturePrefix, id, " ", index);
}

std::string Nubling::ToString() const {
  return Utility::GetLocalizedText(std::string(ContentNames::nublingPhrasePrefix) + id, "", "");
}

}  // namespace DB
