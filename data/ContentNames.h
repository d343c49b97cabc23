#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// Phrase names built from record ids: "Nubling {id} Characteristic {n}", "Nubling {id} Diary {n}"
// (n = 1..4) and the quiz texts "Nubling {id} Quiz{level} {part}" of the level a quiz leads to.
std::string NublingCharacteristicPhrase(std::string_view nublingID, int number);
std::string NublingDiaryPhrase(std::string_view nublingID, int number);
enum class QuizPart { Question, SuccessChoice, SuccessAnswer, FailedChoice, FailedAnswer, HugeChoice, HugeAnswer };
inline constexpr std::array<QuizPart, 7> quizParts{QuizPart::Question,     QuizPart::SuccessChoice,
                                                   QuizPart::SuccessAnswer, QuizPart::FailedChoice,
                                                   QuizPart::FailedAnswer,  QuizPart::HugeChoice,
                                                   QuizPart::HugeAnswer};
std::string NublingQuizPhrase(std::string_view nublingID, int level, QuizPart part);
inline constexpr int characteristicCount = 4;  // one per affection level 1-4
inline constexpr int diaryPageCount = 4;
// Shop slot titles for every item, and the confirm popup's title for the kinds that need one.
std::string ShopListPhrase(std::string_view itemID);
std::string ShopDetailPhrase(std::string_view itemID);
// "BreederLevel " + the level's name.
std::string BreederLevelPhrase(std::string_view levelName);

// Phrases the code looks up by a fixed name.
inline constexpr std::string_view affectionPhrase = "Affection";
inline constexpr std::string_view diaryNonePhrase = "DiaryNone";
inline constexpr std::string_view gotEggPhrase = "Got Egg";  // holds "{0}", the egg's grade name
inline constexpr std::array<std::string_view, 4> eggGradePhrases{"Common Egg", "Rare Egg", "Epic Egg", "Legend Egg"};
inline constexpr std::string_view careDaysPhrase = "Care Days";
inline constexpr std::string_view restTimePhrase = "RestTime";
inline constexpr std::string_view showResultPhrase = "ShowResult";
inline constexpr std::array<std::string_view, 10> fixedPhrases{
    affectionPhrase,     diaryNonePhrase,     gotEggPhrase,       eggGradePhrases[0], eggGradePhrases[1],
    eggGradePhrases[2],  eggGradePhrases[3],  careDaysPhrase,     restTimePhrase,     showResultPhrase};
// Tokens the code sets and translations embed as {[Token]}.
inline constexpr std::string_view nameToken = "Name";  // the hatched Nubling's name
inline constexpr std::string_view breederLevelToken = "BreederLevel";
inline constexpr std::string_view precedRoomNameToken = "RoomOpen PrecedRoomName";
inline constexpr std::string_view collectRateGoalToken = "RoomOpen CollectRateGoal";
inline constexpr std::string_view collectRateCurrentToken = "RoomOpen CollectRateCurrent";
inline constexpr std::array<std::string_view, 5> tokens{nameToken, breederLevelToken, precedRoomNameToken,
                                                        collectRateGoalToken, collectRateCurrentToken};
