/*
 * Shows one line in a balloon sized to its text and keeps it by the player until its time runs
 * out. PlayBubble measures the text and starts BubbleRoutine, which calls Follow every frame and
 * ends in HideBubble.
 */
#include "battle/screens/ui_ingame_bubble.h"

#include <algorithm>

#include "battle/run/camera_manager.h"
#include "battle/units/player_manager.h"

namespace pellido {
namespace {

constexpr float kTextWidth = 500;  // a longer line wraps
constexpr Vec2 kPadding{48, 30};
constexpr float kSmallestWidth = 180;
constexpr float kTailGap = 12;

}  // namespace

UIIngameBubble::UIIngameBubble(Text& text, float highestTop) : _Text(text), highestTop_(highestTop) { node().Hide(); }

void UIIngameBubble::PlayBubble(const std::string& text, bool isOverride) {
  if (_IsPlay && !isOverride) return;
  node().Show();
  // An earlier countdown left running would hide the new line too soon.
  line_.Stop();
  _Text.SetText(text);
  // The balloon fits its line: a short word gets a small balloon, a long line wraps into two.
  _Text.node().size = {kTextWidth, 0};
  const Vec2 wanted = _Text.PreferredSize();
  // Text that wants 60 by 40 gives 108 by 70, widened to 180; text that wants more than 500 is
  // held to 500 and gives 548.
  const Vec2 size{std::max(std::min(wanted.x, kTextWidth) + kPadding.x, kSmallestWidth), wanted.y + kPadding.y};
  node().size = size;
  _Text.node().size = size - kPadding;
  node().RebuildLayout();
  line_ = Start(BubbleRoutine());
}

void UIIngameBubble::HideBubble() {
  line_.Stop();
  _IsPlay = false;
  node().Hide();
}

Routine UIIngameBubble::BubbleRoutine() {
  _IsPlay = true;
  for (float left = kShowSeconds; left > 0; left -= Time().delta) {
    Follow();
    co_await NextFrame();
  }
  HideBubble();
}

void UIIngameBubble::Follow() {
  const CameraManager* camera = CameraManager::FindInstance();
  const PlayerManager* players = PlayerManager::FindInstance();
  if (!camera || !players) return;
  const Vec2 feet = players->GetPlayerPosition();
  const Vec2 over = camera->WorldToScreenPoint(feet + kOverPlayer);
  // The pivot is the bubble's bottom here, so its top is the point plus its full height.
  const bool isOver = over.y + node().size.y <= highestTop_;
  node().pivot = isOver ? Anchor::Bottom : Anchor::Top;
  node().position = isOver ? over : camera->WorldToScreenPoint(feet) - Vec2{0, kUnderFeet};
  if (Node* tail = node().Find("Tail")) {
    const float side = isOver ? -1.f : 1.f;
    tail->position = {0, side * (node().size.y / 2 + kTailGap)};
    // The tail sits on the edge nearest the player and is flipped when the bubble hangs below.
    tail->scale = {1, -side};
  }
}

}  // namespace pellido
