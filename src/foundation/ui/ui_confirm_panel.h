// The confirm dialog, with one button or with confirm and cancel, and the information dialog. Texts arrive translated.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIConfirmPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UIConfirmPanel();

  UIButton& _ConfirmButton;
  UIButton& _CancelButton;
  Text& _TitleText;
  Text& _InfoText;
  bool _ignoreOpenPanel = false;

  // With an action the dialog stays open until the action closes it, and the back key leaves it alone.
  void OpenPanelSingle(const std::string& title, const std::string& content, Action onClick);
  void OpenPanelDouble(const std::string& title, const std::string& content, Action onConfirm, Action onCancel);
  void SetIgnoreOpenPanel(bool ignore) { _ignoreOpenPanel = ignore; }

 private:
  void Show(const std::string& title, const std::string& content, bool hasCancel);
};

// A title and an explanation, closed by its button or a tap beside it.
class UIInfoPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UIInfoPanel();

  UIButton& _BackButton;
  UIButton& _BackgroundButton;
  Text& _TitleText;
  Text& _InfoText;

  void Initialize() override;
  void OpenPanel(const std::string& title, const std::string& content);
  void Back();

  using UIPanel::OpenPanel;
};

}  // namespace pellido
