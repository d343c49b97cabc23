/*
 * Builds one frame per room figure whenever the component is enabled, then keeps the frames' panel
 * on the room strip. The frames copy the figures' anchors and anchored positions, so they only
 * line up while the panel shares the strip's position.
 */
#include "camera/PerCharacterGenerator.h"

#include <cmath>

#include "camera/PerCharacterRect.h"
#include "data/Utility.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/room/RoomManager.h"
#include "screens/room/Room_Nubling.h"

void PerCharacterGenerator::OnEnable() {
  engine::GameObject* panel = cameraContentPanel.get();
  RoomManager* room = roomManager.get();
  PerCharacterRect* original = templateButton.get();
  if (!panel || !room || !original) return;
  // The frames of the last showing go first, or each reopening would add a second set.
  Utility::ClearActiveChilds(*panel);
  for (const auto& [nubling, figure] : room->nublingInstances) {
    const engine::Transform& from = figure->transform();
    engine::GameObject& frame = world().Instantiate(original->gameObject(), panel);
    engine::Transform& t = frame.transform();
    // The figure's box as it is drawn: its size times the scale it stands at in the room.
    const engine::Vec3 scale = from.localScale();
    // A mirrored figure has a negative scale: 200 wide at -0.5 needs a frame box of 100, not -100.
    t.SetSizeDelta({from.rectSize().x * std::fabs(scale.x), from.rectSize().y * std::fabs(scale.y)});
    t.SetAnchors(from.anchorMin(), from.anchorMax());
    t.SetAnchoredPosition(from.anchoredPosition());
    frame.SetActive(true);
  }
}

void PerCharacterGenerator::LateUpdate() {
  engine::GameObject* panel = cameraContentPanel.get();
  engine::GameObject* strip = backgroundContentPanel.get();
  if (panel && strip) panel->transform().SetPosition(strip->transform().position());
}
