#include "engine/World.h"

#include <algorithm>
#include <utility>

#include "engine/FrameCapture.h"
#include "engine/Log.h"

namespace engine {

World* World::current_ = nullptr;

World::World() {
  if (current_) Log::Warning("a second World was created while another exists; the newest is current");
  current_ = this;
}

World::~World() {
  FrameCapture::Drop(*this);
  // Tear down in reverse creation order of the roots; no callbacks reach a half-dead world.
  while (!roots_.empty()) {
    GameObject& last = *roots_.back();
    DestroyTree(last);
    roots_.pop_back();
  }
  if (current_ == this) current_ = nullptr;
}

void World::Register(Component& component) {
  component.order_ = nextOrder_++;
  component.awaitingStart_ = true;
  if (inFrame_)
    created_.push_back(&component);
  else
    unstarted_.push_back(&component);
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  if (parent) return parent->CreateChild(std::move(name));
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  roots_.push_back(std::move(object));
  return ref;
}

void World::AddRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> World::TakeRoot(GameObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> taken = std::move(*it);
  roots_.erase(it);
  return taken;
}

GameObject& World::CloneInto(const GameObject& original, GameObject* parent, CloneMap& map, bool switchedOff) {
  GameObject& copy = CreateObject(original.name_, parent);
  // Sized once for what the original holds instead of growing a step at a time.
  copy.components_.reserve(original.components_.size());
  copy.children_.reserve(original.children_.size());
  copy.activeSelf_ = switchedOff ? false : original.activeSelf_;
  copy.RefreshActiveInHierarchy();
  copy.transform_.CopyPoseFrom(original.transform_);
  map.Add(&original, &copy);
  for (auto& c : original.components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> clone = c->Clone();
    if (!clone) continue;  // run-time-only components are not part of a template
    Component* raw = clone.get();
    copy.Attach(std::move(clone));  // the copy's root is switched off: nothing wakes yet
    map.Add(c.get(), raw);
  }
  for (auto& child : original.children_)
    if (!child->destroyRequested_) CloneInto(*child, &copy, map, false);
  return copy;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
  // Build the copy switched off so no component wakes before the whole subtree exists and its
  // references have been pointed at the copy.
  // The map and the list of copied components keep their room from copy to copy (a copy made from
  // inside OnCloned takes fresh ones).
  CloneMap map = std::move(spareCloneMap_);
  map.Clear();
  copiedRefs_.clear();  // kept between copies: a tile's copy notes a few dozen
  GameObject* made = nullptr;
  {
    RefCopies::Recording recording(copiedRefs_);
    made = &CloneInto(original, parent, map, true);
  }
  GameObject& copy = *made;
  for (const RefCopies::Noted& ref : copiedRefs_) ref.remap(ref.ref, map);
  std::vector<Component*> copied = std::move(spareCopied_);
  copied.clear();
  copy.CollectInChildren(copied, true);
  for (Component* c : copied) c->OnCloned(map);
  spareCopied_ = std::move(copied);
  spareCloneMap_ = std::move(map);
  copy.SetActive(original.activeSelf_);
  return copy;
}

void World::MarkDestroyed(GameObject& object) {
  object.destroyRequested_ = true;
  object.NoteChangeForParent();
  // A destroyed object's routines never resume, not even later in the frame it was destroyed in.
  for (auto& c : object.components_) {
    c->objectDestroyed_ = true;
    if (c->runningRoutines_ > 0) routines_.StopAllOf(*c);
  }
  for (auto& child : object.children_) MarkDestroyed(*child);
}

void World::Destroy(GameObject& object, double delaySeconds) {
  if (object.destroyRequested_) return;
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({Ref<GameObject>(&object), frame_ + SecondsToFramesForWait(delaySeconds)});
    return;
  }
  MarkDestroyed(object);
  destroyQueue_.push_back(Ref<GameObject>(&object));
}

void World::KeepAcrossScenes(GameObject& root) {
  GameObject* top = &root;
  while (top->parent()) top = top->parent();
  if (std::find(keptRoots_.begin(), keptRoots_.end(), top) == keptRoots_.end()) keptRoots_.push_back(top);
}

GameObject* World::FindByName(std::string_view name) const {
  for (auto& r : roots_) {
    if (r->destroyRequested_) continue;
    if (r->name_ == name) return r.get();
    if (GameObject* found = r->FindInDescendants(name)) return found;
  }
  return nullptr;
}

namespace {
void CollectByName(GameObject& o, std::string_view name, std::vector<GameObject*>& out) {
  if (o.isDestroyed()) return;
  if (o.name() == name) out.push_back(&o);
  for (size_t i = 0; i < o.childCount(); ++i) CollectByName(*o.child(i), name, out);
}
}  // namespace

std::vector<GameObject*> World::FindAllByName(std::string_view name) const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) CollectByName(*r, name, out);
  return out;
}

