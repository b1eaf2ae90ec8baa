// The inbox, coupons and settings on this machine's own services, played by taps: what the operator sends pays once,
// the account can be linked, left and taken up again, and nothing is lost without a network.
#include <SQLiteCpp/SQLiteCpp.h>

#include "backend/backend_manager.h"
#include "backend/user_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/scene_ids.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/inbox/ui_inbox_panel.h"
#include "lobby/inbox/ui_notice_panel.h"
#include "services/backend/backend_store.h"
#include "services/backend/local_backend.h"
#include "services/platform.h"
#include "support/admin_tool.h"
#include "support/game.h"
#include "support/lobby_stage.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

using Quenda::Auth::UserManager;
using Quenda::Backend::BackendManager;

// Each path is a chain of node names from a root node down, matched as text while the test runs. A
// renamed node still compiles and shows up only as a tap or lookup that finds nothing.
constexpr const char* kInboxButton = "Lobby/RightButtons/InboxButton";
constexpr const char* kMailList = "Inbox/Window/Body/List/Content";
constexpr const char* kSettingsTab = "LobbyBar/Tabs/Tab4";
constexpr const char* kAccount = "Setting/List/Content/Account";
constexpr const char* kPages = "Setting/List/Content/More/Pages";
constexpr const char* kConfirm = "Confirm/Window/Confirm";

UIManager& Ui() { return UIManager::getInstance(); }
GameDataManager& Wallet() { return GameDataManager::getInstance(); }
int Gems() { return Wallet().GetElement(eItem::Gem); }
int Gold() { return Wallet().GetElement(eItem::Gold); }
// The cast is unchecked, so it holds only while the platform's backend really is a LocalBackend.
// The tests need that type to cut the network, to arm refusals and to reach the store.
services::LocalBackend& Service() { return static_cast<services::LocalBackend&>(*services::Platform().backend); }
std::string Path(std::string_view root, std::string_view rest) { return std::string(root) + "/" + std::string(rest); }

// Looser than InLobby: it does not ask which panel is on top, so it also holds while first-visit
// rewards cover the lobby. FindInstance is tested for null because a wait polls this while the UI
// may not exist yet.
bool IsMainSceneReady() {
  const UIManager* ui = UIManager::FindInstance();
  return Scenes().Active().name == kMainSceneName && ui && ui->_IsPulled();
}

bool InLobby() {
  const UIManager* ui = UIManager::FindInstance();
  return Scenes().Active().name == kMainSceneName && ui && ui->_IsPulled() && ui->GetNowPanelId() == ePanelId::Lobby;
}

// A first start as a guest, past the server's dated gifts.
void PlayAsNewGuest(Game& game) {
  // The order matters: the rewards can only be closed once the lobby has been reached, and closing
  // them here keeps them out of the balances a test notes down later.
  PlayToTheLobby(game);
  CloseFirstVisitRewards(game);
}

// Mail is fetched at sign-in: a relaunch brings what the operator sent since.
void Relaunch(Game& game) {
  // Nodes found before this call belong to the game that was shut down, so look them up again
  // afterwards. Waiting for the inbox button as well as the lobby means a caller can tap straight
  // away.
  game.Relaunch();
  game.RunUntil([&] { return InLobby() && game.CanTap(kInboxButton); }, 60);
}

void WaitForPanel(Game& game, ePanelId id) {
  // The panel can become the current one before it has settled, so a little more time runs before
  // the caller's next tap.
  game.RunUntil([&] { return Ui().GetNowPanelId() == id; });
  game.RunFor(0.4f);
}

void OpenInbox(Game& game) {
  game.Tap(kInboxButton);
  WaitForPanel(game, ePanelId::Inbox);
}

void OpenSettings(Game& game) {
  game.Tap(kSettingsTab);
  WaitForPanel(game, ePanelId::Setting);
}

void CloseRewards(Game& game) {
  // A tap is sent only once the button can take it. The second wait asks only that Reward is gone,
  // because the panel beneath differs: the inbox in one test, the settings in another.
  game.RunUntil([&] { return game.CanTap("Reward/Confirm"); }, 10);
  game.Tap("Reward/Confirm");
  game.RunUntil([] { return Ui().GetNowPanelId() != ePanelId::Reward; });
  game.RunFor(0.4f);
}

