// The daily free gems: one rewarded advert per server day, with a countdown to midnight once taken.
#pragma once

#include "foundation/ui/kit.h"

namespace pellido {

class UIAlert;

class UIShopFreeGem : public Component {
 public:
  static constexpr Vec2 kSize{1000, 210};

  UIShopFreeGem();

  ThemedButton& _AdsButton;
  Text& _GemText;
  Node& _AdsCoolTimeObject;
  Text& _AdsCoolTimeText;
  UIAlert* _Alert = nullptr;

  void Initialize();
  void Refresh();
  void RefreshAlert();
  static bool IsTakenToday();

 private:
  void OnShown() override;
  void TakeAdvert();
  Routine CoolTime();

  bool isAdvertShowing_ = false;
};

}  // namespace pellido
