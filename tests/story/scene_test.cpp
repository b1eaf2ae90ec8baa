/*
 * Checks how story scenes react to taps, waiting and skipping, using two small scripted scenes.
 * PictureScene covers pictures, typed lines and a black fade, and AnimatorScene covers steps
 * driven by an animation graph. Their coroutines raise a counter as they pass each step, which the
 * tests read to see how far the script has gone. Some tests stop the script and start a single
 * step by hand, to watch it alone. Events sent to the fake analytics show in which order a scene
 * finished or was skipped.
 */
#include <nlohmann/json.hpp>

#include "foundation/data/localization.h"
#include "foundation/data/utilities.h"
#include "story/scenario/ui_scenario_animator.h"
#include "story/scenario/ui_scenario_cut.h"
#include "story/scenario/ui_scenario_floor.h"
#include "story/scene_stage.h"

namespace pellido {
namespace {

// A page of three pictures; the third is shown without a tap wait. Then a line each, and a black fade.
class PictureScene : public UIScenario_Floor {
 public:
  PictureScene() {
    Node& page = _Pages->AddChild("Page").Fill();
    UIScenarioActionList group{&page, {}};
    for (int i = 0; i < 3; ++i) {
      Node& cut = page.AddChild("Cut" + std::to_string(i), {0, 560.f - 420 * i}, {900, 380});
      cut.Add<Image>(Palette::Sky, 40);
      cuts.push_back(&cut.Add<UIScenarioCut>());
    }
    // The third picture stays out of the group, because ScenarioAction plays it by itself without
    // a tap wait.
    group._Action = {cuts[0], cuts[1]};
    _ActionList.push_back(group);
  }

  std::vector<UIScenarioCut*> cuts;
  // Raised after each part of the script: 1 after the grouped pictures, 2 once the third has been
  // started, 3 and 4 after the two lines, 5 after the fade.
  int stage = 0;
  int betweens = 0;

  Routine ScenarioAction() override {
    StartSequence();
    ResetScenario();
    co_await _ActionList[0].DoAction();
    stage = 1;
    co_await cuts[2]->DoCutBoxAction(false, nullptr);
    stage = 2;
    _TextBoxes->node().Show();
    co_await _TextBoxes->DoPellidoTextBox("Why are you raising the corners of your mouth like that?",
                                          ePellidoEmotion::Think);
    stage = 3;
    co_await _TextBoxes->DoPlayerTextBox("You can see that?");
    stage = 4;
    _TextBoxes->node().Hide();
    co_await FadeAction(1, [this] { ++betweens; });
    stage = 5;
    SendEvent("Test", 5);
    FinishSequence();
  }
  void SkipSequence() override {
    // Read before the base call, which ends the sequence; read afterwards it would be false and
    // the Skip event would never go out. On a repeated skip it is already false, so no second
    // event is sent.
    const bool wasPlaying = _IsSequence;
    UIScenario_Floor::SkipSequence();
    if (wasPlaying) SendEvent("Test", "Skip");
  }
  void FinishSequence() override {
    UIScenario_Floor::FinishSequence();
    SendEvent("Test", "Finish");
  }
};

ScenarioTemplate BuildPictureScene() {
  return [](Node& parent) { parent.AddChild("PictureScene").Add<PictureScene>(); };
}

// Taps through the page, up to Pellido's line.
void PlayToTheFirstLine(SceneStage& stage, const PictureScene& scene) {
  while (scene.stage < 1) {
    stage.driver.RunFor(0.5f);
    stage.Tap();
  }
  // The third picture goes on by itself, so time alone brings stage 2; another tap could complete
  // the line that the tests want to see typing.
  stage.driver.RunUntil([&scene] { return scene.stage == 2; });
}

// A fresh lobby with the picture scene playing on the stage.
class PictureSceneTest : public testing::Test {
 protected:
  PictureScene& Begin() {
    stage.Play(BuildPictureScene());
    return stage.Scene<PictureScene>();
  }

