// The collection book: two tabs, each a scrolling column of towns, each town a column of its rooms'
// lists, each list a grid of slots.
#include "screens/collection/CollectionLayout.h"

#include <string>

#include "data/DB.h"
#include "data/Global.h"
#include "data/Town.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Visuals.h"
#include "screens/collection/Collect_FurnitureSlot.h"
#include "screens/collection/Collect_NublingSlot.h"
#include "screens/collection/CollectionForesight.h"
#include "screens/collection/CollectionLists.h"
#include "screens/collection/CollectionViewer.h"
#include "screens/collection/ScrollCulling.h"
#include "screens/story/NublingDetailPopup.h"
#include "screens/story/StoryLayout.h"
#include "ui/TabUI.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kBookWidth = 1220;  // the screen popup's inside
constexpr int kColumns = 4;
constexpr Vec2 kCell{290, 290};
constexpr float kMarkSize = 90;
constexpr float kListsHeight = 1360;  // what the title and the tabs leave of the popup

// A box whose height follows what it holds, stacking its children down from its top.
GameObject& FittedColumn(GameObject& parent, const std::string& name, float gap) {
  GameObject& o = UiBuild::Box(parent, name, {kBookWidth, 0});
  auto& column = o.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = gap;
  column.fitContent = true;
  column.childAlignment = {0.5f, 0};
  return o;
}

GameObject& Mark(GameObject& slot, const char* name, const std::string_view picture, Vec2 anchor, Vec2 offset) {
  GameObject& mark = UiBuild::Rect(slot, name, anchor, offset, {kMarkSize, kMarkSize});
  UiBuild::AddImage(mark, Theme::kWhite, std::string(picture)).raycastTarget = false;
  mark.SetActive(false);
  return mark;
}

// A list's header, its hidden slot template in a grid, and its slot's pictures.
template <class List>
List& BuildList(GameObject& parent, const std::string& name, GameObject*& slot) {
  GameObject& root = FittedColumn(parent, name, Theme::kGapSmall);
  auto& list = root.AddComponent<List>();
  // The room's name on the left, its count on the right.
  const float line = Theme::Text::Heading.lineHeight();
  GameObject& header = UiBuild::Box(root, "Header", {kBookWidth, line});
  auto& row = header.AddComponent<engine::HorizontalLayoutGroup>();
  row.childAlignment = {0, 0.5f};
  list.title = &UiBuild::Text(header, "Title", Theme::Text::Heading, {kBookWidth * 0.6f, line});
  list.title->horizontalAlignment = engine::Label::HorizontalAlignment::Left;
  list.collectRate = &UiBuild::Text(header, "Rate", Theme::Text::Caption, {kBookWidth * 0.4f, line});
  list.collectRate->horizontalAlignment = engine::Label::HorizontalAlignment::Right;
  GameObject& grid = UiBuild::Box(root, "Slots", {kBookWidth, 0});
  auto& cells = grid.AddComponent<engine::GridLayoutGroup>();
  cells.cellSize = kCell;
  cells.columns = kColumns;
  cells.spacing = Theme::kGapSmall;
  cells.fitContent = true;
  cells.childAlignment = {0.5f, 0};
  slot = &UiBuild::Box(grid, "Slot", kCell);
  slot->SetActive(false);
  list.prefSlot = slot;
  // The list and each of its slots are pieces the scroll hides while they lie outside its window.
  root.AddComponent<engine::Group>();
  slot->AddComponent<engine::Group>();
  root.SetActive(false);
  return list;
}

NublingCollectionList& BuildNublingList(GameObject& parent) {
  GameObject* slotObject = nullptr;
  auto& list = BuildList<NublingCollectionList>(parent, "NublingListTemplate", slotObject);
  auto& slot = slotObject->AddComponent<Collect_NublingSlot>();
  // The background takes the presses, the pictures over it let them through.
  slot.background =
      &UiBuild::AddImage(*slotObject, Theme::kWhite, std::string(ContentNames::collectionUncollectedPicture));
  slot.icon = &UiBuild::Picture(*slotObject, "Icon", "", kCell - Vec2{50, 50});
  slot.newIcon = &Mark(*slotObject, CollectionLayout::kNewMark, ContentNames::newMarkPicture, {0, 1},
                       {kMarkSize / 2, -kMarkSize / 2});
  slot.exclamationMark = &Mark(*slotObject, CollectionLayout::kReportMark, ContentNames::noticePicture, {1, 1},
                               {-kMarkSize / 2, -kMarkSize / 2});
  slot.emptyMark =
      &Mark(*slotObject, CollectionLayout::kEmptyMark, ContentNames::emptyMarkPicture, {0.5f, 0.5f}, {0, 0});
  for (const auto& [grade, name] : Global::EnumMembers<Global::Grade>())
    slot.gradeBackground.push_back(std::string(ContentNames::collectionGradePrefix) + std::string(name));
  slot.uncollectedBackground = std::string(ContentNames::collectionUncollectedPicture);
  slot.buttonSounds = {std::string(ContentNames::openPopupSound.file)};
  return list;
}

