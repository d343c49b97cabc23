#include "engine/LayoutGroup.h"

#include <algorithm>
#include <cstring>

#include "engine/GameObject.h"

namespace engine {

LayoutGroup::Arranged LayoutGroup::SettingsNow(Vec2 inside) const {
  const Transform& t = transform();
  return {gameObject().childrenVersion(),
          inside,
          t.anchorMin(),
          t.anchorMax(),
          padding,
          spacing,
          fitContent,
          fillCrossAxis,
          childAlignment,
          OwnShape()};
}

namespace {
// Compared as they are stored, a few words at a time: groups ask every frame. A zero of the other
// sign only costs one arrangement that places the children where they are.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

bool LayoutGroup::SameSettings() const {
  const Arranged& a = arranged_;
  return SameBits(a.padding, padding) && SameBits(a.spacing, spacing) && SameBits(a.childAlignment, childAlignment) &&
         a.fitContent == fitContent && a.fillCrossAxis == fillCrossAxis && SameBits(a.shape, OwnShape());
}

bool LayoutGroup::StillArranged(Vec2 inside) const {
  // Field by field, the likeliest change first: groups ask every frame, and most find all alike.
  const Arranged& a = arranged_;
  const Transform& t = transform();
  return hasArranged_ && a.childrenVersion == gameObject().childrenVersion() && a.inside == inside && SameSettings() &&
         a.anchorMin == t.anchorMin() && a.anchorMax == t.anchorMax();
}

void LayoutGroup::Rebuild() {
  // No size anywhere has changed since the group found itself arranged: neither have its inside
  // nor its anchors, which are then not read.
  if (hasArranged_ && arrangedAtSizes_ == Transform::sizeChanges() &&
      arranged_.childrenVersion == gameObject().childrenVersion() && SameSettings()) {
    FoundNothingToDo();
    return;
  }
  const Vec2 inside = Inside();
  if (StillArranged(inside)) {
    arrangedAtSizes_ = Transform::sizeChanges();
    FoundNothingToDo();
    return;
  }
  std::vector<GameObject*>& children = children_;  // kept from frame to frame with its room
  children.clear();
  for (size_t i = 0; i < gameObject().childCount(); ++i) {
    GameObject* c = gameObject().child(i);
    if (c->activeSelf() && !c->isDestroyed() && !c->GetComponent<LayoutIgnored>()) children.push_back(c);
  }
  Vec2 used = Arrange(children, inside);
  // Noted as the children were left and with the inside they were placed in: fitting the group to
  // them below changes its inside, and the next arrangement then places them anew.
  arranged_ = SettingsNow(inside);
  hasArranged_ = true;
  arrangedAtSizes_ = Transform::sizeChanges();
  if (!fitContent) return;
  Transform& t = transform();
  Vec2 want{used.x + padding.left + padding.right, used.y + padding.top + padding.bottom};
  Vec2 size = t.rectSize(), delta = t.sizeDelta();
  // Only the axes that the anchors do not stretch can be fitted.
  if (t.anchorMin().x == t.anchorMax().x) delta.x += want.x - size.x;
  if (t.anchorMin().y == t.anchorMax().y) delta.y += want.y - size.y;
  if (delta == t.sizeDelta()) return;
  t.SetSizeDelta(delta);
  // A group inside a group (a line of buttons in a column) changes its parent's arrangement.
  if (GameObject* parent = gameObject().parent())
    if (auto* outer = parent->GetComponent<LayoutGroup>(); outer && outer->enabled()) outer->Rebuild();
}

void LayoutGroup::PlaceTopLeft(GameObject& child, Vec2 topLeftDown, Vec2 size) {
  // Children are pinned to the parent's top-left corner, whatever they had, so positions never
  // depend on the parent's size.
  Transform& t = child.transform();
  t.MakeRect();
  // Groups place their children every frame; moving the anchors costs a walk up the tree, so it
  // is done only when they are not pinned yet.
  const Vec2 topLeft{0, 1};
  if (t.anchorMin() != topLeft || t.anchorMax() != topLeft) t.SetAnchors(topLeft, topLeft);
  t.SetSizeDelta(size);
  t.SetAnchoredPosition({topLeftDown.x + t.pivot().x * size.x, -topLeftDown.y - (1 - t.pivot().y) * size.y});
}

Vec2 LayoutGroup::Inside() {
  if (sizeReadAt_ != Transform::sizeChanges()) {
    sizeReadAt_ = Transform::sizeChanges();
    size_ = transform().rectSize();
  }
  return {size_.x - padding.left - padding.right, size_.y - padding.top - padding.bottom};
}

Vec2 LayoutGroup::RoomLeft(Vec2 used, Vec2 inside) const {
  const Transform& t = transform();
  // Mirrors Rebuild: only the axes that the anchors do not stretch are fitted.
  const bool fitsX = fitContent && t.anchorMin().x == t.anchorMax().x;
  const bool fitsY = fitContent && t.anchorMin().y == t.anchorMax().y;
  return {fitsX ? 0 : inside.x - used.x, fitsY ? 0 : inside.y - used.y};
}

namespace {
// A vector's component along an axis: 0 across (x), 1 down (y).
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

Vec2 LayoutGroup::ArrangeLine(const std::vector<GameObject*>& children, Vec2 inside, int mainAxis) {
  const int cross = 1 - mainAxis;
  sizes_.clear();
  Vec2 used{};
  for (GameObject* c : children) {
    Vec2 size = c->transform().rectSize();
    if (fillCrossAxis) Along(size, cross) = Along(inside, cross);
    sizes_.push_back(size);
    Along(used, mainAxis) += Along(size, mainAxis);
    Along(used, cross) = std::max(Along(used, cross), Along(size, cross));
  }
  if (!children.empty()) Along(used, mainAxis) += spacing * static_cast<float>(children.size() - 1);
  Vec2 room = RoomLeft(used, inside), align = childAlignment;
  Vec2 at{padding.left, padding.top};
  Along(at, mainAxis) += Along(room, mainAxis) * Along(align, mainAxis);
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 size = sizes_[i];
    // Each child sits on the line by the cross alignment: a short caption beside a tall icon is
    // centred on it with 0.5.
    Vec2 place = at;
    Along(place, cross) += (Along(room, cross) + Along(used, cross) - Along(size, cross)) * Along(align, cross);
    PlaceTopLeft(*children[i], place, size);
    Along(at, mainAxis) += Along(size, mainAxis) + spacing;
  }
  return used;
}

Vec2 HorizontalLayoutGroup::Arrange(const std::vector<GameObject*>& children, Vec2 inside) {
  return ArrangeLine(children, inside, 0);
}

Vec2 VerticalLayoutGroup::Arrange(const std::vector<GameObject*>& children, Vec2 inside) {
  return ArrangeLine(children, inside, 1);
}

Vec2 GridLayoutGroup::Arrange(const std::vector<GameObject*>& children, Vec2 inside) {
  if (children.empty()) return {};
  int cols = std::max(columns, 1);
  int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
  int usedCols = std::min(cols, static_cast<int>(children.size()));
  const Vec2 used{usedCols * cellSize.x + (usedCols - 1) * spacing, rows * cellSize.y + (rows - 1) * spacing};
  const Vec2 room = RoomLeft(used, inside);
  const Vec2 shift{room.x * childAlignment.x, room.y * childAlignment.y};
  for (size_t i = 0; i < children.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    PlaceTopLeft(
        *children[i],
        {padding.left + shift.x + col * (cellSize.x + spacing), padding.top + shift.y + row * (cellSize.y + spacing)},
        cellSize);
  }
  return used;
}

}  // namespace engine
