/*
 * Exercises saving and loading of the player's row against a fake service, from the save queue up
 * to the start-up choice between device and account data. A fixture signs in, loads empty tables
 * and the local save, and records each save's answer as text. Asynchronous saves are answered
 * while the game runs, and a blocking save clears whatever is queued and answers before it
 * returns. The later tests go through the save helper, which can be closed by a gate, adds up play
 * time, and either adopts the account's row or uploads the local blocks.
 */
#include "backend/backend_manager.h"
#include "backend/game_links.h"
#include "backend/save_load_helper.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "services/preferences/preference_store.h"
#include "support/driver.h"
#include "support/fake_services.h"

namespace pellido {
namespace {

using Quenda::Backend::BackendCallbackState;
using Quenda::Backend::BackendManager;
using Quenda::Backend::Param;
using Quenda::Backend::SaveLoadHelper;
using Quenda::Backend::TablePayload;
using services::Reply;
namespace Game = Quenda::Backend::Game;

constexpr const char* kTable = "GameData";

// A signed-in player whose saved state is loaded, with every save's answer recorded.
struct SaveQueue : Driver {
  // The order matters: the account must be signed in before its nickname is set, and the managers
  // must exist before tests use their shared instances.
  SaveQueue() : fakes(fakes::InstallFakeServices()), backend(*fakes.backend), manager(*BackendManager::Instance()) {
    backend.Initialize();
    backend.GuestLogin();
    backend.SignedIn()->nickname = "Tester";
    Node& holder = Scenes().PersistentRoot().AddChild("DataManager");
    // Each table is an empty JSON array, so no test here depends on real game data.
    holder.Add<DataManager>().LoadTables([](std::string_view) { return std::string("[]"); });
    holder.Add<GameDataManager>().GetGameDataAll();
    Step();
  }

  // Starts from the full set of columns and replaces only SaveData, so the level works as a marker
  // that shows which save reached the row.
  Param Columns(int level) {
    Param param = *Game::RemoteParam();
    param["SaveData"] = Json{{"Level", level}, {"PlayTime", 1}}.dump();
    return param;
  }
  // A success is recorded as "a ok" and a failure as the name and the message, for example "a
  // Invalid param". The handler points to this fixture, which must outlive the save.
  Quenda::Backend::SaveHandler Record(std::string name) {
    return [this, name](bool isSuccess, const std::string& message) {
      answers.push_back(name + (isSuccess ? " ok" : " " + message));
    };
  }
  // Reads the last row of the account. It gives "none" when nothing was ever written, and "0" when
  // the row holds no level.
  std::string StoredLevel() {
    const auto& rows = backend.SignedIn()->rows;
    return rows.empty() ? "none" : std::to_string(Json::parse(rows.back().At("SaveData")).value("Level", 0));
  }

