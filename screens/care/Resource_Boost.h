#pragma once
#include "engine/AdService.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Group;
class Image;
class Label;
}  // namespace engine
class UI_Confirm;

// The boost badge: the running boost's picture and time left. While none runs it is all but
// invisible and still takes the tap that offers a ×2 boost for an advert. It takes the care panel's
// place while no care service runs.
class Resource_Boost : public engine::Component {
 public:
  static constexpr double kRefreshSeconds = 1;
  // The care panel's height under the top of the screen, below the experience bar; free while no
  // care runs.
  static constexpr float kParkedY = -520;
  static constexpr float kIdleAlpha = 1 / 255.0f;  // invisible, but a tap still lands
  static constexpr int kAdvertBoostSeconds = 600;

  engine::Ref<engine::Group> canvasGroup;
  engine::Ref<engine::Image> onImage;
  engine::Ref<engine::GameObject> offImage;
  engine::Ref<engine::Label> textTitle;
  engine::Ref<engine::Label> textRemain;
  engine::Ref<UI_Confirm> boostAdPopup;
  engine::Ref<UI_Confirm> boostedResultPop;
  // Told when the advert was skipped or could not be shown: no boost was given.
  engine::Ref<UI_Confirm> advertUnavailablePop;
  float startPosY = 0;
  int memoManification = -1;

  void OpenBoostPop();
  void ShowAdForCareNubling();
  void CancelShowAd();
  void OnAdResult(engine::AdResult result);

 protected:
  void Start() override;

 private:
  engine::Routine Refresh();
  void Redraw();
};
