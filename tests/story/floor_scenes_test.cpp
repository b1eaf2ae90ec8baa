// The fourteen floor scenes, played from the story stage by taps: their events, pages, lines and endings.
#include <nlohmann/json.hpp>

#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "services/analytics/local_sinks.h"
#include "services/platform.h"
#include "story/floor_play.h"
#include "story/floors/floor_scene_builder.h"
#include "story/scenario_templates.h"
#include "story/ui_scenario_panel.h"
#include "support/game.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

// What one scene must show. `lists` is the row count of both the scene and its table.
// `lastProgress` is normally the same, but Floor7After has 7 rows and only 6 progress events,
// because its closing banner row sends none.
struct SceneCase {
  int index;
  std::string_view eventName;
  int lists;
  std::vector<int> textFields;
  int lastProgress;
};

// What each scene of the stage's list must be: its place, its event name, its pages and its written lines.
const std::vector<SceneCase> kScenes = {
    {1, "Floor1Before", 14, {34}, 14},     {2, "Floor1After", 4, {}, 4},
    {3, "Floor2Before", 14, {}, 14},       {4, "Floor2After", 7, {3}, 7},
    {5, "Floor3Before", 15, {28, 34}, 15}, {6, "Floor3After", 7, {}, 7},
    {7, "Floor4Before", 10, {17, 36}, 10}, {8, "Floor4After", 4, {}, 4},
    {9, "Floor5Before", 12, {}, 12},       {10, "Floor5After", 15, {5, 39, 52, 71, 74}, 15},
    {11, "Floor6Before", 6, {}, 6},        {12, "Floor6After", 6, {5}, 6},
    {13, "Floor7Before", 12, {26}, 12},    {14, "Floor7After", 7, {4, 9, 15}, 6},
};

class FloorStory : public testing::Test {
 protected:
  FloorStory() {
    PlayToTheLobby(game);
    GameDataManager::getInstance()._SaveData.Nickname = "Mira";
  }

  // The story's analytics events since the last call, without their "Scenario:" prefix.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> events;
    // The cast is to a reference, so it throws if another analytics client has been put in place
    // of the local one.
    const auto& log = dynamic_cast<services::LocalGameAnalytics&>(*services::Platform().gameAnalytics).log;
    const std::vector<std::string>& sent = log.records();
    // `seen_` counts the records of every kind already read, so each call looks only at the newer
    // ones and a story event is handed out once.
    for (size_t i = seen_; i < sent.size(); ++i) {
      const nlohmann::json record = nlohmann::json::parse(sent[i]);
      const std::string id = record.value("id", "");
      // The prefix has 9 characters: "Scenario:Floor1After:Start" becomes "Floor1After:Start". A
      // record without an id reads as an empty one and is passed over.
      if (id.starts_with("Scenario:")) events.push_back(id.substr(9));
    }
    seen_ = sent.size();
    return events;
  }

  Game game;

 private:
  size_t seen_ = 0;
};

// The events of a scene played to its end, lastProgress + 2 in number: Floor2After with 7 gives
// its Start, Progress:1 to Progress:7 and its Finish, nine in all.
std::vector<std::string> ExpectedEvents(const SceneCase& scene) {
  const std::string name(scene.eventName);
  std::vector<std::string> events{name + ":Start"};
  for (int n = 1; n <= scene.lastProgress; ++n) events.push_back(Format("{0}:Progress:{1}", name, n));
  events.push_back(name + ":Finish");
  return events;
}

// False if the term is unknown, or if one of the four languages is missing or has an empty text.
bool HasAllLanguages(const std::string& term) {
  const auto found = TermTable::All().find(term);
  if (found == TermTable::All().end()) return false;
  return std::ranges::all_of(std::array{"en", "ko", "ja", "zh"}, [&](const char* code) {
    const auto text = found->second.find(code);
    return text != found->second.end() && !text->second.empty();
  });
}

