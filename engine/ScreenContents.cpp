/*
 * Takes a snapshot of the visible object tree and answers questions about it by text. The
 * constructor walks the tree depth first, collecting entries and shown labels, then works out
 * which entries take taps and lends label texts to controls without one. The lookups search the
 * stored labels, while TappableControl also asks the live world what a tap would hit. Entries and
 * labels keep plain pointers, so a snapshot must not outlive the objects it lists.
 */
#include "engine/ScreenContents.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/HitTest.h"
#include "engine/PointerInput.h"
#include "engine/RichText.h"
#include "engine/TextInput.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "engine/World.h"

namespace engine {

namespace {

// Below this opacity nothing is drawn (the renderer's own cut).
constexpr float kUnseen = 0.001f;

// Looser than TakesTaps: an enabled button that is not interactable still counts, so it stays in
// the listing and is reported as not interactable.
bool HandlesClicks(const GameObject& o) {
  for (auto& c : o.components())
    if (dynamic_cast<PointerClickHandler*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// A control takes a tap when one of its click handlers would act on it now.
bool TakesTaps(const GameObject& control) {
  for (auto& c : control.components()) {
    // Each handler is judged on its own, so one that refuses does not hide a later one that
    // accepts.
    if (!c->isActiveAndEnabled() || !dynamic_cast<PointerClickHandler*>(c.get())) continue;
    if (auto* button = dynamic_cast<const Button*>(c.get())) {
      if (button->IsInteractable()) return true;
    } else if (auto* toggle = dynamic_cast<const Toggle*>(c.get())) {
      if (toggle->IsInteractable()) return true;
    } else if (auto* field = dynamic_cast<const TextInput*>(c.get())) {
      if (field->IsInteractable()) return true;
    } else if (GroupsAllowInteraction(control)) {
      return true;
    }
  }
  return false;
}

// Swaps one for one, so a blank line leaves two spaces and a lookup must use the same spacing.
std::string Normalised(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

Vec2 Centre(const GameObject& o) {
  Vec2 c[4];
  WorldCorners(o, c);
  return (c[0] + c[2]) * 0.5f;
}

}  // namespace

std::string ShownText(const Label& label) {
  if (!label.richText) return Normalised(label.text);
  std::string shown;
  for (const RichSpan& span : ParseRichText(label.text, label.color, label.fontSize, label.bold))
    if (span.sprite < 0 && span.color.a > 0) shown += span.text;
  return Normalised(shown);
}

ScreenContents::ScreenContents(World& world) : world_(world) {
  // Mirrors the renderer's walk: groups and animators fade what lies below them.
  auto visit = [&](auto&& self, GameObject& o, float alpha) -> void {
    if (o.isDestroyed() || !o.activeSelf()) return;
    // Alpha 0.5 above a group of 0.4 gives 0.2, or 0.4 when the group ignores its parents, which
    // also drops any animator fade from above.
    if (auto* group = o.GetComponent<Group>(); group && group->enabled())
      alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    std::string animatedPicture;
    if (auto* animator = o.GetComponent<Animator>(); animator && animator->enabled()) {
      alpha *= animator->alpha();
      animatedPicture = animator->picture();
    }
    // Returning here skips the children too, so a group below that ignores its parents stays
    // unseen as well.
    if (alpha <= kUnseen) return;
    Entry entry{&o};
    bool draws = false;
    if (auto* image = o.GetComponent<Image>(); image && image->isShown() && image->color.a * alpha > kUnseen) {
      entry.picture = animatedPicture.empty() ? image->picture : animatedPicture;
      draws = true;
    }
    if (auto* raw = o.GetComponent<RawImage>(); raw && raw->isShown() && raw->color.a * alpha > kUnseen) draws = true;
    if (auto* label = o.GetComponent<Label>(); label && label->isShown()) {
      entry.text = ShownText(*label);
      if (!entry.text.empty()) {
        labels_.emplace_back(label, entry.text);
        draws = true;
      }
    }
    if (draws || HandlesClicks(o)) entries_.push_back(std::move(entry));
    for (size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i), alpha);
  };
  for (size_t i = 0; i < world.rootCount(); ++i) visit(visit, *world.root(i), 1);

  // A control reads as its label, and whatever lies on a control is as interactable as it is.
  for (Entry& entry : entries_) {
    GameObject* control = ClickTargetOf(entry.object);
    entry.interactable = control && TakesTaps(*control);
  }
  // Goes front to back and fills only empty texts, so the front-most label names a control that
  // has several: with "Buy" drawn before "5", it reads "5". A label on no control gets null here,
  // which matches no entry.
  for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) {
    GameObject* control = ClickTargetOf(&it->first->gameObject());
    for (Entry& entry : entries_)
      if (entry.object == control && entry.text.empty()) entry.text = it->second;
  }
}

std::vector<std::string> ScreenContents::LabelTexts() const {
  std::vector<std::string> texts;
  for (const auto& [label, text] : labels_) texts.push_back(text);
  return texts;
}

bool ScreenContents::ShowsText(std::string_view text) const {
  return std::any_of(labels_.begin(), labels_.end(), [&](const auto& shown) { return shown.second == text; });
}

GameObject* ScreenContents::TappableControl(std::string_view text) const {
  for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) {
    if (it->second != text) continue;
    GameObject* control = ClickTargetOf(&it->first->gameObject());
    if (!control || !TakesTaps(*control)) continue;
    // The hit may be a child such as the label, so its click target is compared, not the hit
    // itself. A covered control is passed over and the search goes on to labels further back.
    if (ClickTargetOf(HitTest(world_, Centre(*control))) == control) return control;
  }
  return nullptr;
}

std::string ObjectPath(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

std::string DescribeEntry(const ScreenContents::Entry& entry, const CanvasFit& fit) {
  Vec2 c[4];
  WorldCorners(*entry.object, c);
  // Taking the extremes over all four corners gives a rotated object its bounding box, whichever
  // way the y axis points.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Vec2& corner : c) {
    const Vec2 p = fit.CanvasToOutput(corner);
    minX = std::min(minX, p.x), minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
  }
  // The size is rounded from the difference, not from rounded edges: 10.4 to 20.6 gives x 10 and
  // width 10, though the right edge alone would round to 21.
  auto pixel = [](float v) { return static_cast<int>(std::lround(v)); };
  // Ordered as a reader scans a line: which object, what it reads, then where.
  const nlohmann::ordered_json line{{"path", ObjectPath(*entry.object)},
                            {"text", entry.text},
                            {"picture", entry.picture},
                            {"rect", {pixel(minX), pixel(minY), pixel(maxX - minX), pixel(maxY - minY)}},
                            {"interactable", entry.interactable}};
  // A label may hold any bytes; the listing stays valid JSON.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
