#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ScenePreparation.h"

namespace DB {
class Room;
}
namespace engine {
class GameObject;
class Label;
}  // namespace engine

// One room's part of the collection: the room's name, its collect rate and one slot per Nubling or
// piece of furniture, copied from the hidden slot template beside which they line up.
class RoomCollectionList : public engine::Component {
 public:
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> collectRate;  // "3/7 (43%)", the rate smaller
  engine::Ref<engine::GameObject> prefSlot;
  const DB::Room* targetRoom = nullptr;

  void Show(const DB::Room& room);
  // The texts a list copied from this one shows for the room now: its name and its count.
  std::vector<engine::ScenePreparation::ForeseenText> ForeseenTexts(const DB::Room& room) const;
  // The collect rate's text: "{0}/{1} <size=40>({2}%)</size>".
  static std::string RateText(int collected, int total, float rate);

 protected:
  RoomCollectionList() = default;
  RoomCollectionList(const RoomCollectionList&) = default;
  virtual std::string Rate(const DB::Room& room) const = 0;
  virtual void AddSlots(const DB::Room& room) = 0;
  engine::GameObject& NewSlot();
};

class NublingCollectionList : public engine::ClonableComponent<NublingCollectionList, RoomCollectionList> {
 protected:
  std::string Rate(const DB::Room& room) const override;
  void AddSlots(const DB::Room& room) override;
};

class FurnitureCollectionList : public engine::ClonableComponent<FurnitureCollectionList, RoomCollectionList> {
 protected:
  std::string Rate(const DB::Room& room) const override;
  void AddSlots(const DB::Room& room) override;
};
