// The language choice: four languages, the current one marked. A choice relabels every text on screen at once.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UILanguagePanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UILanguagePanel();

  // One child per language, named after it: its own image marks the choice, its first child is the button's
  // picture and its second the label.
  Node& _LocalContents;
  UIButton& _KoreanButton;
  UIButton& _EnglishButton;
  UIButton& _JapaneseButton;
  UIButton& _TraditionalChineseButton;
  UIButton& _BackButton;
  UIButton& _BackgroundButton;
  std::array<Color, 2> _ButtonColors;
  std::array<Color, 2> _TextColors;

  void Initialize() override;
  void SetLanguage(const std::string& lang);
  void RefreshContents();
  void Back();

 private:
  // The language may have been set elsewhere since the last choice (the start-up picks the device's).
  void OnShown() override { RefreshContents(); }
};

}  // namespace pellido
