#include "battle/field/drop_item.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/units/ability_types.h"
#include "battle/units/player_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr float kPickupRadius = 0.3f;
constexpr float kExperienceScale = 0.6f, kHealScale = 0.9f, kHelperScale = 0.75f, kItemScale = 0.56f;
constexpr float kGlowGrowth = 1.25f, kGlowBreath = 0.6f;
constexpr float kBobHeight = 0.06f, kBobSeconds = 0.7f;
// The bomb's jolt and flash.
constexpr float kBombShakePower = 1, kBombShakeSeconds = 0.25f, kBombFlashSeconds = 0.5f;

UIIngamePanel* Hud() {
  UIManager* ui = UIManager::FindInstance();
  return ui ? ui->GetUIPanel<UIIngamePanel>(ePanelId::Ingame) : nullptr;
}

void Bubble(std::string_view key) {
  if (IngameManager* ingame = IngameManager::FindInstance()) ingame->PlayBubble(Tr(key), true);
}

}  // namespace

DropItem::DropItem()
    : _SpriteRenderer(node().AddChild("Icon").Add<SpriteRenderer>()),
      _Collider(node().Add<Collider>(kPickupRadius)),
      _WaveParticle(node().AddChild("Glow")) {
  _Collider.isTrigger = true;
  _Collider.layer = Layer::DropItem;
  _Collider.listensTo = Layer::PlayerCollectArea | Layer::Player;
  _Collider.listener = this;
  _Collider.owner = this;
  _WaveParticle.sortingOrder = WorldOrder::DropItem - 1;
  _WaveParticle.Add<SpriteRenderer>("battle/drop_glow");
}

void DropItem::SetDropItem(int index, eDropItem type, float param, const Item& item, bool isField) {
  _IsCollect = _IsCollected = _IsMagnet = false;
  _Index = index;
  _Type = type;
  _Param = param;
  _Item = item;
  _IsField = isField;
  _SpriteRenderer.sprite = ObjectManager::GetDropItemIcon(type, item);
  Node& icon = _SpriteRenderer.node();
  switch (type) {
    case eDropItem::PerformanceExp_Small:
    case eDropItem::PerformanceExp_Medium:
    case eDropItem::PerformanceExp_Large:
      icon.Scaled(kExperienceScale);
      _WaveParticle.Hide();
      break;
    case eDropItem::HealPack:
      icon.Scaled(kHealScale);
      _WaveParticle.Show();
      break;
    case eDropItem::PerformanceToken:
    case eDropItem::Invincible:
    case eDropItem::Magnet:
    case eDropItem::Bomb:
      icon.Scaled(kHelperScale);
      _WaveParticle.Show();
      break;
    // An item lies as large as a helper, glowing, since the companion and a pointer announce it. Item pictures are
    // drawn for screens, a third larger than the pickups'.
    case eDropItem::GetItem:
      icon.Scaled(kItemScale);
      _WaveParticle.Show();
      break;
    case eDropItem::None: break;
  }
  // The glow breathes under the icon, so that a helper on the floor catches the eye. A return to the pool ended the
  // last one's breathing.
  _WaveParticle.Scaled(1);
  ScaleTo(_WaveParticle, kGlowGrowth, kGlowBreath).Eased(Ease::InOutQuad).Looped(kLoopForever, LoopMode::Yoyo);
  // The icon alone bobs, each pickup in its own time, so a field of them shimmers and the pickup stays put.
  icon.position = {};
  MoveYTo(icon, kBobHeight, kBobSeconds)
      .Eased(Ease::InOutQuad)
      .Delayed(EffectRng().Range(0.f, kBobSeconds))
      .Looped(kLoopForever, LoopMode::Yoyo);
  _Collider.enabled = true;
}

void DropItem::OnTriggerStay(Collider&) {
  if (_IsCollect || _IsCollected || _IsMagnet) return;
  GetItem();
}

void DropItem::GetItem() {
  _IsCollect = true;
  _Collider.enabled = false;
  if (IngameManager* ingame = IngameManager::FindInstance()) {
    flight_ = ingame->_OnDropItemRoutine.Connect(*this, [this] { GameRoutine(); });
  }
}

