/*
 * Shows one kind of projectile in a given skin, finding the sprite by the skin's name and the
 * enumerator's own name, so renaming an enumerator changes the lookup.
 */
#include "lobby/equipment/ui_bullet_skin.h"

#include <boost/describe/enum_to_string.hpp>

#include "battle/field/object_manager.h"

namespace pellido {

UIBulletSkin::UIBulletSkin(eBulletSkin kind)
    : _BulletSkin(kind), _BulletRenderer(node().AddChild("Bullet").Fill().Add<Image>()) {}

void UIBulletSkin::SetBulletSkin(const std::string& skin) {
  _BulletRenderer.sprite = ObjectManager::GetBulletSkinSprite(skin, boost::describe::enum_to_string(_BulletSkin, ""));
}

}  // namespace pellido