// Null means either that no shown cell has this title or that the inbox is not on screen, so an
// absence proves something only with the inbox open. The first match wins, so each test gives its
// mails different titles.
Node* MailCell(Game& game, std::string_view title) {
  if (!game.IsShown(kMailList)) return nullptr;
  Node& list = game.Find(kMailList);
  for (int i = 0; i < list.ChildCount(); ++i) {
    Node& cell = list.Child(i);
    if (cell.IsShown() && cell.Get<UIInboxCell>()->_TitleText.text() == title) return &cell;
  }
  return nullptr;
}

// The tool stamps its mail with the system's clock; a slow machine plays fewer frames than the seconds that pass, so
// the game's clock is brought up to the tool's before it reads the mail.
int SendMail(Game& game, const std::string& to, const std::string& title, const std::string& rewards) {
  // The exit status goes back to the caller, which asserts on 0. A running game does not list the
  // new mail by itself; Relaunch has to follow.
  const int status = RunAdmin(game.dataFolder(), {"mail", "--to", to, "--title", title, "--content",
                                                  "From the ward office.", "--rewards", rewards});
  // The clock is only ever moved forward. With the game at 10:00:05 and the tool at 10:00:09 it
  // jumps to 10:00:09; with the game already at 10:00:12 it is left alone.
  if (const DateTime now = SystemClock().Now(); game.clock().Now() < now) game.clock().Set(now);
  return status;
}

// The term is a localization key, translated here into the language in use, so the check follows
// the text the player would read.
void ExpectToast(Game& game, std::string_view term) {
  game.RunFor(0.3f);
  EXPECT_TRUE(game.Sees(Tr(term))) << term;
}

// The operator's tool runs on the system's clock, so the games that meet it do too.
TEST(InboxTest, MailFromTheOperatorPaysExactlyOnceAndATextMailCanBeDeleted) {
  Game game(1, SystemClock().Now());
  PlayAsNewGuest(game);
  // The id exists only after sign-in, so it is read here and not before PlayAsNewGuest.
  const std::string me = UserManager::Instance()->MemberID;
  ASSERT_EQ(SendMail(game, me, "Get well", R"([{"Type": "Gem", "Amount": 50}])"), 0);
  // An empty reward list is what makes a mail text-only.
  ASSERT_EQ(SendMail(game, me, "Ward rules", "[]"), 0);
  Relaunch(game);
  // Read after the relaunch has fetched the mail and before anything is claimed, so the later +50
  // can come only from the tap on Receive.
  const int gems = Gems();

  OpenInbox(game);
  Node* gift = MailCell(game, "Get well");
  ASSERT_TRUE(gift);
  // Some time has passed since the tool stamped the mail, so 29 days and a fraction remain, and
  // dropping the fraction shows 29.
  EXPECT_EQ(gift->Find("DaysLeft")->Get<Text>()->text(), Tr("System/Day_Left", 29)) << "the operator's 30 days, begun";
  game.Tap(*gift->Find("Receive"));
  WaitForPanel(game, ePanelId::Reward);
  EXPECT_EQ(Gems(), gems + 50);
  CloseRewards(game);
  EXPECT_FALSE(MailCell(game, "Get well"));

  // A text-only mail has no receive button; its detail deletes it.
  Node* note = MailCell(game, "Ward rules");
  ASSERT_TRUE(note);
  EXPECT_FALSE(note->Find("Receive")->IsShown());
  EXPECT_TRUE(note->Find("Content")->IsShown());
  // The cell's Open button leads to the detail panel, the only place in this test where a mail is
  // deleted.
  game.Tap(*note->Find("Open"));
  WaitForPanel(game, ePanelId::InboxInfo);
  EXPECT_FALSE(game.IsShown("InboxInfo/Window/Body/Receive"));
  game.Tap("InboxInfo/Window/Body/Delete");
  WaitForPanel(game, ePanelId::Inbox);
  EXPECT_FALSE(MailCell(game, "Ward rules"));
  // Deleting a mail pays nothing, so the total still holds just the one gift.
  EXPECT_EQ(Gems(), gems + 50);

  // The service has spent both: the next start lists neither and pays nothing more.
  Relaunch(game);
  EXPECT_EQ(Gems(), gems + 50);
  OpenInbox(game);
  EXPECT_FALSE(MailCell(game, "Get well"));
  EXPECT_FALSE(MailCell(game, "Ward rules"));
}

