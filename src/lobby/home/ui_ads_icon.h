// The advert mark on buttons whose reward is paid after a rewarded advert. It replaces the button's "free" label.
#pragma once

#include "foundation/ui/kit.h"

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

// The mark, named "Icon", on an advert button's face, in the place of the "free" label that it stands for.
inline UIAdsIcon& AddAdsMark(Node& face, Vec2 at, Vec2 size) {
  Node& mark = Kit::AddPicture(face, "Icon", "icon/ad", at, size).node();
  constexpr TextStyle kFree{.size = 30, .bold = true, .outline = 0.16f, .outlineColor = Palette::Ink};
  Node& free = Kit::AddLabel(face, "Free", kFree.Aligned(Anchor::Centre), at, size, "Shop/FreeGem_Take").node();
  return face.Add<UIAdsIcon>(mark, free);
}

}  // namespace pellido
