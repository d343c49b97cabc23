#pragma once
#include <string>

#include "data/OrderedMap.h"

namespace DB {

// A puzzle stage of the stage list; its id is the decimal stage number.
class Stage {
 public:
  explicit Stage(std::string stageID) : id(std::move(stageID)) {}

  std::string id;
  bool isClear = false;  // run time: won at least once
  OrderedMap<std::string, Stage*> stages;  // no table fills it

  Stage* operator[](const std::string& key) const { return stages.Get(key); }
  void Set(const std::string& key, Stage* stage) { stages.Set(key, stage); }
};

}  // namespace DB
