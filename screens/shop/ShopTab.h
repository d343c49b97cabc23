#pragma once

// The shop's tabs, in the order of its tab control; ShopPopup::OpenPopup(int) takes these numbers.
enum class ShopTab { Item = 0, Gem = 1, Egg = 2, Care = 3 };
