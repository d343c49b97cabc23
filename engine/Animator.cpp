/*
 * Steps an animator through its states by counting whole frames. LateUpdate first adds the frames
 * slept through, then Tick starts a waiting trigger's state or counts one frame and lets
 * ArriveAtFrame fire what is due, and last the animator sleeps until the next frame with work.
 * Callbacks run in the middle of this and may change the state, so entries_ is compared around
 * them and the remaining steps are dropped if it moved. The pose is not stored: it is computed
 * from the frame count whenever it is read, also during sleep.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
float Sample(const Curve& track, float rest, float time) { return track.empty() ? rest : track.Evaluate(time); }
}  // namespace

void Animator::SetAnimationSet(AnimationSet set) {
  Wake();
  set_ = std::move(set);
  // The old index and the waiting state names belong to the old set, so both are dropped. Raising
  // entries_ tells an event loop that called this from a callback to stop.
  currentIndex_ = -1;
  ++entries_;
  holding_ = false;
  pendingTriggers_.clear();
  if (started_)
    if (const AnimationState* first = set_.Default()) Enter(*first);
}

void Animator::Play(std::string_view state) {
  const AnimationState* target = set_.Find(state);
  if (!target) {
    Log::Warning("animator on '" + gameObject().name() + "' has no state named \"" + std::string(state) + "\"");
    return;
  }
  // Waiting triggers are not cleared, so one set earlier still takes over at the next tick.
  Enter(*target);
}

void Animator::SetTrigger(std::string_view trigger) {
  auto it = set_.triggers.find(trigger);
  if (it == set_.triggers.end()) {
    Log::Warning("animator on '" + gameObject().name() + "' has no trigger \"" + std::string(trigger) + "\"");
    return;
  }
  // The queue holds target states, so two different triggers that lead to the same state also
  // count once.
  if (std::find(pendingTriggers_.begin(), pendingTriggers_.end(), it->second) == pendingTriggers_.end())
    pendingTriggers_.push_back(it->second);
  Wake();
}

void Animator::BindEvent(std::string name, std::function<void()> callback) {
  bindings_[std::move(name)] = std::move(callback);
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return current() ? current()->name : none;
}

void Animator::Start() {
  started_ = true;
  // A Play before the start has already entered a state, which is kept.
  if (!current())
    if (const AnimationState* first = set_.Default()) Enter(*first);
}

void Animator::LateUpdate() {
  // Woken on the frame its work is due, or earlier: every frame slept through was a plain count.
  CountSleptFrames(world().frame() - 1);
  Tick();
  SleepUntilNextWork();
}

void Animator::OnDisable() {
  // Time stands still while switched off: count up to now and tick again once back on.
  CountSleptFrames(world().LastLateUpdateFrame(*this));
  Wake();
}

// Adds the slept frames once; resetting the mark makes a second call do nothing. Asleep after
// frame 100 with 10 counted and woken on frame 130, LateUpdate passes 129, giving 39, and Tick
// adds frame 130 itself for 40.
void Animator::CountSleptFrames(int64_t lastCountedFrame) {
  if (sleptAfterFrame_ < 0) return;
  elapsedFrames_ += lastCountedFrame - sleptAfterFrame_;
  sleptAfterFrame_ = -1;
}

// For readers of the pose, who may ask during sleep: includes the slept frames without changing
// the count.
int64_t Animator::elapsedFrames() const {
  if (sleptAfterFrame_ < 0) return elapsedFrames_;
  return elapsedFrames_ + world().LastLateUpdateFrame(*this) - sleptAfterFrame_;
}

void Animator::Wake() {
  if (!isAsleep()) return;
  CountSleptFrames(world().LastLateUpdateFrame(*this));
  WakeFrames();
}

void Animator::SleepUntilNextWork() {
  // A trigger set by a callback during this tick found the animator awake, so sleeping now would
  // leave it waiting.
  if (!pendingTriggers_.empty()) return;
  if (!current() || holding_) {
    SleepFrames();  // nothing happens until it is played
    return;
  }
  // The next elapsed count at which a tick fires an event or ends the cycle.
  const int64_t length = cycleFrames();
  // In a looping state of 60 frames with 130 counted, `into` is 10. An event on frame 25 is then
  // the next work, 15 frames away; without one it is the cycle's end, 50 away.
  const int64_t into = current()->loop ? elapsedFrames_ % length : elapsedFrames_;
  int64_t next = length;
  for (const AnimationEvent& event : current()->events)
    if (const int64_t at = EventFrame(event); at > into && at < next) next = at;
  const int64_t framesToWork = next - into;
  if (framesToWork <= 1) return;
  sleptAfterFrame_ = world().frame();
  SleepFramesUntil(world().frame() + framesToWork);
}

void Animator::Tick() {
  if (!pendingTriggers_.empty()) {
    // The name is taken out of the queue before Enter, whose callbacks may queue more. One trigger
    // uses up the tick, so several start on successive frames.
    std::string state = std::move(pendingTriggers_.front());
    pendingTriggers_.pop_front();
    if (const AnimationState* target = set_.Find(state)) Enter(*target);
    return;
  }
  // A state entered earlier in this frame is at time 0 for the whole frame and must not be counted
  // yet.
  if (!current() || holding_ || enteredFrame_ == world().frame()) return;
  ++elapsedFrames_;
  ArriveAtFrame();
}

// `state` must be an element of set_.states, since its index comes from its address. Wake comes
// first so that frames slept in the old state are not added to the new count. All fields are set
// before onStateStart is raised, as its callback may already play another state.
void Animator::Enter(const AnimationState& state) {
  Wake();
  currentIndex_ = static_cast<int>(&state - set_.states.data());
  ++entries_;
  enteredFrame_ = world().frame();
  elapsedFrames_ = 0;
  holding_ = false;
  if (Raise(onStateStart)) FireEventsAt(0);
}

void Animator::ArriveAtFrame() {
  const int64_t length = cycleFrames();
  if (current()->loop && elapsedFrames_ % length != 0) {
    FireEventsAt(elapsedFrames_ % length);
    return;
  }
  if (!current()->loop && elapsedFrames_ < length) {
    FireEventsAt(elapsedFrames_);
    return;
  }
  // The state's time has run out on this frame.
  if (!FireEventsAt(length) || !Raise(onStateEnd)) return;
  // The count of a looping state is not reset. With 60 frames, count 60 fires the events of frame
  // 60, the end signal and then the events of frame 0; count 61 is frame 1.
  if (current()->loop) {
    FireEventsAt(0);  // the next cycle begins
    return;
  }
  const AnimationState* next = current()->next.empty() ? nullptr : set_.Find(current()->next);
  if (next)
    Enter(*next);
  else
    holding_ = true;
}

// An event timed after the state's end is moved to its last frame, so it fires there instead of
// being missed.
int64_t Animator::EventFrame(const AnimationEvent& event) const {
  return std::min(cycleFrames(), SecondsToFrames(event.time));
}

bool Animator::FireEventsAt(int64_t frame) {
  // Compares entries_ and not the index, because restarting the same state leaves the index
  // unchanged. current() is fetched anew on each pass, as a callback may add states and so move
  // them in memory.
  const uint64_t entry = entries_;
  for (size_t i = 0; i < current()->events.size(); ++i) {
    if (EventFrame(current()->events[i]) != frame) continue;
    Dispatch(current()->events[i].name);
    if (entries_ != entry) return false;
  }
  return true;
}

// True means the state is still the one entered, also when no callback is set.
bool Animator::Raise(const std::function<void(const std::string&)>& signal) {
  if (!signal) return true;
  const uint64_t entry = entries_;
  auto callback = signal;  // the callback may replace the signal
  callback(current()->name);
  return entries_ == entry;
}

void Animator::Dispatch(const std::string& event) {
  auto it = bindings_.find(event);
  if (it != bindings_.end()) {
    auto callback = it->second;  // the callback may rebind its own name
    callback();
  } else if (!gameObject().SendMessage(event)) {
    Log::Debug("animation event \"" + event + "\" on '" + gameObject().name() + "' has no receiver");
  }
}

// At least 1, so the remainders taken with it never divide by zero and a state of duration 0 ends
// one frame after its entry.
int64_t Animator::cycleFrames() const { return std::max<int64_t>(1, SecondsToFrames(current()->duration)); }

int64_t Animator::framesIntoCycle() const {
  if (current()->loop) return elapsedFrames() % cycleFrames();
  return std::min(elapsedFrames(), cycleFrames());
}

float Animator::stateTime() const {
  if (!current()) return 0;
  // Whole frames can run past the duration: a state of duration 0 reaches frame 1, and the limit
  // keeps its time at 0.
  return std::min(current()->duration, static_cast<float>(FramesToSeconds(framesIntoCycle())));
}

Vec2 Animator::positionOffset() const {
  if (!current()) return {};
  const AnimationTracks& t = current()->tracks;
  return {Sample(t.positionX, 0, stateTime()), Sample(t.positionY, 0, stateTime())};
}

Vec2 Animator::scale() const {
  if (!current()) return {1, 1};
  const AnimationTracks& t = current()->tracks;
  return {Sample(t.scaleX, 1, stateTime()), Sample(t.scaleY, 1, stateTime())};
}

float Animator::rotation() const { return current() ? Sample(current()->tracks.rotation, 0, stateTime()) : 0; }

float Animator::alpha() const { return current() ? Sample(current()->tracks.alpha, 1, stateTime()) : 1; }

// Needs the keys in time order, which states built in code must provide themselves. With keys at
// 0.5 and 1, time 0.2 gives the first picture and so does 0.5 exactly.
const std::string& Animator::picture() const {
  static const std::string none;
  if (!current() || current()->tracks.frames.empty()) return none;
  const auto& frames = current()->tracks.frames;
  float time = stateTime();
  // The last key passed; before the first key the state already shows the first picture.
  auto passed =
      std::upper_bound(frames.begin(), frames.end(), time, [](float t, const FrameKey& key) { return t < key.time; });
  return passed == frames.begin() ? frames.front().picture : std::prev(passed)->picture;
}

}  // namespace engine
