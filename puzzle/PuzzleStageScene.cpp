#include "puzzle/PuzzleStageScene.h"

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "data/ContentNames.h"
#include "engine/Builders.h"
#include "engine/Curve.h"
#include "engine/RectMask.h"
#include "engine/ScenePreparation.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/PuzzleResultPopups.h"
#include "puzzle/PuzzleStageHud.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/StageLoadFailureExit.h"
#include "puzzle/StageResume.h"
#include "puzzle/UI_MissionPopup.h"
#include "puzzle/objects/BoardBackdropAhead.h"
#include "puzzle/objects/BoardObjectTemplates.h"
#include "puzzle/objects/PuzzleEffectTemplates.h"
#include "puzzle/objects/PuzzleEgg.h"
#include "puzzle/objects/PuzzleHindrance.h"
#include "puzzle/objects/PuzzlePanelBackgroundGenerator.h"
#include "puzzle/objects/PuzzleTicket.h"
#include "shell/SceneCanvas.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using engine::Curve;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kCell = 148;  // 9 × 148 + the margins fills the 1440-wide canvas; a 7.5 mm touch target
constexpr int kPadding = 36;  // the painted frame (24) plus slack
constexpr PuzzlePanelGenerator::Padding kBoardPadding{kPadding, kPadding, kPadding, kPadding};
constexpr PuzzlePanelGenerator::Spacing kBoardSpacing{0, 0};  // a seamless checkerboard
// Deep plum: the food colours pop. It is the plum (0.20, 0.13, 0.33) at 82 % over the flat
// backdrop, given as the opaque colour it makes: an opaque board is copied, not blended, every
// frame.
constexpr engine::Color kBoardFill{0.31f, 0.24f, 0.43f, 1.00f};
constexpr engine::Color kBoardFrame{1.00f, 0.94f, 0.82f, 1.00f};  // a warm cream outline
constexpr int kBoardInnerRadius = 14;                              // soft corners at 148 px cells
constexpr int kBoardOuterRadius = 10;                              // R = 24 stays inside the 36 px padding
// The most room the board may take: the width the nine-column board takes, and the height between
// the items bar and the top bar. A small stage's board grows to the width instead of floating in
// empty space.
constexpr Vec2 kBoardFit{9 * kCell + 2 * kPadding, 2040 - 310};

GameObject& Rect(engine::World& world, const char* name, GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 at,
                 Vec2 size = {}) {
  GameObject& object = world.CreateObject(name, parent);
  engine::Transform& t = object.transform();
  t.MakeRect();
  t.SetAnchors(anchor, anchor);
  t.SetPivot(pivot);
  t.SetAnchoredPosition(at);
  t.SetSizeDelta(size);
  return object;
}

// One layer of a tile: a cell-sized picture centred on the tile. Only the food catches the pointer,
// for the tile it belongs to.
engine::Image& Layer(const char* name, GameObject& tile, std::string_view picture, bool catchesPointer = false) {
  GameObject& object = UiBuild::Rect(tile, name, {0.5f, 0.5f}, {0, 0}, {kCell, kCell});
  engine::Image& image = UiBuild::AddImage(object, {1, 1, 1, 1}, std::string(picture));
  image.raycastTarget = catchesPointer;
  return image;
}

// Pop effects: the delay before the burst shows, how long falls wait for it, and its sound.
void PopEffect(PuzzleTileAnimation_PangEffect& effect, float duration, float effectDelay, const char* soundCode = "",
               std::vector<std::string> sounds = {}) {
  effect.delay = 0;
  effect.duration = duration;
  effect.effectDelay = effectDelay;
  effect.pangSoundCode = soundCode;
  effect.pangSound = std::move(sounds);
}

