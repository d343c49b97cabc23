/*
 * Show binds a slot to a Nubling, enters it in the shared instances map and draws the collected or
 * the missing look. A press stores its position and frame; the release measures itself against
 * them and opens the detail only for a short, nearly still tap on a collected Nubling. OnDestroy
 * takes the slot out of the map again.
 */
#include "screens/collection/Collect_NublingSlot.h"

#include "data/ContentNames.h"
#include "data/Nubling.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Random.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "player/InventoryNubling.h"
#include "screens/collection/CollectionForesight.h"
#include "screens/story/NublingDetailPopup.h"
#include "shell/SoundManager.h"

namespace {
constexpr engine::Color kSilhouette{0, 0, 0, 1};
constexpr engine::Color kFullColour{1, 1, 1, 1};
}  // namespace

void Collect_NublingSlot::Show(DB::Nubling& nubling) {
  targetNubling = &nubling;
  // A later slot shown for the same Nubling replaces this entry, which OnDestroy allows for.
  instances[&nubling] = this;
  gameObject().SetName(nubling.ToString());
  if (engine::Image* i = icon.get()) {
    i->picture = nubling.GetNublingSprite();
    i->color = nubling.isCollected ? kFullColour : kSilhouette;
  }
  if (engine::GameObject* empty = emptyMark.get()) empty->SetActive(!nubling.isCollected);
  if (nubling.isCollected) {
    const auto grade = static_cast<size_t>(nubling.grade);
    // A grade beyond the list leaves the background as it was; a negative one becomes a huge
    // size_t and fails the same test.
    if (engine::Image* b = background.get(); b && grade < gradeBackground.size()) b->picture = gradeBackground[grade];
    UpdateIcons();
  } else {
    if (engine::Image* b = background.get()) b->picture = uncollectedBackground;
    if (engine::GameObject* mark = newIcon.get()) mark->SetActive(false);
    if (engine::GameObject* mark = exclamationMark.get()) mark->SetActive(false);
  }
}

void Collect_NublingSlot::UpdateIcons() {
  // Nothing to do for a missing Nubling: Show has already switched its marks off.
  if (!targetNubling || !targetNubling->isCollected) return;
  if (engine::GameObject* mark = newIcon.get()) mark->SetActive(Inventory::Nubling::IsNewCollect(*targetNubling));
  if (engine::GameObject* mark = exclamationMark.get())
    mark->SetActive(NublingDetailPopup::HasUnreported(*targetNubling));
}

std::vector<engine::ScenePreparation::ForeseenPicture> Collect_NublingSlot::ForeseenPictures(
    const DB::Nubling& nubling) const {
  std::vector<engine::ScenePreparation::ForeseenPicture> pictures;
  if (const engine::Image* b = background.get()) {
    if (const auto grade = static_cast<size_t>(nubling.grade); grade < gradeBackground.size())
      pictures.push_back(ForeseenPicture(*b, gradeBackground[grade]));
    pictures.push_back(ForeseenPicture(*b, uncollectedBackground));
  }
  if (const engine::Image* i = icon.get()) pictures.push_back(ForeseenPicture(*i, nubling.GetNublingSprite()));
  // The marks never change picture, so each is asked for the one it holds; a null mark or one
  // without an image is skipped.
  for (const engine::GameObject* mark : {newIcon.get(), exclamationMark.get(), emptyMark.get()})
    if (const engine::Image* image = mark ? mark->GetComponent<engine::Image>() : nullptr)
      pictures.push_back(ForeseenPicture(*image, image->picture));
  return pictures;
}

void Collect_NublingSlot::OnPointerDown(const engine::PointerEventData& e) {
  clickStartPosition = e.position;
  clickStartFrame = world().frame();
  if (buttonSounds.empty()) return;
  // A lone sound is taken directly, without drawing from the shared random generator.
  const size_t pick =
      buttonSounds.size() == 1
          ? 0
          : static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(buttonSounds.size())));
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, std::string(ContentNames::openPopupSound.code),
                                     buttonSounds[pick]);
}

void Collect_NublingSlot::OnPointerUp(const engine::PointerEventData& e) {
  // A drag the list took ends the press early, while the finger is still down: no tap.
  if (e.dragging) return;
  // The limit itself no longer counts as near: with the default 30, a move of 18 across and 24
  // down is exactly 30 long and opens nothing.
  const bool near = (e.position - clickStartPosition).Length() < clickDistance;
  const bool quick = engine::FramesToSeconds(world().frame() - clickStartFrame) < clickTime;
  if (!near || !quick || !targetNubling || !targetNubling->isCollected) return;
  if (Inventory::Nubling::IsNewCollect(*targetNubling)) Inventory::Nubling::CollectMarking(*targetNubling);
  if (NublingDetailPopup* detail = nublingDetailPopup.get()) detail->OpenPopup(*targetNubling);
  // Runs last, so the marks show the state after the marking and the opening.
  UpdateIcons();
}

void Collect_NublingSlot::OnDestroy() {
  // The entry is erased only if it still points here, since a newer slot may own it by now. A slot
  // that was never shown looks up null, which Show never registers.
  if (auto it = instances.find(targetNubling); it != instances.end() && it->second == this) instances.erase(it);
}
