/*
 * Plays tweens, sequences, an animator and a skeleton on nodes and compares poses and event order
 * at chosen moments. The driver advances the game in frames of 1/60 s, so 0.25 s is exactly 15
 * steps. Callbacks append words to one shared log, which makes both a missing call and a wrong
 * order visible. Times are picked so that expected values can be worked out by hand from the keys
 * and durations.
 */
#include "engine/core/json_asset.h"
#include "support/driver.h"

namespace pellido {
namespace {

struct AnimationTest : testing::Test {
  Driver driver;
  Node& node = Scenes().PersistentRoot().AddChild("Node", {0.1f, 0.7f});
  std::string log;

  // Takes the word by value, since the returned action runs long after the argument is gone.
  Action Note(std::string word) {
    return [this, word] { log += word; };
  }
};

TEST_F(AnimationTest, TweensEndOnExactValuesAndOnTime) {
  // Runs through the enumerators from 0 to Step; an ease added after Step would not be covered.
  for (int ease = 0; ease <= static_cast<int>(Ease::Step); ++ease) {
    // These goals have no exact binary form. The comparison below is exact too, so a tween that
    // ends a rounding error away from its goal fails.
    const Vec2 goal{0.3f * float(ease), -1e-3f};
    const Tween tween = MoveTo(node, goal, 0.25f).Eased(static_cast<Ease>(ease));
    driver.Step(14);
    EXPECT_TRUE(tween.IsActive());
    driver.Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(node.position, goal);
  }
  const Vec2 rest = node.position;
  Shake(node, 50, 0.5f, 40);
  driver.Step(5);
  EXPECT_NE(node.position, rest);
  // The shake lasts 30 frames; 5 have passed and 30 more follow, so it has ended and must have put
  // the node back exactly.
  driver.RunFor(0.5f);
  EXPECT_EQ(node.position, rest);
}

TEST_F(AnimationTest, PunchesSwingBackToRestAndPathsEndOnTheirLastPoint) {
  const Vec2 rest = node.scale;
  // Both start beyond what the scale can be, so the first update replaces them.
  float widest = 0, narrowest = 2;
  PunchScale(node, {0.5f, 0.5f}, 0.5f).OnUpdate([&] {
    widest = std::max(widest, node.scale.x);
    narrowest = std::min(narrowest, node.scale.x);
  });
  MoveAlong(node, {{2, 0}, {4, 0}, {5, -3}}, 0.5f).Eased(Ease::InOutSine);
  driver.RunFor(0.25f);
  EXPECT_GT(Distance(node.position, {0.1f, 0.7f}), 1) << "under way";
  driver.RunFor(0.25f);
  EXPECT_EQ(node.scale, rest);
  EXPECT_GT(widest, 1.3f);
  EXPECT_LT(narrowest, 0.8f) << "swings past rest the other way";
  EXPECT_EQ(node.position, Vec2(5, -3));
}

TEST_F(AnimationTest, ASequenceRunsInOrderAndCompletingItSkipsNothing) {
  Sequence sequence(node);
  sequence.Append(MoveXTo(node, 10, 1))
      .AppendCallback(Note("a"))
      .AppendInterval(1)
      .Append(MoveXTo(node, 20, 1).Eased(Ease::Linear));
  sequence.Join(FadeTo(node, 0, 2)).AppendCallback(Note("b")).OnComplete(Note("c"));
  // At 2.5 s the first move (1 s) and the pause (1 s) are over and the linear move from 10 to 20
  // is halfway, at 15. Completing then has to finish the fade and run the callbacks still ahead,
  // in order.
  driver.RunFor(2.5f);
  EXPECT_NEAR(node.position.x, 15, 1e-3);
  EXPECT_EQ(log, "a");
  CompleteTweens(node);
  EXPECT_EQ(log, "abc");
  EXPECT_EQ(node.alpha, 0);
}

TEST_F(AnimationTest, KilledAndOrphanedTweensNeverComplete) {
  Timer(node, 1).WithId("id").OnComplete(Note("killed"));
  KillTweens("id");
  Node& doomed = node.AddChild("Doomed");
  // The node destroys itself from its own tween's update, so the tween loses its target while it
  // is being advanced.
  MoveTo(doomed, {1, 1}, 1).OnUpdate([&] { doomed.Destroy(); }).OnComplete(Note("orphan"));
  // Completing this timer changes the set of tweens in the middle of the sweep below. The timer it
  // starts must not be completed by that same sweep, and the victim, created later, must be
  // dropped before its turn comes.
  Timer(node, 1).OnComplete([&] {
    Timer(node, 1).OnComplete(Note("later"));
    KillTweens("victim");
  });
  Timer(node, 1).WithId("victim").OnComplete(Note("victim"));
  driver.Step(2);
  CompleteAllTweens();
  EXPECT_EQ(log, "");
  driver.RunFor(2);
  EXPECT_EQ(log, "later");
}

TEST_F(AnimationTest, AnimatorLatchesTriggersSendsEventsAndReturnsToRest) {
  // Hop moves y from 0 to 5 within a second and sends one event at each end. The values are
  // offsets from the node's own place, so the top is 0.7 + 5 = 5.7.
  const AnimatorData data = AnimatorData::Parse(Json::parse(R"({
    "states": {"Intro": {"duration": 0.5, "next": "Idle"}, "Idle": {},
               "Hop": {"keys": {"": {"y": [[0, 0], [1, 5]]}}, "events": [[0, "up", 2], [1, "down", "left"]], "next": "Idle"}},
    "transitions": [{"from": "Idle", "trigger": "Hop", "to": "Hop"}]})"));
  auto& animator = node.Add<Animator>(data);
  animator.onEvent.Connect([&](const ClipEvent& event) { log += event.name + event.text; });
  animator.SetTrigger("Unknown");
  // Intro has no transition for Hop. The trigger has to stay set until Idle is reached at 0.5 s
  // and is taken there; the unknown one is ignored.
  animator.SetTrigger("Hop");
  driver.RunFor(0.4f);
  EXPECT_EQ(animator.state(), "Intro");
  driver.RunFor(2);
  EXPECT_EQ(log, "up2downleft");
  EXPECT_EQ(node.position.y, 0.7f);

  animator.SetTrigger("Hop");
  driver.Step(3);
  // The jump skips the rest of the clip, its event at 1 s included, so the log gains only a second
  // "up2".
  animator.JumpToEnd();
  EXPECT_EQ(node.position.y, 5.7f);
  driver.RunFor(2);
  EXPECT_EQ(log, "up2downleftup2");
}

TEST_F(AnimationTest, SkeletonTracksQueueOverrideClearAndChangeSkin) {
  const SkeletonData data = SkeletonData::Parse(Json::parse(R"({
    "parts": [{"name": "body", "sprite": "ui/dot"}, {"name": "hat", "parent": "body", "y": 10, "sprite": "hat"}],
    "skins": {"default": {"hat": ""}, "star": {"hat": "icon/star"}},
    "animations": {
      "Idle": {"duration": 1, "loop": true, "keys": {"body": {"x": [[0, 0], [1, 10, "Linear"]]}}},
      "Jump": {"keys": {"body": {"y": [[0, 0], [0.5, 30, "Linear"]]}}, "events": [[0.2, "Peak", 7]]}}})"));
  Node& canvas = Scenes().PersistentRoot().AddCanvas("Canvas");
  auto& figure = canvas.AddChild("Figure").Add<Skeleton>();
  figure.SetData(data);
  figure.onEvent.Connect([&](const ClipEvent& event) { log += event.name + std::to_string(event.number); });
  figure.onFinished.Connect([&](int track, const std::string& name) { log += name + std::to_string(track); });

  figure.Play(0, "Idle", true);
  // Track 1 plays over track 0. After 0.25 s Jump has lifted the body by 15 of its 30, and the hat
  // sits 10 above the body: 25. At 0.55 s Jump is over and the queued Idle, which has no y keys,
  // lets the hat fall back to 10.
  figure.Play(1, "Jump", false, 0);
  figure.Queue(1, "Idle", true, 0);
  driver.RunFor(0.25f);
  EXPECT_EQ(log, "Peak7");
  EXPECT_NEAR(figure.PartPosition("hat").y, 25, 1e-3);
  driver.RunFor(0.3f);
  EXPECT_EQ(log, "Peak7Jump1");
  EXPECT_EQ(figure.Current(1), "Idle");
  EXPECT_NEAR(figure.PartPosition("hat").y, 10, 1e-3);

  figure.ClearTrack(1);
  EXPECT_EQ(figure.Current(1), "");
  // Idle had moved the body along x, so the exact (0, 10) shows that the figure returns to its
  // unanimated pose.
  figure.ClearTracks();
  EXPECT_EQ(figure.PartPosition("hat"), Vec2(0, 10));

  // Inside a canvas, tinted, and in another skin, which adds the hat's picture.
  figure.color = Color::Hex(0xFF6B6B);
  const size_t bareVertices = driver.Draw().vertices.size();
  figure.SetSkin("star");
  EXPECT_GT(driver.Draw().vertices.size(), bareVertices);
  EXPECT_EQ(driver.Draw().vertices.front().color, ToPixel(figure.color));
  EXPECT_THROW(figure.SetSkin("none"), std::invalid_argument);
}

}  // namespace
}  // namespace pellido
