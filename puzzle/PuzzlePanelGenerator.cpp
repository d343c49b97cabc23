/*
 * Turns a stage's data into a playable board. Start runs ParseStageData, which loads and parses
 * the stage, passes its settings and missions to PuzzleManager, then has Generate build the cells.
 * Generate places the backgrounds while the panel is at scale 1 and records their world positions.
 * Only then does FitToScreen scale the panel, so the board receives unscaled positions plus a map
 * from them to the screen. PuzzleManager::instance must be set before a stage that loads is built.
 */
#include "puzzle/PuzzlePanelGenerator.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/UI_MissionPopup.h"
#include "puzzle/objects/PuzzlePanelBackgroundGenerator.h"

using puzzle::MissionType;
using puzzle::TileType;

void PuzzlePanelGenerator::Start() { ParseStageData(); }

std::variant<StageData, StageFileError> PuzzlePanelGenerator::LoadStage() {
  // The override wins over stageID. Binary mode hands ReadStageFile the bytes as stored, with no
  // newline translation.
  if (stageFileOverride) {
    const std::string name = stageFileOverride->string();
    std::ifstream in(*stageFileOverride, std::ios::binary);
    if (!in) return StageFileError{name + ":0: stage file not found"};
    std::ostringstream text;
    text << in.rdbuf();
    return ReadStageFile(text.str(), name);
  }
  const std::string path = StageResourcePath(PuzzleManager::stageID);
  std::optional<engine::TextAsset> asset = engine::Resources::LoadText(path);
  if (!asset) return StageFileError{path + ":0: stage file not found"};
  return ReadStageFile(asset->text(), path + asset->file.extension().string());
}

void PuzzlePanelGenerator::ParseStageData() {
  std::variant<StageData, StageFileError> loaded = LoadStage();
  // Returning here leaves the board untouched: no moves, missions or cells are set from a stage
  // that failed to load.
  if (auto* error = std::get_if<StageFileError>(&loaded)) {
    loadError_ = error->message;
    engine::Log::Error(error->message);
    return;
  }
  const StageData& stage = std::get<StageData>(loaded);
  for (const std::string& warning : stage.warnings) engine::Log::Warning(warning);
  PuzzleManager& board = *PuzzleManager::instance;
  board.SetMoveRemain(stage.moveRemain);
  board.specialFoodMin = stage.specialFoodMin;
  board.transformTilePercentage = stage.transformTilePercentage;
  CreateMissions(stage);
  Generate(stage.ableTileTypes, stage);
}

void PuzzlePanelGenerator::CreateMissions(const StageData& stage) {
  PuzzleManager& board = *PuzzleManager::instance;
  for (const StageMissionRecord& record : stage.missions) {
    for (const StageTypedMission& mission : record.typed)
      board.CreateMission(mission.type, TileType::Empty, mission.isAllClear, mission.count);
    // Colour missions take distinct colours, in random order.
    std::vector<TileType> colours = record.colours;
    // Each count uses up one colour, so a record needs at least as many colours as counts. Each
    // pick also takes one draw from stageRandom, so changing the number of picks shifts whatever
    // is drawn from it later.
    for (int count : record.colourCounts) {
      size_t pick = static_cast<size_t>(PuzzleManager::stageRandom.Range(0, static_cast<int>(colours.size())));
      board.CreateMission(MissionType::Normal, colours[pick], false, count);
      colours.erase(colours.begin() + static_cast<std::ptrdiff_t>(pick));
    }
  }
  if (UI_MissionPopup* popup = missionPop ? missionPop->GetComponent<UI_MissionPopup>() : nullptr) popup->OpenPopup();
}

// For example, 7 columns of 148 with spacing 4 and margins of 10 on both sides give 1036 + 24 + 20
// = 1080.
engine::Vec2 PuzzlePanelGenerator::PanelSize(int columns, int rows, engine::Vec2 tileSize, Spacing spacing, Padding padding) {
  return {tileSize.x * columns + (columns - 1) * spacing.x + padding.left + padding.right,
          tileSize.y * rows + (rows - 1) * spacing.y + padding.top + padding.bottom};
}