TEST(InboxTest, ACouponPaysOnceAndThenShowsItsErrorWithTheCodeKept) {
  Game game(1, SystemClock().Now());
  PlayAsNewGuest(game);
  // The coupon is made while the game runs and no relaunch follows: unlike mail, a code is looked
  // up when it is entered.
  ASSERT_EQ(RunAdmin(game.dataFolder(),
                     {"coupon", "--code", "GET-WELL", "--rewards", R"([{"Type": "Gold", "Amount": 900}])"}),
            0);
  const int gold = Gold();
  OpenSettings(game);
  game.Tap(Path(kPages, "Coupon"));
  WaitForPanel(game, ePanelId::Coupon);
  EXPECT_FALSE(game.IsShown("Coupon/Window/Body/Error"));
  game.Tap("Coupon/Window/Body/Code");
  game.Type("GET-WELL");
  game.Tap("Coupon/Window/Body/Confirm");
  WaitForPanel(game, ePanelId::Reward);
  EXPECT_EQ(Gold(), gold + 900);
  // The coupon panel has to leave the stack, not merely lie hidden under the rewards, or closing
  // the rewards would bring it back.
  EXPECT_FALSE(Ui().IsContainsPanelId(ePanelId::Coupon));
  CloseRewards(game);

  game.Tap(Path(kPages, "Coupon"));
  WaitForPanel(game, ePanelId::Coupon);
  // The panel was closed and opened again, yet the field still holds the code. The next Confirm
  // therefore sends the same code a second time with nothing typed.
  EXPECT_EQ(game.Find("Coupon/Window/Body/Code").Get<TextField>()->text(), "GET-WELL");
  game.Tap("Coupon/Window/Body/Confirm");
  game.RunUntil([&] { return game.IsShown("Coupon/Window/Body/Error"); });
  EXPECT_EQ(Gold(), gold + 900);
  EXPECT_EQ(Ui().GetNowPanelId(), ePanelId::Coupon);
}

// Mail without an expiry shows no day count; the others count whole days, truncated toward zero.
TEST(InboxTest, DaysLeftAreWholeDaysAndAMailThatNeverExpiresShowsNone) {
  Game game;
  PlayAsNewGuest(game);
  BackendManager& backend = *BackendManager::Instance();
  // The fetched list is replaced by hand before the inbox opens, so the cells come from these four
  // mails alone and the operator's tool is not needed.
  backend.FetchedMails.clear();
  const DateTime now = BackendManager::DateTimeNow();
  // The fractions leave room for the seconds that pass before the inbox is read: 2.9 days is
  // 250560 seconds and still shows 2 a little later, where exactly 2 would already show 1. The
  // -1.5 tells truncation from rounding down, which would give -2.
  const std::vector<std::pair<std::string, std::optional<double>>> cases{
      {"Forever", std::nullopt}, {"Soon", 2.9}, {"Today", 0.5}, {"Late", -1.5}};
  for (const auto& [title, days] : cases) {
    auto mail = std::make_shared<Quenda::Backend::MailPayload>();
    mail->Title = title;
    mail->Content = "Text only.";
    // For Forever the expiry is left unset, which is what hides the day count.
    if (days) mail->MailExpireDate = now + TimeSpan::FromSeconds(*days * 86400);
    backend.FetchedMails.push_back(mail);
  }
  OpenInbox(game);
  Node* forever = MailCell(game, "Forever");
  ASSERT_TRUE(forever);
  EXPECT_FALSE(forever->Find("DaysLeft")->IsShown());
  EXPECT_EQ(MailCell(game, "Soon")->Find("DaysLeft")->Get<Text>()->text(), Tr("System/Day_Left", 2));
  EXPECT_EQ(MailCell(game, "Today")->Find("DaysLeft")->Get<Text>()->text(), Tr("System/Day_Left", 0));
  EXPECT_EQ(MailCell(game, "Late")->Find("DaysLeft")->Get<Text>()->text(), Tr("System/Day_Left", -1));

  game.Tap(*forever->Find("Open"));
  WaitForPanel(game, ePanelId::InboxInfo);
  // The detail panel follows the same rule as the cell in the list.
  EXPECT_FALSE(game.IsShown("InboxInfo/Window/Body/DaysLeft"));
}

