/*
 * Places a ticket with its cell screens and opens it once the last screen is gone. Enabled tickets
 * join a shared list; OnPang passes each popped set to the unopened ones, and the remaining count
 * is taken from the same list. Init must run before pops are reported, because the screens it
 * creates are what keeps a ticket closed.
 */
#include "puzzle/objects/PuzzleTicket.h"

#include <algorithm>

#include "engine/World.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

namespace {

// A cell's place in the board's units.
engine::Vec3 CellWorld(int x, int y) {
  // Needs a running board; a cell outside it gives the zero position.
  const PuzzleLine* line = PuzzleManager::instance->GetLine(x);
  return line && y >= 0 && y < line->Length() ? line->linePositionList[y] : engine::Vec3{};
}

}  // namespace

void PuzzleTicket::TicketScreen::Destroy() {
  if (screenImage) screenImage->world().Destroy(screenImage->gameObject());
  // Cleared so that a second call does nothing.
  screenImage = nullptr;
}

void PuzzleTicket::OnEnable() {
  if (joined_) return;
  joined_ = true;
  tickets.push_back(this);
}

void PuzzleTicket::OnDestroy() { std::erase(tickets, this); }

void PuzzleTicket::Init(int x, int y, int sizeX, int sizeY, bool isFake) {
  position = {x, y};
  size = {sizeX, sizeY};
  isFakeScreen = isFake;
  const float tile = PuzzleManager::tileSize;
  const engine::Vec3 topLeft = CellWorld(x, y);
  // Half a tile right and down from the first cell's centre is that cell's lower right corner,
  // which is the block's middle only for 2 × 2.
  transform().SetPosition(PuzzleManager::BoardToWorld(topLeft + engine::Vec3{tile / 2, -tile / 2, 0}));

  // Steps back to the block's outer corner, then in by half its size. With tiles of 100 and the
  // first cell at (0,0), a block 2 wide and 3 high centres on (50,-100).
  const engine::Vec3 centre{topLeft.x - tile / 2 + tile * sizeX / 2.0f, topLeft.y + tile / 2 - tile * sizeY / 2.0f,
                            topLeft.z};
  const bool tallerThanWide = sizeX < sizeY;
  const bool big = sizeX + sizeY > 4;  // 2 × 2 and 1 × 3 are small; 2 × 3 and 3 × 3 are big
  for (engine::Image* picture : {ticketImage_Small, ticketImage_Big}) {
    if (!picture) continue;
    engine::Transform& placed = picture->gameObject().transform();
    // A quarter turn clockwise lays a wide picture along a tall block.
    if (tallerThanWide) placed.SetLocalEulerAngles({0, 0, -90});
    placed.SetPosition(PuzzleManager::BoardToWorld(centre));
    picture->gameObject().SetActive((picture == ticketImage_Big) == big);
  }

  if (prefTicketScreen) {
    engine::GameObject& screenTemplate = prefTicketScreen->gameObject();
    for (int i = 0; i < sizeX; ++i) {
      for (int j = 0; j < sizeY; ++j) {
        // The copy goes under the template's own parent, not under this ticket, so each screen has
        // to be destroyed explicitly.
        engine::GameObject& copy = world().Instantiate(screenTemplate, screenTemplate.parent());
        copy.transform().SetPosition(PuzzleManager::BoardToWorld(CellWorld(x + i, y + j)));
        copy.SetActive(true);
        screens.push_back({copy.GetComponent<engine::Image>(), x + i, y + j});
      }
    }
  }
  gameObject().SetActive(true);
}

void PuzzleTicket::OnPang(const PangList& pangList) {
  for (PuzzleTicket* ticket : tickets)
    if (!ticket->isOpened) ticket->DamageCheck(pangList);
}

void PuzzleTicket::DamageCheck(const PangList& pangList) {
  for (const auto& entry : pangList) {
    const PuzzleTile* tile = entry.tile;
    // The report comes before the tiles change: ice, stone, boxes, food and hidden tiles never
    // clear a screen, only an ordinary tile popping on its cell does.
    if (!tile || !tile->isDamagable() || tile->tileState != puzzle::TileState::Normal) continue;
    const puzzle::Cell cell = tile->cell();
    // Runs backwards so that erasing an entry leaves the indices still to be visited unchanged.
    for (size_t i = screens.size(); i-- > 0;) {
      TicketScreen& screen = screens[i];
      if (screen.x != cell.x || screen.y != cell.y) continue;
      PuzzleManager::PlaySfx("TicketScreen", "50. TicketScreen");
      // The place is read before Destroy, which clears the picture pointer.
      CopyEffect(ticketScreenEffect, screen.screenImage ? screen.screenImage->transform().position()
                                                        : PuzzleManager::BoardToWorld(CellWorld(cell.x, cell.y)));
      screen.Destroy();
      screens.erase(screens.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // This also holds for a ticket that never had screens: without a screen template it opens at its
  // first check, whatever popped.
  if (!screens.empty()) return;
  PuzzleManager::PlaySfx("Ticket", "51. Ticket");
  // Both pictures share the block's centre, so the small one's place serves a big ticket too.
  CopyEffect(ticketEffect, ticketImage_Small ? ticketImage_Small->transform().position() : transform().position());
  // Only the pictures are hidden. The ticket's object stays active, as the effect just copied is
  // its child.
  for (engine::Image* picture : {ticketImage_Small, ticketImage_Big})
    if (picture) picture->gameObject().SetActive(false);
  isOpened = true;
}

int PuzzleTicket::GetRemainCount() {
  return static_cast<int>(std::count_if(tickets.begin(), tickets.end(),
                                        [](const PuzzleTicket* t) { return !t->isOpened && !t->isFakeScreen; }));
}

void PuzzleTicket::CopyEffect(engine::GameObject* effect, engine::Vec3 worldPosition) {
  if (!effect) return;
  engine::GameObject& copy = world().Instantiate(*effect, &gameObject());
  copy.transform().SetPosition(worldPosition);
  copy.SetActive(true);
}
