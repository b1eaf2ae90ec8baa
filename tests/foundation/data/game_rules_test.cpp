/*
 * Checks two answers that the static tables can give only together with the live save: whether a
 * product is sold out and which floor's wave row is current.
 */
#include "foundation/data/data_manager.h"
#include "foundation/save_fixture.h"

namespace pellido {
namespace {

TEST(GameRulesTest, ProductsSellOutOnTheSavedPurchasesAndWavesFollowTheSelectedFloor) {
  std::map<std::string, std::string> tables = kSaveTables;
  tables["Shop"] = R"([{"ProductId": 300001, "Status": 1, "BuyLimit": 2}, {"ProductId": 300002, "Status": 1}])";
  tables["Floor"] = R"([{"Index": 1001, "Floor": 1, "Wave": 1, "Type": 0}, {"Index": 3001, "Floor": 3, "Wave": 1,
                        "Type": 0}])";
  SaveGame game(tables);
  const DataManager& store = DataManager::getInstance();
  const ShopData& limited = store._DicShopData.At(300001);
  EXPECT_FALSE(limited.IsPurchased()) << "never bought";
  // The row stays the same and only the saved count moves: with a limit of 2, 1 purchase leaves it
  // open and 2 close it.
  game.data()._ShopItems.Add(300001, ShopItemData(300001, 1, "2030-05-15T12:00:00"));
  EXPECT_FALSE(limited.IsPurchased());
  game.data()._ShopItems.At(300001).BuyCount = 2;
  EXPECT_TRUE(limited.IsPurchased());
  // Without a BuyLimit in its row, even 50 purchases do not sell it out.
  game.data()._ShopItems.Add(300002, ShopItemData(300002, 50, "2030-05-15T12:00:00"));
  EXPECT_FALSE(store._DicShopData.At(300002).IsPurchased()) << "no limit";

  EXPECT_EQ(store.GetFloorData()->Index, 1001) << "a new player has floor 1 selected";
  game.data()._SaveData.SelectedFloor = 3;
  EXPECT_EQ(store.GetFloorData()->Index, 3001);
}

}  // namespace
}  // namespace pellido
