// The shop: gold bundles for gems, packages, skins, the event pack and the timed deals. A product's id carries its
// section (id / 100000); a timed deal's id carries its trigger ((id / 1000) % 10).
#include <vector>

#include "tools/tables/table_maker.h"

namespace pellido::tablegen {
namespace {

struct Reward {
  std::string type;
  int amount, index = 0, grade = 1;
};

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

// A timed deal opens for EndTimer hours when its trigger fires and sells once.
Json Deal(int id, const std::string& kind, const std::string& titleValue, const std::string& condition, int hours,
          int price, const std::vector<Reward>& rewards) {
  Json row = Product(id, "Shop/Deal_" + kind, "Shop/Deal_" + kind + "_Exp", "", 1, "Gem", price, rewards);
  row["LocalKeyTitle_0"] = titleValue;
  row["Condition"] = condition;
  row["EndTimer"] = hours;
  return row;
}

}  // namespace

void AddShopTables(Tables& tables) {
  Json shop = Json::array();
  // Bigger bundles give more gold per gem.
  const int goldGems[] = {30, 140, 270, 600}, gold[] = {3000, 15000, 32000, 75000};
  const char* bonus[] = {"", "+10%", "+20%", "+25%"};
  for (int n = 1; n <= 4; ++n) {
    const std::string key = "Shop/GoldBundle_" + std::to_string(n);
    shop.push_back(
        Product(200000 + n, key, key + "_Exp", bonus[n - 1], 0, "Gem", goldGems[n - 1], {{"Gold", gold[n - 1]}}));
  }
  shop.push_back(Product(300001, "Shop/Package_1", "Shop/Package_1_Exp", "x5", 1, "Gem", 200,
                         {{"Gold", 10000}, {"NormalEquipmentTicket", 5}, {"ScrollRandomPart", 10}}));
  shop.push_back(Product(300002, "Shop/Package_2", "Shop/Package_2_Exp", "", 0, "Gem", 150,
                         {{"ScrollHairPart", 5},
                          {"ScrollWeaponPart", 5},
                          {"ScrollAccessoryPart", 5},
                          {"ScrollTopPart", 5},
                          {"ScrollPantsPart", 5},
                          {"ScrollShoesPart", 5}}));
  shop.push_back(Product(300003, "Shop/Package_3", "Shop/Package_3_Exp", "x3", 0, "Gem", 500,
                         {{"SpecialEquipmentTicket", 3}, {"NormalEquipmentTicket", 5}, {"ScrollNormalSkillUp", 2}}));
  const int skinPrices[] = {300, 400, 500, 600};
  for (int n = 1; n <= 4; ++n) {
    const int skin = 1001 + n;
    const std::string key = "Shop/Skin_" + std::to_string(skin);
    shop.push_back(Product(400000 + n, key, key + "_Exp", "", 1, "Gem", skinPrices[n - 1], {{"Skin", 1, skin, 1}}));
  }
  shop.push_back(Product(700001, "Shop/EventPack_1", "Shop/EventPack_1_Exp", "", 0, "Gem", 100,
                         {{"EventUseItem", 10, 0}, {"EventUseItem", 3, 1}, {"EventUseItem", 1, 2}}));

  // Kind 1 after a defeat on a floor range, 2 on reaching a level, 3 on clearing a floor, 4 on getting a tier-4 item.
  shop.push_back(Deal(1001001, "Defeat", "1-5", "1#5", 6, 100, {{"Gold", 8000}, {"Ap", 30}}));
  shop.push_back(Deal(1001002, "Defeat", "6-10", "6#10", 6, 150, {{"Gold", 20000}, {"Ap", 30}}));
  shop.push_back(
      Deal(1002001, "LevelUp", "", "5#10#15#20#25#30", 12, 150, {{"Gold", 15000}, {"NormalEquipmentTicket", 3}}));
  shop.push_back(Deal(1003001, "ClearFloor", "", "2#4#6#8#10", 24, 300,
                      {{"SpecialEquipmentTicket", 2}, {"ScrollRandomPart", 10}}));
  const char* parts[] = {"Hair", "Weapon", "Accessory", "Top", "Pants", "Shoes"};
  for (int part = 1; part <= 6; ++part) {
    shop.push_back(Deal(1004000 + part, "GetEquip", "", std::to_string(part) + "#4", 3, 200,
                        {{std::string("Scroll") + parts[part - 1] + "Part", 20}, {"Gold", 10000}}));
  }
  tables["Shop"] = shop;
}

}  // namespace pellido::tablegen
