#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Visuals.h"
#include "puzzle/PangList.h"
#include "puzzle/PuzzleTypes.h"

// A ticket lying under a block of cells, covered by one screen per cell. A screen clears when an
// ordinary tile pops on its cell; when the last one has cleared the ticket opens. A fake ticket
// looks and behaves the same but never counts for the Ticket mission.
class PuzzleTicket : public engine::ClonableComponent<PuzzleTicket> {
 public:
  // One screen over one cell; it owns its picture.
  struct TicketScreen {
    engine::Image* screenImage = nullptr;
    int x = 0;
    int y = 0;
    void Destroy();
  };

  // The tickets of the running stage, in creation order.
  static inline std::vector<PuzzleTicket*> tickets;

  puzzle::Cell position;  // top-left cell of the block
  puzzle::Cell size;      // width (columns) and height (rows)
  bool isFakeScreen = false;
  bool isOpened = false;
  std::vector<TicketScreen> screens;  // not yet cleared, in creation order

  // ---- template settings ----
  engine::Ref<engine::Image> ticketImage_Small;
  engine::Ref<engine::Image> ticketImage_Big;
  engine::Ref<engine::Image> prefTicketScreen;         // hidden; each screen is a copy beside it
  engine::Ref<engine::GameObject> ticketScreenEffect;  // copied when a screen clears; none: no copy
  engine::Ref<engine::GameObject> ticketEffect;        // copied when the ticket opens; none: no copy

  void Init(int x, int y, int sizeX, int sizeY, bool isFakeScreen);

  // A set of tiles popped: every unopened ticket clears the screens they popped on.
  static void OnPang(const PangList& pangList);
  void DamageCheck(const PangList& pangList);
  // Unopened tickets that are not fake.
  static int GetRemainCount();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void CopyEffect(engine::GameObject* effect, engine::Vec3 worldPosition);

  bool joined_ = false;
};
