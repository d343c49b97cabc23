#include "tools/content/TableChecker.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/EnumNames.h"
#include "engine/Quoted.h"
#include "engine/Saturating.h"

namespace names = ContentNames;

namespace {

using Global::Grade;
using engine::Quoted;

// Grades that some row of a chance table can give: the draw rolls r in [0, 100], so Common is
// possible whenever the other three leave any room, and r = 100 itself reads Common.
std::set<Grade> DrawableGrades() {
  // The union over all egg grades: one row that can give a grade is enough to include it.
  std::set<Grade> grades;
  for (const auto& [eggGrade, chances] : DB::nublingProbability) {
    if (chances.legendProbability > 0) grades.insert(Grade::Legend);
    if (chances.epicProbability > 0) grades.insert(Grade::Epic);
    if (chances.rareProbability > 0) grades.insert(Grade::Rare);
    // With legend 0, epic 0 and rare 100 the sum is exactly 100 and Common is still included, for
    // the roll of 100 itself.
    if (chances.legendProbability + chances.epicProbability + chances.rareProbability <= 100) grades.insert(Grade::Common);
  }
  return grades;
}

// Accepts "0" and "27", refuses "", "07" and "+7". Nine digits at most keep the number within a
// 32-bit int.
bool IsCanonicalDecimal(std::string_view id) {
  if (id.empty() || id.size() > 9) return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return id == "0" || id.front() != '0';
}

// The advert double of a gift reads these words out of picture names, so a furniture picture
// carrying one would make a furniture gift count as an item.
constexpr std::string_view kGiftKeywords[] = {"gem", "milk", "bomb", "drink", "shoes", "common", "rare", "epic", "legend"};

// Changes only ASCII letters and ignores the locale; the bytes of other characters pass through
// untouched.
std::string Lowered(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

void TableChecker::Problem(std::string_view table, int line, const std::string& message) {
  report_.Problem(lines_.File(table), line, message);
}

void TableChecker::Run() {
  CheckRooms();
  CheckGradeChances();
  CheckRoomGrades();
  CheckLevelTables();
  CheckObtainTables();
  CheckStageList();
  CheckShop();
  CheckPoses();
  CheckIds();
}

void TableChecker::CheckRooms() {
  const std::string defaultRoom(names::defaultRoom);
  const DB::Room* first = DB::room.Get(defaultRoom);
  if (!first) {
    Problem(names::roomTable, 0, "the default room " + Quoted(defaultRoom) + " is missing");
  } else if (first->precedRoom) {
    Problem(names::roomTable, lines_.Find(names::roomTable, 0, defaultRoom),
            Quoted(defaultRoom) + " must be open from the start: it may have no preceding room");
  }
  for (const auto& [id, room] : DB::room) {
    const int line = lines_.Find(names::roomTable, 0, id);
    // The rate is a fraction, shown as a percentage: 1 passes, while 0 and 1.2 are reported, the
    // latter as 120%.
    if (room->precedRoom && !(room->precedCollectRate > 0 && room->precedCollectRate <= 1)) {
      Problem(names::roomTable, line, "room " + Quoted(id) + " opens at " + std::to_string(room->precedCollectRate * 100) +
                                          "% of its predecessor, outside (0, 100]");
    }
    // Following predecessors must end at a room that is open from the start; a cycle could only be
    // opened with gems.
    std::set<const DB::Room*> seen;
    // The walk ends at null for a sound chain, or stops on the first room met twice, leaving
    // `step` set. With A after B and B after A, starting at A, the second visit to A stops it. A
    // room that merely leads into a cycle is reported too.
    const DB::Room* step = room;
    while (step && seen.insert(step).second) step = step->precedRoom;
    if (step) Problem(names::roomTable, line, "room " + Quoted(id) + " sits in a cycle of preceding rooms");
  }
}

void TableChecker::CheckGradeChances() {
  auto checkRow = [&](std::string_view table, std::string_view key, const DB::GradeChances& c) {
    const int line = lines_.Find(table, 0, key);
    // The sum alone is not enough, since -10 and 110 also make 100, hence the separate test for
    // negatives. The small tolerance absorbs float rounding in fractional chances.
    const float sum = c.commonProbability + c.rareProbability + c.epicProbability + c.legendProbability;
    if (std::min({c.commonProbability, c.rareProbability, c.epicProbability, c.legendProbability}) < 0)
      Problem(table, line, std::string(key) + ": a chance is negative");
    if (std::abs(sum - 100.0f) > 1e-3f) Problem(table, line, std::string(key) + ": the chances add up to " + std::to_string(sum) + ", not 100");
  };
  for (Grade grade : {Grade::Common, Grade::Rare, Grade::Epic, Grade::Legend}) {
    const std::string name(Global::EnumName(grade));
    if (const auto* row = DB::nublingProbability.Find(grade))
      checkRow(names::nublingProbabilityTable, name, *row);
    else
      Problem(names::nublingProbabilityTable, 0, "no row for " + name + " eggs, which can be hatched");
  }
  // Goes through the enum rather than the table, so a level without a row is noticed.
  for (const auto& [level, name] : Global::EnumMembers<Global::BreederLevel>()) {
    if (const auto* row = DB::refillEgg.Find(level))
      checkRow(names::eggRefillTable, name, *row);
    else
      Problem(names::eggRefillTable, 0, "no row for the breeder level " + std::string(name));
  }
}

void TableChecker::CheckRoomGrades() {
  // Each room is measured against the same wanted set: if some egg can give Epic, a room holding
  // only Common and Rare gets a problem for Epic.
  const std::set<Grade> wanted = DrawableGrades();
  for (const auto& [id, room] : DB::room) {
    std::set<Grade> held;
    for (const auto& [nublingID, nubling] : room->nublings) held.insert(nubling->grade);
    for (Grade grade : wanted) {
      if (held.contains(grade)) continue;
      Problem(names::roomTable, lines_.Find(names::roomTable, 0, id),
              "room " + Quoted(id) + " has no " + std::string(Global::EnumName(grade)) +
                  " Nubling, but its eggs can hatch one");
    }
  }
}

void TableChecker::CheckLevelTables() {
  // The breeder levels chain in file order and stop at Master by name: all five, in order.
  size_t index = 0;
  int previousDemand = 0;
  for (const auto& [level, row] : DB::levelTable) {
    const std::string_view name = Global::EnumName(level);
    const int line = lines_.Find(names::expTable, 0, name);
    // The size test comes first, so surplus rows never index past the enum. The demand rule skips
    // the first row and lets equal demands pass: 100 then 100 is accepted, 100 then 80 is not.
    if (index >= Global::EnumMembers<Global::BreederLevel>().size() ||
        level != Global::EnumMembers<Global::BreederLevel>()[index].first)
      Problem(names::expTable, line, "rows must be Beginner, Junior, Senior, Professional, Master in that order");
    else if (index > 0 && (row->demandExp <= 0 || row->demandExp < previousDemand))
      Problem(names::expTable, line, std::string(name) + ": the experience to reach a level must be positive and not fall");
    previousDemand = row->demandExp;
    ++index;
  }
  // The loop sees only rows that exist, so a table that stops early but in order is caught here.
  if (DB::levelTable.size() != Global::EnumMembers<Global::BreederLevel>().size())
    Problem(names::expTable, 0, "needs exactly the five breeder levels");

  // Affection levels rise by one and are looked up by number; hearts allow at most five levels
  // above 0, and the characteristics need levels 1-4.
  int expected = 0;
  // Reset, or the first affection row would be compared with the last breeder level's demand.
  previousDemand = 0;
  for (const auto& [level, row] : DB::affectionTable) {
    const int line = lines_.Find(names::affectionTable, 0, std::to_string(level));
    // `expected` counts rows and does not resume from the level found, so 0, 1, 3, 4 reports both
    // 3 and 4.
    if (level != expected) Problem(names::affectionTable, line, "levels must run 0, 1, 2, ... in order; found " + std::to_string(level));
    if (row->demandExp < previousDemand) Problem(names::affectionTable, line, "the demand must not fall as the level rises");
    previousDemand = row->demandExp;
    ++expected;
  }
  // Levels start at 0, so five rows give a top of 4 and six give 5; an empty table gives -1 and is
  // reported.
  const int top = static_cast<int>(DB::affectionTable.size()) - 1;
  if (top < 4 || top > 5) Problem(names::affectionTable, 0, "the top affection level must be 4 or 5, not " + std::to_string(top));
}

void TableChecker::CheckObtainTables() {
  using Global::ObtainAffection;
  using Global::ObtainExp;
  for (const auto& [key, name] : Global::EnumMembers<ObtainExp>())
    if (key != ObtainExp::RoomComplete && !DB::obtainExp.Contains(key))
      Problem(names::obtainExpTable, 0, "no amount for " + std::string(name) + ", which the game grants");
  for (const auto& [key, name] : Global::EnumMembers<ObtainAffection>()) {
    const int* amount = DB::obtainAffection.Find(key);
    if (!amount) {
      Problem(names::obtainAffectionTable, 0, "no amount for " + std::string(name));
      continue;
    }
    // Losses are shown as "-n" with the absolute value, so they must be written negative.
    const bool loss = key == ObtainAffection::NeglectNubling || key == ObtainAffection::QuizWrong ||
                      key == ObtainAffection::QuizHugeWrong;
    // Zero counts as a gain: it passes for a gain but is reported for the three losses.
    if (loss != (*amount < 0))
      Problem(names::obtainAffectionTable, lines_.Find(names::obtainAffectionTable, 0, name),
              std::string(name) + " " + std::to_string(*amount) + ": losses must be negative and gains positive");
  }
}

void TableChecker::CheckStageList() {
  if (DB::stage.empty()) Problem(names::stageListTable, 0, "no stage is enabled");
  for (const auto& [id, stage] : DB::stage)
    if (!IsCanonicalDecimal(id))
      Problem(names::stageListTable, lines_.Find(names::stageListTable, 0, id),
              "stage id " + Quoted(id) + " must be a plain decimal number, or its clear is never recorded");
}

void TableChecker::CheckShop() {
  using Type = DB::ShopItem::Type;
  // Shared by all tabs, so an id repeated in another tab is reported as well, at its later row.
  std::set<std::string> seen;
  for (std::string_view tab : names::shopTabs) {
    const std::string table = std::string(names::shopTablePrefix) + std::string(tab);
    const std::vector<DB::ShopItem>* items = DB::shopItems.Find(std::string(tab));
    if (!items || items->empty()) {
      Problem(table, 0, "the tab sells nothing");
      continue;
    }
    for (const DB::ShopItem& item : *items) {
      const int line = lines_.Find(table, 0, item.itemID);
      // Count and bonus are judged together, so 0 plus a bonus of 5 still grants something.
      const int granted = engine::SaturatingAdd(item.itemCount, item.bonusCount);
      const std::string what = "item " + Quoted(item.itemID);
      if (!seen.insert(item.itemID).second) Problem(table, line, what + " is listed twice, so its phrases would be shared");
      if (item.itemType == Type::AffectionBoost) Problem(table, line, what + ": an AffectionBoost does nothing when taken");
      if (item.itemType == Type::Care && granted <= 0)
        Problem(table, line, what + ": a care service needs a positive length in seconds");
      // Here the count is a factor and the bonus a duration, so their sum means nothing: a factor
      // of 1 with a long duration is reported though `granted` is positive.
      if (item.itemType == Type::ExpBoost && (item.itemCount < 2 || item.bonusCount <= 0))
        Problem(table, line, what + ": an ExpBoost needs a factor of 2 or more and a positive duration");
      if (item.itemType != Type::Care && item.itemType != Type::ExpBoost && granted <= 0)
        Problem(table, line, what + " grants nothing");
      if (item.priceType == DB::ShopItem::PriceType::Gem && item.price <= 0)
        Problem(table, line, what + ": a gem price must be positive");
    }
  }
}

void TableChecker::CheckPoses() {
  std::vector<std::string> careIDs;
  if (const auto* care = DB::shopItems.Find("Care"))
    for (const DB::ShopItem& item : *care)
      if (item.itemType == DB::ShopItem::Type::Care) careIDs.push_back(item.itemID);
  for (const auto& [id, room] : DB::room) {
    const int line = lines_.Find(names::roomTable, 0, id);
    // The resident's poses are stored under the room's own id.
    const DB::Room::Poses* own = room->character.Find(id);
    if (!own || own->empty()) Problem(names::roomTable, line, "room " + Quoted(id) + " has no pose for its resident character");
    for (const std::string& careID : careIDs) {
      const DB::Room::Poses* poses = room->babysitter.Find(careID);
      if (!poses || poses->empty())
        Problem(names::careTable, 0, "the babysitter " + Quoted(careID) + " has no pose in room " + Quoted(id));
    }
    // The reverse of the loop above: poses whose id is not sold as care. The row is found by two
    // columns, care id and room id, because one babysitter can have rows for several rooms.
    for (const auto& [careID, poses] : room->babysitter)
      if (std::find(careIDs.begin(), careIDs.end(), careID) == careIDs.end())
        Problem(names::careTable, lines_.Find(names::careTable, {{0, careID}, {1, id}}),
                Quoted(careID) + " is no care item of the shop");
  }
}

void TableChecker::CheckIds() {
  for (const auto& [id, furniture] : DB::furniture) {
    const std::string lower = Lowered(id);
    // Matches anywhere inside the id, so "ArrangementVase" is reported for "gem". The loop does
    // not stop at the first hit, so an id holding two of the words gives two problems.
    for (std::string_view word : kGiftKeywords)
      if (lower.find(word) != std::string::npos)
        Problem(names::furnitureTable, lines_.Find(names::furnitureTable, 0, id),
                "furniture id " + Quoted(id) + " contains " + Quoted(word) + ", which makes its gift look like an item");
  }
}