// Texts the screens show from their layouts. A builder can name one only through a constant of
// `Layout` below (the kit's parts take a LayoutPhrase, which nothing else can make), and the content
// checker reads the same list as `layoutPhrases`: one list, so a phrase shown is a phrase checked.
#define NUBLING_LAYOUT_PHRASES(X) \
  X(loadingLetters, "Loading Letters") \
  X(gameTitle, "Game Title") \
  X(roomPreparing, "Room Preparing") \
  X(advertStandIn, "Advert Stand In") \
  X(buttonOK, "Button OK") \
  X(buttonCancel, "Button Cancel") \
  X(buttonClose, "Button Close") \
  X(buttonYes, "Button Yes") \
  X(buttonNo, "Button No") \
  X(buttonBuy, "Button Buy") \
  X(buttonWatchAd, "Button Watch Ad") \
  X(buttonHatch, "Button Hatch") \
  X(buttonHome, "Button Home") \
  X(buttonRetry, "Button Retry") \
  X(buttonNewEgg, "Button New Egg") \
  X(buttonHatchAgain, "Button Hatch Again") \
  X(buttonSkip, "Button Skip") \
  X(buttonSave, "Button Save") \
  X(buttonOpenRoom, "Button Open Room") \
  X(buttonConfirm, "Button Confirm") \
  X(hatchTitle, "Hatch Title") \
  X(hatchMilkLabel, "Hatch Milk Label") \
  X(hatchBuyMilk, "Hatch Buy Milk") \
  X(hatchMilkAd, "Hatch Milk Ad") \
  X(popupMilkBreak, "Popup MilkBreak") \
  X(popupMilkEmpty, "Popup MilkEmpty") \
  X(popupBuyMilkResult, "Popup BuyMilkResult") \
  X(popupNoEgg, "Popup NoEgg") \
  X(popupGotItemAdsResult, "Popup GotItemAdsResult") \
  X(popupContinuedAdsResult, "Popup ContinuedAdsResult") \
  X(popupContinueOffer, "Popup ContinueOffer") \
  X(missionTitle, "Mission Title") \
  X(missionRemainMoves, "Mission Remain Moves") \
  X(victoryTitle, "Victory Title") \
  X(victoryHatched, "Victory Hatched") \
  X(victoryNew, "Victory New") \
  X(victoryAgain, "Victory Again") \
  X(defeatTitle, "Defeat Title") \
  X(preDefeatTitle, "PreDefeat Title") \
  X(itemBomb, "Item Bomb") \
  X(itemHealthDrink, "Item HealthDrink") \
  X(itemShoes, "Item Shoes") \
  X(popupExistDiary, "Popup ExistDiary") \
  X(popupExistCharacteristic, "Popup ExistCharacteristic") \
  X(popupReportBreak, "Popup ReportBreak") \
  X(popupAffectionLevelUp, "Popup AffectionLevelUp") \
  X(popupRoomAlertTitle, "Popup RoomAlert Title") \
  X(popupRoomAlert, "Popup RoomAlert") \
  X(popupBoostAd, "Popup BoostAd") \
  X(popupBoostedResult, "Popup BoostedResult") \
  X(popupBoostAdResult, "Popup BoostAdResult") \
  X(popupShopConfirmComment, "Popup ShopConfirm Comment") \
  X(popupCareDuplicated, "Popup CareDuplicated") \
  X(shopTitle, "Shop Title") \
  X(shopTabItem, "Shop Tab Item") \
  X(shopTabGem, "Shop Tab Gem") \
  X(shopTabEgg, "Shop Tab Egg") \
  X(shopTabCare, "Shop Tab Care") \
  X(shopCommentAd, "Shop Comment Ad") \
  X(shopCommentGem, "Shop Comment Gem") \
  X(shopSale, "Shop Sale") \
  X(buttonGoShop, "Button Go Shop") \
  X(buttonGetGems, "Button Get Gems") \
  X(popupNotEnoughGemsOffer, "Popup NotEnoughGems Offer") \
  X(couponTitle, "Coupon Title") \
  X(couponPlaceholder, "Coupon Placeholder") \
  X(couponGuide, "Coupon Guide") \
  X(couponSubmit, "Coupon Submit") \
  X(couponInvalid, "Coupon Invalid") \
  X(couponAlreadyUsed, "Coupon AlreadyUsed") \
  X(couponSuccess, "Coupon Success") \
  X(captureTitle, "Capture Title") \
  X(captureSaved, "Capture Saved") \
  X(capturePictureNotSaved, "Capture Not Saved") \
  X(settingsTitle, "Settings Title") \
  X(settingsBGM, "Settings BGM") \
  X(settingsSFX, "Settings SFX") \
  X(settingsAlarm, "Settings Alarm") \
  X(settingsLanguage, "Settings Language") \
  X(settingsKorean, "Settings Korean") \
  X(rewardTitle, "Reward Title") \
  X(rewardLevelUp, "Reward Level Up") \
  X(rewardGift, "Reward Gift") \
  X(rewardDoubleByAd, "Reward Double By Ad") \
  X(licenceTitle, "Licence Title") \
  X(licenceLevelUp, "Licence Level Up") \
  X(licenceExp, "Licence Exp") \
  X(detailCharacteristic, "Detail Characteristic") \
  X(detailDiary, "Detail Diary") \
  X(detailAffection, "Detail Affection") \
  X(detailReport, "Detail Report") \
  X(detailMoveToRoom, "Detail Move To Room") \
  X(quizTitle, "Quiz Title") \
  X(diaryTitle, "Diary Title") \
  X(collectionTitle, "Collection Title") \
  X(collectionTabNubling, "Collection Tab Nubling") \
  X(collectionTabFurniture, "Collection Tab Furniture") \
  X(townMapTitle, "Town Map Title") \
  X(townMove, "Town Move") \
  X(roomListTitle, "Room List Title") \
  X(roomConstruction, "Room Construction") \
  X(careResultTitle, "Care Result Title") \
  X(careResultNubling, "Care Result Nubling") \
  X(careResultGift, "Care Result Gift") \
  X(cameraTabFrame, "Camera Tab Frame") \
  X(cameraTabShot, "Camera Tab Shot") \
  X(cameraTabPanorama, "Camera Tab Panorama") \
  X(cameraTabLive, "Camera Tab Live") \
  X(cameraNoCamera, "Camera No Camera") \
  X(boostTitle, "Boost Title") \
  X(careTitle, "Care Title") \
  X(webtoonSkip, "Webtoon Skip") \
  X(noticeDataError, "Notice Data Error") \
  X(noticeStageError, "Notice Stage Error") \
  X(noticeStageRecordBroken, "Notice StageRecordBroken") \
  X(popupResumeStage, "Popup ResumeStage") \
  X(popupNotEnoughGems, "Popup NotEnoughGems") \
  X(popupAdvertUnavailable, "Popup AdvertUnavailable") \
  X(townMapGuide, "Town Map Guide") \
  X(popupNoEggOfGrade, "Popup NoEggOfGrade") \
  X(hudRooms, "HUD Rooms") \
  X(hudCollection, "HUD Collection") \
  X(hudShop, "HUD Shop") \
  X(hudCamera, "HUD Camera") \
  X(hudSettings, "HUD Settings") \
  X(hudCoupon, "HUD Coupon") \
  X(popupQuit, "Popup Quit")

