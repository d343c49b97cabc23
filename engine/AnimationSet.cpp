/*
 * Turns JSON text into an AnimationSet and looks up states in one. Parse gives the parsed document
 * to ReadSet, which works down through states, tracks and keys, passing along a `where` path so
 * that an error can name its place. The first fault throws FormatError and ends the reading; Parse
 * turns it into a logged message and an empty set, so a half-read set is not returned. References
 * between states are checked after all states are read, as they may point forward in the list.
 */
#include "engine/AnimationSet.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// A fault in the file, with the place it was found, e.g. "states[1].tracks.scale[0]".
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw FormatError(where + ": " + what); }

// The type is tested before the value is fetched, so a wrong type is reported with its place in
// the file instead of as a bare JSON library error. Whole numbers pass too, and 0 is allowed.
float Seconds(const json& value, const std::string& where) {
  if (!value.is_number() || value.get<double>() < 0) Fail(where, "expected a number of seconds, 0 or more");
  return value.get<float>();
}

std::string NonEmptyString(const json& value, const std::string& where) {
  if (!value.is_string() || value.get<std::string>().empty()) Fail(where, "expected a non-empty string");
  return value.get<std::string>();
}

// The key must be present: at() throws the library's own exception for a missing one, which
// carries no `where`. The callers test contains() first.
const json& ArrayAt(const json& object, const char* key, const std::string& where) {
  const json& value = object.at(key);
  if (!value.is_array()) Fail(where + "." + key, "expected a list");
  return value;
}

// Keys of the form [time, v1, ..., vN]; one straight-line curve per value column.
std::vector<Curve> NumberTrack(const json& keys, size_t columns, const std::string& where) {
  if (!keys.is_array() || keys.empty()) Fail(where, "expected a non-empty list of keys");
  // Turns rows into columns: with two columns, the keys [0, 1, 2] and [0.5, 3, 4] become the x
  // points (0, 1), (0.5, 3) and the y points (0, 2), (0.5, 4).
  std::vector<std::vector<Curve::Point>> points(columns);
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string at = where + "[" + std::to_string(i) + "]";
    const json& key = keys[i];
    // The exact length matters beyond the message: the loop below indexes key[c + 1], and indexing
    // a const JSON array past its end is undefined.
    if (!key.is_array() || key.size() != columns + 1)
      Fail(at, "expected [time" + std::string(columns == 2 ? ", x, y]" : ", value]"));
    float time = Seconds(key[0], at + "[0]");
    for (size_t c = 0; c < columns; ++c) {
      if (!key[c + 1].is_number()) Fail(at + "[" + std::to_string(c + 1) + "]", "expected a number");
      points[c].push_back({time, key[c + 1].get<float>()});
    }
  }
  std::vector<Curve> curves;
  for (auto& column : points) {
    // Keys may stand in the file in any order. The sort is stable, so keys with the same time keep
    // their file order, in the same way in each column.
    std::stable_sort(column.begin(), column.end(), [](auto& a, auto& b) { return a.time < b.time; });
    curves.push_back(Curve::Piecewise(column));
  }
  return curves;
}

std::vector<FrameKey> FramesTrack(const json& keys, const std::string& where) {
  if (!keys.is_array() || keys.empty()) Fail(where, "expected a non-empty list of keys");
  std::vector<FrameKey> frames;
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string at = where + "[" + std::to_string(i) + "]";
    const json& key = keys[i];
    if (!key.is_array() || key.size() != 2) Fail(at, "expected [time, \"picture path\"]");
    frames.push_back({Seconds(key[0], at + "[0]"), NonEmptyString(key[1], at + "[1]")});
  }
  // Animator::picture() searches these keys by halving, so they must be in time order. Of two keys
  // with the same time, the one later in the file stays later and is the one shown.
  std::stable_sort(frames.begin(), frames.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return frames;
}

AnimationTracks ReadTracks(const json& tracks, const std::string& where) {
  if (!tracks.is_object()) Fail(where, "expected an object of tracks");
  AnimationTracks out;
  // Tracks that are absent leave their curves empty, which means the value stays at rest. An
  // unknown name is an error, so a misspelt track is reported and not silently ignored.
  for (auto& [name, keys] : tracks.items()) {
    std::string at = where + "." + name;
    if (name == "position") {
      // NumberTrack returns one curve per column or throws, so both indexes exist here, and index
      // 0 does in the one-column tracks below.
      auto xy = NumberTrack(keys, 2, at);
      out.positionX = xy[0];
      out.positionY = xy[1];
    } else if (name == "scale") {
      auto xy = NumberTrack(keys, 2, at);
      out.scaleX = xy[0];
      out.scaleY = xy[1];
    } else if (name == "rotation") {
      out.rotation = NumberTrack(keys, 1, at)[0];
    } else if (name == "alpha") {
      out.alpha = NumberTrack(keys, 1, at)[0];
    } else if (name == "frames") {
      out.frames = FramesTrack(keys, at);
    } else {
      Fail(at, "unknown track (position, scale, rotation, alpha or frames)");
    }
  }
  return out;
}

