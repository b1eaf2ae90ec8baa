/*
 * Builds the node tree of the settings screen and returns references to the controls the panel
 * works with. Cards are stacked in a scrolling list, and each card grows as rows are added to it,
 * so the order of the calls is the order on the screen. Small helpers lay out the recurring rows
 * from the row's width, measured from its centre. No listeners are set here: apart from the
 * language label, which follows the current language by itself, the controls do nothing until
 * their owner wires them.
 */
#include "foundation/data/localization.h"
#include "lobby/settings/ui_setting_panel.h"

namespace pellido {
namespace {

constexpr float kWidth = 960;
constexpr float kRibbonY = 960 - Kit::kTopBarHeight - 100;
// The space kept free above the list, for the top bar and the title ribbon.
constexpr float kListTop = Kit::kTopBarHeight + 190;
// The strip at the top of a card that holds its icon and title; the first row starts right below
// it.
constexpr float kHeader = 96;
constexpr float kRow = 118;
// Taken off both sides, so a row is 960 - 80 = 880 wide and its edges lie at -440 and 440 from its
// centre.
constexpr float kSidePad = 40;
constexpr Vec2 kSmallButton{260, 112};
constexpr Vec2 kWideButton{420, 124};
// Two of these and the grid's gap of 20 add up to 880, the full width of a row.
constexpr Vec2 kPageButton{430, 124};

const TextStyle kSectionTitle = TextStyles::Heading.Sized(44).Aligned(Anchor::Left);
const TextStyle kRowLabel = TextStyles::Heading.Sized(40).Aligned(Anchor::Left);
const TextStyle kQuiet = TextStyles::Caption.Sized(32).Aligned(Anchor::Left);

// Names a language in its own script instead of through a translated term, so the name reads the
// same whatever language is set. Any value but the three tested, an empty one included, comes out
// as English.
std::string OwnName(std::string_view language) {
  if (language == GameLanguage::Korean) return "한국어";
  if (language == GameLanguage::Japanese) return "日本語";
  if (language == GameLanguage::ChineseTraditional) return "繁體中文";
  return "English";
}

// A card of rows, filled from the top down. Its height follows what is put in.
struct Section {
  Node& card;
  // The distance from the card's top at which the next row goes.
  float used = kHeader;

  // The card starts as high as its title strip; a section that gets no rows stays at that height.
  Section(Node& list, std::string name, std::string_view titleTerm, std::string_view icon)
      : card(Kit::AddPlate(list, std::move(name), Kit::Surface::Paper, {}, {kWidth, kHeader}).node()) {
    Kit::AddPicture(card, "Icon", icon, {}, {64, 64}).node().Place(Anchor::TopLeft, {kSidePad + 10, -20}, {64, 64});
    Kit::AddLabel(card, "Title", kSectionTitle, {}, {kWidth - 200, 60}, titleTerm)
        .node()
        .Place(Anchor::TopLeft, {kSidePad + 90, -22}, {kWidth - 200, 60});
  }