TEST_F(FloorStory, EveryScenePlaysItsTableToTheEndWithItsEventsAndLines) {
  const std::vector<ScenarioTemplate> templates = ScenarioTemplates();
  int played = 0;
  for (const SceneCase& expected : kScenes) {
    SCOPED_TRACE(expected.eventName);
    ASSERT_TRUE(templates.at(expected.index));
    // Throws away what was sent before this scene, so that the comparison after the play sees this
    // scene's events alone.
    TakeEvents();
    UIScenario_FloorScript& scene = StartFloorStory(game, expected.index);
    const FloorScript& table = scene.Script();
    EXPECT_EQ(scene.EventName(), expected.eventName);
    // The run finds the scene through its floor's row, which must name this place in the stage's list.
    const eScenarioType type =
        table.kind == eFloorSceneKind::Before ? eScenarioType::BeforeFloor : eScenarioType::AfterFloor;
    const FloorScenarioData* row = DataManager::getInstance().GetFloorScenarioData(table.floor, type);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Index, expected.index);
    ASSERT_EQ(static_cast<int>(scene._ActionList.size()), expected.lists);
    ASSERT_EQ(static_cast<int>(table.rows.size()), expected.lists);
    for (int list = 0; list < expected.lists; ++list) {
      // The table gives a lower bound only; a row of the scene may hold more actions than its
      // steps use.
      EXPECT_GE(static_cast<int>(scene._ActionList[list]._Action.size()), table.LeastSteps(list)) << "list " << list;
    }
    std::vector<int> fields;
    for (auto [line, field] : scene.TextFields()) {
      fields.push_back(line);
      ASSERT_TRUE(*field);
      EXPECT_EQ((*field)->text(), UIScenarioTextBoxes::GetDialog(table.LineKey(line)));
    }
    EXPECT_EQ(fields, expected.textFields);
    // Spoken and written lines come from the same dialog terms, so both go through the language
    // check.
    std::vector<int> lines = table.SpokenLines();
    lines.insert(lines.end(), fields.begin(), fields.end());
    for (int line : lines) EXPECT_TRUE(HasAllLanguages("Dialog/" + table.LineKey(line))) << table.LineKey(line);

    // The speech area shows exactly while a line is said.
    bool boxesMatchLines = true;
    // The check runs after each wait and just before the tap. It sets a flag instead of failing on
    // the spot, so a wrong box is reported once for the scene and not at each tap.
    TapThroughStory(game, [&] {
      const bool typing =
          scene._TextBoxes->_PellidoTextBox->node().IsShown() || scene._TextBoxes->_PlayerTextBox->node().IsShown();
      if (scene._TextBoxes->node().IsShown() != typing) boxesMatchLines = false;
    });
    EXPECT_TRUE(boxesMatchLines);
    EXPECT_EQ(TakeEvents(), ExpectedEvents(expected));
    // StartFloorStory returns the first floor scene it finds, so the old one must be gone or the
    // next round would test it again.
    game.RunUntil([] { return Scenes().FindAll<UIScenario_FloorScript>().empty(); });
    ++played;
  }
  EXPECT_EQ(played, static_cast<int>(kScenes.size()));
}

