/*
 * Builds the frame of a scene in two steps around the scene's own content. The constructor makes
 * the canvas with its back press and backdrop, the builder adds its children, and Finish adds the
 * blocker and then the fade cover. Finish has to come last, so that both lie over what was built
 * before.
 */
#include "shell/SceneCanvas.h"

#include "engine/Builders.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "shell/SceneManager.h"
#include "shell/SoundHelper.h"
#include "ui/BackPress.h"
#include "ui/PublicTemplates.h"
#include "ui/Theme.h"
#include "ui/UiBuild.h"

namespace {

engine::GameObject& MakeCanvas(engine::World& world, engine::GameObject* parent, SceneCanvas::Backdrop backdrop) {
  engine::GameObject& canvas = UiBuild::CanvasRoot(world, "Canvas", parent);
  canvas.AddComponent<BackPress>();
  if (backdrop != SceneCanvas::Backdrop::None)
    UiBuild::AddImage(canvas, backdrop == SceneCanvas::Backdrop::Plum ? Theme::kPlum : Theme::kCream).raycastTarget =
        false;
  return canvas;
}

}  // namespace

// canvas_ reads spec_.backdrop, not the moved-from parameter, so spec_ must stay declared before
// canvas_.
SceneCanvas::SceneCanvas(engine::World& world, Spec spec, engine::GameObject* parent)
    : world_(world), spec_(std::move(spec)), canvas_(MakeCanvas(world, parent, spec_.backdrop)) {}

BackPress& SceneCanvas::backPress() const { return *canvas_.GetComponent<BackPress>(); }

engine::GameObject* SceneCanvas::Finish() {
  engine::GameObject& blocker = UiBuild::Stretch(canvas_, SceneManager::kBlockerName);
  UiBuild::AddImage(blocker, Theme::kClear).raycastTarget = false;
  // With keepsMusic and no list, the helper still starts, but its empty list plays nothing.
  if (!spec_.music.empty() || spec_.keepsMusic)
    world_.CreateObject("SoundHelper", canvas_.parent()).AddComponent<SoundHelper>().bgmList = spec_.music;
  if (spec_.coveredAtStart) {
    if (engine::GameObject* fade = engine::Builders::Build(PublicTemplates::Path("FadePop"), world_, &canvas_)) {
      if (auto* cover = fade->GetComponent<engine::Group>()) cover->alpha = 1;
    }
  }
  return &canvas_;
}
