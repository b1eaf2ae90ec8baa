/*
 * Builds small node trees and scenes and follows the lifecycle hooks, lookups and ownership rules
 * through them. A probe writes each hook to a shared log, so one string shows both which hooks ran
 * and in what order. Showing, hiding and destroying call their hooks at once, while the first run
 * waits for a frame. Several tests change a structure from inside a callback that the structure
 * itself is running.
 */
#include "support/driver.h"

namespace pellido {
namespace {

struct Probe : Component {
  explicit Probe(std::string& out) : log(out) {}
  void OnCreated() override { log += "created "; }
  void OnFirstRun() override { log += "first "; }
  void OnShown() override { log += "shown "; }
  void OnHidden() override { log += "hidden "; }
  void OnDestroyed() override { log += "destroyed "; }
  std::string& log;
};

struct SceneTest : testing::Test {
  // Declared before the driver so that it is destroyed after it: probes still alive at the end of
  // a test may write here as the driver goes down.
  std::string log;
  Driver driver;
  Node& root = Scenes().PersistentRoot();
};

TEST_F(SceneTest, HooksFollowTheInheritedShownFlag) {
  Node& parent = root.AddChild("Parent").Hide();
  const Handle<Probe> probe = parent.AddChild("Child").Add<Probe>(log);
  driver.Step();
  // The child is not hidden itself, but its parent is, so it is created without being shown and
  // gets no first run.
  EXPECT_EQ(log, "created ");
  parent.Show();
  EXPECT_EQ(log, "created shown ");
  driver.Step();
  // Hiding and showing again repeats those two hooks but not the first run, which comes once.
  parent.Hide().Show();
  driver.Step();
  parent.Destroy();
  EXPECT_EQ(log, "created shown first hidden shown hidden destroyed ");
  EXPECT_FALSE(probe);
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(SceneTest, AReusedObjectIsNotReachedThroughOldHandles) {
  Probe& first = Spawn<Probe>(root, "Probe", log);
  const Handle<Probe> old = first;
  first.node().Scaled(3);
  Despawn(first.node());
  EXPECT_EQ(root.ChildCount(), 0);
  // Code still running in this frame may hold the despawned object, so it is given out again only
  // after a step.
  EXPECT_NE(&Spawn<Probe>(root, "Probe", log), &first) << "not within the frame";
  driver.Step();
  EXPECT_EQ(&Spawn<Probe>(root, "Probe", log), &first);
  // The address is in use again, yet the handle stays empty: it stands for the former life of the
  // object, not for its memory.
  EXPECT_FALSE(old);
  EXPECT_EQ(first.node().scale.x, 1);
}

TEST_F(SceneTest, GetFindsTheFirstMatchingComponentAsTheComponentsChange) {
  struct Loud : Probe {
    using Probe::Probe;
  };
  Node& node = root.AddChild("Node");
  // This miss must not be remembered past the Add that follows.
  EXPECT_EQ(node.Get<Probe>(), nullptr);
  Probe& first = node.Add<Probe>(log);
  EXPECT_EQ(node.Get<Probe>(), &first) << "a component added after a miss";
  EXPECT_EQ(node.Get<Loud>(), nullptr);
  Loud& loud = node.Add<Loud>(log);
  EXPECT_EQ(node.Get<Probe>(), &first) << "the first in order";
  EXPECT_EQ(node.Get<const Loud>(), &loud);
  first.DestroyComponent();
  // A lookup by base type also finds derived components, so the next match in order takes over.
  EXPECT_EQ(node.Get<Probe>(), &loud) << "a removed component is found no more";
  EXPECT_EQ(std::as_const(node).Get<Loud>(), &loud);
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAndSiblingIndexesAreClamped) {
  const auto names = [&] {
    std::string joined;
    for (const Node* child : root.Children()) joined += child->name;
    return joined;
  };
  for (const char* name : {"a", "b", "c"}) root.AddChild(name);
  root.Child(1).Hide();
  EXPECT_EQ(root.ChildCount(), 3) << "hidden children count";
  // With three children the last index is 2, so 3 is clamped to it; -5 below becomes 0.
  root.Child(0).SetSiblingIndex(3);
  EXPECT_EQ(names(), "bca");
  root.Child(2).SetSiblingIndex(-5);
  EXPECT_EQ(names(), "abc");
  // Front means last in the list, the child drawn over its siblings.
  root.Child(0).MoveToFront();
  EXPECT_EQ(names(), "bca");
  EXPECT_EQ(root.Child(2).SiblingIndex(), 2);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  Node& boss = root.AddChild("Boss", {3, 4}).Scaled(2);
  boss.rotation = 90;
  Node& warning = root.AddChild("Warning", {5, 5});
  // Under a parent at (3, 4), doubled and turned by 90 degrees, the world point (5, 5) becomes the
  // local (0.5, -1), with rotation -90 and scale 0.5.
  warning.SetParent(boss);
  EXPECT_LT(Distance(warning.WorldPosition(), {5, 5}), 1e-5f);
  EXPECT_EQ(warning.WorldRotation(), 0);
  EXPECT_EQ(warning.WorldScale().x, 1);
}

TEST_F(SceneTest, AHeldLoadWaitsAndThenGivesTheOldSceneOneMoreFrame) {
  Scenes().Register("Old", [&](Node& scene) { scene.Add<Probe>(log); });
  Scenes().Register("New", [](Node&) {});
  Scenes().Load("Old");
  driver.Step();
  // Scenes are numbered in order of registration, so 1 is "New".
  const auto load = Scenes().LoadAsync(1);
  load->allowActivation = false;
  driver.Step(10);
  // A finished but held load stops at 0.9; the rest is the activation.
  EXPECT_EQ(load->progress, 0.9f);
  load->allowActivation = true;
  driver.Step();
  EXPECT_EQ(Scenes().Active().name, "Old");
  driver.Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(log, "created shown first hidden destroyed ");
}

TEST_F(SceneTest, ABuilderMayRegisterMoreScenesAndGoOnUsingWhatItHolds) {
  // A small builder lives inside the list itself, so growing the list moves it.
  int built = 0;
  const auto registerMore = [] {
    for (int i = 0; i < 64; ++i) Scenes().Register("Later" + std::to_string(i), [](Node&) {});
  };
  Scenes().Register("First", [&built, &registerMore](Node&) {
    registerMore();
    // Uses a capture after the list has grown, which works only if the running builder is kept
    // apart from the moved entries.
    ++built;
  });
  Scenes().Load("First");
  driver.Step();
  EXPECT_EQ(built, 1);
}

TEST_F(SceneTest, ASceneMayUnloadItselfFromItsOwnCallback) {
  Scenes().Register("Stage", [&](Node& scene) {
    Timer(scene, 0.1f).OnComplete([&] {
      Scenes().Unload("Stage");
      // Reads the scene after unloading it: the scene and this closure have to last until the
      // callback returns. The five-second move is still running then and must end with its node.
      log = scene.name;
    });
    MoveTo(scene.AddChild("Actor"), {1, 1}, 5);
  });
  Scenes().Load("Stage", LoadMode::Additive);
  driver.RunFor(1);
  EXPECT_EQ(log, "Stage");
  EXPECT_FALSE(Scenes().IsLoaded("Stage"));
}

TEST_F(SceneTest, ListenersMayChangeTheirListAndEndWithTheirOwner) {
  Signal<> signal;
  Node& owner = root.AddChild("Owner");
  signal.Connect(owner, [&] { log += "owned "; });
  signal.Connect([&] {
    // Clears the very list that holds this listener, then goes on using its captures. The first
    // Emit must neither reach the cleared listener nor the one just added, which waits for the
    // second Emit.
    signal.Clear();
    signal.Connect([&] { log += "new "; });
    log += "replaced ";
  });
  signal.Connect([&] { log += "cleared "; });
  owner.Destroy();
  signal.Emit();
  signal.Emit();
  EXPECT_EQ(log, "replaced new ");
}

}  // namespace
}  // namespace pellido
