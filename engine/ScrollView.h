#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace engine {

// Lets the player drag a content rectangle that is larger than its viewport. The content stays
// within the viewport's edges; after a flick it glides on and slows down.
class ScrollView : public ClonableComponent<ScrollView>, public BeginDragHandler, public DragHandler,
                   public EndDragHandler {
 public:
  Ref<GameObject> viewport;  // the visible window (carries a RectMask); this object when unset
  Ref<GameObject> content;   // the moving rectangle, a child of the viewport
  bool horizontal = false;
  bool vertical = true;
  float decelerationRate = 0.135f;  // fraction of the speed kept after one second

  // 1 with the content's top showing … 0 with its end showing (measured from the bottom, y up).
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);
  Vec2 velocity() const { return velocity_; }

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  GameObject* Viewport() const;
  // How far the content may move from its resting place, on each axis.
  Vec2 MinOffset() const;
  Vec2 MaxOffset() const;
  void MoveContent(Vec2 delta);
  bool dragging_ = false;
  Vec2 velocity_{};
  Vec2 lastDragDelta_{};
};

}  // namespace engine