// The smaller ratio wins so that neither side overflows: 1000 x 1200 into 900 x 900 gives min(0.9,
// 0.75) = 0.75, drawn as 750 x 900.
float PuzzlePanelGenerator::FitScale(engine::Vec2 laidOut, engine::Vec2 fitSize) {
  return std::min(fitSize.x / laidOut.x, fitSize.y / laidOut.y);
}

engine::Affine2 PuzzlePanelGenerator::FitToScreen(engine::Vec2 laidOut) const {
  if (!puzzlePanel || fitSize.x <= 0 || fitSize.y <= 0 || laidOut.x <= 0 || laidOut.y <= 0) return {};
  engine::Transform& panel = puzzlePanel->transform();
  // Taken before the scale changes. Its inverse brings a laid-out world point back to panel space,
  // and the new matrix then takes it to where it is drawn.
  const engine::Affine2 asLaidOut = panel.localToWorld();
  const float scale = FitScale(laidOut, fitSize);
  panel.SetLocalScale({scale, scale, 1});
  return panel.localToWorld() * asLaidOut.Inverse();
}

void PuzzlePanelGenerator::Generate(const std::vector<TileType>& ableTileTypes, const StageData& tileData) {
  const int columns = tileData.columns, rows = tileData.rows;
  const engine::Vec2 panel = PanelSize(columns, rows, tileSize, spacing, padding);
  const float width = panel.x, height = panel.y;
  for (engine::GameObject* area : {puzzlePanel, tileParent})
    if (area && area->transform().isRect()) area->transform().SetSizeDelta({width, height});
  // An earlier call may have left its fitted scale on the panel, which would distort the positions
  // read below.
  if (puzzlePanel) puzzlePanel->transform().SetLocalScale({1, 1, 1});  // the cells are read as laid out

  for (engine::GameObject* old : backgrounds_) world().Destroy(*old);
  backgrounds_.clear();
  std::vector<engine::Vec3> entrances(columns);
  std::vector<std::vector<engine::Vec3>> positions(columns, std::vector<engine::Vec3>(rows));
  // Centre height of the top row; later rows step down from it. With height 1080, top margin 10
  // and tiles of 148 it is 1080 - 10 - 74 = 996.
  const float base = height - padding.top - tileSize.y * 0.5f;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Needs at least one template, as the index is taken modulo their number. With two,
      // side-by-side cells always differ.
      engine::GameObject& background =
          world().Instantiate(*tileTemplate[(r + c) % tileTemplate.size()], tileBackgroundParent);
      const float x = tileSize.x * 0.5f + padding.left + (tileSize.x + spacing.x) * c;
      // The cells sit exactly where the painted backdrop puts them.
      if (r == 0) {
        // The background is parked one tile above the top row just to read the column's entrance
        // in world space, then moved to its real cell below.
        background.transform().SetLocalPosition({x, base + tileSize.y, 0});
        entrances[c] = background.transform().position();
      }
      background.transform().SetLocalPosition({x, base - (tileSize.y + spacing.y) * r, 0});
      positions[c][r] = background.transform().position();
      backgrounds_.push_back(&background);
    }
  }

  PuzzleManager& board = *PuzzleManager::instance;
  // Set before the hand-over, so the map is already in place when the board receives its cells.
  board.boardToWorld = FitToScreen({width, height});
  board.OnGeneratedPuzzlePanel({columns, rows}, entrances, positions, ableTileTypes, tileData);
  if (backgroundGenerator && paintBoardPictures) backgroundGenerator->Generate({width, height}, padding, tileSize, spacing);

  // Must follow OnGeneratedPuzzlePanel, since it reads the board's lines. Backgrounds were stored
  // row by row, so with 7 columns row 2, column 3 is index 17.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      PuzzleLine* line = board.GetLine(c);
      const bool exists =
          !PuzzleTile::IsPlaceholder(line->tiles[r]) && line->visibleTypes[r] != puzzle::VisibleType::Invisible;
      backgrounds_[static_cast<size_t>(r * columns + c)]->SetActive(exists);
    }
  }
}
