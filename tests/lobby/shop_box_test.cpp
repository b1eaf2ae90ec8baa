// Equipment boxes and timed deals: the odds the rate list promises, the pity counter, the opening show and the deal
// popup that closes itself.
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "lobby/shop/ui_equipment_box_effect_panel.h"
#include "lobby/shop/ui_purchase_deal_panel.h"
#include "lobby/shop/ui_shop_equipment_box.h"
#include "lobby/shop_stage.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

UIShopEquipmentBox& Boxes(ShopGame& game) { return game.shop().view().equipmentBox; }

// The rate list of a box as the popup shows it: percentage by (special, grade).
std::map<std::pair<bool, int>, float> ShownRates(ShopGame& game, int serial) {
  Node& rates = game.Find(serial == 1 ? "EquipmentBox/Content/BasicBox/Rate" : "EquipmentBox/Content/SpecialBox/Rate");
  game.Tap(rates);
  game.Settle();
  std::map<std::pair<bool, int>, float> shown;
  // A row is identified by its wording: its text is compared with the translated line for each
  // grade from 1 to 4, using the special wording when its special mark is shown. The number is
  // parsed from the start of the percentage text, and whatever follows it is ignored.
  for (const UIShopEquipmentBoxRateCell* row :
       game.Find("EquipmentBoxRate").GetAll<UIShopEquipmentBoxRateCell>(false)) {
    const bool special = row->_SpecialObject.IsShown();
    for (int grade = 1; grade <= 4; ++grade) {
      if (row->_ExplainText.text() == Tr(special ? "Shop/EquipmentRate_Special" : "Shop/EquipmentRate", grade))
        shown[{special, grade}] = std::stof(row->_PercentageText.text());
    }
  }
  // The popup must be gone before returning, since the caller goes on to tap the other box's rate
  // button.
  game.ui().ReturnAddedPanel();
  game.Settle();
  return shown;
}

bool IsSpecialPiece(const Item& item) {
  return DataManager::getInstance()._DicEquipmentData.At(item.Index).Type == eEquipmentType::Special;
}

