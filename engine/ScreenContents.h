#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/CanvasFit.h"

namespace engine {

class GameObject;
class Label;
class World;

// The text a label shows, as a player reads it: rich-text tags and inline pictures are not read,
// letters hidden by a transparent colour are not there yet, and a line break reads as a space (a
// text wrapped onto two lines is still one phrase).
std::string ShownText(const Label& label);

// What is on screen now, as a player sees it: every object that draws something or takes taps, in
// drawing order (back to front), skipping what lies under a hidden group. Testers' scripts find
// buttons by their texts through it.
class ScreenContents {
 public:
  struct Entry {
    GameObject* object = nullptr;
    std::string text;     // its own label's shown text; a control without one reads as its label
    std::string picture;  // its image's picture; empty for none
    bool interactable = false;  // it is, or lies on, a control that takes a tap now
  };

  explicit ScreenContents(World& world);

  const std::vector<Entry>& entries() const& { return entries_; }
  std::vector<Entry> entries() && { return std::move(entries_); }
  // The shown texts of the labels, back to front.
  std::vector<std::string> LabelTexts() const;
  bool ShowsText(std::string_view text) const;
  // The front-most control that takes a tap now, whose label (its own or one below it that belongs
  // to no nearer control) reads exactly `text`, and that a tap on its centre reaches (nothing lies
  // over it); none when there is no such control.
  GameObject* TappableControl(std::string_view text) const;

 private:
  World& world_;
  std::vector<Entry> entries_;
  std::vector<std::pair<const Label*, std::string>> labels_;  // shown labels and their texts
};

// An object's path of names from its root, e.g. "Canvas/TopBar/Gem".
std::string ObjectPath(const GameObject& object);

// One JSON line describing an entry: path, text, picture, its rectangle in output pixels
// [x, y, w, h] from the top-left, and whether it takes taps.
std::string DescribeEntry(const ScreenContents::Entry& entry, const CanvasFit& fit);

}  // namespace engine
