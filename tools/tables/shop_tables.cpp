// The shop: gem bundles, gold bundles for gems, packages, skin packs, event packs and the timed deals. A product's id
// carries its section (id / 100000); a timed deal's id carries its trigger ((id / 1000) % 10). Only gold bundles cost
// anything; every other good is a limited hand-out, so each has a buy limit.
#include <vector>

#include "tools/tables/table_maker.h"

namespace pellido::tablegen {
namespace {

struct Reward {
  std::string type;
  int amount, index = 0, grade = 1;
};

// The event packs' window: one festival season, wide enough to cover the present.
constexpr const char* kEventStart = "2026-12-01T00:00:00";
constexpr const char* kEventEnd = "2031-12-31T23:59:59";

Json Product(int id, const std::string& title, const std::string& exp, const std::string& valuable, int buyLimit,
             const char* priceType, int price, const std::vector<Reward>& rewards) {
  Json row{{"ProductId", id},        {"Status", 1},
           {"Comment", ""},          {"LocalKeyTitle", title},
           {"LocalKeyTitle_0", ""},  {"LocalKeyExp", exp},
           {"LocalKeyExp_0", ""},    {"LocalKeyExp_1", ""},
           {"LocalKeyExp_2", ""},    {"ValuableKey", valuable},
           {"ResetType", 0},         {"BuyLimit", buyLimit},
           {"Condition", ""},        {"EndTimer", 0},
           {"StartDate", ""},        {"EndDate", ""},
           {"PriceType", priceType}, {"PriceAmount", price}};
  for (int slot = 0; slot < 8; ++slot) {
    if (slot < static_cast<int>(rewards.size())) {
      SetReward(row, slot, rewards[slot].type, rewards[slot].amount, rewards[slot].index, rewards[slot].grade);
    } else {
      SetReward(row, slot, "", 0, 0, 0);
    }
  }
  return row;
}

// A hand-out: no price, a limited number of claims.
Json Grant(int id, const std::string& title, const std::string& exp, const std::string& valuable, int buyLimit,
           const std::vector<Reward>& rewards) {
  return Product(id, title, exp, valuable, buyLimit, "", 0, rewards);
}

// A timed deal opens for EndTimer hours when its trigger fires and can be claimed once.
Json Deal(int id, const std::string& kind, const std::string& titleValue, const std::string& condition, int hours,
          const std::vector<Reward>& rewards) {
  Json row = Grant(id, "Shop/Deal_" + kind, "Shop/Deal_" + kind + "_Exp", "", 1, rewards);
  row["LocalKeyTitle_0"] = titleValue;
  row["Condition"] = condition;
  row["EndTimer"] = hours;
  return row;
}

void AddGemBundles(Json& shop) {
  struct Bundle {
    int gems, limit;
    const char* valuable;
  };
  // Bigger handfuls are rarer.
  const Bundle bundles[] = {{60, 3, ""}, {200, 2, "x2"}, {500, 1, "x3"}};
  int id = 100001;
  for (const Bundle& bundle : bundles) {
    Json row = Grant(id++, "Shop/Gem_Title", "", bundle.valuable, bundle.limit, {{"Gem", bundle.gems}});
    row["LocalKeyTitle_0"] = std::to_string(bundle.gems);
    shop.push_back(row);
  }
}

void AddGoldBundles(Json& shop) {
  // Bigger bundles give more gold per gem.
  const int gems[] = {30, 140, 270, 600, 1200, 2500};
  const int gold[] = {3000, 15000, 32000, 75000, 160000, 350000};
  for (int n = 0; n < 6; ++n) {
    Json row = Product(200001 + n, "Shop/Gold_Title", "", "", 0, "Gem", gems[n], {{"Gold", gold[n]}});
    row["LocalKeyTitle_0"] = std::to_string(gold[n]);
    shop.push_back(row);
  }
}

void AddPackages(Json& shop) {
  shop.push_back(Grant(300001, "Shop/Package_1", "Shop/Package_1_Exp", "x5", 1,
                       {{"Gold", 10000}, {"NormalEquipmentTicket", 5}, {"ScrollRandomPart", 10}}));
  shop.push_back(Grant(300002, "Shop/Package_2", "Shop/Package_2_Exp", "", 3,
                       {{"ScrollHairPart", 5},
                        {"ScrollWeaponPart", 5},
                        {"ScrollAccessoryPart", 5},
                        {"ScrollTopPart", 5},
                        {"ScrollPantsPart", 5},
                        {"ScrollShoesPart", 5}}));
  shop.push_back(Grant(300003, "Shop/Package_3", "Shop/Package_3_Exp", "x3", 2,
                       {{"SpecialEquipmentTicket", 3}, {"NormalEquipmentTicket", 5}, {"ScrollNormalSkillUp", 2}}));
}

void AddSkinPacks(Json& shop) {
  // A tagged pack comes first in its pager; the tag is the pack's worth.
  const char* valuable[] = {"", "x2", "x10", ""};
  const int gems[] = {100, 150, 300, 200};
  for (int n = 1; n <= 4; ++n) {
    const int skin = 1001 + n;
    const std::string key = "Shop/Skin_" + std::to_string(skin);
    shop.push_back(Grant(400000 + n, key, key + "_Exp", valuable[n - 1], 1,
                         {{"Skin", 1, skin, 1}, {"Gem", gems[n - 1]}, {"SpecialEquipmentTicket", n}}));
  }
}

void AddEventPacks(Json& shop) {
  Json tools = Grant(700001, "Shop/EventPack_1", "Shop/EventPack_1_Exp", "", 1,
                     {{"EventUseItem", 10, 0}, {"EventUseItem", 3, 1}, {"EventUseItem", 1, 2}});
  Json lasers =
      Grant(700002, "Shop/EventPack_2", "Shop/EventPack_2_Exp", "x2", 2, {{"EventUseItem", 5, 2}, {"Gold", 5000}});
  for (Json* row : {&tools, &lasers}) {
    (*row)["StartDate"] = kEventStart;
    (*row)["EndDate"] = kEventEnd;
    shop.push_back(*row);
  }
}

void AddDeals(Json& shop) {
  // Kind 1 after a defeat on a floor range, 2 on reaching a level, 3 on clearing a floor, 4 on getting a tier-4 item.
  shop.push_back(Deal(1001001, "Defeat", "", "1#5", 6, {{"Gold", 8000}, {"Ap", 30}}));
  shop.push_back(Deal(1001002, "Defeat", "", "6#10", 6, {{"Gold", 20000}, {"Ap", 30}}));
  shop.push_back(Deal(1002001, "LevelUp", "", "5#10#15#20#25#30", 12, {{"Gold", 15000}, {"NormalEquipmentTicket", 3}}));
  shop.push_back(
      Deal(1003001, "ClearFloor", "", "2#4#6#8#10", 24, {{"SpecialEquipmentTicket", 2}, {"ScrollRandomPart", 10}}));
  const char* parts[] = {"Hair", "Weapon", "Accessory", "Top", "Pants", "Shoes"};
  for (int part = 1; part <= 6; ++part) {
    shop.push_back(Deal(1004000 + part, "GetEquip", "", std::to_string(part) + "#4", 3,
                        {{std::string("Scroll") + parts[part - 1] + "Part", 20}, {"Gold", 10000}}));
  }
}

}  // namespace

void AddShopTables(Tables& tables) {
  Json shop = Json::array();
  AddGemBundles(shop);
  AddGoldBundles(shop);
  AddPackages(shop);
  AddSkinPacks(shop);
  AddEventPacks(shop);
  AddDeals(shop);
  tables["Shop"] = shop;
}

}  // namespace pellido::tablegen
