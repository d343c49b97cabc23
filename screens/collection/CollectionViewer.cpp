/*
 * Fills the book's containers with a Nubling list and a furniture list per room, copied from two
 * templates, and removes the copies when the book closes. Opening runs Populate, then LayOut, then
 * a second layout a frame later through Rebuild, while PrepareFurnitureTab works on over the
 * following frames. ForEachRoom sets the order of rooms both for filling and for forecasting, so
 * the two agree. The forecasting methods change nothing: they read the templates, the data and the
 * book's own parts to tell which pictures and texts will be needed.
 */
#include "screens/collection/CollectionViewer.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <tuple>
#include <utility>

#include "data/DB.h"
#include "data/Room.h"
#include "data/Town.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "screens/collection/Collect_FurnitureSlot.h"
#include "screens/collection/Collect_NublingSlot.h"
#include "screens/collection/CollectionForesight.h"
#include "screens/collection/CollectionLayout.h"
#include "screens/collection/CollectionLists.h"
#include "ui/ControlLook.h"
#include "ui/UiBuild.h"

void CollectionViewer::OpenPopup() {
  // Read before the base call, which may change it. Populate only appends, so running it on an
  // open book would show every room twice.
  const bool wasOpen = isOpend();
  UI_PopupBehaviour::OpenPopup();
  if (wasOpen) return;
  Populate();
  // Laid out at once, so the first frame shows the lists in place, and again once the copies
  // have all woken.
  LayOut();
  Rebuild();
  StartRoutine(PrepareFurnitureTab());
}

engine::Routine CollectionViewer::PrepareFurnitureTab() {
  // The book opens on its Nublings: the furniture tab's pictures are made while they are looked at,
  // once the opening's frames (each drawing the whole book at another scale) are over.
  while (animation_ShowPopup.isPlay()) co_await engine::WaitFrame{};
  // The tab shows no animation: its pictures are drawn at their own size only.
  std::vector<engine::Vec2> atRest{{1, 1}};
  // Gathered after the wait, so the walk through every room's data stays out of the opening's
  // frames too. Only the furniture half is used here.
  co_await PrepareAFewEachFrame(ForeseenPictures().furniture, std::move(atRest));
}

void CollectionViewer::ClosePopup() {
  // A second close does nothing. The foresight is told last, so it prepares its texts once the
  // room lists have been cleared.
  if (!isOpend()) return;
  UI_PopupBehaviour::ClosePopup();
  Clear();
  if (CollectionForesight* ahead = foresight.get()) ahead->PrepareTexts();
}

void CollectionViewer::ForEachRoom(const std::function<void(const CollectionData&, const DB::Room&)>& visit) const {
  // A town name the data doesn't know is skipped, so its containers stay empty.
  for (const CollectionData& data : collectionDatas)
    if (const DB::Town* town = DB::town.Get(data.townName))
      for (const auto& [id, room] : town->rooms) visit(data, *room);
}

void CollectionViewer::Populate() {
  ForEachRoom([this](const CollectionData& data, const DB::Room& room) {
    // Either tab may lack its template or a town's container: that list is left out and the other
    // is still made. The templates are hidden, so a copy is switched on before Show fills it.
    auto add = [&](RoomCollectionList* original, engine::GameObject* into) {
      if (!original || !into) return;
      engine::GameObject& copy = world().Instantiate(original->gameObject(), into);
      copy.SetActive(true);
      copy.GetComponent<RoomCollectionList>()->Show(room);
    };
    add(prefNublingPanel.get(), data.content.get());
    add(prefFurniturePanel.get(), data.furnitureContent.get());
  });
}

namespace {
// The pictures of each entry in turn, each picture once.
class PictureList {
 public:
  void Add(const std::vector<engine::ScenePreparation::ForeseenPicture>& pictures) {
    // The canvas size is part of the key: a picture at 100 by 100 and again at 200 by 200 is
    // listed twice, while a repeat at 100 by 100 is dropped. The vector keeps the order of first
    // sight, which the set alone would lose.
    for (const auto& picture : pictures)
      if (listed_.insert({picture.path, picture.canvasSize.x, picture.canvasSize.y}).second)
        pictures_.push_back(picture);
  }
  // For one call at the end: listed_ stays filled, so a picture already taken would be refused if
  // added again.
  std::vector<engine::ScenePreparation::ForeseenPicture> Take() { return std::move(pictures_); }

 private:
  std::vector<engine::ScenePreparation::ForeseenPicture> pictures_;
  std::set<std::tuple<std::string, float, float>> listed_;
};
}  // namespace

