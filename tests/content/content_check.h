// The one check of the game's content: references between tables, texts in every language, the assets that rows
// name, and the rules that the game's code relies on the tables to keep. Each area adds its own rules as a member
// below and calls it from CheckAll, so one test run reports every fault at once, each naming its table, row and
// column.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "foundation/data/data_manager.h"

namespace pellido {

class ContentCheck {
 public:
  explicit ContentCheck(const DataManager& store) : store_(store) {}

  void CheckAll();

  // Each rule family.
  void CheckRawTables();
  void CheckAllTexts();
  void CheckConfiguration();
  void CheckLevels();
  void CheckFloors();
  void CheckDrops();
  void CheckTutorialFloor();
  static bool IsFielded(const FloorData& wave, int enemy);
  void CheckPerks();
  void CheckPerkIcons();
  void CheckWeaponPerks();
  void CheckAbilityAmounts();
  void CheckEnemies();
  void CheckEquipment();
  void CheckShop();
  void CheckShopGoods();
  void CheckGrowth();
  void CheckSkins();
  void CheckAttendance();
  void CheckMissions();
  void CheckEvent();
  void CheckSeasons();
  void CheckSeasons(const nlohmann::ordered_json& seed);
  void CheckNickname(const std::string& nickname);
  void CheckItemTexts();
  void CheckStartupTexts();
  void CheckCodeTexts();
  void CheckKoreanMarkers();
  void CheckSounds();
  void CheckPrologue();
  void CheckStory();

  const std::vector<std::string>& problems() const { return problems_; }

  // --- Helpers for the rules.
  void Fail(std::string_view table, int key, std::string_view column, const std::string& problem);
  // The term exists in every language, with the same placeholders, none of them beyond `arguments`.
  void RequireText(std::string_view table, int key, std::string_view column, const std::string& term,
                   int arguments = 0);
  // An item that a row grants or asks for: its kind's rows and texts exist.
  void RequireItem(std::string_view table, int key, std::string_view column, const Item& item);
  // The text parameter of an effect names what the effect needs: a stat for the stat effects, an item kind for the
  // item effects. A misspelt name would silently read as the first member.
  void RequireAbilityParam(std::string_view table, int key, std::string_view column, eAbilityType type,
                           const std::string& param);
  // A "#" list of whole numbers, which rows parse only when the game first asks.
  void RequireList(std::string_view table, int key, std::string_view column, const std::string& text);
  // A picture below assets/art, given without the extension.
  void RequirePicture(std::string_view table, int key, std::string_view column, const std::string& picture);

 private:
  const DataManager& store_;
  std::vector<std::string> problems_;
};

inline constexpr std::array kLanguages{"en", "ko", "ja", "zh"};

// The numbers in a text's {n} placeholders.
std::set<int> Placeholders(const std::string& text);
inline bool IsEquipmentKind(eItem type) { return type >= eItem::EquipmentHairPart && type <= eItem::Equipment; }

// The bracketed pairs after a Hangul syllable that are none of the particle markers the game resolves.
std::vector<std::string> UnknownKoreanMarkers(const std::string& text);

// Art that the lobby and the battle have still to draw. A picture in one of these folders is not yet required;
// each entry goes when its folder lands.
inline const std::set<std::string, std::less<>> kPendingArtFolders = {};

// Texts that an area has still to write: a key with one of these beginnings is not yet required. Each entry goes when
// its texts land.
inline const std::set<std::string, std::less<>> kPendingTextPrefixes = {};

}  // namespace pellido
