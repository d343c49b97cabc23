/*
 * Tracks how much of each stage goal remains, draws it, and notices when all goals are met.
 * Entries share the static list missions, which they join in Awake and leave in OnDestroy. Popped
 * tiles come in through OnPang and lower the stored counts, while some goals store nothing and are
 * counted from the board on demand. UpdateMission redraws the entries and then tells the board if
 * none has anything left. An entry may be tied to a second one in a word box, which then supplies
 * its count.
 */
#include "puzzle/PuzzleMission.h"

#include <algorithm>
#include <string>

#include "data/ContentNames.h"
#include "engine/Log.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleDish.h"
#include "puzzle/objects/PuzzleTicket.h"

using puzzle::SpecialTileType;
using puzzle::TileState;

namespace {

// A count in its entry's format, or the cleared mark once nothing remains. The board asks after
// every pop, mostly for a count that has not changed: that one is left as it is shown.
void ShowCount(engine::Label* label, engine::GameObject* clearMark, const std::string& format, int remain,
               PuzzleMission::ShownCount& shown) {
  // The format is compared by address, so changing its text in place does not cause a redraw by
  // itself.
  if (shown.shown && shown.label == label && shown.clearMark == clearMark && shown.format == &format &&
      shown.remain == remain)
    return;
  shown.label = label;
  shown.clearMark = clearMark;
  shown.format = &format;
  shown.remain = remain;
  shown.shown = true;
  const bool clear = remain <= 0;
  if (label) {
    std::string text = format;
    // Only the first {count} is replaced, and 7 is its length: "x{count}" with 12 left becomes
    // "x12". A format without it is shown unchanged.
    if (size_t at = text.find("{count}"); at != std::string::npos) text.replace(at, 7, std::to_string(remain));
    label->SetEnabled(!clear);
    label->text = std::move(text);
  }
  if (clearMark) clearMark->SetActive(clear);
}

}  // namespace

// An entry with addMissionList off gets no pops from OnPang and has no say in IsAllClear.
void PuzzleMission::Awake() {
  if (!addMissionList) return;
  missions.push_back(this);
  registered_ = true;
}

void PuzzleMission::OnDestroy() {
  if (registered_) std::erase(missions, this);
}

// The fields are set first because the icon and the text are both worked out from them.
void PuzzleMission::Init(MissionType type, TileType colour, bool isAllClear, int count) {
  missionType = type;
  tileType = colour;
  isAllClearMission = isAllClear;
  remainCount = count;
  UpdateMissionIcon();
  UpdateMissionText();
  gameObject().SetActive(true);
}

// The link must run one way: two entries that were each other's word box would call GetRemainCount
// without end.
void PuzzleMission::SetWordBoxObject(engine::GameObject& wordBox) {
  goWordBox = &wordBox;
  wordBoxEntry_ = wordBox.GetComponent<PuzzleMission>();
  if (wordBoxEntry_) wordBoxEntry_->mirrorEntry_ = this;
  engine::GameObject* icon = wordBox.Find("Icon");
  targrtIcon = icon ? icon->GetComponent<engine::Image>() : nullptr;
  targrtText = icon ? icon->GetComponentInChildren<engine::Label>(true) : nullptr;
  targrtClear = icon ? icon->Find("Clear") : nullptr;
  // Forgetting the last drawn state forces the next update to write to the new label and mark.
  shownTargetCount_.shown = false;
  UpdateMissionIcon();
  UpdateMissionText();
}

int PuzzleMission::GetRemainCount() const {
  if (const PuzzleMission* shown = wordBoxEntry_.get()) return shown->GetRemainCount();
  // Dish and ticket missions count the board objects themselves.
  if (missionType == MissionType::Dish) return PuzzleDish::remainDish();
  if (missionType == MissionType::Ticket) return PuzzleTicket::GetRemainCount();
  if (isAllClearMission) {
    TileState state = TileState::Normal;
    switch (missionType) {
      case MissionType::RandomBox: state = TileState::RandomBox; break;
      case MissionType::Ice: state = TileState::Ice; break;
      case MissionType::Stone: state = TileState::Stone; break;
      case MissionType::SpecialFood: state = TileState::SpecialFood; break;
      default: break;
    }
    // With no board the count is 0, which is drawn as cleared.
    return PuzzleManager::instance ? PuzzleManager::instance->GetMatchedTileCount(state) : 0;
  }
  return remainCount;
}