AnimationState ReadState(const json& state, const std::string& where) {
  if (!state.is_object()) Fail(where, "expected a state object");
  AnimationState out;
  // The contains() tests have to come before the [] lookups: on a const JSON object, [] with a
  // missing key is undefined and does not throw.
  if (!state.contains("name")) Fail(where, "a state needs a \"name\"");
  out.name = NonEmptyString(state["name"], where + ".name");
  if (!state.contains("duration")) Fail(where, "a state needs a \"duration\"");
  out.duration = Seconds(state["duration"], where + ".duration");
  if (state.contains("loop")) {
    if (!state["loop"].is_boolean()) Fail(where + ".loop", "expected true or false");
    out.loop = state["loop"].get<bool>();
  }
  if (state.contains("next")) out.next = NonEmptyString(state["next"], where + ".next");
  if (state.contains("tracks")) out.tracks = ReadTracks(state["tracks"], where + ".tracks");
  if (state.contains("events")) {
    // Events keep their file order and are not sorted. The animator goes through the whole list
    // for each frame it fires, so the order only decides which of several events due on the same
    // frame comes first.
    const json& events = ArrayAt(state, "events", where);
    for (size_t i = 0; i < events.size(); ++i) {
      std::string at = where + ".events[" + std::to_string(i) + "]";
      const json& event = events[i];
      if (!event.is_object() || !event.contains("time") || !event.contains("name"))
        Fail(at, "expected { \"time\": seconds, \"name\": text }");
      out.events.push_back({Seconds(event["time"], at + ".time"), NonEmptyString(event["name"], at + ".name")});
    }
  }
  return out;
}

// A reference to a state that does not exist (yet) is content in progress, not a broken file: it is
// logged and dropped, so the rest of the set still plays.
AnimationSet ReadSet(const json& root, std::string_view origin) {
  if (!root.is_object()) Fail("(top)", "expected an object with \"states\"");
  if (!root.contains("states")) Fail("(top)", "no \"states\"");
  AnimationSet set;
  const json& states = ArrayAt(root, "states", "(top)");
  if (states.empty()) Fail("states", "a set needs at least one state");
  std::set<std::string> names;
  for (size_t i = 0; i < states.size(); ++i) {
    std::string at = "states[" + std::to_string(i) + "]";
    AnimationState state = ReadState(states[i], at);
    // Names have to be unique because `next`, `default` and the triggers refer to states by name,
    // and Find would only ever reach the first of two.
    if (!names.insert(state.name).second) Fail(at + ".name", "a second state named \"" + state.name + "\"");
    set.states.push_back(std::move(state));
  }
  // Usable only once `names` holds every state; called inside the loop above, it would reject a
  // reference to a state further down the list.
  auto exists = [&](const std::string& state, const std::string& where) {
    if (names.contains(state)) return true;
    Log::Warning("animation set " + std::string(origin) + ": " + where + ": no state named \"" + state + "\"; ignored");
    return false;
  };
  for (size_t i = 0; i < set.states.size(); ++i) {
    std::string& next = set.states[i].next;
    // With `next` cleared, a non-looping state holds its last pose when it ends, as if the file
    // had given no `next`.
    if (!next.empty() && !exists(next, "states[" + std::to_string(i) + "].next")) next.clear();
  }
  if (root.contains("default")) {
    // A wrong type or an empty string still fails the whole set here, and for the triggers below;
    // only a well-formed name without a state is dropped with a warning.
    std::string state = NonEmptyString(root["default"], "default");
    if (exists(state, "default")) set.defaultState = state;
  }
  if (root.contains("triggers")) {
    const json& triggers = root["triggers"];
    if (!triggers.is_object()) Fail("triggers", "expected an object of trigger → state");
    for (auto& [trigger, state] : triggers.items()) {
      std::string target = NonEmptyString(state, "triggers." + trigger);
      if (exists(target, "triggers." + trigger)) set.triggers[trigger] = target;
    }
  }
  return set;
}

}  // namespace

// The pointer leads into `states`, so adding or removing states can invalidate it. If states added
// in code share a name, the first one is found.
const AnimationState* AnimationSet::Find(std::string_view state) const {
  for (const AnimationState& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

// A defaultState that matches no state falls back to the first one, so null comes only from a set
// without states.
const AnimationState* AnimationSet::Default() const {
  if (states.empty()) return nullptr;
  if (const AnimationState* s = Find(defaultState)) return s;
  return &states.front();
}

AnimationSet AnimationSet::Parse(std::string_view text, std::string_view origin, std::string* error) {
  std::string message;
  try {
    return ReadSet(json::parse(text), origin);
  } catch (const json::parse_error& e) {
    message = std::string("not valid JSON (") + e.what() + ")";
  } catch (const FormatError& e) {
    message = e.what();
  } catch (const json::exception& e) {
    message = e.what();
  }
  message = "animation set " + std::string(origin) + ": " + message;
  Log::Error(message);
  // Written only on failure: after a success `error` keeps whatever the caller had in it, so clear
  // it beforehand if it is used as the test.
  if (error) *error = message;
  return {};
}

// Reads the whole file into memory and leaves the rest to Parse, with the path as the origin in
// messages. A file that cannot be opened ends like a malformed one: logged, `error` filled in, and
// an empty set returned.
AnimationSet AnimationSet::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::string message = "animation set " + file.string() + ": cannot be read";
    Log::Error(message);
    if (error) *error = message;
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), error);
}

}  // namespace engine
