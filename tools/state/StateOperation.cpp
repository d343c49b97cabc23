/*
 * Turns the words of a state console command into operations that can be run later.
 * SplitOperations cuts the words at commas, and ParseOperation looks a name up in a fixed table,
 * checks the argument count and has the table entry read the arguments into a closure. Parsing
 * changes no player state; that happens when the closure is called. A whole list can therefore be
 * checked before its first operation takes effect.
 */
#include "tools/state/StateOperation.h"

#include <charconv>
#include <map>
#include <optional>

#include "data/DB.h"
#include "data/EnumNames.h"
#include "player/Inventory.h"
#include "tools/state/StateReport.h"

namespace state_console {

namespace {

using Json = nlohmann::ordered_json;
using Runner = std::function<Json()>;

// The arguments of one operation, read by kind; the first bad one is remembered as the error.
class Args {
 public:
  // Keeps a reference, so the strings must outlive the reader. The runners copy out what they need
  // and never hold on to the reader itself.
  explicit Args(const std::vector<std::string>& args) : args_(args) {}

  // The 32-bit limits are checked on the wider value, so the cast cannot cut anything off.
  int Int(size_t i) { return static_cast<int>(Number(i, INT32_MIN, INT32_MAX, "a whole number")); }
  // Within a century either way: the clock itself only spans a few.
  long long Seconds(size_t i) {
    // The product is 3,153,600,000, too large for a 32-bit int; the LL on the first factor makes
    // the whole multiplication 64-bit.
    constexpr long long kCentury = 100LL * 365 * 24 * 3600;
    return Number(i, -kCentury, kCentury, "a number of seconds within a century");
  }
  const std::string& Text(size_t i) { return args_[i]; }

  template <class E>
  E Enum(size_t i, const char* what) {
    // On an unknown name the error is noted and a default value returned only so that the builder
    // can finish. ParseOperation then throws the runner away.
    if (auto value = Global::ParseEnum<E>(args_[i])) return *value;
    Bad(i, std::string("a ") + what + " name");
    return E{};
  }

  template <class Record>
  Record* Id(size_t i, const OrderedMap<std::string, Record*>& map, const char* what) {
    // A failed lookup returns null, and runners dereference the record without a test. That holds
    // because a runner built with an error is not handed out.
    Record* record = map.Get(args_[i]);
    if (!record) Bad(i, std::string("a ") + what + " id of the tables");
    return record;
  }

  const std::optional<std::string>& error() const { return error_; }

 private:
  long long Number(size_t i, long long min, long long max, const char* what) {
    const std::string& text = args_[i];
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number within the range: "12x" stops at the x, "+5" is refused
    // because from_chars takes no plus sign, and a number too big for long long sets ec.
    if (ec != std::errc{} || ptr != text.data() + text.size() || text.empty() || value < min || value > max) {
      Bad(i, what);
      return 0;
    }
    return value;
  }
  void Bad(size_t i, const std::string& what) {
    // Later errors are dropped, so the message names one argument. Positions are shown from 1: a
    // bad "x" at index 1 reads: argument 2 must be a whole number, not "x".
    if (!error_) error_ = "argument " + std::to_string(i + 1) + " must be " + what + ", not \"" + args_[i] + "\"";
  }