// The hidden tile every tile is copied from, with the feel of the board in its settings.
PuzzleTile& BuildTileTemplate(engine::World& world, GameObject& tiles, GameObject& egg,
                              const PuzzleEffectTemplates::Effects& effects) {
  GameObject& object = world.CreateObject("TileTemplate", &tiles);
  object.SetActive(false);
  PuzzleTile& tile = object.AddComponent<PuzzleTile>();
  // Drawn bottom to top: the transform glow, the ice, the food, the next colour, the stone or steel.
  tile.tileImage = &Layer("Food", object, "PuzzleStage/Tile/Muffin", true);
  // The other layers wait, hidden beside the template, until a tile first shows one.
  GameObject& layers = world.CreateObject("TileLayerTemplates", &tiles);
  layers.SetActive(false);
  tile.layerTemplates.transformBackground =
      &Layer("TransformBackground", layers, ContentNames::transformBackgroundPicture).gameObject();
  tile.layerTemplates.tileBackground = &Layer("Ice", layers, ContentNames::iceHardPicture).gameObject();
  tile.layerTemplates.transformImage = &Layer("NextColour", layers, "PuzzleStage/Tile/Muffin").gameObject();
  tile.layerTemplates.tileForeground = &Layer("Stone", layers, ContentNames::stoneHardPicture).gameObject();
  // A small badge of the next colour in the top-right corner.
  engine::Transform& badge = tile.layerTemplates.transformImage->transform();
  badge.SetLocalScale({0.4f, 0.4f, 1});
  badge.SetAnchoredPosition({kCell * 0.3f, kCell * 0.3f});

  tile.doubleClickSensitive = 0.30f;  // the usual double-tap window; shorter feels unreliable
  tile.gravityDelay = 0.04f;          // 2–3 frames: a column drops as one group
  tile.gravity = 60;                  // one row from rest in 0.18 s; ≥ maxSpeed, so landing resets the speed
  tile.maxSpeed = 15;                 // a quarter row per frame: fast, and well inside the diagonal window
  tile.icedTileColor = {0.72f, 0.86f, 1.0f, 1.0f};  // frozen, yet each colour stays recognisable
  // One quick breath per second, then rest: draws the eye without nagging.
  tile.pangableScaleCurve = Curve({{0, 0}, {0.2f, 1}, {0.45f, 0}, {1, 0}});
  tile.pangableMaxScale = 1.12f;  // visible on a 148 px tile without covering the neighbours

  for (PuzzleTileAnimationBase* animation : tile.Animations()) animation->targetObject = &tile;

  tile.swapMoveAnimation.duration = 0.18f;  // snappy but visible; done before the 0.3 s pop
  tile.swapMoveAnimation.translateCurve = Curve::EaseInOutQuad();
  tile.swapFailAnimation.duration = 0.28f;  // a clear "no"
  tile.swapFailAnimation.translateCurve = Curve::OutAndBack(0.42f, 0.45f);  // 42 % of the way and back
  tile.puzzleShakeAnimation.duration = 0.45f;  // the player can follow the rearrangement
  tile.puzzleShakeAnimation.translateCurve = Curve::EaseInOutCubic();

  PuzzleTileAnimation_Landing& landing = tile.landingAnimation;
  landing.duration = 0.14f;  // a light thud that does not hold up the cascade check
  landing.verticalTranslate = 0.05f;
  landing.horizontalTranslate = 0.05f;  // 7 px dips
  landing.verticalTranslateCurve = landing.horizontalTranslateCurve = Curve::Bump(0.35f);
  landing.scaling = {0.10f, 0.12f};  // a readable jelly squash
  landing.xScaleCurve = landing.yScaleCurve = Curve::Bump(0.3f);
  landing.showsSquash = puzzleStageWithPresentation;

  PuzzleTileAnimation_Pang& flight = tile.pangAnimation;
  flight.duration = 0.50f;  // quick enough that the mission counters keep up with the board
  flight.targetEgg = &egg;
  flight.horizontalTranslateCurve = Curve::EaseOutQuad();  // sideways first, then up: an arc
  flight.verticalTranslateCurve = Curve::EaseInQuad();
  flight.scaling = {0.35f, 0.35f};  // the food shrinks into the egg
  flight.xScaleCurve = flight.yScaleCurve = Curve::EaseInQuad();
  flight.showsFlight = puzzleStageWithPresentation;

  // The ordinary burst shows 0.3 s after the match; falls start 0.1 s into it.
  PopEffect(tile.pangEffectAnimation_Normal, 0.40f, 0.00f);
  // Tiles hit by a power pop a beat after it, so blasts read as spreading.
  PopEffect(tile.pangEffectAnimation_Horizontal, 0.40f, 0.10f);
  PopEffect(tile.pangEffectAnimation_Vertical, 0.40f, 0.10f);
  PopEffect(tile.pangEffectAnimation_Bomb, 0.40f, 0.10f);
  PopEffect(tile.pangEffectAnimation_BigBomb, 0.40f, 0.12f);
  PopEffect(tile.pangEffectAnimation_Drink, 0.45f, 0.20f);  // the colour wave follows the drink
  PopEffect(tile.pangEffectAnimation_Ice, 0.40f, 0.00f);
  tile.pangEffectAnimation_Ice.pangCheckAfterEffect = true;  // the freed tile may match at once
  PopEffect(tile.pangEffectAnimation_Stone, 0.40f, 0.00f);
  tile.pangEffectAnimation_Stone.destroyAfterEffect = true;  // the stone left the board; its object goes too
  PopEffect(tile.pangEffectAnimation_RandomBox, 0.40f, 0.00f);  // kept: a popped box still flies to the egg
  PopEffect(tile.pangEffectAnimation_SpecialFood, 0.45f, 0.00f);
  PopEffect(tile.specPangEffectAnimation_Horizontal, 0.45f, 0.05f);  // the beam shows almost at once
  PopEffect(tile.specPangEffectAnimation_Vertical, 0.45f, 0.05f);
  PopEffect(tile.specPangEffectAnimation_Bomb, 0.50f, 0.05f);
  PopEffect(tile.specPangEffectAnimation_BigBomb, 0.60f, 0.08f);  // the bigger boom lingers
  PopEffect(tile.specPangEffectAnimation_Drink, 0.70f, 0.10f);    // a board-wide effect deserves a beat

  PuzzleTileAnimation_RandomBox& reveal = tile.randomBoxEffectAnimation;
  reveal.duration = 0.80f;  // the line's travel to a target a few cells away, plus the hit
  reveal.boxEffect_delay = 0.00f;
  reveal.lineEffect_delay = 0.10f;
  reveal.endPosEffect_delay = 0.60f;  // the hit and pop meet the line as it arrives
  reveal.pangEffect_delay = 0.65f;

  PuzzleTileAnimation_NeighborBomb& push = tile.neighborBombAnimation;
  push.duration = 0.22f;  // a quick shove
  push.move = 0.18f;      // 27 px reads as a push
  push.translateCurve = Curve::Bump(0.3f);

  PuzzleTileAnimation_Shake& crack = tile.shakeAnimation;
  crack.duration = 0.25f;  // a crisp crack
  crack.positionShake = {8, 8, 0};
  crack.rotationShake = {0, 0, 8};
  crack.scaleShake = {0.06f, 0.06f, 0};

  BoardObjectTemplates::TuneConveyoringAnimation(tile.conveyoringAnimation);
  if (puzzleStageWithPresentation) PuzzleEffectTemplates::AttachTo(tile, effects);
  return tile;
}

}  // namespace

