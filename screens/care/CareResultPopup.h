#pragma once
#include <vector>

#include "ui/UI_PopupBehaviour.h"

namespace engine {
class GameObject;
}
class CareResult_GiftItem;
class CareResult_NublingItem;

// What the care service did: each Nubling with the affection it was given, then the gifts by kind,
// the eggs by grade and the furniture. Closing it once the time is up ends the service.
class CareResultPopup : public UI_PopupBehaviour {
 public:
  engine::Ref<CareResult_NublingItem> nublingTemplate;
  engine::Ref<CareResult_GiftItem> giftTemplate;

  void OpenPopup() override;
  void OnClose();
  // The entries of this showing, in order.
  const std::vector<CareResult_NublingItem*>& nublingItems() const { return nublingItems_; }
  const std::vector<CareResult_GiftItem*>& giftItems() const { return giftItems_; }

 protected:
  void Awake() override;

 private:
  void Fill();
  CareResult_GiftItem& AddGift();
  std::vector<CareResult_NublingItem*> nublingItems_;
  std::vector<CareResult_GiftItem*> giftItems_;
};
