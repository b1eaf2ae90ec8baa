/*
 * Drives the backend manager's mail, coupon and chart calls against a fake service held in memory.
 * Each test builds an inbox that signs in, seeds the service and fetches the mail list. It then
 * issues requests, steps the game so that the replies arrive, and compares the text lines that the
 * recording handlers collected. Scripted replies queued on the fake replace its normal answer to
 * the next request of the given name.
 */
#include "backend/backend_manager.h"
#include "backend/sdk_manager.h"
#include "foundation/save/item.h"
#include "support/driver.h"
#include "support/fake_services.h"

namespace pellido {
namespace {

using Quenda::Backend::BackendManager;
using services::Reply;

// The count is sent as text and the index and grade as empty strings. The tests expect the text to
// be read as a number and the empty strings to become 0.
Json Mail(const std::string& id, int gems) {
  return Json{{"inDate", id},
              {"title", "Gift " + id},
              {"content", "For you"},
              {"items", Json::array({Json{{"item", Json{{"Type", "Gem"}, {"Index", ""}, {"Grade", ""}}},
                                          {"itemCount", std::to_string(gems)}}})}};
}

// A signed-in player with two mails and a coupon waiting.
struct Inbox : Driver {
  Inbox() : fakes(fakes::InstallFakeServices()), backend(*fakes.backend), manager(*BackendManager::Instance()) {
    backend.Initialize();
    // Signing in has to come before the next line, which dereferences the signed-in account.
    backend.GuestLogin();
    backend.SignedIn()->nickname = "Tester";
    backend.posts = {Mail("m1", 10), Mail("m2", 20)};
    backend.coupons["SPRING"] =
        Json::array({Json{{"item", Json{{"Type", "Gold"}, {"Index", "0"}, {"Grade", "1"}}}, {"itemCount", 500}}});
    Scenes().PersistentRoot().AddChild("SDKManager").Add<SDKManager>();
    // The fetch is answered during a later step, so without this step the tests would index an
    // empty mail list.
    manager.FetchMails();
    Step();
  }
  // The handler keeps a pointer to this inbox, so the inbox must outlive every request it is
  // passed to. Each answer becomes one line, such as "first failed", or the name and "ok" followed
  // by the item names.
  BackendManager::ItemsHandler Record(std::string name) {
    return [this, name](bool isSuccess, const std::vector<Item>& items) {
      std::string line = name + (isSuccess ? " ok" : " failed");
      for (const Item& item : items) line += " " + item.GetName();
      answers.push_back(line);
    };
  }