GameObject* BuildPuzzleStage(engine::World& world, GameObject* parent) {
  // The stage opens uncovered: the loading scene's cover has just gone, and the mission popup shows
  // at once.
  SceneCanvas scene(world, {.backdrop = SceneCanvas::Backdrop::None,
                            .music = SceneCanvas::Music(ContentNames::puzzleMusic),
                            .coveredAtStart = false},
                    parent);
  GameObject& canvas = scene.canvas();
  PuzzleStageHud::BuildBackdrop(canvas);

  PuzzleManager& manager = world.CreateObject("PuzzleManager", &canvas).AddComponent<PuzzleManager>();
  manager.chainedPangDelay = 0.08f;  // the landing bounce still reads, and cascades stay brisk
  manager.nextTurnDelay = 0.08f;     // about a third of a second from the last calm to open input

  // The top bar and the items bar come first: the board draws over them, so popped tiles fly over
  // the top bar into the egg.
  PuzzleStageHud::TopBar top = PuzzleStageHud::BuildTopBar(canvas);
  PuzzleStageHud::BuildItemsBar(canvas, manager);

  // The board sits above the items bar and below the mission bar, egg and move counter. Drawn
  // bottom to top: the painted fill and frame, the cells, tickets, belts, tiles, walls, dishes, then
  // the effects and flying tiles that are added to the board as they happen.
  // Centred between the items bar (top at 310) and the top bar (bottom at 2040), so boards of every
  // size, up to 11 rows, sit in the middle of the free space.
  GameObject& board = Rect(world, "Board", &canvas, {0.5f, 1175.0f / 2560}, {0.5f, 0.5f}, {0, 0});
  GameObject& fill = UiBuild::Stretch(board, "BoardFill");
  GameObject& frame = UiBuild::Stretch(board, "BoardFrame");
  GameObject& backgrounds = Rect(world, "Backgrounds", &board, {0, 0}, {0, 0}, {0, 0});
  GameObject& tickets = Rect(world, "Tickets", &board, {0, 0}, {0, 0}, {0, 0});
  GameObject& belts = Rect(world, "Belts", &board, {0, 0}, {0, 0}, {0, 0});
  // Tiles entering at the top stay hidden until they cross into the cells: the layer covers exactly
  // the cells (the board less its padding) and clips to them. Tiles are placed by their cells'
  // positions, so the layer is not resized with the panel.
  GameObject& tiles = UiBuild::Stretch(board, "Tiles");
  tiles.transform().SetSizeDelta({-2 * kPadding, -2 * kPadding});
  tiles.AddComponent<engine::RectMask>();
  GameObject& walls = Rect(world, "Walls", &board, {0, 0}, {0, 0}, {0, 0});
  GameObject& dishes = Rect(world, "Dishes", &board, {0, 0}, {0, 0}, {0, 0});
  const PuzzleEffectTemplates::Effects effects = PuzzleEffectTemplates::Build(board);

  PuzzlePanelBackgroundGenerator& painter = board.AddComponent<PuzzlePanelBackgroundGenerator>();
  painter.targetImage = &UiBuild::AddImage(fill, {1, 1, 1, 1});
  painter.maskImage = &UiBuild::AddImage(frame, {1, 1, 1, 1});
  // The frame picture holds the fill too, so the fill alone is not drawn: two translucent fills
  // stacked would darken the board.
  painter.targetImage->SetEnabled(false);
  for (engine::Image* image : {painter.targetImage, painter.maskImage}) image->raycastTarget = false;
  painter.color = kBoardFill;
  painter.borderColor = kBoardFrame;
  painter.borderRadius_inner = kBoardInnerRadius;
  painter.borderRadius_outer = kBoardOuterRadius;

  manager.tileParent = &tiles;
  manager.tileTemplate = &BuildTileTemplate(world, tiles, top.egg->gameObject(), effects);
  manager.prefMission = &PuzzleStageHud::BuildMissionTemplate(*top.missionBar, "Mission", true, "{count}");

  GameObject& wallTemplate = world.CreateObject("WallTemplate", &walls);
  wallTemplate.SetActive(false);
  wallTemplate.transform().MakeRect();
  wallTemplate.transform().SetSizeDelta({156, 156});  // the pictures' long side: a cell and the overlap
  PuzzleHindrance& wall = wallTemplate.AddComponent<PuzzleHindrance>();
  wall.hindranceImage = &wallTemplate.AddComponent<engine::Image>();
  wall.hindranceImage->preserveAspect = true;  // upright or lying, the bar keeps its shape
  wall.hindranceImage->raycastTarget = false;
  manager.hindranceTemplate = &wall;
  manager.conveyorTemplate = &BoardObjectTemplates::BuildConveyorTemplate(belts);
  manager.ticketTemplate = &BoardObjectTemplates::BuildTicketTemplate(tickets);
  if (puzzleStageWithPresentation) {
    manager.ticketTemplate->ticketScreenEffect = effects.ticketPeel;
    manager.ticketTemplate->ticketEffect = effects.ticketFlourish;
  }
  manager.dishTemplate = &BoardObjectTemplates::BuildDishTemplate(dishes);

  const PuzzleResultPopups::Popups popups = PuzzleResultPopups::Build(canvas, manager, *top.missionBar);
  manager.prefMissionPopupItem = popups.missionItemTemplate;
  manager.victoryPopup = popups.victory;
  manager.predefeatPopup = popups.predefeat;
  manager.confirmDefeatPopup = popups.defeat;
  manager.gotItemAdsResultPop = popups.gotItemAdsResult;

  PuzzlePanelGenerator& generator = world.CreateObject("PuzzlePanelGenerator", &canvas).AddComponent<PuzzlePanelGenerator>();
  generator.puzzlePanel = &board;
  generator.tileBackgroundParent = &backgrounds;
  generator.padding = kBoardPadding;  // room for the painted frame, plus slack
  generator.tileSize = {kCell, kCell};
  generator.fitSize = kBoardFit;
  generator.spacing = kBoardSpacing;
  // Plain squares: the checker of the cell pictures (white at 14 % and 7 % over the board's plum),
  // given as the opaque colours they make, so each is a plain fill.
  const engine::Color shades[] = {{0.41f, 0.35f, 0.51f, 1}, {0.36f, 0.29f, 0.47f, 1}};
  for (int i = 0; i < 2; ++i) {
    GameObject& cell = UiBuild::Rect(backgrounds, i == 0 ? "CellLight" : "CellDark", {0, 0}, {0, 0}, {kCell, kCell});
    cell.SetActive(false);
    UiBuild::AddImage(cell, shades[i]).raycastTarget = false;
    generator.tileTemplate.push_back(&cell);
  }
  generator.backgroundGenerator = &painter;
  generator.missionPop = &popups.mission->gameObject();
  generator.paintBoardPictures = puzzleStageWithPresentation;

  // Runs after the generator has read the stage.
  world.CreateObject("StageLoadFailureExit", &canvas).AddComponent<StageLoadFailureExit>().generator = &generator;
  StageResume::OnStageBuilt(world);
  return scene.Finish();
}

