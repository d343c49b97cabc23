#pragma once
#include <vector>

#include "ui/UI_PopupBehaviour.h"

namespace DB {
class Nubling;
}
namespace engine {
class Image;
class Label;
}  // namespace engine
class NublingDiarySlot;

// A Nubling's diary: the page on show (its picture and text) over a row of four pages. A page is
// marked read as it is shown, which also counts as attention to the Nubling.
class NublingDiaryPopup : public UI_PopupBehaviour {
 public:
  std::vector<engine::Ref<NublingDiarySlot>> diarySlots;
  engine::Ref<engine::Image> diaryImage;
  engine::Ref<engine::Label> diaryComment;
  engine::Ref<engine::Image> diaryBg;
  engine::Ref<engine::Label> textNone;
  DB::Nubling* targetNubling = nullptr;
  int currentDiaryIndex = 0;

  // The background of a diary without a page to show: a sealed, warm brown.
  static constexpr engine::Color kClosedBackground{0.8509804f, 0.5686275f, 0.2784314f, 1};

  using UI_PopupBehaviour::OpenPopup;
  void OpenPopup(DB::Nubling& nubling);
  // Shows page `index` and marks it read; a page that cannot be opened yet stays closed.
  void OnDiaryIndexChange(int index);

 private:
  bool CanShow(int index) const;
  void ShowPage(int index);
  void ShowNone();
  void RefreshSlots();
};
