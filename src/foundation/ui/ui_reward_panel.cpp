#include "foundation/ui/ui_reward_panel.h"

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_cell.h"

namespace pellido {
namespace {

constexpr float kGridWidth =
    UIRewardPanel::kCell.x * UIRewardPanel::kColumns + UIRewardPanel::kSpacing * (UIRewardPanel::kColumns - 1);
constexpr float kFrame = 100;  // the background's height beyond its rows
constexpr float kBackgroundWidth = kGridWidth + 80;
constexpr float kBackgroundTop = 600;
constexpr float kRibbonOverlap = 30;
constexpr float kBelowGap = 28;
constexpr Vec2 kExplainSize{940, 100};
constexpr Vec2 kConfirmSize{420, 132};

constexpr Vec2 kLevelWindow{940, 1000};
constexpr Vec2 kLevelRow{kLevelWindow.x - 120, Kit::kItemFrameSize.y + 40};

void PlayGetItem() {
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("get_item");
}

// Hangs `child` below `parent`'s bottom edge.
Node& HangBelow(Node& child, float gap) {
  child.anchorMin = child.anchorMax = Anchor::Bottom;
  child.pivot = Anchor::Top;
  child.position = {0, -gap};
  return child;
}

// Cells of the previous opening go back to the pool, last first; fixed decorations stay.
void DespawnCells(Node& content, int keep) {
  const std::vector<Node*> children = content.Children();
  for (int i = static_cast<int>(children.size()) - 1; i >= keep; --i) {
    if (!children[i]->ignoresLayout) Despawn(*children[i]);
  }
}

}  // namespace

UIRewardPanel::UIRewardPanel()
    : UIPanel(ePanelId::Reward),
      _ConfitmButton(Kit::AddButton(node(), "Confirm", Tone::Sun, {}, kConfirmSize, "UI/Confirm")),
      _Background(Kit::AddPlate(node(), "Background", Kit::Surface::Well, {}, {kBackgroundWidth, 0})),
      _ScrollView(Kit::AddGrid(_Background.node(), "List", {}, {kGridWidth, 0}, kColumns, kCell, {kSpacing, kSpacing})),
      _Content(_ScrollView.content()),
      _ExplainText(Kit::AddLabel(_Background.node(), "Explain", TextStyles::BodyLight, {}, kExplainSize)) {
  Node& dim = Kit::AddDim(node()).node();
  dim.SetSiblingIndex(0);
  Node& background = _Background.node();
  background.anchorMin = background.anchorMax = Anchor::Centre;
  background.pivot = Anchor::Top;
  background.position = {0, kBackgroundTop};
  _ScrollView.node().Fill({40, kFrame / 2, 40, kFrame / 2});
  _Content.Get<Grid>()->padding = {};
  _Content.Get<Grid>()->hugsShortLine = true;  // one or two rewards stand in the middle, not at the left
  Node& ribbon =
      *Kit::AddRibbon(background, "Ribbon", Tone::Sun, {}, kBackgroundWidth + 60, "UI/Reward_Title").node().parent();
  ribbon.anchorMin = ribbon.anchorMax = Anchor::Top;
  ribbon.pivot = Anchor::Bottom;
  ribbon.position = {0, -kRibbonOverlap};
  Kit::AddRays(background, {0, 40}, 900, Palette::Sun.WithAlpha(0.25f)).node().SetSiblingIndex(0);
  HangBelow(_ExplainText.node(), kBelowGap);
  _ConfitmButton.node().SetParent(background, false);
  HangBelow(_ConfitmButton.node(), kBelowGap * 2 + kExplainSize.y);
  _IsDeviceBack = false;  // only once every cell is out
}

void UIRewardPanel::Initialize() {
  _ConfitmButton.SetListener([this] { Back(); });
}

void UIRewardPanel::OpenPanel(const std::string& text, const std::vector<Item>& items) {
  _IsBackAble = false;
  _IsDeviceBack = false;
  _ScrollView.interactable = false;
  _ConfitmButton.node().Hide();
  _RewardItems = items;
  _ExplainText.node().SetShown(!text.empty());
  _ExplainText.SetLiteral(text);
  UIManager::getInstance().AddPanel(ePanelId::Reward);
  PlayGetItem();
}

void UIRewardPanel::OnShown() { Start(Reveal()); }

Routine UIRewardPanel::Reveal() {
  SizeFor(1);
  // Always first: an empty hand-out must not show the cells of the one before.
  ClearCells();
  const std::vector<Item> items = _RewardItems;
  if (!items.empty()) {
    co_await RealSeconds(FadeTime);
    for (size_t i = 0; i < items.size(); ++i) {
      ObjectManager::CreateRewardItem(items[i], _Content, static_cast<int>(UIRewardCell::eRewardType::Reward));
      SizeFor(static_cast<int>(i) + 1);
      co_await RealSeconds(kRevealStep);
    }
  }
  _ScrollView.interactable = static_cast<int>(items.size()) > maxPreferredSizeCount;
  _RewardItems.clear();
  _IsBackAble = true;
  _IsDeviceBack = true;
  _ConfitmButton.node().Show();
}

void UIRewardPanel::ClearCells() {
  DespawnCells(_Content, 0);
  _ScrollView.SetOffset(0);
}

// The panel grows a row at a time up to the rows that fit; beyond them the list scrolls.
void UIRewardPanel::SizeFor(int cells) {
  const int fullRows = (std::min(std::max(cells, 1), maxPreferredSizeCount) - 1) / kColumns;
  const float rowsHeight = kCell.y * static_cast<float>(fullRows + 1) + kSpacing * static_cast<float>(fullRows);
  _Background.node().size.y = rowsHeight + kFrame;
  _Background.node().RebuildLayout();
}

void UIRewardPanel::Back() {
  if (_IsBackAble) UIManager::getInstance().ReturnAddedPanel();
}

bool UIRewardPanel::DeviceBack() {
  if (!_IsBackAble) return false;
  return UIPanel::DeviceBack();
}

UILevelUpPanel::UILevelUpPanel()
    : UIPanel(ePanelId::LevelUp),
      _ConfirmButton(Kit::AddButton(node(), "Confirm", Tone::Sun, {}, kConfirmSize, "UI/Confirm")),
      _LevelUpText(node().AddChild("Level").Add<Text>(TextStyles::Title.Sized(150))),
      _Content(node().AddChild("Rewards")) {
  Kit::Window window = Kit::AddWindow(node(), kLevelWindow, "UI/LevelUp_Title", Tone::Sun);
  window.close.node().Hide();
  window.dim.node().SetSiblingIndex(0);
  Kit::AddRays(window.frame, {0, 170}, 760).node().SetSiblingIndex(0);
  Kit::AddLabel(window.frame, "Caption", TextStyles::Heading, {0, 330}, {700, 60}, "UI/LevelUp_Caption");
  _LevelUpText.node().SetParent(window.frame, false);
  _LevelUpText.node().Sized({700, 200}).At({0, 170});
  Kit::AddLabel(window.frame, "RewardsCaption", TextStyles::Caption, {0, -10}, {700, 50}, "UI/LevelUp_Rewards");
  _Content.SetParent(window.frame, false);
  _Content.Sized(kLevelRow).At({0, -150});
  _Content.Add<Row>(20.f);
  // The shelf under the cells stays when the cells are cleared.
  Node& shelf = Kit::AddPlate(_Content, "Shelf", Kit::Surface::Well, {}, kLevelRow).node();
  shelf.ignoresLayout = true;
  _ConfirmButton.node().SetParent(window.frame, false);
  _ConfirmButton.node().At({0, -380});
  _IsDeviceBack = false;
}

void UILevelUpPanel::Initialize() {
  _ConfirmButton.SetListener([this] { Back(); });
}

void UILevelUpPanel::OpenPanel(int beforeLevel, int afterLevel) {
  std::vector<Item> rewards;
  GameDataManager& wallet = GameDataManager::getInstance();
  for (int level = beforeLevel; level < afterLevel; ++level) {
    const LevelData* row = DataManager::getInstance()._DicLevelData.Find(level);
    if (!row) continue;
    wallet.AddItem(row->Item(), eGAEventId::FloorReward);
    rewards.push_back(row->Item());
  }
  UIManager& screens = UIManager::getInstance();
  if (!screens.IsContainsPanelId(ePanelId::LevelUp) && (_IsActive || _IsSequence)) {
    // Still fading out, when a new popup would be refused: show this rise once it has closed. The manager runs the
    // wait, since the popup's own routines end when it is hidden.
    screens.Start(ShowWhenClosed(afterLevel, std::move(rewards)));
    return;
  }
  Show(afterLevel, std::move(rewards));
}

Routine UILevelUpPanel::ShowWhenClosed(int afterLevel, std::vector<Item> rewards) {
  co_await Until(
      [this] { return UIManager::getInstance().IsContainsPanelId(ePanelId::LevelUp) || (!_IsActive && !_IsSequence); });
  Show(afterLevel, std::move(rewards));
}

void UILevelUpPanel::Show(int afterLevel, std::vector<Item> rewards) {
  // A second rise while the popup is still up (a gain right after another) joins the cells already shown: opening
  // afresh would clear them and hide the confirm button of a popup that is not opened again.
  const bool isUp = UIManager::getInstance().IsContainsPanelId(ePanelId::LevelUp);
  _LevelUpText.SetTerm("UI/Level", afterLevel);
  _ConfirmButton.node().Hide();
  _IsDeviceBack = false;
  if (!isUp) {
    DespawnCells(_Content, 1);
    _RewardItems.clear();
  }
  _RewardItems.insert(_RewardItems.end(), rewards.begin(), rewards.end());
  if (isUp) {
    if (!reveal_.IsRunning()) reveal_ = Start(Reveal());
  } else {
    UIManager::getInstance().AddPanel(ePanelId::LevelUp);
  }
  PlayGetItem();
}

void UILevelUpPanel::OnShown() { reveal_ = Start(Reveal()); }

// Takes the items one by one, so that rewards joining while it runs are revealed too.
Routine UILevelUpPanel::Reveal() {
  while (!_RewardItems.empty()) {
    const Item item = _RewardItems.front();
    _RewardItems.erase(_RewardItems.begin());
    ObjectManager::CreateRewardItem(item, _Content, static_cast<int>(UIRewardCell::eRewardType::None));
    co_await RealSeconds(kRevealStep);
  }
  _IsDeviceBack = true;
  _ConfirmButton.node().Show();
}

void UILevelUpPanel::Back() { UIManager::getInstance().ReturnAddedPanel(); }

bool UILevelUpPanel::DeviceBack() { return _ConfirmButton.node().IsShownSelf() && UIPanel::DeviceBack(); }

}  // namespace pellido
