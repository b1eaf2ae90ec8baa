// The shop as a player meets it: its sections, claiming and buying goods, the limits, and a sudden end right after a
// claim.
#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_scroll_view.h"
#include "lobby/home/quick_manager.h"
#include "lobby/shop/ui_purchased.h"
#include "lobby/shop/ui_shop_fetch.h"
#include "lobby/shop_stage.h"
#include "story/scenario_manager.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

int BuyCount(const ShopGame& game, int product) {
  const ShopItemData* record = game.save()._ShopItems.Find(product);
  return record ? record->BuyCount : 0;
}

// The first text shown on or below the node.
std::string TextIn(const Node& node) {
  for (const Text* text : node.GetAll<Text>(false)) {
    if (!text->text().empty()) return text->text();
  }
  return {};
}

std::vector<int> ListedProducts(const UIShopContent& section) {
  std::vector<int> products;
  for (const UIPurchased* cell : section.node().GetAll<UIPurchased>()) products.push_back(cell->_ProductId);
  return products;
}

TEST(ShopTest, EverySectionListsItsRangeAndSkinPacksWithATagComeFirst) {
  ShopGame game;
  game.OpenShop();
  const UIShopView& view = game.shop().view();
  EXPECT_EQ(ListedProducts(view.gemBundle), (std::vector{100001, 100002, 100003}));
  EXPECT_EQ(ListedProducts(view.goldBundle), (std::vector{200001, 200002, 200003, 200004, 200005, 200006}));
  EXPECT_EQ(ListedProducts(view.package), (std::vector{300001, 300002, 300003}));
  // Tags "x2", "x10", then none; equal tags by the newer id.
  EXPECT_EQ(ListedProducts(view.skinBox), (std::vector{400002, 400003, 400004, 400001}));
  EXPECT_EQ(ListedProducts(view.eventPack), (std::vector{700001, 700002}));
  EXPECT_EQ(game.TextOf("Shop/Sections/Content/EventPack/Timer"), "KST 2026/12/01 00:00:00 ~ 2031/12/31 23:59:59");
  // Nothing but gold bundles shows a price: the rest are claimed.
  EXPECT_EQ(TextIn(*game.Cell(300001).node().Find("Purchase")), Tr("Shop/Claim"));
  EXPECT_EQ(TextIn(*game.Cell(200002).node().Find("Purchase")), "140");
}

// Every pack but the last has an arrow to the next; an arrow whose next pack is already showing turns back.
TEST(ShopTest, ThePackArrowsStepThroughThePagerAndTurnBackFromAShownPage) {
  ShopGame game;
  game.OpenShop();
  game.shop().GoToContent(UIShopPanel::eShopType::SkinPack);
  game.Settle(0.5f);
  UIShopSkinBox& section = game.shop().view().skinBox;
  std::vector<UIShopSkinBoxCell*> packs;
  for (Node* child : section._ScrollSnap.content().Children()) packs.push_back(child->Get<UIShopSkinBoxCell>());
  ASSERT_EQ(packs.size(), 4u);
  for (size_t i = 0; i < packs.size(); ++i) EXPECT_EQ(packs[i]->_ArrowObject.IsShownSelf(), i + 1 < packs.size());

  game.Tap(packs[0]->_ArrowButton.node());
  game.Settle(0.6f);
  EXPECT_EQ(section._ScrollSnap.SelectedIndex(), 1);
  game.Tap(packs[1]->_ArrowButton.node());
  game.Settle(0.6f);
  EXPECT_EQ(section._ScrollSnap.SelectedIndex(), 2);
  packs[1]->_ArrowButton._Button->onClick.Emit();  // its page 2 is showing
  game.Settle(0.6f);
  EXPECT_EQ(section._ScrollSnap.SelectedIndex(), 1);
}

