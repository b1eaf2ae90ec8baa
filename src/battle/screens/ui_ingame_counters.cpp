/*
 * Polls a run value every frame and counts the shown number towards it when it changes. The
 * subclasses supply Value, which is 0 while there is no run manager.
 */
#include "battle/screens/ui_ingame_counters.h"

#include "battle/run/ingame_manager.h"
#include "battle/screens/hud_links.h"

namespace pellido {

void UICountResource::OnShown() { Start(CountRoutine()); }

Routine UICountResource::CountRoutine() {
  co_await Until(HudLinks::IsSignedIn);
  count_.Kill();
  // The first value is shown at once, without counting up from 0.
  _CurElement = Value();
  Show(_CurElement);
  for (;;) {
    co_await NextFrame();
    const int value = Value();
    if (value == _CurElement) continue;
    // The new count starts from the number on screen: at 7 on the way to 10, a change to 12 counts
    // from 7 to 12.
    count_.Kill();
    count_ =
        TweenInt(*this, shown_, value, kCountSeconds, [this](int64_t shown) { Show(shown); }).Eased(Ease::InOutSine);
    _CurElement = value;
  }
}

void UICountResource::Show(int64_t value) {
  shown_ = value;
  _ElementText.SetText(Format("{0}", value));
}

int UIKillCountResource::Value() const {
  const IngameManager* ingame = IngameManager::FindInstance();
  return ingame ? ingame->_CurrentKillEnemyCount : 0;
}

int UIDropItemResource::Value() const {
  const IngameManager* ingame = IngameManager::FindInstance();
  return ingame ? ingame->GetDropItemGold() : 0;
}

}  // namespace pellido
