#pragma once

namespace engine {
class GameObject;
}
class CareResultPopup;

namespace CareScreens {
// From the main scene's root.
inline constexpr const char* kCarePanelPath = "Canvas/CarePanels/CarePanel";
inline constexpr const char* kBoostBadgePath = "Canvas/CarePanels/BoostBadge";
inline constexpr const char* kResultPopupPath = "Canvas/CareResultPopup";
}  // namespace CareScreens

// The care panel and the boost badge between the main scene's columns of controls, under its top
// bar, and the care result popup (closed at start) with the boost's advert questions. The shop shows
// the returned popup before it replaces a care whose result waits (Resource_Care::IsResultWaiting).
CareResultPopup& BuildCareScreens(engine::GameObject& canvas);
