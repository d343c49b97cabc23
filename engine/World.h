#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/RoutineScheduler.h"

namespace engine {

// The running game: the object tree, its components in creation order, the routines and game time.
// Step() is one logical frame; its body is the order of a frame.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running game or test; one at a time.
  static World* Current() { return current_; }

  // ---- time ----
  int64_t frame() const { return frame_; }
  double time() const { return FramesToSeconds(frame_); }
  static constexpr double deltaTime() { return kFrameSeconds; }

  // ---- objects ----
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Deep-copies an object and its subtree (components that support copying) under `parent`.
  GameObject& Instantiate(const GameObject& original, GameObject* parent);
  // Destroys at the end of this frame, or `delaySeconds` later; children go before their parents.
  void Destroy(GameObject& object, double delaySeconds = 0);
  // Objects that survive scene changes (the application-wide single instances).
  void KeepAcrossScenes(GameObject& root);
  size_t rootCount() const { return roots_.size(); }
  GameObject* root(size_t i) const { return roots_[i].get(); }
  // Depth-first over the roots: each object before its children.
  GameObject* Find(std::string_view path) const;
  GameObject* FindByName(std::string_view name) const;
  std::vector<GameObject*> FindAllByName(std::string_view name) const;

  // At the end of this frame (or at once outside a frame), destroys every object not kept across
  // scenes and calls `build` to make the new scene.
  void LoadScene(std::function<void(World&)> build);

  // The last frame whose late-update walk has passed `component`'s place in the update order: the
  // current frame once it has, else the one before. A sleeping component counts its frames by it.
  int64_t LastLateUpdateFrame(const Component& component) const {
    return lateWalkFrame_ == frame_ && lateWalkOrder_ > component.order_ ? frame_ : frame_ - 1;
  }

  // ---- routines ----
  RoutineScheduler& routines() { return routines_; }

  // ---- the frame ----
  std::function<void()> onInput;  // reads platform events; set by the application
  std::function<void()> onDraw;   // draws the frame; absent when nothing is drawn
  void Step();
  // Inside Step(), from its input to its end.
  bool inFrame() const { return inFrame_; }
  // Runs `job` once, at the start of the next Step() before that frame begins; the job may step the
  // world itself (a stage rebuilt from its record catches up before its first frame is drawn).
  void BeforeNextFrame(std::function<void()> job) { beforeNextFrame_ = std::move(job); }
  void StepFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) Step();
  }
  // How many frames after the last one are known to change nothing, as long as no code outside a
  // frame has changed the world since it ended: none unless that frame changed nothing
  // (Component::FoundNothingToDo) and the world reads no input and draws nothing; then those before
  // the next frame a sleeper wakes on, a routine resumes on or a delayed destroy falls due. A
  // headless run that only watches the world between its frames skips them with SkipIdleFrames and
  // plays the same game, frame numbers and all, with less work.
  int64_t IdleFramesAhead() const;
  // Counts `frames` frames (at most IdleFramesAhead()) as passed without running them.
  void SkipIdleFrames(int64_t frames);

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  // A component that became active and enabled before its first frame: it starts on the next one.
  void AwaitStart(Component& component);
  // A sleeping component's Update and LateUpdate resume.
  void WakeFrames(Component& component);
  // A sleeping component is woken before the updates of `frame`.
  void WakeAt(Component& component, int64_t frame);
  void WakeDueSleepers();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();
  void MarkDestroyed(GameObject& object);
  // Takes a destroyed object out of the tree; FreeDestroyed frees it.
  void DestroyNow(GameObject& object);
  void FreeDestroyed();
  void DestroyTree(GameObject& object);
  void RunPendingSceneLoad();
  std::unique_ptr<GameObject> TakeRoot(GameObject& object);
  void AddRoot(std::unique_ptr<GameObject> object);
  GameObject& CloneInto(const GameObject& original, GameObject* parent, CloneMap& map, bool switchedOff);
  std::vector<RefCopies::Noted> copiedRefs_;  // the Refs of the copy being made (Instantiate)
  CloneMap spareCloneMap_;
  std::vector<Component*> spareCopied_;

  static World* current_;
  int64_t frame_ = 0;
  RoutineScheduler routines_{frame_};
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<GameObject*> keptRoots_;
  // Each in creation order: components waiting to start (an inactive or disabled one leaves the
  // list until it is enabled), and started ones that may still use Update or LateUpdate. A frame
  // visits only these, not every component.
  std::vector<Component*> unstarted_;
  std::vector<Component*> stillUnstarted_;  // RunStarts' scratch, kept with its room
  // A list a phase of the frame walks, in creation order. A component joining while it is walked
  // waits until the walk is over.
  struct FrameList {
    std::vector<Component*> members;
    std::vector<Component*> pending;
    std::vector<Component*> joined;  // the pending being joined, its room kept
    bool iterating = false;
    void Add(Component* c);
    template <class Visit, class Keep>
    void Run(Visit visit, Keep keep);
    void Remove(bool (*gone)(const Component*));
  };
  FrameList updaters_;
  FrameList lateUpdaters_;
  void JoinFrameLists(Component& c);
  static bool ByOrder(const Component* a, const Component* b);
  static bool Runs(const Component& c);  // a listed component is called this frame
  void Call(Component& c, void (Component::*phase)());
  std::vector<Component*> created_;  // added during this frame, joined at the flush
  // Components sleeping until a known frame; an entry whose component woke early or sleeps until
  // another frame is dropped when it falls due.
  struct TimedWake {
    Component* component;
    int64_t frame;
  };
  std::vector<TimedWake> timedWakes_;
  int64_t nextTimedWake_ = INT64_MAX;
  // Where this frame's late-update walk is: the frame it ran on and the order it has reached.
  int64_t lateWalkFrame_ = -1;
  uint64_t lateWalkOrder_ = 0;
  uint64_t nextOrder_ = 1;
  struct PendingDestroy {
    Ref<GameObject> object;
    int64_t dueFrame;
  };
  std::vector<PendingDestroy> delayedDestroys_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<std::unique_ptr<GameObject>> destroyed_;  // taken out of the tree, not yet freed
  std::function<void(World&)> pendingScene_;
  bool inFrame_ = false;
  bool frameChanged_ = true;  // this frame ran code that did not find nothing to do
  std::function<void()> beforeNextFrame_;
};

}  // namespace engine