  fakes::Services& fakes;
  fakes::Backend& backend;
  BackendManager& manager;
  std::vector<std::string> answers;
};

TEST(SaveQueueTest, OnlyTheNewestOfABurstIsWrittenAndTheOlderOnesAreAborted) {
  SaveQueue queue;
  queue.manager.SaveTableAsync(kTable, queue.Columns(1), queue.Record("first"));
  EXPECT_TRUE(queue.manager.IsBackendAsyncSaveProcessing());
  // The save of level 1 is already under way, so these three wait behind it. Levels 2 and 3 are
  // each displaced by a newer one and answered as aborted, and only 4 is written after 1.
  for (int level : {2, 3, 4}) queue.manager.SaveTableAsync(kTable, queue.Columns(level), queue.Record("l"));
  queue.RunUntil([&] { return !queue.manager.IsBackendAsyncSaveProcessing(); });
  EXPECT_THAT(queue.answers, testing::ElementsAre("first ok", "l Abort old data", "l Abort old data", "l ok"));
  EXPECT_EQ(queue.StoredLevel(), "4");
  // A single row shows that the second write updated the row which the first one had inserted.
  EXPECT_EQ(queue.backend.SignedIn()->rows.size(), 1u);
  EXPECT_FALSE(queue.manager.CachedSaveDataRowIndate().empty());
}

TEST(SaveQueueTest, ARetryBudgetOfFiveBelongsToOneWorkerRun) {
  SaveQueue queue;
  // Six failures are scripted, enough to use up the whole budget of the first save.
  queue.backend.FailNext("InsertRow", Reply::Failure("500", "ServerErrorException", "down"), 6);
  queue.manager.SaveTableAsync(kTable, queue.Columns(1), queue.Record("a"));
  // Five waits of 0.25 s make 1.25 s. At 1.15 s the save must still be trying, and its failure has
  // to come within the following 0.5 s.
  queue.RunFor(5 * 0.25f - 0.1f);
  EXPECT_TRUE(queue.answers.empty());
  queue.RunUntil([&] { return !queue.answers.empty(); }, 0.5f);
  EXPECT_THAT(queue.answers, testing::ElementsAre("a Save failed. Update or insert trial failed"));
  // A new save after the failed one starts a fresh run and succeeds, so the used-up budget is not
  // carried over.
  queue.manager.SaveTableAsync(kTable, queue.Columns(2), queue.Record("b"));
  queue.RunUntil([&] { return queue.answers.size() == 2; });
  EXPECT_EQ(queue.answers.back(), "b ok");
}

TEST(SaveQueueTest, ABlockingSaveAnswersTheQueueFirstAndALateReplyChangesNothing) {
  SaveQueue queue;
  queue.manager.SaveTableAsync(kTable, queue.Columns(1), queue.Record("async1"));
  queue.manager.SaveTableAsync(kTable, queue.Columns(2), queue.Record("async2"));
  // The call first answers both pending saves as stopped, then writes and answers itself. No step
  // runs before the check, so all three answers come from inside this call.
  queue.manager.SaveTableSync(kTable, queue.Columns(5), queue.Record("sync"));
  EXPECT_THAT(queue.answers, testing::ElementsAre("async1 Stop and clear save process",
                                                  "async2 Stop and clear save process", "sync ok"));
  // Gives the reply to the cancelled save time to arrive. It must neither add a fourth answer nor
  // put level 1 back over level 5.
  queue.RunFor(0.5f);
  EXPECT_EQ(queue.answers.size(), 3u);
  EXPECT_EQ(queue.StoredLevel(), "5");
}

TEST(SaveQueueTest, AHandlerMaySaveAgainEitherWay) {
  SaveQueue queue;
  // The handler re-enters the queue while its own answer is being delivered. Level 2 is queued,
  // the blocking save of level 3 stops it and writes, and level 4 is then queued behind and
  // written last.
  queue.manager.SaveTableAsync(kTable, queue.Columns(1), [&](bool, const std::string&) {
    queue.answers.push_back("first");
    queue.manager.SaveTableAsync(kTable, queue.Columns(2), queue.Record("async"));
    queue.manager.SaveTableSync(kTable, queue.Columns(3), queue.Record("sync"));
    queue.manager.SaveTableAsync(kTable, queue.Columns(4), queue.Record("last"));
  });
  queue.RunUntil([&] { return queue.answers.size() == 4; });
  queue.RunFor(0.5f);
  EXPECT_THAT(queue.answers, testing::ElementsAre("first", "async Stop and clear save process", "sync ok", "last ok"));
  EXPECT_EQ(queue.StoredLevel(), "4");
  // Level 1 was inserted, 3 and 4 were updates, and the stopped save of level 2 never reached the
  // service.
  EXPECT_EQ(queue.backend.RequestCount("UpdateRow"), 2);
  EXPECT_FALSE(queue.manager.IsBackendAsyncSaveProcessing());
}

TEST(SaveQueueTest, SavesAreRefusedInOrderWithoutNetworkParamsOrSession) {
  SaveQueue queue;
  queue.backend.isReachable = false;
  // This save lacks both network and columns and is told about the network, which shows that the
  // connection is checked first.
  queue.manager.SaveTableAsync(kTable, std::nullopt, queue.Record("a"));
  queue.backend.isReachable = true;
  queue.manager.SaveTableAsync(kTable, std::nullopt, queue.Record("b"));
  queue.backend.Logout();
  // The columns are valid this time, so the missing session is the only reason left to refuse. No
  // step is run, as refusals are answered inside the call.
  queue.manager.SaveTableSync(kTable, queue.Columns(1), queue.Record("c"));
  EXPECT_THAT(queue.answers,
              testing::ElementsAre("a Network not connected", "b Invalid param", "c Backend not logged in"));
}

TEST(SaveQueueTest, TheNewestUsableRowIsChosenAndEqualTimesKeepTheFirst) {
  SaveQueue queue;
  auto& rows = queue.backend.SignedIn()->rows;
  // An empty time leaves the column out altogether, which is a different case from a time that
  // cannot be read.
  const auto row = [](std::string id, std::string updatedAt, int level) {
    services::Columns columns;
    columns["inDate"] = std::move(id);
    if (!updatedAt.empty()) columns["updatedAt"] = std::move(updatedAt);
    columns["SaveData"] = Json{{"Level", level}}.dump();
    return columns;
  };
  // Rows b and e have no usable time and are passed over, although e stands last. Rows c and d
  // share the latest time, 11:00:00.500, and c wins because it comes first.
  rows = {row("a", "2030-05-15T10:00:00.000Z", 1), row("b", "", 2), row("c", "2030-05-15T11:00:00.500Z", 3),
          row("d", "2030-05-15T11:00:00.500Z", 4), row("e", "yesterday", 5)};
  std::optional<TablePayload> chosen;
  queue.manager.LoadTableSync(kTable, [&](BackendCallbackState state, const std::optional<TablePayload>& payload) {
    EXPECT_EQ(state, BackendCallbackState::Success);
    chosen = payload;
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->indate, "c");
  EXPECT_EQ(queue.manager.CachedSaveDataRowIndate(), "c");

  // With only an undated row left the load fails, and it also clears the cached row id "c" so that
  // it does not outlive the failed load.
  rows = {row("b", "", 2)};
  BackendCallbackState state = BackendCallbackState::None;
  queue.manager.LoadTableSync(kTable, [&](BackendCallbackState answered, const auto&) { state = answered; });
  EXPECT_EQ(state, BackendCallbackState::Fail);
  EXPECT_TRUE(queue.manager.CachedSaveDataRowIndate().empty());

  // The asynchronous fetch chooses alike, and answers from the poll.
  rows = {row("a", "2030-05-15T10:00:00.000Z", 1), row("c", "2030-05-15T11:00:00.500Z", 3)};
  chosen.reset();
  state = BackendCallbackState::None;
  queue.manager.LoadTableAsync(kTable, [&](BackendCallbackState answered, const std::optional<TablePayload>& payload) {
    state = answered;
    chosen = payload;
  });
  EXPECT_EQ(state, BackendCallbackState::None) << "answered inside the call";
  queue.RunUntil([&] { return state != BackendCallbackState::None; });
  EXPECT_EQ(state, BackendCallbackState::Success);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->indate, "c");
  EXPECT_EQ(queue.manager.CachedSaveDataRowIndate(), "c");
}

TEST(SaveLoadHelperTest, AClosedGateWritesNothingAndAnswersOnlyAHandler) {
  SaveQueue queue;
  // The gate is static and not part of the fixture, so it stays closed until the test opens it
  // again below.
  SaveLoadHelper::DisableSave();
  // A save without a handler must be accepted in silence. The next call shows that the gate holds
  // for the other value of the second argument too.
  SaveLoadHelper::Save(true, false, nullptr);
  SaveLoadHelper::Save(true, true, queue.Record("gated"));
  queue.RunFor(0.2f);
  EXPECT_THAT(queue.answers, testing::ElementsAre("gated Save not allowed"));
  EXPECT_EQ(queue.StoredLevel(), "none");
  SaveLoadHelper::EnableSave();
  SaveLoadHelper::Save(true, false, queue.Record("open"));
  // Read without a step in between: with these arguments the save is finished when the call
  // returns.
  EXPECT_EQ(queue.answers.back(), "open ok");
}

TEST(SaveLoadHelperTest, PlayTimeGrowsByWholeSecondsOfGameTime) {
  SaveQueue queue;
  // Sets the starting point of the count to the current game time, so that time spent in the
  // fixture's set-up is not counted.
  SaveLoadHelper::PlayTimeChecker() = Time().now;
  queue.RunFor(2.5f);
  SaveLoadHelper::Save(false, false);
  EXPECT_EQ(Game::LocalProgress().PlayTime, 2);
  // The first save counted 2 of 2.5 seconds. The leftover 0.5 is dropped: carried over, it would
  // make 1.1 with these 0.6 seconds and raise the total to 3.
  queue.RunFor(0.6f);
  SaveLoadHelper::Save(false, false);
  EXPECT_EQ(Game::LocalProgress().PlayTime, 2);
}

// How the start-up settles the device's blocks against the account's row.
struct Resolve : SaveQueue {
  // True when the row replaced the local blocks; otherwise they were uploaded.
  bool Replaces(Json remoteSaveData, const std::string& otherColumn = "{}") {
    Param columns = *Game::RemoteParam();
    columns["SaveData"] = remoteSaveData.dump();
    columns["TutorialData"] = otherColumn;
    std::optional<bool> answer;
    // The row is passed in directly and never stored on the fake account, which keeps that account
    // empty until something is uploaded.
    SaveLoadHelper::Resolve(TablePayload{kTable, "row", columns, "2030-05-15T12:00:00.000Z"},
                            [&](bool isSuccess) { answer = isSuccess; });
    // Both outcomes report success, so the answer alone does not tell which side won.
    EXPECT_EQ(answer, true);
    // A stored row can only come from an upload. This holds just for an account that starts empty,
    // so a fixture can serve one call.
    const bool isUploaded = !backend.SignedIn()->rows.empty();
    if (!isUploaded) EXPECT_EQ(Game::LocalProgress().Level, remoteSaveData.value("Level", 1));
    return !isUploaded;
  }
};

TEST(ResolveTest, ARowAheadInAnyMeasureReplacesTheLocalBlocks) {
  // The device: level 4 with 10 experience, 100 s of play, wave 2005.
  const auto device = [] { return Json{{"Level", 4}, {"Exp", 10}, {"PlayTime", 100}, {"ClearedWave", 2005}}; };
  const auto with = [&](const char* member, int value) {
    Json json = device();
    json[member] = value;
    return json;
  };
  struct Case {
    Json remote;
    bool replaces;
  };
  const Case cases[] = {
      // More play time wins despite a lower level.
      {Json{{"Level", 2}, {"Exp", 10}, {"PlayTime", 101}, {"ClearedWave", 2005}}, true},
      {with("ClearedWave", 3001), true},
      {with("Level", 5), true},
      {with("Exp", 11), true},
      // Experience starts again at each level: level 3 with 90 is behind level 4 with 10.
      {Json{{"Level", 3}, {"Exp", 90}, {"PlayTime", 100}, {"ClearedWave", 2005}}, false},
      {device(), false},
  };
  // Each case gets a fresh fixture, since both the uploaded row and the changed local save would
  // spoil the next one. A tie in all measures keeps the device's blocks, as the last case shows.
  for (const Case& each : cases) {
    Resolve resolve;
    SaveData& local = GameDataManager::getInstance()._SaveData;
    local.Level = 4, local.Exp = 10, local.PlayTime = 100, local.ClearedWave = 2005;
    EXPECT_EQ(resolve.Replaces(each.remote), each.replaces) << each.remote.dump();
  }
}

TEST(ResolveTest, ABlockTheDeviceCouldNotReadComesBackFromTheRowRatherThanGoingUpEmpty) {
  Resolve resolve;
  GameDataManager& save = GameDataManager::getInstance();
  save._Growth = {201005, 202010};
  // The row has to be captured while the growth list is still whole, because it is the copy the
  // block is restored from.
  const Param row = *Game::RemoteParam();
  services::PlayerPrefs().SetString("SaveGrowth", "{\"broken");
  resolve.ExpectError("SaveGrowth cannot be read");
  // Clearing the flag makes the next call read the preferences again. The block then fails to
  // parse and is left empty, which the assertion below confirms before the real test begins.
  GameDataManager::_IsPulled() = false;
  save.GetGameDataAll();
  ASSERT_TRUE(save._Growth.empty());

  std::optional<bool> answer;
  SaveLoadHelper::Resolve(TablePayload{kTable, "row", row, "2030-05-15T12:00:00.000Z"},
                          [&](bool isSuccess) { answer = isSuccess; });
  EXPECT_EQ(answer, true);
  EXPECT_THAT(save._Growth, testing::ElementsAre(201005, 202010));
  ASSERT_FALSE(resolve.backend.SignedIn()->rows.empty()) << "the device is not behind, so its blocks go up";
  // The uploaded column equals the one in the original row, so the block was restored before the
  // upload and no empty list replaced it.
  EXPECT_EQ(resolve.backend.SignedIn()->rows.back().At("SaveGrowth"), *row.Find("SaveGrowth"));
}

TEST(ResolveTest, AColumnThatIsNoObjectKeepsTheLocalBlocks) {
  Resolve resolve;
  // Level 9 would win over the device's level 1, but the other column is an array and not an
  // object. The row is not adopted, and the local blocks go up instead.
  EXPECT_FALSE(resolve.Replaces(Json{{"Level", 9}}, "[1, 2]"));
  EXPECT_EQ(resolve.StoredLevel(), "1");
}

}  // namespace
}  // namespace pellido
