/*
 * Plays the logo phases as one routine on a node that outlives the scene change, so the same
 * routine can load the start-up scene and then fade its cover off it.
 */
#include "foundation/startup/splash.h"

#include "foundation/scene_ids.h"

namespace pellido {

Splash::Splash()
    : canvas_(node().AddCanvas("Canvas", CanvasOrder::Splash)),
      _Logo(canvas_.AddChild("Logo").Fill().Add<Image>("brand/splash", kBlack)),
      _Fade(canvas_.AddChild("Fade").Fill().Add<Image>(kBlack)) {}

void Splash::OnFirstRun() {
  App::Current().orientation = App::Orientation::Portrait;
  App::Current().targetFrameRate = kFrameRate;
  Scenes().KeepAcrossScenes(node());
  _Fade.node().Hide();
  Start(Play());
}

Routine Splash::Play() {
  const auto setGrey = [this](float grey) { _Logo.color = {grey, grey, grey, 1}; };
  setGrey(0);
  co_await Phase(fadeInDuration, setGrey);
  co_await Phase(showLogoDuration, [](float) {});
  co_await Phase(fadeOutDuration, [setGrey](float t) { setGrey(1 - t); });

  // The cover has to be up before the load starts, since it hides the change of scenes.
  _Fade.node().Show();
  _Logo.node().Hide();
  const auto load = Scenes().LoadAsync(kStartupScene);
  while (!load->isDone) co_await PhysicsStep();

  co_await Phase(fadeOutDuration, [this](float t) { _Fade.color = _Logo.color.WithAlpha(1 - t); });
  node().Destroy();
}

// The share stays below 1: 0.1 seconds into a 0.4 second phase it is 0.25, and the loop ends
// without a call for 1. A length of 0 never calls `show`.
Routine Splash::Phase(float seconds, std::function<void(float)> show) {
  const double start = Time().now;
  for (float t = 0; t < seconds; t = static_cast<float>(Time().now - start)) {
    show(t / seconds);
    co_await PhysicsStep();
  }
}

}  // namespace pellido