TEST(InboxTest, WithoutANetworkEveryActionSaysSoAndNothingIsLost) {
  Game game(1, SystemClock().Now());
  PlayAsNewGuest(game);
  ASSERT_EQ(SendMail(game, UserManager::Instance()->MemberID, "Get well", R"([{"Type": "Gem", "Amount": 50}])"), 0);
  ASSERT_EQ(RunAdmin(game.dataFolder(),
                     {"coupon", "--code", "GET-WELL", "--rewards", R"([{"Type": "Gold", "Amount": 900}])"}),
            0);
  Relaunch(game);
  const int gems = Gems(), gold = Gold();
  // The network goes only after the relaunch has fetched the mail; cut earlier, there would be no
  // gift in the list to try.
  Service().SetReachable(false);

  OpenInbox(game);
  game.Tap(*MailCell(game, "Get well")->Find("Receive"));
  ExpectToast(game, "System/Popup_No_Mail");
  // A refused claim leaves the mail in its place, so the player can try again.
  EXPECT_TRUE(MailCell(game, "Get well"));
  game.Tap("Inbox/Window/Body/ReceiveAll");
  ExpectToast(game, "System/Popup_No_Mail");
  EXPECT_TRUE(MailCell(game, "Get well")) << "the list on screen stays";
  game.Back();
  game.RunFor(0.5f);
  OpenInbox(game);
  EXPECT_FALSE(MailCell(game, "Get well")) << "a refused receive-all empties the list until the next sign-in";
  game.Back();
  game.RunFor(0.5f);

  OpenSettings(game);
  game.Tap(Path(kAccount, "Buttons/Save"));
  ExpectToast(game, "System/Internet_Conncection");
  // The next refusal shows the same message, so the old toast is given time to fade; otherwise it
  // could satisfy the next check by itself.
  game.RunFor(3);
  game.Tap(Path(kAccount, "Buttons/Guest/Link"));
  ExpectToast(game, "System/Internet_Conncection");
  // The link stops before any identity is chosen, and the player is still the same guest.
  EXPECT_TRUE(UserManager::Instance()->IsGuest());
  game.RunFor(3);
  game.Tap(Path(kAccount, "Danger/Delete"));
  WaitForPanel(game, ePanelId::DeleteAcccount);
  game.Tap("DeleteAcccount/Window/Body/Word");
  game.Type("VELMORAN");
  game.Tap("DeleteAcccount/Window/Body/Confirm");
  ExpectToast(game, "System/Internet_Conncection");
  game.Back();
  game.RunFor(3);
  game.Tap(Path(kPages, "Coupon"));
  WaitForPanel(game, ePanelId::Coupon);
  game.Tap("Coupon/Window/Body/Code");
  game.Type("GET-WELL");
  game.Tap("Coupon/Window/Body/Confirm");
  // A coupon reports its failure inside its own panel, not by a toast, so the wait is on the error
  // line.
  game.RunUntil([&] { return game.IsShown("Coupon/Window/Body/Error"); });
  // Both balances are compared after all the refused actions together, so a payout by any one of
  // them would show here.
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Gold(), gold);

  // Back on the network, the same code and the same mail still pay.
  Service().SetReachable(true);
  // The panel stayed open with the code in its field, so tapping Confirm again is enough. The
  // payout shows that the refused attempt did not use the coupon up.
  game.Tap("Coupon/Window/Body/Confirm");
  WaitForPanel(game, ePanelId::Reward);
  EXPECT_EQ(Gold(), gold + 900);
  CloseRewards(game);
  // The refused receive-all emptied the list on the device, so the mail has to be fetched again by
  // a new sign-in before it can be claimed.
  Relaunch(game);
  OpenInbox(game);
  ASSERT_TRUE(MailCell(game, "Get well"));
  game.Tap(*MailCell(game, "Get well")->Find("Receive"));
  WaitForPanel(game, ePanelId::Reward);
  EXPECT_EQ(Gems(), gems + 50);
}

