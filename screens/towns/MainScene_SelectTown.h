#pragma once
#include <string>
#include <vector>

#include "ui/UI_PopupBehaviour.h"

class MainScene_Town_Room;

// The town map: a house per town, marked while a room of its town wants attention. Choosing a
// house lights it and offers the move; moving fills the room list with that town's rooms.
class MainScene_SelectTown : public UI_PopupBehaviour {
 public:
  struct TownInfo {
    std::string name;  // the town's id in the town table
    engine::Ref<engine::GameObject> houseOn, houseOff, buttonOn, buttonOff, exclamationMark;
  };

  engine::Ref<MainScene_Town_Room> roomPopup;
  engine::Ref<engine::GameObject> defaultPanel, blackout, togglePanel;
  std::vector<TownInfo> townInfo;
  const TownInfo* currentSelectedTown = nullptr;

  void OpenPopup() override;
  void OnTownSelected(const std::string& houseName);
  void OnMoveTown();

 private:
  void ShowNeutral();
};
