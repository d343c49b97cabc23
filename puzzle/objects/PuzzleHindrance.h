#pragma once
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Visuals.h"
#include "puzzle/PuzzleTypes.h"

// A wall on the shared edge of two side-by-side cells. It stops the swap of the two tiles it
// separates, the move search across it and a dish's step across it; nothing else.
class PuzzleHindrance : public engine::ClonableComponent<PuzzleHindrance> {
 public:
  using Direction = puzzle::Direction;

  // The walls of the running stage.
  static inline std::vector<PuzzleHindrance*> hindrances;

  std::array<puzzle::Cell, 2> hindrancePosition{};  // the cell named at creation, then its neighbour
  Direction hindranceDirection = Direction::None;
  engine::Ref<engine::Image> hindranceImage;

  void Init(int xIndex, int yIndex, Direction direction);

  static bool IsExistHindrance(int x, int y, Direction direction);
  static bool IsExistHindrance(int x1, int y1, int x2, int y2);
  bool HindranceCheck(int x1, int y1, int x2, int y2) const;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};
