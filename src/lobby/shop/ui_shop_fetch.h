// Builds the shop's sections from the shop table once per load of the main scene. Start-up waits for it before
// routing the player, so it sits on an object that is never hidden.
#pragma once

#include "engine/core/app_state.h"
#include "foundation/singleton.h"

namespace pellido {

class UIShopContent;
class UIShopGemBundle;
class UIShopGoldBundle;
class UIShopPackage;
class UIShopEquipmentBox;
class UIShopSkinBox;
class UIShopEventPack;

class UIShopFetch : public Singleton<UIShopFetch> {
 public:
  UIShopGemBundle* _UIShopGemBundle = nullptr;
  UIShopGoldBundle* _UIShopGoldBundle = nullptr;
  UIShopPackage* _UIShopPackage = nullptr;
  UIShopEquipmentBox* _UIShopEquipmentBox = nullptr;
  UIShopSkinBox* _UIShopSkinBox = nullptr;
  UIShopEventPack* _UIShopEventPack = nullptr;

  // True once every section is built. A main scene without a shop has nothing to wait for.
  static bool& _IsFetch() { return AppState<Flag>().isFetch; }

  void Initialize();
  void Terminate();
  void ActiveDisable();

 private:
  struct Flag {
    bool isFetch = true;
  };
  void OnCreated() override { _IsFetch() = false; }
  void OnFirstRun() override { Start(Build()); }
  void OnDestroyed() override { _IsFetch() = true; }
  Routine Build();
  std::vector<UIShopContent*> Sections() const;
};

}  // namespace pellido
