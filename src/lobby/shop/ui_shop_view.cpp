#include "lobby/shop/ui_shop_view.h"

#include "foundation/ui/ui_scroll_view.h"
#include "lobby/shop/ui_shop_content.h"

namespace pellido {
namespace {

constexpr float kGap = 36;  // above each section's title
constexpr Vec2 kRuleButton{360, 100};

// The gap goes first, so that a jump to a section shows its title with a little air above it.
template <class Section>
Section& AddSection(Node& content, std::string_view name) {
  content.AddChild(fmt::format("Gap_{}", name), {}, {1080, kGap});
  Node& section = content.AddChild(std::string(name));
  return section.Add<Section>();
}

}  // namespace

UIShopView BuildShopView(Node& root) {
  Kit::AddBackdrop(root, Color::Hex(0x3A3F8F));
  ScrollView& list = Kit::AddList(root, "Sections", {}, {1080, 0}, 0);
  list.node().Fill({0, Kit::kTopBarHeight, 0, Kit::kLobbyBarHeight});
  Node& content = list.content();
  UIScrollView& scroll = list.node().Add<UIScrollView>();
  // Child 0 is never a jump's target: the rules sit there, above the first section.
  Node& header = content.AddChild("Header", {}, {1080, kRuleButton.y + 20});
  UIButton& rule = Kit::AddTapArea(header, "WithdrawalRule", {}, kRuleButton);
  rule.node().Place(Anchor::Right, {-40, 0}, kRuleButton);
  Kit::AddPlate(rule.face(), "Plate", Kit::Surface::Night, {}, kRuleButton);
  Kit::AddPicture(rule.face(), "Icon", "icon/info", {-kRuleButton.x / 2 + 50, 0}, {64, 64});
  Kit::AddLabel(rule.face(), "Label", TextStyles::Action.Sized(36), {40, 0}, {kRuleButton.x - 110, 60}, "System/Eula");
  UIShopGemBundle& gem = AddSection<UIShopGemBundle>(content, "GemBundle");
  UIShopGoldBundle& gold = AddSection<UIShopGoldBundle>(content, "GoldBundle");
  UIShopPackage& package = AddSection<UIShopPackage>(content, "Package");
  UIShopEquipmentBox& box = AddSection<UIShopEquipmentBox>(content, "EquipmentBox");
  UIShopSkinBox& skin = AddSection<UIShopSkinBox>(content, "SkinPack");
  UIShopEventPack& event = AddSection<UIShopEventPack>(content, "EventPack");
  content.AddChild("Bottom", {}, {1080, kGap * 2});
  return {scroll, rule, gem, gold, package, box, skin, event};
}

}  // namespace pellido