void PuzzleMission::OnTilePang(const PuzzleTile& tile) {
  if (isAllClearMission) return;
  bool counts = false;
  switch (missionType) {
    case MissionType::Normal:
      // Colour alone is not enough: a popped bomb or drink of the right colour does not count, but
      // a line special does.
      counts = tile.tileType == tileType && tile.tileState == TileState::Normal &&
               (tile.specialTileType == SpecialTileType::Normal || tile.specialTileType == SpecialTileType::Horizontal ||
                tile.specialTileType == SpecialTileType::Vertical);
      break;
    case MissionType::RandomBox: counts = tile.tileState == TileState::RandomBox; break;
    case MissionType::Ice: counts = tile.tileState == TileState::Ice; break;
    case MissionType::Stone: counts = tile.tileState == TileState::Stone; break;
    case MissionType::SpecialFood: counts = tile.tileState == TileState::SpecialFood; break;
    case MissionType::Dish:
    case MissionType::Ticket: break;
  }
  if (!counts) return;
  // This can pass zero: 2 left and 3 matching pops give -1, which is why ShowCount tests for zero
  // or less.
  --remainCount;
  UpdateMissionText();
}

void PuzzleMission::UpdateMissionText() {
  const int remain = GetRemainCount();
  ShowCount(missionText.get(), clearIcon.get(), countFormat, remain, shownCount_);
  // The bar entry keeps its own format: both show the same count.
  const PuzzleMission* wordBoxEntry = wordBoxEntry_.get();
  ShowCount(targrtText.get(), targrtClear.get(), wordBoxEntry ? wordBoxEntry->countFormat : countFormat, remain,
            shownTargetCount_);
  // The mirror reads its count from this entry, so it would show the old number if it were not
  // redrawn too.
  if (PuzzleMission* mirror = mirrorEntry_.get()) mirror->UpdateMissionText();
}

void PuzzleMission::UpdateMissionIcon() {
  std::string picture;
  switch (missionType) {
    case MissionType::RandomBox: picture = ContentNames::randomBoxPicture; break;
    case MissionType::Ice: picture = ContentNames::iceCrackedPicture; break;
    case MissionType::Stone: picture = ContentNames::stoneCrackedPicture; break;
    case MissionType::SpecialFood: picture = ContentNames::specialFoodPicture; break;
    case MissionType::Dish: picture = ContentNames::dishMissionPicture; break;
    case MissionType::Ticket: picture = ContentNames::ticketMissionPicture; break;
    case MissionType::Normal:
      picture = std::string(ContentNames::tilePicturePrefix) + std::string(puzzle::Name(tileType));
      break;
  }
  if (missionIcon) missionIcon->picture = picture;
  if (targrtIcon) targrtIcon->picture = picture;
}

void PuzzleMission::UpdateMission() {
  for (PuzzleMission* mission : missions) mission->UpdateMissionText();
  if (!IsAllClear()) return;
  PuzzleManager* board = PuzzleManager::instance;
  if (!board) return;
  board->OnGameClear();
  // The turn loop calls this at several points, so OnGameClear can run more than once; the popup
  // is not opened while tiles still move.
  if (!board->AnyAnimating()) board->OpenClearPopup();
}

bool PuzzleMission::IsAllClear() {
  // all_of is true for an empty list, so without this test a stage with no goals would count as
  // won.
  if (missions.empty()) {
    engine::Log::Debug("----no missions error c = 0");
    return false;
  }
  return std::all_of(missions.begin(), missions.end(), [](const PuzzleMission* m) { return m->isClear(); });
}

void PuzzleMission::OnPang(const PuzzleTile& tile) {
  // Iterating over a copy keeps the loop valid if a call changes missions, but an entry destroyed
  // meanwhile would still be visited.
  for (PuzzleMission* mission : std::vector<PuzzleMission*>(missions)) mission->OnTilePang(tile);
}
