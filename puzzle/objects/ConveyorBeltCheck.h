#pragma once
#include <optional>

#include "puzzle/StageFile.h"

// Every belt of a stage must be a closed loop: each piece's successor cell (its teleport target, or
// its neighbour in its direction) holds exactly one piece, and no two pieces lead to the same cell.
// A belt that stops short, merges into another or stacks two pieces on a cell would leave the
// linking without an end, so it is refused when the stage is read, naming the piece's cell.
std::optional<StageFileError> CheckConveyorBelts(const StageData& stage);
