/*
 * Checks the game's tables, texts and pictures against the rules that play relies on, and gathers
 * the problems as lines of text instead of stopping at the first. CheckAll runs the checks; they
 * read the loaded store, except where the raw table files or the server seed are parsed again. The
 * Require helpers test one reference each, be it a text, picture, item, list or ability parameter,
 * and report through Fail, which appends to the shared problems_. Several checks compare the size
 * of problems_ before and after a helper to learn whether a row's lists can be read any further.
 */
#include "content/content_check.h"

#include <fmt/format.h>

#include <boost/mp11/algorithm.hpp>
#include <regex>

#include "battle/field/drop_item.h"
#include "battle/field/object_manager.h"
#include "battle/run/background_manager.h"
#include "engine/anim/skeleton_data.h"
#include "engine/text/term_table.h"
#include "engine/text/utf8.h"
#include "foundation/data/extension_methods.h"
#include "foundation/data/localization.h"
#include "foundation/data/table_list.h"
#include "foundation/data/table_reader.h"
#include "foundation/data/utilities.h"
#include "foundation/save/save_records.h"

namespace pellido {
namespace {

template <class Row>
std::vector<int> Keys(const TableOf<Row>& table) {
  std::vector<int> keys;
  for (const auto& [key, row] : table) keys.push_back(key);
  return keys;
}

}  // namespace

// Collects the distinct argument numbers a text uses, with or without a format after a colon. "{0}
// of {1:N0}, {0} left" gives {0, 1}: the set merges the repeat, and the first capture group keeps
// only the digits.
std::set<int> Placeholders(const std::string& text) {
  // Static, because building a regex is costly and this runs for each language of each required
  // text.
  static const std::regex placeholder(R"(\{(\d+)(:[^}]*)?\})");
  std::set<int> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
       ++match)
    found.insert(std::stoi((*match)[1]));
  return found;
}

// A new check takes effect only once it is called from here or from another check. CheckShopGoods
// and CheckNickname are not in the list because CheckShop and CheckConfiguration call them.
void ContentCheck::CheckAll() {
  CheckRawTables();
  CheckAllTexts();
  CheckConfiguration();
  CheckLevels();
  CheckFloors();
  CheckDrops();
  CheckPerks();
  CheckPerkIcons();
  CheckWeaponPerks();
  CheckAbilityAmounts();
  CheckEnemies();
  CheckEquipment();
  CheckShop();
  CheckGrowth();
  CheckSkins();
  CheckAttendance();
  CheckMissions();
  CheckEvent();
  CheckSeasons();
  CheckItemTexts();
  CheckStartupTexts();
  CheckCodeTexts();
  CheckKoreanMarkers();
  CheckSounds();
  CheckStory();
  CheckPrologue();
  CheckTutorialFloor();
}

// The battle tutorial's script spawns by hand and collects only the first germ's pickup: it needs that germ in wave
// 1 and 2, a boss in wave 3, and one sure experience drop that reaches the first perk level. Any other drop would lie
// on the arena uncollected, or list loot on the result that a tutorial never credits.
void ContentCheck::CheckTutorialFloor() {
  constexpr int kFirstGerm = 10001;
  for (int wave = 1; wave <= 3; ++wave) {
    // A missing wave is reported and skipped, since the tests below read through the row.
    const FloorData* row = store_.GetFloorData(0, wave);
    if (!row) {
      Fail("Floor", wave, "Wave", "the battle tutorial needs floor 0 with waves 1 to 3");
      continue;
    }
    if (wave < 3 && (row->EnemyList().empty() || row->EnemyList().front().Index != kFirstGerm))
      Fail("Floor", row->Index, "EnemyDex", "the tutorial's germs are the first kind");
    if (wave == 3 && (row->BossList().empty() || row->Type != eFloorType::FinalBoss))
      Fail("Floor", row->Index, "BossDex", "the tutorial ends on a final boss");
  }
  // The key is floor, wave and enemy, so this is what the first germ drops in wave 1 of floor 0.
  // Only the front row is judged, and it must be the sure experience drop.
  const auto first = store_.GetFloorDropItem(0, 1, kFirstGerm);
  const PerformanceLevelData* level1 = store_._DicPerformanceLevelData.Find(1);
  // The order matters: the empty test guards front(), and the test of level1 guards the read of
  // its Exp. The amount must lie above the level's need, not just reach it: with Exp 10 a drop of
  // 10 fails and 11 passes.
  if (first.empty() || !DropItem::IsExperience(first.front()->DropType) || first.front()->Percentage < 100 || !level1 ||
      static_cast<int>(first.front()->DropParam) <= level1->Exp)
    Fail("Floor_DropItem", 1001, "DropParam", "the first germ must always drop experience past perk level 1");
  // Floor 0 may hold drop rows for the first germ in wave 1 alone. A row for the same germ in wave
  // 2 is a problem too.
  for (const auto& [key, row] : store_._DicFloorDropItemData) {
    if (row.Floor == 0 && (row.Wave != 1 || row.EnemyIndex != kFirstGerm))
      Fail("Floor_DropItem", key, "Floor", "the tutorial drops nothing but its first pickup");
  }
  if (!store_._DicFloorInfoData.Find(0)) Fail("Floor_Info", 0, "Floor", "the tutorial's floor needs its row");
}

// True if the wave lists the enemy among its germs or its bosses. CheckFloors asks this wave by
// wave to find drop rows that can never apply.
bool ContentCheck::IsFielded(const FloorData& wave, int enemy) {
  const auto is = [&](const auto& entry) { return entry.Index == enemy; };
  return std::ranges::any_of(wave.EnemyList(), is) || std::ranges::any_of(wave.BossList(), is);
}

// A kill without a drop row pays nothing, not even experience: every enemy that can die in a wave needs rows there,
// those of the wave itself and the germs left over since the last boss's entrance cleared the field.
void ContentCheck::CheckDrops() {
  for (const auto& [key, row] : store_._DicFloorData) {
    if (row.Floor == 0) continue;  // the battle tutorial's, which CheckTutorialFloor holds to rules of its own
    // Walks back from the row's own wave to gather the germs that may still be alive in it. With a
    // boss in wave 5, the row of wave 7 looks at waves 7, 6 and 5 and then stops; waves 1 to 4 no
    // longer matter.
    for (int w = row.Wave; w >= 1; --w) {
      const FloorData* earlier = store_.GetFloorData(row.Floor, w);
      if (!earlier) break;
      for (const auto* list : {&earlier->EnemyList(), &earlier->BossList()}) {
        // An earlier wave's boss is left out; a boss needs drop rows just for its own wave.
        if (w < row.Wave && list == &earlier->BossList()) continue;
        for (const FloorEnemyData& enemy : *list) {
          if (store_.GetFloorDropItem(row.Floor, row.Wave, enemy.Index).empty())
            Fail("Floor_DropItem", key, "EnemyIndex",
                 fmt::format("enemy {} of wave {} can die in wave {} but drops nothing there", enemy.Index, w,
                             row.Wave));
        }
      }
      // Tested after the lists, so the germs that enter together with a boss are still covered
      // before the walk ends.
      const bool isBossWave = earlier->Type == eFloorType::MidBoss || earlier->Type == eFloorType::FinalBoss;
      if (isBossWave) break;  // its boss's entrance cleared the field of the waves before
    }
  }
  for (const auto& [key, row] : store_._DicFloorInfoData) {
    // Background is an index into the arena's colour sets, so the highest valid value is the count
    // less one.
    if (row.Background < 0 || row.Background >= BackgroundManager::ColourSetCount())
      Fail("Floor_Info", key, "Background", "no such colour set in the arena");
  }
  for (const auto& [key, row] : store_._DicFloorFieldItemData) {
    // The upper bound is excluded here: 1 to 2 always gives 1, and 1 to 1 is an empty range. Enemy
    // drops in CheckFloors follow another rule, where equal bounds are accepted.
    if (row.DropType == eDropItem::GetItem && row.ItemMaxAmount <= row.ItemMinAmount)
      Fail("Floor_FieldItem", key, "ItemMaxAmount", "must lie above the minimum, which it excludes");
    if (row.Limit <= 0) Fail("Floor_FieldItem", key, "Limit", "no pickup could ever lie on the field");
  }
}

