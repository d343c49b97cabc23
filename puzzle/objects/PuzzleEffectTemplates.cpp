#include "puzzle/objects/PuzzleEffectTemplates.h"

#include <string>
#include <string_view>
#include <vector>

#include "data/ContentNames.h"
#include "engine/Curve.h"
#include "engine/Visuals.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleEffect.h"
#include "puzzle/objects/PuzzleEffect_ImageAlpha.h"
#include "puzzle/objects/PuzzleEffect_LineVerticalPang.h"
#include "puzzle/objects/PuzzleEffect_Scale.h"
#include "ui/UiBuild.h"

using engine::Curve;
using engine::GameObject;
using engine::Vec3;

namespace PuzzleEffectTemplates {

namespace {

constexpr const char* kPictures = "PuzzleStage/Effects/Picture/";

// A picture of the effects' own folder.
std::string Fx(const char* name) { return std::string(kPictures) + name; }

struct Growth {
  float duration;
  Curve curve;
  Vec3 from, to;
};
struct Fade {
  float duration;
  Curve curve;
  float from, to;
};

// A picture that plays its growth and fade together when copied. Sizes are in cells.
GameObject& MakeEffect(GameObject& parent, const std::string& name, std::string_view picture, float cells,
                       engine::Color tint, const Growth& growth, const Fade& fade) {
  const float size = PuzzleManager::tileSize * cells;
  GameObject& object = UiBuild::Rect(parent, name, {0, 0}, {0, 0}, {size, size});
  object.SetActive(false);  // a template: only its copies wake and play
  engine::Image& image = UiBuild::AddImage(object, tint, std::string(picture));
  image.raycastTarget = false;
  auto& scale = object.AddComponent<PuzzleEffect_Scale>();
  scale.duration = growth.duration;
  scale.curve = growth.curve;
  scale.start = growth.from;
  scale.end = growth.to;
  auto& alpha = object.AddComponent<PuzzleEffect_ImageAlpha>();
  alpha.duration = fade.duration;
  alpha.curve = fade.curve;
  alpha.start = fade.from;
  alpha.end = fade.to;
  object.transform().SetLocalScale(growth.from);
  auto& effect = object.AddComponent<PuzzleEffect>();
  effect.playOnAwake = true;
  effect.destroyAfterPlay = true;
  return object;
}

// The family look of breaks and collections: a short bloom that fades as it grows.
GameObject& MakeBloom(GameObject& parent, const std::string& name, std::string_view picture, float cells,
                      engine::Color tint = {1, 1, 1, 1}) {
  return MakeEffect(parent, name, picture, cells, tint, {0.4f, Curve::EaseOutQuad(), {0.8f, 0.8f, 1}, {1.2f, 1.2f, 1}},
                    {0.4f, Curve::Linear(), 1, 0});
}

// A line clear's beam: the line fades while the shine across it snaps open, holds, then fades. The
// line starts without length and the shine without width until the beam is fitted to the board.
GameObject& MakeBeam(GameObject& parent, const std::string& name, float turn) {
  const float cell = PuzzleManager::tileSize;
  GameObject& object = UiBuild::Rect(parent, name, {0, 0}, {0, 0}, {cell, cell});
  object.SetActive(false);  // a template: only its copies wake and play
  object.transform().SetLocalEulerAngles({0, 0, turn});
  auto& fit = object.AddComponent<PuzzleEffect_LineVerticalPang>();

  GameObject& line = UiBuild::Rect(object, "Line", {0.5f, 0.5f}, {0, 0}, {cell, 0});
  UiBuild::AddImage(line, {1, 1, 1, 1}, Fx("Beam")).raycastTarget = false;
  auto& lineFade = line.AddComponent<PuzzleEffect_ImageAlpha>();
  lineFade.duration = 0.45f;
  lineFade.curve = Curve::EaseInQuad();
  line.AddComponent<PuzzleEffect>().playOnAwake = true;

  // The shine lies across the line: its width runs along the beam, its height is the thickness.
  GameObject& shine = UiBuild::Rect(object, "Shine", {0.5f, 0.5f}, {0, 0}, {0, cell * 0.6f});
  shine.transform().SetLocalEulerAngles({0, 0, 90});
  UiBuild::AddImage(shine, {1, 1, 1, 1}, Fx("BeamShine")).raycastTarget = false;
  auto& open = shine.AddComponent<PuzzleEffect_Scale>();
  open.duration = 0.15f;
  open.curve = Curve::EaseOutQuad();
  open.start = {1, 0.2f, 1};
  open.end = {1, 1, 1};
  auto& shineFade = shine.AddComponent<PuzzleEffect_ImageAlpha>();
  shineFade.duration = 0.45f;
  shineFade.curve = Curve::Piecewise({{0, 0}, {0.33f, 0}, {1, 1}});  // holds, then fades
  shine.AddComponent<PuzzleEffect>().playOnAwake = true;

  fit.line = &line;
  fit.shine = &shine;
  auto& effect = object.AddComponent<PuzzleEffect>();
  effect.playOnAwake = true;
  effect.destroyAfterPlay = true;
  return object;
}

void SetPop(PuzzleTileAnimation_PangEffect& animation, GameObject* effect, const char* soundCode = "",
            std::vector<std::string> sounds = {}) {
  animation.prefEffect = effect;
  animation.pangSoundCode = soundCode;
  animation.pangSound = std::move(sounds);
}

}  // namespace

Effects Build(GameObject& parent) {
  GameObject& holder = UiBuild::Rect(parent, "EffectTemplates", {0, 0}, {0, 0}, {0, 0});
  const engine::Color lemon{1, 0xE2 / 255.0f, 0x7A / 255.0f, 1};
  Effects e;
  // A fast bloom that stays bright, then vanishes.
  e.popBurst = &MakeEffect(holder, "PopBurst", Fx("PopBurst"), 1, {1, 1, 1, 1},
                           {0.35f, Curve::EaseOutCubic(), {0.5f, 0.5f, 1}, {1.3f, 1.3f, 1}},
                           {0.35f, Curve::EaseInQuad(), 1, 0});
  e.spark = &MakeEffect(holder, "Spark", Fx("Sparkle"), 0.8f, {1, 1, 1, 1},
                        {0.3f, Curve::EaseOutQuad(), {0.6f, 0.6f, 1}, {1.1f, 1.1f, 1}}, {0.3f, Curve::EaseInQuad(), 1, 0});
  e.iceShards = &MakeBloom(holder, "IceShards", Fx("IceShards"), 1.2f);
  e.stoneRubble = &MakeBloom(holder, "StoneRubble", Fx("StoneRubble"), 1.2f);
  e.boxBurst = &MakeBloom(holder, "BoxBurst", Fx("PopBurst"), 1.4f, lemon);
  e.sparkle = &MakeBloom(holder, "Sparkle", Fx("Sparkle"), 1.3f);
  e.columnBeam = &MakeBeam(holder, "ColumnBeam", 0);
  e.rowBeam = &MakeBeam(holder, "RowBeam", 90);
  // Blasts cover the area they clear: 3 × 3 cells for a bomb, 5 × 5 for a big bomb.
  e.bombBlast = &MakeEffect(holder, "BombBlast", Fx("PopBurst"), 3, lemon,
                            {0.45f, Curve::EaseOutCubic(), {0.3f, 0.3f, 1}, {1.1f, 1.1f, 1}},
                            {0.45f, Curve::EaseInQuad(), 1, 0});
  e.bigBombBlast = &MakeEffect(holder, "BigBombBlast", Fx("PopBurst"), 5, lemon,
                               {0.55f, Curve::EaseOutCubic(), {0.3f, 0.3f, 1}, {1.1f, 1.1f, 1}},
                               {0.55f, Curve::EaseInQuad(), 1, 0});
  e.drinkWave = &MakeEffect(holder, "DrinkWave", Fx("Sparkle"), 4, {1, 1, 1, 1},
                            {0.65f, Curve::EaseOutCubic(), {0.3f, 0.3f, 1}, {1.4f, 1.4f, 1}},
                            {0.65f, Curve::EaseInQuad(), 1, 0});
  e.revealLine = &MakeEffect(holder, "RevealLine", Fx("Sparkle"), 0.7f, lemon,
                             {1.0f, Curve::Linear(), {1, 1, 1}, {1, 1, 1}}, {1.0f, Curve::EaseInCubic(), 1, 0});
  // A cleared screen peels off lightly; an opened ticket blooms away as it is collected.
  e.ticketPeel = &MakeEffect(holder, "TicketPeel", ContentNames::ticketScreenPicture, 1, {1, 1, 1, 1},
                             {0.3f, Curve::EaseOutQuad(), {1, 1, 1}, {1.2f, 1.2f, 1}}, {0.3f, Curve::EaseOutQuad(), 1, 0});
  e.ticketFlourish = &MakeEffect(holder, "TicketFlourish", ContentNames::ticketSmallPicture, 2, {1, 1, 1, 1},
                                 {0.5f, Curve::EaseOutBack(1.3f), {0.8f, 0.8f, 1}, {1.5f, 1.5f, 1}},
                                 {0.5f, Curve::EaseInCubic(), 1, 0});
  return e;
}

void AttachTo(PuzzleTile& tile, const Effects& e) {
  SetPop(tile.pangEffectAnimation_Normal, e.popBurst, "Pang", {"36. Pang1", "37. Pang2", "38. Pang3"});
  // Tiles a special reaches spark quietly: the special's own effect carries the sound.
  for (PuzzleTileAnimation_PangEffect* caught :
       {&tile.pangEffectAnimation_Horizontal, &tile.pangEffectAnimation_Vertical, &tile.pangEffectAnimation_Bomb,
        &tile.pangEffectAnimation_BigBomb, &tile.pangEffectAnimation_Drink})
    SetPop(*caught, e.spark);
  SetPop(tile.pangEffectAnimation_Ice, e.iceShards, "Ice Break", {"39. Ice Break"});
  SetPop(tile.pangEffectAnimation_Stone, e.stoneRubble, "Stone Break", {"40. Stone Break"});
  SetPop(tile.pangEffectAnimation_RandomBox, e.boxBurst, "RandomBox Open", {"55. RandomBox Open"});
  SetPop(tile.pangEffectAnimation_SpecialFood, e.sparkle, "SpecialFood Pang", {"49. SpecialFood Pang"});
  SetPop(tile.specPangEffectAnimation_Horizontal, e.rowBeam, "Line Pang", {"43. Line Pang"});
  SetPop(tile.specPangEffectAnimation_Vertical, e.columnBeam, "Line Pang", {"43. Line Pang"});
  SetPop(tile.specPangEffectAnimation_Bomb, e.bombBlast, "Bomb Pang", {"44. Bomb Pang"});
  SetPop(tile.specPangEffectAnimation_BigBomb, e.bigBombBlast, "BigBomb Pang", {"45. BigBomb Pang"});
  SetPop(tile.specPangEffectAnimation_Drink, e.drinkWave, "Drink Pang", {"46. Drink Pang"});

  PuzzleTileAnimation_RandomBox& reveal = tile.randomBoxEffectAnimation;
  reveal.boxEffect = e.boxBurst;
  reveal.lineEffect = e.revealLine;
  reveal.endPosEffect = e.sparkle;
  reveal.pangEffect = e.popBurst;
}

}  // namespace PuzzleEffectTemplates
