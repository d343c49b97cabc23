#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/Global.h"

namespace Inventory {

// The breeder-experience change event: (level, experience, demanded experience). Subscribing and
// unsubscribing are safe from any thread: the handler list is replaced whole by compare-and-swap,
// and a raise calls the list as it was when the raise began.
class OnExpChanged {
 public:
  using Handler = std::function<void(Global::BreederLevel level, int exp, int demandExp)>;
  using Id = uint64_t;

  Id Subscribe(Handler handler);
  void Unsubscribe(Id id);
  bool HasHandlers() const;
  void Raise(Global::BreederLevel level, int exp, int demandExp) const;

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  using List = std::vector<Entry>;
  std::atomic<std::shared_ptr<const List>> handlers_{std::make_shared<const List>()};
  std::atomic<Id> lastId_{0};
};

}  // namespace Inventory