// A short notice cannot unfold and shows whole; a long one unfolds to its measured height, and folds back from wherever
// it is.
TEST(NoticeTest, CardsUnfoldToTheirTextAndFoldBackFromWhereTheyAre) {
  Game game(1, SystemClock().Now());
  PlayAsNewGuest(game);
  ASSERT_EQ(RunAdmin(game.dataFolder(), {"notice", "--title", "Short", "--content",
                                         "Wash your hands before every floor and again after every boss."}),
            0);
  // The text is 40 letters, a space and then 600 letters without a break. The unfolded height must
  // therefore be measured with a word far longer than a line.
  ASSERT_EQ(RunAdmin(game.dataFolder(), {"notice", "--title", "Long", "--link", "https://pellido.example/news",
                                         "--content", std::string(40, 'x') + " " + std::string(600, 'y')}),
            0);
  Relaunch(game);
  OpenSettings(game);
  game.Tap(Path(kPages, "Notice"));
  WaitForPanel(game, ePanelId::Notice);
  // Cards are found by title across the whole scene. A missing one throws with its name, so the
  // test stops there instead of carrying on with a null.
  const auto card = [&](std::string_view title) -> UINoticeCell& {
    for (UINoticeCell* each : Scenes().FindAll<UINoticeCell>())
      if (each->_NoticeData.Title == title) return *each;
    throw std::runtime_error("no notice " + std::string(title));
  };
  // One card for each fetched notice: neither a spare cell nor a missing one.
  EXPECT_EQ(Scenes().FindAll<UINoticeCell>().size(), BackendManager::FindInstance()->FetchedNotices.size());

  UINoticeCell& short_ = card("Short");
  EXPECT_TRUE(short_.DontNeedExpand());
  EXPECT_FALSE(short_._ExpandIconTransform.IsShown());
  // It cannot unfold, so nothing of it is cut.
  EXPECT_GT(short_._DescriptionText.Layout().lineCount, 1);
  // Several lines fit uncut in a card that keeps its folded height, which is why this one needs no
  // expand button.
  EXPECT_FALSE(short_._DescriptionText.Layout().isCut);
  game.Tap(short_._ExpandButton.node());
  // Long enough for a whole unfold, as the long card shows below, so an unchanged height means
  // that the tap did nothing.
  game.RunFor(0.6f);
  EXPECT_FALSE(short_._IsExpanded);
  EXPECT_FLOAT_EQ(short_.node().size.y, UINoticeCell::FoldedHeight);

  UINoticeCell& long_ = card("Long");
  // The later checks look for heights strictly between folded and unfolded, so the two must lie
  // far apart before they mean anything.
  ASSERT_GT(long_.ExpandHeight(), 600);
  // Folded, the card previews a line and ends it in an ellipsis.
  EXPECT_EQ(long_._DescriptionText.Layout().lineCount, 1);
  EXPECT_TRUE(long_._DescriptionText.Layout().isCut);
  game.Tap(long_._ExpandButton.node());
  game.RunFor(0.6f);
  EXPECT_FLOAT_EQ(long_.node().size.y, long_.ExpandHeight());
  EXPECT_TRUE(long_._UrlButton.node().IsShown());
  EXPECT_FALSE(long_._DescriptionText.Layout().isCut);

  // Folded halfway back, then unfolded again: each turn starts from the height it has reached.
  game.Tap(long_._ExpandButton.node());
  // A full fold takes longer than this, so the card is caught on the way: below its unfolded
  // height and above the folded one.
  game.RunFor(0.2f);
  const float midway = long_.node().size.y;
  EXPECT_LT(midway, long_.ExpandHeight());
  EXPECT_GT(midway, UINoticeCell::FoldedHeight);
  // This tap arrives with the fold's target already set. The card must turn round and still end at
  // exactly its full height.
  game.Tap(long_._ExpandButton.node());
  game.RunFor(0.6f);
  EXPECT_FLOAT_EQ(long_.node().size.y, long_.ExpandHeight());
  game.Tap(long_._ExpandButton.node());
  game.RunFor(0.6f);
  EXPECT_FLOAT_EQ(long_.node().size.y, UINoticeCell::FoldedHeight);
  // The text box has to shrink along with the card; if it kept its unfolded height, the one-line
  // preview with its ellipsis would not come back.
  EXPECT_FLOAT_EQ(long_._DescriptionText.node().size.y, UINoticeCell::FoldedTextHeight);
  EXPECT_EQ(long_._DescriptionText.Layout().lineCount, 1);
  EXPECT_FALSE(long_._UrlButton.node().IsShown());
}

