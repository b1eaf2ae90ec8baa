/*
 * Builds the node tree of the equipment detail popup and hands back references to the parts that
 * the panel class fills and listens to. The window is laid out from top to bottom by fixed offsets
 * from its centre: the piece with stars and main ability, the sub-ability lines, the prices, then
 * the buttons. The stars, names and amounts are placed here without their values, and no listener
 * is set, so this code holds no game state.
 */
#include "foundation/ui/kit.h"
#include "lobby/equipment/ui_equipment_info_panel.h"

namespace pellido {
namespace {

constexpr Vec2 kWindowSize{980, 1500};
// Positions are measured from the window's centre with y pointing up, so the upper edge is 1500 /
// 2 = 750 and the lower one -750. That puts the head row at 480, the first sub-ability line at 130
// and the buttons at -600.
constexpr float kTop = kWindowSize.y / 2;
constexpr Vec2 kCellSize{210, 210};
constexpr float kHeadY = kTop - 270;
constexpr float kStarSize = 58;
constexpr int kStarCount = 6;
constexpr float kSubTop = kTop - 620;
// Lines step down by this much from kSubTop: 130, 6, -118 and -242 for the four of them, which
// stays above the price boxes at -420.
constexpr float kSubPitch = 124;
constexpr int kSubCount = 4;
constexpr float kPriceY = -kTop + 330;
constexpr Vec2 kPriceSize{400, 104};
constexpr float kButtonsY = -kTop + 150;
constexpr Vec2 kButtonSize{290, 132};

const TextStyle kMain = TextStyles::Number.Sized(42).Aligned(Anchor::Left);
const TextStyle kPrice = TextStyles::Number.Sized(40).Aligned(Anchor::Left);

// A tappable price: the item's picture and "owned/price".
UIButton& AddPriceBox(Node& parent, std::string name, float x, std::string_view icon, Text*& text, Image*& image) {
  // The tap area is the outer node and the plate with its contents hangs on its face. The text and
  // picture go out through the two pointer references, since the return value is already taken by
  // the button.
  UIButton& box = Kit::AddTapArea(parent, std::move(name), {x, kPriceY}, kPriceSize);
  Node& plate = Kit::AddPlate(box.face(), "Plate", Kit::Surface::Night, {}, kPriceSize).node();
  image = &Kit::AddPicture(plate, "Icon", icon, {-kPriceSize.x / 2 + 60, 0}, {80, 80});
  text = &Kit::AddLabel(plate, "Amount", kPrice, {44, 0}, {kPriceSize.x - 130, 80});
  return box;
}

}  // namespace

UIEquipmentInfoPanelView BuildEquipmentInfoPanelView(Node& root) {
  Kit::Window window = Kit::AddWindow(root, kWindowSize, {}, Tone::Violet);
  Node& frame = window.frame;
  Text& name = window.title;

  Node& cellHolder = frame.AddChild("Piece", {-kWindowSize.x / 2 + 180, kHeadY}, kCellSize);
  UIEquipmentSelectCell& cell = cellHolder.AddChild("Cell").Fill().Add<UIEquipmentSelectCell>();

  std::vector<Image*> stars;
  for (int i = 0; i < kStarCount; ++i) {
    stars.push_back(&Kit::AddPicture(frame, Format("Star{0}", i), "equipment/star",
                                     {-150 + kStarSize * static_cast<float>(i), kHeadY + 70}, {kStarSize, kStarSize}));
  }
  Image& plus = Kit::AddPicture(frame, "Plus", "equipment/plus_sign", {260, kHeadY + 70}, {44, 44});
  Image& grade = Kit::AddPicture(frame, "Grade", "equipment/plus_badge", {320, kHeadY + 70}, {64, 56});
  Text& gradeText = Kit::AddLabel(grade.node(), "Count", TextStyles::Number.Sized(34), {}, {60, 50});
  Text& mainLevel = Kit::AddLabel(frame, "MainLevel", kMain, {140, kHeadY - 10}, {560, 64});
  Text& mainValue = Kit::AddLabel(frame, "MainValue", kMain, {140, kHeadY - 86}, {560, 64});
  // The plate is created after the texts it backs, so it is moved forward among the siblings; left
  // in last place it would be drawn over them.
  Kit::AddPlate(frame, "MainWell", Kit::Surface::Night, {140, kHeadY - 48}, {600, 160}).node().SetSiblingIndex(2);

  Kit::AddLabel(frame, "SubTitle", TextStyles::Heading.Sized(40), {0, kSubTop + 100}, {860, 56}, "System/Sub_Ability");
  std::vector<UISubAbility*> subs;
  for (int i = 0; i < kSubCount; ++i) {
    subs.push_back(&frame.AddChild(Format("SubAbility{0}", i), {0, kSubTop - kSubPitch * static_cast<float>(i)})
                        .Add<UISubAbility>());
  }

  // AddPriceBox fills these four, so they may be dereferenced only after both calls below. The
  // gold picture is not handed on, as the view has no field for it.
  Text* goldText = nullptr;
  Text* scrollText = nullptr;
  Image* goldImage = nullptr;
  Image* scrollImage = nullptr;
  UIButton& gold = AddPriceBox(frame, "GoldCost", -220, "item/gold", goldText, goldImage);
  UIButton& scroll = AddPriceBox(frame, "ScrollCost", 220, "item/scroll_random_part", scrollText, scrollImage);

  ThemedButton& equip = Kit::AddButton(frame, "Equip", Tone::Sun, {-310, kButtonsY}, kButtonSize, "System/Equip");
  ThemedButton& levelUp = Kit::AddButton(frame, "LevelUp", Tone::Mint, {0, kButtonsY}, kButtonSize, "System/Level_Up");
  ThemedButton& levelUpAll =
      Kit::AddButton(frame, "LevelUpAll", Tone::Violet, {310, kButtonsY}, kButtonSize, "System/Level_Up_All");
  for (ThemedButton* button : {&equip, &levelUp, &levelUpAll}) button->label.style.size = 40;
  // The fields are matched by position, so this order must follow the struct's declaration. The
  // window's close button becomes back and its dimmed surround becomes background.
  return {
      cell,      name,      plus,   grade,       gradeText,    std::move(stars), mainLevel,  mainValue, std::move(subs),
      gold,      *goldText, scroll, *scrollText, *scrollImage, window.close,     window.dim, equip,     levelUp,
      levelUpAll};
}

}  // namespace pellido
