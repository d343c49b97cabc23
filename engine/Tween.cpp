/*
 * Changes an object's transform over time, one step a frame. Start puts a TweenHost on the object
 * if it has none, runs RunTween there as a routine and lists the shared State with the host. The
 * routine passes progress to `apply` until it reaches 1, then calls Finish. Callers get a handle
 * that holds the State weakly, so it never prolongs a tween.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/AnimationBase.h"
#include "engine/GameObject.h"

namespace engine {

struct Tween::State {
  float duration = 0;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  Ref<Component> host;
  RoutineHandle routine;
  bool finished = false;

  // `finished` alone is not enough: a routine that stops along with its object never reaches
  // Finish, so the host and its routine are asked too.
  bool running() const { return !finished && host && host->IsRoutineRunning(routine); }
  void Finish() {
    // Set before the callback, so inside its own completion the tween already counts as over and a
    // Kill does nothing.
    finished = true;
    if (onComplete) onComplete();
  }
};

namespace {

// Carries the tweens of one object; a run-time helper, so copies of a template never inherit it.
class TweenHost : public Component {
 public:
  void Track(std::shared_ptr<Tween::State> state) {
    // Ended tweens leave the list only here, when the next one starts; until then running()
    // filters them out.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween::State>& s) { return !s->running(); });
    tweens_.push_back(std::move(state));
  }
  std::vector<std::shared_ptr<Tween::State>> running() const {
    std::vector<std::shared_ptr<Tween::State>> out;
    for (auto& s : tweens_)
      if (s->running()) out.push_back(s);
    return out;
  }

 private:
  std::vector<std::shared_ptr<Tween::State>> tweens_;
};

// Takes the pointer by value: the coroutine keeps its own share of the state across each wait,
// where a reference could dangle.
Routine RunTween(std::shared_ptr<Tween::State> state) {
  for (int64_t frames = 1;; ++frames) {
    co_await WaitFrame{};
    float progress = ProgressAfterFrames(frames, state->duration);
    // The last step is applied before Finish, so the completion sees the end value in place.
    state->apply(progress);
    if (progress >= 1) break;
  }
  state->Finish();
}

// The offsets a shake passes through: evenly spaced jitter points whose reach shrinks linearly to
// nothing, starting and ending at zero, joined by straight lines.
class ShakePath {
 public:
  ShakePath(float duration, Vec3 strength, int vibrato, Random& random) {
    // 0.5 s at a vibrato of 10 gives 5 segments: four random points with reaches 0.8, 0.6, 0.4 and
    // 0.2 between two zeros. The minimum of 2 leaves at least one random point, even for a zero
    // duration.
    int segments = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    points_.push_back({});
    for (int i = 1; i < segments; ++i) {
      float reach = 1 - static_cast<float>(i) / segments;
      // Three draws are made for each point even where an axis has no strength, so the numbers
      // taken from `random` depend only on the segment count.
      float x = random.Range(-1.0f, 1.0f), y = random.Range(-1.0f, 1.0f), z = random.Range(-1.0f, 1.0f);
      points_.push_back({x * strength.x * reach, y * strength.y * reach, z * strength.z * reach});
    }
    points_.push_back({});
  }

  Vec3 At(float progress) const {
    // Also keeps points_[segment + 1] within the vector. With 5 segments, progress 0.5 gives
    // position 2.5, halfway between points 2 and 3.
    if (progress >= 1) return {};
    float position = std::max(0.0f, progress) * static_cast<float>(points_.size() - 1);
    size_t segment = static_cast<size_t>(position);
    return Lerp(points_[segment], points_[segment + 1], position - static_cast<float>(segment));
  }

 private:
  std::vector<Vec3> points_;
};

}  // namespace

bool Tween::isActive() const {
  auto state = state_.lock();
  return state && state->running();
}

void Tween::Kill(bool complete) {
  // The locked pointer keeps the state alive while the callbacks below run.
  auto state = state_.lock();
  if (!state || !state->running()) return;
  // Stopped first, so that the routine cannot apply another step after the end value.
  state->host->StopRoutine(state->routine);
  if (complete) {
    state->apply(1);
    state->Finish();
  } else {
    state->finished = true;
  }
}

Tween Tween::Start(GameObject& owner, float duration, std::function<void(float)> apply,
                   std::function<void()> onComplete) {
  auto* host = owner.GetComponent<TweenHost>();
  if (!host) host = &owner.AddComponent<TweenHost>();
  auto state = std::make_shared<State>();
  state->duration = duration;
  state->apply = std::move(apply);
  state->onComplete = std::move(onComplete);
  state->host = host;
  state->routine = host->StartRoutine(RunTween(state));
  host->Track(state);
  return Tween(state);
}

Tween Tween::Move(GameObject& owner, Vec3 to, float duration, Curve ease, std::function<void()> onComplete) {
  Transform& transform = owner.transform();
  // The start is read once, in world space. Each step goes through SetPosition, which uses the
  // parent's pose of that moment, so a moving parent does not bend the path; in LocalMove the path
  // travels with the parent.
  Vec3 from = transform.position();
  return Start(
      owner, duration,
      [&transform, from, to, ease = std::move(ease)](float p) {
        transform.SetPosition(Lerp(from, to, ease.Evaluate(p)));
      },
      std::move(onComplete));
}

Tween Tween::LocalMove(GameObject& owner, Vec3 to, float duration, Curve ease, std::function<void()> onComplete) {
  Transform& transform = owner.transform();
  Vec3 from = transform.localPosition();
  return Start(
      owner, duration,
      [&transform, from, to, ease = std::move(ease)](float p) {
        transform.SetLocalPosition(Lerp(from, to, ease.Evaluate(p)));
      },
      std::move(onComplete));
}

Tween Tween::ShakePosition(GameObject& owner, float duration, Vec3 strength, int vibrato, Random& random) {
  Transform& transform = owner.transform();
  // Each step adds its offset to this saved value, not to the current one, so offsets do not pile
  // up. The path's closing zero brings back exactly this value.
  Vec3 rest = transform.localPosition();
  ShakePath path(duration, strength, vibrato, random);
  return Start(owner, duration, [&transform, rest, path](float p) { transform.SetLocalPosition(rest + path.At(p)); },
               {});
}

Tween Tween::ShakeRotation(GameObject& owner, float duration, Vec3 strength, int vibrato, Random& random) {
  Transform& transform = owner.transform();
  Vec3 rest = transform.localEulerAngles();
  ShakePath path(duration, strength, vibrato, random);
  return Start(owner, duration, [&transform, rest, path](float p) { transform.SetLocalEulerAngles(rest + path.At(p)); },
               {});
}

Tween Tween::ShakeScale(GameObject& owner, float duration, Vec3 strength, int vibrato, Random& random) {
  Transform& transform = owner.transform();
  Vec3 rest = transform.localScale();
  ShakePath path(duration, strength, vibrato, random);
  return Start(owner, duration, [&transform, rest, path](float p) { transform.SetLocalScale(rest + path.At(p)); }, {});
}

bool Tween::IsTweening(const GameObject& owner) {
  auto* host = owner.GetComponent<TweenHost>();
  return host && !host->running().empty();
}

int Tween::KillAll(GameObject& owner, bool complete) {
  auto* host = owner.GetComponent<TweenHost>();
  if (!host) return 0;
  // Works on a copy of the list, since a completion may start a new tween on this object and so
  // change the host's own. Such a new tween is neither killed nor counted.
  auto running = host->running();
  for (auto& state : running) Tween(state).Kill(complete);
  return static_cast<int>(running.size());
}

}  // namespace engine