TEST(SettingsTest, ChoosingALanguageRelabelsEveryOpenScreen) {
  Game game;
  PlayAsNewGuest(game);
  OpenSettings(game);
  game.Tap("Setting/List/Content/More/Language/Choose");
  WaitForPanel(game, ePanelId::Language);
  // This page is offered only in Japanese, so it appears and disappears with the language.
  EXPECT_FALSE(game.IsShown(Path(kPages, "Kakusyu")));

  game.Tap("Language/Window/Body/Languages/Japanese");
  // One step is enough: labels change at once, without reopening, on the settings and the tab bar
  // beneath the language panel too.
  game.Step();
  // The expected words are written out and not taken from Tr, which follows the chosen language
  // and would agree with the screen even if the language had not changed.
  EXPECT_EQ(game.TextOf("Setting/Title"), "設定");
  EXPECT_EQ(game.TextOf(Path(kAccount, "Buttons/Save")), "クラウド保存");
  EXPECT_EQ(game.TextOf("Language/Window/Header/Title"), "言語");
  EXPECT_EQ(game.TextOf("Setting/List/Content/More/Language/Choose"), "日本語");
  EXPECT_EQ(game.TextOf("LobbyBar/Tabs/Tab4"), "設定");
  EXPECT_TRUE(game.IsShown("Language/Window/Body/Languages/Japanese/Check"));
  EXPECT_FALSE(game.IsShown("Language/Window/Body/Languages/English/Check"));
  EXPECT_TRUE(game.IsShown(Path(kPages, "Kakusyu")));

  game.Back();
  WaitForPanel(game, ePanelId::Setting);
  game.Tap(Path(kPages, "Kakusyu"));
  WaitForPanel(game, ePanelId::Info);
  EXPECT_EQ(game.TextOf("Info/Window/Header/Title"), Tr("System/Setting_Kakusyu_T"));
  game.Back();
  WaitForPanel(game, ePanelId::Setting);

  game.Tap("Setting/List/Content/More/Language/Choose");
  WaitForPanel(game, ePanelId::Language);
  game.Tap("Language/Window/Body/Languages/English");
  game.Step();
  EXPECT_EQ(game.TextOf("Setting/Title"), "Settings");
  EXPECT_FALSE(game.IsShown(Path(kPages, "Kakusyu")));
}

TEST(SettingsTest, AGuestLinksSignsOutSignsInAgainAndKeepsTheProgress) {
  Game game;
  PlayAsNewGuest(game);
  // Values a new guest would not have, written straight into the save data, so they can be
  // recognised after the sign-in at the end.
  Wallet()._SaveData.Gold = 4321;
  Wallet()._SaveData.ClearedWave = 3005;
  OpenSettings(game);
  EXPECT_FALSE(game.IsShown(Path(kAccount, "Buttons/Member")));

  game.Tap(Path(kAccount, "Buttons/Guest/Link"));
  game.RunUntil([&] { return game.CanTap("IdentityPicker/Card/Add"); });
  game.Tap("IdentityPicker/Card/NewAccount");
  game.Type("Dr Ada");
  game.Tap("IdentityPicker/Card/Add");
  // Linking keeps the player on the settings screen, where the member buttons take the place of
  // the guest ones.
  game.RunUntil([&] { return game.CanTap(Path(kAccount, "Buttons/Member/Logout")); });
  EXPECT_FALSE(UserManager::Instance()->IsGuest());
  EXPECT_FALSE(game.IsShown(Path(kAccount, "Buttons/Guest")));
  EXPECT_EQ(game.TextOf(Path(kAccount, "Id/Value")), UserManager::Instance()->MemberID);

  // Without a network the sign-out says so and the player stays.
  game.RunFor(3);
  Service().SetReachable(false);
  game.Tap(Path(kAccount, "Buttons/Member/Logout"));
  ExpectToast(game, "System/Internet_Conncection");
  // Offline, the sign-out is refused before the player is asked, so no confirm dialog opens.
  EXPECT_FALSE(game.IsShown("Confirm"));
  EXPECT_TRUE(UserManager::FindInstance()->IsLoggedIn);
  Service().SetReachable(true);

  game.RunFor(3);
  game.Tap(Path(kAccount, "Buttons/Member/Logout"));
  game.RunUntil([&] { return game.CanTap(kConfirm); });
  EXPECT_EQ(game.TextOf("Confirm/Window/Header/Title"), Tr("System/Logout"));
  game.Tap(kConfirm);
  game.RunUntil([&] { return game.CanTap("FederatedLogin"); }, 60);

  game.Tap("FederatedLogin");
  game.RunUntil([&] { return game.CanTap("IdentityPicker/Card/Account1"); });
  EXPECT_EQ(game.TextOf("IdentityPicker/Card/Account1"), "Dr Ada");
  game.Tap("IdentityPicker/Card/Account1");
  // A returning account goes straight to the lobby; the tests that sign in with a new identity
  // must skip the first story here.
  game.RunUntil(InLobby, 60);
  // The test never taps the cloud save, so the progress has to come through the link, the sign-out
  // and the new sign-in without the player asking for it.
  EXPECT_EQ(Wallet()._SaveData.Gold, 4321);
  EXPECT_EQ(Wallet()._SaveData.ClearedWave, 3005);
}

