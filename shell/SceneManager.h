#pragma once
#include "engine/Component.h"

// Moves between the play scenes through the loading scene. A scene places one where it needs its
// moves; the loading scene's instance (isLodingScene) moves on to the recorded target as soon as the
// target's first pictures are made (at once when there are none to make), and shows its letters
// only when that takes a while.
class SceneManager : public engine::Component {
 public:
  bool isLodingScene = false;
  // The loading screen's letters, hidden until the load has taken kLettersAfterFrames.
  engine::Ref<engine::GameObject> letters;
  static constexpr int kLettersAfterFrames = 15;
  // The loading screen never stays longer than this; what is not made by then is made as needed.
  static constexpr int kLongestLoadingFrames = 120;
  static inline int loadingTargetScene = -1;
  static inline int nextSceneIndex = -1;  // kept for the layouts; unused

  // Build indices of the game's scenes, looked up by path on first use and then remembered.
  struct BuildIndex {
    static int mainScene();
    static int puzzleStage();
    static int loading();
    static int gallery();
    // Forgets the remembered indices (tests that change the scene list).
    static void Forget();
  };

  // Blocks touches on the old scene and starts replacing it with the scene at `buildIndex`.
  static bool SceneMove(int buildIndex);
  static void SceneMove_LoadingScene_Static(int targetScene);
  void SceneMove_LoadingScene(int targetScene) { SceneMove_LoadingScene_Static(targetScene); }
  // Fade, then go (the fade calls LoadMainScene / LoadPuzzleStage by name).
  void SceneMove_MainScene();
  void SceneMove_PuzzleStage();
  void LoadMainScene();
  void LoadPuzzleStage();

  static constexpr const char* kBlockerName = "[SceneLoadBlockImage]";

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine MoveOnToTarget();
};