TEST(ShopBoxTest, ManySeededDrawsLandOnTheListedRatesAndPityHolds) {
  // The fixed seed is there to make the random draws repeat from run to run, so the statistical
  // checks below do not pass one time and fail the next.
  ShopGame game(7);
  game.OpenShop();
  game.shop().GoToContent(UIShopPanel::eShopType::EquipmentBox);
  game.Settle(0.4f);
  const auto basicRates = ShownRates(game, 1);
  const auto specialRates = ShownRates(game, 2);
  ASSERT_EQ(basicRates.size(), 2u);  // the two lowest grades
  ASSERT_EQ(specialRates.size(), 4u);

  // Within four standard deviations of what the list says, over many single draws.
  const auto expectNear = [](const std::map<std::pair<bool, int>, int>& counts, int draws,
                             const std::map<std::pair<bool, int>, float>& rates) {
    for (const auto& [outcome, percent] : rates) {
      // An outcome that was never drawn counts as zero instead of making at() throw. As an example
      // of the tolerance, a listed 50 percent over 20000 draws has a deviation of about 0.0035, so
      // the share may lie between roughly 48.6 and 51.4 percent.
      const double p = percent / 100.0, seen = double(counts.count(outcome) ? counts.at(outcome) : 0) / draws;
      EXPECT_NEAR(seen, p, 4 * std::sqrt(p * (1 - p) / draws)) << outcome.first << " grade " << outcome.second;
    }
  };
  constexpr int kDraws = 20000;
  std::map<std::pair<bool, int>, int> basic;
  for (int i = 0; i < kDraws; ++i) {
    // The draw is called directly instead of through the button, so no opening show has to be
    // played between the 20000 draws.
    const Item piece = Boxes(game)._BasicBox.CreditDraw(1, false).at(0);
    ++basic[{IsSpecialPiece(piece), piece.Grade}];
  }
  expectNear(basic, kDraws, basicRates);

  // Single special draws as the button makes them: the counter counts down to a promised top piece.
  std::map<std::pair<bool, int>, int> special;
  int ordinary = 0, sinceTop = 0;
  // This is a reference into the save, so it shows the new value after every draw without being
  // read again.
  int& counter = game.save()._ShopEtcData.SpecialEquipmentBoxDrawCount;
  EXPECT_EQ(counter, 10);
  for (int i = 0; i < kDraws; ++i) {
    // Whether the draw is a promised one must be asked beforehand, because the draw itself moves
    // the counter.
    const bool isPity = UIShopEquipmentBoxCell::IsPityDraw();
    const int before = counter;
    const Item piece = Boxes(game)._SpecialBox.CreditDraw(1, isPity).at(0);
    ++sinceTop;
    if (isPity) EXPECT_EQ(piece.Grade, 4) << "the tenth draw after a top piece";
    if (piece.Grade == 4) sinceTop = 0;
    // The count is raised before it is reset, so it holds the draws since the last top piece. Nine
    // misses take it to 9 and the counter from 10 to 1; the tenth draw must then be grade 4, which
    // puts them back to 0 and 10. The counter therefore never reaches 0.
    ASSERT_LE(sinceTop, 9) << "ten single draws without a top piece";
    EXPECT_EQ(counter, piece.Grade == 4 ? 10 : before - 1);
    ASSERT_GE(counter, 1);
    // A promised draw is left out of the tally, as its certain top piece would push that grade
    // above its listed rate. For the same reason the shares are divided by the ordinary draws and
    // not by kDraws.
    if (isPity) continue;
    ++ordinary;
    ++special[{IsSpecialPiece(piece), piece.Grade}];
  }
  expectNear(special, ordinary, specialRates);

  // Every ten-draw holds a top piece, and leaves the counter at the place of its last one.
  for (int i = 0; i < 500; ++i) {
    const std::vector<Item> ten = Boxes(game)._SpecialBox.CreditDraw(10, true);
    int last = 0;
    for (int at = 0; at < 10; ++at) {
      // Places count from 1, so a result of 0 means that the ten held no top piece.
      if (ten[at].Grade == 4) last = at + 1;
    }
    ASSERT_GT(last, 0);
    // The draws after the last top piece are what the counter has lost from 10. With that piece in
    // seventh place three draws follow it, and the counter stands at 7; in tenth place none do,
    // and it stands at 10.
    EXPECT_EQ(counter, 10 - (10 - last));
  }
}

TEST(ShopBoxTest, ATicketPaysBeforeGemsAndTheShowRevealsThePieceThenListsIt) {
  ShopGame game;
  game.save()._SaveData.NormalEquipmentTicket = 1;
  game.OpenShop();
  game.shop().GoToContent(UIShopPanel::eShopType::EquipmentBox);
  game.Settle(0.4f);
  UIShopEquipmentBoxBasicCell& basic = Boxes(game)._BasicBox;
  // The text reads as tickets owned over tickets needed. Once the ticket is spent, the same label
  // shows the price in gems.
  EXPECT_EQ(basic._OneTimeCostText.text(), "1/1");
  const int gems = game.save().GetElement(eItem::Gem);
  // Sounds from entering the shop are dropped, so the checks below hear just this opening.
  game.sounds().clear();
  game.Tap(basic._OneTimeButton.node());
  // The ticket is taken at the tap itself, before the show has played.
  EXPECT_EQ(game.save().GetElement(eItem::NormalEquipmentTicket), 0);
  EXPECT_EQ(game.save().GetElement(eItem::Gem), gems);
  EXPECT_EQ(basic._OneTimeCostText.text(), "100");  // the next one costs gems
  EXPECT_TRUE(game.services().gameAnalytics->Has("Shop:EquipmentBox:Basic:1"));

  auto& show = *game.ui().GetUIPanel<UIEquipmentBoxEffectPanel>(ePanelId::EquipmentBoxEffect);
  // The two checks enclose the moment of the reveal: the piece is still hidden at 2.6 seconds and
  // is out by 2.8. Changing the length of any step before the reveal can break this.
  game.RunFor(2.6f);
  EXPECT_FALSE(show._EquipmentCellObject.IsShown());
  game.RunFor(0.2f);  // after the box appears, opens and bursts, the piece is out
  EXPECT_EQ(game.sounds().back(), "gatcha_05");
  EXPECT_TRUE(show._EquipmentCellObject.IsShown());
  EXPECT_EQ(show._BasicBox.Current(0), "open_1");
  EXPECT_THAT(game.sounds(), testing::IsSupersetOf({"gatcha_00", "gatcha_01", "gatcha_04", "gatcha_05"}));
  game.RunUntil([&] { return game.ui().GetNowPanelId() == ePanelId::Reward; }, 5);
  EXPECT_FALSE(game.IsOpen(ePanelId::EquipmentBoxEffect));
}

