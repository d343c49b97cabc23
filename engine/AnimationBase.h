#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace engine {

// The progress of a timed animation after `frames` frames: frame time / duration per frame, never
// past 1. A duration of 0 or less is complete at once. Counted in whole frames, so 1 s is exactly 60.
float ProgressAfterFrames(int64_t frames, float duration);

// The one frame pattern every timed animation follows: progress starts at 0 and each frame moves
// toward 1 by frame time / `duration`; `apply` is called with it, then the routine waits one frame;
// it ends on the frame after progress reached 1. Await it from a kind's frame routine, with the
// kind's start before and its finish after: `co_await RunProgress(duration, [this](float p) {...});`
// A template, so the apply step is called directly, not through a function object on the heap.
template <class Apply>
Routine RunProgress(float duration, Apply apply) {
  for (int64_t frames = 1;; ++frames) {
    float progress = ProgressAfterFrames(frames, duration);
    apply(progress);
    co_await WaitFrame{};
    if (progress >= 1) co_return;
  }
}

// A timed animation of a target component. It is a plain record embedded in the component that owns
// it; its routines run on the target (and so stop with the target's object). Play(addDelay) sets
// isPlay, waits delay + addDelay, starts the kind's frame routine and waits GetDuration(); isPlay
// therefore covers exactly delay + addDelay + GetDuration(), while the frame routine ends by itself.
template <class T>
class AnimationBase {
 public:
  Ref<T> targetObject;
  float delay = 0;     // seconds before the frame routine starts
  float duration = 0;  // seconds

  AnimationBase() = default;
  // Copying a template copies the settings; a copy is never playing.
  AnimationBase(const AnimationBase& other)
      : targetObject(other.targetObject), delay(other.delay), duration(other.duration) {}
  AnimationBase& operator=(const AnimationBase& other) {
    if (this != &other) {
      StopRoutines();
      targetObject = other.targetObject;
      delay = other.delay;
      duration = other.duration;
    }
    return *this;
  }
  // Its routines refer to this record, so they must not outlive it.
  virtual ~AnimationBase() { StopRoutines(); }

  bool isPlay() const { return isPlay_; }

  // Restarts the animation: activates the target's object if it is switched off, stops a running
  // play, then runs the timing wrapper on the target.
  void Play(float addDelay = 0) {
    T* target = targetObject.get();
    if (!target) {
      Log::Warning("an animation without a target was played");
      return;
    }
    if (!target->gameObject().activeSelf()) target->gameObject().SetActive(true);
    Stop();
    runner_ = target;
    playRoutine_outer = target->StartRoutine(TimingRoutine(addDelay));
  }

  // Stops both routines if running, clears their handles and isPlay.
  virtual void Stop() {
    StopRoutines();
    isPlay_ = false;
  }

  virtual float GetDuration() const { return duration; }

 protected:
  // The kind's frame routine; most kinds remember their start, await RunProgress and finish.
  virtual Routine PlayRoutine() = 0;

  // The timing wrapper. A kind that adds bookkeeping around a play overrides it and awaits
  // AnimationBase<T>::TimingRoutine(addDelay) inline.
  virtual Routine TimingRoutine(float addDelay) {
    isPlay_ = true;
    float wait = delay + addDelay;
    if (wait > 0) co_await WaitSeconds(wait);
    if (T* target = targetObject.get()) playRoutine_inner = target->StartRoutine(PlayRoutine());
    co_await WaitSeconds(GetDuration());
    isPlay_ = false;
    playRoutine_outer = {};
    playRoutine_inner = {};
  }

 private:
  void StopRoutines() {
    if (Component* runner = runner_.get()) {
      runner->StopRoutine(playRoutine_outer);
      runner->StopRoutine(playRoutine_inner);
    }
    playRoutine_outer = {};
    playRoutine_inner = {};
  }

  Ref<Component> runner_;  // the component the routines were started on
  RoutineHandle playRoutine_outer;
  RoutineHandle playRoutine_inner;
  bool isPlay_ = false;
};

}  // namespace engine
