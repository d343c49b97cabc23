// PuzzleTile: ice, stone, boxes, transform tiles and forced pops, and how a tile's look is composed.
#include <algorithm>
#include <array>
#include <string>

#include "data/ContentNames.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleObserver.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleHindrance.h"

using puzzle::SpecialTileType;

// A hit takes one point, and the points left choose the outcome: from 2 the first hit leaves 1 and
// the tile shakes, the next leaves 0 and it breaks. Broken ice stays alive, while anything else
// leaves its line.
void PuzzleTile::OnDamaged() {
  const double now = world().time();
  // One burst of simultaneous hits costs one hit point.
  if (cellVisibility() != VisibleType::Visible || now - lastDamagedTime < kDamageGuardSeconds) return;
  lastDamagedTime = now;
  --brokenHP;
  // The max keeps a longer block that is already set from being cut short.
  FalldownBlockTime = std::max(FalldownBlockTime, now + pangEffectDelay + defaultAnimDelay);
  PuzzleManager& board = manager();
  if (board.observer) board.observer->OnDamage(*this);
  const float wait = pangEffectDelay + defaultAnimDelay;
  if (brokenHP > 0) {
    if (tileState == TileState::Ice)
      PuzzleManager::PlaySfx("Ice Crack", "42. Ice Crack");
    else
      PuzzleManager::PlaySfx("Stone Crack", "41. Stone Crack");
    shakeAnimation.Play(wait);
  } else if (tileState == TileState::Ice) {
    // The ice melts when its break effect shows; that effect sends the freed tile to the match check.
    pangEffectAnimation_Ice.isSpawnedEffect = false;
    // The flag is cleared before Play so that IsBreakEffectPending holds from now on and the
    // SetImage below leaves the ice picture in place.
    pangEffectAnimation_Ice.Play(wait);
    board.PangCheck(this);
  } else {
    pangEffectAnimation_Stone.isSpawnedEffect = false;
    pangEffectAnimation_Stone.Play(wait);
    // A broken stone is gone from the board; its break effect removes the object.
    isAlive = false;
    if (isOnBoard()) parentLine->SetLine(nullptr, index);
    board.GetTile();
  }
  SetImage();
}

// Offsets (1, 0) and (0, -1) react, (1, 1) does not. A pent-up tile takes the damage and returns,
// so the same pop cannot also open it as a box.
void PuzzleTile::OnNeighborPang(int offsetX, int offsetY, SpecialTileType) {
  if (offsetX != 0 && offsetY != 0) return;  // only the four sides react
  if (isPentUp()) {
    OnDamaged();
    return;
  }
  if (tileState == TileState::RandomBox && cellVisibility() == VisibleType::Visible) OpenRandomBox();
}

// Turns one random tile into ice or stone, then pops the box itself. The box pops even when both
// searches find no target.
void PuzzleTile::OpenRandomBox() {
  PuzzleManager& board = manager();
  const double now = world().time();
  pangEffectAnimation_RandomBox.Play(0);
  PuzzleTile* target = board.GetRandomNormalTile();
  if (!target) {
    // With no plain tile to choose, a transform tile will do.
    std::vector<PuzzleTile*> candidates;
    for (PuzzleTile* tile : board.BoardTiles())
      if (tile->tileState == TileState::Normal && !tile->isSpecial() && tile->cellVisibility() == VisibleType::Visible)
        candidates.push_back(tile);
    if (!candidates.empty())
      target = candidates[PuzzleManager::stageRandom.Range(0, static_cast<int>(candidates.size()))];
  }
  if (target) {
    engine::Random& random = PuzzleManager::stageRandom;
    // Range leaves out its upper bound, as the index draw above relies on, so (0, 2) gives 0 for
    // ice or 1 for stone.
    target->tileState = random.Range(0, 2) == 0 ? TileState::Ice : TileState::Stone;
    // (1, 3) gives 1 or 2 hit points. The state is drawn first; swapping the two draws would
    // change what the same random sequence produces.
    target->brokenHP = random.Range(1, 3);
    randomBoxEffectAnimation.targetTile = nullptr;
    randomBoxEffectAnimation.targetHindrance = nullptr;
    randomBoxEffectAnimation.targetTile = target;
    randomBoxEffectAnimation.to = target->position;
    FalldownBlockTime = std::max(FalldownBlockTime, now + randomBoxEffectAnimation.GetDuration());
    randomBoxEffectAnimation.Play(0);
  }
  // An opened box is used up: it flies to the egg like a popped one, so later pops do not reopen it
  // and box missions count it.
  Pang(SpecialTileType::Normal);
}