// An opening holds the screen: nothing under it or in the top bar opens while it plays, and it ends in its reward.
TEST(ShopBoxTest, WhileABoxOpensNeitherTheTopBarNorTheBoxRatesReact) {
  ShopGame game;
  game.save()._SaveData.NormalEquipmentTicket = 1;
  game.OpenShop();
  game.shop().GoToContent(UIShopPanel::eShopType::EquipmentBox);
  game.Settle(0.4f);
  game.Tap(Boxes(game)._BasicBox._OneTimeButton.node());
  // One second in, the piece is still to come, so every tap in the loop falls inside the show. The
  // assertion makes sure the show has really started.
  game.RunFor(1);
  ASSERT_EQ(game.ui().GetNowPanelId(), ePanelId::EquipmentBoxEffect);
  for (const std::string_view control :
       {"Resource/Ap/Plus", "Resource/Gem/Plus", "Resource/Gold/Plus", "EquipmentBox/Content/BasicBox/Rate",
        "EquipmentBox/Content/SpecialBox/Rate", "LobbyBar/Tabs/Tab1"}) {
    EXPECT_FALSE(game.CanTap(control)) << control;
    // The touch is sent to the control's position even though CanTap has just refused it, which
    // shows that the touch itself does nothing and not merely that the helper declines.
    game.TapAt(game.Find(control).WorldRect().Centre());
    game.Step(2);
    EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::EquipmentBoxEffect) << control;
  }
  game.RunUntil([&] { return game.ui().GetNowPanelId() == ePanelId::Reward; }, 10);
  game.CloseRewards();
  // The same paths can be tapped again afterwards, so the refusals above were due to the show and
  // not to controls that are out of reach anyway.
  EXPECT_TRUE(game.CanTap("Resource/Ap/Plus"));
  EXPECT_TRUE(game.CanTap("EquipmentBox/Content/BasicBox/Rate"));
}