GameObject* World::Find(std::string_view path) const {
  size_t slash = path.find('/');
  GameObject* first = FindByName(path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  return first->Find(path.substr(slash + 1));
}

void World::LoadScene(std::function<void(World&)> build) {
  pendingScene_ = std::move(build);
  if (!inFrame_) RunPendingSceneLoad();
}

void World::RunPendingSceneLoad() {
  if (!pendingScene_) return;
  auto build = std::move(pendingScene_);
  pendingScene_ = nullptr;
  frameChanged_ = true;
  std::erase_if(keptRoots_, [this](GameObject* r) {
    return std::none_of(roots_.begin(), roots_.end(), [r](auto& o) { return o.get() == r; });
  });
  for (auto& r : roots_)
    if (std::find(keptRoots_.begin(), keptRoots_.end(), r.get()) == keptRoots_.end()) Destroy(*r);
  FlushDestroyed();
  build(*this);
}

// ---- the frame -------------------------------------------------------------------------------

void World::Step() {
  if (beforeNextFrame_) std::exchange(beforeNextFrame_, nullptr)();
  ++frame_;
  inFrame_ = true;
  frameChanged_ = false;
  if (frame_ >= nextTimedWake_) WakeDueSleepers();
  if (onInput) onInput();
  RunStarts();
  RunUpdates();
  if (routines_.ResumeDue()) frameChanged_ = true;
  RunLateUpdates();
  if (routines_.ResumeEndOfFrame()) frameChanged_ = true;
  inFrame_ = false;
  // Flush: objects created this frame join the update order; destroyed ones go.
  if (!created_.empty()) frameChanged_ = true;
  unstarted_.insert(unstarted_.end(), created_.begin(), created_.end());
  created_.clear();
  FlushDestroyed();
  RunPendingSceneLoad();
  routines_.Collect();
  if (onDraw) onDraw();
  // Captures asked for during the frame see it complete, as it was drawn.
  FrameCapture::DrawRequested(*this);
}

int64_t World::IdleFramesAhead() const {
  if (frameChanged_ || onInput || onDraw || beforeNextFrame_ || pendingScene_ || !unstarted_.empty() ||
      !destroyQueue_.empty())
    return 0;
  int64_t next = std::min(nextTimedWake_, routines_.NextDueFrame());
  for (const PendingDestroy& pending : delayedDestroys_)
    if (pending.object) next = std::min(next, pending.dueFrame);
  return std::max<int64_t>(0, next - frame_ - 1);
}

void World::SkipIdleFrames(int64_t frames) { frame_ += std::clamp<int64_t>(frames, 0, IdleFramesAhead()); }

void World::AwaitStart(Component& component) {
  if (component.started_ || component.awaitingStart_) return;
  component.awaitingStart_ = true;
  unstarted_.push_back(&component);
}

// ---- the per-frame lists ------------------------------------------------------------------

bool World::ByOrder(const Component* a, const Component* b) { return a->order_ < b->order_; }

void World::FrameList::Add(Component* c) {
  if (iterating) {
    pending.push_back(c);
  } else if (members.empty() || members.back()->order_ < c->order_) {
    members.push_back(c);  // a component joining is usually the newest
  } else {
    members.insert(std::upper_bound(members.begin(), members.end(), c, ByOrder), c);
  }
}

template <class Visit, class Keep>
void World::FrameList::Run(Visit visit, Keep keep) {
  // Those that stop using the phase leave as the walk passes them, so the list is walked once.
  iterating = true;
  size_t kept = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    Component* c = members[i];
    visit(*c);
    if (keep(*c)) members[kept++] = c;
  }
  members.resize(kept);
  iterating = false;
  if (pending.empty()) return;
  joined.swap(pending);
  for (Component* c : joined)
    if (keep(*c)) Add(c);
  joined.clear();
}

void World::FrameList::Remove(bool (*gone)(const Component*)) {
  std::erase_if(members, gone);
  std::erase_if(pending, gone);
}

void World::RunStarts() {
  // Components woken since the last frame may have joined out of creation order.
  if (!std::is_sorted(unstarted_.begin(), unstarted_.end(), ByOrder))
    std::stable_sort(unstarted_.begin(), unstarted_.end(), ByOrder);
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component& c = *unstarted_[i];
    if (!c.started_ && c.isActiveAndEnabled() && !c.object_->isDestroyed()) {
      frameChanged_ = true;
      c.started_ = true;
      c.Start();
    }
  }
  // The started join the update lists; the inactive and the disabled wait outside any list until
  // they are woken; one woken during this pass starts on the next frame.
  std::vector<Component*>& waiting = stillUnstarted_;
  waiting.clear();
  for (Component* c : unstarted_) {
    if (c->started_) {
      c->awaitingStart_ = false;
      JoinFrameLists(*c);
    } else if (!c->destroyed_ && c->isActiveAndEnabled()) {
      waiting.push_back(c);
    } else {
      c->awaitingStart_ = false;
    }
  }
  unstarted_.swap(waiting);
}