  Driver driver;
  SceneStage stage{driver};
  // Members are built in order of declaration, so driver and stage have to come before scene,
  // whose initialiser plays on them.
  PictureScene& scene = Begin();
};

TEST_F(PictureSceneTest, APictureIgnoresLeadInTapsShowsWholeOnATapAndMovesOnOnTheNext) {
  Node& first = scene.cuts[0]->node();
  EXPECT_TRUE(first.IsShown());
  EXPECT_LT(first.alpha, 0.2f);
  EXPECT_EQ(std::ranges::count(driver.sounds(), "next_cut"), 1);

  stage.Tap();  // inside the lead-in
  EXPECT_TRUE(scene.cuts[0]->_IsAction);
  EXPECT_LT(first.alpha, 1);
  EXPECT_FALSE(driver.IsShown("TapMark"));

  // Long enough to pass the lead-in, yet short enough that the fade is still running.
  driver.RunFor(0.12f);
  stage.Tap();  // during the fade: the picture is whole at once
  EXPECT_EQ(first.alpha, 1);
  EXPECT_FALSE(scene.cuts[0]->_IsAction);
  EXPECT_TRUE(driver.IsShown("TapMark"));
  EXPECT_FALSE(scene.cuts[1]->_IsAction);

  stage.Tap();
  EXPECT_TRUE(scene.cuts[1]->_IsAction);
  EXPECT_FALSE(driver.IsShown("TapMark"));
  EXPECT_EQ(std::ranges::count(driver.sounds(), "next_cut"), 2);
}

TEST_F(PictureSceneTest, APictureLeftAloneFinishesAndWaitsForATap) {
  driver.RunFor(2);
  EXPECT_EQ(scene.cuts[0]->node().alpha, 1);
  EXPECT_TRUE(driver.IsShown("TapMark"));
  EXPECT_FALSE(scene.cuts[1]->_IsAction);
  stage.Tap();
  EXPECT_TRUE(scene.cuts[1]->_IsAction);
}

TEST_F(PictureSceneTest, APictureWithoutATapWaitLetsTheScriptGoOnWhileItFades) {
  for (int i = 0; i < 2; ++i) {
    driver.RunFor(0.5f);
    stage.Tap();
  }
  EXPECT_EQ(scene.stage, 1);
  // The script waits out only the lead-in, so just after it stage 2 is reached with the picture
  // still partly transparent.
  driver.RunFor(UIScenarioAction::kLeadInSeconds + 0.02f);
  EXPECT_EQ(scene.stage, 2);
  EXPECT_LT(scene.cuts[2]->node().alpha, 1);
  EXPECT_TRUE(driver.IsShown("Speech"));
  driver.RunFor(0.3f);
  EXPECT_EQ(scene.cuts[2]->node().alpha, 1);
}

// At a high game speed one frame outlasts the whole fade, which then ends before the step could hook its end.
TEST_F(PictureSceneTest, AFadeThatEndsWithinTheLeadInStillFinishesTheStepOnce) {
  int finished = 0;
  // Ends the scene's own script, so that only the routine started next plays this picture.
  scene.StopAllRoutines();
  scene.Start(scene.cuts[0]->DoCutBoxAction(true, [&finished] { ++finished; }));
  // Twelve-fold time makes the single step of kMaxFrameTime count twelve times over, enough to
  // finish the fade.
  Time().scale = 12;
  driver.Step(1, kMaxFrameTime);
  Time().scale = 1;
  EXPECT_EQ(scene.cuts[0]->node().alpha, 1);
  driver.RunFor(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(scene.cuts[0]->_IsAction);
  EXPECT_TRUE(driver.IsShown("TapMark"));
}

TEST_F(PictureSceneTest, ALineTypesCompletesOnAShortTapAndMovesOnOnTheNextOnly) {
  PlayToTheFirstLine(stage, scene);
  UIScenarioTextBox& box = *scene._TextBoxes->_PellidoTextBox;
  EXPECT_TRUE(box.isAction);
  EXPECT_EQ(driver.TextOf("PellidoBox/Name"), "Pellido");
  EXPECT_FALSE(driver.IsShown("PlayerBox"));
  EXPECT_FALSE(driver.IsShown("NextArrow"));

  stage.LongPress();  // a long press neither completes nor advances
  EXPECT_TRUE(box.isAction);
  // The line has 56 characters, so fewer than 40 after a 0.8 second press means it is still
  // typing.
  EXPECT_LT(box._MessageText->visibleCharacters, 40);

  stage.Tap();
  EXPECT_FALSE(box.isAction);
  EXPECT_EQ(box._MessageText->visibleCharacters, Text::kAllCharacters);
  EXPECT_TRUE(driver.IsShown("PellidoBox/NextArrow"));
  EXPECT_EQ(scene.stage, 2);

  stage.LongPress();
  EXPECT_EQ(scene.stage, 2);
  stage.Tap();
  EXPECT_EQ(scene.stage, 3);
  EXPECT_TRUE(driver.IsShown("PlayerBox"));
  EXPECT_FALSE(driver.IsShown("PellidoBox"));
  EXPECT_FALSE(driver.IsShown("Speech/Pellido"));
  EXPECT_EQ(driver.TextOf("PlayerBox/Name"), "Doctor");
  // The tap that moved on does not complete the next line.
  EXPECT_TRUE(scene._TextBoxes->_PlayerTextBox->isAction);
}

TEST_F(PictureSceneTest, PellidoActsOutEachEmotionOverItsIdle) {
  PlayToTheFirstLine(stage, scene);
  Skeleton& figure = *scene._TextBoxes->_Pellido;
  // Track 0 carries the idle and track 1 the emotion laid over it.
  EXPECT_EQ(figure.Current(0), "Pellido_Idle_00");
  EXPECT_EQ(figure.Current(1), "Pellido_Think");

  scene.StopAllRoutines();
  scene.Start(scene._TextBoxes->DoPellidoTextBox("I can feel it.", ePellidoEmotion::Shock_01));
  EXPECT_EQ(figure.Current(1), "Pellido_Shock_01");
  driver.RunFor(figure.DurationOf("Pellido_Shock_01") + 0.2f);
  EXPECT_EQ(figure.Current(0), "Pellido_Idle_00");

  scene.Start(scene._TextBoxes->DoPellidoTextBox("I can feel it.", ePellidoEmotion::Idle));
  EXPECT_EQ(figure.Current(1), "");
  // A number with no emotion animation yields an empty name instead of an error.
  EXPECT_EQ(PellidoEmotionAnimation(static_cast<ePellidoEmotion>(9)), "");
}

TEST(StorySceneTest, ABlackFadeRunsItsMiddleOnceWhetherTappedOrNot) {
  // The middle of the one-second fade falls at 0.5. A tap at 0.2 comes before it and has to run
  // the callback itself, taking betweens from 0 to 1; at 0.7 it has already run and must stay at
  // 1; -1 means no tap.
  for (const float tapAfter : {0.2f, 0.7f, -1.f}) {
    Driver driver;
    SceneStage stage(driver);
    stage.Play(BuildPictureScene());
    PictureScene& scene = stage.Scene<PictureScene>();
    scene.StopAllRoutines();
    scene.Start(scene.FadeAction(1, [&scene] { ++scene.betweens; }));
    EXPECT_TRUE(scene._FadeObject->IsShownSelf());
    if (tapAfter > 0) {
      driver.RunFor(tapAfter);
      EXPECT_EQ(scene.betweens, tapAfter > 0.5f ? 1 : 0);
      stage.Tap();
      EXPECT_FALSE(scene._FadeObject->IsShownSelf()) << tapAfter;
    } else {
      driver.RunFor(1.1f);
    }
    EXPECT_EQ(scene.betweens, 1) << tapAfter;
    EXPECT_FALSE(scene._FadeObject->IsShownSelf());
    // Another second would expose a callback that fires late, after the fade was cut short.
    driver.RunFor(1);
    EXPECT_EQ(scene.betweens, 1) << tapAfter;
  }
}

TEST_F(PictureSceneTest, AScenePlaysToItsEndAndTheStageGoes) {
  const Handle<PictureScene> alive = scene;
  // The handle is tested first, because the scene may be gone after the last tap and its stage can
  // then not be read.
  for (int taps = 0; alive && scene.stage < 5 && taps < 20; ++taps) {
    driver.RunFor(2);
    stage.Tap();
  }
  stage.WaitForTheEnd();
  EXPECT_EQ(stage.StoryEvents(), (std::vector<std::string>{"Scenario:Test:Progress:5", "Scenario:Test:Finish"}));
  EXPECT_FALSE(stage.story._IsAction);
}

TEST(StorySceneTest, ASkipFinishesBeforeItsOwnEventAndASecondSkipIsIgnored) {
  for (const bool viaControl : {true, false}) {
    Driver driver;
    SceneStage stage(driver);
    stage.Play(BuildPictureScene());
    const Handle<PictureScene> scene = stage.Scene<PictureScene>();
    driver.RunFor(0.5f);
    if (viaControl) {
      driver.Tap("Skip");
    } else {
      scene->SkipSequence();
      scene->SkipSequence();  // a second skip before the stage has gone
    }
    EXPECT_FALSE(stage.story._IsAction);
    stage.WaitForTheEnd();
    // Finish comes first because the base skip calls the overridden FinishSequence before
    // SkipSequence sends its own event.
    EXPECT_EQ(stage.StoryEvents(), (std::vector<std::string>{"Scenario:Test:Finish", "Scenario:Test:Skip"}));
  }
}

// Two states of a graph, each a step that ends itself with an event after a second.
const AnimatorData& TwoSteps() {
  // One slides Mark along x and Two along y, so its position tells which state moved it. The
  // trigger leads only from One to Two.
  static const AnimatorData data = AnimatorData::Parse(nlohmann::ordered_json::parse(R"({
    "states": {
      "One": {"keys": {"Mark": {"x": [[0, 0], [1, 300]]}}, "events": [[1, "FinishAction"]]},
      "Two": {"keys": {"Mark": {"y": [[0, 0], [1, 300]]}}, "events": [[1, "FinishAction"]]}
    },
    "transitions": [{"from": "One", "trigger": "Action", "to": "Two"}]
  })"));
  return data;
}

class AnimatorScene : public UIScenario {
 public:
  AnimatorScene() {
    node().Fill();
    mark = &node().AddChild("Mark", {}, {100, 100});
    mark->Add<Image>(Palette::Coral);
    tap = &node().AddChild("OwnTap");
    // The step shows the tap node while it waits for a tap and hides it otherwise.
    step = &node().Add<UIScenarioAnimator>(node().Add<Animator>(TwoSteps()), tap);
  }

  Node* mark;
  Node* tap;
  UIScenarioAnimator* step;
  int finished = 0, reached = 0;

  Routine ScenarioAction() override {
    StartSequence();
    co_await step->DoCutBoxAction(true, [this] { ++finished; });
    reached = 1;
    co_await step->DoCutBoxAction(true, [this] { ++finished; });
    reached = 2;
    FinishSequence();
  }
};

TEST(StorySceneTest, AnAnimatorStepEndsOnItsEventOrATapAndMovesTheGraphOn) {
  Driver driver;
  SceneStage stage(driver);
  stage.Play([](Node& parent) { parent.AddChild("AnimatorScene").Add<AnimatorScene>(); });
  AnimatorScene& scene = stage.Scene<AnimatorScene>();
  EXPECT_FALSE(scene.tap->IsShownSelf());
  driver.RunFor(1.1f);  // the state ends itself
  EXPECT_EQ(scene.finished, 1);
  EXPECT_TRUE(scene.tap->IsShownSelf());
  stage.Tap();
  EXPECT_EQ(scene.reached, 1);
  EXPECT_FALSE(scene.tap->IsShownSelf());
  driver.Step();  // the graph takes the trigger in its next update
  EXPECT_EQ(scene.step->_Animator->state(), "Two");

  // A tap in the middle completes every tween and jumps to the state's end, once.
  const Tween elsewhere = MoveXTo(*scene.mark, -400, 10);
  driver.RunFor(0.4f);
  stage.Tap();
  EXPECT_FALSE(elsewhere.IsActive());
  // At 0.4 of a one-second state the mark would still be on its way, so 300 shows the jump to the
  // end.
  EXPECT_EQ(scene.mark->position.y, 300);
  EXPECT_EQ(scene.finished, 2);
  EXPECT_TRUE(scene.tap->IsShownSelf());
  driver.RunFor(1.5f);  // the skipped end event comes to nothing
  EXPECT_EQ(scene.finished, 2);
  stage.Tap();
  EXPECT_EQ(scene.reached, 2);
  stage.WaitForTheEnd();
}

TEST(StorySceneTest, ALineFillsInTheNicknameAsTypedAndFitsKoreanParticles) {
  Driver driver;
  SceneStage stage(driver);
  // A reference into the save, so each assignment below changes the name that GetDialog fills in.
  std::string& nickname = stage.lobby.save._SaveData.Nickname;
  nickname = "Mira";
  EXPECT_EQ(UIScenarioTextBoxes::GetDialog("Home_Pellido_01"), "Freshly polished, Mira. You may admire me.");
  nickname = "";
  // An empty nickname is filled in as a single space, which leaves two spaces after the comma.
  EXPECT_EQ(UIScenarioTextBoxes::GetDialog("Home_Pellido_01"), "Freshly polished,  . You may admire me.");
  nickname = "<b>Al";  // shown as typed, not read as a tag
  EXPECT_EQ(UIScenarioTextBoxes::GetDialog("Home_Pellido_01"), "Freshly polished, <lt>b>Al. You may admire me.");

  Localization::SetCurrentLanguage(GameLanguage::Korean);
  // Korean particles change with the last sound of a word: 민준 ends in a consonant and 하나 in a
  // vowel, so both forms are exercised.
  for (const std::string_view name : {"민준", "하나"}) {
    nickname = name;
    for (const auto& [term, texts] : TermTable::All()) {
      if (!term.starts_with("Dialog/")) continue;
      // Drops the seven characters of Dialog/, so Dialog/Home_Pellido_01 becomes Home_Pellido_01.
      const std::string line = UIScenarioTextBoxes::GetDialog(std::string_view(term).substr(7));
      for (const std::string_view marker : {Utilities::kObjectMarker, Utilities::kSubjectMarker,
                                            Utilities::kTopicMarker, Utilities::kWithMarker, Utilities::kCallMarker}) {
        EXPECT_EQ(line.find(marker), std::string::npos) << term;
      }
    }
  }
  // The loop leaves the second name, 하나, in the save.
  EXPECT_THAT(UIScenarioTextBoxes::GetDialog("Home_Pellido_01"), testing::HasSubstr("하나 님"));
}

}  // namespace
}  // namespace pellido
