/*
 * Fills one gift entry by kind, by egg grade or as a piece of furniture. Each way records in the
 * public fields what the entry stands for, then hands a picture and a count text to Draw, which
 * skips an unset icon or label.
 */
#include "screens/care/CareResult_GiftItem.h"

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/EnumNames.h"
#include "data/Furniture.h"
#include "engine/Visuals.h"

namespace {
std::string Count(int amount) { return "x" + std::to_string(amount); }
}  // namespace

void CareResult_GiftItem::ShowGift(Global::NublingGift kind, int amount) {
  gift = kind;
  count = amount;
  // "Gift/" + the kind's name: an egg of no grade (an older save's) shows the plain egg.
  Draw(std::string(ContentNames::giftPicturePrefix) + std::string(Global::EnumName(kind)), Count(amount));
}

void CareResult_GiftItem::ShowEgg(Global::Grade grade, int amount) {
  gift = Global::NublingGift::Egg;
  eggGrade = grade;
  count = amount;
  Draw(DB::GetGiftEggSprite(grade), Count(amount));
}

void CareResult_GiftItem::ShowFurniture(const DB::Furniture& furniture) {
  gift = Global::NublingGift::Furniture;
  count = 1;
  // Only the address is kept, so the furniture must outlive this entry.
  targetFurniture = &furniture;
  Draw(furniture.GetFurnitureSprite(), "");
}

void CareResult_GiftItem::Draw(const std::string& picture, const std::string& countText) {
  if (icon) icon->picture = picture;
  if (countLabel) countLabel->text = countText;
}