class LayoutPhrase {
 public:
  constexpr std::string_view name() const { return name_; }

 private:
  friend struct Layout;
  constexpr explicit LayoutPhrase(std::string_view name) : name_(name) {}
  std::string_view name_;
};
struct Layout {
#define NUBLING_LAYOUT_PHRASE_CONSTANT(id, text) static constexpr LayoutPhrase id{text};
  NUBLING_LAYOUT_PHRASES(NUBLING_LAYOUT_PHRASE_CONSTANT)
#undef NUBLING_LAYOUT_PHRASE_CONSTANT
};
extern const std::vector<std::string_view> layoutPhrases;

// Record pictures and animation sets beyond the prefixes above.
inline constexpr std::string_view nublingAnimationPrefix = "Nubling/Animations/";
inline constexpr std::string_view roomPicturePrefix = "Room/";
inline constexpr std::string_view roomThumbnailPrefix = "Room/Thumbnail/";
inline constexpr std::string_view babysitterAnimationPrefix = "Babysitter/";
inline constexpr std::string_view carePicturePrefix = "Shop/";  // the care panel's babysitter, by care id
std::string CharacterAnimationSet(std::string_view roomID);  // "Character/" + id + " Character"
std::string BoostBadgePicture(int factor);                   // "Shop/Boostx" + factor
// A Nubling's room figure plays these after a care and after an affection loss.
inline constexpr std::string_view joyState = "joy";
inline constexpr std::string_view sadState = "sad";
// The level rewards show bombs with the item package's picture.
inline constexpr std::string_view itemPackagePicture = "Gift/ItemPackage";
// The care result names its gift entries "Gift/" + kind.
inline constexpr std::array<std::string_view, 5> careResultGiftPictures{"Gift/Gem", "Gift/Egg", "Gift/Bomb",
                                                                        "Gift/Drink", "Gift/Shoes"};
