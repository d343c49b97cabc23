/*
 * Switches between tabs. Awake binds each tab's control to OnTabSwitching, which finds the
 * matching tab and hands it to Select; OnEnable goes to Select directly with the default tab. The
 * tab list must be filled before Awake, since controls added later get no listener.
 */
#include "ui/TabUI.h"

#include "engine/GameObject.h"

void TabUI::Awake() {
  for (TabData& tab : tabs) {
    if (engine::Button* b = tab.button.get()) b->onClick.AddListener([this, b] { OnTabSwitching(b); });
    // Only a toggle switching on chooses its tab; the one switching off beside it chooses nothing.
    if (engine::Toggle* t = tab.toggle.get())
      t->onValueChanged.AddListener([this, t](bool on) {
        if (on) OnTabSwitching(t);
      });
  }
}

void TabUI::OnEnable() {
  // An index outside the list selects nothing and leaves the panels as they stand.
  if (defaultTabIndex < 0 || defaultTabIndex >= static_cast<int>(tabs.size())) return;
  Select(&tabs[static_cast<size_t>(defaultTabIndex)], true);
}

void TabUI::OnTabSwitching(engine::Button* button) {
  if (!gameObject().activeInHierarchy()) return;
  for (TabData& tab : tabs)
    if (tab.button.get() == button) Select(&tab, false);
}

void TabUI::OnTabSwitching(engine::Toggle* toggle) {
  if (!gameObject().activeInHierarchy()) return;
  for (TabData& tab : tabs)
    if (tab.toggle.get() == toggle) Select(&tab, false);
}

// Tabs are told apart by address, so `selected` must point into `tabs`.
void TabUI::Select(const TabData* selected, bool initial) {
  for (TabData& tab : tabs) {
    bool isSelected = &tab == selected;
    if (engine::Button* b = tab.button.get()) b->interactable = !isSelected;
    if (engine::Toggle* t = tab.toggle.get()) {
      t->interactable = !isSelected;
      // Set without notifying, or the listener from Awake would start a second selection.
      if (initial) t->SetIsOnWithoutNotify(isSelected);
    }
    for (auto& panel : tab.panels)
      if (engine::GameObject* p = panel.get()) p->SetActive(isSelected);
  }
  onTab.Invoke();
}

