#pragma once
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "ui/UI_PopupBehaviour.h"

namespace engine {
class GameObject;
}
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

  void OpenPopup() override;
  void ClosePopup() override;
  // Lays the containers out again on the next frame.
  void Rebuild();

 private:
  void Populate();
  void Clear();
  void LayOut();
  engine::Routine DelayedLayout();
  std::vector<engine::GameObject*> Containers() const;
};