// The reward popup's gift box, turning lights, waves and twinkling stars.
inline constexpr std::string_view giftBoxClosedPicture = "UI/Effect/GiftBox Closed";
inline constexpr std::string_view giftBoxOpenPicture = "UI/Effect/GiftBox Open";
inline constexpr std::string_view rewardLightPicture = "UI/Effect/Light";
inline constexpr std::string_view rewardWavePicture = "UI/Effect/Wave";
inline constexpr std::string_view rewardTwinklePicture = "UI/Effect/Twinkle";
inline constexpr std::array<std::string_view, 5> rewardEffectPictures{
    giftBoxClosedPicture, giftBoxOpenPicture, rewardLightPicture, rewardWavePicture, rewardTwinklePicture};
// The room: a Nubling's three interaction bubbles, the ring of a long press, the stars of a new piece.
inline constexpr std::string_view careBubblePicture = "UI/Bubble/Care";
inline constexpr std::string_view giftBubblePicture = "UI/Bubble/Gift";
inline constexpr std::string_view quizBubblePicture = "UI/Bubble/Quiz";
inline constexpr std::string_view heartFillPicture = "UI/Heart/Fill";
inline constexpr std::string_view starFillPicture = "UI/Star/Fill";
inline constexpr std::array<std::string_view, 5> roomPictures{careBubblePicture, giftBubblePicture, quizBubblePicture,
                                                              heartFillPicture, starFillPicture};
// The room list and the town map: a slot's lock (closed, broken), its notice, a slot without a
// room, and the map's houses ("UI/Town/House " + place + " On" / " Off") and their buttons.
inline constexpr std::string_view lockPicture = "UI/Icon/Lock";
inline constexpr std::string_view unlockPicture = "UI/Icon/Unlock";
inline constexpr std::string_view noticePicture = "UI/Icon/Exclamation";
inline constexpr std::string_view emptyRoomPicture = "UI/Room/Empty";
inline constexpr std::string_view constructionPicture = "UI/Room/Construction";
inline constexpr std::string_view townButtonOnPicture = "UI/Town/Button On";
inline constexpr std::string_view townButtonOffPicture = "UI/Town/Button Off";
inline constexpr std::string_view townBlackoutPicture = "UI/Panel Dim";  // behind the houses once one is chosen
inline constexpr std::array<std::string_view, 8> townPictures{lockPicture,          unlockPicture,
                                                              noticePicture,        emptyRoomPicture,
                                                              constructionPicture,  townButtonOnPicture,
                                                              townButtonOffPicture, townBlackoutPicture};