// The guest links to an identity that already has an account, but no saved row: the device keeps its data, and the
// inbox turns to the other account's mail.
TEST(SettingsTest, AfterLinkingToAnotherAccountTheInboxListsOnlyThatAccountsMail) {
  Game game(1, SystemClock().Now());
  game.RunUntil([&] { return game.CanTap("FederatedLogin"); });
  game.Tap("FederatedLogin");
  game.RunUntil([&] { return game.CanTap("IdentityPicker/Card/Add"); });
  game.Tap("IdentityPicker/Card/NewAccount");
  game.Type("Dr Bo");
  game.Tap("IdentityPicker/Card/Add");
  SkipTheFirstStory(game);
  // InLobby could not hold yet, because the first-visit rewards may lie over the lobby. They are
  // closed only after the mail is sent.
  game.RunUntil(IsMainSceneReady, 60);
  const std::string bo = UserManager::Instance()->MemberID;
  // Bo does not restart the game after this, so the mail stays unclaimed on the service until the
  // guest links.
  ASSERT_EQ(SendMail(game, bo, "For Bo", R"([{"Type": "Gem", "Amount": 5}])"), 0);
  CloseFirstVisitRewards(game);
  OpenSettings(game);
  game.Tap(Path(kAccount, "Buttons/Member/Logout"));
  game.RunUntil([&] { return game.CanTap(kConfirm); });
  game.Tap(kConfirm);
  game.RunUntil([&] { return game.CanTap("GuestLogin"); }, 60);
  {
    // Removes Bo's saved rows but keeps the account. The nickname column holds the member id, and
    // rows are owned by the account's in_date, hence the inner select. The braces end the
    // statement before the game runs on.
    SQLite::Statement forget(Service().store().db(),
                             "DELETE FROM rows WHERE owner = (SELECT in_date FROM accounts WHERE nickname = ?)");
    forget.bind(1, bo);
    forget.exec();
  }

  PlayAsNewGuest(game);
  ASSERT_EQ(SendMail(game, UserManager::Instance()->MemberID, "For the guest", "[]"), 0);
  Relaunch(game);
  OpenInbox(game);
  // Shows that the guest's mail really was listed, so its absence after the link means something.
  EXPECT_TRUE(MailCell(game, "For the guest"));
  game.Back();
  game.RunFor(0.5f);

  OpenSettings(game);
  game.Tap(Path(kAccount, "Buttons/Guest/Link"));
  game.RunUntil([&] { return game.CanTap("IdentityPicker/Card/Account1"); });
  // The first identity in the picker is the one made for Bo, so this link meets an existing
  // account and the member id becomes Bo's.
  game.Tap("IdentityPicker/Card/Account1");
  game.RunUntil([&] { return game.CanTap(Path(kAccount, "Buttons/Member/Logout")); });
  EXPECT_EQ(UserManager::Instance()->MemberID, bo);
  game.Tap("LobbyBar/Tabs/Tab2");
  game.RunUntil(InLobby);
  game.RunFor(0.5f);
  OpenInbox(game);
  // No relaunch lies between the link and this check, so the link itself must have replaced the
  // fetched mail.
  EXPECT_FALSE(MailCell(game, "For the guest"));
  EXPECT_TRUE(MailCell(game, "For Bo"));
}

