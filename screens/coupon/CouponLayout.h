#pragma once

namespace engine {
class GameObject;
}
class Coupon;

// Lays out the coupon screen (a closed popup) over `canvas`: the code field with its placeholder,
// the guide, the result line and the confirm button.
Coupon& BuildCouponScreen(engine::GameObject& canvas);