std::optional<BoardBackdropLayout> ForeseenBoardBackdrop() {
  std::variant<StageData, StageFileError> loaded = PuzzlePanelGenerator::LoadStage();
  const StageData* stage = std::get_if<StageData>(&loaded);
  if (!stage) return std::nullopt;
  std::vector<bool> cells(static_cast<size_t>(stage->columns * stage->rows), true);
  for (int c = 0; c < stage->columns && c < static_cast<int>(stage->cells.size()); ++c)
    for (int r = 0; r < stage->rows && r < static_cast<int>(stage->cells[c].size()); ++r)
      cells[static_cast<size_t>(c * stage->rows + r)] = !stage->cell(c, r).isHole() && !stage->cell(c, r).invisible;
  const Vec2 tileSize{kCell, kCell};
  return PuzzlePanelBackgroundGenerator::Layout(
      PuzzlePanelGenerator::PanelSize(stage->columns, stage->rows, tileSize, kBoardSpacing, kBoardPadding),
      kBoardPadding, tileSize, kBoardSpacing, stage->columns, stage->rows, std::move(cells), kBoardFill, kBoardFrame,
      kBoardInnerRadius, kBoardOuterRadius);
}

std::vector<engine::ScenePreparation::ForeseenPicture> ForeseenTilePictures() {
  std::variant<StageData, StageFileError> loaded = PuzzlePanelGenerator::LoadStage();
  const StageData* stage = std::get_if<StageData>(&loaded);
  if (!stage) return {};
  // Cells the file leaves to chance draw from the tile list; the others show what the file puts there.
  std::set<std::string> pictures;
  for (puzzle::TileType colour : stage->ableTileTypes)
    if (colour != puzzle::TileType::Empty)  // in the list, it lets holes in
      pictures.insert(PuzzleTile::FoodPicture(colour, puzzle::TileState::Normal, puzzle::SpecialTileType::Normal));
  for (const std::vector<StageCell>& column : stage->cells)
    for (const StageCell& cell : column)
      if (!cell.isNull && cell.colour && !cell.isHole())
        pictures.insert(PuzzleTile::FoodPicture(*cell.colour, cell.state, cell.special));
  // A tile is a cell's size on the board, which is scaled to fit.
  const Vec2 panel =
      PuzzlePanelGenerator::PanelSize(stage->columns, stage->rows, {kCell, kCell}, kBoardSpacing, kBoardPadding);
  const float side = kCell * PuzzlePanelGenerator::FitScale(panel, kBoardFit);
  std::vector<engine::ScenePreparation::ForeseenPicture> foreseen;
  for (const std::string& picture : pictures) foreseen.push_back({picture, {side, side}});
  return foreseen;
}