TEST(ShopTest, AClaimRecordsCreditsAndStampsTheGoodAtItsLimit) {
  ShopGame game;
  game.OpenShop();
  const int gems = game.save().GetElement(eItem::Gem);
  EXPECT_EQ(TextIn(*game.Cell(100003).node().Find("BuyLimit")), Tr("Shop/Buylimit_01", 1, 1));
  game.Claim(100003);
  EXPECT_EQ(game.save().GetElement(eItem::Gem), gems + 500);
  EXPECT_EQ(BuyCount(game, 100003), 1);
  EXPECT_TRUE(game.services().gameAnalytics->Has("Shop:Gem:100003"));
  EXPECT_THAT(game.sounds(), testing::Contains("se_sold"));
  game.CloseRewards();

  // Sold out: the stamp shows, the tag hides, and the button gives nothing more.
  UIPurchased& sold = game.Cell(100003);
  EXPECT_TRUE(sold.node().Find("SoldOut")->IsShown());
  EXPECT_FALSE(sold.node().Find("Valuable")->IsShown());
  EXPECT_EQ(TextIn(*sold.node().Find("BuyLimit")), Tr("Shop/Buylimit_01", 0, 1));
  game.Claim(100003);
  game.Settle(0.5f);
  EXPECT_FALSE(game.IsOpen(ePanelId::Reward));
  EXPECT_EQ(game.save().GetElement(eItem::Gem), gems + 500);

  // A pack, the same way, says it was a package.
  const int swabs = game.save().GetElement(eItem::EventUseItem, 0);
  game.Claim(700001);
  EXPECT_EQ(game.save().GetElement(eItem::EventUseItem, 0), swabs + 10);
  EXPECT_TRUE(game.services().gameAnalytics->Has("Shop:Package:700001"));
}

// Each of these goods pays once however fast the finger is.
TEST(ShopTest, ADoubleTapNeverPaysOrChargesTwice) {
  ShopGame game;
  game.save()._SaveData.Gem = 5000;
  game.OpenShop();

  // A bundle that may be claimed three times is claimed once per tap that the screen takes.
  Node& claim = *game.Cell(100001).node().Find("Purchase");
  game.Tap(claim);
  game.TapAt(claim.WorldPosition());
  game.Settle();
  EXPECT_EQ(BuyCount(game, 100001), 1);
  EXPECT_EQ(game.save().GetElement(eItem::Gem), 5060);
  game.CloseRewards();

  // A gold bundle's confirmation takes its price once, and says it was gold.
  game.sounds().clear();
  game.Tap(*game.Cell(200001).node().Find("Purchase"));
  game.Settle();
  Node& confirm = *game.Find("CostConfirm").Find("Purchase");
  const Vec2 at = confirm.WorldPosition();
  game.Tap(confirm);
  game.TapAt(at);
  game.Settle();
  EXPECT_EQ(game.save().GetElement(eItem::Gem), 5030);
  EXPECT_TRUE(game.services().gameAnalytics->Has("Shop:Gold:200001"));
  EXPECT_EQ(std::ranges::count(game.sounds(), "se_sold"), 1);
  game.CloseRewards();

  // A box draw paid in gems draws and charges once.
  const size_t pieces = game.save()._Equipment.size();
  game.shop().GoToContent(UIShopPanel::eShopType::EquipmentBox);
  game.Settle(0.5f);
  Node& one = *game.shop().view().equipmentBox.node().Find("Content/BasicBox/OneTime");
  game.Tap(one);
  game.TapAt(one.WorldPosition());
  game.Step(2);
  EXPECT_EQ(game.save().GetElement(eItem::Gem), 4930);
  EXPECT_EQ(game.save()._Equipment.size(), pieces + 1);
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); }, 10);
  game.CloseRewards();

  // So does a gem refill of energy.
  game.save()._SaveData.Ap = 0;
  game.Tap("Resource/Ap/Plus");
  game.Settle();
  Node& refill = game.Find("PurchaseAp/Window/Gem/Purchase");
  game.Tap(refill);
  game.TapAt(refill.WorldPosition());
  game.Settle();
  EXPECT_EQ(game.save().GetElement(eItem::Gem), 4930 - DataManager::getInstance()._GlobalConfigData.ApGemPrice);
  EXPECT_EQ(game.save().GetElement(eItem::Ap), DataManager::getInstance()._GlobalConfigData.ApRewardWithGem);
}

// The grant is recorded, credited and saved before the frame ends, so nothing is lost to a kill straight after.
TEST(ShopTest, AKillRightAfterAClaimKeepsBothTheRecordAndTheGoods) {
  ShopGame game;
  game.OpenShop();
  const int gold = game.save().GetElement(eItem::Gold);
  const int tickets = game.save().GetElement(eItem::NormalEquipmentTicket);
  game.Claim(300001);
  game.KillAndRelaunch();

  // The device remembers the guest: the start-up signs in by itself.
  game.RunUntil(
      [] { return GameDataManager::FindInstance() && GameDataManager::_IsPulled() && UIManager::FindInstance(); }, 60);
  GameDataManager& again = GameDataManager::getInstance();
  EXPECT_EQ(again._ShopItems.Find(300001) ? again._ShopItems.Find(300001)->BuyCount : 0, 1);
  EXPECT_EQ(again.GetElement(eItem::Gold), gold + 10000);
  EXPECT_EQ(again.GetElement(eItem::NormalEquipmentTicket), tickets + 5);
}