// Asks the slot component on each template's prefSlot what it would show for each entry, without
// making a copy. A missing template, slot or component leaves that tab's list empty and the other
// unaffected.
CollectionViewer::ForeseenTabs CollectionViewer::ForeseenPictures() const {
  auto slotOf = [](const RoomCollectionList* list) { return list ? list->prefSlot.get() : nullptr; };
  const engine::GameObject* nublingSlot = slotOf(prefNublingPanel.get());
  const engine::GameObject* furnitureSlot = slotOf(prefFurniturePanel.get());
  const auto* nublings = nublingSlot ? nublingSlot->GetComponent<Collect_NublingSlot>() : nullptr;
  const auto* furniture = furnitureSlot ? furnitureSlot->GetComponent<Collect_FurnitureSlot>() : nullptr;
  PictureList nublingPictures, furniturePictures;
  ForEachRoom([&](const CollectionData&, const DB::Room& room) {
    if (nublings)
      for (const auto& [id, nubling] : room.nublings) nublingPictures.Add(nublings->ForeseenPictures(*nubling));
    if (furniture)
      for (const auto& [id, piece] : room.furnitures) furniturePictures.Add(furniture->ForeseenPictures(*piece));
  });
  return {nublingPictures.Take(), furniturePictures.Take()};
}

std::vector<engine::ScenePreparation::ForeseenText> CollectionViewer::ForeseenTexts() const {
  std::vector<engine::ScenePreparation::ForeseenText> texts = OwnTexts();
  for (auto& text : FirstRoomsTexts()) texts.push_back(std::move(text));
  return texts;
}

template <class Part>
std::vector<const Part*> CollectionViewer::OwnParts() const {
  // Counts the object itself as within, so a container or template is left out along with all
  // below it.
  auto within = [](const engine::GameObject* o, const engine::GameObject* ancestor) {
    for (; o; o = o->parent())
      if (o == ancestor) return true;
    return false;
  };
  // The rooms' lists: the templates and their copies.
  std::vector<const engine::GameObject*> rooms;
  for (const RoomCollectionList* list : {static_cast<const RoomCollectionList*>(prefNublingPanel.get()),
                                         static_cast<const RoomCollectionList*>(prefFurniturePanel.get())})
    if (list) rooms.push_back(&list->gameObject());
  for (const engine::GameObject* container : Containers()) rooms.push_back(container);
  std::vector<const Part*> parts;
  for (const Part* part : gameObject().GetComponentsInChildren<Part>(true)) {
    const engine::GameObject* o = &part->gameObject();
    if (!o->isDestroyed() &&
        std::ranges::none_of(rooms, [&](const engine::GameObject* room) { return within(o, room); }))
      parts.push_back(part);
  }
  return parts;
}

std::vector<engine::ScenePreparation::ForeseenPicture> CollectionViewer::OwnPictures() const {
  std::vector<engine::ScenePreparation::ForeseenPicture> pictures;
  for (const engine::Image* image : OwnParts<engine::Image>()) {
    if (image->picture.empty()) continue;
    pictures.push_back(ForeseenPicture(*image, image->picture));
    // The tab the book opens on shows its button greyed.
    if (image->gameObject().GetComponent<ControlLook>())
      if (const std::string disabled = ControlLook::DisabledPicture(image->picture); !disabled.empty())
        pictures.push_back(ForeseenPicture(*image, disabled));
  }
  return pictures;
}

std::vector<engine::ScenePreparation::ForeseenText> CollectionViewer::OwnTexts() const {
  std::vector<engine::ScenePreparation::ForeseenText> texts;
  for (const engine::Label* label : OwnParts<engine::Label>())
    if (!label->text.empty()) texts.push_back(ForeseenText(*label, label->text));
  return texts;
}

std::vector<engine::ScenePreparation::ForeseenText> CollectionViewer::FirstRoomsTexts() const {
  std::vector<engine::ScenePreparation::ForeseenText> texts;
  const NublingCollectionList* list = prefNublingPanel.get();
  // The window's height comes from the list panel, found by its path; without it, or without the
  // template's slot or title, no headers are foretold.
  const engine::GameObject* window =
      UiBuild::PanelOf(*this).Find(std::string("Lists/") + CollectionLayout::kNublingList);
  if (!list || !list->prefSlot || !list->title || !window) return texts;
  // A room's list is at least its header and a row of slots high: past the window's height in such
  // lists, the rooms show only once scrolled to.
  const float shortest = list->prefSlot->transform().rectSize().y + list->title->transform().rectSize().y;
  float left = window->transform().rectSize().y;
  ForEachRoom([&](const CollectionData&, const DB::Room& room) {
    // Ends this visit only; ForEachRoom still walks the remaining rooms. With a window of 1000 and
    // lists of 300, left runs 1000, 700, 400, 100, -200: four rooms are taken and the fifth is
    // not. A height of zero or less would never use up the window, so then no room is taken.
    if (left < 0 || shortest <= 0) return;
    for (auto& text : list->ForeseenTexts(room)) texts.push_back(std::move(text));
    left -= shortest;
  });
  return texts;
}

void CollectionViewer::Clear() {
  for (engine::GameObject* container : Containers())
    for (size_t i = 0; i < container->childCount(); ++i) {
      engine::GameObject* child = container->child(i);
      // Inactive children are left alone, which also keeps a second Clear in the same frame from
      // destroying a copy twice. As removal waits for the frame's end, the indices hold during the
      // loop.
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
    // The groups come listed parents first, hence the reversal.
    for (engine::LayoutGroup* group : groups | std::views::reverse) group->Rebuild();
  }
}
