#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Transform.h"

namespace engine {

class World;

// A named node of the scene tree carrying components. Children are owned by their parent; roots by
// the world. Destroying is deferred to the end of the frame.
class GameObject {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  // A copied template makes its objects anew, many times a second for the board's tiles: their
  // memory is recycled.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const { return children_[i].get(); }
  size_t siblingIndex() const;
  // Changes whenever a child comes, goes or moves among its siblings, and whenever a child changes
  // what a layout of the children reads: its rectangle, its active state, its components or its
  // destruction. A layout that finds the version it left has nothing to place again.
  uint64_t childrenVersion() const { return childrenVersion_; }
  // Counts a change of this object in its parent's childrenVersion.
  void NoteChangeForParent() {
    if (parent_) ++parent_->childrenVersion_;
  }

  // Creates an empty child, last among its siblings, active.
  GameObject& CreateChild(std::string name);
  // Moves this object under another parent (or to the roots), keeping its local pose.
  void SetParent(GameObject* newParent);
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isDestroyed() const { return destroyRequested_; }
  // A weak token that expires when the object is destroyed (see Ref<T>).
  const std::shared_ptr<int>& lifeToken() const { return life_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& c : children_)
      if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // A descendant by a path of names separated by '/', e.g. "Canvas/ShopButton".
  GameObject* Find(std::string_view path) const;
  // Depth-first, each object before its children; the first match, or null.
  GameObject* FindInDescendants(std::string_view name) const;

  // Calls the method registered under `method` on every component of this object; false when none
  // has it.
  bool SendMessage(const std::string& method);

 private:
  friend class World;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& c : children_) c->CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  // Delivers Awake/OnEnable or OnDisable to this subtree after its active state in the tree changed.
  void PropagateActive(bool nowActive);
  // Recomputes activeInHierarchy_ of this subtree from the parent's.
  void RefreshActiveInHierarchy();
  std::unique_ptr<GameObject> DetachFromParent();

  World& world_;
  std::string name_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  uint64_t childrenVersion_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  // Kept up to date by every change of activeSelf_ or of the parent: every component asks it every
  // frame, so it is read, not walked.
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  std::shared_ptr<int> life_ = MakeLifeToken();
};

}  // namespace engine
