/*
 * Changes the handler list by copying it, editing the copy and swapping that in, so a list once
 * published is never altered and a raise can walk its snapshot meanwhile.
 */
#include "player/OnExpChanged.h"

#include <algorithm>

namespace Inventory {

OnExpChanged::Id OnExpChanged::Subscribe(Handler handler) {
  const Id id = ++lastId_;
  auto current = handlers_.load();
  std::shared_ptr<const List> next;
  // A failed exchange reloads `current`, so the copy is rebuilt on every try; reusing it would
  // drop another thread's change.
  do {
    auto copy = std::make_shared<List>(*current);
    copy->push_back({id, handler});
    next = std::move(copy);
  } while (!handlers_.compare_exchange_weak(current, next));
  return id;
}

void OnExpChanged::Unsubscribe(Id id) {
  auto current = handlers_.load();
  std::shared_ptr<const List> next;
  do {
    auto copy = std::make_shared<List>(*current);
    std::erase_if(*copy, [id](const Entry& e) { return e.id == id; });
    next = std::move(copy);
  } while (!handlers_.compare_exchange_weak(current, next));
}

bool OnExpChanged::HasHandlers() const { return !handlers_.load()->empty(); }

// A handler unsubscribed during a raise may still be called by it.
void OnExpChanged::Raise(Global::BreederLevel level, int exp, int demandExp) const {
  const auto snapshot = handlers_.load();
  for (const Entry& entry : *snapshot) entry.handler(level, exp, demandExp);
}

}  // namespace Inventory