FurnitureCollectionList& BuildFurnitureList(GameObject& parent) {
  GameObject* slotObject = nullptr;
  auto& list = BuildList<FurnitureCollectionList>(parent, "FurnitureListTemplate", slotObject);
  auto& slot = slotObject->AddComponent<Collect_FurnitureSlot>();
  UiBuild::AddImage(*slotObject, Theme::kWhite, Theme::kPanelPicture).slice = Theme::kPanelSlice;
  slot.icon = &UiBuild::Picture(*slotObject, "Icon", "", kCell - Vec2{50, 50});
  slot.emptyMark =
      &Mark(*slotObject, CollectionLayout::kEmptyMark, ContentNames::emptyMarkPicture, {0.5f, 0.5f}, {0, 0});
  return list;
}

// A scrolling column of one heading and one container per town; returns the column.
GameObject& BuildScroll(GameObject& lists, const char* name) {
  GameObject& view = UiBuild::Stretch(lists, name);
  UiBuild::AddImage(view, Theme::kClear);  // catches the drags between the slots
  view.AddComponent<engine::RectMask>();
  GameObject& content = UiBuild::Rect(view, "Content", {0.5f, 1}, {0, 0}, {kBookWidth, 0});
  content.transform().SetPivot({0.5f, 1});
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = Theme::kGap;
  column.fitContent = true;
  column.childAlignment = {0.5f, 0};
  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.content = &content;
  auto& culling = view.AddComponent<ScrollCulling>();
  culling.viewport = &view;
  culling.content = &content;
  return content;
}

}  // namespace

CollectionViewer& BuildCollectionViewer(GameObject& host, RewardPopup& reward, GameObject& roomStrip) {
  auto& viewer = UiBuild::MakePopup<CollectionViewer>(host, "CollectionViewer",
                                                      {.size = Theme::PopupSize::Screen,
                                                       .title = Layout::collectionTitle,
                                                       .closeButton = true,
                                                       .gap = Theme::kGapSmall});
  GameObject& panel = UiBuild::PanelOf(viewer);
  auto& tabs = panel.AddComponent<TabUI>();
  GameObject& tabLine = UiBuild::Line(panel, "Tabs", Theme::Look(Theme::ButtonSize::Regular).size.y);
  engine::Button& nublingTab = UiBuild::Button(tabLine, "NublingTab", {Theme::Tone::Mint, Theme::ButtonSize::Regular},
                                               Layout::collectionTabNubling);
  engine::Button& furnitureTab = UiBuild::Button(
      tabLine, "FurnitureTab", {Theme::Tone::Sky, Theme::ButtonSize::Regular}, Layout::collectionTabFurniture);
  GameObject& lists = UiBuild::Box(panel, "Lists", {kBookWidth, kListsHeight});
  GameObject& nublings = BuildScroll(lists, CollectionLayout::kNublingList);
  GameObject& furniture = BuildScroll(lists, CollectionLayout::kFurnitureList);
  tabs.tabs = {{&nublingTab, nullptr, {nublings.parent()}}, {&furnitureTab, nullptr, {furniture.parent()}}};
  for (engine::Button* tab : {&nublingTab, &furnitureTab})
    tab->onClick.AddListener([&tabs, tab] { tabs.OnTabSwitching(tab); });

  // Every town of the table, in its order.
  for (const auto& [id, town] : DB::town) {
    CollectionViewer::CollectionData data{id};
    for (auto [column, into] : {std::pair{&nublings, &data.content}, std::pair{&furniture, &data.furnitureContent}}) {
      engine::Label& heading = UiBuild::Text(*column, "Town", Theme::Text::Title, {kBookWidth, 0});
      heading.text = town->ToString();
      heading.gameObject().AddComponent<engine::Group>();  // hidden outside the scroll's window
      *into = &FittedColumn(*column, id, Theme::kGap);
    }
    viewer.collectionDatas.push_back(std::move(data));
  }
  // The list templates wait outside the panel's flow.
  GameObject& templates = UiBuild::Box(panel, "Templates", {kBookWidth, 0});
  templates.AddComponent<engine::LayoutIgnored>();
  viewer.prefNublingPanel = &BuildNublingList(templates);
  viewer.prefFurniturePanel = &BuildFurnitureList(templates);

  // The book's pictures are made while it is closed, from an object that stays awake meanwhile.
  auto& foresight = UiBuild::Stretch(host, "CollectionForesight").AddComponent<CollectionForesight>();
  foresight.viewer = &viewer;
  viewer.foresight = &foresight;

  NublingDetailPopup& detail = BuildNublingDetailPopup(host, reward, roomStrip, &viewer);
  viewer.prefNublingPanel->prefSlot->GetComponent<Collect_NublingSlot>()->nublingDetailPopup = &detail;
  return viewer;
}
