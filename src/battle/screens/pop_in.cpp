/*
 * Resets each child to small and transparent, then tweens it to full size and opacity.
 */
#include "battle/screens/pop_in.h"

namespace pellido {

void PopInChildren(Node& parent, float startDelay, float stagger) {
  constexpr float kFrom = 0.8f, kSeconds = 0.28f;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.Child(i);
    // Tweens left from an earlier showing would otherwise fight the new ones.
    KillTweens(child);
    child.scale = {kFrom, kFrom};
    child.alpha = 0;
    // With no start delay and a stagger of 0.07, the third child starts after 0.14 seconds.
    const float delay = startDelay + stagger * static_cast<float>(i);
    ScaleTo(child, 1, kSeconds).Eased(Ease::OutBack).Delayed(delay).Unscaled();
    FadeTo(child, 1, kSeconds / 2).Delayed(delay).Unscaled();
  }
}

}  // namespace pellido