// Adds one line such as "Floor 1002 Timer: the next wave must start later" and returns, so the
// caller goes on. A check that cannot go on must leave by itself, with a return, a break or a
// continue.
void ContentCheck::Fail(std::string_view table, int key, std::string_view column, const std::string& problem) {
  problems_.push_back(fmt::format("{} {} {}: {}", table, key, column, problem));
}

// Requires the term to exist with a non-empty text in each language, using no more values than the
// game passes. The arguments parameter is that number of values: with 3, {0} to {2} are fine and
// {3} is reported.
void ContentCheck::RequireText(std::string_view table, int key, std::string_view column, const std::string& term,
                               int arguments) {
  const auto entry = TermTable::All().find(term);
  // An unknown term ends the check with one line, while a missing language below only moves on to
  // the next one.
  if (entry == TermTable::All().end()) return Fail(table, key, column, "no text " + term);
  for (const char* language : kLanguages) {
    const auto text = entry->second.find(language);
    if (text == entry->second.end() || text->second.empty()) {
      Fail(table, key, column, fmt::format("{} has no {} text", term, language));
      continue;
    }
    for (const int index : Placeholders(text->second)) {
      if (index >= arguments)
        Fail(table, key, column,
             fmt::format("{} ({}) uses {{{}}} but gets {} values", term, language, index, arguments));
    }
  }
}

// Takes the picture without its "art/" folder and ".svg" ending, as in "perk/101001". The part
// before the first slash is the folder, and pictures in the folders listed as pending are let
// through unchecked.
void ContentCheck::RequirePicture(std::string_view table, int key, std::string_view column,
                                  const std::string& picture) {
  const std::string folder = picture.substr(0, picture.find('/'));
  if (kPendingArtFolders.contains(folder)) return;
  if (!Assets::Exists("art/" + picture + ".svg")) Fail(table, key, column, "no picture art/" + picture + ".svg");
}

// Judges an item as a reward or a price: its grade, amount and icon, then whatever its kind needs
// from the index. A row needs no test of its own for an unused slot, because kind None passes at
// once.
void ContentCheck::RequireItem(std::string_view table, int key, std::string_view column, const Item& item) {
  if (item.Type == eItem::None) return;
  // Items other than equipment must share grade 1, since stacks merge only when their grades
  // agree. Equipment carries a real grade, which must have its level row below.
  if (!IsEquipmentKind(item.Type) && item.Grade != 1)
    Fail(table, key, column,
         fmt::format("grade {} of a {} must be 1, or it will not merge", item.Grade, NameOf(item.Type)));
  if (item.Amount <= 0) Fail(table, key, column, "an amount of " + std::to_string(item.Amount));
  if (!ObjectManager::GetItemIcon(item)) Fail(table, key, column, "has no icon");
  if (IsEquipmentKind(item.Type) && !store_._DicEquipmentLevelData.Contains(item.Grade))
    Fail(table, key, column, fmt::format("grade {} has no Equipment_Level row", item.Grade));
  // For these kinds the index has a meaning of its own: an active equipment row, a skin row, or a
  // tool from 0 to 2. Other kinds have no rule for their index here.
  switch (item.Type) {
    case eItem::EquipmentRandomPart: Fail(table, key, column, "a random part piece (14) is never credited"); break;
    case eItem::Equipment:
      if (const EquipmentData* row = store_._DicEquipmentData.Find(item.Index); !row || row->Status != 1)
        Fail(table, key, column, fmt::format("equipment {} is not an active row", item.Index));
      break;
    case eItem::Skin:
      if (!store_._DicSkinData.Contains(item.Index))
        Fail(table, key, column, fmt::format("skin {} has no row", item.Index));
      break;
    case eItem::EventUseItem:
      if (item.Index < 0 || item.Index > 2) Fail(table, key, column, fmt::format("tool {} is not 0 to 2", item.Index));
      break;
    default: break;
  }
}

// Splits the text only to see whether it can be split; the result is dropped.
// std::invalid_argument becomes a problem, while an exception of another type would pass through
// and end the run. Callers that need the list afterwards compare the size of problems_ before and
// after.
void ContentCheck::RequireList(std::string_view table, int key, std::string_view column, const std::string& text) {
  try {
    Utilities::SplitToList(text);
  } catch (const std::invalid_argument& error) {
    Fail(table, key, column, error.what());
  }
}

// The meaning of an ability's parameter depends on its type. Stat abilities name an eUnitStatus
// member, item abilities name an eItem member, and a weapon perk names its weapon; other types
// take any text. The names must match an enum member, so a spelling slip in a table shows up here.
void ContentCheck::RequireAbilityParam(std::string_view table, int key, std::string_view column, eAbilityType type,
                                       const std::string& param) {
  using enum eAbilityType;
  const bool namesStat = type == IncreaseStatusStatic || type == IncreaseStatusPercentage ||
                         type == ApplyAttackStatusStatic || type == ApplyAttackStatusPercentage;
  if (namesStat && !ExtensionMethods::IsEnumName<eUnitStatus>(param))
    Fail(table, key, column, "\"" + param + "\" is not a stat");
  if ((type == AddItem || type == AddItemRandom) && !ExtensionMethods::IsEnumName<eItem>(param))
    Fail(table, key, column, "\"" + param + "\" is not an item kind");
  // This tests only that there is a name, not that the character carries such a weapon.
  if (type == AddWeapon && param.empty()) Fail(table, key, column, "a weapon perk names its weapon");
}

// --- Raw table text: what the reader forgives, the content must not hold.

void ContentCheck::CheckRawTables() {
  // The lambda is instantiated once per table, and the type of its argument tells which record the
  // table holds and whether it is a list of rows or a set of key and value pairs.
  tables::ForEachTable([&](auto table) {
    using Record = typename decltype(table)::Record;
    // Parsed again from the file, because the loaded records no longer show a misspelt column or a
    // key that was left out.
    const Json rows = Json::parse(Assets::Read("DataTables/" + std::string(table.name) + ".json"));
    // Chosen at compile time, so each branch is compiled only for the tables it fits. In a list
    // table each row is an object of columns; in the other kind each row is a pair whose "Key"
    // names a field.
    if constexpr (std::is_same_v<decltype(table), tables::ListTable<Record>>) {
      for (size_t i = 0; i < rows.size(); ++i) {
        // Counted from 1, because a raw row has no parsed key yet. Messages from this branch
        // therefore carry a row number where others carry a key, and say so.
        const int row = static_cast<int>(i) + 1;
        for (const std::string& column : tables::UnknownColumns<Record>(rows[i]))
          Fail(table.name, row, column, "names no field (row number)");
        for (const auto& [column, cell] : rows[i].items()) {
          if (!cell.is_string()) continue;
          const std::string& text = cell.template get_ref<const std::string&>();
          // "1#2" passes, while "#1", "1##2" and "1#" each hold an empty piece. The plain search
          // for "#" comes first, so the regex is built only for texts that contain one.
          if (text.find('#') != std::string::npos && std::regex_search(text, std::regex("(^#|##|#$)")))
            Fail(table.name, row, column, "a \"#\" list with an empty piece (row number)");
        }
      }
    } else {
      for (const std::string& key : tables::UnknownKeys<Record>(rows)) Fail(table.name, 0, key, "names no field");
      // Visits each described public field of the record and looks for a pair with its name. A
      // field added to the struct is thus demanded from the table without a change here, provided
      // it is described to Boost.
      boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
          [&](auto member) {
            const bool named =
                std::ranges::any_of(rows, [&](const Json& pair) { return pair.value("Key", "") == member.name; });
            if (!named) Fail(table.name, 0, member.name, "is missing, so it reads as 0");
          });
    }
  });
}