// An advert draw starts the box's cool-down: its countdown shows in the button's place until the hours have passed.
TEST(ShopBoxTest, AnAdvertDrawWaitsOutItsCoolDownWithAVisibleCountdown) {
  ShopGame game;
  game.OpenShop();
  game.shop().GoToContent(UIShopPanel::eShopType::EquipmentBox);
  game.Settle(0.4f);
  UIShopEquipmentBoxBasicCell& basic = Boxes(game)._BasicBox;
  // The length of the cool-down is read from the table, so the test still holds when the data
  // changes.
  const int hours = DataManager::getInstance()._DicShopEquipmentBoxData.At(1).RaffleAdCoolTime;
  const size_t owned = game.save()._Equipment.size();
  game.Tap(basic._AdsButton.node());
  game.WatchAdvert();
  // The piece is in the save as soon as the advert is done, while its show is still to be played.
  EXPECT_EQ(game.save()._Equipment.size(), owned + 1);
  EXPECT_TRUE(game.services().gameAnalytics->Has("Shop:EquipmentBox:Basic:Ads"));
  game.RunUntil([&] { return game.ui().GetNowPanelId() == ePanelId::Reward; }, 10);
  game.CloseRewards();

  EXPECT_FALSE(basic._AdsButton.node().IsShown());
  EXPECT_THAT(basic._AdsCoolTimeText.text(), testing::MatchesRegex("[0-9][0-9]:[0-5][0-9]:[0-5][0-9]"));
  EXPECT_TRUE(game.Draws("Shop/Sections/Content/EquipmentBox/Content/BasicBox/AdsCoolTime/Text"));
  const DateTime ready = game.save().GetShopEquipmentBoxAdsTime(1) + TimeSpan::FromHours(hours);
  // The clock moves to half a second before the end, where the button must still be away, and then
  // one second on, half a second past the end. The step after each move lets the cell look at the
  // new time.
  game.clock().Advance(ready - ServerNow() - TimeSpan::FromSeconds(0.5));
  game.Step(1);
  EXPECT_FALSE(basic._AdsButton.node().IsShown());
  game.clock().Advance(TimeSpan::FromSeconds(1));
  game.Step(1);
  EXPECT_TRUE(basic._AdsButton.node().IsShown());
}

// Nine tickets pay a single special draw but not a ten-draw, which then asks for gems; too few gems draw nothing. The
// special advert waits out a tutorial.
TEST(ShopBoxTest, TheSpecialBoxTakesTicketsOnlyInFullAndSendsAShortPurseToTheDialog) {
  ShopGame game;
  game.save()._SaveData.SpecialEquipmentTicket = 9;
  game.save()._SaveData.Gem = 0;
  game.OpenShop();
  game.shop().GoToContent(UIShopPanel::eShopType::EquipmentBox);
  game.Settle(0.4f);
  UIShopEquipmentBoxSpecialCell& special = Boxes(game)._SpecialBox;
  const ShopEquipmentBoxData& box = DataManager::getInstance()._DicShopEquipmentBoxData.At(2);
  EXPECT_EQ(special._OneTimeCostText.text(), "9/1");
  // Nine tickets are one short of ten, so this button shows its gem price while the single draw
  // shows "9/1".
  EXPECT_EQ(special._TenTimeCostText.text(), std::to_string(box.RafflePriceTen));
  EXPECT_EQ(special._OneTimeExpText.text(), Tr("Shop/Draw_One_Get", 10));

  const size_t owned = game.save()._Equipment.size();
  game.Tap(special._TenTimeButton.node());
  game.Settle();
  // With no gems the ten-draw is refused as a whole: the nine tickets are not used as part payment
  // and no piece is added.
  EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::CostNotEnough);
  EXPECT_EQ(game.save()._Equipment.size(), owned);
  EXPECT_EQ(game.save().GetElement(eItem::SpecialEquipmentTicket), 9);
  game.ui().ReturnAddedPanel();
  game.Settle();

  TutorialManager::getInstance()._IsTutorial = true;
  game.Tap(special._AdsButton.node());
  game.Step(3);
  EXPECT_FALSE(game.services().adverts->isShowing);
  // The flag sits on a shared manager and has to be cleared before the next tap, or the rest of
  // the test would run as if in a tutorial.
  TutorialManager::getInstance()._IsTutorial = false;

  game.Tap(special._OneTimeButton.node());
  EXPECT_EQ(game.save().GetElement(eItem::SpecialEquipmentTicket), 8);
  EXPECT_TRUE(game.services().gameAnalytics->Has("Shop:EquipmentBox:Special:1"));
  // The expected number comes from the save because the drawn grade is random: the counter is 9
  // after an ordinary piece and back at 10 after a top one.
  const int counter = game.save()._ShopEtcData.SpecialEquipmentBoxDrawCount;
  EXPECT_EQ(special._OneTimeExpText.text(), Tr("Shop/Draw_One_Get", counter));
  game.RunUntil([&] { return game.ui().GetNowPanelId() == ePanelId::Reward; }, 10);
  EXPECT_EQ(game.save()._Equipment.size(), owned + 1);
}

