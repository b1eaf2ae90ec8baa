// The scenes around floors 4 to 7, played from the stage's real list by a player who taps through every page.
#include "foundation/data/localization.h"
#include "story/floors/floor_4.h"
#include "story/floors/floor_5.h"
#include "story/floors/floor_6.h"
#include "story/floors/floor_7.h"
#include "story/scene_stage.h"

namespace pellido {
namespace {

struct LateScene {
  int index;  // in the stage's list
  const FloorScript& (*table)();
};

// Each floor has two neighbouring places in the stage's list: the scene before floor n is at 2n -
// 1 and the one after it at 2n, so floor 4 has 7 and 8, and floor 7 has 13 and 14.
const std::vector<LateScene>& LateScenes() {
  static const std::vector<LateScene> scenes{
      {7, &UIScenario_Floor_4_Before::Table},  {8, &UIScenario_Floor_4_After::Table},
      {9, &UIScenario_Floor_5_Before::Table},  {10, &UIScenario_Floor_5_After::Table},
      {11, &UIScenario_Floor_6_Before::Table}, {12, &UIScenario_Floor_6_After::Table},
      {13, &UIScenario_Floor_7_Before::Table}, {14, &UIScenario_Floor_7_After::Table},
  };
  return scenes;
}

// One line as seen on screen. The defaulted comparison lets TapThrough drop repeats and lets the
// test compare whole conversations at once.
struct Said {
  bool pellido;
  std::string text;
  bool operator==(const Said&) const = default;
};

// Taps the page every few tenths of a second until the stage has gone, noting each line as it shows.
std::vector<Said> TapThrough(SceneStage& stage, UIScenario_FloorScript& scene) {
  std::vector<Said> said;
  const UIScenarioTextBoxes& boxes = *scene._TextBoxes;
  // The limit of 600 rounds of 0.4 s, 240 s of game time, keeps a stuck scene from looping
  // forever; the lines noted so far are then returned.
  for (int tap = 0; tap < 600 && Scenes().IsLoaded(kStorySceneName); ++tap) {
    stage.driver.RunFor(0.4f);
    // The scene may end during the wait, and `boxes` belongs to it, so the stage is checked again
    // before the boxes are read.
    if (!Scenes().IsLoaded(kStorySceneName)) break;
    if (boxes.node().IsShown()) {
      const bool pellido = boxes._PellidoTextBox->node().IsShown();
      const UIScenarioTextBox& box = pellido ? *boxes._PellidoTextBox : *boxes._PlayerTextBox;
      Said line{pellido, box._MessageText->text()};
      // A line still up at the next tap is noted once. Two equal lines in a row from one speaker
      // would also count as one.
      if (said.empty() || said.back() != line) said.push_back(std::move(line));
    }
    stage.Tap();
  }
  return said;
}

// Flattens the table in playing order, rows first and steps within them, and skips the steps that
// say nothing. A line whose op is not Pellido counts as the player's, which matches the box choice
// in TapThrough.
std::vector<Said> Expected(const FloorScript& table) {
  std::vector<Said> lines;
  for (const FloorRow& row : table.rows) {
    for (const FloorStep& step : row) {
      if (step.IsLine()) {
        lines.push_back(
            {step.op == FloorStep::Op::Pellido, UIScenarioTextBoxes::GetDialog(table.LineKey(step.number))});
      }
    }
  }
  return lines;
}

class FloorLateTest : public testing::Test {
 protected:
  // The scene object is fetched only once the stage reports it active. The reference is good until
  // that scene leaves the stage.
  UIScenario_FloorScript& Start(int index) {
    stage.story.StartScenario(index);
    driver.RunUntil([this] { return stage.story._IsActiveScene; });
    return stage.Scene<UIScenario_FloorScript>();
  }

