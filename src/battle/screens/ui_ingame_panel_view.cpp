#include "battle/screens/ui_ingame_panel_view.h"

#include "battle/screens/ui_ingame_bubble.h"
#include "battle/screens/ui_ingame_counters.h"

namespace pellido {
namespace {

constexpr float kTopRowY = 872;
constexpr float kKillX = -398;
constexpr float kGoldX = 246;
constexpr Vec2 kCounterSize{220, 72};
constexpr float kPauseX = 454;
constexpr Vec2 kClockSize{250, 88};
constexpr float kBarY = 764;
constexpr float kBarX = 70;
constexpr Vec2 kBarSize{820, 56};
constexpr Vec2 kMiniBarSize{600, 24};
constexpr float kMiniBarY = kBarY - 50;
constexpr float kBadgeX = -404;
constexpr Vec2 kBadgeSize{136, 136};
// The level row from the badge's left edge to the bar's right end, centred between them.
constexpr float kProgressX = (kBadgeX - kBadgeSize.x / 2 + kBarX + kBarSize.x / 2) / 2;
constexpr Vec2 kProgressSize{kBarX + kBarSize.x / 2 - (kBadgeX - kBadgeSize.x / 2), kBadgeSize.y};
constexpr float kBossFigureScale = 0.8f;
constexpr Vec2 kBossDiscSize{104, 104};
constexpr float kAlarmY = 420;
constexpr Vec2 kPointerSize{128, 160};
constexpr float kPointerFigureScale = 0.52f;
constexpr Vec2 kPointerIconSize{70, 70};
constexpr Vec2 kPointerDiscSize{78, 78};
// The pointer's picture has its round body below the middle: the body, not the picture, sits on the pointer's point.
constexpr float kPointerBodyDrop = 16;
constexpr Vec2 kBubbleSize{460, 132};
// Clear of the level badge and of the boss's second bar, the lowest things at the top.
constexpr float kBubbleHighestTop = std::min(kBarY - kBadgeSize.y / 2, kMiniBarY - kMiniBarSize.y / 2) - 16;

constexpr TextStyle kClock{.size = 56, .bold = true, .outline = 0.12f, .outlineColor = Palette::Ink};
constexpr TextStyle kLevel{.size = 52, .bold = true, .outline = 0.14f, .outlineColor = Palette::Ink};
constexpr TextStyle kShare{.size = 34, .bold = true, .outline = 0.14f, .outlineColor = Palette::Ink};
constexpr TextStyle kCount{
    .size = 40, .bold = true, .align = Anchor::Left, .outline = 0.12f, .outlineColor = Palette::Ink};
constexpr TextStyle kAlarm{.size = 70, .bold = true, .outline = 0.12f, .outlineColor = Palette::Ink, .shadow = 0.06f};
const TextStyle kBubble = TextStyles::Body.Sized(34).Aligned(Anchor::Centre);

// A dark pill with a picture on its left and a number beside it.
Text& AddCounter(Node& parent, std::string name, std::string_view icon, float x, Node*& iconNode) {
  Node& pill = Kit::AddPlate(parent, std::move(name), Kit::Surface::Shade, {x, kTopRowY}, kCounterSize).node();
  iconNode = &Kit::AddPicture(pill, "Icon", icon, {-kCounterSize.x / 2 + 34, 0}, {66, 66}).node();
  return Kit::AddLabel(pill, "Count", kCount, {34, 2}, {kCounterSize.x - 86, kCounterSize.y - 8});
}

Node& AddPointer(Node& parent, std::string name, Color tint, Node*& root) {
  Node& pointer = parent.AddChild(std::move(name), {}, {120, 120});
  root = &pointer.AddChild("Root");
  Image& arrow = Kit::AddPicture(*root, "Arrow", "battle/hud_pointer", {0, kPointerBodyDrop}, kPointerSize);
  arrow.color = tint;
  // Untinted, so that what the pointer shows reads on it whatever the arrow's colour.
  pointer.AddChild("Disc", {}, kPointerDiscSize).Add<Image>(Palette::Paper, kPointerDiscSize.x / 2);
  pointer.Hide();
  return pointer;
}

}  // namespace

UIIngamePanelView BuildIngamePanelView(Node& root) {
  Image& whiteOut = root.AddChild("WhiteOut").Fill().Add<Image>(kWhite.WithAlpha(0));
  whiteOut.node().blocksInput = false;

  // The bubble sits under the bars, which it must never hide.
  Node& bubbleNode = root.AddChild("PellidoBubble", {}, kBubbleSize);
  bubbleNode.pivot = Anchor::Bottom;
  bubbleNode.Add<Image>("ui/bubble");
  Kit::AddPicture(bubbleNode, "Tail", "lobby/tail", {0, -kBubbleSize.y / 2 - 12}, {48, 36});
  Text& bubbleText = Kit::AddLabel(bubbleNode, "Text", kBubble, {0, 2}, {kBubbleSize.x - 44, kBubbleSize.y - 24});
  UIIngameBubble& bubble = bubbleNode.Add<UIIngameBubble>(bubbleText, kBubbleHighestTop);

  Node* bossRoot;
  Node& bossPointer = AddPointer(root, "BossPosition", Palette::Coral, bossRoot);
  Skeleton& bossPointerFigure = bossPointer.AddChild("Figure").Add<Skeleton>("", kPointerFigureScale);
  Node* itemRoot;
  Node& itemPointer = AddPointer(root, "DropItemPosition", Palette::Sun, itemRoot);
  Image& itemIcon = Kit::AddPicture(itemPointer, "Icon", "", {}, kPointerIconSize);

  Node& alarm = root.AddChild("BossAlarm", {0, kAlarmY}, {1080, 300});
  Skeleton& alarmFigure = alarm.AddChild("Figure").Add<Skeleton>("hud_boss_alarm");
  alarmFigure.unscaledTime = true;  // it plays while the run is frozen
  Text& alarmText = Kit::AddLabel(alarm, "Text", kAlarm, {0, 4}, {740, 150});
  alarmText.node().Add<Motion>(Motion::Pulse(0.06f, 0.6f));
  alarm.Hide();

  Node& top = root.AddChild("Top").Fill();
  // The counters and the level row each form one group, which the battle tutorial hides and points at as a whole.
  Node& counts = top.AddChild("Counts").Fill();
  Node* killIcon;
  Node* lootIcon;
  Text& killText = AddCounter(counts, "KillCount", "icon/skull", kKillX, killIcon);
  Text& goldText = AddCounter(counts, "DropItemCount", "item/gold", kGoldX, lootIcon);
  UIKillCountResource& killCount = killText.node().Add<UIKillCountResource>(killText);
  UIDropItemResource& goldCount = goldText.node().Add<UIDropItemResource>(goldText);

  Node& clock = Kit::AddPlate(top, "Clock", Kit::Surface::Shade, {0, kTopRowY}, kClockSize).node();
  Text& clockText = Kit::AddLabel(clock, "Text", kClock, {0, 2}, kClockSize - Vec2{24, 12});

  ThemedButton& pause = Kit::AddIconButton(top, "Pause", Tone::Sky, "icon/pause", {kPauseX, kTopRowY});

  Node& progress = top.AddChild("Progress", {kProgressX, kBarY}, kProgressSize);
  Slider& bar = Kit::AddBar(progress, "FloorProgress", Tone::Mint, {kBarX - kProgressX, 0}, kBarSize);
  Node& fillNode = *bar.node().Find("Fill");
  Image& fill = *fillNode.Get<Image>();
  fill.SetSprite("battle/hud_bar_fill");
  Text& share = Kit::AddLabel(bar.node(), "Share", kShare, {30, 2}, {300, kBarSize.y});
  Slider& miniBar = Kit::AddBar(progress, "FloorProgressMini", Tone::Violet,
                                {kBarX + 40 - kProgressX, kMiniBarY - kBarY}, kMiniBarSize);
  miniBar.node().Hide();

  Image& badge =
      Kit::AddPicture(progress, "FloorProgressIcon", "battle/hud_badge", {kBadgeX - kProgressX, 0}, kBadgeSize);
  Text& level = Kit::AddLabel(badge.node(), "Level", kLevel, {0, 4}, {110, 90});
  // The red portrait sits on a light disc of its own, which the boss colour of the badge would swallow.
  Node& bossHolder = badge.node().AddChild("BossFigure", {}, kBossDiscSize);
  bossHolder.Add<Image>(Palette::Paper, kBossDiscSize.x / 2);
  Skeleton& bossFigure = bossHolder.AddChild("Figure", {0, -8}).Add<Skeleton>("", kBossFigureScale);
  bossHolder.Hide();

  // A pointer in a top corner is the thing to notice: it lies over the bars.
  bossPointer.MoveToFront();
  itemPointer.MoveToFront();
  // Last, so that fly-ins cross everything else on their way.
  Node& collectLayer = root.AddChild("Collect").Fill();
  collectLayer.blocksInput = false;

  return {.counts = counts,
          .clock = clock,
          .progress = progress,
          .clockText = clockText,
          .barIcon = badge,
          .bar = bar,
          .barFill = fill,
          .levelText = level,
          .shareText = share,
          .miniBar = miniBar,
          .alarm = alarm,
          .alarmFigure = alarmFigure,
          .alarmText = alarmText,
          .bossFigure = bossFigure,
          .bossPointer = bossPointer,
          .bossPointerRoot = *bossRoot,
          .bossPointerFigure = bossPointerFigure,
          .itemPointer = itemPointer,
          .itemPointerRoot = *itemRoot,
          .itemPointerIcon = itemIcon,
          .whiteOut = whiteOut,
          .lootIcon = *lootIcon,
          .bubble = bubble,
          .killCount = killCount,
          .goldCount = goldCount,
          .pauseButton = pause,
          .collectLayer = collectLayer};
}

}  // namespace pellido
