#include "puzzle/objects/PuzzleTileAnimation_Pang.h"

#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleTile.h"

engine::Routine PuzzleTileAnimation_Pang::PlayRoutine() {
  PuzzleTile& flying = tile();
  engine::GameObject& picture = flying.gameObject();
  if (!showsFlight) {
    // Nothing to show each frame: one wait ends on the frame the progress would have reached 1.
    co_await engine::WaitSeconds(duration);
    PuzzleMission::OnPang(flying);
    flying.world().Destroy(picture);
    co_return;
  }
  // The flight leaves the tile layer, so it passes over the board and its frame.
  if (engine::GameObject* layer = picture.parent(); layer && layer->parent()) {
    engine::Vec3 world = picture.transform().position();
    picture.SetParent(layer->parent());
    picture.transform().SetPosition(world);
  }
  const engine::Vec3 start = flying.position;
  const engine::Vec3 startScale = picture.transform().localScale();
  const engine::Vec3 end = targetEgg ? PuzzleManager::WorldToBoard(targetEgg->transform().position()) : start;
  co_await engine::RunProgress(duration, [&, this](float progress) {
    flying.position.x = engine::Lerp(start.x, end.x, engine::Clamp01(horizontalTranslateCurve.Evaluate(progress)));
    flying.position.y = engine::Lerp(start.y, end.y, engine::Clamp01(verticalTranslateCurve.Evaluate(progress)));
    picture.transform().SetLocalScale({engine::Lerp(startScale.x, scaling.x, engine::Clamp01(xScaleCurve.Evaluate(progress))),
                                       engine::Lerp(startScale.y, scaling.y, engine::Clamp01(yScaleCurve.Evaluate(progress))),
                                       startScale.z});
  });
  // The missions count a tile when it reaches the egg, not when it pops.
  PuzzleMission::OnPang(flying);
  flying.world().Destroy(picture);
}
