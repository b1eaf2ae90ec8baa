/*
 * Builds sprite keys for the picture lookups and spawns the battle's short-lived objects under
 * holders made in the constructor. The holders set the draw order of most kinds, and they are also
 * the lists that clearing and the magnet walk. A drop becomes a DropItem node, except an enemy's
 * item, which is booked with the run at once and shown by a fly-in. Fly-ins turn a world position
 * into a screen point and are handed to the HUD, so they need both the camera and the panel. The
 * magnet is a routine that works through its pickups over many frames.
 */
#include "battle/field/object_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "battle/field/drop_item.h"
#include "battle/field/ui_damage_hit.h"
#include "battle/layers.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_collect.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/weapons/bullet_template.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_cell.h"

namespace pellido {
namespace {

// Indexed by the numeric value of eEquipmentPart, so the order must follow the enum, and a new
// part needs its name here before PartName may be asked for it.
constexpr std::array kPartNames{"none", "hair", "weapon", "accessory", "top", "pants", "shoes", "random"};

std::string_view PartName(eEquipmentPart part) { return kPartNames[static_cast<size_t>(part)]; }

// "PerformanceExp_Small" becomes "performance_exp_small".
std::string SnakeCase(std::string_view name) {
  std::string snake;
  for (const char letter : name) {
    const bool isUpper = std::isupper(static_cast<unsigned char>(letter));
    // A capital opens a new word unless it comes first or follows an underscore, which keeps the S
    // of "Exp_Small" from getting two. Capitals in a row are split one by one: "HP" becomes "h_p".
    if (isUpper && !snake.empty() && snake.back() != '_') snake += '_';
    snake += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return snake;
}

std::string IconKey(const Item& item) {
  switch (item.Type) {
    case eItem::Equipment:
      // A piece without a data row gets an empty key instead of one built from an unknown index.
      if (DataManager::getInstance()._DicEquipmentData.Contains(item.Index))
        return Format("equipment/item_{0}", item.Index);
      return {};
    default: return "item/" + SnakeCase(NameOf(item.Type));
  }
}

// The boxes of equipment pieces: one kind per part, and one of any part.
bool IsPartBox(eItem type) { return type >= eItem::EquipmentHairPart && type <= eItem::EquipmentRandomPart; }

// Where a weapon perk has no picture of its own, its weapon's stands in: "MedicalScissor" is "weapon/medical_scissor".
const Sprite* WeaponPictureOf(int perkIndex) {
  constexpr int kFirstLevel = 1;
  // The level 1 row tells what the perk grants; for AddWeapon its AbilityParam is the weapon's
  // name, from which the key is built.
  const PerformanceInfoData* row =
      DataManager::getInstance()._DicPerformanceInfoData.Find(PerformanceInfoData::KeyOf(perkIndex, kFirstLevel));
  if (!row || row->AbilityType != eAbilityType::AddWeapon) return nullptr;
  return FindSprite("weapon/" + SnakeCase(row->AbilityParam));
}

// A short pop: the picture springs to size, fades and goes back to the pool.
void Pop(SpriteRenderer& effect, float scale, float seconds) {
  Node& node = effect.node();
  node.Scaled(scale * 0.4f);
  ScaleTo(node, scale, seconds).Eased(Ease::OutBack);
  // The fade waits 40% of the time and takes the other 60%, so it ends with the full duration:
  // 0.18 and 0.27 seconds of an explosion's 0.45. The callback holds a handle, not a reference,
  // because the node may be gone by the time it runs.
  FadeTo(node, 0, seconds * 0.6f).Delayed(seconds * 0.4f).OnComplete([handle = Handle<Node>(node)] {
    if (Node* done = handle.Get()) Despawn(*done);
  });
}

// Null without a UI manager or an ingame panel, so callers must check it before use.
UIIngamePanel* Hud() {
  UIManager* ui = UIManager::FindInstance();
  return ui ? ui->GetUIPanel<UIIngamePanel>(ePanelId::Ingame) : nullptr;
}

}  // namespace

// --- Pictures and colours.

const Sprite* ObjectManager::GetItemIcon(eItem type) { return GetItemIcon(Item(type, 0, 0, 1)); }

const Sprite* ObjectManager::GetItemIcon(const Item& item) {
  // A part box is drawn as a box of its grade; the corner mark names the part.
  if (IsPartBox(item.Type)) return GetEquipmentGradeIcon(item.Grade);
  // Bought gems are gems to the player: the tooltip names them so too.
  if (item.Type == eItem::PaidGem) return GetItemIcon(eItem::Gem);
  if (item.Type == eItem::EventUseItem) return GetEventUseItem(item.Index);
  return FindSprite(IconKey(item));
}

const Sprite* ObjectManager::GetEquipmentIcon(int index) { return GetItemIcon(Item(eItem::Equipment, 0, index, 1)); }

const Sprite* ObjectManager::GetBulletSkinSprite(std::string_view skin, std::string_view kind) {
  return FindSprite(Format("bullet/{0}_{1}", kind, skin));
}

const Sprite* ObjectManager::GetEventUseItem(int index) { return FindSprite(Format("item/event_use_item_{0}", index)); }

const Sprite* ObjectManager::GetEquipmentPartIcon(eEquipmentPart part) {
  return FindSprite(Format("item/part_{0}", PartName(part)));
}

const Sprite* ObjectManager::GetEquipmentGradeIcon(int grade) {
  // The picture follows the converted grade, not the raw one, and a grade without its own picture
  // falls back to the plain chest.
  const int shown = DataManager::getInstance().ConvertGradeToGradeLocal(grade);
  if (const Sprite* own = FindSprite(Format("item/grade_{0}", shown))) return own;
  return FindSprite("lobby/chest_base");
}

const Sprite* ObjectManager::GetGrowthIcon(std::string_view name) { return FindSprite(Format("growth/{0}", name)); }

const Sprite* ObjectManager::GetFloorSprite(int spriteIndex) { return FindSprite(Format("floor/{0}", spriteIndex)); }

const Sprite* ObjectManager::GetFloorBackgroundSprite(bool isCleared) {
  return FindSprite(isCleared ? "lobby/card_cured" : "lobby/card_ailing");
}

const Sprite* ObjectManager::GetSkinGradeIcon(bool isNewSkin) {
  return FindSprite(isNewSkin ? "ui/sparkle" : "item/skin");
}

const Sprite* ObjectManager::GetDropItemIcon(eDropItem type, const Item& item) {
  if (type == eDropItem::GetItem) return GetItemIcon(item);
  // The enum's own name makes the key: PerformanceExp_Small looks for
  // "battle/drop_performance_exp_small". Renaming a value therefore changes which picture is
  // found.
  return FindSprite("battle/drop_" + SnakeCase(boost::describe::enum_to_string(type, "")));
}

const Sprite* ObjectManager::GetPerformanceIcon(int index, bool isSpecial) {
  if (isSpecial) {
    // A missing special picture is no failure: the search goes on to the perk's normal picture and
    // then to its weapon's.
    if (const Sprite* special = FindSprite(Format("perk/{0}_special", index))) return special;
  }
  if (const Sprite* own = FindSprite(Format("perk/{0}", index))) return own;
  return WeaponPictureOf(index);
}

// Grades climb through the palette; the highest share its last colour.
Color ObjectManager::GetEquipmentGradeColor(int grade) {
  static constexpr std::array kGrades{Palette::Mist,   Palette::Grey, Palette::Mint, Palette::Sky,
                                      Palette::Violet, Palette::Sun,  Palette::Coral};
  if (grade <= 0) return Palette::Mist;
  // Grade 3 is Sky, and 6 and above are Coral. The limit keeps a grade beyond the palette from
  // reading past the array.
  return kGrades[static_cast<size_t>(std::min<int>(grade, kGrades.size() - 1))];
}

Color ObjectManager::GetSkinGradeColor(bool isNewSkin) { return isNewSkin ? Palette::Sun : Palette::Violet; }

// --- Projectiles.

Bullet& ObjectManager::CreateBullet(const BulletTemplate& recipe, Vec2 firePoint, float radius, float scale) {
  return CreateBullet(recipe, firePoint, radius, _BulletParent, scale);
}

Bullet& ObjectManager::CreateBullet(const BulletTemplate& recipe, Vec2 firePoint, float radius, Node& parent,
                                    float scale) {
  return recipe.Spawn(parent, firePoint, radius, scale);
}

// --- Effects.

ObjectManager::ObjectManager()
    : _HitEffectParent(node().AddChild("HitEffects")),
      _BurstParent(node().AddChild("Bursts")),
      _DamageHitEParent(node().AddChild("DamageHits")),
      _BulletParent(node().AddChild("Bullets")),
      _DropItemParent(node().AddChild("DropItems")),
      _CollectItemParent(node().AddCanvas("CollectItems", kCollectCanvasOrder)) {
  // The order sits on the holders, so warnings (30) lie under pickups (40), bursts (100) over both
  // and damage numbers (140) on top. The projectiles' holder gets none here, since the two sides'
  // shots have different orders.
  _HitEffectParent.sortingOrder = WorldOrder::Warning;
  _BurstParent.sortingOrder = WorldOrder::Effect;
  _DamageHitEParent.sortingOrder = WorldOrder::DamageText;
  _DropItemParent.sortingOrder = WorldOrder::DropItem;
}

// Over the head, small enough that a few kinds side by side still read; each new one lines them up again.
Node& ObjectManager::CreateCrowdControlEffect(eCrowdControl type, Node& unit) {
  constexpr std::string_view kMarkerKey = "battle/cc_";
  constexpr float kAboveHead = 1.45f, kMarkerScale = 0.5f, kSpacing = 0.55f;
  constexpr float kBobGrowth = 1.12f, kBobSeconds = 0.45f;
  std::string key(kMarkerKey);
  for (const char letter : std::string_view(boost::describe::enum_to_string(type, "")))
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // The key serves as both the node's name and its sprite, and the shared prefix is how the loop
  // below tells markers from the unit's other children.
  SpriteRenderer& marker = Spawn<SpriteRenderer>(unit, key, key);
  Node& node = marker.node();
  node.sortingOrder = WorldOrder::Effect;
  node.Scaled(kMarkerScale);
  ScaleTo(node, kMarkerScale * kBobGrowth, kBobSeconds).Eased(Ease::InOutQuad).Looped(kLoopForever, LoopMode::Yoyo);
  std::vector<Node*> markers;
  for (Node* child : unit.Children()) {
    // Hidden children are passed over, so a marker that is not showing takes no place in the row.
    if (child->IsShownSelf() && child->name.starts_with(kMarkerKey)) markers.push_back(child);
  }
  // Centres the row on the unit: one marker stands at 0, three at -0.55, 0 and 0.55. The marker
  // just spawned is in the list, so the unsigned subtraction does not start from zero.
  const float first = -kSpacing * static_cast<float>(markers.size() - 1) / 2;
  for (size_t i = 0; i < markers.size(); ++i) {
    markers[i]->position = {first + kSpacing * static_cast<float>(i), kAboveHead};
  }
  return node;
}

void ObjectManager::CreateExplosion(Vec2 position) {
  constexpr float kScale = 1.2f, kSeconds = 0.45f;
  constexpr int kTurns = 360;
  SpriteRenderer& blast = Spawn<SpriteRenderer>(_BurstParent, "Explosion", "battle/explosion");
  blast.node().SetWorldPosition(position);
  blast.node().rotation = static_cast<float>(Rng().Range(0, kTurns));
  Pop(blast, kScale, kSeconds);
}

void ObjectManager::CreateDeathEffect(Vec2 position, Color color, float scale) {
  constexpr float kScale = 0.9f, kSeconds = 0.35f;
  SpriteRenderer& pop = Spawn<SpriteRenderer>(_BurstParent, "DeathPop", "battle/death_pop");
  pop.color = color;
  pop.node().SetWorldPosition(position);
  pop.node().rotation = EffectRng().Range(0.f, 360.f);
  Pop(pop, kScale * scale, kSeconds);
}

void ObjectManager::CreateDamageHit(Vec2 hitPosition, float damage, eDamageHitType type, bool isPlayer) {
  // The player's setting is tested here, before any text is built; the overload taking a ready
  // message does not test it.
  if (!GameDataManager::getInstance()._SettingData.EnableDamage) return;
  constexpr int kSize = 30, kCriticalSize = 40;
  // The fraction is cut off, not rounded: 12.9 shows as 12 and 0.8 as 0.
  const std::string number = GameDataManager::ToText(static_cast<int>(std::trunc(damage)));
  const auto coloured = [&](std::string_view colour) { return Format("<color={0}>{1}</color>", colour, number); };
  switch (type) {
    // Damage to the player is red whether critical or not, so there the larger size alone marks a
    // critical hit.
    case eDamageHitType::Hit: CreateDamageHit(hitPosition, coloured(isPlayer ? "#ff234c" : "#f8f8f8"), kSize); break;
    case eDamageHitType::CriticalHit:
      CreateDamageHit(hitPosition, coloured(isPlayer ? "#ff234c" : "#ffe013"), kCriticalSize);
      break;
    case eDamageHitType::Miss: CreateDamageHit(hitPosition, "<color=#f8f8f8>MISS</color>", kSize); break;
    case eDamageHitType::Heal: CreateDamageHit(hitPosition, coloured("#7aff22"), kSize); break;
  }
}

// Hits in quick succession on one unit land a little apart, so that their numbers stay readable.
void ObjectManager::CreateDamageHit(Vec2 hitPosition, const std::string& msg, int size) {
  constexpr float kSpreadX = 0.3f, kSpreadY = 0.2f;
  const Vec2 jitter{EffectRng().Range(-kSpreadX, kSpreadX), EffectRng().Range(0.f, kSpreadY)};
  Spawn<UIDamageHit>(_DamageHitEParent, "DamageHit").SetDamageHit(hitPosition + jitter, msg, size);
}

// --- Pickups.

DropItem& ObjectManager::PlaceDropItem(int index, eDropItem type, float param, const Item& item, bool isField,
                                       Vec2 position) {
  DropItem& pickup = Spawn<DropItem>(_DropItemParent, "DropItem");
  pickup.node().SetWorldPosition(position);
  pickup.SetDropItem(index, type, param, item, isField);
  return pickup;
}

void ObjectManager::CreateDropItem(const FloorDropItemData& data, Vec2 position) {
  // The upper end of a whole-number range is left out, hence the added one: amounts 1 to 3 are
  // drawn from 1 up to 4.
  const Item item(data.ItemType, Rng().Range(data.ItemMinAmount, data.ItemMaxAmount + 1), data.ItemIndex,
                  data.ItemGrade);
  if (data.DropType != eDropItem::GetItem) {
    PlaceDropItem(0, data.DropType, data.DropParam, item, false, position);
    return;
  }
  // An enemy's item goes into the loot at once; only its fly-in shows it.
  IngameManager* ingame = IngameManager::FindInstance();
  // One entry can resolve to several items, and each is booked and shown separately. Booking comes
  // first and does not depend on the fly-in reaching the HUD.
  for (const Item& each : Item::GetRandomItems(item)) {
    if (ingame) ingame->AddDropItem(each);
    CreateCollectItemEffect(each.Type, each.Index, position);
  }
}

DropItem* ObjectManager::CreateFieldItem(const FloorFieldItemData& data, Vec2 position) {
  const Item item(data.ItemType, Rng().Range(data.ItemMinAmount, data.ItemMaxAmount), data.ItemIndex, data.ItemGrade);
  if (data.DropType != eDropItem::GetItem) {
    return &PlaceDropItem(data.Index, data.DropType, data.DropParam, item, true, position);
  }
  // Stays null when the entry resolves to no items, so the caller must check the result.
  DropItem* last = nullptr;
  for (const Item& each : Item::GetRandomItems(item)) {
    last = &PlaceDropItem(data.Index, data.DropType, data.DropParam, each, true, position);
  }
  return last;
}

Vec2 ObjectManager::ScreenPointOf(Vec2 position) {
  const CameraManager* camera = CameraManager::FindInstance();
  return camera ? camera->WorldToScreenPoint(position) : Vec2{};
}

void ObjectManager::CreateCollectItemEffect(eItem item, int index, Vec2 position) {
  UICollect& cell = UICollect::Create(_CollectItemParent, ScreenPointOf(position));
  cell.SetCell(item, index);
  if (UIIngamePanel* hud = Hud()) {
    hud->CollectItem(cell);
  } else {
    // With no HUD to take the cell over and fly it to its counter, it would stay on the canvas, so
    // it is destroyed here.
    cell.Destroy();
  }
}

void ObjectManager::CreateCollectItemEffect(eDropItem type, Vec2 position) {
  UICollect& cell = UICollect::Create(_CollectItemParent, ScreenPointOf(position));
  cell.SetCell(type);
  if (UIIngamePanel* hud = Hud()) {
    hud->CollectExp(cell);
  } else {
    cell.Destroy();
  }
}

void ObjectManager::GetMagnet() {
  // The earlier pull is stopped first, so two routines never work through the field at once.
  // Pickups it already set moving are skipped by the new one through their flags.
  magnet_.Stop();
  magnet_ = Start(MagnetRoutine());
}

// The pull spreads over about sixty steps however full the field is, so that the pickups stream in rather than
// arriving in one lump.
Routine ObjectManager::MagnetRoutine() {
  // Handles are kept because the routine sleeps between steps, and a pickup may be collected or
  // cleared in the meantime; each is resolved again just before use.
  std::vector<Handle<DropItem>> pickups;
  for (Node* child : _DropItemParent.Children()) {
    if (DropItem* pickup = child->Get<DropItem>()) pickups.emplace_back(*pickup);
  }
  co_await NextFrame();
  const size_t count = pickups.size();
  // At least one per step, else the share rounded down: 300 pickups go 5 at a time in 60 steps,
  // about 1.2 seconds. Just below a multiple it takes longer: 119 still go one by one.
  const size_t batch = count < kMagnetSteps ? 1 : count / kMagnetSteps;
  size_t at = 0;
  while (at < count) {
    for (size_t handled = 0; at < count && handled < batch; ++at) {
      DropItem* pickup = pickups[at].Get();
      // Pickups that are gone or already on their way do not count towards the batch, so they cost
      // no waiting step.
      if (!pickup || pickup->_IsMagnet || pickup->_IsCollect || pickup->_IsCollected) continue;
      pickup->GetMagnet();
      ++handled;
    }
    co_await Seconds(kMagnetStepSeconds);
  }
}

void ObjectManager::ClearDropItem() {
  for (Node* pickup : _DropItemParent.Children()) Despawn(*pickup);
}

const Sprite* ObjectManager::GetBulletSkinSprite(eBulletSkin type) {
  const GameDataManager* save = GameDataManager::FindInstance();
  return save ? GetBulletSkinSprite(save->GetBulletSkinName(), type) : nullptr;
}

const Sprite* ObjectManager::GetBulletSkinSprite(std::string_view skin, eBulletSkin type) {
  // Without a skin name there is no key to build, so the answer is none.
  if (skin.empty()) return nullptr;
  return FindSprite(Format("bullet/{0}_{1}", boost::describe::enum_to_string(type, ""), skin));
}

void ObjectManager::ClearBullet() {
  // Reaches the projectiles under the common holder; those created under another parent are not
  // touched.
  for (Node* bullet : _BulletParent.Children()) Despawn(*bullet);
}

UIRewardCell& ObjectManager::CreateRewardItem(const Item& item, Node& parent, int type) {
  UIRewardCell& cell = Spawn<UIRewardCell>(parent, "RewardCell");
  cell.node().size = Kit::kItemFrameSize;  // a grid resizes it; a row keeps it
  // The type travels as an int because the header only forward-declares UIRewardCell and so cannot
  // name its nested enum; callers must pass one of that enum's values.
  cell.SetCell(item, static_cast<UIRewardCell::eRewardType>(type), nullptr);
  return cell;
}

}  // namespace pellido
