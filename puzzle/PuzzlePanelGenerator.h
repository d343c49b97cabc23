#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "puzzle/StageFile.h"

class PuzzlePanelBackgroundGenerator;

// Reads the stage file when the puzzle screen starts, creates the missions and the move budget, lays
// the board out (panel size, cell backgrounds, every cell's position) and hands it to PuzzleManager.
class PuzzlePanelGenerator : public engine::Component {
 public:
  struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;
  };
  struct Spacing {
    int x = 0, y = 0;
  };

  // A stage file read from disk instead of the stage resource (the simulator's STAGE path).
  static inline std::optional<std::filesystem::path> stageFileOverride;

  engine::GameObject* puzzlePanel = nullptr;
  engine::GameObject* tileParent = nullptr;
  engine::GameObject* tileBackgroundParent = nullptr;
  Padding padding;
  engine::Vec2 tileSize{148, 148};
  Spacing spacing;
  // The most room the board may take on screen: a board laid out smaller or larger is drawn scaled
  // to fit it, keeping its shape (none: drawn as laid out). The rules play in the laid-out units.
  engine::Vec2 fitSize{};
  std::vector<engine::GameObject*> tileTemplate;  // cell backgrounds, used in a checkerboard cycle
  PuzzlePanelBackgroundGenerator* backgroundGenerator = nullptr;  // paints the board's fill and frame
  engine::GameObject* missionPop = nullptr;  // carries the mission popup, opened once the missions exist
  // Whether the board's fill and frame are painted: pixel work a tool that never draws skips.
  bool paintBoardPictures = true;

  // Reads the stage, then builds it; on a load error nothing is built and loadError says why.
  void ParseStageData();
  // The stage file of PuzzleManager::stageID, or of stageFileOverride.
  static std::variant<StageData, StageFileError> LoadStage();
  // The panel the cells span: `columns` widths and `columns` − 1 gaps, plus the margins (likewise
  // down the rows).
  static engine::Vec2 PanelSize(int columns, int rows, engine::Vec2 tileSize, Spacing spacing, Padding padding);
  // How much a panel laid out at `laidOut` is scaled to fit `fitSize` (both positive).
  static float FitScale(engine::Vec2 laidOut, engine::Vec2 fitSize);
  void Generate(const std::vector<puzzle::TileType>& ableTileTypes, const StageData& tileData);

  // "FILE:LINE: reason" when the stage could not be loaded.
  const std::optional<std::string>& loadError() const { return loadError_; }
  const std::vector<engine::GameObject*>& backgrounds() const { return backgrounds_; }

 protected:
  void Start() override;

 private:
  // Scales the panel to fitSize; returns how its laid-out units map to the screen.
  engine::Affine2 FitToScreen(engine::Vec2 laidOut) const;
  void CreateMissions(const StageData& stage);

  std::optional<std::string> loadError_;
  std::vector<engine::GameObject*> backgrounds_;
};