void RegisterPuzzleStageScene() {
  engine::Builders::Register("Scenes/PuzzleStage", BuildPuzzleStage);
  // The board's backdrop is the stage's largest painting: done on a thread while the loading screen
  // is up, so the stage's first frame only publishes it.
  const auto paintAhead = [] {
    if (!puzzleStageWithPresentation) return;
    std::optional<BoardBackdropLayout> layout = ForeseenBoardBackdrop();
    if (!layout) return;
    // The frame picture is drawn at the board's fitted size, so the thread makes it ready for that.
    std::optional<BoardBackdropAhead::Drawn> drawn;
    if (const engine::ScenePreparation* preparation = engine::ScenePreparation::Current()) {
      const Vec2 panel{static_cast<float>(layout->width), static_cast<float>(layout->height)};
      const engine::ScenePreparation::Output output = preparation->output();
      const float scale = PuzzlePanelGenerator::FitScale(panel, kBoardFit) * output.canvasScale;
      drawn = BoardBackdropAhead::Drawn{{panel.x * scale, panel.y * scale}, output.pixelFormat};
    }
    BoardBackdropAhead::Start(std::move(*layout), drawn);
  };
  engine::ScenePreparation::ForeseeWork("Scenes/PuzzleStage",
                                        {.start = paintAhead, .underWay = BoardBackdropAhead::Painting});
  // The tiles it opens with are made ahead too: a stage may show kinds its last visit did not.
  engine::ScenePreparation::Foresee("Scenes/PuzzleStage", ForeseenTilePictures);
}