void World::JoinFrameLists(Component& c) {
  if (c.asleep_) return;
  if (c.usesUpdate_ && !c.updatePaused_ && !c.inUpdaters_) {
    c.inUpdaters_ = true;
    updaters_.Add(&c);
  }
  if (c.usesLateUpdate_ && !c.inLateUpdaters_) {
    c.inLateUpdaters_ = true;
    lateUpdaters_.Add(&c);
  }
}

void World::WakeFrames(Component& c) {
  c.asleep_ = false;
  if (c.started_ && !c.destroyed_) JoinFrameLists(c);
}

void World::WakeAt(Component& c, int64_t frame) {
  c.wakeFrame_ = frame;
  timedWakes_.push_back({&c, frame});
  nextTimedWake_ = std::min(nextTimedWake_, frame);
}

void World::WakeDueSleepers() {
  nextTimedWake_ = INT64_MAX;
  std::erase_if(timedWakes_, [this](const TimedWake& wake) {
    if (wake.frame > frame_) {
      nextTimedWake_ = std::min(nextTimedWake_, wake.frame);
      return false;
    }
    Component& c = *wake.component;
    if (c.asleep_ && c.wakeFrame_ == wake.frame) WakeFrames(c);
    return true;
  });
}

// Active in the tree, enabled and not destroyed, from the component's own flags: OnEnable has been
// delivered and not yet matched by OnDisable exactly while it is active and enabled, so the loops
// need not visit its object.
inline bool World::Runs(const Component& c) {
  return c.enabled_ && c.enabledNotified_ && !c.destroyed_ && !c.objectDestroyed_;
}

// A call that does not find nothing to do may have changed something: the frame is not idle.
inline void World::Call(Component& c, void (Component::*phase)()) {
  c.foundNothingToDo_ = false;
  (c.*phase)();
  if (!c.foundNothingToDo_) frameChanged_ = true;
}

void World::RunUpdates() {
  updaters_.Run(
      [this](Component& c) {
        if (c.usesUpdate_ && !c.asleep_ && !c.updatePaused_ && Runs(c)) Call(c, &Component::Update);
      },
      [](Component& c) { return c.inUpdaters_ = c.usesUpdate_ && !c.asleep_ && !c.updatePaused_; });
}

void World::RunLateUpdates() {
  lateWalkFrame_ = frame_;
  lateUpdaters_.Run(
      [this](Component& c) {
        lateWalkOrder_ = c.order_;
        if (c.usesLateUpdate_ && !c.asleep_ && Runs(c)) Call(c, &Component::LateUpdate);
      },
      [](Component& c) { return c.inLateUpdaters_ = c.usesLateUpdate_ && !c.asleep_; });
  lateWalkOrder_ = UINT64_MAX;
}

void World::FlushDestroyed() {
  for (auto& pending : delayedDestroys_)
    if (pending.dueFrame <= frame_ && pending.object) Destroy(*pending.object);
  std::erase_if(delayedDestroys_, [this](const PendingDestroy& p) { return p.dueFrame <= frame_ || !p.object; });
  // OnDestroy may destroy more objects: keep going until the queue is empty.
  if (!destroyQueue_.empty()) frameChanged_ = true;
  while (!destroyQueue_.empty()) {
    std::vector<Ref<GameObject>> batch;
    batch.swap(destroyQueue_);
    for (auto& ref : batch)
      if (ref) DestroyNow(*ref);
    FreeDestroyed();
  }
}

void World::DestroyNow(GameObject& object) {
  if (object.activeInHierarchy()) object.PropagateActive(false);
  DestroyTree(object);
  std::erase(keptRoots_, &object);
  destroyed_.push_back(object.DetachFromParent());
}

void World::FreeDestroyed() {
  // The destroyed components leave the update order while their memory is still valid, once for
  // the whole batch instead of once for each object: a cascade destroys tiles by the dozen.
  auto gone = [](const Component* c) { return c->destroyed_; };
  std::erase_if(unstarted_, gone);
  updaters_.Remove(gone);
  lateUpdaters_.Remove(gone);
  std::erase_if(timedWakes_, [](const TimedWake& wake) { return wake.component->destroyed_; });
  destroyed_.clear();  // frees the subtrees
}

void World::DestroyTree(GameObject& object) {
  // Children before their parents.
  for (size_t i = 0; i < object.children_.size(); ++i) DestroyTree(*object.children_[i]);
  object.destroyRequested_ = true;
  for (auto& c : object.components_) {
    c->objectDestroyed_ = true;
    if (c->runningRoutines_ > 0) routines_.StopAllOf(*c);
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
    c->life_.reset();
  }
  object.life_.reset();
}

}  // namespace engine