void ContentCheck::CheckConfiguration() {
  const GlobalConfig& global = store_._GlobalConfigData;
  if (global.MaxAp != 30) Fail("Global", 0, "MaxAp", "a new player starts with 30 energy, so the cap is 30");
  if (global.ApChargeTime <= 0) Fail("Global", 0, "ApChargeTime", "energy must refill");
  // The cost must lie between 1 and the cap. Above the cap even full energy could not pay for a
  // run.
  if (global.PlayApCost <= 0 || global.PlayApCost > global.MaxAp) Fail("Global", 0, "PlayApCost", "out of range");
  // The character's starting perk is looked up at level 1, with the perk and its level packed into
  // one key.
  if (!store_._DicPerformanceInfoData.Contains(PerformanceInfoData::KeyOf(global.DefaultPerformanceIndex, 1)))
    Fail("Global", 0, "DefaultPerformanceIndex", "has no level-1 perk row");
  if (!store_._DicFloorInfoData.Contains(global.LastOpenFloor))
    Fail("Global", 0, "LastOpenFloor", "has no Floor_Info row");
  const StatusData& status = store_._ConfigStatusData;
  if (status.Hp <= 0 || status.MoveSpeed <= 0) Fail("Status", 0, "Hp", "the character needs hit points and speed");
  // An empty word is reported because an empty string is found within any text, so a plain search
  // for it would match each name.
  for (const auto& [key, row] : store_._DicForbidData) {
    if (row.Forbid.empty()) Fail("Forbid", key, "Forbid", "an empty word");
  }
  CheckNickname(SaveData::kDefaultNickname);
}

// A new player's name must be one the name field would accept, or keeping it could never be confirmed.
void ContentCheck::CheckNickname(const std::string& nickname) {
  constexpr int kShortestName = 2, kLongestName = 12;
  // Length counts UTF-16 units: a Hangul syllable or a Latin letter is one, while an emoji outside
  // the basic plane is two. The default name must hold 2 to 12 of them.
  const int length = Utf16Length(nickname);
  if (length < kShortestName || length > kLongestName)
    problems_.push_back(fmt::format("default nickname \"{}\": not 2 to 12 characters", nickname));
  if (store_.ContainsForbidData(nickname))
    problems_.push_back(fmt::format("default nickname \"{}\": holds a forbidden word", nickname));
}

void ContentCheck::CheckLevels() {
  int expected = 1;
  for (const auto& [key, row] : store_._DicLevelData) {
    // Relies on rows arriving in ascending order. The counter moves on by one per row and does not
    // jump over a gap, so keys 1, 2, 4, 5 report both 4 and 5.
    if (key != expected++) Fail("Level", key, "Level", "levels run from 1 without gaps");
    if (row.Exp <= 0) Fail("Level", key, "Exp", "must be above 0");
    // Experience as the reward for a level would feed the very count that earned it, so it is
    // refused along with an empty reward.
    if (row.Type == eItem::None || row.Type == eItem::Exp)
      Fail("Level", key, "Type", "a level's reward is never none or experience");
    RequireItem("Level", key, "Type", row.Item());
  }
  int perkLevel = 1;
  for (const auto& [key, row] : store_._DicPerformanceLevelData) {
    if (key != perkLevel++) Fail("Performance_Level", key, "Level", "levels run from 1 without gaps");
    if (row.Exp <= 0) Fail("Performance_Level", key, "Exp", "must be above 0");
  }
}