  // Places the row below the earlier ones and then moves the mark down by its height. With the
  // default height the first row sits at -96 and leaves used at 214 and the card 244 high; the
  // second sits at -214. Callers read the returned row's size.x to align their controls, so the
  // size must be set before it is returned.
  Node& Row(std::string name, float height = kRow) {
    Node& row = card.AddChild(std::move(name));
    row.Place(Anchor::Top, {0, -used}, {kWidth - 2 * kSidePad, height});
    used += height;
    // The 30 is a bottom margin of the card. It is left out of used, or it would open a gap
    // between the rows.
    card.size.y = used + 30;
    return row;
  }
};

// An icon and a label on the left of a row.
void AddCaption(Node& row, std::string_view icon, std::string_view term) {
  // Positions count from the row's centre. In a row of 880, left is -440, the icon is centred at
  // -400, and the label runs from -340 to 120.
  const float left = -row.size.x / 2;
  Kit::AddPicture(row, "Icon", icon, {left + 40, 0}, {68, 68});
  Kit::AddLabel(row, "Label", kRowLabel, {left + 100 + 230, 0}, {460, 64}, term);
}

UISwitch& AddSwitchRow(Section& section, std::string name, std::string_view icon, std::string_view term) {
  Node& row = section.Row(name);
  AddCaption(row, icon, term);
  return Kit::AddSwitch(row, "Switch", {row.size.x / 2 - 80, 0});
}

// Does not use AddCaption, because its 460 wide label would run to 120 and under the slider. Here
// the label ends at -120 and the slider spans -20 to 400.
Slider& AddSliderRow(Section& section, std::string name, std::string_view icon, std::string_view term) {
  Node& row = section.Row(name);
  const float left = -row.size.x / 2;
  Kit::AddPicture(row, "Icon", icon, {left + 40, 0}, {68, 68});
  Kit::AddLabel(row, "Label", kRowLabel, {left + 100 + 110, 0}, {220, 64}, term);
  return Kit::AddSlider(row, "Slider", {row.size.x / 2 - 250, 0}, 420);
}

ThemedButton& AddIconLabelButton(Node& parent, std::string name, Tone tone, Vec2 at, Vec2 size, std::string_view icon,
                                 std::string_view term) {
  ThemedButton& button = Kit::AddButton(parent, std::move(name), tone, at, size, term);
  Kit::AddPicture(button.face(), "Icon", icon, {-size.x / 2 + 54, 0}, {62, 62});
  // Moves the label clear of the icon, which is centred 54 from the left edge and 62 wide, so it
  // ends at 85; the text starts at 92.
  button.label.node().Fill({92, 8, 18, 8});
  return button;
}

}  // namespace

UISettingView BuildSettingView(Node& root) {
  Kit::AddBackdrop(root, Color::Hex(0x2F3A78));
  Kit::AddRibbon(root, "Title", Tone::Sky, {0, kRibbonY}, 720, "Setting/Title");
  ScrollView& scroller = Kit::AddList(root, "List", {}, {kWidth, 0}, 26);
  // Stretches the list between the ribbon and the lobby bar; this is what gives it a height, as it
  // was created with 0.
  scroller.node().Fill({0, kListTop, 0, Kit::kLobbyBarHeight + 20});
  Node& list = scroller.content();
  list.Get<Column>()->padding = {0, 10, 0, 30};

  // The account.
  Section account(list, "Account", "Setting/Section_Account", "icon/user");
  // The input spans -430 to 130 and the button 170 to 430, so widening either one soon uses up the
  // 40 between them.
  Node& nameRow = account.Row("Nickname", 140);
  TextField& nickname = Kit::AddTextField(nameRow, "Input", {-150, 0}, {560, 112});
  ThemedButton& setNickname = Kit::AddButton(nameRow, "Set", Tone::Mint, {nameRow.size.x / 2 - 140, 0}, kSmallButton,
                                             "Setting/Nickname_Change");
  Node& idRow = account.Row("Id");
  Kit::AddLabel(idRow, "Label", kQuiet, {-idRow.size.x / 2 + 110, 0}, {200, 56}, "Setting/Member_Id");
  // Takes no term, since the id is a value and not a translated text.
  Text& id = Kit::AddLabel(idRow, "Value", kRowLabel, {-20, 0}, {420, 60});
  ThemedButton& copyId = AddIconLabelButton(idRow, "Copy", Tone::Sky, {idRow.size.x / 2 - 140, 0}, kSmallButton,
                                            "account/copy", "Setting/Copy");
  Node& buttonsRow = account.Row("Buttons", 150);
  // A child of the row itself and not of either holder, so it stays in place on the left whichever
  // of the two is shown.
  ThemedButton& save =
      AddIconLabelButton(buttonsRow, "Save", Tone::Mint, {-225, 0}, kWideButton, "account/cloud", "Setting/Save");
  Node& guest = buttonsRow.AddChild("Guest").Fill();
  ThemedButton& link =
      AddIconLabelButton(guest, "Link", Tone::Sun, {225, 0}, kWideButton, "account/link", "Setting/Link");
  // Lies exactly on the first link button, with the same icon and text, so the two are meant to be
  // shown one at a time.
  ThemedButton& linkSecond =
      AddIconLabelButton(guest, "LinkOther", Tone::Sun, {225, 0}, kWideButton, "account/link", "Setting/Link");
  Node& member = buttonsRow.AddChild("Member").Fill();
  ThemedButton& logout =
      AddIconLabelButton(member, "Logout", Tone::Sky, {225, 0}, kWideButton, "account/logout", "Setting/Logout");
  Node& deleteRow = account.Row("Danger", 150);
  ThemedButton& deleteAccount =
      AddIconLabelButton(deleteRow, "Delete", Tone::Coral, {0, 0}, {520, 124}, "account/trash", "Setting/Delete");

  // The device.
  Section device(list, "Device", "Setting/Section_Device", "icon/gear");
  UISwitch& damage = AddSwitchRow(device, "Damage", "account/damage", "Setting/Damage");
  UISwitch& joystick = AddSwitchRow(device, "Joystick", "account/joystick", "Setting/Joystick");
  UISwitch& story = AddSwitchRow(device, "Story", "lobby/story", "Setting/Story");
  UISwitch& haptic = AddSwitchRow(device, "Vibration", "icon/vibration", "Setting/Vibration");
  UISwitch& push = AddSwitchRow(device, "Push", "account/bell", "Setting/Push");
  Slider& music = AddSliderRow(device, "Music", "icon/music", "Setting/Music");
  Slider& sfx = AddSliderRow(device, "Sfx", "icon/sound", "Setting/Sfx");

  // Language, pages and popups.
  Section more(list, "More", "Setting/Section_More", "icon/info");
  Node& languageRow = more.Row("Language", 140);
  AddCaption(languageRow, "account/globe", "Setting/Language");
  ThemedButton& language =
      Kit::AddButton(languageRow, "Choose", Tone::Violet, {languageRow.size.x / 2 - 170, 0}, {320, 112});
  // Bound to a function instead of set once, so the name is taken from the language in force when
  // the label evaluates it.
  language.label.Bind([] { return OwnName(Localization::CurrentLanguage()); });
  Node& pages = more.Row("Pages", 3 * 146);
  Grid& grid = pages.Add<Grid>(2, kPageButton, Vec2{20, 22});
  grid.align = Anchor::Top;
  // The grid places its children, so these buttons are added without a position, and their order
  // here decides their cells.
  ThemedButton& coupon =
      AddIconLabelButton(pages, "Coupon", Tone::Sun, {}, kPageButton, "account/coupon", "Setting/Coupon");
  ThemedButton& notice =
      AddIconLabelButton(pages, "Notice", Tone::Sun, {}, kPageButton, "account/notice", "Setting/Notice");
  ThemedButton& support =
      AddIconLabelButton(pages, "Support", Tone::Sky, {}, kPageButton, "account/support", "Setting/Support");
  ThemedButton& terms =
      AddIconLabelButton(pages, "Terms", Tone::Sky, {}, kPageButton, "account/document", "Setting/Terms");
  ThemedButton& privacy =
      AddIconLabelButton(pages, "Privacy", Tone::Sky, {}, kPageButton, "account/shield", "Setting/Privacy");
  ThemedButton& kakusyu =
      AddIconLabelButton(pages, "Kakusyu", Tone::Violet, {}, kPageButton, "icon/info", "Setting/Kakusyu");
  ThemedButton& gemInfo =
      AddIconLabelButton(pages, "GemInfo", Tone::Violet, {}, kPageButton, "item/gem", "Setting/GemInfo");
  Node& versionRow = more.Row("Version", 70);
  Text& version = Kit::AddLabel(versionRow, "Text", TextStyles::Caption.Sized(30).Aligned(Anchor::Right), {}, {});
  // Stretches the label over the whole row, which is why it is created without position or size;
  // the right alignment then puts the text at the row's edge.
  version.node().Fill();

  // Matched to UISettingView by position, not by name: support lands in freshDesk, push in
  // pushAlert. The order differs from the one in which the buttons are built above.
  return {id,         version, nickname, setNickname,   copyId, language, language.label, member, guest, link,
          linkSecond, save,    logout,   deleteAccount, damage, joystick, story,          haptic, push,  music,
          sfx,        support, terms,    privacy,       coupon, notice,   gemInfo,        kakusyu};
}

}  // namespace pellido
