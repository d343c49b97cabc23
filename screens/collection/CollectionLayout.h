#pragma once

namespace engine {
class GameObject;
}
class CollectionViewer;
class RewardPopup;

// The collection book over `host`: a tab of Nublings and a tab of furniture, each a scrolling list
// of the towns' rooms, with the detail a collected Nubling's slot opens (over the book, which it
// hides while open). `roomStrip` is the room strip the detail's move scrolls.
CollectionViewer& BuildCollectionViewer(engine::GameObject& host, RewardPopup& reward, engine::GameObject& roomStrip);

namespace CollectionLayout {
// Children of the book's panel that tests and benchmarks reach.
inline constexpr const char* kNublingTab = "Tabs/NublingTab";
inline constexpr const char* kFurnitureTab = "Tabs/FurnitureTab";
inline constexpr const char* kNublingList = "Nublings";  // the scroll view of the Nubling tab
inline constexpr const char* kFurnitureList = "Furniture";
inline constexpr const char* kNewMark = "New";
inline constexpr const char* kReportMark = "Report";
inline constexpr const char* kEmptyMark = "Empty";
}  // namespace CollectionLayout