TEST_F(FloorStory, ASkipMidSceneFinishesAtOnceAndSendsNothingMore) {
  StartFloorStory(game, 2);
  // Into row 1: the first page's picture and three lines, then the second page.
  for (int tap = 0; tap < 9; ++tap) {
    game.RunFor(0.45f);
    game.TapAt(kStoryPageMiddle);
  }
  // Lets the ninth tap take effect, so that the first page's progress event is among those taken
  // before the skip.
  game.RunFor(0.45f);
  const std::vector<std::string> before = TakeEvents();
  ASSERT_FALSE(before.empty());
  game.Tap("Skip");
  EXPECT_FALSE(Stories()._IsAction);
  std::vector<std::string> events = before;
  const std::vector<std::string> after = TakeEvents();
  events.insert(events.end(), after.begin(), after.end());
  // A skip sends the ordinary Finish first and its own Skip after it. No Progress:2 appears,
  // because row 1 was cut off before its end.
  EXPECT_THAT(events, testing::ElementsAre("Floor1After:Start", "Floor1After:Progress:1", "Floor1After:Finish",
                                           "Floor1After:Skip"));
  // Time enough for a leftover timer or animation of the skipped scene to show itself by a late
  // event.
  game.RunFor(2);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(FloorStory, ASkipDuringTheFirstPageSendsStartFinishAndSkipOnly) {
  StartFloorStory(game, 1);
  // Nothing has been tapped yet, so the first row is unfinished and has sent no progress event.
  game.RunFor(0.1f);
  game.Tap("Skip");
  game.RunFor(1);
  EXPECT_THAT(TakeEvents(), testing::ElementsAre("Floor1Before:Start", "Floor1Before:Finish", "Floor1Before:Skip"));
}

TEST_F(FloorStory, ABeforeSceneDissolvesIntoTheArenaAndFinishesTwoSecondsAfterItsLastTap) {
  UIScenario_FloorScript& scene = StartFloorStory(game, 1);
  // Tap until the last line waits for its tap.
  const FloorScript& table = scene.Script();
  const std::string lastLine = UIScenarioTextBoxes::GetDialog(table.LineKey(table.SpokenLines().back()));
  // The condition does the playing: each failed look taps and waits 0.3 s. It returns true before
  // tapping, so the last line is still waiting and the test makes the final tap itself.
  game.RunUntil(
      [&] {
        // The text alone is not enough, as the line may still be on its way; the arrow shows that
        // it waits for a tap. Only the player's box is looked at, so the scene's last line has to
        // be the player's.
        if (scene._TextBoxes->_PlayerTextBox->_MessageText->text() == lastLine &&
            scene._TextBoxes->_PlayerTextBox->_NextArrow->IsShown()) {
          return true;
        }
        game.TapAt(kStoryPageMiddle);
        game.RunFor(0.3f);
        return false;
      },
      300);
  EXPECT_FALSE(scene._FinishEffect->IsShown());
  game.TapAt(kStoryPageMiddle);
  EXPECT_FALSE(scene._TextBoxes->node().IsShown());
  EXPECT_TRUE(scene._FinishEffect->IsShown());
  // After 1.52 s the background is fully clear but the story still runs; at 2.02 s in all it is
  // over. The two checks enclose the end between these times.
  game.RunFor(1.52f);
  EXPECT_FLOAT_EQ(scene._Background->alpha, 0);
  EXPECT_TRUE(Stories()._IsAction);
  game.RunFor(0.5f);
  EXPECT_FALSE(Stories()._IsAction);
  EXPECT_EQ(TakeEvents().back(), "Floor1Before:Finish");
}

TEST_F(FloorStory, ATapCutsABlackFadeShortAndItsPageIsHiddenAllTheSame) {
  UIScenario_FloorScript& scene = StartFloorStory(game, 1);
  // Pages 0 to 4 have two pictures each and close; page 5 plays its picture and fades.
  game.RunUntil(
      [&] {
        // Returns without a tap as soon as the fade is up, since a further tap here would cut
        // short the very fade under test.
        if (scene._FadeObject->IsShown()) return true;
        game.TapAt(kStoryPageMiddle);
        game.RunFor(0.4f);
        return false;
      },
      120);
  Node& page = *scene._ActionList[5]._Object;
  EXPECT_TRUE(page.IsShownSelf());
  game.RunFor(0.2f);
  // The tap comes 0.2 s into the fade, with page 5 still shown. It must do at once what the fade
  // would have done at its end, or the page would stay visible under page 6.
  game.TapAt(kStoryPageMiddle);
  EXPECT_FALSE(scene._FadeObject->IsShown());
  EXPECT_FALSE(page.IsShownSelf());
  game.RunFor(0.2f);
  EXPECT_TRUE(scene._ActionList[6]._Object->IsShown());
}

// A scene that ends on the sliding banner, as the last scene of the story does.
class BannerScene : public UIScenario_FloorScript {
 public:
  BannerScene() : UIScenario_FloorScript(Table()) {}
  static const FloorScript& Table() {
    using namespace floor_steps;
    // Two rows for the two pages below, in the same order. Being static, the script outlives the
    // scenes that refer to it.
    static const FloorScript script{
        .floor = 7, .kind = eFloorSceneKind::After, .rows = {{Play, Close}, {Open, AtOnce(0), Banner}}};
    return script;
  }
  static std::vector<comic::Page> Pages() {
    return {{comic::Layout::One, {{"story/backdrops/town_day"}}},
            {comic::Layout::One, {{.backdrop = "story/backdrops/clinic_front", .banner = "Item/Skin_Pellido_T"}}}};
  }
};

TEST_F(FloorStory, ABannerEndingSlidesInRestsSlidesOutAndFinishesWithoutAnEndingRow) {
  constexpr int kLastIndex = 14;
  // StartFloorStory goes by index, so the test's scene has to take over place 14 before the start.
  UIScenarioPanel::Templates()[kLastIndex] = BuildFloorScene<BannerScene>;
  UIScenario_FloorScript& scene = StartFloorStory(game, kLastIndex);
  game.RunFor(0.45f);
  game.TapAt(kStoryPageMiddle);  // the first page closes, and the banner's row begins
  // The banner hangs under the first picture of the second page. The name check below guards
  // against a changed node order, which would have the test measure another node.
  Node& banner = scene._ActionList[1]._Action[0]->node().Child(0);
  ASSERT_EQ(banner.name, "Banner");
  game.RunFor(0.1f);
  EXPECT_LT(banner.position.x, 0);
  // With the 0.1 s before it, this is 1.3 s after the tap: the slide in is over and the banner
  // rests in the middle.
  game.RunFor(1.2f);
  EXPECT_FLOAT_EQ(banner.position.x, 0);
  EXPECT_TRUE(Stories()._IsAction);
  // The stage unloads in the frame the scene ends, so the banner is read only while it lives.
  const Handle<Node> alive(banner);
  // Keeps the last place seen while the banner existed, since the node may be gone when the loop
  // ends.
  float lastX = banner.position.x;
  for (int frame = 0; frame < 78; ++frame) {  // 1.3 s
    game.Step();
    if (alive) lastX = alive->position.x;
  }
  EXPECT_FALSE(Stories()._IsAction);
  // Ending the scene too early would leave lastX short of the far side; a tenth of the way is
  // allowed for the last frames.
  EXPECT_GT(lastX, UIScenario_FloorScript::kBannerTravel * 0.9f) << "it slid out before the scene ended";
  // The first row sends Progress:1 as it closes. The banner's row goes straight to Finish, so
  // there is no Progress:2.
  EXPECT_THAT(TakeEvents(), testing::ElementsAre("Floor7After:Start", "Floor7After:Progress:1", "Floor7After:Finish"));
}

}  // namespace
}  // namespace pellido
