#include <gtest/gtest.h>


#include <optional>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "engine/SaveStore.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TempDir.h"

namespace {

const std::vector<std::string> kIdentifiers = {"Inventory_Nubling", "Care Gift", "GemRemain"};

// A value whose every part depends on its counter, so a document mixing two writes is caught.
nlohmann::json ValueFor(long long counter) {
  std::string payload;
  payload.reserve(96 * 1024);
  // One part repeated: cheap to build, so the child spends its time saving, not preparing.
  const std::string part = std::to_string(counter * 7919) + ",";
  while (payload.size() < 96 * 1024) payload += part;
  return {{"counter", counter}, {"payload", payload}};
}

// The counter of the document on disk, read without the store (which would move a bad one aside);
// -1 when there is none yet. Fails the test when the document is torn or mixed.
long long CounterOnDisk(const engine::SaveStore& store, const std::string& identifier) {
  std::ifstream in(store.DocumentPath(identifier), std::ios::binary);
  if (!in) return -1;
  std::stringstream text;
  text << in.rdbuf();
  const auto document = nlohmann::json::parse(text.str(), nullptr, false);
  EXPECT_FALSE(document.is_discarded()) << identifier << " is torn";
  if (document.is_discarded()) return -2;
  const long long counter = document["value"]["counter"].get<long long>();
  EXPECT_EQ(document["value"], ValueFor(counter)) << identifier << " mixes two writes";
  return counter;
}

// Killing the game at any moment of a long series of saves leaves every document either as it was
// or as it was last written: never torn, never half of each; saved one by one or in batches. The
// documents of a batch are moreover all of the same batch once the next run has looked at them.
class SaveStoreCrash : public ::testing::TestWithParam<bool> {};

TEST_P(SaveStoreCrash, KillsInTheMiddleOfSavesNeverTearADocument) {
  const bool batched = GetParam();
  testsupport::TempDir dir;
  engine::SaveStore store(dir.path());
  std::mt19937 random(20261223);
  std::map<std::string, long long> lastSeen;
  long long nextCounter = 0;
  int killedWhileWriting = 0;
  for (int run = 0; run < 60; ++run) {
    ASSERT_TRUE(testsupport::RunUntilKilled(
        [&](const std::function<void()>& started) {
          auto saveAll = [&](long long counter) {
            std::optional<engine::SaveStore::Batch> batch;
            if (batched) batch.emplace(store);
            for (const std::string& id : kIdentifiers) store.Save(id, ValueFor(counter));
          };
          saveAll(nextCounter);
          started();
          for (long long counter = nextCounter + 1;; ++counter) saveAll(counter);
        },
        random));

    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      killedWhileWriting += entry.path().string().find(".tmp-") != std::string::npos ? 1 : 0;
    // The next run's first look at the folder finishes a batch the kill cut through.
    engine::SaveStore(dir.path()).Read(kIdentifiers[0]);
    std::set<long long> counters;
    for (const std::string& id : kIdentifiers) {
      const long long counter = CounterOnDisk(store, id);
      counters.insert(counter);
      ASSERT_GE(counter, lastSeen.contains(id) ? lastSeen[id] : -1) << id << " went back";
      lastSeen[id] = counter;
      nextCounter = std::max(nextCounter, counter + 1);
    }
    EXPECT_FALSE(std::filesystem::exists(store.QuarantinePath(kIdentifiers[0])));
    // A batch lands whole: its documents all hold the same write.
    if (batched) {
      EXPECT_EQ(counters.size(), 1u) << "run " << run;
    }
  }
  // The kills did land in the middle of writes, not only between them.
  EXPECT_GT(killedWhileWriting, 0);
  EXPECT_GT(nextCounter, 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveStoreCrash, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Batched" : "OneByOne"; });

}  // namespace