// The service may refuse to let a member go even on a good network: then the member stays, signed in, where they were.
TEST(SettingsTest, ASignOutOrDeletionTheServiceRefusesChangesNothing) {
  Game game;
  game.RunUntil([&] { return game.CanTap("FederatedLogin"); });
  game.Tap("FederatedLogin");
  game.RunUntil([&] { return game.CanTap("IdentityPicker/Card/Add"); });
  game.Tap("IdentityPicker/Card/NewAccount");
  game.Type("Dr Cy");
  game.Tap("IdentityPicker/Card/Add");
  SkipTheFirstStory(game);
  game.RunUntil(IsMainSceneReady, 60);
  CloseFirstVisitRewards(game);
  const std::string me = UserManager::Instance()->MemberID;
  Wallet()._SaveData.Gold = 2468;
  OpenSettings(game);

  // A sign-out called off leaves the screen as it was, its tabs working.
  game.RunFor(3);
  game.Tap(Path(kAccount, "Buttons/Member/Logout"));
  game.RunUntil([&] { return game.CanTap("Confirm/Window/Cancel"); });
  game.Tap("Confirm/Window/Cancel");
  WaitForPanel(game, ePanelId::Setting);
  EXPECT_FALSE(game.IsShown("Confirm"));
  // Leaving by a tab and coming back shows that the cancelled dialog left nothing behind to catch
  // taps.
  game.Tap("LobbyBar/Tabs/Tab2");
  game.RunUntil(InLobby);
  OpenSettings(game);

  const auto refused = services::Reply::Failure("500", "ServerErrorException", "maintenance");
  // The network stays reachable and only the logout request is refused, so the confirm dialog does
  // open and the failure comes after the player agrees.
  Service().FailNext(services::BackendRequest::Logout, refused);
  game.RunFor(3);
  game.Tap(Path(kAccount, "Buttons/Member/Logout"));
  game.RunUntil([&] { return game.CanTap(kConfirm); });
  ASSERT_EQ(game.TextOf("Confirm/Window/Header/Title"), Tr("System/Logout"));
  game.Tap(kConfirm);
  // The expected outcome is that nothing changes, so there is no condition to wait for; a fixed
  // time gives a wrong scene change the chance to happen.
  game.RunFor(2);
  EXPECT_EQ(Scenes().Active().name, kMainSceneName);
  EXPECT_EQ(Ui().GetNowPanelId(), ePanelId::Setting);
  EXPECT_TRUE(UserManager::FindInstance()->IsLoggedIn);
  EXPECT_TRUE(game.CanTap(Path(kAccount, "Buttons/Member/Logout")));

  Service().FailNext(services::BackendRequest::Withdraw, refused);
  game.Tap(Path(kAccount, "Danger/Delete"));
  WaitForPanel(game, ePanelId::DeleteAcccount);
  game.Tap("DeleteAcccount/Window/Body/Word");
  game.Type("VELMORAN");
  game.Tap("DeleteAcccount/Window/Body/Confirm");
  game.RunFor(2);
  EXPECT_EQ(Scenes().Active().name, kMainSceneName);
  // The deletion panel stays open after the refusal, so the player can try again or go back.
  EXPECT_EQ(Ui().GetNowPanelId(), ePanelId::DeleteAcccount);
  EXPECT_FALSE(Ui().IsContainsPanelId(ePanelId::Confirm)) << "no success dialog";
  EXPECT_TRUE(UserManager::FindInstance()->IsLoggedIn);
  EXPECT_EQ(Wallet()._SaveData.Gold, 2468);

  // Saving still works, and the next start is the same member with the same progress.
  game.Back();
  WaitForPanel(game, ePanelId::Setting);
  game.RunFor(3);
  game.Tap(Path(kAccount, "Buttons/Save"));
  ExpectToast(game, "System/Backup_Succeed");
  // Relaunch waits for the lobby without tapping any login button, so it succeeds only if the
  // refused requests left the sign-in intact on the device.
  Relaunch(game);
  EXPECT_EQ(UserManager::Instance()->MemberID, me);
  EXPECT_EQ(Wallet()._SaveData.Gold, 2468);
}

}  // namespace
}  // namespace pellido