inline constexpr int townHouseCount = 3;  // houses drawn on the map, one per town in table order
std::string TownHousePicture(int place, bool on);  // place 1..townHouseCount
// The care result's frame of a Nubling of each grade: prefix + the grade's name.
inline constexpr std::string_view careGradeFramePrefix = "UI/Care/Grade ";
// The shop: the gem before a price, and the picture of an offer's template before it has an offer.
inline constexpr std::string_view priceGemPicture = "UI/Inline/Gem";
inline constexpr std::string_view emptyIconPicture = "UI/Icon/Empty";
inline constexpr std::array<std::string_view, 2> shopPictures{priceGemPicture, emptyIconPicture};
// A Nubling's story: its grade stars (Legend's rainbow), its affection hearts (the notice and the
// diary's sealed page use the notice and lock above), and the report's stamp inside the
// characteristic text, frames "UI/Report/Frame 0" to " 8" (the last is the mark reported lines keep).
inline constexpr std::string_view starEmptyPicture = "UI/Star/Empty";
inline constexpr std::string_view starLegendPicture = "UI/Star/Rainbow";
inline constexpr std::string_view heartEmptyPicture = "UI/Heart/Empty";
inline constexpr std::array<std::string_view, 3> storyPictures{starEmptyPicture, starLegendPicture, heartEmptyPicture};
inline constexpr std::string_view reportFrames = "UI/Report/Frame";
inline constexpr int reportFrameCount = 9;
std::string ReportFrame(int index);  // reportFrames + " " + index (0-based)
// The collection's slots: a background per grade ("UI/Collection/Grade " + grade), the missing
// look, and the new and empty marks.
inline constexpr std::string_view collectionGradePrefix = "UI/Collection/Grade ";
inline constexpr std::string_view collectionUncollectedPicture = "UI/Collection/Uncollected";
inline constexpr std::string_view newMarkPicture = "UI/Icon/New";
inline constexpr std::string_view emptyMarkPicture = emptyIconPicture;  // the same mark
inline constexpr std::array<std::string_view, 3> collectionPictures{collectionUncollectedPicture, newMarkPicture,
                                                                    emptyMarkPicture};
// The main scene's controls, one icon each: "UI/HUD/" + the control's name.
inline constexpr std::string_view hudIconPrefix = "UI/HUD/";
inline constexpr std::array<std::string_view, 6> hudControlNames{"Rooms",  "Collection", "Shop",
                                                                 "Camera", "Settings",   "Coupon"};
// The camera's shutter, camera switch and album buttons, the handle of a sticker or frame, the frame
// outline; and the stickers of the live camera.
inline constexpr std::string_view cameraShutterPicture = "UI/Camera/Shutter";
inline constexpr std::string_view cameraSwitchPicture = "UI/Camera/Switch";
inline constexpr std::string_view cameraGalleryPicture = "UI/Camera/Gallery";
inline constexpr std::string_view cameraHandlePicture = "UI/Camera/Handle";
inline constexpr std::string_view cameraFramePicture = "UI/Camera/Frame";
inline constexpr std::array<std::string_view, 5> cameraPictures{cameraShutterPicture, cameraSwitchPicture,
                                                                cameraGalleryPicture, cameraHandlePicture,
                                                                cameraFramePicture};
inline constexpr std::array<std::string_view, 8> cameraStickerPictures{
    "UI/Sticker/Heart", "UI/Sticker/Star",    "UI/Sticker/Crown",  "UI/Sticker/Bow",
    "UI/Sticker/Flower", "UI/Sticker/Glasses", "UI/Sticker/Bubble", "UI/Sticker/Sparkle"};
// One picture per breeder level: set + " " + level name (the licence's card and badge, the bar's badge).
inline constexpr std::string_view licenceBackgroundPictures = "UI/Licence/Background";
inline constexpr std::string_view licenceLevelPictures = "UI/Licence/Level";
inline constexpr std::string_view expBarLevelPictures = "UI/ExpBar/Level";
inline constexpr std::array<std::string_view, 3> breederLevelPictureSets{licenceBackgroundPictures,
                                                                         licenceLevelPictures, expBarLevelPictures};
std::string BreederLevelPicture(std::string_view set, std::string_view levelName);
// The boost an advert grants in the boost panel.
inline constexpr int advertBoostFactor = 2;