void ContentCheck::CheckFloors() {
  const int lastFloor = store_._GlobalConfigData.LastOpenFloor;
  for (int floor = 0; floor <= lastFloor + 1 && floor <= lastFloor; ++floor) {
    // A floor counts as present when its wave 1 exists; the gaps between its later waves are found
    // in the loop over the rows below.
    if (!store_.GetFloorData(floor, 1))
      Fail("Floor", floor * 1000 + 1, "Index", "every floor up to LastOpenFloor has waves");
    if (!store_._DicFloorInfoData.Contains(floor)) Fail("Floor_Info", floor, "Floor", "missing");
  }
  if (!store_.GetFloorData(0, 2))
    Fail("Floor", 2, "Index", "the tutorial floor needs a wave 2, whose zoom opens a run");
  for (const auto& [key, row] : store_._DicFloorData) {
    // Floor 3, wave 12 must have the key 3012.
    if (key != row.Floor * 1000 + row.Wave) Fail("Floor", key, "Index", "is not Floor * 1000 + Wave");
    // Each wave asks only for the one before it, and together these tests reach back to wave 1.
    if (row.Wave > 1 && !store_.GetFloorData(row.Floor, row.Wave - 1)) Fail("Floor", key, "Wave", "waves run from 1");
    if (const FloorData* next = store_.GetFloorData(row.Floor, row.Wave + 1); next && next->Timer <= row.Timer)
      Fail("Floor", key, "Timer", "the next wave must start later");
    // Compares the lengths of the parallel columns, in which piece n of each cell describes the
    // same enemy. A cell has one piece more than it has "#" signs, and an empty cell has none.
    // With the enemies "10001#10002" the count is 2, so a speed cell "1.5" with one piece is
    // reported.
    const auto lists = [&](std::string_view side, const std::vector<std::string>& cells) {
      const size_t count = Utilities::SplitToOptionalList(cells[0]).size();
      for (const std::string& cell : cells) {
        if (std::ranges::count(cell, '#') + (cell.empty() ? 0 : 1) != static_cast<long>(count))
          Fail("Floor", key, side, "the five lists differ in length");
      }
    };
    // The percentage lists are tried first. If either cannot be split, the rest of the row is
    // skipped, because the parsed percentages are read further down.
    const size_t before = problems_.size();
    RequireList("Floor", key, "EnemyDexPercentage", row.EnemyDexPercentage);
    RequireList("Floor", key, "BossDexPercentage", row.BossDexPercentage);
    if (problems_.size() != before) continue;
    lists("EnemyDex", {row.EnemyDex, row.EnemyMoveSpeed, row.EnemyMovement, row.EnemyWeight, row.EnemyDexPercentage});
    lists("BossDex", {row.BossDex, row.BossMoveSpeed, row.BossMovement, row.BossWeight, row.BossDexPercentage});
    // The length test above counts separators only, so "10001#x" passes it as two pieces.
    // Comparing the parsed lists finds a piece that is not a number.
    if (row.EnemyList().size() != row.EnemyPercentageList().size())
      Fail("Floor", key, "EnemyDex", "a piece is not a number");
    if (row.BossList().size() != row.BossPercentageList().size())
      Fail("Floor", key, "BossDex", "a piece is not a number");
    const bool boss = row.Type == eFloorType::MidBoss || row.Type == eFloorType::FinalBoss;
    if (boss && row.BossList().empty()) Fail("Floor", key, "BossDex", "a boss wave needs a boss");
    for (const auto* list : {&row.EnemyList(), &row.BossList()}) {
      for (const FloorEnemyData& enemy : *list) {
        if (!store_._DicEnemyData.Contains(enemy.Index))
          Fail("Floor", key, "EnemyDex", fmt::format("enemy {} has no Enemy row", enemy.Index));
      }
    }
  }
  for (const auto& [key, row] : store_._DicFloorDropItemData) {
    // Germs of earlier waves are still about; rows are found by the wave in which they die.
    const FloorData* wave = store_.GetFloorData(row.Floor, row.Wave);
    bool isFielded = false;
    // Looks back through the earlier waves of the floor until one fields the enemy. Unlike
    // CheckDrops it does not stop at a boss wave: here the question is whether the row can refer
    // to the floor's enemies so far, not whether a row is needed.
    for (int w = row.Wave; w >= 1 && !isFielded; --w) {
      if (const FloorData* data = store_.GetFloorData(row.Floor, w)) isFielded = IsFielded(*data, row.EnemyIndex);
    }
    if (!wave || !isFielded)
      Fail("Floor_DropItem", key, "EnemyIndex", "no such enemy in that floor's waves so far, so it never drops");
    if (row.Percentage <= 0 || row.Percentage > 100) Fail("Floor_DropItem", key, "Percentage", "not 1 to 100");
    // An item drop is tested with its smallest amount, so a minimum of 0 is reported by
    // RequireItem. A maximum equal to the minimum is allowed.
    if (row.DropType == eDropItem::GetItem) {
      RequireItem("Floor_DropItem", key, "ItemType",
                  Item(row.ItemType, row.ItemMinAmount, row.ItemIndex, row.ItemGrade));
      if (row.ItemMaxAmount < row.ItemMinAmount) Fail("Floor_DropItem", key, "ItemMaxAmount", "below the minimum");
    }
  }
  for (const auto& [key, row] : store_._DicFloorFieldItemData) {
    if (!store_._DicFloorInfoData.Contains(row.Floor)) Fail("Floor_FieldItem", key, "Floor", "no such floor");
    // The shortest delay must be above 0 and the longest no shorter than it; equal times are
    // accepted.
    if (row.SpawnMaxTime < row.SpawnMinTime || row.SpawnMinTime <= 0)
      Fail("Floor_FieldItem", key, "SpawnMinTime", "the delay range is empty");
  }
  for (const auto& [key, row] : store_._DicFloorInfoData) {
    // The floor select card shows the floor's ailment, and a beaten floor its cure, the picture of its hundred.
    if (key >= 1 && key <= lastFloor) {
      RequirePicture("Floor_Info", key, "SpriteIndex", fmt::format("floor/{}", row.SpriteIndex));
      // Integer division drops the last two digits, so SpriteIndex 305 needs floor/305 for the
      // ailment and floor/300 for the cure.
      RequirePicture("Floor_Info", key, "SpriteIndex", fmt::format("floor/{}", row.SpriteIndex / 100 * 100));
    }
    // Pairs each column name with a pointer to its text, so that one loop covers the seven terms
    // and a problem still names the column it came from.
    const std::pair<const char*, const std::string*> keys[] = {
        {"LocalKey_Title", &row.LocalKey_Title},          {"LocalKey_Exp", &row.LocalKey_Exp},
        {"LocalKey_MidBoss", &row.LocalKey_MidBoss},      {"LocalKey_FinalBoss", &row.LocalKey_FinalBoss},
        {"LocalKey_Start", &row.LocalKey_Start},          {"LocalKey_MidClear", &row.LocalKey_MidClear},
        {"LocalKey_FinalStart", &row.LocalKey_FinalStart}};
    for (const auto& [column, term] : keys) RequireText("Floor_Info", key, column, *term);
  }
  for (const auto& [key, row] : store_._DicFloorRewardData) {
    // Reward 312 belongs to floor 3, as its twelfth row; the last two digits are the running
    // number.
    if (key / 100 != row.Floor) Fail("Floor_Reward", key, "Index", "is not Floor * 100 + n");
    if (!store_.GetFloorData(row.Floor, row.Wave)) Fail("Floor_Reward", key, "Wave", "no such wave");
    if (row.Rewards().empty()) Fail("Floor_Reward", key, "Type_0", "an empty chest");
    for (const Item& reward : row.Rewards()) RequireItem("Floor_Reward", key, "Type_0", reward);
  }
  for (const auto& [key, row] : store_._DicFloorScenarioData) {
    if (!store_._DicFloorInfoData.Contains(row.Floor)) Fail("Floor_Scenario", key, "Floor", "no such floor");
  }
}

void ContentCheck::CheckPerks() {
  for (const auto& [key, row] : store_._DicPerformanceConditionData) {
    if (key < 100000 || key > 199999) Fail("Performance_Condition", key, "Index", "perks are 100000 to 199999");
    // A perk's key is its index followed by two digits for the level: perk 101001 at level 2 is
    // 10100102. Level 100 would spill into the index and hit another perk's key.
    if (row.MaxLevel > 99) Fail("Performance_Condition", key, "MaxLevel", "a level must fit two digits");
    const bool bonus = row.Type == ePerformanceType::Bonus;
    // A bonus perk has a single row at level 0, and for it the loop runs just once. Other perks
    // need a row for each level from 1 to MaxLevel.
    for (int level = bonus ? 0 : 1; level <= (bonus ? 0 : row.MaxLevel); ++level) {
      const PerformanceInfoData* info = store_._DicPerformanceInfoData.Find(PerformanceInfoData::KeyOf(key, level));
      if (!info) {
        Fail("Performance_Info", PerformanceInfoData::KeyOf(key, level), "Level", "missing");
        continue;
      }
      // The type is stored in both tables, so the two must agree, or the perk would be of one kind
      // in one place and of another elsewhere.
      if (info->Type != row.Type) Fail("Performance_Info", info->GetKey(), "Type", "differs from its condition row");
    }
    if (row.Special == 1 && (row.SpecialLevel < 1 || row.SpecialLevel > row.MaxLevel))
      Fail("Performance_Condition", key, "SpecialLevel", "outside the perk's levels");
  }
  for (const auto& [key, row] : store_._DicPerformanceInfoData) {
    if (!store_._DicPerformanceConditionData.Contains(row.Index))
      Fail("Performance_Info", key, "Index", "has no condition row");
    RequireAbilityParam("Performance_Info", key, "AbilityParam", row.AbilityType, row.AbilityParam);
    RequireText("Performance_Info", key, "LocalKeyTitle", Localization::PerformanceTitleKey(row));
    // The explanation may use up to three values, {0} to {2}.
    RequireText("Performance_Info", key, "LocalKeyExp", Localization::PerformanceExplainKey(row), 3);
  }
  // The battle tutorial's fixed offers: three weapons at levels 2, 1, 1, and the same three at level 6.
  for (const int key : {10100102, 10100201, 10100701, 10100106, 10100206, 10100706}) {
    if (!store_._DicPerformanceInfoData.Contains(key))
      Fail("Performance_Info", key, "Index", "the battle tutorial offers it");
  }
}