TEST(ShopTest, ASectionWithNothingOnSaleFoldsAwayAndAJumpLandsAboveItsTitle) {
  ShopGame game;
  DataManager& tables = DataManager::getInstance();
  // The festival is over, and a switched-off bundle is the end of the gem range.
  for (const int pack : {700001, 700002})
    const_cast<ShopData&>(tables._DicShopData.At(pack)).EndDate = kTestStart.AddDays(-1);
  UIShopFetch::getInstance().Initialize();
  game.OpenShop();
  const UIShopView& view = game.shop().view();
  EXPECT_EQ(view.eventPack.node().size.y, 0);
  EXPECT_FALSE(view.eventPack.node().Find("Title")->IsShownSelf());
  EXPECT_GT(view.skinBox.node().size.y, 0);

  // The jump aims at the gap before the section, and "None" goes to the top.
  ScrollView& list = game.shop()._ScrollRect.view();
  const Node& gap = *list.content().Find("Gap_EquipmentBox");
  game.shop().GoToContent(UIShopPanel::eShopType::EquipmentBox);
  game.RunFor(0.3f);
  EXPECT_FLOAT_EQ(list.Offset(), std::min(list.OffsetOf(gap), list.MaxOffset()));
  game.shop().GoToContent(UIShopPanel::eShopType::None);
  game.RunFor(0.3f);
  EXPECT_FLOAT_EQ(list.Offset(), 0);
}

TEST(ShopTest, TheTopBarsGoldLeadsToTheGoldBundlesAndARequestedSectionIsShownOnce) {
  ShopGame game;
  game.Tap("Resource/Gold/Plus");
  game.RunFor(0.8f);
  ScrollView& list = game.shop()._ScrollRect.view();
  EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::Shop);
  EXPECT_FLOAT_EQ(list.Offset(), list.OffsetOf(*list.content().Find("Gap_GoldBundle")));

  // The result screen's box button asks for the boxes; the request is forgotten once used.
  game.ui().OpenPanel(ePanelId::Lobby);
  game.Settle();
  game.shop().OpenContent(UIShopPanel::eShopType::EquipmentBox);
  game.ui().OpenPanel(ePanelId::Shop);
  game.Settle(0.8f);
  EXPECT_FLOAT_EQ(list.Offset(), list.OffsetOf(*list.content().Find("Gap_EquipmentBox")));
  EXPECT_EQ(game.shop()._OpenContentType, UIShopPanel::eShopType::None);
  game.ui().OpenPanel(ePanelId::Lobby);
  game.Settle();
  game.ui().OpenPanel(ePanelId::Shop);
  game.Settle(0.8f);
  EXPECT_FLOAT_EQ(list.Offset(), 0);
}

// The sale terms are offered in the languages they are written in, and open in the information dialog.
TEST(ShopTest, TheTermsOfSaleShowOnlyInKoreanAndEnglish) {
  ShopGame game;
  const std::string spoken = Localization::CurrentLanguage();
  for (const auto& [language, shows] : std::vector<std::pair<std::string_view, bool>>{
           {GameLanguage::Japanese, false}, {GameLanguage::ChineseTraditional, false}, {GameLanguage::Korean, true}}) {
    Localization::SetCurrentLanguage(language);
    game.ui().OpenPanel(ePanelId::Lobby);
    game.Settle();
    game.OpenShop();
    EXPECT_EQ(game.shop()._WithdrawalRuleObject.IsShown(), shows) << language;
  }
  game.Tap(game.shop()._WithdrawalRuleButton.node());
  game.Settle();
  EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::Info);
  const auto& info = *game.ui().GetUIPanel<UIInfoPanel>(ePanelId::Info);
  EXPECT_EQ(info._TitleText.text(), Tr("System/Eula"));
  EXPECT_EQ(info._InfoText.text(), Tr("Shop/Withdrawal_rule"));
  Localization::SetCurrentLanguage(spoken);
}

