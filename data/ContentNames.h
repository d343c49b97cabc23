#pragma once
#include <array>
#include <string_view>

// Fixed names the code uses: content ids, resource paths and phrase keys. The content checker
// reads the same list, so a renamed asset is caught before the game runs.
namespace ContentNames {

// The room every new player starts in, forced open on the first run.
inline constexpr std::string_view defaultRoom = "Bunbear Livingroom";
// The first story episode, shown on the first start.
inline constexpr std::string_view firstEpisode = "01";
inline constexpr int firstEpisodePageCount = 21;

// Data tables, in loading order (the shop tabs come last, read as shopTablePrefix + tab name).
inline constexpr std::string_view townTable = "DB/Town";
inline constexpr std::string_view roomTable = "DB/Room";
inline constexpr std::string_view nublingTable = "DB/Nubling";
inline constexpr std::string_view nublingProbabilityTable = "DB/Nubling Probability";
inline constexpr std::string_view furnitureTable = "DB/Furniture";
inline constexpr std::string_view eggRefillTable = "DB/Egg Refill";
inline constexpr std::string_view expTable = "DB/Exp Table";
inline constexpr std::string_view affectionTable = "DB/Affection Table";
inline constexpr std::string_view obtainExpTable = "DB/Obtain Exp Table";
inline constexpr std::string_view obtainAffectionTable = "DB/Obtain Affection Table";
inline constexpr std::string_view couponTable = "DB/Coupon";
inline constexpr std::string_view careTable = "DB/Care";
inline constexpr std::string_view characterTable = "DB/Character";
inline constexpr std::string_view stageListTable = "DB/Stage List";
inline constexpr std::string_view shopTablePrefix = "DB/Shop ";
inline constexpr std::array<std::string_view, 4> shopTabs{"Item", "Gem", "Egg", "Care"};

// The phrase table and the language every phrase is written in.
inline constexpr std::string_view phraseTable = "Localization/Phrases";
inline constexpr std::string_view korean = "Korean";

// Picture path prefixes of the records.
inline constexpr std::string_view nublingPicturePrefix = "Nubling/";
inline constexpr std::string_view nublingRoomPicturePrefix = "Room/Nubling/";
inline constexpr std::string_view diaryPicturePrefix = "Nubling/Diary/";
inline constexpr std::string_view furniturePicturePrefix = "Furniture/";
inline constexpr std::string_view furnitureRoomPicturePrefix = "Room/Furniture/";
inline constexpr std::string_view webtoonPicturePrefix = "Webtoon/";
inline constexpr std::string_view giftPicturePrefix = "Gift/";
inline constexpr std::string_view eggPicturePrefix = "Egg/";

// Phrase-name prefixes of the records' display names.
inline constexpr std::string_view townPhrasePrefix = "Town ";
inline constexpr std::string_view roomPhrasePrefix = "Room ";
inline constexpr std::string_view nublingPhrasePrefix = "Nubling ";
inline constexpr std::string_view furniturePhrasePrefix = "Furniture ";

}  // namespace ContentNames