void PuzzleTile::OnNeighborBomb(PuzzleTile* bombTile) {
  if (isPentUp()) OnDamaged();
  engine::Vec3 away = position - bombTile->position;
  float length = away.Length();
  // Scaled to length 1, so an offset of (3, 4, 0) with length 5 becomes (0.6, 0.8, 0). At the
  // bomb's own position the zero vector avoids a division by zero.
  neighborBombAnimation.direction = length > 0 ? away * (1.0f / length) : engine::Vec3{};
  neighborBombAnimation.Play(0);
}

void PuzzleTile::OnNextTurn() {
  PuzzleManager& board = manager();
  // Under ice or stone the tile keeps both its colour and its announced next one until it is
  // Normal again.
  if (isTransformTile && tileState == TileState::Normal) {
    PuzzleManager::PlaySfx("TransformTile", "48. TransformTile");
    // The announced colour is taken before a new one is drawn, or the tile would turn into
    // something other than what it showed. With an empty list the next colour stays.
    tileType = nextTileType;
    if (!board.ableTileTypes.empty())
      nextTileType =
          board.ableTileTypes[PuzzleManager::stageRandom.Range(0, static_cast<int>(board.ableTileTypes.size()))];
    SetImage();
    board.PangCheck(this);
  }
  // The index is checked before forcePang is read. A slot set to Ice pops a tile whose state is
  // Ice; a placeholder stands for a hole and must not pop.
  if (parentLine && index >= 0 && index < parentLine->Length() && parentLine->forcePang[index] == tileState &&
      !IsPlaceholder(this))
    Pang(SpecialTileType::Normal);
}

// ---- images -------------------------------------------------------------------------------

namespace {

// Every picture a tile can show, spelt once: looks change on every move of a tile.
struct TilePictures {
  // Relies on Macaron being the last colour: 6 + 1 gives 7 entries, with index 0 for Empty.
  static constexpr size_t kColours = static_cast<size_t>(puzzle::TileType::Macaron) + 1;
  std::array<std::string, kColours> plain, horizontal, vertical;
  std::string food{ContentNames::specialFoodPicture}, box{ContentNames::randomBoxPicture};
  std::string bomb{ContentNames::bombPicture}, bigBomb{ContentNames::bigBombPicture}, drink{ContentNames::drinkPicture};
  std::string iceCracked{ContentNames::iceCrackedPicture}, iceHard{ContentNames::iceHardPicture};
  std::string stoneCracked{ContentNames::stoneCrackedPicture}, stoneHard{ContentNames::stoneHardPicture};
  std::string steel{ContentNames::steelPicture};

  // Empty gets paths too, since SetTileImage and SetTransformImage look up a picture even for a
  // layer that stays hidden.
  TilePictures() {
    for (size_t i = 0; i < kColours; ++i) {
      std::string name(puzzle::Name(static_cast<puzzle::TileType>(i)));
      plain[i] = Path(name);
      horizontal[i] = Path(name + std::string(ContentNames::horizontalSuffix));
      vertical[i] = Path(name + std::string(ContentNames::verticalSuffix));
    }
  }
  static std::string Path(std::string_view name) {
    std::string path(ContentNames::tilePicturePrefix);
    path += name;
    return path;
  }
  // Built on the first call and kept to program exit, so the references and pointers handed out
  // stay valid.
  static const TilePictures& Get() {
    static const TilePictures pictures;
    return pictures;
  }
};

// A null image is allowed, as a layer may never have been made. A hidden image keeps its last
// picture.
void Show(engine::Image* image, bool shown, const std::string* picture = nullptr) {
  if (!image) return;
  image->SetEnabled(shown);
  if (shown && picture && image->picture != *picture) image->picture = *picture;
}

size_t ColourIndex(puzzle::TileType type) { return static_cast<size_t>(type); }

}  // namespace

// Makes a layer the first time it has to be shown, so a tile never iced carries no object for ice.
// Without a template the layer stays null and Show ignores it.
void PuzzleTile::ShowLayer(engine::Ref<engine::Image>& layer, engine::GameObject* layerTemplate, bool shown,
                           const std::string* picture) {
  if (!layer && shown && layerTemplate) {
    engine::GameObject& made = world().Instantiate(*layerTemplate, &gameObject());
    layer = made.GetComponent<engine::Image>();
    // Its place among the layers already made keeps the drawing order.
    engine::Image* const order[] = {transformBackground, tileBackground, tileImage, transformImage, tileForeground};
    const engine::Image* const* mine = std::find(std::begin(order), std::end(order), layer);
    // The new layer takes the index of the nearest existing layer that draws after it:
    // transformBackground takes that of tileImage while tileBackground is missing. With no later
    // layer it stays where Instantiate put it.
    for (const engine::Image* const* after = mine + 1; after != std::end(order); ++after) {
      if (!*after) continue;
      made.SetSiblingIndex((*after)->gameObject().siblingIndex());
      break;
    }
  }
  Show(layer, shown, picture);
}