  // Declared before `stage`, which is built on it and must be destroyed first.
  Driver driver;
  SceneStage stage{driver};
};

// Events, pages and written lines are the table-driven floor test's; here, who says what, in order, on screen.
TEST_F(FloorLateTest, EveryLateSceneGivesEachLineToItsSpeakerInTheTablesOrder) {
  GameDataManager::getInstance()._SaveData.Nickname = "Juno";
  for (const LateScene& late : LateScenes()) {
    const FloorScript& table = late.table();
    SCOPED_TRACE(table.EventName());
    UIScenario_FloorScript& scene = Start(late.index);
    // TapThrough comes back when the story scene has been unloaded, so the next round can start
    // its own on the same stage.
    EXPECT_EQ(TapThrough(stage, scene), Expected(table));
  }
}

TEST_F(FloorLateTest, TheLastSceneNamesTheDoctorAndEndsOnTheOpenBannerSlidingThrough) {
  GameDataManager::getInstance()._SaveData.Nickname = "Juno";
  UIScenario_FloorScript& scene = Start(14);
  EXPECT_NE((*scene.TextFields().at(2).second)->text().find("Juno"), std::string::npos);

  const int lastPage = static_cast<int>(scene._ActionList.size()) - 1;
  Node& page = *scene._ActionList[lastPage]._Object;
  // The loop stops right after the tap that brings up the last page, so the banner has hardly left
  // its starting place when it is measured below.
  while (!page.IsShown()) {
    driver.RunFor(0.4f);
    stage.Tap();
  }
  Node& banner = scene._ActionList[lastPage]._Action[0]->node().Child(0);
  const std::vector<Text*> writing = banner.GetAll<Text>();
  ASSERT_EQ(writing.size(), 1u);
  EXPECT_EQ(writing[0]->text(), Terms().Get("Story/Floor7_Banner"));
  EXPECT_NEAR(banner.position.x, -UIScenario_FloorScript::kBannerTravel, 40);
  // Counted from the page's opening, the checks fall at about 1.05 s (arrived), 1.45 s (still
  // resting), 1.95 s (sliding out) and 2.55 s (scene over). Changing one wait shifts all the later
  // ones.
  driver.RunFor(1.05f);
  EXPECT_EQ(banner.position.x, 0);
  driver.RunFor(0.4f);
  EXPECT_EQ(banner.position.x, 0);  // resting
  EXPECT_TRUE(stage.story._IsAction);
  driver.RunFor(0.5f);
  EXPECT_TRUE(stage.story._IsAction);
  EXPECT_GT(banner.position.x, 0);  // on its way out
  driver.RunFor(0.6f);
  EXPECT_FALSE(stage.story._IsAction);
}

constexpr std::array kLanguages{GameLanguage::English, GameLanguage::Korean, GameLanguage::Japanese,
                                GameLanguage::ChineseTraditional};

TEST_F(FloorLateTest, EveryLateLineFitsItsSpeechBoxInEachLanguage) {
  GameDataManager::getInstance()._SaveData.Nickname = "Juno";
  // Scene 7 only lends its speech boxes; the lines of all the listed scenes are laid out in them
  // without being played.
  UIScenarioTextBoxes& boxes = *Start(7)._TextBoxes;
  boxes.node().Show();
  UIScenarioTextBox& pellidoBox = *boxes._PellidoTextBox;
  pellidoBox.node().Show();
  // A text that surely overflows comes first: if Layout never reported a cut, every check below
  // would pass without testing anything.
  pellidoBox._MessageText->SetText(std::string(600, 'w'));
  ASSERT_TRUE(pellidoBox._MessageText->Layout().isCut);  // the check can tell

  for (const std::string_view language : kLanguages) {
    // Set before GetDialog is called, since that gives the text of the current language.
    Localization::SetCurrentLanguage(language);
    for (const LateScene& late : LateScenes()) {
      const FloorScript& table = late.table();
      for (const FloorRow& row : table.rows) {
        for (const FloorStep& step : row) {
          if (!step.IsLine()) continue;
          UIScenarioTextBox& box = step.op == FloorStep::Op::Pellido ? pellidoBox : *boxes._PlayerTextBox;
          box.node().Show();
          box._MessageText->SetText(UIScenarioTextBoxes::GetDialog(table.LineKey(step.number)));
          EXPECT_FALSE(box._MessageText->Layout().isCut) << language << " " << table.LineKey(step.number);
        }
      }
    }
  }
}

TEST_F(FloorLateTest, EveryWritingOnALatePageFitsItsPlaceInEachLanguage) {
  GameDataManager::getInstance()._SaveData.Nickname = "Juno";
  for (const LateScene& late : LateScenes()) {
    UIScenario_FloorScript& scene = Start(late.index);
    for (const std::string_view language : kLanguages) {
      Localization::SetCurrentLanguage(language);
      // Refills the written fields after the language switch, so that the layout measured next is
      // that of the new text.
      scene.Localization();
      for (const auto& [line, field] : scene.TextFields()) {
        EXPECT_FALSE((*field)->Layout().isCut) << language << " " << scene.Script().LineKey(line);
      }
    }
    // Nobody taps in this test, so the scene is ended by hand, and the wait lets it leave before
    // the next one starts.
    stage.story.FinishScenario();
    stage.WaitForTheEnd();
  }
}

}  // namespace
}  // namespace pellido
