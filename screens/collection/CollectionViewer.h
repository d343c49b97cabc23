#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/ScenePreparation.h"
#include "ui/UI_PopupBehaviour.h"

namespace DB {
class Room;
}
namespace engine {
class GameObject;
}
class CollectionForesight;
class FurnitureCollectionList;
class NublingCollectionList;

// The collection book: town by town and room by room, every Nubling and every piece of furniture of
// the game, collected ones in colour and missing ones as silhouettes. It is built afresh each time
// it opens and torn down when it closes, so it always shows the collection as it is.
class CollectionViewer : public UI_PopupBehaviour {
 public:
  struct CollectionData {
    std::string townName;                              // the town's id
    engine::Ref<engine::GameObject> content;           // receives the town's Nubling lists
    engine::Ref<engine::GameObject> furnitureContent;  // receives its furniture lists
  };
  engine::Ref<NublingCollectionList> prefNublingPanel;  // hidden templates
  engine::Ref<FurnitureCollectionList> prefFurniturePanel;
  std::vector<CollectionData> collectionDatas;
  engine::Ref<CollectionForesight> foresight;  // told when the book closes

  void OpenPopup() override;
  void ClosePopup() override;
  // Lays the containers out again on the next frame.
  void Rebuild();
  // Every picture each tab's slots may show, at the size it is drawn at once the book has opened,
  // room by room in the book's order, each once.
  struct ForeseenTabs {
    std::vector<engine::ScenePreparation::ForeseenPicture> nublings, furniture;
  };
  ForeseenTabs ForeseenPictures() const;
  // The pictures of the book's own parts (its panel, its tabs, its close button), as each may show
  // as the book opens, at the size it is drawn at once the book has opened.
  std::vector<engine::ScenePreparation::ForeseenPicture> OwnPictures() const;
  // The texts the book shows as it opens, as it would show them now: its own (its title, its tabs,
  // its towns' headings) and the headers of the rooms whose lists may start within its window.
  std::vector<engine::ScenePreparation::ForeseenText> ForeseenTexts() const;

 private:
  // Each room of the towns shown, in the book's order, with the containers of its town.
  void ForEachRoom(const std::function<void(const CollectionData&, const DB::Room&)>& visit) const;
  // The book's parts of a kind outside its rooms' lists.
  template <class Part>
  std::vector<const Part*> OwnParts() const;
  // The book's own texts (its title, its tabs, its towns' headings), and its first rooms' headers.
  std::vector<engine::ScenePreparation::ForeseenText> OwnTexts() const;
  std::vector<engine::ScenePreparation::ForeseenText> FirstRoomsTexts() const;
  void Populate();
  void Clear();
  void LayOut();
  engine::Routine DelayedLayout();
  engine::Routine PrepareFurnitureTab();
  std::vector<engine::GameObject*> Containers() const;
};