// True from the start of a break animation until its effect has spawned; this span is what holds
// SetImage back.
bool PuzzleTile::IsBreakEffectPending() const {
  return (pangEffectAnimation_Ice.isPlay() && !pangEffectAnimation_Ice.isSpawnedEffect) ||
         (pangEffectAnimation_Stone.isPlay() && !pangEffectAnimation_Stone.isSpawnedEffect);
}

void PuzzleTile::SetImage() {
  // The broken layer stays until the break effect shows.
  if (IsBreakEffectPending()) return;
  if (shownLook_ == CurrentLook()) return;
  SetTileImage();
  SetTransformImage();
  // Must run before the foreground: it may turn melted ice to Normal, and the foreground is chosen
  // by state. The two calls above give the same result for Ice and Normal.
  SetBackgroundImage();
  SetForegroundImage();
  shownLook_ = CurrentLook();  // after the melt, which changes the state
}

// Holds the tile values the four image setters read. A new value that affects a picture must be
// added here, or SetImage would return early when only that value changes.
PuzzleTile::Look PuzzleTile::CurrentLook() const {
  return {tileType, tileState, specialTileType, brokenHP, isTransformTile, nextTileType, cellVisibility()};
}

namespace {
bool LayersShown(const PuzzleTile& tile) {
  return tile.tileType != puzzle::TileType::Empty && tile.cellVisibility() == puzzle::VisibleType::Visible;
}
}  // namespace

// State beats special, and special beats colour: a Cake with Horizontal gives horizontal[2], a
// Cake with Bomb the common bomb picture, and a SpecialFood tile ignores both.
const std::string& PuzzleTile::FoodPicture(puzzle::TileType colour, TileState state, SpecialTileType special) {
  const TilePictures& pictures = TilePictures::Get();
  if (state == TileState::SpecialFood) return pictures.food;
  if (state == TileState::RandomBox) return pictures.box;
  switch (special) {
    case SpecialTileType::Normal: break;
    case SpecialTileType::Horizontal: return pictures.horizontal[ColourIndex(colour)];
    case SpecialTileType::Vertical: return pictures.vertical[ColourIndex(colour)];
    case SpecialTileType::Bomb: return pictures.bomb;
    case SpecialTileType::BigBomb: return pictures.bigBomb;
    case SpecialTileType::Drink: return pictures.drink;
  }
  return pictures.plain[ColourIndex(colour)];
}

void PuzzleTile::SetTileImage() {
  Show(tileImage, LayersShown(*this), &FoodPicture(tileType, tileState, specialTileType));
}

void PuzzleTile::SetTransformImage() {
  bool shown = isTransformTile && LayersShown(*this);
  ShowLayer(transformBackground, layerTemplates.transformBackground, shown);
  ShowLayer(transformImage, layerTemplates.transformImage, shown, &TilePictures::Get().plain[ColourIndex(nextTileType)]);
}

void PuzzleTile::SetBackgroundImage() {
  const TilePictures& pictures = TilePictures::Get();
  const engine::Color untinted{1, 1, 1, 1};
  // SetImage does not get here while the break effect is pending, so the state changes only once
  // the effect has shown.
  if (tileState == TileState::Ice && brokenHP <= 0) tileState = TileState::Normal;  // the melt
  bool iced = tileState == TileState::Ice;
  ShowLayer(tileBackground, layerTemplates.tileBackground, iced && LayersShown(*this),
            brokenHP == 1 ? &pictures.iceCracked : &pictures.iceHard);
  if (tileImage) tileImage->tint = iced ? icedTileColor : untinted;
}

void PuzzleTile::SetForegroundImage() {
  const TilePictures& pictures = TilePictures::Get();
  if (tileState == TileState::Stone) {
    // A broken stone keeps its layer as it was; otherwise 0 hit points would select the hard
    // picture.
    if (brokenHP <= 0) return;
    ShowLayer(tileForeground, layerTemplates.tileForeground, LayersShown(*this),
              brokenHP == 1 ? &pictures.stoneCracked : &pictures.stoneHard);
  } else if (tileState == TileState::Steel) {
    ShowLayer(tileForeground, layerTemplates.tileForeground, LayersShown(*this), &pictures.steel);
  } else {
    ShowLayer(tileForeground, layerTemplates.tileForeground, false);
  }
}
