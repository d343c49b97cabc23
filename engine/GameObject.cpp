/*
 * Keeps the tree of objects, in which each parent owns its children and the world owns the roots,
 * and tells components when they become active or inactive. Changes to the tree or to an active
 * flag follow one pattern: note the old effective state, make the change, recompute the cached
 * flags downward, and run callbacks only if the effective state differs. Callbacks therefore see a
 * tree that is already consistent.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/RecycledBlocks.h"
#include "engine/World.h"

namespace engine {

namespace {
// Initialised at compile time, so the pool is ready even for objects created while other statics
// are being constructed.
constinit RecycledBlocks objectBlocks(1024);
}  // namespace

void* GameObject::operator new(std::size_t size) { return objectBlocks.Take(size); }

void GameObject::operator delete(void* block, std::size_t size) noexcept { objectBlocks.Give(block, size); }

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

size_t GameObject::siblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return i;
  return 0;
}

// Goes from parent to child because each flag is worked out from the parent's cached one. It runs
// no callbacks; callers compare before and after and call PropagateActive themselves.
void GameObject::RefreshActiveInHierarchy() {
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(world_, std::move(name));
  child->parent_ = this;
  // Copied directly, with no callbacks, since a new object has no components to tell.
  child->activeInHierarchy_ = activeInHierarchy_;
  GameObject& ref = *child;
  children_.push_back(std::move(child));
  ++childrenVersion_;
  return ref;
}

// Hands ownership to the caller, who must keep the result: letting it go destroys the object and
// its subtree.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  if (!parent_) return world_.TakeRoot(*this);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  // Moved out before the erase, which would otherwise delete this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  ++parent_->childrenVersion_;
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_) return;
  // The walk starts at the new parent itself, so making an object its own parent is refused too.
  // Without this check the branch would own itself and be cut off from the world.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: an object cannot become a child of its own descendant: " + name_);
      return;
    }
  }
  bool wasActive = activeInHierarchy();
  ++Transform::sizeChanges_;  // stretched anchors now stretch over the new parent
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    ++newParent->childrenVersion_;
  } else {
    world_.AddRoot(std::move(self));
  }
  RefreshActiveInHierarchy();
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActive(nowActive);
}

// The index counts positions after the object has been taken out: in A, B, C, moving A to 1 gives
// B, A, C. Anything past the end is clamped, which is what SetAsLastSibling relies on with
// SIZE_MAX.
void GameObject::SetSiblingIndex(size_t index) {
  auto& siblings = parent_ ? parent_->children_ : world_.roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  if (it == siblings.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  if (parent_) ++parent_->childrenVersion_;
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Under an inactive parent only the object's own flag changes, and no callbacks run. They come
// when the parent is activated and the walk reaches this child.
void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  NoteChangeForParent();
  RefreshActiveInHierarchy();
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActive(nowActive);
}

// Brings components, then children, into line with the new state. Awake runs once in a component's
// life and before its first OnEnable. Each flag is set before its callback, so a callback that
// changes the active state again does not get the same call twice.
void GameObject::PropagateActive(bool nowActive) {
  // Callbacks may add components or children; walk by index and re-check sizes.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (nowActive) {
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
      if (c.enabled_ && !c.enabledNotified_) {
        c.enabledNotified_ = true;
        world_.AwaitStart(c);
        c.OnEnable();
      }
    } else {
      // Routines stop before OnDisable, and also for a component that is disabled but still has
      // some running.
      if (c.runningRoutines_ > 0) world_.routines_.StopAllOf(c);
      if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.OnDisable();
      }
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject& child = *children_[i];
    // A child switched off itself is inactive whatever its parent does, so its whole subtree is
    // skipped.
    if (child.activeSelf_) child.PropagateActive(nowActive);
  }
}

// The component is linked to its object and registered with the world before Awake, which may use
// both. On an inactive object Awake is put off until PropagateActive reaches it.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  c.objectDestroyed_ = destroyRequested_;
  components_.push_back(std::move(component));
  NoteChangeForParent();
  world_.Register(c);
  if (activeInHierarchy()) {
    c.awoken_ = true;
    c.Awake();
    // All checked again, because Awake may have disabled or destroyed the component or deactivated
    // the object.
    if (c.enabled_ && !c.enabledNotified_ && !c.destroyed_ && activeInHierarchy()) {
      c.enabledNotified_ = true;
      c.OnEnable();
    }
  }
}

// Follows direct children one name at a time: "a/b" is child b of child a, and an empty path gives
// this object. Where siblings share a name, only the first not marked for destruction is followed,
// even if the rest of the path exists only under a later one.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part && !c->destroyRequested_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

// Searches depth first, so a match deep under the first child wins over the second child itself.
GameObject* GameObject::FindInDescendants(std::string_view name) const {
  for (auto& c : children_) {
    if (c->destroyRequested_) continue;
    if (c->name_ == name) return c.get();
    if (GameObject* found = c->FindInDescendants(name)) return found;
  }
  return nullptr;
}

// Keeps going after a component has answered, so several can receive the message. The size is read
// again each time because a called method may add components.
bool GameObject::SendMessage(const std::string& method) {
  bool found = false;
  for (size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->destroyed_ && components_[i]->CallMethod(method)) found = true;
  return found;
}

}  // namespace engine
