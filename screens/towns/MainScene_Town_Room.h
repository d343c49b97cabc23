#pragma once
#include <functional>
#include <vector>

#include "ui/UI_PopupBehaviour.h"

class MainScene_Town_RoomSlot;
class UI_Confirm;

// The room list: one slot per room of the selected town, in table order. It opens on the town of
// the room on screen; the town map (reached from here) fills it with another town's rooms.
class MainScene_Town_Room : public UI_PopupBehaviour {
 public:
  std::vector<engine::Ref<MainScene_Town_RoomSlot>> roomSlots;
  engine::Ref<UI_PopupBehaviour> townPopup;
  // Told when a room's price in gems could not be paid.
  engine::Ref<UI_Confirm> notEnoughGemsPop;
  // Set by the shop once it exists: the shortage notice's OK then opens its gem tab.
  std::function<void()> offerGems;

  void OpenPopup() override;
  void UpdateRoom();
  void OpenTownMap();
  // Says that the gems are short, and offers more where the shop can sell them.
  void OfferGems();
};