// A show skipped as soon as it opens still waits for its own fade-in before it closes, so it never sticks.
TEST(ShopBoxTest, ASkipAtOnceClosesTheShowAfterItsFadeAndATopPieceIsStillShownInFull) {
  ShopGame game;
  auto& show = *game.ui().GetUIPanel<UIEquipmentBoxEffectPanel>(ePanelId::EquipmentBoxEffect);
  const int normal = DataManager::getInstance()._DicShopEquipmentBoxRateData.begin()->second.Equipment_Index;
  // The show is opened directly with hand-made pieces, so the test decides exactly what is
  // revealed and in which order.
  show.OpenPanel(1, {Item(eItem::Equipment, 1, normal, 1)});
  game.Step();
  show.SkipEffectRoutine();
  game.RunUntil([&] { return game.ui().GetNowPanelId() == ePanelId::Reward; }, 3);
  game.Settle();
  EXPECT_FALSE(game.IsOpen(ePanelId::EquipmentBoxEffect));
  // A screen block left behind by the skipped show would keep the player from tapping anything, so
  // it must be gone along with the panel.
  EXPECT_FALSE(game.ui()._BlockScreen.IsShownSelf());
  game.CloseRewards();
  EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::Lobby);

  // A top piece after the skip plays its whole reveal: the announcement of a special piece, then the box.
  int special = 0;
  // The last switched-on special piece in the table wins. If there were none, the index would stay
  // 0.
  for (const auto& [index, row] : DataManager::getInstance()._DicEquipmentData) {
    if (row.Type == eEquipmentType::Special && row.Status == 1) special = index;
  }
  show.OpenPanel(2, {Item(eItem::Equipment, 1, normal, 1), Item(eItem::Equipment, 1, special, 4)});
  game.Step();
  show.SkipEffectRoutine();
  // The waits add up from the skip: the first announcement picture is checked at 0.5 seconds, the
  // second at 2.0 and the open box at 3.2. The ordinary first piece is skipped, so these times
  // belong to the top piece.
  game.RunFor(0.5f);
  EXPECT_EQ(show._ExtraFigure.Current(0), "Extra.00");
  game.RunFor(1.5f);
  EXPECT_EQ(show._ExtraFigure.Current(0), "Extra.01");
  game.RunFor(1.2f);
  EXPECT_EQ(show._SpecialBox.Current(0), "open_3");
  game.RunUntil([&] { return game.ui().GetNowPanelId() == ePanelId::Reward; }, 5);
}

// A switched-off piece has no row to show; its turn shows only the tinted background and the show goes on.
TEST(ShopBoxTest, ASwitchedOffPieceIsPassedOverLikeAMissingOne) {
  ShopGame game;
  auto& show = *game.ui().GetUIPanel<UIEquipmentBoxEffectPanel>(ePanelId::EquipmentBoxEffect);
  auto& rows = DataManager::getInstance()._DicEquipmentData;
  auto first = rows.begin();
  const int off = first->first, on = std::next(first)->first;
  // The row is changed in place in the shared table, so the panel meets it switched off when it
  // looks the piece up. The two indices are taken from the first two rows, which must both exist.
  const_cast<EquipmentData&>(first->second).Status = 0;
  show.OpenPanel(
      1, {Item(eItem::Equipment, 1, off, 1), Item(eItem::Equipment, 1, 999999, 1), Item(eItem::Equipment, 1, on, 1)});
  game.Step(3);
  EXPECT_FALSE(show._EquipmentCellObject.IsShown());
  // Three frames are enough to get past both pieces without a usable row, so neither may wait out
  // a reveal of its own.
  EXPECT_EQ(show._BasicBox.Current(0), "appear");  // already on the third piece
  game.RunUntil([&] { return game.ui().GetNowPanelId() == ePanelId::Reward; }, 6);
  EXPECT_TRUE(game.errors().empty());
}

