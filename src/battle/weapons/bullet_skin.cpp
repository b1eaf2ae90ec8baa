#include "battle/weapons/bullet_skin.h"

#include <boost/describe/enum_to_string.hpp>

#include "foundation/save/game_data_manager.h"

namespace pellido {
namespace {

// None when the worn skin has no picture for this look.
const Sprite* SkinSprite(eBulletSkin look) {
  GameDataManager* save = GameDataManager::FindInstance();
  if (!save) return nullptr;
  const std::string skin = save->GetBulletSkinName();
  if (skin.empty()) return nullptr;
  return FindSprite(Format("bullet/{0}_{1}", boost::describe::enum_to_string(look, ""), skin));
}

}  // namespace

void BulletSkin::OnShown() { _BulletRenderer.sprite = SkinSprite(_BulletSkin); }

void BulletSkinParticle::OnShown() { _BulletParticle.sprite = SkinSprite(_BulletSkin); }

}  // namespace pellido
