#pragma once
#include <string>

class PuzzleTile;

// The burst that marks a newly made special tile: the animation set
// "PuzzleStage/Effects/{colour}_{special}_Spawn" for row and column clearers and
// "PuzzleStage/Effects/{special}_Spawn" for the others, shown over the tile, which removes itself
// at its "Destroy" event. After a player's swap it waits for the swap's slide to end.
namespace SpecialSpawnEffect {

// The animation set's path for the tile's colour and special type.
std::string PathFor(const PuzzleTile& tile);
// Shows the effect when one exists; nothing otherwise.
void Show(PuzzleTile& tile, bool isUserInput);

}  // namespace SpecialSpawnEffect
