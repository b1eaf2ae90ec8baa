// Two illustrated help pages over a run, one on experience and one on perks. The perk choice's info button shows
// both in turn; the battle tutorial shows either alone. The pages fade on real time, so they work over a frozen run.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIIngameTutorial : public UIPanel {
 public:
  struct Page {
    Node& root;
    Node& picture;
    Text& text;
    ThemedButton& close;
  };

 private:
  Page experience_, performance_;  // built first: the fields below are parts of them

 public:
  UIIngameTutorial();

  Node& _ExperienceTutorial;
  ThemedButton& _ExperienceCloseButton;
  Node& _PerformanceTutorial;
  ThemedButton& _PerformanceCloseButton;
  Text& _PerformanceTutorialText;
  Action _OnClose;  // what the page now shown does on close; the back key does it too

  // Both pages, from the perk choice: the first close turns the page, the second closes.
  void SetActivePerformanceInfo();
  // The experience page alone, over a run it freezes until the page is closed.
  void SetActiveExperienceTutorial();
  void SetActivePerformanceTutorial();
  bool DeviceBack() override;

 private:
  void ShowPage(Node& page, ThemedButton& close, Action onClose);
  void HidePage(Node& page);
  void FadePageOut(Node& page);
  void Close();
};

}  // namespace pellido
