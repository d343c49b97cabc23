#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/AnimationSet.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Plays one state of an animation set at a time, on game time, without drawing anything: rules
// read the current state and the renderer reads the pose (offset, scale, rotation, alpha, picture).
//
// Timing, in whole frames: a state entered on frame E is at time (f − E) / 60 on frame f. Its events
// fire on the first frame whose time has reached theirs; its end comes on frame E + its duration
// (at least one frame), when it raises its end, then moves to `next`, starts its next cycle if it
// loops, or holds its last pose. The animator ticks after the frame's updates and routines, so a
// trigger set anywhere earlier in a frame starts its state on that same frame.
//
// Events call the callback bound to their name on this animator; an event with no binding calls
// the methods registered under that name on the animator's object, as layouts bind them.
//
// Between the frames on which something happens (an event, the end of a cycle or a state) the
// animator only counts frames, so it sleeps until the next such frame and counts the frames it
// slept through from the frame number. A state that holds sleeps until it is played again. As with
// any sleeping component, a trigger set from inside the late-update walk starts on the next frame.
class Animator : public ClonableComponent<Animator> {
 public:
  Animator() = default;
  explicit Animator(AnimationSet set) : set_(std::move(set)) {}
  // A copy takes the states, never the bindings (they point into the original) or the play state.
  Animator(const Animator& other) : ClonableComponent<Animator>(other), set_(other.set_) {}

  const AnimationSet& animationSet() const { return set_; }
  // Replaces the states; a started animator enters the new default state at once.
  void SetAnimationSet(AnimationSet set);
  // Building in code: states, and triggers that start them.
  void AddState(AnimationState state) { set_.states.push_back(std::move(state)); }
  void AddTrigger(std::string trigger, std::string state) { set_.triggers[std::move(trigger)] = std::move(state); }

  // Enters a state now, from its start (also when it is the current one).
  void Play(std::string_view state);
  // Starts the trigger's state at the animator's next tick; a trigger already waiting counts once.
  void SetTrigger(std::string_view trigger);

  void BindEvent(std::string name, std::function<void()> callback);
  // Raised with the state's name when a state is entered and when its time runs out (each cycle
  // of a looping state). A state left early by Play or a trigger raises no end.
  std::function<void(const std::string& state)> onStateStart;
  std::function<void(const std::string& state)> onStateEnd;

  // The current state's name; empty before the first state.
  const std::string& currentState() const;
  bool IsPlaying(std::string_view state) const { return current() && current()->name == state; }
  // Seconds into the current state (into the current cycle of a looping one).
  float stateTime() const;
  // A non-looping state without `next` has ended and holds its last pose.
  bool isHolding() const { return holding_; }

  // The pose of the current state at its current time.
  Vec2 positionOffset() const;
  Vec2 scale() const;
  float rotation() const;
  float alpha() const;
  // The picture of the last frame key passed, or empty when the state switches no pictures.
  const std::string& picture() const;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  const AnimationState* current() const { return currentIndex_ < 0 ? nullptr : &set_.states[currentIndex_]; }
  void Enter(const AnimationState& state);
  void Tick();
  void ArriveAtFrame();
  // Frames into the current state, also those slept through.
  int64_t elapsedFrames() const;
  void CountSleptFrames(int64_t lastCountedFrame);
  void Wake();
  // Sleeps until the next frame on which a tick does more than count, if that is not the next one.
  void SleepUntilNextWork();
  // Fires the events of the current state that are due on frame `frame` of its cycle. False when a
  // callback moved the animator to another state (the rest no longer apply).
  bool FireEventsAt(int64_t frame);
  bool Raise(const std::function<void(const std::string&)>& signal);
  int64_t EventFrame(const AnimationEvent& event) const;
  void Dispatch(const std::string& event);
  int64_t cycleFrames() const;
  int64_t framesIntoCycle() const;

  AnimationSet set_;
  std::map<std::string, std::function<void()>, std::less<>> bindings_;
  std::deque<std::string> pendingTriggers_;  // state names, in the order their triggers were set
  int currentIndex_ = -1;                    // an index, as states may be added while one plays
  uint64_t entries_ = 0;                     // counts state changes, so a callback that changes state is noticed
  int64_t enteredFrame_ = 0;
  int64_t elapsedFrames_ = 0;
  int64_t sleptAfterFrame_ = -1;  // while asleep in a state that counts: the last frame counted
  bool holding_ = false;
  bool started_ = false;
};

}  // namespace engine
