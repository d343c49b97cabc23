#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Curve.h"

namespace engine {

// A named moment inside a state; the animator calls the callback bound to `name` when the state's
// time passes `time` (seconds from the state's start).
struct AnimationEvent {
  float time = 0;
  std::string name;
  bool operator==(const AnimationEvent&) const = default;
};

// A picture the state switches to at `time` and holds until the next key.
struct FrameKey {
  float time = 0;
  std::string picture;  // resource path without extension
  bool operator==(const FrameKey&) const = default;
};

// Keyed values of a state over its own time in seconds. An empty curve is a value the state leaves
// at rest (offset 0, scale 1, rotation 0, alpha 1).
struct AnimationTracks {
  Curve positionX, positionY;  // offset in reference-canvas pixels, y up
  Curve scaleX, scaleY;
  Curve rotation;  // degrees, counter-clockwise
  Curve alpha;
  std::vector<FrameKey> frames;
  bool operator==(const AnimationTracks&) const = default;
};

struct AnimationState {
  std::string name;
  float duration = 0;  // seconds
  bool loop = false;
  std::string next;  // where a non-looping state goes when it ends; empty: hold the last pose
  AnimationTracks tracks;
  std::vector<AnimationEvent> events;
  bool operator==(const AnimationState&) const = default;
};

// The states an animator can play, as built in code or read from an animation set file (the format
// is described in AnimationSet.md).
struct AnimationSet {
  std::string defaultState;  // empty: the first state
  std::vector<AnimationState> states;
  std::map<std::string, std::string, std::less<>> triggers;  // trigger name → state name

  const AnimationState* Find(std::string_view state) const;
  // The state an animator enters first, or null when there are none.
  const AnimationState* Default() const;

  // Reads a set from JSON text. A malformed set is logged as an error naming `origin` and the place
  // at fault, and gives an empty set; `error`, when given, receives the same message. A `next`,
  // `default` or trigger naming a state the set lacks is only warned about and left out.
  static AnimationSet Parse(std::string_view json, std::string_view origin, std::string* error = nullptr);
  static AnimationSet LoadFile(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace engine
