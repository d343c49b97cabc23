#include "puzzle/PuzzleStageScene.h"

#include "data/EnumNames.h"
#include "engine/Builders.h"
#include "engine/Curve.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/BoardObjectTemplates.h"
#include "puzzle/objects/PuzzleHindrance.h"

using engine::Curve;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kCell = 148;  // 9 × 148 + the margins fills the 1440-wide canvas; a 7.5 mm touch target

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

engine::Image& Picture(engine::World& world, const char* name, GameObject& parent, const char* picture) {
  GameObject& object = world.CreateObject(name, &parent);
  engine::Image& image = object.AddComponent<engine::Image>();
  image.picture = picture;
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
PuzzleTile& BuildTileTemplate(engine::World& world, GameObject& tiles, GameObject& egg) {
  GameObject& object = world.CreateObject("TileTemplate", &tiles);
  object.SetActive(false);
  PuzzleTile& tile = object.AddComponent<PuzzleTile>();
  tile.transformBackground = &Picture(world, "TransformBackground", object, "PuzzleStage/Tile/TransformBackground");
  tile.tileBackground = &Picture(world, "Ice", object, "PuzzleStage/Tile/Ice_Hard");
  tile.tileImage = &Picture(world, "Food", object, "PuzzleStage/Tile/Muffin");
  tile.transformImage = &Picture(world, "NextColour", object, "PuzzleStage/Tile/Muffin");
  tile.tileForeground = &Picture(world, "Stone", object, "PuzzleStage/Tile/Stone_Hard");
  tile.transformImage->gameObject().transform().SetLocalScale({0.4f, 0.4f, 1});  // a small badge of the next colour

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

  PuzzleTileAnimation_Pang& flight = tile.pangAnimation;
  flight.duration = 0.50f;  // quick enough that the mission counters keep up with the board
  flight.targetEgg = &egg;
  flight.horizontalTranslateCurve = Curve::EaseOutQuad();  // sideways first, then up: an arc
  flight.verticalTranslateCurve = Curve::EaseInQuad();
  flight.scaling = {0.35f, 0.35f};  // the food shrinks into the egg
  flight.xScaleCurve = flight.yScaleCurve = Curve::EaseInQuad();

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
  return tile;
}

PuzzleMission& BuildMissionTemplate(engine::World& world, GameObject& parent, const char* name, bool registers,
                                    const char* countFormat) {
  GameObject& object = world.CreateObject(name, &parent);
  object.SetActive(false);
  PuzzleMission& mission = object.AddComponent<PuzzleMission>();
  mission.addMissionList = registers;
  mission.countFormat = countFormat;
  GameObject& icon = world.CreateObject("Icon", &object);
  mission.missionIcon = &icon.AddComponent<engine::Image>();
  GameObject& count = world.CreateObject("Count", &icon);
  mission.missionText = &count.AddComponent<engine::Label>();
  mission.missionText->fontSize = 44;
  GameObject& clear = world.CreateObject("Clear", &icon);
  clear.AddComponent<engine::Image>();
  clear.SetActive(false);
  mission.clearIcon = &clear;
  return mission;
}

}  // namespace

GameObject* BuildPuzzleStage(engine::World& world, GameObject* parent) {
  GameObject& canvas = world.CreateObject("Canvas", parent);
  canvas.transform().MakeRect();
  canvas.transform().SetPivot({0, 0});
  canvas.transform().SetSizeDelta({1440, 2560});

  PuzzleManager& manager = world.CreateObject("PuzzleManager", &canvas).AddComponent<PuzzleManager>();
  manager.chainedPangDelay = 0.08f;  // the landing bounce still reads, and cascades stay brisk
  manager.nextTurnDelay = 0.08f;     // about a third of a second from the last calm to open input

  // The board sits above the items bar and below the mission bar, egg and move counter.
  GameObject& board = Rect(world, "Board", &canvas, {0.5f, 0}, {0.5f, 0}, {0, 340});
  GameObject& backgrounds = Rect(world, "Backgrounds", &board, {0, 0}, {0, 0}, {0, 0});
  GameObject& walls = Rect(world, "Walls", &board, {0, 0}, {0, 0}, {0, 0});
  GameObject& tiles = Rect(world, "Tiles", &board, {0, 0}, {0, 0}, {0, 0});
  // Walls draw above the tiles.
  walls.SetAsLastSibling();
  // Tickets and belts lie on the cells under the tiles; dishes cover the tiles under them.
  GameObject& tickets = Rect(world, "Tickets", &board, {0, 0}, {0, 0}, {0, 0});
  GameObject& belts = Rect(world, "Belts", &board, {0, 0}, {0, 0}, {0, 0});
  tickets.SetSiblingIndex(backgrounds.siblingIndex() + 1);
  belts.SetSiblingIndex(tickets.siblingIndex() + 1);
  GameObject& dishes = Rect(world, "Dishes", &board, {0, 0}, {0, 0}, {0, 0});

  GameObject& top = Rect(world, "Top", &canvas, {0.5f, 1}, {0.5f, 1}, {0, -40}, {1404, 480});
  GameObject& egg = Rect(world, "Egg", &top, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 360});
  egg.AddComponent<engine::Image>().picture = "Egg/" + std::string(Global::EnumName(PuzzleManager::eggGrade));
  GameObject& missionBar = Rect(world, "MissionBar", &top, {0, 0.5f}, {0, 0.5f}, {20, 0}, {500, 200});
  GameObject& missionPopup = Rect(world, "MissionPopup", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 700});
  missionPopup.SetActive(false);

  manager.tileParent = &tiles;
  manager.tileTemplate = &BuildTileTemplate(world, tiles, egg);
  manager.prefMission = &BuildMissionTemplate(world, missionBar, "Mission", true, "{count}");
  manager.prefMissionPopupItem = &BuildMissionTemplate(world, missionPopup, "MissionItem", false, "x{count}");

  GameObject& wallTemplate = world.CreateObject("WallTemplate", &walls);
  wallTemplate.SetActive(false);
  PuzzleHindrance& wall = wallTemplate.AddComponent<PuzzleHindrance>();
  wall.hindranceImage = &wallTemplate.AddComponent<engine::Image>();
  manager.hindranceTemplate = &wall;
  manager.conveyorTemplate = &BoardObjectTemplates::BuildConveyorTemplate(belts);
  manager.ticketTemplate = &BoardObjectTemplates::BuildTicketTemplate(tickets);
  manager.dishTemplate = &BoardObjectTemplates::BuildDishTemplate(dishes);
  BoardObjectTemplates::BuildItemButtons(canvas);

  PuzzlePanelGenerator& generator = world.CreateObject("PuzzlePanelGenerator", &canvas).AddComponent<PuzzlePanelGenerator>();
  generator.puzzlePanel = &board;
  generator.tileParent = &tiles;
  generator.tileBackgroundParent = &backgrounds;
  generator.padding = {36, 36, 36, 36};  // room for the painted frame, plus slack
  generator.tileSize = {kCell, kCell};
  generator.spacing = {0, 0};  // a seamless checkerboard
  for (const char* shade : {"Light", "Dark"}) {
    GameObject& cell = world.CreateObject(std::string("Cell") + shade, &backgrounds);
    cell.SetActive(false);
    cell.AddComponent<engine::Image>().picture = std::string("PuzzleStage/Cell/") + shade;
    generator.tileTemplate.push_back(&cell);
  }
  generator.missionPop = &missionPopup;
  return &canvas;
}

void RegisterPuzzleStageScene() { engine::Builders::Register("Scenes/PuzzleStage", BuildPuzzleStage); }
