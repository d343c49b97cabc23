#pragma once

namespace engine {
class GameObject;
}
class ShopPopup;

// Lays out the shop (a closed popup) over `canvas`: its four tabs of offers, each list with its
// confirm and care-warning popups and its result popups, and the gem shortage notice over the
// canvas, which any screen short of gems opens.
ShopPopup& BuildShopPopup(engine::GameObject& canvas);
