#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

// Render-free visual components: plain data that rules write and tests read; the renderer draws
// them from the tree. Whether a visual is shown is its component's enabled flag (and its object's
// active state); its opacity also passes through the groups above it.

// Nine-slice borders in picture pixels: the corners keep their size, the edges and centre stretch.
struct SliceBorders {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const SliceBorders&) const = default;
};

class Image : public ClonableComponent<Image> {
 public:
  // How much of the picture a gauge shows (`fillAmount` of it, from the start side).
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };

  std::string picture;     // resource path without extension; empty draws a plain rectangle
  Color color;             // the image's own colour, its alpha included
  Color tint{1, 1, 1, 1};  // laid over the colour by rules (an iced tile, a disabled button)
  bool preserveAspect = false;
  std::optional<SliceBorders> slice;  // drawn nine-sliced when set
  FillMethod fillMethod = FillMethod::None;
  bool raycastTarget = true;  // catches pointer input on its rectangle

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  bool isShown() const { return isActiveAndEnabled(); }
  // Colour × tint, with the alpha of the groups above.
  Color EffectiveColor() const;

 private:
  float fillAmount_ = 1;
};

// A picture made at run time (a capture, the camera), shown from a texture slot.
class RawImage : public ClonableComponent<RawImage> {
 public:
  static constexpr int kNoTexture = -1;
  int textureSlot = kNoTexture;
  Color color;
  bool raycastTarget = true;

  bool isShown() const { return isActiveAndEnabled(); }
  Color EffectiveColor() const;
};

// Text with the tags <color=#RRGGBB>, <size=N> and <sprite=N>.
class Label : public ClonableComponent<Label> {
 public:
  enum class HorizontalAlignment { Left, Center, Right };
  enum class VerticalAlignment { Top, Middle, Bottom };

  std::string text;
  Color color;
  float fontSize = 40;  // reference-canvas pixels
  bool richText = true;  // false shows the text as it is (what a player typed), tags included
  bool bold = false;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
  VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

  bool isShown() const { return isActiveAndEnabled(); }
  Color EffectiveColor() const;
};

// Opacity and input for everything under its object. Groups combine up the tree: alphas multiply,
// and one group that is not interactable or lets input through decides for all below it. A group
// with `ignoreParentGroups` starts the combination afresh. A disabled group has no effect.
class Group : public ClonableComponent<Group> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;  // catches pointer input; false lets it through to what lies below
  bool ignoreParentGroups = false;

  // The combination of the groups on `object` and above it (1 / true with no groups).
  static float EffectiveAlpha(const GameObject& object);
  static bool EffectiveInteractable(const GameObject& object);
  static bool EffectiveBlocksRaycasts(const GameObject& object);
};

}  // namespace engine