// One kind of deal and what its popup should look like. The parameter goes into the timer, and the
// layout is an index into the panel's two contents; the fanfare is checked for layout 0 alone.
struct DealCase {
  int product;
  int parameter;
  int layout;
  bool fanfare;
  std::string title;
};

TEST(ShopDealTest, EachKindUsesItsLayoutAndTitleAndClaimingClosesThePopup) {
  ShopGame game;
  auto& deal = *game.ui().GetUIPanel<UIPurchaseDealPanel>(ePanelId::PurchaseDeal);
  const std::vector<DealCase> cases{{1001001, 3, 1, false, Tr("Shop/Deal_Defeat", 3)},
                                    {1002001, 10, 0, true, Tr("Shop/Deal_LevelUp", 10)},
                                    {1003001, 4, 0, false, Tr("Shop/Deal_ClearFloor", 5)},
                                    {1004002, 0, 1, false, Tr("Shop/Deal_GetEquip")}};
  for (const DealCase& each : cases) {
    game.save()._ShopTimers.Remove(each.product);
    // The timer started half an hour ago and lasts one hour. Settling uses up a moment of the
    // remaining 30 minutes, which is why the countdown below begins with "00:29".
    game.save()._ShopTimers.Add(each.product,
                                ShopTimerData(each.product, ServerNow().AddHours(-0.5), 1, each.parameter));
    deal.SetProduct(each.product);
    game.ui().AddPanel(ePanelId::PurchaseDeal);
    game.Settle();
    UIPurchaseDealContent& shown = *deal._DealContents[each.layout];
    EXPECT_TRUE(shown.node().IsShown()) << each.product;
    EXPECT_FALSE(deal._DealContents[1 - each.layout]->node().IsShown()) << each.product;
    if (each.layout == 0) EXPECT_EQ(deal._Panpare.IsShown(), each.fanfare) << each.product;
    EXPECT_EQ(shown._TitleText.text(), each.title);
    // Half an hour left: the countdown is in its last hour.
    EXPECT_EQ(shown._TimerText.color, UIPurchaseDealContent::kLastHourColor);
    EXPECT_EQ(shown._TimerText.text().substr(0, 5), "00:29");

    const Item reward = DataManager::getInstance()._DicShopData.At(each.product).Rewards().front();
    const int before = game.save().GetElement(reward.Type, reward.Index);
    game.Tap(shown._PurchaseButton.node());
    // The goods are credited at the tap, before the popup has closed.
    EXPECT_EQ(game.save().GetElement(reward.Type, reward.Index), before + reward.Amount);
    EXPECT_TRUE(game.services().gameAnalytics->Has(fmt::format("Shop:Package:{}", each.product)));
    game.Settle();
    EXPECT_FALSE(game.IsOpen(ePanelId::PurchaseDeal));
    game.CloseRewards();
  }

  // The countdown stays white to the last hour and turns red inside it.
  constexpr int kDeal = 1002001;
  game.save()._ShopTimers.Remove(kDeal);
  // The loop above has already claimed this product, so its purchase record is removed along with
  // its timer to offer it afresh.
  game.save()._ShopItems.Remove(kDeal);
  // Started 59 minutes ago with two hours to run, the deal has 61 minutes left and shows "01:".
  // Two more minutes leave 59, which crosses into the last hour.
  game.save()._ShopTimers.Add(kDeal, ShopTimerData(kDeal, ServerNow().AddMinutes(-59), 2, 10));
  deal.SetProduct(kDeal);
  game.ui().AddPanel(ePanelId::PurchaseDeal);
  game.Settle();
  const Text& timer = deal._DealContents[0]->_TimerText;
  EXPECT_EQ(timer.text().substr(0, 3), "01:");
  EXPECT_EQ(timer.color, kWhite);
  game.clock().Advance(TimeSpan::FromMinutes(2));
  game.Step(2);
  EXPECT_EQ(timer.text().substr(0, 3), "00:");
  EXPECT_EQ(timer.color, UIPurchaseDealContent::kLastHourColor);
}

