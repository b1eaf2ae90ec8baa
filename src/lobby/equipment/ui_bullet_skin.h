// One picture of how a kind of projectile looks in a skin; the skins screen shows a row of them.
#pragma once

#include "battle/weapons/bullet_skin.h"

namespace pellido {

class UIBulletSkin : public Component {
 public:
  explicit UIBulletSkin(eBulletSkin kind);

  eBulletSkin _BulletSkin;
  Image& _BulletRenderer;

  void SetBulletSkin(const std::string& skin);
};

}  // namespace pellido
