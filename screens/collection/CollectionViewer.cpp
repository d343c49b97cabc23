#include "screens/collection/CollectionViewer.h"

#include <ranges>

#include "data/DB.h"
#include "data/Room.h"
#include "data/Town.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/World.h"
#include "screens/collection/CollectionLists.h"

void CollectionViewer::OpenPopup() {
  const bool wasOpen = isOpend();
  UI_PopupBehaviour::OpenPopup();
  if (wasOpen) return;
  Populate();
  // Laid out at once, so the first frame shows the lists in place, and again once the copies
  // have all woken.
  LayOut();
  Rebuild();
}

void CollectionViewer::ClosePopup() {
  if (!isOpend()) return;
  UI_PopupBehaviour::ClosePopup();
  Clear();
}

void CollectionViewer::Populate() {
  for (const CollectionData& data : collectionDatas) {
    const DB::Town* town = DB::town.Get(data.townName);
    if (!town) continue;
    for (const auto& [id, room] : town->rooms) {
      auto add = [&](RoomCollectionList* original, engine::GameObject* into) {
        if (!original || !into) return;
        engine::GameObject& copy = world().Instantiate(original->gameObject(), into);
        copy.SetActive(true);
        copy.GetComponent<RoomCollectionList>()->Show(*room);
      };
      add(prefNublingPanel.get(), data.content.get());
      add(prefFurniturePanel.get(), data.furnitureContent.get());
    }
  }
}

void CollectionViewer::Clear() {
  for (engine::GameObject* container : Containers())
    for (size_t i = 0; i < container->childCount(); ++i) {
      engine::GameObject* child = container->child(i);
      if (!child->activeSelf() || child->isDestroyed()) continue;
      // Hidden at once: the copies are removed only at the end of the frame.
      child->SetActive(false);
      world().Destroy(*child);
    }
}

std::vector<engine::GameObject*> CollectionViewer::Containers() const {
  std::vector<engine::GameObject*> containers;
  for (const CollectionData& data : collectionDatas)
    for (engine::GameObject* container : {data.content.get(), data.furnitureContent.get()})
      if (container) containers.push_back(container);
  return containers;
}

void CollectionViewer::Rebuild() { StartRoutine(DelayedLayout()); }

engine::Routine CollectionViewer::DelayedLayout() {
  co_await engine::WaitFrame{};
  LayOut();
}

void CollectionViewer::LayOut() {
  // Innermost first: a slot grid's height sets its list's, a list's sets its town's.
  for (engine::GameObject* container : Containers()) {
    const std::vector<engine::LayoutGroup*> groups = container->GetComponentsInChildren<engine::LayoutGroup>(false);
    for (engine::LayoutGroup* group : groups | std::views::reverse) group->Rebuild();
  }
}