TEST(ShopDealTest, ATapOnTheWindowKeepsTheOfferAndOnlyTheDimAroundItClosesIt) {
  ShopGame game;
  auto& deal = *game.ui().GetUIPanel<UIPurchaseDealPanel>(ePanelId::PurchaseDeal);
  for (const int product : {1001001, 1002001}) {  // the plain window and the festive one
    game.save()._ShopTimers.Remove(product);
    game.save()._ShopTimers.Add(product, ShopTimerData(product, ServerNow(), 1, 3));
    deal.SetProduct(product);
    game.ui().AddPanel(ePanelId::PurchaseDeal);
    game.Settle();
    UIPurchaseDealContent& shown = *deal._DealContents[product == 1001001 ? 1 : 0];
    // The touches land on the picture, the text and the countdown, none of which is a button, so
    // the window itself has to keep them from reaching the dim behind.
    for (Node* inside : {&shown._DealImage.node(), &shown._ExplainText.node(), &shown._TimerText.node()}) {
      game.TapAt(inside->WorldRect().Centre());
      game.Settle();
      EXPECT_TRUE(game.IsOpen(ePanelId::PurchaseDeal)) << product << " " << inside->Path();
    }
    const Rect window = shown.node().WorldRect();
    // Heights grow upwards, so the smallest y is the window's lower edge and 40 units less is
    // outside it.
    game.TapAt({window.Centre().x, window.min.y - 40});  // on the dim below the window
    game.Settle();
    EXPECT_FALSE(game.IsOpen(ePanelId::PurchaseDeal)) << product;
  }
}

TEST(ShopDealTest, APopupWhoseDealEndsClosesItselfButNeverDuringItsFadeIn) {
  ShopGame game;
  auto& deal = *game.ui().GetUIPanel<UIPurchaseDealPanel>(ePanelId::PurchaseDeal);
  constexpr int kDeal = 1002001;
  game.save()._ShopTimers.Remove(kDeal);
  // Already over as it opens.
  game.save()._ShopTimers.Add(kDeal, ShopTimerData(kDeal, ServerNow().AddHours(-2), 1, 10));
  deal.SetProduct(kDeal);
  game.ui().AddPanel(ePanelId::PurchaseDeal);
  game.Step(3);
  EXPECT_TRUE(game.ui().IsContainsPanelId(ePanelId::PurchaseDeal));  // still fading in
  game.Settle(0.5f);
  EXPECT_FALSE(game.IsOpen(ePanelId::PurchaseDeal));
  EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::Lobby);

  // Running out while it is open closes it in the next frame.
  game.save()._ShopTimers.Remove(kDeal);
  // An hour ago plus two seconds leaves two seconds of the deal: enough for the popup to settle
  // and be seen open, and less than the 2.5 seconds run next.
  game.save()._ShopTimers.Add(kDeal, ShopTimerData(kDeal, ServerNow().AddHours(-1).AddSeconds(2), 1, 10));
  deal.SetProduct(kDeal);
  game.ui().AddPanel(ePanelId::PurchaseDeal);
  game.Settle();
  EXPECT_TRUE(game.IsOpen(ePanelId::PurchaseDeal));
  game.RunFor(2.5f);
  game.Settle();
  EXPECT_FALSE(game.IsOpen(ePanelId::PurchaseDeal));
}

}  // namespace
}  // namespace pellido