  const std::vector<std::string>& args_;
  std::optional<std::string> error_;
};

Json Name(std::string_view name) { return std::string(name); }

using Grade = Global::Grade;
using Item = Global::ItemType;

// One table entry. `argCount` is compared before `build` is called, which is what lets the
// builders index the arguments without checking; `usage` is shown when the count is wrong.
struct Spec {
  size_t argCount;
  std::string usage;
  std::function<Runner(Args&)> build;
};

// Built on first use and kept for the life of the process. In each entry the outer lambda reads
// the arguments at parse time and the inner one calls the inventory at run time. To add an
// operation, read every argument in the outer lambda, or its errors will come too late to be
// reported. Operations with no result return an empty Json, which prints as null.
const std::map<std::string, Spec>& Specs() {
  static const std::map<std::string, Spec> specs = {
      {"AddGem", {1, "AddGem N", [](Args& a) -> Runner { return [n = a.Int(0)] { Inventory::AddGem(n); return Json(); }; }}},
      {"UsingGem", {1, "UsingGem N", [](Args& a) -> Runner { return [n = a.Int(0)] { return Json(Inventory::UsingGem(n)); }; }}},
      {"AddEgg",
       {2, "AddEgg GRADE N", [](Args& a) -> Runner {
          return [g = a.Enum<Grade>(0, "Grade"), n = a.Int(1)] { Inventory::AddEgg(g, n); return Json(); };
        }}},
      {"UsingEgg",
       {1, "UsingEgg GRADE", [](Args& a) -> Runner {
          return [g = a.Enum<Grade>(0, "Grade")] { return Json(Inventory::UsingEgg(g)); };
        }}},
      {"RefillEgg", {0, "RefillEgg", [](Args&) -> Runner { return [] { return Name(Global::EnumName(Inventory::RefillEgg())); }; }}},
      {"AddItem",
       {2, "AddItem TYPE N", [](Args& a) -> Runner {
          return [t = a.Enum<Item>(0, "ItemType"), n = a.Int(1)] { Inventory::AddItem(t, n); return Json(); };
        }}},
      {"UsingItem",
       {1, "UsingItem TYPE", [](Args& a) -> Runner {
          return [t = a.Enum<Item>(0, "ItemType")] { return Json(Inventory::UsingItem(t)); };
        }}},
      {"AddBoost",
       {2, "AddBoost M SECONDS", [](Args& a) -> Runner {
          return [m = a.Int(0), s = a.Int(1)] { Inventory::AddBoost(m, s); return Json(); };
        }}},
      {"AddBreederExp",
       {1, "AddBreederExp N", [](Args& a) -> Runner { return [n = a.Int(0)] { Inventory::AddBreederExp(n); return Json(); }; }}},
      {"LevelUp", {0, "LevelUp", [](Args&) -> Runner { return [] { return Json(Inventory::LevelUp()); }; }}},
      {"DrawNubling",
       {1, "DrawNubling GRADE", [](Args& a) -> Runner {
          return [g = a.Enum<Grade>(0, "Grade")] {
            const DB::Nubling* drawn = Inventory::Nubling::DrawNubling(g).nubling;
            // A draw that yields nothing gives null rather than an id.
            return drawn ? Json(drawn->id) : Json();
          };
        }}},
      {"Collect",
       {1, "Collect ID", [](Args& a) -> Runner {
          return [n = a.Id(0, DB::nubling, "Nubling")] { return Json(Inventory::Nubling::Collect(*n)); };
        }}},
      {"AddAffection",
       {2, "AddAffection ID N", [](Args& a) -> Runner {
          return [n = a.Id(0, DB::nubling, "Nubling"), v = a.Int(1)] {
            Inventory::Nubling::AddAffection(*n, v, true);
            return Json();
          };
        }}},
      {"AffectionLevelUp",
       {1, "AffectionLevelUp ID", [](Args& a) -> Runner {
          return [n = a.Id(0, DB::nubling, "Nubling")] { return Json(Inventory::Nubling::AffectionLevelUp(*n)); };
        }}},
      {"GetGift",
       {1, "GetGift ID", [](Args& a) -> Runner {
          return [n = a.Id(0, DB::nubling, "Nubling")] { return Json(Inventory::Nubling::GetGift(*n, 1, false)); };
        }}},
      {"UpdateNeglect", {0, "UpdateNeglect", [](Args&) -> Runner { return [] { Inventory::Nubling::UpdateNeglect(); return Json(); }; }}},
      {"SetCare",
       {2, "SetCare ID SECONDS", [](Args& a) -> Runner {
          std::optional<std::string> id;
          // The word "none" becomes an empty optional. Other text is passed on as it stands,
          // without the table lookup that Collect and its like make.
          if (a.Text(0) != "none") id = a.Text(0);
          return [id, s = a.Int(1)] { Inventory::SetCare(id, s); return Json(); };
        }}},
      {"UpdateCare", {0, "UpdateCare", [](Args&) -> Runner { return [] { Inventory::UpdateCare(); return Json(); }; }}},
      {"UseCoupon",
       {1, "UseCoupon CODE", [](Args& a) -> Runner {
          return [code = a.Text(0)] { return Name(Global::EnumName(Inventory::UseCoupon(code))); };
        }}},
      {"OpenRoom",
       {1, "OpenRoom ID", [](Args& a) -> Runner {
          return [r = a.Id(0, DB::room, "room")] { return Json(Inventory::Room::Open(*r)); };
        }}},
      {"ClearStage",
       {1, "ClearStage ID", [](Args& a) -> Runner {
          return [s = a.Id(0, DB::stage, "stage")] { return Json(Inventory::Stage::Clear(*s)); };
        }}},
      {"AddEpisode",
       {1, "AddEpisode ID", [](Args& a) -> Runner {
          // The episode is taken as plain text, so an unknown id is not caught while parsing.
          return [episode = a.Text(0)] { return Json(Inventory::Webtoon::Add(episode)); };
        }}},
      {"advance",
       {1, "advance SECONDS", [](Args& a) -> Runner {
          // Negative values pass the range check too, so the clock can be asked to move either
          // way.
          return [s = a.Seconds(0)] {
            engine::WallClock::Advance(std::chrono::seconds(s));
            return Json();
          };
        }}},
      {"background", {0, "background", [](Args&) -> Runner { return [] { Inventory::Save(); return Json(); }; }}},
      {"show", {0, "show", [](Args&) -> Runner { return [] { return StateReport(); }; }}},
  };
  return specs;
}

}  // namespace

// Returns the operation, or a message in its place. The checks run in a fixed order: name,
// argument count, then the arguments themselves. The count must come before the build, since the
// builders index straight into `args`.
std::variant<StateOperation, std::string> ParseOperation(const std::string& name, const std::vector<std::string>& args) {
  auto spec = Specs().find(name);
  if (spec == Specs().end()) return "unknown operation \"" + name + "\"";
  if (args.size() != spec->second.argCount)
    return name + " takes " + std::to_string(spec->second.argCount) + " argument(s): " + spec->second.usage;
  Args reader(args);
  Runner run = spec->second.build(reader);
  // Must follow the build, which is what fills in the error. Until this test passes, `run` may
  // hold a null record or a default value and must not be called.
  if (reader.error()) return name + ": " + *reader.error();
  return StateOperation{name, args, std::move(run)};
}

// The comma has to be a word of its own: AddGem 5 , show gives two operations, while "5," stays a
// single argument.
std::vector<std::vector<std::string>> SplitOperations(const std::vector<std::string>& words) {
  std::vector<std::vector<std::string>> operations;
  std::vector<std::string> current;
  for (const std::string& word : words) {
    if (word == ",") {
      operations.push_back(std::move(current));
      // A moved-from vector has no promised content, so it is cleared before it is filled again.
      current.clear();
    } else {
      current.push_back(word);
    }
  }
  // With no words at all the result is empty. Once a comma has been seen the last group is kept
  // even when it is empty, so "show ," gives two groups, the second without words.
  if (!current.empty() || !operations.empty()) operations.push_back(std::move(current));
  return operations;
}

}  // namespace state_console
