#include "camera/PanoramaCapture.h"

#include "camera/TextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void PanoramaCapture::Capture() {
  if (engine::GameObject* content = contentTransform.get()) {
    engine::Transform& t = content->transform();
    anchoredPos_Backup = t.anchoredPosition();
    scale_Backup = t.localScale();
    rotation_Backup = t.localEulerAngles();
    // Turned, the strip's length runs up the screen and its height across: each is scaled to the
    // screen's side it then lies along (a strip three screens wide gets the scale
    // (screen height / screen width / 3, screen width / screen height)). Centred, it fills the screen.
    const engine::Vec2 strip = t.rectSize();
    // The strip's viewport is the screen.
    const engine::Vec2 screen = content->parent() ? content->parent()->transform().rectSize() : strip;
    t.SetLocalScale({screen.y / strip.x, screen.x / strip.y, 1});
    t.SetLocalEulerAngles({0, 0, 90});
    t.SetAnchoredPosition({0, 0});
  }
  TakePicture(kPanoramaTabIndex, [self = engine::Ref<PanoramaCapture>(this)](engine::PixelImage picture) {
    if (!self) return;
    self->PutContentBack();
    self->Finish(Utility::RotateTexture(picture, true));
  });
}

void PanoramaCapture::PutContentBack() {
  engine::GameObject* content = contentTransform.get();
  if (!content) return;
  engine::Transform& t = content->transform();
  t.SetAnchoredPosition(anchoredPos_Backup);
  t.SetLocalEulerAngles(rotation_Backup);
  t.SetLocalScale(scale_Backup);
}
