#include "support/run_bot.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/run/background_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/units/player_manager.h"
#include "battle/units/unit.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "services/adverts/local_adverts.h"
#include "support/fake_services.h"
#include "support/story_taps.h"

namespace pellido {
namespace {

// Where the thumb rests, low on the screen, and how far it pulls the knob.
constexpr Vec2 kThumb{0, -420};
constexpr float kPull = 100;
// What the bot reacts to, in world units.
constexpr float kBossAlarm = 6, kShotAlarm = 4.5f, kWarningAlarm = 4.5f, kPickupReach = 6;
constexpr float kWallMargin = 4;
constexpr float kOrbitRadius = 9;

const UIPanel* OpenPanel(ePanelId id) {
  const UIManager* ui = UIManager::FindInstance();
  const UIPanel* panel = ui ? ui->GetUIPanel<UIPanel>(id) : nullptr;
  return panel && panel->node().IsShown() ? panel : nullptr;
}

// The tappable buttons of a panel whose path holds one of `words`, in the panel's order.
std::vector<Node*> Buttons(const UIPanel& panel, std::initializer_list<std::string_view> words) {
  std::vector<Node*> found;
  for (Button* button : panel.node().GetAll<Button>(false)) {
    Node& node = button->node();
    const std::string path = node.Path();
    const bool named = std::ranges::any_of(words, [&](std::string_view word) { return path.find(word) != path.npos; });
    if (named && Driver::CanTap(node)) found.push_back(&node);
  }
  return found;
}

std::vector<Vec2> PositionsUnder(const Node& parent, Layers layers) {
  std::vector<Vec2> positions;
  for (Node* child : parent.Children()) {
    if (!child->IsShown()) continue;
    const Collider* collider = child->Get<Collider>();
    if (!collider || (collider->layer & layers)) positions.push_back(child->WorldPosition());
  }
  return positions;
}

// Away from each thing, the harder the nearer.
Vec2 Repulsion(Vec2 from, const std::vector<Vec2>& things, float alarm) {
  Vec2 push;
  for (const Vec2 thing : things) {
    const Vec2 away = from - thing;
    const float distance = away.Length();
    if (distance > alarm || distance < 1e-4f) continue;
    push += away.Normalized() * ((alarm - distance) / alarm);
  }
  return push;
}

}  // namespace

RunBot::RunBot(Driver& driver, eSteering steering, eRevive revive)
    : driver_(driver), steering_(steering), revive_(revive) {}

void RunBot::PlayToResult(float timeoutSeconds) {
  const float start = secondsPlayed;
  while (!OpenPanel(ePanelId::Result)) {
    if (secondsPlayed - start > timeoutSeconds) {
      const UIManager& ui = UIManager::getInstance();
      throw std::runtime_error(fmt::format(
          "The run still goes on after {} s, in state {} under panel {}", timeoutSeconds,
          static_cast<int>(IngameManager::getInstance()._CurrentGameState), NameOf(ui._StackPanelId.back())));
    }
    Step();
  }
  LiftFinger();
}

void RunBot::LeaveResult() {
  LiftFinger();
  for (int frame = 0; frame < 10 * 60; ++frame) {
    if (const UIPanel* result = OpenPanel(ePanelId::Result)) {
      const std::vector<Node*> buttons = Buttons(*result, {"/Back"});
      if (!buttons.empty()) return driver_.Tap(*buttons.front());
    }
    driver_.Step();
  }
  throw std::runtime_error("The result offers no way back");
}

void RunBot::Step() {
  secondsPlayed += kPhysicsStep;
  const IngameManager* ingame = IngameManager::FindInstance();
  const bool isOffered = ingame && ingame->_CurrentGameState == eGameState::Resurrection;
  if (isOffered && !wasOffered_) ++reviveOffers;
  wasOffered_ = isOffered;
  if (AnswerPanels()) return;
  if (WatchStory()) return;
  const bool isPlaying = ingame && ingame->_CurrentGameState == eGameState::Ingame;
  if (steering_ == eSteering::StandStill || !isPlaying) {
    LiftFinger();
    driver_.Step();
    return;
  }
  Steer(Heading());
}

// The floor's after-scene plays between the boss and the result: the bot taps it through, now and then.
bool RunBot::WatchStory() {
  constexpr int kFramesBetweenTaps = 24;
  if (!IsStoryPlaying()) return false;
  LiftFinger();
  if (++storyFrames_ % kFramesBetweenTaps == 0) {
    driver_.TapAt(kStoryPageMiddle);
  } else {
    driver_.Step();
  }
  return true;
}

// An advert covers the game until it has played out; then the bot collects, as a player does. True while one shows.
bool RunBot::WatchAdvert() {
  // The house advert turns its button into "Collect" once it has paid.
  if (driver_.IsShown("Advert/Close")) {
    LiftFinger();
    if (driver_.TextOf("Advert/Close/Face/Label") == Tr("Service/Advert_Collect")) {
      driver_.Tap("Advert/Close");
      ++advertsWatched;
    } else {
      driver_.Step();
    }
    return true;
  }
  // The tests' stand-in network plays for as long as the house advert, then pays and closes.
  fakes::Adverts* stand_in = fakes::FakeServices().adverts.get();
  if (!stand_in || !stand_in->isShowing) {
    advertSeconds_ = 0;
    return false;
  }
  LiftFinger();
  advertSeconds_ += kPhysicsStep;
  if (advertSeconds_ >= services::LocalAdverts::kPlaySeconds) {
    stand_in->Reward();
    stand_in->Close();
    ++advertsWatched;
    advertSeconds_ = 0;
  }
  driver_.Step();
  return true;
}

// Answers the screen on top, as a player would, with one tap. False when there was nothing to answer.
bool RunBot::AnswerPanels() {
  if (WatchAdvert()) return true;
  if (OpenPanel(ePanelId::Result)) return false;
  const auto tapFirst = [&](const UIPanel& panel, std::initializer_list<std::string_view> words) {
    const std::vector<Node*> buttons = Buttons(panel, words);
    if (buttons.empty()) return false;
    LiftFinger();
    driver_.Tap(*buttons.front());
    return true;
  };
  if (const UIPanel* revive = OpenPanel(ePanelId::Resurrection)) {
    switch (revive_) {
      case eRevive::Decline: return tapFirst(*revive, {"/Refuse"});
      case eRevive::Gems: return tapFirst(*revive, {"/Charge"});
      case eRevive::Advert: return tapFirst(*revive, {"/Ads"});
    }
  }
  if (const UIPanel* token = OpenPanel(ePanelId::TokenPerformance)) {
    if (tapFirst(*token, {"/Tap", "/Confirm"})) {
      ++tokenSpins;
      return true;
    }
    return false;
  }
  if (const UIPanel* choice = OpenPanel(ePanelId::ChoosePerformance)) {
    if (tapFirst(*choice, {"/Choose"})) {
      ++perkChoices;
      return true;
    }
  }
  return false;
}

Vec2 RunBot::Heading() const {
  const Vec2 player = PlayerManager::getInstance().GetPlayerPosition();
  Vec2 heading;
  if (const EnemyManager* enemies = EnemyManager::FindInstance()) {
    std::vector<Vec2> germs, bosses;
    for (Node* child : enemies->_EnemyParent.Children()) {
      const Unit* enemy = child->Get<Unit>();
      if (!enemy || !child->IsShown() || enemy->_IsDead) continue;
      (enemy->IsBoss() ? bosses : germs).push_back(child->WorldPosition());
    }
    heading += Repulsion(player, germs, enemyAlarm) * 3;
    heading += Repulsion(player, bosses, kBossAlarm) * 5;
  }
  const ObjectManager* objects = ObjectManager::FindInstance();
  if (objects) {
    heading += Repulsion(player, PositionsUnder(objects->_BulletParent, Layer::EnemyBullet), kShotAlarm) * 5;
    heading += Repulsion(player, PositionsUnder(objects->_HitEffectParent, kAllLayers), kWarningAlarm) * 4;
  }
  // The walls push back too, so that the crowd never pins the bot in a corner.
  const auto wall = [](float position, float bound) {
    return std::max(0.f, kWallMargin - std::abs(bound - position)) / kWallMargin;
  };
  heading.x += 2 * (wall(player.x, BackgroundManager::_Left) - wall(player.x, BackgroundManager::_Right));
  heading.y += 2 * (wall(player.y, BackgroundManager::_Down) - wall(player.y, BackgroundManager::_Up));
  // With nothing close, circle the middle: the crowd trails behind and the weapons sweep it.
  const Vec2 out = player.Length() > 1e-3f ? player.Normalized() : orbit_;
  const Vec2 around{-out.y, out.x};
  heading += around * 0.8f + out * ((kOrbitRadius - player.Length()) / kOrbitRadius);
  if (objects) {
    const std::vector<Vec2> pickups = PositionsUnder(objects->_DropItemParent, kAllLayers);
    const auto nearest = std::ranges::min_element(
        pickups, [&](Vec2 a, Vec2 b) { return (a - player).Length() < (b - player).Length(); });
    if (nearest != pickups.end() && (*nearest - player).Length() < kPickupReach) {
      heading += (*nearest - player).Normalized();
    }
  }
  return heading.Length() > 1e-3f ? heading.Normalized() : around;
}

void RunBot::Steer(Vec2 heading) {
  const Joystick& joystick = PlayerManager::getInstance().GetPlayer().GetJoystick();
  // The game lets go of the joystick whenever it stops the player, and a press during a panel's fade lands on the
  // blocker: either way steering again takes a new press.
  constexpr int kPatienceFrames = 3;
  unheldFrames_ = isFingerDown_ && !joystick.IsDragging() ? unheldFrames_ + 1 : 0;
  if (unheldFrames_ > kPatienceFrames) LiftFinger();
  if (!isFingerDown_) {
    driver_.Press(kThumb);
    isFingerDown_ = true;
    return;
  }
  driver_.Move(kThumb + heading * kPull);
}

void RunBot::LiftFinger() {
  if (!isFingerDown_) return;
  isFingerDown_ = false;
  unheldFrames_ = 0;
  driver_.Release();
}

std::string RunDigest() {
  const IngameManager& ingame = IngameManager::getInstance();
  const Player& player = PlayerManager::getInstance().GetPlayer();
  const GameDataManager& save = GameDataManager::getInstance();
  std::string digest = fmt::format(
      "time {:.4f} wave {} hits {} kills {} bosses {} level {} exp {} at ({:.4f}, {:.4f}) hp {} victory {} | gold {} "
      "gems {} exp {} floor {}",
      ingame._CurrentTimer, ingame._CurrentWaveIndex, ingame._CurrentAttackEnemyCount, ingame._CurrentKillEnemyCount,
      ingame._CurrentKillBossCount, ingame._CurrentPerformanceLevel, ingame._CurrentPerformanceExp, player.Position().x,
      player.Position().y, player._NowHp, ingame._CurrentIsVictory, save._SaveData.Gold, save._SaveData.Gem,
      save._SaveData.Exp, save._SaveData.UnlockedFloor);
  for (const AbilityPtr& ability : player._AbilityList)
    digest += fmt::format(" {}:{}", ability->_Index, ability->_Level);
  return digest;
}

}  // namespace pellido