void DropItem::GetMagnet() {
  if (!IsExperience(_Type) || _IsCollect || _IsCollected || _IsMagnet) return;
  _IsMagnet = true;
  GetItem();
}

void DropItem::OnHidden() {
  if (IngameManager* ingame = IngameManager::FindInstance()) ingame->_OnDropItemRoutine.Disconnect(flight_);
  flight_ = 0;
}

// Faster the farther it is, so that a pickup left behind still catches up with a running player.
void DropItem::GameRoutine() {
  if (!_IsCollect || _IsCollected) return;
  const Vec2 player = PlayerManager::getInstance().GetPlayerPosition();
  const Vec2 here = node().WorldPosition();
  const Vec2 towards = player - here;
  const float distance = towards.Length();
  const Vec2 direction = distance > 0 ? towards / distance : Vec2{};
  const float speed = _IsMagnet ? kMagnetFlightSpeed : kFlightSpeed;
  const Vec2 moved = here + direction * (std::max(distance, 1.f) * speed * Time().delta);
  node().SetWorldPosition(moved);
  if ((player - moved).Length() > kCollectDistance || !GetDropItem()) return;
  _IsCollected = true;
  Destroy();
}

bool DropItem::GetDropItem() {
  IngameManager& ingame = IngameManager::getInstance();
  Player& player = PlayerManager::getInstance().GetPlayer();
  switch (_Type) {
    case eDropItem::PerformanceExp_Small:
    case eDropItem::PerformanceExp_Medium:
    case eDropItem::PerformanceExp_Large:
      if (ingame._CurrentGameState == eGameState::Performance) return false;
      ingame.AddPerformanceExp(static_cast<int>(std::trunc(_Param)));
      if (ObjectManager* objects = ObjectManager::FindInstance()) {
        objects->CreateCollectItemEffect(_Type, node().WorldPosition());
      }
      break;
    // A token opens the roulette, which only a running stage can take: in the frame of a death, during a boss's
    // alarm or behind another choice it waits here.
    case eDropItem::PerformanceToken:
      if (ingame._CurrentGameState != eGameState::Ingame) return false;
      ingame.StartPerformanceToken();
      break;
    case eDropItem::HealPack:
      player.HealPercenpage(std::trunc(_Param), true);
      player.CheckAbility(eConditionType::GetDropItem_HealPack, 0);
      Bubble("Dialog/Pellido_GetHeal_00");
      break;
    case eDropItem::Invincible:
      player.SetInvincible(_Param, true);
      player.CheckAbility(eConditionType::GetDropItem_Invincible, 0);
      break;
    case eDropItem::Magnet:
      if (ObjectManager* objects = ObjectManager::FindInstance()) objects->GetMagnet();
      Bubble("Dialog/Pellido_GetMagnet_00");
      break;
    case eDropItem::Bomb:
      if (EnemyManager* enemies = EnemyManager::FindInstance()) {
        enemies->EnemyBomb();
        enemies->BossBomb(_Param);
      }
      if (SoundManager* sound = SoundManager::FindInstance()) sound->Play("boom");
      if (CameraManager* camera = CameraManager::FindInstance()) camera->Shake(kBombShakePower, kBombShakeSeconds);
      Bubble("Dialog/Pellido_GetBomb_00");
      if (UIIngamePanel* hud = Hud()) hud->PlayIngameWhiteOutScreen(kBombFlashSeconds);
      break;
    // What the field announced goes into the run's loot, with the same fly-in as an enemy's item.
    case eDropItem::GetItem:
      ingame.AddDropItem(_Item);
      if (ObjectManager* objects = ObjectManager::FindInstance()) {
        objects->CreateCollectItemEffect(_Item.Type, _Item.Index, node().WorldPosition());
      }
      break;
    case eDropItem::None: break;
  }
  if (_IsField) ingame.GetFieldItem(_Index);
  return true;
}

}  // namespace pellido