TEST(ShopTest, FreeGemsComeOncePerServerDayForAWatchedAdvert) {
  ShopGame game;
  game.OpenShop();
  const int gems = game.save().GetElement(eItem::Gem);
  fakes::Adverts& adverts = *game.services().adverts;

  // An advert closed early pays nothing.
  game.Tap("Shop/Sections/Content/GemBundle/FreeGem/Ads");
  game.RunUntil([&] { return adverts.isShowing; }, 3);
  adverts.Close();
  game.Settle();
  EXPECT_EQ(game.save().GetElement(eItem::Gem), gems);

  game.Tap("Shop/Sections/Content/GemBundle/FreeGem/Ads");
  game.WatchAdvert();
  EXPECT_EQ(game.save().GetElement(eItem::Gem), gems + 20);
  EXPECT_TRUE(game.services().gameAnalytics->Has("Shop:FreeGem"));
  game.CloseRewards();
  EXPECT_TRUE(game.IsShown("Shop/Sections/Content/GemBundle/FreeGem/AdsCoolTime"));
  EXPECT_FALSE(game.IsShown("Shop/Sections/Content/GemBundle/FreeGem/Ads"));
  EXPECT_EQ(game.TextOf("Shop/Sections/Content/GemBundle/FreeGem/AdsCoolTime/Text").substr(0, 2), "11");
  EXPECT_TRUE(game.Draws("Shop/Sections/Content/GemBundle/FreeGem/AdsCoolTime/Text"));

  // Midnight, server time, opens it again.
  game.clock().Advance(TimeSpan::FromHours(12));
  game.Step(2);
  EXPECT_TRUE(game.IsShown("Shop/Sections/Content/GemBundle/FreeGem/Ads"));
}

TEST(ShopTest, EnergyRefillsKeepTheirDailyLimitsAndSayWhyTheyRefuse) {
  ShopGame game;
  GlobalConfig& config = DataManager::getInstance()._GlobalConfigData;
  game.save()._SaveData.Ap = 0;
  game.Tap("Resource/Ap/Plus");
  game.Settle();
  for (int taken = 0; taken < config.MaxPurchaseCountWithAd; ++taken) {
    game.Tap("PurchaseAp/Window/Ads/Purchase");
    game.WatchAdvert();
    game.CloseRewards();
  }
  EXPECT_EQ(game.save().GetElement(eItem::Ap), config.MaxPurchaseCountWithAd * config.ApRewardWithAd);
  EXPECT_EQ(game.TextOf("PurchaseAp/Window/Ads/Count"), Tr("System/DayLimit", 0, config.MaxPurchaseCountWithAd));
  game.save()._SaveData.Ap = 0;
  game.Tap("PurchaseAp/Window/Ads/Purchase");
  game.Step(2);
  EXPECT_EQ(game.TextOf("ErrorBox"), Tr("System/Energy_Daily_Limit"));

  // Gems first, then a full tank: each refusal is a toast and charges nothing.
  game.save()._SaveData.Gem = config.ApGemPrice - 1;
  game.RunFor(3);
  game.Tap("PurchaseAp/Window/Gem/Purchase");
  game.Step(2);
  EXPECT_EQ(game.TextOf("ErrorBox"), Tr("System/Popup_Money_NotEnough"));
  game.save()._SaveData.Gem = 1000;
  game.save()._SaveData.Ap = config.MaxAp;
  game.RunFor(3);
  game.Tap("PurchaseAp/Window/Gem/Purchase");
  game.Step(2);
  EXPECT_EQ(game.TextOf("ErrorBox"), Tr("System/Max_Energy"));
  EXPECT_EQ(game.save().GetElement(eItem::Gem), 1000);

  // Just below the top, a gem refill goes past it.
  game.save()._SaveData.Ap = config.MaxAp - 1;
  game.RunFor(3);
  game.Tap("PurchaseAp/Window/Gem/Purchase");
  game.Step(2);
  EXPECT_EQ(game.save().GetElement(eItem::Ap), config.MaxAp - 1 + config.ApRewardWithGem);
  EXPECT_EQ(game.save().GetElement(eItem::Gem), 1000 - config.ApGemPrice);
  EXPECT_EQ(game.TextOf("PurchaseAp/Window/Gem/Count"),
            Tr("System/DayLimit", config.MaxPurchaseCountWithGem - 1, config.MaxPurchaseCountWithGem));
}

}  // namespace
}  // namespace pellido
