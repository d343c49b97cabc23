#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One phrase's text in one language (defined with the phrase table in data/Localization.h).
struct Translation;

// Small helpers the screens share: localized text and tokens, the Korean particle test, and the
// screen-shape and layout arithmetic.
namespace Utility {

// --- Localized text (data/UtilityText.cpp, over the phrase table of data/Localization.h) ---

// The phrase's translation in the current language, or none.
const Translation* GetLocalizedData(const std::string& translationName);
// defaultText when translation is none; otherwise its text with the tokens filled in. currentText is
// what the caller shows now (callers pass "").
std::string GetLocalizedText(const Translation* translation, const std::string& defaultText,
                             const std::string& currentText);
// The two above combined; the game calls it as GetLocalizedText(name, "", "").
std::string GetLocalizedText(const std::string& translationName, const std::string& defaultText,
                             const std::string& currentText);
// Sets a token that translations embed as {[tokenName]}; creates it only with allowCreation.
void SetLocalizedToken(const std::string& tokenName, const std::string& value, bool allowCreation);
// Whether the character is read with a final consonant, to choose a Korean particle.
bool IsExistJongseong(int targetChar, bool isEunReun);

// --- Screen shape and layout (data/Utility.cpp, data/UtilityLayout.cpp) ---

inline constexpr float baseW = 1440;
inline constexpr float baseH = 2560;

// How much taller than 9:16 the screen is (1 on 9:16 and wider screens). Table positions marked
// "× height rate" are multiplied by it when the tables load.
float ReturnHeightRate();

struct ScreenRect {
  engine::Vec2 position;  // lower-left corner, in world (reference-canvas) units
  engine::Vec2 size;
};
// The element's rectangle in world units: its size times its overall scale, placed so that its
// world position is the centre.
ScreenRect RectToScreenSpace(const engine::Transform& element);
// Slides panel horizontally so that target ends up at the horizontal centre of the screen.
void MoveToTarget(engine::Transform& panel, const engine::Transform& target);

// --- Scene objects (data/UtilityLayout.cpp) ---

// Every object under root (root itself excluded) named `name`, depth-first, each before its children.
std::vector<engine::GameObject*> FindSceneObjects(const engine::GameObject& root, const std::string& name);
// The first of them, or none.
engine::GameObject* FindSceneObject(const engine::GameObject& root, const std::string& name);
// Destroys the active direct children of parent, last to first; hidden templates stay.
void ClearActiveChilds(engine::GameObject& parent);

}  // namespace Utility
