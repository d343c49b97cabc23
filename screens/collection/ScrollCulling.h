#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

// Hides what a scrolling list holds outside its window, so that a frame lists, measures and draws
// only what shows however long the list is. The list's pieces are the objects under the content that
// carry a group: at the end of each frame (after the drags, the glide and the layout have moved
// them) every piece wholly outside the window is made see-through, and the pieces inside a shown one
// are looked at in turn. A hidden piece keeps its place in the layout, and outside the window nothing
// takes a tap anyway, so the player sees and touches the same list.
class ScrollCulling : public engine::ClonableComponent<ScrollCulling> {
 public:
  engine::Ref<engine::GameObject> viewport;  // the window, with its clip
  engine::Ref<engine::GameObject> content;
  // Canvas units around the window within which a piece stays shown: the clip is rounded to whole
  // output pixels, and a sliver of a piece just outside the window may show through the rounding.
  float margin = 8;

  // Shows the pieces the window shows and hides the rest, as they lie now.
  void Cull();

 protected:
  void OnEnable() override;

 private:
  engine::Routine CullAtEachFrameEnd();
};
