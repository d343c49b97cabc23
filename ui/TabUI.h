#pragma once
#include <vector>

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Toggle.h"

// A tab switcher: each tab is chosen by a button or a toggle and shows its panels while selected.
// Whenever it is enabled (its object shown, or its popup opening) it selects its default tab.
class TabUI : public engine::Component {
 public:
  struct TabData {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Toggle> toggle;
    std::vector<engine::Ref<engine::GameObject>> panels;
  };
  std::vector<TabData> tabs;
  int defaultTabIndex = 0;
  engine::Event<> onTab;

  // Bound to the tab buttons and toggles; ignored while the switcher's object is not active.
  void OnTabSwitching(engine::Button* button);
  void OnTabSwitching(engine::Toggle* toggle);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Select(const TabData* selected, bool initial);
};
