#include "battle/weapons/bullet_skin.h"

#include "battle/field/object_manager.h"

namespace pellido {

void BulletSkin::OnShown() { _BulletRenderer.sprite = ObjectManager::GetBulletSkinSprite(_BulletSkin); }

// A particle's material is its picture.
void BulletSkinParticle::OnShown() { _BulletParticle.sprite = ObjectManager::GetBulletSkinSprite(_BulletSkin); }

}  // namespace pellido
