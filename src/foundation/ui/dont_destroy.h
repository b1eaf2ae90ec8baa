// A holder that survives scene loads for as long as it has children.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class DontDestroy : public Component {
 private:
  void OnCreated() override {
    Scenes().KeepAcrossScenes(node());
    Scenes().onSceneLoaded.Connect(*this, [this](const SceneInfo&, LoadMode) { Start(LeaveIfEmpty()); });
  }

  Routine LeaveIfEmpty() {
    co_await NextFrame();
    if (node().ChildCount() == 0) node().Destroy();
  }
};

}  // namespace pellido
