// The advert mark on buttons whose reward is paid after a rewarded advert. It replaces the button's "free" label.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UIAdsIcon : public Component {
 public:
  UIAdsIcon(Node& adIconObject, Node& freeTextObject) : _AdIconObject(adIconObject), _FreeTextObject(freeTextObject) {}

  Node& _AdIconObject;
  Node& _FreeTextObject;

 private:
  void OnShown() override {
    _AdIconObject.Show();
    _FreeTextObject.Hide();
  }
};

}  // namespace pellido
