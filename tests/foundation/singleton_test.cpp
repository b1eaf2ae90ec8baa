/*
 * Checks how single-instance components live through scene loads, duplicate copies and shutdown.
 * The small types at the top differ in their base class or in one flag. The first test loads the
 * startup scene, the splash and the startup scene again to see which instances carry over, and the
 * next puts several copies into one scene. Another asks the accessors before an instance exists,
 * after one was made and after the application has shut down. The last test follows the real
 * splash screen by its timing.
 */
#include "foundation/quenda_singleton.h"
#include "support/game.h"

namespace pellido {
namespace {

struct Bound : Singleton<Bound> {};
struct Kept : SingletonPersistent<Kept> {
  // The names under which copies went away.
  void OnDestroyed() override { AppState<std::vector<std::string>>().push_back(node().name); }
};
struct Renewed : SingletonPersistent<Renewed> {
  Renewed() { _isDestroyInSplash = true; }
};
struct Service : Quenda::Utils::Singleton<Service> {};

TEST(SingletonTest, ARestartKeepsPersistentManagersAndReplacesFlaggedOnes) {
  Driver driver;
  Scenes().Register("Splash", [](Node&) {});
  Scenes().Register("Startup", [](Node& root) {
    root.AddChild("Kept").Add<Kept>();
    root.AddChild("Renewed").Add<Renewed>();
    root.AddChild("Service").Add<Service>();
    root.AddChild("Bound").Add<Bound>();
  });
  const auto load = [&](int scene) { Scenes().Load(scene), driver.Step(); };
  load(kStartupScene);
  // Handles can be asked later whether their component still lives, which a plain reference could
  // not tell once the scenes have been replaced.
  const Handle<Component> kept = Kept::getInstance(), renewed = Renewed::getInstance(), service = Service::Instance(),
                          bound = Bound::getInstance();
  load(kSplashScene);
  load(kStartupScene);
  EXPECT_EQ(kept.Get(), &Kept::getInstance());
  EXPECT_EQ(service.Get(), Service::Instance());
  EXPECT_FALSE(renewed || bound);
  // FindInstance does not create, so a hit here means that the second startup build supplied a new
  // instance after the old handle went empty.
  EXPECT_TRUE(Renewed::FindInstance());
  EXPECT_EQ(Scenes().FindAll<Kept>().size(), 1u);
  EXPECT_EQ(Scenes().FindAll<Service>().size(), 1u);
}

TEST(SingletonTest, LaterCopiesInOneSceneRemoveThemselvesAtOnce) {
  Driver driver;
  Scenes().Register("Startup", [](Node& root) {
    for (const char* name : {"First", "Second"}) root.AddChild(name).Add<Kept>();
    for (const char* name : {"One", "Two", "Three"}) root.AddChild(name).Add<Service>();
  });
  Scenes().Load(0);
  driver.Step();
  EXPECT_EQ(Kept::getInstance().node().name, "First");
  EXPECT_EQ(Service::Instance()->node().name, "One");
  EXPECT_EQ(Scenes().FindAll<Kept>().size(), 1u);
  EXPECT_EQ(Scenes().FindAll<Service>().size(), 1u);
  // One entry, because one copy of Kept was dropped; it does not read "Second" because the node
  // has been renamed by the time OnDestroyed runs.
  EXPECT_THAT(AppState<std::vector<std::string>>(), testing::ElementsAre("ManagerDestroying"));
}

TEST(SingletonTest, AccessorsCreateOnceAndNeverAfterQuitting) {
  Driver driver;
  EXPECT_FALSE(Bound::IsInstanced());  // asking makes none
  EXPECT_FALSE(Bound::FindInstance());
  EXPECT_EQ(&Bound::getInstance(), &Bound::getInstance());
  EXPECT_TRUE(Bound::IsInstanced());
  EXPECT_TRUE(Service::Instance());
  driver.app().Shutdown();
  // After shutdown the accessor returns null instead of making a new instance, so callers that run
  // late must check the result.
  EXPECT_FALSE(Service::Instance());
}

TEST(SplashTest, ShowsTheLogoThenFadesACoverOffTheStartupScene) {
  Game game;
  const auto grey = [&] { return game.Find("Splash/Logo").Get<Image>()->color.r; };
  game.RunFor(0.2f);
  EXPECT_NEAR(grey(), 0.5f, 0.05f);
  game.RunFor(1.4f);
  EXPECT_GT(grey(), 0.95f);
  game.RunUntil([] { return Scenes().Active().index == kStartupScene; }, 0.6f);
  game.RunFor(0.2f);
  // About half of the cover is left 0.2 s after the scene change, and the splash must be hidden
  // within 0.3 s more.
  EXPECT_NEAR(game.Find("Splash/Fade").Get<Image>()->color.a, 0.5f, 0.1f);
  game.RunUntil([&] { return !game.IsShown("Splash"); }, 0.3f);
}

}  // namespace
}  // namespace pellido
