#pragma once
#include <vector>

#include "engine/GameObject.h"

class PuzzleConveyor;
class PuzzleDish;
class PuzzleItem;
class PuzzleTicket;
class PuzzleTileAnimation_Conveyoring;

// The hidden templates of the board's objects, laid out in code by the puzzle stage's builder: the
// stage copies one for every dish, belt piece and ticket of its file. Their animators are built here
// with the durations and events beside them, so the turn loop's pacing never depends on content.
namespace BoardObjectTemplates {

// A dish: four state pictures, a hit-point gauge, and the "Stay", "Move", "Damaged", "Pang" states.
PuzzleDish& BuildDishTemplate(engine::GameObject& parent);
// A belt piece with its straight and corner belt pictures.
PuzzleConveyor& BuildConveyorTemplate(engine::GameObject& parent);
// A ticket: its small and big pictures and the screen template.
PuzzleTicket& BuildTicketTemplate(engine::GameObject& parent);
// The ride of a tile on a belt, set on the tile template.
void TuneConveyoringAnimation(PuzzleTileAnimation_Conveyoring& animation);
// The bomb, health drink and shoes buttons, in that order, as entries of the row `parent`.
std::vector<PuzzleItem*> BuildItemButtons(engine::GameObject& parent);

}  // namespace BoardObjectTemplates
