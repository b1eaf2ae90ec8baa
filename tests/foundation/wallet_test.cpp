/*
 * Checks how GameDataManager books credits and costs: limits, level-ups, unique skins, equipment
 * keys, random grants, the energy timer and short number texts. Most tests make their own
 * SaveGame, send items through AddItem and read the result from the save fields or GetElement.
 * Listeners are connected before the grant they are to observe.
 */
#include <climits>

#include "foundation/save/elapse_timer.h"
#include "save_fixture.h"

namespace pellido {
namespace {

TEST(WalletTest, PaidGemsAreSpentFirstAndNothingGoesBelowZero) {
  SaveGame game;
  GameDataManager& data = game.data();
  data._SaveData.Gem = 100;
  data._SaveData.PaidGem = 30;
  // The 30 paid gems go first and the other 20 come from Gem, so 100 becomes 80. GetElement
  // reports both kinds together.
  EXPECT_TRUE(data.AddItem(eItem::Gem, -50, eGAEventId::ShopPurchase));
  EXPECT_EQ(data._SaveData.PaidGem, 0);
  EXPECT_EQ(data._SaveData.Gem, 80);
  EXPECT_EQ(data.GetElement(eItem::Gem), 80);

  data._SaveData.Gem = 10;
  // Only 10 gems are left for a cost of 50, so the balance stops at 0 and not at -40.
  data.AddItem(eItem::Gem, -50, eGAEventId::ShopPurchase);
  EXPECT_EQ(data._SaveData.Gem, 0);
  data.AddItem(eItem::Gold, -5, eGAEventId::ShopPurchase);
  EXPECT_EQ(data.GetElement(eItem::Gold), 0);
  // Energy, tickets and scrolls follow whoever spends them.
  data.AddItem(eItem::NormalEquipmentTicket, -2, eGAEventId::ShopEquipmentBox);
  // Tickets have no such floor: the count goes from 0 to -2, so whoever spends them has to check
  // the balance first.
  EXPECT_EQ(data.GetElement(eItem::NormalEquipmentTicket), -2);
}

TEST(WalletTest, AHugeCreditStopsAtTheTopInsteadOfEmptyingTheWallet) {
  SaveGame game;
  GameDataManager& data = game.data();
  data._SaveData.Gold = INT_MAX - 10;
  data._SaveData.Gem = INT_MAX;
  data._SaveData.PaidGem = 5;
  // INT_MAX - 10 plus 100 does not fit an int; a plain addition would overflow.
  data.AddItem(eItem::Gold, 100, eGAEventId::MailItem);
  data.AddItem(eItem::ScrollTopPart, INT_MAX, eGAEventId::MailItem);
  data.AddItem(eItem::ScrollTopPart, INT_MAX, eGAEventId::MailItem);
  EXPECT_EQ(data._SaveData.Gold, INT_MAX);
  EXPECT_EQ(data._SaveData.ScrollTopPart, INT_MAX);
  // The sum of both gem kinds is capped as well, since INT_MAX plus the 5 paid gems would overflow
  // on reading.
  EXPECT_EQ(data.GetElement(eItem::Gem), INT_MAX);
}

TEST(WalletTest, ExperienceLevelsUpAsOftenAsItReachesAndRefillsEnergy) {
  SaveGame game;
  GameDataManager& data = game.data();
  data._SaveData.Ap = 4;
  std::vector<int> credited;
  data.OnAddExpListener.Connect([&](int amount) { credited.push_back(amount); });
  // Two level-ups use 300 of the 350 and leave 50. Energy is refilled from 4 to 30, and the
  // listener hears the whole amount once, not once for each level.
  data.AddItem(eItem::Exp, 350, eGAEventId::GameFinish);
  EXPECT_EQ(data._SaveData.Level, 3);
  EXPECT_EQ(data._SaveData.Exp, 50);
  EXPECT_EQ(data._SaveData.Ap, 30);
  EXPECT_EQ(credited, std::vector<int>{350});
  // Level 3 has no row: experience piles up.
  data.AddItem(eItem::Exp, 1000, eGAEventId::GameFinish);
  EXPECT_EQ(data._SaveData.Level, 3);
  EXPECT_EQ(data._SaveData.Exp, 1050);
}

TEST(WalletTest, ASkinIsGrantedOnceAndMarkedNew) {
  SaveGame game;
  GameDataManager& data = game.data();
  std::vector<eItem> changes;
  data.OnAddElementListener.Connect([&](eItem kind) { changes.push_back(kind); });
  // Skin 1001 is already owned in this save, so the grant is refused and it is not marked as new.
  EXPECT_FALSE(data.AddItem(Item(eItem::Skin, 1, 1001, 1), eGAEventId::ShopPurchase));
  EXPECT_TRUE(data.AddItem(Item(eItem::Skin, 1, 1002, 1), eGAEventId::ShopPurchase));
  EXPECT_FALSE(data.AddItem(Item(eItem::Skin, 1, 1002, 1), eGAEventId::ShopPurchase));
  EXPECT_EQ(data._UnlockedSkins, (std::vector<int>{1001, 1002}));
  EXPECT_EQ(data._ViewSkinIndex, std::vector<int>{1002});
  // Three grants but one event: a refused skin does not notify.
  EXPECT_EQ(changes, std::vector<eItem>{eItem::Skin});
}

TEST(WalletTest, GrantsThatNameNothingAreRefused) {
  SaveGame game;
  GameDataManager& data = game.data();
  EXPECT_FALSE(data.AddItem(Item(eItem::EventUseItem, 5, 3, 1), eGAEventId::CouponItem));
  // Indexes 3 and -1 are both refused, while 2 is accepted further down.
  EXPECT_FALSE(data.AddItem(Item(eItem::EventUseItem, 5, -1, 1), eGAEventId::CouponItem));
  EXPECT_FALSE(data.AddItem(Item(eItem::Skin, 1, 4242, 1), eGAEventId::MailItem));
  // The last argument is the grade; no grade 99 exists, so neither the named piece nor a piece of
  // a part can be made.
  EXPECT_FALSE(data.AddItem(Item(eItem::Equipment, 1, 10101, 99), eGAEventId::MailItem));
  EXPECT_FALSE(data.AddItem(Item(eItem::EquipmentHairPart, 1, 0, 99), eGAEventId::MailItem));
  // AddItem does not draw the part itself. Item::GetRandomItems turns such an item into concrete
  // pieces first.
  EXPECT_FALSE(data.AddItem(Item(eItem::EquipmentRandomPart, 1, 0, 1), eGAEventId::MailItem));
  EXPECT_TRUE(data._Equipment.empty());
  EXPECT_TRUE(data.AddItem(Item(eItem::EventUseItem, 5, 2, 1), eGAEventId::CouponItem));
  EXPECT_EQ(data.GetElement(eItem::EventUseItem, 2), 5);
  // A grade that exists but has no piece of the part still answers true, and grants nothing.
  EXPECT_TRUE(data.AddItem(Item(eItem::EquipmentShoesPart, 1, 0, 1), eGAEventId::MailItem));
  EXPECT_TRUE(data._Equipment.empty());
}

TEST(WalletTest, PiecesOfEquipmentEachGetTheirOwnKey) {
  SaveGame game;
  GameDataManager& data = game.data();
  EXPECT_TRUE(data.AddItem(Item(eItem::EquipmentHairPart, 3, 0, 2), eGAEventId::ShopEquipmentBox));
  EXPECT_EQ(data._Equipment.size(), 3u);
  for (const auto& [key, piece] : data._Equipment) {
    // The key starts with a letter for the part, here H for hair, and an amount of 3 gives three
    // separate entries.
    EXPECT_EQ(key.front(), 'H');
    EXPECT_EQ(piece.Index, 10101);
    EXPECT_EQ(piece.Grade, 2);
  }
  // A key that is taken makes the new piece draw another, and both are kept.
  const Equipment copy = data._Equipment.begin()->second;
  EXPECT_TRUE(data.AddItem(copy));
  EXPECT_EQ(data._Equipment.size(), 4u);
}

TEST(WalletTest, ARandomPartScrollCreditsOnePartWithTheWholeAmount) {
  SaveGame game;
  GameDataManager& data = game.data();
  data.AddItem(eItem::ScrollRandomPart, 5, eGAEventId::Attendance);
  int total = 0, parts = 0;
  // The part is drawn at random, so all six are summed: whichever was hit, the total is 5 and just
  // one count is above zero.
  for (int part = 1; part <= 6; ++part) {
    const int count = data.GetScroll(static_cast<eEquipmentPart>(part));
    total += count;
    parts += count > 0;
  }
  EXPECT_EQ(total, 5);
  EXPECT_EQ(parts, 1);
}

TEST(WalletTest, RandomGrantsBecomeSingleItemsAndMergingLeavesTheRowAlone) {
  SaveGame game;
  const std::vector<Item> pieces = Item::GetRandomItems(Item(eItem::EquipmentRandomPart, 3, 0, 1));
  ASSERT_FALSE(pieces.empty());
  for (const Item& piece : pieces) {
    EXPECT_EQ(piece.Type, eItem::Equipment);
    EXPECT_EQ(piece.Amount, 1);
  }
  // Random scrolls are split too, so an amount of 4 gives four entries. A fixed item such as gold
  // stays one entry with its amount, and an amount of 0 gives none.
  EXPECT_EQ(Item::GetRandomItems(Item(eItem::ScrollRandomPart, 4, 0, 1)).size(), 4u);
  EXPECT_TRUE(Item::GetRandomItems(Item(eItem::Gold, 0, 0, 1)).empty());
  EXPECT_EQ(Item::GetRandomItems(Item(eItem::Gold, 7, 0, 1)), std::vector<Item>{Item(eItem::Gold, 7, 0, 1)});
  EXPECT_NE(Item(eItem::Gold, 7, 0, 1).GetSprite(), nullptr);

  // Rewards handed out twice must not pay more the second time.
  const std::vector<Item> rowRewards = {Item(eItem::Gold, 10, 0, 1), Item(eItem::Gem, 1, 0, 1),
                                        Item(eItem::Gold, 5, 0, 1)};
  // Equal items merge at the place of the first one: 10 and 5 gold become 15, ahead of the gem.
  // The source row must keep its 10, or a second call would start from 15.
  const auto once = Item::GetDuplicateItems(rowRewards), twice = Item::GetDuplicateItems(rowRewards);
  EXPECT_EQ(once, twice);
  EXPECT_EQ(once, (std::vector<Item>{Item(eItem::Gold, 15, 0, 1), Item(eItem::Gem, 1, 0, 1)}));
  EXPECT_EQ(rowRewards[0].Amount, 10);
}

TEST(WalletTest, AListenerMayReadTheWalletAndGrantAgain) {
  SaveGame game;
  GameDataManager& data = game.data();
  std::vector<int> goldSeen;
  data.OnAddElementListener.Connect([&](eItem kind) {
    if (kind != eItem::Gold) return;
    goldSeen.push_back(data.GetElement(eItem::Gold));
    // The size check lets only the first call grant again; without it each grant would trigger the
    // next without end. The value is recorded before the nested grant, hence 10 and then 11.
    if (goldSeen.size() == 1) data.AddItem(eItem::Gold, 1, eGAEventId::Debug);
  });
  data.AddItem(eItem::Gold, 10, eGAEventId::Debug);
  EXPECT_EQ(goldSeen, (std::vector<int>{10, 11}));
}

TEST(WalletTest, SpendingEnergyStartsItsTimerAndFillingItUpEndsIt) {
  SaveGame game;
  GameDataManager& data = game.data();
  // Energy starts at 30, so this leaves 25. The next cost leaves 24, and the credit of 6 brings it
  // back to 30, which ends the timer.
  data.AddItem(eItem::Ap, -5, eGAEventId::GameStart);
  EXPECT_TRUE(ElapseTimer::HasKey("AP"));
  game.clock().Advance(TimeSpan::FromSeconds(40));
  data.AddItem(eItem::Ap, -1, eGAEventId::GameStart);
  EXPECT_EQ(ElapseTimer::GetPassedSeconds("AP"), 40);  // a running timer is left alone
  data.AddItem(eItem::Ap, 6, eGAEventId::ApCharge);
  EXPECT_FALSE(ElapseTimer::HasKey("AP"));
  data.AddItem(eItem::Ap, 50, eGAEventId::ApPurchase);
  EXPECT_EQ(data.GetElement(eItem::Ap), 80);  // energy may go past the most
}

TEST(WalletTest, ShortNumberTexts) {
  // Numbers below 10000 are written out. Above that, one decimal is cut off, not rounded, so
  // 999999 gives 999.9K and not 1000K, and a zero decimal is dropped. Negative values read as 0.
  const std::pair<int, const char*> cases[] = {{9999, "9999"},     {10050, "10K"},    {12345, "12.3K"},
                                               {999999, "999.9K"}, {1150000, "1.1M"}, {2000000000, "2B"},
                                               {-3, "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(GameDataManager::ToText(value), text) << value;
  // The overload that takes an item kind writes gems in full, with no K or M.
  EXPECT_EQ(GameDataManager::ToText(eItem::Gem, 123456789), "123456789");
}

}  // namespace
}  // namespace pellido
