/*
 * Both functions queue work on one component under the persistent root, whose tick runs the posted
 * actions first and then the tickers. The queues have no lock, so both must be called from the
 * main thread.
 */
#include "services/main_thread.h"

#include <deque>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/errors.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace services {
namespace {

class ServiceTicker final : public engine::Component {
 public:
  ServiceTicker() { SetTicking(true); }

  std::deque<std::function<void()>> posted;
  std::vector<std::function<bool()>> tickers;

 private:
  void OnTick() override {
    // What these post or add waits for the next frame.
    std::deque<std::function<void()>> due;
    // Swapping first lets an action post more without disturbing this loop.
    due.swap(posted);
    for (auto& action : due) engine::Guarded(action);

    std::vector<std::function<bool()>> running;
    running.swap(tickers);
    for (auto& tick : running) {
      // A tick that never gets to answer counts as finished and is dropped.
      bool keeps = false;
      engine::Guarded([&] { keeps = tick(); });
      // Tickers added meanwhile come first: if A of A, B adds C, the next order is C, A, B.
      if (keeps) tickers.push_back(std::move(tick));
    }
  }
};

ServiceTicker& Ticker() {
  struct State {
    engine::Handle<ServiceTicker> ticker;
  };
  auto& state = engine::AppState<State>();
  // Made on first use, and again if the component has gone.
  if (!state.ticker) state.ticker = &engine::Scenes().PersistentRoot().AddChild("Services").Add<ServiceTicker>();
  return *state.ticker;
}

}  // namespace

void PostToMainThread(std::function<void()> action) { Ticker().posted.push_back(std::move(action)); }

void EveryFrame(std::function<bool()> tick) { Ticker().tickers.push_back(std::move(tick)); }

}  // namespace services