// Puzzle board pictures: "PuzzleStage/Tile/" + colour (+ "_Horizontal" / "_Vertical" for clearers).
inline constexpr std::string_view tilePicturePrefix = "PuzzleStage/Tile/";
inline constexpr std::string_view horizontalSuffix = "_Horizontal";
inline constexpr std::string_view verticalSuffix = "_Vertical";
inline constexpr std::string_view bombPicture = "PuzzleStage/Tile/Item_Bomb";
inline constexpr std::string_view bigBombPicture = "PuzzleStage/Tile/Item_BigBomb";
inline constexpr std::string_view drinkPicture = "PuzzleStage/Tile/Item_Drink";
inline constexpr std::string_view specialFoodPicture = "PuzzleStage/Tile/SpecialFood";
inline constexpr std::string_view randomBoxPicture = "PuzzleStage/Tile/RandomBox";
inline constexpr std::string_view iceHardPicture = "PuzzleStage/Tile/Ice_Hard";
inline constexpr std::string_view iceCrackedPicture = "PuzzleStage/Tile/Ice_Cracked";
inline constexpr std::string_view stoneHardPicture = "PuzzleStage/Tile/Stone_Hard";
inline constexpr std::string_view stoneCrackedPicture = "PuzzleStage/Tile/Stone_Cracked";
inline constexpr std::string_view steelPicture = "PuzzleStage/Tile/Steel";
inline constexpr std::string_view transformBackgroundPicture = "PuzzleStage/Tile/TransformBackground";
inline constexpr std::string_view dishMissionPicture = "PuzzleStage/Tile/Dish";
inline constexpr std::string_view ticketMissionPicture = "PuzzleStage/Tile/TicketSmall";
inline constexpr std::string_view verticalWallPicture = "PuzzleStage/Tile/Hindrance_Vertical";
inline constexpr std::string_view horizontalWallPicture = "PuzzleStage/Tile/Hindrance_Horizontal";
inline constexpr std::array<std::string_view, 15> puzzlePictures{
    bombPicture,         bigBombPicture,    drinkPicture,       specialFoodPicture,   randomBoxPicture,
    iceHardPicture,      iceCrackedPicture, stoneHardPicture,   stoneCrackedPicture,  steelPicture,
    dishMissionPicture,  ticketMissionPicture, verticalWallPicture, horizontalWallPicture,
    transformBackgroundPicture};
// Board objects drawn by their templates: the dish's four looks, the ticket's pictures and screen,
// the belt's looping frames ("PuzzleStage/Conveyor/Line 1" ... " 4"), and the cell backgrounds.
inline constexpr std::string_view dishStayPicture = "PuzzleStage/Dish/Stay";
inline constexpr std::string_view dishDamagedPicture = "PuzzleStage/Dish/Damaged";
inline constexpr std::string_view dishMovePicture = "PuzzleStage/Dish/Move";
inline constexpr std::string_view dishPangPicture = "PuzzleStage/Dish/Pang";
inline constexpr std::string_view ticketSmallPicture = "PuzzleStage/Ticket/Small";
inline constexpr std::string_view ticketBigPicture = "PuzzleStage/Ticket/Big";
inline constexpr std::string_view ticketScreenPicture = "PuzzleStage/Ticket/Screen";
inline constexpr std::string_view beltLineFrames = "PuzzleStage/Conveyor/Line";
inline constexpr std::string_view beltCornerFrames = "PuzzleStage/Conveyor/Corner";
inline constexpr int beltFrameCount = 4;
std::string BeltFrame(std::string_view frames, int number);  // frames + " " + number (1-based)
inline constexpr std::array<std::string_view, 7> boardObjectPictures{
    dishStayPicture,    dishDamagedPicture, dishMovePicture,    dishPangPicture,
    ticketSmallPicture, ticketBigPicture,   ticketScreenPicture};
// Creation bursts of specials: "{colour}_{special}_Spawn" for clearers, "{special}_Spawn" otherwise.
inline constexpr std::string_view spawnEffectPrefix = "PuzzleStage/Effects/";
inline constexpr std::string_view spawnEffectSuffix = "_Spawn";

