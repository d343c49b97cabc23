#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

// Sizes the beam of a line clear: the line runs the given length and the shine, which lies across
// it, is as wide. A beam copied onto a board spans it: a column beam (unturned) the board's height
// through its column, a row beam (turned a quarter) the board's width through its row.
class PuzzleEffect_LineVerticalPang : public engine::ClonableComponent<PuzzleEffect_LineVerticalPang> {
 public:
  engine::Ref<engine::GameObject> line;
  engine::Ref<engine::GameObject> shine;

  // The line's height and the shine's width become `height`; a missing rectangle is skipped.
  void SetHeight(float height);

 protected:
  void Start() override;
};