namespace {

// A weapon's picture is named after its kind in snake case: "MedicalScissor" draws weapon/medical_scissor.
std::string WeaponPicture(std::string_view kind) {
  std::string name = "weapon/";
  for (const char letter : kind) {
    // An underscore goes before each capital except the first letter, which follows the slash:
    // "MiniCell" becomes weapon/mini_cell. The cast to unsigned char is needed because the
    // character functions are undefined for negative values, which a plain char can hold.
    if (std::isupper(static_cast<unsigned char>(letter)) && name.back() != '/') name += '_';
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return name;
}

}  // namespace

// Every perk has its picture on the cards and lists: its own, or for a weapon's perk the weapon's. A perk with a
// special level has its special picture too.
void ContentCheck::CheckPerkIcons() {
  for (const auto& [key, row] : store_._DicPerformanceConditionData) {
    // A bonus perk has its row at level 0, so nothing is found at level 1; the null counts as "not
    // a weapon" and the perk must have a picture of its own.
    const PerformanceInfoData* first = store_._DicPerformanceInfoData.Find(PerformanceInfoData::KeyOf(key, 1));
    const bool isWeapon = first && first->AbilityType == eAbilityType::AddWeapon;
    // A weapon perk passes with either picture. The perk's own is demanded only when the weapon's
    // is missing, so a problem names perk/<index> although adding the weapon's picture would
    // settle it as well.
    if (!isWeapon || !Assets::Exists("art/" + WeaponPicture(first->AbilityParam) + ".svg"))
      RequirePicture("Performance_Condition", key, "Index", fmt::format("perk/{}", key));
    // The weapon's picture does not stand in here: a special level needs a picture of its own even
    // for a weapon perk.
    if (row.Special == 1) RequirePicture("Performance_Condition", key, "Special", fmt::format("perk/{}_special", key));
  }
}

void ContentCheck::CheckEquipment() {
  // Raised once per row, so after the loop it equals the number of grades, and the highest grade
  // only as long as there are no gaps. The tests below use it as the top grade.
  int topGrade = 0;
  for (const auto& [key, row] : store_._DicEquipmentLevelData) {
    if (key != ++topGrade) Fail("Equipment_Level", key, "Index", "grades run from 1 without gaps");
    RequireText("Equipment_Level", key, "Index", "Equipment/Grade_" + std::to_string(key));
  }
  if (topGrade < 11) Fail("Equipment_Level", topGrade, "Index", "grades reach at least 11, the last lock grade");
  int maxLevel = 0;
  // A second pass, because which grade is the top one is known only after the first. It also finds
  // the highest level cap, up to which costs must exist.
  for (const auto& [key, row] : store_._DicEquipmentLevelData) {
    maxLevel = std::max(maxLevel, row.MaxLevel);
    const bool top = key == topGrade;
    // Works both ways: the top grade must be marked NotMerge, and no grade below it may be.
    if (top != (row.MergeCostType == eEquipmentMerge::NotMerge))
      Fail("Equipment_Level", key, "MergeCostType", "only the top grade cannot merge");
    if (!top && row.MergeCostCount < 1) Fail("Equipment_Level", key, "MergeCostCount", "a merge consumes at least one");
  }
  for (const int lock : store_.EquipmentAbilityLockGrade) {
    if (lock > topGrade)
      Fail("Equipment_Level", lock, "Index", "a sub-ability slot unlocks at a grade that is missing");
  }
  // Each part needs a main ability for each grade and a cost for each level up to the highest cap,
  // since a worn item can reach them all. Parts are numbered from 1.
  for (int part = 1; part <= kEquipmentPartCount; ++part) {
    const auto p = static_cast<eEquipmentPart>(part);
    for (int grade = 1; grade <= topGrade; ++grade) {
      if (!store_._DicEquipmentMainAbilityData.Contains(EquipmentMainAbilityData::KeyOf(p, grade)))
        Fail("Equipment_MainAbility", EquipmentMainAbilityData::KeyOf(p, grade), "Index", "missing");
    }
    for (int level = 1; level <= maxLevel; ++level) {
      if (!store_._DicEquipmentMainAbilityCostData.Contains(EquipmentMainAbilityCostData::KeyOf(p, level)))
        Fail("Equipment_MainAbility_Cost", EquipmentMainAbilityCostData::KeyOf(p, level), "Index", "missing");
    }
    if (store_.GetEquipmentData(p, 1, eEquipmentType::Normal).empty())
      Fail("Equipment", part, "Part", "every part needs an active normal item from grade 1");
  }
  for (const auto& [key, row] : store_._DicEquipmentMainAbilityData) {
    RequireAbilityParam("Equipment_MainAbility", key, "AbilityDetails", row.AbilityType, row.AbilityDetails);
    // The detail and merge screens name and total only health and attack; any other stat shows as bare numbers.
    if (row.AbilityType != eAbilityType::IncreaseStatusStatic &&
        row.AbilityType != eAbilityType::IncreaseStatusPercentage)
      Fail("Equipment_MainAbility", key, "AbilityType", "a main ability raises a stat");
    if (row.AbilityDetails != "Hp" && row.AbilityDetails != "BulletPower")
      Fail("Equipment_MainAbility", key, "AbilityDetails", "a main ability raises Hp or BulletPower");
    // Part 2 at grade 3 has the key 301000 + 200 + 3 = 301203.
    if (key != EquipmentMainAbilityData::KeyOf(row.Part, row.Grade))
      Fail("Equipment_MainAbility", key, "Index", "is not 301000 + Part * 100 + Grade");
  }
  for (const auto& [key, row] : store_._DicEquipmentMainAbilityCostData) {
    // Part 2 at level 15 has the key 3010000 + 2000 + 15 = 3012015.
    if (key != EquipmentMainAbilityCostData::KeyOf(row.Part, row.Level))
      Fail("Equipment_MainAbility_Cost", key, "Index", "is not 3010000 + Part * 1000 + Level");
    RequireItem("Equipment_MainAbility_Cost", key, "ScrollType", Item(row.ScrollType, row.ScrollAmount, 0, 1));
  }
  for (const auto& [key, row] : store_._DicEquipmentData) {
    RequireText("Equipment", key, "Index", Localization::EquipmentNameKey(key));
    RequireText("Equipment", key, "LocalKey", "Equipment/" + row.LocalKey);
    if (row.StartGrade < 1 || row.StartGrade > topGrade) Fail("Equipment", key, "StartGrade", "no such grade");
    // Pointers to the four columns let one loop treat the slots alike; slot n reads entry n - 1.
    const std::string* slots[] = {&row.SubAbility01, &row.SubAbility02, &row.SubAbility03, &row.SubAbility04};
    for (int slot = 1; slot <= 4; ++slot) {
      const std::string column = fmt::format("SubAbility{:02}", slot);
      const size_t before = problems_.size();
      RequireList("Equipment", key, column, *slots[slot - 1]);
      // Leaves this slot alone and goes on with the next, since its list could not be split.
      if (problems_.size() != before) continue;
      if (row.SubAbilityList(slot).empty()) Fail("Equipment", key, column, "a slot needs a candidate");
      for (const int sub : row.SubAbilityList(slot)) {
        // Main abilities end in 1000 to 1999 within their hundred thousand: 301203 leaves 1203.
        // Such an index in a sub-ability slot gets a message of its own, which says more than that
        // the row was not found.
        if (sub % 100000 >= 1000 && sub % 100000 <= 1999)
          Fail("Equipment", key, column, fmt::format("{} is a main-ability index", sub));
        else if (!store_._DicEquipmentSubAbilityData.Contains(sub))
          Fail("Equipment", key, column, fmt::format("sub-ability {} has no row", sub));
      }
    }
    // 0 means the item has no special ability; any other value must be a perk with a level 1.
    if (row.SpecialAbility != 0 &&
        !store_._DicPerformanceInfoData.Contains(PerformanceInfoData::KeyOf(row.SpecialAbility, 1)))
      Fail("Equipment", key, "SpecialAbility", "no level-1 perk row");
  }
  for (const auto& [key, row] : store_._DicEquipmentSubAbilityData) {
    // Up to twelve values reach this text, so {0} to {11} are allowed.
    RequireText("Equipment_SubAbility", key, "LocalKey", Localization::SubAbilityExplainKey(row), 12);
    RequireAbilityParam("Equipment_SubAbility", key, "AbilityParam01", row.AbilityType01, row.AbilityParam01);
    RequireAbilityParam("Equipment_SubAbility", key, "AbilityParam02", row.AbilityType02, row.AbilityParam02);
    RequireAbilityParam("Equipment_SubAbility", key, "AbilityParam03", row.AbilityType03, row.AbilityParam03);
  }
}

// Only gold bundles cost anything: every other good is a limited hand-out. Each listed good has its picture, and
// the gem section keeps a bundle on sale, or it folds away and takes the free gems with it.
void ContentCheck::CheckShopGoods() {
  for (const auto& [key, row] : store_._DicShopData) {
    // The hundred thousands digit gives the family: 200003 / 100000 is 2, a gold bundle. A timed
    // deal such as 1001001 gives 10, so it falls under the rules for hand-outs below: no price and
    // a limit of at least 1.
    if (key / 100000 == 2) {
      if (row.PriceType == eItem::None || row.BuyLimit != 0)
        Fail("Shop", key, "PriceType", "a gold bundle has a price and no limit");
      continue;
    }
    if (row.PriceType != eItem::None) Fail("Shop", key, "PriceType", "only gold bundles have a price");
    if (row.BuyLimit < 1) Fail("Shop", key, "BuyLimit", "a hand-out needs a limit of at least 1");
    if (key / 100000 == 7 && row.StartDate == DateTime{})
      Fail("Shop", key, "StartDate", "an event pack needs its dates");
  }
  const std::pair<int, std::string_view> pictured[] = {
      {100001, "gem_bundle"}, {200001, "gold_bundle"}, {300001, "package"}, {700001, "event_pack"}};
  for (const auto& [first, family] : pictured) {
    // Walks ids from the family's first until one is missing, so a row after a gap is not reached.
    // Pictures count from 1: 300003 needs shop/package_3.
    for (int id = first; store_._DicShopData.Contains(id); ++id)
      RequirePicture("Shop", id, "ProductId", fmt::format("shop/{}_{}", family, id - first + 1));
  }
  bool gemOnSale = false;
  // The loop ends at the first id without a row, when the pointer declared in its condition is
  // null. A bundle counts as always on sale when its status is 1 and it has no start date.
  for (int id = 100001; const ShopData* row = store_._DicShopData.Find(id); ++id)
    gemOnSale = gemOnSale || (row->Status == 1 && row->StartDate == DateTime{});
  if (!gemOnSale) Fail("Shop", 100001, "Status", "no gem bundle is always on sale");
}

void ContentCheck::CheckShop() {
  for (const auto& [key, row] : store_._DicShopData) {
    // Reports a row where exactly one of the two dates is set; both or neither are fine.
    if ((row.StartDate == DateTime{}) != (row.EndDate == DateTime{}))
      Fail("Shop", key, "StartDate", "one sale date alone means always on sale: set both or neither");
    if (!row.LocalKeyTitle.empty()) RequireText("Shop", key, "LocalKeyTitle", row.LocalKeyTitle, 1);
    if (!row.LocalKeyExp.empty()) RequireText("Shop", key, "LocalKeyExp", row.LocalKeyExp, 3);
    RequireItem("Shop", key, "PriceType", row.Price());
    RequireList("Shop", key, "Condition", row.Condition);
    if (row.Rewards().empty()) Fail("Shop", key, "Type_0", "sells nothing");
    for (const Item& reward : row.Rewards()) RequireItem("Shop", key, "Type_0", reward);
    const auto pieces = Utilities::SplitToOptionalList(row.Condition);
    // The typed parameters are read only when each piece of the condition is a number. A malformed
    // condition has already been reported by RequireList, so skipping it here hides nothing.
    const bool conditionReads = std::ranges::all_of(pieces, [](const auto& piece) { return piece.has_value(); });
    if (key >= 1000000 && key <= 1099999 && conditionReads) {
      // The game reads the kind from the thousands digit; the ids keep to 1001xxx to 1004xxx so that it is the only
      // one.
      const int kind = key / 1000 % 10;
      if (key / 1000 < 1001 || key / 1000 > 1004) Fail("Shop", key, "ProductId", "a timed deal is 1001xxx to 1004xxx");
      if ((kind == 1 || kind == 4) && row.ConditionParams().size() != 2)
        Fail("Shop", key, "Condition", "this deal kind needs two values");
      if ((kind == 2 || kind == 3) && row.ConditionParams().empty()) Fail("Shop", key, "Condition", "needs values");
      if (row.EndTimer < 1 || row.EndTimer > 24) Fail("Shop", key, "EndTimer", "a deal lasts 1 to 24 hours");
      if (row.BuyLimit < 1) Fail("Shop", key, "BuyLimit", "a deal sells a limited number of times");
    }
  }
  if (!store_._DicShopData.Contains(200001)) Fail("Shop", 200001, "ProductId", "the gold bundles start at 200001");
  // The bundles are followed by consecutive ids, and gold must stand in the first reward column of
  // each.
  for (int id = 200001; store_._DicShopData.Contains(id); ++id) {
    if (store_._DicShopData.At(id).Type_0 != eItem::Gold) Fail("Shop", id, "Type_0", "a gold bundle gives gold first");
  }
  RequireText("Shop", 0, "ValuableKey", "Shop/Valuable", 1);
  RequireText("Shop", 0, "PriceType", "System/Popup_Money_NotEnough");
  CheckShopGoods();

  for (const int serial : {1, 2}) {
    const ShopEquipmentBoxData* box = store_._DicShopEquipmentBoxData.Find(serial);
    if (!box) {
      Fail("Shop_EquipmentBox", serial, "Serial", "missing");
      continue;
    }
    // Player-facing rates must add up to 100. The small tolerance allows for the rounding of five
    // floats, where an exact comparison could fail on a correct table.
    const float total = box->Normal_1 + box->Normal_2 + box->Normal_3 + box->Normal_4 + box->Special_4;
    if (std::abs(total - 100) > 0.01f)
      Fail("Shop_EquipmentBox", serial, "Normal_1", "the rates shown as % add up to " + fmt::format("{}", total));
    if (serial == 2 && box->Pity_Normal_4 + box->Pity_Special_4 <= 0)
      Fail("Shop_EquipmentBox", serial, "Pity_Normal_4", "the special box's tenth draw needs pity weights");
    // The larger of the normal and the pity weight decides whether an outcome can come up at all.
    // With Normal_4 at 0 and Pity_Normal_4 at 50 it appears only in a pity draw, but it still
    // needs a prize to give.
    const std::tuple<eEquipmentType, int, float, const char*> outcomes[] = {
        {eEquipmentType::Normal, 1, box->Normal_1, "Normal_1"},
        {eEquipmentType::Normal, 2, box->Normal_2, "Normal_2"},
        {eEquipmentType::Normal, 3, box->Normal_3, "Normal_3"},
        {eEquipmentType::Normal, 4, std::max(box->Normal_4, box->Pity_Normal_4), "Normal_4"},
        {eEquipmentType::Special, 4, std::max(box->Special_4, box->Pity_Special_4), "Special_4"}};
    for (const auto& [type, grade, weight, column] : outcomes) {
      // An outcome that can never be drawn needs no prize.
      if (weight <= 0) continue;
      // One active row with the same box, type and grade is enough.
      const bool prized = std::ranges::any_of(store_._DicShopEquipmentBoxRateData, [&](const auto& entry) {
        const ShopEquipmentBoxRateData& rate = entry.second;
        return rate.Status == 1 && rate.Serial == serial && rate.Equipment_Type == type &&
               rate.Equipment_Grade == grade;
      });
      if (!prized) Fail("Shop_EquipmentBox", serial, column, "an outcome without an active rate row");
    }
  }
  for (const auto& [key, rate] : store_._DicShopEquipmentBoxRateData) {
    RequireItem("Shop_EquipmentBox_Rate", key, "Equipment_Index",
                Item(eItem::Equipment, rate.Equipment_Amount, rate.Equipment_Index, rate.Equipment_Grade));
    const EquipmentData* item = store_._DicEquipmentData.Find(rate.Equipment_Index);
    // A missing item is skipped here because RequireItem has just reported it.
    if (item && item->Type != rate.Equipment_Type)
      Fail("Shop_EquipmentBox_Rate", key, "Equipment_Type", "differs from the item");
  }
}

void ContentCheck::CheckGrowth() {
  if (!store_._DicGrowthData.Contains(202001)) Fail("Growth", 202001, "Index", "the growth tutorial buys step 202001");
  // The growth tutorial's only open button buys this step for a player fresh from the battle tutorial.
  if (const GrowthData* first = store_._DicGrowthData.Find(202001);
      first && (first->Status != 1 || first->RequireLevel > 1))
    Fail("Growth", 202001, "RequireLevel", "the growth tutorial's step must be on and open at level 1");
  for (const auto& [key, row] : store_._DicGrowthData) {
    // Takes the key apart: 202001 leaves 2001, which is place 2 at level 1. The leading digit must
    // be 2 and the place 1 to 5.
    const int place = key % 100000 / 1000, level = key % 1000;
    if (key / 100000 != 2 || place < 1 || place > 5)
      Fail("Growth", key, "Index", "is not 200000 + place * 1000 + level");
    // Asking for the level just below is enough to close the chain back to level 1, as each row is
    // tested in turn.
    if (level > 1 && !store_._DicGrowthData.Contains(key - 1)) Fail("Growth", key, "Index", "levels run from 1");
    RequireAbilityParam("Growth", key, "AbilityParam01", row.AbilityType01, row.AbilityParam01);
    RequireText("Growth", key, "LocalKey", row.LocalKey);
    // A special step describes more values than a plain one: up to eight against one.
    RequireText("Growth", key, "DescriptionLocalKey", row.DescriptionLocalKey, row.IsSpecial() ? 8 : 1);
    RequirePicture("Growth", key, "SpriteName", "growth/" + row.SpriteName);
    RequireItem("Growth", key, "CostType", Item(row.CostType, row.CostAmount, 0, 1));
    // Scrolls are a cost of special steps alone, so a plain step's scroll columns are not looked
    // at.
    if (row.IsSpecial()) RequireItem("Growth", key, "ScrollType", Item(row.ScrollType, row.ScrollAmount, 0, 1));
  }
}

void ContentCheck::CheckSkins() {
  const SkinData* first = store_._DicSkinData.Find(SkinData::kDefaultSkin);
  // New and old players alike own the default skin, so its row must exist and be active.
  if (!first || first->Status != 1) Fail("Skin", SkinData::kDefaultSkin, "Status", "every player owns this skin");
  // Skins and animations are names within one shared figure, so it is fetched once and each row is
  // compared with it.
  const SkeletonData& figure = SkeletonData::Get("pellido");
  for (const auto& [key, row] : store_._DicSkinData) {
    RequireAbilityParam("Skin", key, "AbilityParam", row.AbilityType, row.AbilityParam);
    RequireText("Skin", key, "LocalKey_Title", "Item/" + row.LocalKey_Title);
    RequireText("Skin", key, "LocalKey_Exp", "Item/" + row.LocalKey_Exp);
    RequireText("Skin", key, "LocalKey_Unlock", "System/" + row.LocalKey_Unlock);
    RequireText("Skin", key, "LocalKey_Ability", Localization::SkinAbilityExplainKey(row), 1);
    if (!figure.skins.contains(row.SpineSkinName)) Fail("Skin", key, "SpineSkinName", "the figure has no such skin");
    if (!figure.animations.contains(row.SpineAnimation))
      Fail("Skin", key, "SpineAnimation", "the figure has no such animation");
    RequirePicture("Skin", key, "BulletSkinName", "bullet/Bullet_" + row.BulletSkinName);
  }
}

void ContentCheck::CheckAttendance() {
  if (store_.GetAttendanceRegularList().empty()) Fail("Attendance", 0, "Type", "no regular attendance");
  for (const auto& [key, row] : store_._DicAttendanceData) {
    // Type 0 is the regular attendance, which runs without dates. Any other type is a campaign and
    // needs a start, an end, the platform mark and a title.
    if (row.Type != 0) {
      if (row.StartDate == DateTime{} || row.EndDate == DateTime{})
        Fail("Attendance", key, "StartDate", "a campaign needs both dates");
      if (row.OS != "AOS") Fail("Attendance", key, "OS", "only \"AOS\" rows are shown");
      RequireText("Attendance", key, "LocalKeyTitle", row.LocalKeyTitle);
    }
    if (row.Rewards().empty()) Fail("Attendance", key, "Type_0", "a day without a reward");
    for (const Item& reward : row.Rewards()) RequireItem("Attendance", key, "Type_0", reward);
  }
}

void ContentCheck::CheckMissions() {
  constexpr int kBuyDailyProduct = 7, kSetEquipment = 9, kCompleteDailyMission = 1;
  const int lastFloor = store_._GlobalConfigData.LastOpenFloor;
  // Active missions grouped by kind, so that floor ranges and steps can be compared within a group
  // after the loop. The pointers refer to rows in the store, which stays unchanged meanwhile.
  std::map<int, std::vector<const MissionData*>> dailyByKind;
  std::map<int, std::vector<const MissionData*>> achievementsByKind;
  for (const auto& [key, row] : store_._DicMissionData) {
    // Inactive rows are left out of both the tests and the groups, so they cannot fill a gap in a
    // kind's floor ranges or steps.
    if (row.Status != 1) continue;
    const int kind = row.GetIndexType();
    RequireItem("Mission", key, "Type_0", row.Reward_0());
    if (row.Condition <= 0) Fail("Mission", key, "Condition", "must be above 0");
    if (row.Type == 1) {
      if (key / 100000 != 1) Fail("Mission", key, "Index", "a daily mission is 100000 + kind * 1000 + n");
      // A mission whose count nothing raises could never be finished, so an active row of that
      // kind is refused; the same holds for worn equipment among the achievements.
      if (kind == kBuyDailyProduct) Fail("Mission", key, "Index", "nothing advances shop purchases");
      dailyByKind[kind].push_back(&row);
    } else if (row.Type == 2) {
      if (key / 100000 != 2) Fail("Mission", key, "Index", "an achievement is 200000 + kind * 1000 + step");
      if (kind == kSetEquipment) Fail("Mission", key, "Index", "nothing advances worn equipment");
      achievementsByKind[kind].push_back(&row);
    } else {
      Fail("Mission", key, "Type", "1 or 2");
    }
  }
  for (const auto& [kind, rows] : dailyByKind) {
    RequireText("Mission", 100000 + kind * 1000, "Index", fmt::format("Mission/DailyMission_{}", 100000 + kind * 1000),
                2);
    // For each floor up to one past LastOpenFloor exactly one row of the kind must apply. Ranges
    // 1-3 and 3-5 give two rows at floor 3; ranges 1-2 and 4-5 give none there.
    for (int floor = 1; floor <= lastFloor + 1; ++floor) {
      const auto count = std::ranges::count_if(
          rows, [&](const MissionData* row) { return row->StartFloor <= floor && floor <= row->EndFloor; });
      if (count != 1)
        Fail("Mission", 100000 + kind * 1000, "StartFloor", fmt::format("{} rows for floor {}", count, floor));
    }
  }
  // Asks first, because the subscript alone would add an empty kind to the map and raise the count
  // used below.
  if (dailyByKind.contains(kCompleteDailyMission)) {
    for (const MissionData* row : dailyByKind[kCompleteDailyMission]) {
      // The mission for completing others cannot count itself: with seven active kinds its target
      // may be at most six.
      if (row->Condition > static_cast<int>(dailyByKind.size()) - 1)
        Fail("Mission", row->Index, "Condition", "more than the other daily missions");
    }
  }
  for (const auto& [kind, rows] : achievementsByKind) {
    RequireText("Mission", 200000 + kind * 1000, "Index", fmt::format("Mission/Achievement_{}", 200000 + kind * 1000),
                2);
    // Steps of a line must follow each other from 1, and targets are totals over the whole line.
    // 10, 10, 30 is accepted, while 10, 5 falls and is reported.
    int step = 1, previous = 0;
    for (const MissionData* row : rows) {
      if (row->Index % 1000 != step++) Fail("Mission", row->Index, "Index", "steps run from 1 without gaps");
      if (row->Index % 1000 >= 100) Fail("Mission", row->Index, "Index", "a line has fewer than 100 steps");
      if (row->Condition < previous) Fail("Mission", row->Index, "Condition", "targets are cumulative and never fall");
      previous = row->Condition;
    }
  }
}

void ContentCheck::CheckEvent() {
  std::set<int> seasons;
  for (const auto& [key, row] : store_._DicEventSurgeryData) {
    // The key is season * 1000 + stage, so 1012 is stage 12 of season 1.
    seasons.insert(key / 1000);
    const std::pair<const char*, const std::string*> lists[] = {{"Depth_1", &row.Depth_1},
                                                                {"Depth_2", &row.Depth_2},
                                                                {"Depth_3", &row.Depth_3},
                                                                {"Depth_4", &row.Depth_4},
                                                                {"Depth_5", &row.Depth_5},
                                                                {"RewardBoxIndex", &row.RewardBoxIndex},
                                                                {"RewardBoxAmount", &row.RewardBoxAmount},
                                                                {"RewardDepth_0", &row.RewardDepth_0},
                                                                {"RewardDepth_1", &row.RewardDepth_1}};
    const size_t before = problems_.size();
    for (const auto& [column, text] : lists) RequireList("Event_Surgery", key, column, *text);
    // A row with a list that cannot be split is dropped from the later tests, which read the
    // parsed lists.
    if (problems_.size() != before) continue;
    if (row.Depth_Width <= 0 || row.Depth_Height <= 0) Fail("Event_Surgery", key, "Depth_Width", "an empty board");
    // Hidden enemies and their amounts are paired by position, so the lists must be equally long.
    if (row.RewardBoxIndexList().size() != row.RewardBoxAmountList().size())
      Fail("Event_Surgery", key, "RewardBoxAmount", "one amount per hidden enemy");
    for (const auto* list : {&row.RewardBoxIndexList(), &row.RewardBoxDepth_0(), &row.RewardBoxDepth_1()}) {
      for (const int enemy : *list) {
        if (!store_._DicEventSurgeryEnemyData.Contains(enemy))
          Fail("Event_Surgery", key, "RewardBoxIndex", fmt::format("enemy {} has no row", enemy));
      }
    }
  }
  for (const int season : seasons) {
    if (!store_._DicEventSurgeryData.Contains(season * 1000 + 1))
      Fail("Event_Surgery", season * 1000 + 1, "Index", "a season starts at its stage 1");
  }
  for (const auto& [key, row] : store_._DicEventSurgeryRewardData) {
    RequireItem("Event_Surgery_Reward", key, "Type_0", row.Reward_0());
    // A reward with no weight or a limit of 0 could never come out of the draw.
    if (row.Percentage <= 0 || row.Limit <= 0) Fail("Event_Surgery_Reward", key, "Percentage", "never drawn");
  }
  for (const auto& [key, row] : store_._DicEventSurgeryMissionData) {
    RequireItem("Event_Surgery_Mission", key, "Type_0", row.Reward_0());
    RequireText("Event_Surgery_Mission", key, "Index",
                fmt::format("Mission/EventMission_{}", 300000 + row.GetIndexType() * 1000), 2);
    // For kinds 8 and 9 the condition is not a target to count up to but the index of an equipment
    // or a skin, so it must name an existing row.
    if (row.GetIndexType() == 8 && !store_._DicEquipmentData.Contains(row.Condition))
      Fail("Event_Surgery_Mission", key, "Condition", "not an equipment index");
    if (row.GetIndexType() == 9 && !store_._DicSkinData.Contains(row.Condition))
      Fail("Event_Surgery_Mission", key, "Condition", "not a skin index");
  }
}

// The seasons come from the game server's seed, not from a table: each live one needs both dates, or it would
// never end, and its first stage.
void ContentCheck::CheckSeasons() { CheckSeasons(Json::parse(Assets::Read("backend/seed.json"))); }

// Takes the seed as parsed JSON, so it can be run on any seed and not only on the file. A seed
// without "tables" makes at() throw, while an absent column reads as its default: a season without
// a Status counts as 0 and is skipped.
void ContentCheck::CheckSeasons(const Json& seed) {
  bool found = false;
  for (const Json& table : seed.at("tables")) {
    if (table.value("name", "") != "EventSurgerySeason") continue;
    found = true;
    for (const Json& row : table.at("rows")) {
      const int season = row.value("Index", 0);
      if (row.value("Status", 0) != 1) continue;
      if (row.value("StartDate", "").empty() || row.value("EndDate", "").empty())
        Fail("EventSurgerySeason", season, "StartDate", "a season needs both dates");
      if (!store_._DicEventSurgeryData.Contains(season * 1000 + 1))
        Fail("EventSurgerySeason", season, "Index", "the season has no stage 1 in Event_Surgery");
    }
  }
  // Without this a renamed season table would match nothing above and the check would pass in
  // silence.
  if (!found) Fail("EventSurgerySeason", 0, "name", "the server seed has no season table");
}

}  // namespace pellido
