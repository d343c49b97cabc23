/*
 * Checks that the pictures, animation sets, sounds and phrases named by the code and the tables
 * exist. CheckFixedNames takes names from constants, enums and DB's sprite getters;
 * CheckRecordNames walks the records in DB and Localization, so tables and phrases must be loaded
 * before it runs. Both pair a name with an Origin, the place a problem line points at, and pass it
 * to Picture, AnimationSet, Sound or Phrase. These look it up in folder_ or Localization and send
 * failures to report_, mostly by way of Missing.
 */
#include "tools/content/ReferenceChecker.h"

#include <algorithm>

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/EnumNames.h"
#include "data/Localization.h"
#include "engine/AnimationSet.h"
#include "engine/Quoted.h"
#include "puzzle/PuzzleTypes.h"

namespace names = ContentNames;
using Kind = ContentFolder::Kind;
using engine::Quoted;

namespace {

// Adds no separator, so a folder or prefix passed as `a` has to end with its own.
std::string Joined(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

}  // namespace

// The empty `what` marks a name that comes from the code, and Missing words its message by it.
// There is no table row to point at, so the line is 0 and the file is the asset itself, or the
// place where it would be.
ReferenceChecker::Origin ReferenceChecker::Code(Kind kind, std::string_view path) const {
  return Origin{folder_.FileName(kind, path), 0, ""};
}

// For a name that a table row leads to: the problem line points at that row, and `what` opens the
// message to tell which record needs the asset.
ReferenceChecker::Origin ReferenceChecker::Record(std::string_view table, int line, std::string what) const {
  return Origin{lines_.File(table), line, std::move(what)};
}

void ReferenceChecker::Missing(const Origin& origin, const std::string& message) {
  report_.Problem(origin.file, origin.line, origin.what.empty() ? message + ", which the code asks for"
                                                                : origin.what + ": " + message);
}

void ReferenceChecker::Picture(const Origin& origin, std::string_view path) {
  if (!folder_.Exists(Kind::Picture, path)) Missing(origin, "no picture " + Quoted(path));
}

// A set that is absent is reported at the origin, one that cannot be parsed at its own file, and
// in both cases nothing further is checked. An empty `states` asks for no state by name, but the
// set must still load and its frame pictures must exist.
void ReferenceChecker::AnimationSet(const Origin& origin, std::string_view path, const std::vector<std::string>& states) {
  const std::optional<std::filesystem::path> found = folder_.File(Kind::AnimationSet, path);
  if (!found) {
    Missing(origin, "no animation set " + Quoted(path));
    return;
  }
  const std::string file = folder_.Display(*found);
  std::string error;
  const engine::AnimationSet set = engine::AnimationSet::LoadFile(*found, &error);
  if (!error.empty()) {
    report_.Problem(file, 0, error);
    return;
  }
  // States are checked before the once-per-set guard below, because another caller may ask the
  // same set for different states.
  for (const std::string& state : states)
    if (!set.Find(state)) Missing(origin, "the animation set " + Quoted(path) + " has no state " + Quoted(state));
  // Frame pictures are the set's own references; check them once per set.
  if (!checkedAnimationSets_.insert(std::string(path)).second) return;
  // The reference stands in the set's own file, so the problem names that file and not the origin
  // that led here.
  for (const engine::AnimationState& state : set.states)
    for (const engine::FrameKey& frame : state.tracks.frames)
      if (!folder_.Exists(Kind::Picture, frame.picture))
        report_.Problem(file, 0, "state " + Quoted(state.name) + " shows the missing picture " + Quoted(frame.picture));
}

void ReferenceChecker::Sound(std::string_view folder, std::string_view file) {
  const std::string path = Joined(folder, file);
  if (!folder_.Exists(Kind::Sound, path)) Missing(Code(Kind::Sound, path), "no sound " + Quoted(path));
}

// A phrase that is listed but has an empty text counts as missing, just like one that is not
// listed.
void ReferenceChecker::Phrase(const Origin& origin, const std::string& name) {
  const Translation* translation = Localization::Find(name);
  if (!translation || translation->text.empty()) Missing(origin, "no " + std::string(names::korean) + " phrase " + Quoted(name));
}

// Runs even after a load error in the tables, so it must not rely on any record being there.
void ReferenceChecker::CheckFixedNames() {
  for (const auto& [colour, colourName] : Global::EnumMembers<puzzle::TileType>()) {
    if (colour == puzzle::TileType::Empty) continue;  // holes draw nothing
    const std::string tile = Joined(names::tilePicturePrefix, puzzle::Name(colour));
    // The empty suffix gives the plain tile, so a colour needs three pictures: plain, horizontal
    // and vertical.
    for (std::string_view suffix : {std::string_view(), names::horizontalSuffix, names::verticalSuffix})
      Picture(Code(Kind::Picture, tile + std::string(suffix)), tile + std::string(suffix));
    // Clearers burst in their food's colour when they are made.
    for (std::string_view special : {names::horizontalSuffix, names::verticalSuffix}) {
      const std::string effect = Joined(names::spawnEffectPrefix, puzzle::Name(colour)) + std::string(special) +
                                 std::string(names::spawnEffectSuffix);
      AnimationSet(Code(Kind::AnimationSet, effect), effect, {});
    }
  }
  // The effects of these two carry no colour in their name, so they are checked once each, outside
  // the colour loop.
  for (puzzle::SpecialTileType special : {puzzle::SpecialTileType::BigBomb, puzzle::SpecialTileType::Drink}) {
    const std::string effect = Joined(names::spawnEffectPrefix, puzzle::Name(special)) + std::string(names::spawnEffectSuffix);
    AnimationSet(Code(Kind::AnimationSet, effect), effect, {});
  }
  for (std::string_view picture : names::puzzlePictures) Picture(Code(Kind::Picture, picture), picture);
  for (std::string_view picture : names::boardObjectPictures) Picture(Code(Kind::Picture, picture), picture);
  // Belt frames count from 1 up to and including beltFrameCount; the report frames further down
  // count from 0 and stop before their count.
  for (std::string_view frames : {names::beltLineFrames, names::beltCornerFrames})
    for (int frame = 1; frame <= names::beltFrameCount; ++frame) {
      const std::string picture = names::BeltFrame(frames, frame);
      Picture(Code(Kind::Picture, picture), picture);
    }

  for (const auto& [grade, name] : Global::EnumMembers<Global::Grade>()) {
    Picture(Code(Kind::Picture, DB::GetEggSprite(grade)), DB::GetEggSprite(grade));
    Picture(Code(Kind::Picture, DB::GetGiftEggSprite(grade)), DB::GetGiftEggSprite(grade));
  }
  // An empty sprite name means the gift has no picture to look for, so it is passed over.
  for (const auto& [gift, name] : Global::EnumMembers<Global::NublingGift>())
    if (const std::string picture = DB::GetGiftSprite(gift); !picture.empty()) Picture(Code(Kind::Picture, picture), picture);
  Picture(Code(Kind::Picture, names::itemPackagePicture), names::itemPackagePicture);
  for (std::string_view picture : names::careResultGiftPictures) Picture(Code(Kind::Picture, picture), picture);
  for (std::string_view picture : names::rewardEffectPictures) Picture(Code(Kind::Picture, picture), picture);
  for (std::string_view picture : names::roomPictures) Picture(Code(Kind::Picture, picture), picture);
  for (std::string_view picture : names::townPictures) Picture(Code(Kind::Picture, picture), picture);
  // Places count from 1, and each needs its picture both on and off: 5 places would ask for 10
  // pictures.
  for (int place = 1; place <= names::townHouseCount; ++place)
    for (bool on : {true, false}) {
      const std::string picture = names::TownHousePicture(place, on);
      Picture(Code(Kind::Picture, picture), picture);
    }
  for (const auto& [grade, name] : Global::EnumMembers<Global::Grade>()) {
    const std::string picture = std::string(names::careGradeFramePrefix) + std::string(name);
    Picture(Code(Kind::Picture, picture), picture);
  }
  for (std::string_view picture : names::shopPictures) Picture(Code(Kind::Picture, picture), picture);
  for (std::string_view picture : names::storyPictures) Picture(Code(Kind::Picture, picture), picture);
  for (int frame = 0; frame < names::reportFrameCount; ++frame) {
    const std::string picture = names::ReportFrame(frame);
    Picture(Code(Kind::Picture, picture), picture);
  }
  for (std::string_view picture : names::collectionPictures) Picture(Code(Kind::Picture, picture), picture);
  for (const auto& [grade, name] : Global::EnumMembers<Global::Grade>()) {
    const std::string picture = Joined(names::collectionGradePrefix, name);
    Picture(Code(Kind::Picture, picture), picture);
  }
  for (std::string_view control : names::hudControlNames) {
    const std::string picture = std::string(names::hudIconPrefix) + std::string(control);
    Picture(Code(Kind::Picture, picture), picture);
  }
  for (std::string_view picture : names::cameraPictures) Picture(Code(Kind::Picture, picture), picture);
  for (std::string_view picture : names::cameraStickerPictures) Picture(Code(Kind::Picture, picture), picture);
  // Every set needs a picture for every level, Beginner included, unlike the level phrases in
  // CheckRecordNames.
  for (std::string_view set : names::breederLevelPictureSets)
    for (const auto& [level, name] : Global::EnumMembers<Global::BreederLevel>()) {
      const std::string picture = names::BreederLevelPicture(set, name);
      Picture(Code(Kind::Picture, picture), picture);
    }

  const std::string episode(names::firstEpisode);
  // Pages count from 1, and the limit is itself a page. Only the first episode is checked here.
  for (int page = 1; page <= DB::Webtoon::GetLimitPage(episode); ++page) {
    const std::string picture = DB::Webtoon::GetWebtoonSprite(episode, page);
    Picture(Code(Kind::Picture, picture), picture);
  }

  for (const names::SoundName& sound : names::effectSounds) Sound(names::effectFolder, sound.file);
  for (std::string_view file : names::titleMusic) Sound(names::musicFolder, file);
  for (std::string_view file : names::roomMusic) Sound(names::musicFolder, file);
  for (std::string_view file : names::puzzleMusic) Sound(names::musicFolder, file);
}

void ReferenceChecker::CheckRecordNames() {
  const Origin phraseTable = Code(Kind::Text, names::phraseTable);
  for (std::string_view name : names::fixedPhrases) Phrase(phraseTable, std::string(name));
  for (std::string_view name : names::layoutPhrases) Phrase(phraseTable, std::string(name));
  // Only the level a player rises to is looked up, but the first level's name is harmless.
  for (const auto& [level, name] : Global::EnumMembers<Global::BreederLevel>())
    if (level != Global::BreederLevel::Beginner) Phrase(phraseTable, names::BreederLevelPhrase(name));
  for (const auto& [id, town] : DB::town)
    Phrase(Record(names::townTable, lines_.Find(names::townTable, 0, id), "town " + Quoted(id)),
           Joined(names::townPhrasePrefix, id));
  CheckPhraseTokens();
  CheckRooms();
  CheckNublings();
  CheckShop();
}

// A token the code never sets would show as its raw "{[Name]}" text.
void ReferenceChecker::CheckPhraseTokens() {
  for (const std::string& name : Localization::PhraseNames()) {
    const Translation* translation = Localization::Find(name);
    if (!translation) continue;
    const std::string& text = translation->text;
    // The search goes on just after the opening and not after the close, so an opening inside a
    // broken token is still found: "{[A {[B]}" is read first as the token "A {[B" and then as "B".
    for (size_t open = text.find("{["); open != std::string::npos; open = text.find("{[", open + 2)) {
      const size_t close = text.find("]}", open + 2);
      // In "Hi {[Name]}" the opening is at 3 and the close at 9, so the token starts at 5 and is 9
      // - 3 - 2 = 4 characters long. Without a close it runs to the end of the text.
      const std::string token = text.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
      // A token that is never closed is a problem even if its name is known, hence the test of
      // `close` before the lookup.
      if (close != std::string::npos && std::find(names::tokens.begin(), names::tokens.end(), token) != names::tokens.end())
        continue;
      report_.Problem(lines_.File(names::phraseTable), lines_.Find(names::phraseTable, 0, name),
                      "phrase " + Quoted(name) + " embeds " + Quoted("{[" + token + (close == std::string::npos ? "" : "]}")) +
                          ", which is no token the game sets");
    }
  }
}

// Covers the furniture as well as the Nublings; both report at the row of the record's id.
void ReferenceChecker::CheckNublings() {
  // A quiz leads to the next affection level, from 1 up to the top level of the table.
  const int topAffection = static_cast<int>(DB::affectionTable.size()) - 1;
  for (const auto& [id, nubling] : DB::nubling) {
    const Origin origin = Record(names::nublingTable, lines_.Find(names::nublingTable, 0, id), "Nubling " + Quoted(id));
    Picture(origin, nubling->GetNublingSprite());
    Picture(origin, nubling->GetNublingSprite_Room());
    // Diary pictures count their pages from 0, while the diary phrases below count from 1: with 3
    // pages, pictures 0 to 2 go with phrases 1 to 3.
    for (int page = 0; page < names::diaryPageCount; ++page) Picture(origin, nubling->GetDiarySprite(page));
    // Both states are required of every Nubling, whatever its tables say.
    AnimationSet(origin, Joined(names::nublingAnimationPrefix, id), {std::string(names::joyState), std::string(names::sadState)});
    Phrase(origin, Joined(names::nublingPhrasePrefix, id));
    for (int n = 1; n <= names::characteristicCount; ++n) Phrase(origin, names::NublingCharacteristicPhrase(id, n));
    for (int n = 1; n <= names::diaryPageCount; ++n) Phrase(origin, names::NublingDiaryPhrase(id, n));
    // An affection table of 6 entries gives a top level of 5, so the quiz phrases of levels 1 to 5
    // are needed, each with every part. With one entry or none the loop does not run.
    for (int level = 1; level <= topAffection; ++level)
      for (names::QuizPart part : names::quizParts) Phrase(origin, names::NublingQuizPhrase(id, level, part));
  }
  for (const auto& [id, furniture] : DB::furniture) {
    const Origin origin = Record(names::furnitureTable, lines_.Find(names::furnitureTable, 0, id), "furniture " + Quoted(id));
    Picture(origin, furniture->GetFurnitureSprite());
    Picture(origin, furniture->GetFurnitureSprite_Room());
    Phrase(origin, Joined(names::furniturePhrasePrefix, id));
  }
}

void ReferenceChecker::CheckRooms() {
  for (const auto& [id, room] : DB::room) {
    const Origin origin = Record(names::roomTable, lines_.Find(names::roomTable, 0, id), "room " + Quoted(id));
    Picture(origin, Joined(names::roomPicturePrefix, id));
    Picture(origin, Joined(names::roomThumbnailPrefix, id));
    Phrase(origin, Joined(names::roomPhrasePrefix, id));
    // The resident character plays the poses its room lists.
    std::vector<std::string> poses;
    // The poses are looked up under the room's own id. If there are none, the list stays empty and
    // the animation set is still required, only without named states.
    if (const DB::Room::Poses* own = room->character.Find(id))
      for (const auto& [pose, position] : *own) poses.push_back(pose);
    AnimationSet(origin, names::CharacterAnimationSet(id), poses);
  }
}

// One pass over the shop tabs checks each item and gathers the boost factors; the badges can be
// worked out only after it, since factors from different tabs combine.
void ReferenceChecker::CheckShop() {
  using Type = DB::ShopItem::Type;
  std::vector<int> boostFactors;
  for (std::string_view tab : names::shopTabs) {
    const std::string table = Joined(names::shopTablePrefix, tab);
    const std::vector<DB::ShopItem>* items = DB::shopItems.Find(std::string(tab));
    // A tab without items in DB is passed over and reports nothing here.
    if (!items) continue;
    for (const DB::ShopItem& item : *items) {
      const Origin origin = Record(table, lines_.Find(table, 0, item.itemID), "shop item " + Quoted(item.itemID));
      Picture(origin, item.iconPath);
      Phrase(origin, names::ShopListPhrase(item.itemID));
      // The confirm popup copies the slot title for care and eggs; every other kind has its own.
      const bool copiesTitle = item.itemType == Type::Care || item.itemType == Type::RandomEgg ||
                               item.itemType == Type::Common || item.itemType == Type::Rare ||
                               item.itemType == Type::Epic || item.itemType == Type::Legend;
      if (!copiesTitle) Phrase(origin, names::ShopDetailPhrase(item.itemID));
      // Has to come before the `continue` below, which leaves the loop body for everything but
      // care items and would drop the boosts.
      if (item.itemType == Type::ExpBoost) boostFactors.push_back(item.itemCount);
      if (item.itemType != Type::Care) continue;
      Picture(origin, Joined(names::carePicturePrefix, item.itemID));
      // The babysitter plays, in each room, the poses that room lists for it.
      std::vector<std::string> poses;
      // Collects the poses of all rooms into one list without repeats, so a state that several
      // rooms use is reported once if the set lacks it. Rooms listing "a, b" and "b, c" give "a,
      // b, c".
      for (const auto& [roomID, room] : DB::room)
        if (const DB::Room::Poses* own = room->babysitter.Find(item.itemID))
          for (const auto& [pose, position] : *own)
            if (std::find(poses.begin(), poses.end(), pose) == poses.end()) poses.push_back(pose);
      AnimationSet(origin, Joined(names::babysitterAnimationPrefix, item.itemID), poses);
    }
  }
  // Boosts multiply: any product of distinct running factors needs its badge. The advert's ×2 is
  // always one of them.
  boostFactors.push_back(names::advertBoostFactor);
  // std::unique removes only neighbouring repeats, so the factors must be sorted first. Two items
  // with the same factor, or one equal to the advert's, then count as a single factor and are not
  // multiplied with each other.
  std::sort(boostFactors.begin(), boostFactors.end());
  boostFactors.erase(std::unique(boostFactors.begin(), boostFactors.end()), boostFactors.end());
  // Starts from 1, the product of no factors, so that each factor also appears by itself.
  std::set<int> products{1};
  for (int factor : boostFactors) {
    // Each factor is either left out or multiplied in. With 2 and 3 the set grows from {1} to {1,
    // 2} and then to {1, 2, 3, 6}. The new products go into a copy, because inserting into the set
    // being walked would let the loop meet them and multiply them by the same factor again.
    std::set<int> more = products;
    for (int product : products) more.insert(product * factor);
    products = std::move(more);
  }
  // A product of 1 means no boost is in effect, and no badge is asked for it; 2 and 3 thus leave
  // badges for 2, 3 and 6.
  products.erase(1);
  for (int factor : products) {
    const std::string badge = names::BoostBadgePicture(factor);
    Picture(Code(Kind::Picture, badge), badge);
  }
}
