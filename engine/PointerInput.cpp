#include "engine/PointerInput.h"

#include "engine/HitTest.h"
#include "engine/TextInput.h"
#include "engine/World.h"

namespace engine {

namespace {

template <class Handler>
bool HandlesOn(const GameObject& object) {
  for (auto& c : object.components())
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The nearest object, from `hit` up through its parents, with an enabled component handling the event.
template <class Handler>
GameObject* FindHandler(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent())
    if (!o->isDestroyed() && HandlesOn<Handler>(*o)) return o;
  return nullptr;
}

// Calls every enabled handler on the object; a handler may destroy or hide things as it runs.
template <class Handler, class Fn>
void Send(GameObject* object, Fn fn) {
  if (!object || object->isDestroyed() || !object->activeInHierarchy()) return;
  std::vector<Handler*> handlers;
  for (auto& c : object->components())
    if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->isActiveAndEnabled()) handlers.push_back(h);
  for (Handler* h : handlers) fn(*h);
}

}  // namespace

GameObject* ClickTargetOf(GameObject* hit) { return FindHandler<PointerClickHandler>(hit); }

PointerInput::PointerInput(World& world) : world_(world), previous_(current_) { current_ = this; }

PointerInput::~PointerInput() {
  if (current_ == this) current_ = previous_;
}

Ref<GameObject> PointerInput::RefTo(GameObject* object) { return object ? Ref<GameObject>(object) : Ref<GameObject>(); }

void PointerInput::PointerDown(int pointerId, Vec2 canvas) {
  if (pointers_.count(pointerId)) Release(pointerId, canvas, false);
  Pointer& p = pointers_[pointerId];
  p.data.pointerId = pointerId;
  p.data.position = p.data.pressPosition = canvas;
  GameObject* hit = HitTest(world_, canvas);
  GameObject* press = FindHandler<PointerDownHandler>(hit);
  GameObject* click = ClickTargetOf(hit);
  // An object that only listens for clicks still takes the press, so the click can be matched.
  if (!press) press = click;
  p.press = RefTo(press);
  p.click = RefTo(click);
  p.drag = RefTo(FindHandler<DragHandler>(hit));
  p.data.pressed = press;
  TextInput::NotifyPress(press);
  Send<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void PointerInput::PointerMove(int pointerId, Vec2 canvas) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  p.data.delta = canvas - p.data.position;
  p.data.position = canvas;
  GameObject* drag = p.drag.get();
  if (!drag) return;
  if (!p.data.dragging) {
    if ((canvas - p.data.pressPosition).Length() < dragThreshold) return;
    p.data.dragging = true;
    Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(p.data); });
    // A drag taken by another object (a scroll view behind a button) cancels the press.
    if (p.press.get() != drag) {
      Send<PointerUpHandler>(p.press.get(), [&](PointerUpHandler& h) { h.OnPointerUp(p.data); });
      p.press = {};
      p.data.pressed = nullptr;
      p.eligibleForClick = false;
    }
  }
  Send<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(p.data); });
}

void PointerInput::PointerUp(int pointerId, Vec2 canvas) {
  if (!pointers_.count(pointerId)) return;
  PointerMove(pointerId, canvas);
  Release(pointerId, canvas, true);
}

void PointerInput::Release(int pointerId, Vec2 canvas, bool allowClick) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer p = it->second;
  pointers_.erase(it);
  p.data.position = canvas;
  GameObject* press = p.press.get();
  Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p.data); });
  // A click is a release over the same click handler that took the press.
  if (allowClick && p.eligibleForClick && p.click.get() && p.click.get() == press &&
      FindHandler<PointerClickHandler>(HitTest(world_, canvas)) == press)
    Send<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(p.data); });
  if (p.data.dragging)
    Send<EndDragHandler>(p.drag.get(), [&](EndDragHandler& h) { h.OnEndDrag(p.data); });
}

void PointerInput::CancelAll() {
  while (!pointers_.empty()) {
    auto id = pointers_.begin()->first;
    Release(id, pointers_.begin()->second.data.position, false);
  }
}

}  // namespace engine