// Sounds: a code (the channel a new sound cuts) and a file name under "Sounds/SFX/" or "Sounds/BGM/".
struct SoundName {
  std::string_view code;
  std::string_view file;
};
inline constexpr std::string_view effectFolder = "Sounds/SFX/";
inline constexpr std::string_view musicFolder = "Sounds/BGM/";
inline constexpr std::string_view musicCode = "BGM";

inline constexpr SoundName swapTileSound{"SwapTile", "32. Move Tile"};
inline constexpr SoundName swapFailSound{"SwapFail", "33. Swap Fail2"};
inline constexpr SoundName createSpecialTileSound{"CreateSpecialTile", "35. Create Special Tile"};
inline constexpr SoundName transformTileSound{"TransformTile", "48. TransformTile"};
inline constexpr SoundName iceCrackSound{"Ice Crack", "42. Ice Crack"};
inline constexpr SoundName stoneCrackSound{"Stone Crack", "41. Stone Crack"};
inline constexpr SoundName puzzleShakeSound{"Puzzle Shake", "65. Puzzle Shake2"};
inline constexpr SoundName conveyorSound{"Converying", "47. Converying"};
inline constexpr SoundName dishJumpSound{"DishJump", "53. Dish Jump"};
inline constexpr SoundName dishLandingSound{"DishLanding", "53. Dish Landing"};
inline constexpr SoundName dishDamageSound{"DishDamage", "52. Dish Damage"};
inline constexpr SoundName dishPangSound{"DishPang", "54. Dish Pang"};
inline constexpr SoundName ticketScreenSound{"TicketScreen", "50. TicketScreen"};
inline constexpr SoundName ticketSound{"Ticket", "51. Ticket"};
inline constexpr SoundName applyMilkSound{"ApplyMilk", "31. Apply Milk"};
inline constexpr SoundName applyShoesSound{"Apply Shoes", "56. Apply Shoes"};
inline constexpr SoundName shoesCountUpSound{"Shoes CountUp", "57. Shoes CountUp"};
inline constexpr SoundName clear1Sound{"Clear1", "58. Clear"};
inline constexpr SoundName clear2Sound{"Clear2", "59. Clear OpenEgg"};
inline constexpr SoundName clear3PreSound{"Clear3 Pre", "14. Levelup"};
inline constexpr SoundName clear3Sound{"Clear3", "60. Clear Result"};
inline constexpr SoundName defeatSound{"Defeat", "61. Mission Fail2"};
inline constexpr SoundName preDefeatSound{"PreDefeat", "62. Predefeat"};
inline constexpr SoundName preDefeatCountSound{"PreDefeat Count", "63. Predefeat Count2"};
inline constexpr SoundName preDefeatBrokenEggSound{"PreDefeat BrokenEgg", "64. Broken Egg"};
inline constexpr SoundName selectEggSound{"Select Egg", "25. Select Egg"};
inline constexpr SoundName milkOnSound{"ToggleMilk", "26. Select Item"};
inline constexpr SoundName milkOffSound{"ToggleMilk", "27. Deselect Item"};
inline constexpr SoundName roomUnlockSound{"Room Unlock", "16. Room Unlock"};
inline constexpr SoundName roomOpenSound{"Room Open", "16. Room Open"};
inline constexpr SoundName careNublingSound{"CareNubling", "5. CareNubling"};
inline constexpr SoundName affectionUpSound{"AffectionUp", "6. AffectionUp1"};
inline constexpr SoundName nublingGiftSound{"NublingGift", "7. Gift"};
inline constexpr SoundName newFurnitureSound{"NewFurniture", "8. Gift_Furniture2"};
inline constexpr SoundName quizHugeWrongSound{"QuizHugeWrong", "12. Quiz_HugeWrong"};
inline constexpr SoundName talkSound{"Talk", "9. Talk2"};
inline constexpr SoundName quizCorrectSound{"QuizCorrect", "10. Quiz_Correct"};
inline constexpr SoundName quizWrongSound{"QuizWrong", "11. Quiz_Wrong"};
inline constexpr SoundName affectionLevelUpSound{"Affection Level Up", "18. Affection Level up"};
inline constexpr SoundName reportCharacteristicSound{"ReportCharacteristic", "21. Nubling Characteristic Check"};
inline constexpr SoundName breederLevelUpSound{"QuizCorrect", "14. Levelup"};
inline constexpr SoundName openPopupSound{"OpenPopup", "4. OpenPopup2"};
inline constexpr SoundName buyItemSound{"Buy Item", "23. Buy Item"};
inline constexpr SoundName shutterSound{"Shutter", "24. Camera Shutter"};
// Sounds set on the pop effects of the tiles and on buttons and toggles.
inline constexpr SoundName pang1Sound{"Pang", "36. Pang1"};
inline constexpr SoundName pang2Sound{"Pang", "37. Pang2"};
inline constexpr SoundName pang3Sound{"Pang", "38. Pang3"};
inline constexpr SoundName iceBreakSound{"Ice Break", "39. Ice Break"};
inline constexpr SoundName stoneBreakSound{"Stone Break", "40. Stone Break"};
inline constexpr SoundName linePangSound{"Line Pang", "43. Line Pang"};
inline constexpr SoundName bombPangSound{"Bomb Pang", "44. Bomb Pang"};
inline constexpr SoundName bigBombPangSound{"BigBomb Pang", "45. BigBomb Pang"};
inline constexpr SoundName drinkPangSound{"Drink Pang", "46. Drink Pang"};
inline constexpr SoundName specialFoodPangSound{"SpecialFood Pang", "49. SpecialFood Pang"};
inline constexpr SoundName randomBoxOpenSound{"RandomBox Open", "55. RandomBox Open"};
inline constexpr SoundName buttonClickSound{"Button", "1. Button Click"};
inline constexpr SoundName toggleSwitchSound{"Toggle", "2. Toggle Switch"};
inline constexpr SoundName closePopupSound{"ClosePopup", "3. Close Popup"};
inline constexpr std::array<SoundName, 58> effectSounds{
    swapTileSound,         swapFailSound,        createSpecialTileSound, transformTileSound,
    iceCrackSound,         stoneCrackSound,      puzzleShakeSound,       conveyorSound,
    dishJumpSound,         dishLandingSound,     dishDamageSound,        dishPangSound,
    ticketScreenSound,     ticketSound,          applyMilkSound,         applyShoesSound,
    shoesCountUpSound,     clear1Sound,          clear2Sound,            clear3PreSound,
    clear3Sound,           defeatSound,          preDefeatSound,         preDefeatCountSound,
    preDefeatBrokenEggSound, selectEggSound,     milkOnSound,            milkOffSound,
    roomUnlockSound,       roomOpenSound,        careNublingSound,       affectionUpSound,
    nublingGiftSound,      newFurnitureSound,    quizHugeWrongSound,     talkSound,
    quizCorrectSound,      quizWrongSound,       affectionLevelUpSound,  reportCharacteristicSound,
    breederLevelUpSound,   openPopupSound,       buyItemSound,           shutterSound,
    pang1Sound,            pang2Sound,           pang3Sound,             iceBreakSound,
    stoneBreakSound,       linePangSound,        bombPangSound,          bigBombPangSound,
    drinkPangSound,        specialFoodPangSound, randomBoxOpenSound,     buttonClickSound,
    toggleSwitchSound,     closePopupSound};
// Each scene's music list (its SoundHelper picks one at random).
inline constexpr std::array<std::string_view, 1> titleMusic{"Title Hello Nubling"};
inline constexpr std::array<std::string_view, 2> roomMusic{"Room Cozy Afternoon", "Room Starry Night"};
inline constexpr std::array<std::string_view, 2> puzzleMusic{"Puzzle Bouncy Picnic", "Puzzle Sugar Rush"};

}  // namespace ContentNames
