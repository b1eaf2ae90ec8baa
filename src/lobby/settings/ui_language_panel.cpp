/*
 * Offers the languages as rows named after their language, and marks the current one. A press goes
 * to SetLanguage, which changes the language and then has RefreshContents compare each row's name
 * with it; the settings screen is told as well, because one of its buttons depends on the
 * language.
 */
#include "lobby/settings/ui_language_panel.h"

#include "foundation/data/localization.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/settings/ui_setting_panel.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{860, 1060};
constexpr Vec2 kChoice{640, 150};
// With rows 150 high this leaves 28 between them, and the four centres fall at 267, 89, -89 and
// -267.
constexpr float kChoicePitch = 178;

// Each language is written in its own script, whatever the current language.
struct Choice {
  std::string_view language;
  const char* ownName;
  const char* flag;
};
// The constructor picks the entries by position, so a change of order here must be matched there.
constexpr std::array<Choice, 4> kChoices{{{GameLanguage::Korean, "한국어", "account/lang_ko"},
                                          {GameLanguage::English, "English", "account/lang_en"},
                                          {GameLanguage::Japanese, "日本語", "account/lang_ja"},
                                          {GameLanguage::ChineseTraditional, "繁體中文", "account/lang_zh"}}};

// The parts must be added in this order, as RefreshContents takes the face and the label by
// position. It finds the check by name, so anything new belongs after the label.
UIButton& AddChoice(Node& parent, const Choice& choice, float y) {
  Node& row = parent.AddChild(std::string(choice.language), {0, y}, kChoice);
  Image& marker = row.Add<Image>("ui/card");
  marker.color = Palette::Sun;
  // Set in by 10 on every side, so the marker image behind it shows as a coloured frame while it
  // is enabled.
  Node& face = row.AddChild("Button").Fill(Edges::All(10));
  face.Add<Image>("ui/card");
  Kit::AddLabel(row, "Label", TextStyles::Heading.Sized(48), {30, 0}, {kChoice.x - 220, 80}).SetLiteral(choice.ownName);
  Kit::AddPicture(row, "Flag", choice.flag, {-kChoice.x / 2 + 80, 0}, {96, 96});
  Kit::AddPicture(row, "Check", "icon/check", {kChoice.x / 2 - 66, 0}, {64, 64});
  return row.Add<UIButton>();
}

}  // namespace

UILanguagePanel::UILanguagePanel()
    : UIPanel(ePanelId::Language),
      window_(Kit::AddWindow(node(), kWindow, "Setting/Language_Title", Tone::Sky)),
      _LocalContents(window_.body.AddChild("Languages", {0, -20})),
      _KoreanButton(AddChoice(_LocalContents, kChoices[0], 1.5f * kChoicePitch)),
      _EnglishButton(AddChoice(_LocalContents, kChoices[1], 0.5f * kChoicePitch)),
      _JapaneseButton(AddChoice(_LocalContents, kChoices[2], -0.5f * kChoicePitch)),
      _TraditionalChineseButton(AddChoice(_LocalContents, kChoices[3], -1.5f * kChoicePitch)),
      _BackButton(window_.close),
      _BackgroundButton(window_.dim),
      _ButtonColors{Palette::Paper, Color::Hex(0xFFF0C2)},
      _TextColors{Palette::Slate, Palette::Ink} {}

void UILanguagePanel::Initialize() {
  _BackButton.SetListener([this] { Back(); });
  _BackgroundButton.SetListener([this] { Back(); });
  _KoreanButton.SetListener([this] { SetLanguage(std::string(GameLanguage::Korean)); });
  _EnglishButton.SetListener([this] { SetLanguage(std::string(GameLanguage::English)); });
  _JapaneseButton.SetListener([this] { SetLanguage(std::string(GameLanguage::Japanese)); });
  _TraditionalChineseButton.SetListener([this] { SetLanguage(std::string(GameLanguage::ChineseTraditional)); });
  RefreshContents();
}

void UILanguagePanel::SetLanguage(const std::string& lang) {
  // Has to come first: RefreshContents reads the language back from Localization, not from the
  // argument.
  Localization::SetCurrentLanguage(lang);
  RefreshContents();
  // This screen may lie beneath the popup, so its Japanese-only button is updated here instead of
  // waiting for its next showing.
  if (auto* settings = UIManager::getInstance().GetUIPanel<UISettingPanel>(ePanelId::Setting))
    settings->RefreshJapanese();
}

void UILanguagePanel::RefreshContents() {
  const std::string current = Localization::CurrentLanguage();
  for (int i = 0; i < _LocalContents.ChildCount(); ++i) {
    Node& child = _LocalContents.Child(i);
    // When the current language is none of the rows' names, no row is marked.
    const bool isSelected = child.name == current;
    child.Get<Image>()->enabled = isSelected;
    // The flag serves as the index: false takes entry 0 for a plain row, true entry 1 for the
    // chosen one.
    child.Child(0).Get<Image>()->color = _ButtonColors[isSelected];
    child.Child(1).Get<Text>()->color = _TextColors[isSelected];
    if (Node* check = child.Find("Check")) check->SetShown(isSelected);
  }
}

void UILanguagePanel::Back() { UIManager::getInstance().ReturnAddedPanel(); }

}  // namespace pellido
