#pragma once
#include "engine/GameObject.h"

class PuzzleTile;

// The hidden effect objects the tile animations copy onto the board (bursts, shards, beams, blasts,
// the reveal's line and hits), and their wiring with the pop sounds onto the tile template. Every
// copy plays by itself and removes itself when its parts have run.
namespace PuzzleEffectTemplates {

struct Effects {
  engine::GameObject* popBurst = nullptr;      // an ordinary pop
  engine::GameObject* spark = nullptr;         // a tile caught by a special
  engine::GameObject* iceShards = nullptr;
  engine::GameObject* stoneRubble = nullptr;
  engine::GameObject* boxBurst = nullptr;      // a surprise box popping or opening
  engine::GameObject* sparkle = nullptr;       // special food collected
  engine::GameObject* columnBeam = nullptr;    // a column clearer going off
  engine::GameObject* rowBeam = nullptr;       // a row clearer going off
  engine::GameObject* bombBlast = nullptr;
  engine::GameObject* bigBombBlast = nullptr;
  engine::GameObject* drinkWave = nullptr;
  engine::GameObject* revealLine = nullptr;    // the surprise box's line to its target
  engine::GameObject* ticketPeel = nullptr;     // a ticket's screen cleared
  engine::GameObject* ticketFlourish = nullptr; // a ticket opened
};

// Builds the templates, hidden, under `parent` (the board's container, where copies are made).
Effects Build(engine::GameObject& parent);
// Sets the effects and the pop sounds on the tile template's animations.
void AttachTo(PuzzleTile& tile, const Effects& effects);

}  // namespace PuzzleEffectTemplates
