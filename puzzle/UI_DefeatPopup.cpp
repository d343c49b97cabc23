/*
 * Builds one drop animation per word in Awake, then hides the words and plays the drops on
 * enabling. The fade starts from Awake too and does not wait for the drops.
 */
#include "puzzle/UI_DefeatPopup.h"

#include "engine/Log.h"
#include "puzzle/PuzzleManager.h"
#include "shell/AppManager.h"
#include "shell/SceneManager.h"

void UI_DefeatPopup::Awake() {
  RegisterMethod("LoadMainScene", [this] { LoadMainScene(); });
  for (size_t i = 0; i < words.size(); ++i) {
    engine::Image* word = words[i];
    if (!word) continue;
    auto drop = std::make_unique<WordFalldownAnimation>(wordFalldownAnimation);
    drop->targetObject = word;
    // With delays {0, 0.2} and a template delay of 0.5, the second word waits 0.7 and a third,
    // having no entry, 0.5.
    drop->delay = (i < delays.size() ? delays[i] : 0) + wordFalldownAnimation.delay;
    // Taken before a drop plays, while the word still rests in place.
    drop->to = word->transform().localPosition();
    drop->from = drop->to + engine::Vec3{0, wordsFalldownDistance, 0};
    drops_.push_back(std::move(drop));
  }
  PuzzleManager::PlaySfx("Defeat", "61. Mission Fail2");
  StartRoutine(FadeToMainScene());
}

void UI_DefeatPopup::OnEnable() {
  for (const auto& drop : drops_) {
    if (engine::Image* word = drop->targetObject.get()) word->SetAlpha(0);
    drop->Play(0);
  }
}

engine::Routine UI_DefeatPopup::FadeToMainScene() {
  co_await engine::WaitEndOfFrame{};
  AppManager::Instance().CreateFadePop(&gameObject(), "LoadMainScene");
}

void UI_DefeatPopup::LoadMainScene() {
  engine::Log::Debug("----LoadMainScene");
  SceneManager::SceneMove_LoadingScene_Static(SceneManager::BuildIndex::mainScene());
}
