#pragma once

namespace engine {
class GameObject;
}
class CareResultPopup;

// The care panel and the boost badge between the main scene's columns of controls, under its top
// bar, and the care result popup (closed at start) with the boost's advert questions.
CareResultPopup& BuildCareScreens(engine::GameObject& canvas);