  fakes::Services& fakes;
  fakes::Backend& backend;
  BackendManager& manager;
  std::vector<std::string> answers;
};

TEST(MailTest, ReceivesAreAnsweredInRequestOrderAndAFailureDoesNotStopTheQueue) {
  Inbox inbox;
  ASSERT_EQ(inbox.manager.FetchedMails.size(), 2u);
  // Both mails are taken out before any receive, because a successful receive removes its entry
  // from the list.
  const auto first = inbox.manager.FetchedMails[0], second = inbox.manager.FetchedMails[1];
  // The scripted failure is used up by the first receive, so the second one gets the fake's normal
  // answer.
  inbox.backend.FailNext("ReceivePost", Reply::Failure("500", "ServerErrorException", "down"));
  inbox.manager.ReceiveMail(first, inbox.Record("first"));
  inbox.manager.ReceiveMail(second, inbox.Record("second"));
  // A list fetch while receiving is skipped, and the list keeps what it has.
  inbox.manager.FetchMails();
  inbox.Step(3);
  EXPECT_THAT(inbox.answers, testing::ElementsAre("first failed", "second ok " + Item(eItem::Gem, 20, 0, 0).GetName()));
  ASSERT_EQ(inbox.manager.FetchedMails.size(), 1u);
  EXPECT_EQ(inbox.manager.FetchedMails[0]->Indate, "m1");
  EXPECT_EQ(first->Title, "Gift m1");
}

TEST(MailTest, MalformedRewardEntriesArePassedOverAndTheRestIsPaid) {
  Inbox inbox;
  // Five entries yield three items. The first three give a single Gold of count 0 between them.
  // The fourth keeps its Gem, with its unreadable index and count turned to 0. The last pays 30
  // Gold although it has no index or grade.
  const Json items = Json::array({Json{{"item", "broken"}}, Json::object(), Json{{"item", Json{{"Type", 1}}}},
                                  Json{{"item", Json{{"Type", "Gem"}, {"Index", "x"}}}, {"itemCount", "many"}},
                                  Json{{"item", Json{{"Type", "Gold"}}}, {"itemCount", 30}}});
  // The scripted reply is a success here: it puts the malformed list in place of the mail's real
  // items.
  inbox.backend.FailNext("ReceivePost", Reply::Success(Json{{"postItems", items}}.dump()));
  inbox.manager.ReceiveMail(inbox.manager.FetchedMails[0], inbox.Record("mail"));
  inbox.Step();
  EXPECT_THAT(inbox.answers,
              testing::ElementsAre("mail ok " + Item(eItem::Gold, 0, 0, 0).GetName() + " " +
                                   Item(eItem::Gem, 0, 0, 0).GetName() + " " + Item(eItem::Gold, 30, 0, 0).GetName()));
}

TEST(MailTest, ReceivingEverythingEmptiesTheListEvenWhenRefusedAndTheNextListBringsTheMailBack) {
  Inbox inbox;
  inbox.backend.FailNext("ReceiveAllPosts", Reply::Failure("500", "ServerErrorException", "down"));
  inbox.manager.ReceiveAllMails(inbox.Record("refused"));
  // Checked before any step: the list is emptied inside the call and does not wait for the reply.
  EXPECT_TRUE(inbox.manager.FetchedMails.empty());
  inbox.Step();
  EXPECT_EQ(inbox.answers.back(), "refused failed");
  EXPECT_TRUE(inbox.manager.FetchedMails.empty());
  // The refused mail is still on the service.
  inbox.manager.FetchMails();
  inbox.Step();
  ASSERT_EQ(inbox.manager.FetchedMails.size(), 2u);
  EXPECT_EQ(inbox.manager.FetchedMails[1]->Indate, "m2");
  // A sign-out while the request is out leaves the next account an empty list.
  inbox.backend.FailNext("ReceiveAllPosts", Reply::Failure("500", "ServerErrorException", "down"));
  inbox.manager.ReceiveAllMails(inbox.Record("left"));
  // The logout is issued while the refused request is still unanswered. Its handler must still
  // run, and the list must stay empty afterwards.
  inbox.manager.Logout([](const Reply&) {});
  inbox.Step(3);
  EXPECT_EQ(inbox.answers.back(), "left failed");
  EXPECT_TRUE(inbox.manager.FetchedMails.empty());
}

TEST(MailTest, ReceivingEverythingPaysEachMailOnce) {
  Inbox inbox;
  inbox.manager.ReceiveAllMails(inbox.Record("all"));
  EXPECT_TRUE(inbox.manager.FetchedMails.empty());
  inbox.Step();
  EXPECT_EQ(inbox.answers.back(),
            "all ok " + Item(eItem::Gem, 10, 0, 0).GetName() + " " + Item(eItem::Gem, 20, 0, 0).GetName());
  // With nothing left to receive the request still succeeds, and its answer names no items.
  inbox.manager.ReceiveAllMails(inbox.Record("again"));
  inbox.Step();
  EXPECT_EQ(inbox.answers.back(), "again ok");
}

TEST(CouponTest, ACouponPaysOnceAndACodeWithoutItemsIsRefused) {
  Inbox inbox;
  // This coupon exists on the service but its only entry has a count and no item, so it counts as
  // having no reward.
  inbox.backend.coupons["EMPTY"] = Json::array({Json{{"itemCount", 5}}});
  // All three codes are sent before a single step, so the second SPRING is refused although the
  // first had not been answered when it was sent.
  for (const char* code : {"SPRING", "SPRING", "EMPTY"}) inbox.manager.UseCoupon(code, inbox.Record(code));
  inbox.Step();
  EXPECT_THAT(inbox.answers, testing::ElementsAre("SPRING ok " + Item(eItem::Gold, 500, 0, 1).GetName(),
                                                  "SPRING failed", "EMPTY failed"));
}

TEST(ServerTableTest, AMissingTableFailsTheFetchAndReportsItTwice) {
  Inbox inbox;
  // Removes the last chart only. The fetch as a whole fails, yet a table that could be read stays
  // set while the other one remains null.
  inbox.backend.charts.pop_back();
  std::optional<bool> answer;
  inbox.manager.FetchAndUpdateChart([&](bool isSuccess) { answer = isSuccess; });
  inbox.Step();
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(inbox.manager.DueDateRewardData);
  EXPECT_FALSE(inbox.manager.EventSurgerySeason);
  EXPECT_EQ(std::ranges::count_if(inbox.fakes.gameAnalytics->designEvents,
                                  [](const auto& each) { return each.first == "Loading:Progress:PullChartError"; }),
            2);
}

}  // namespace
}  // namespace pellido
