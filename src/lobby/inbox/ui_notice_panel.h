// The notices fetched at sign-in, as cards that unfold to their whole text and may carry a link.
#pragma once

#include "backend/backend_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

using NoticePayload = Quenda::Backend::NoticePayload;

class UINoticeCell : public UICell {
 public:
  static constexpr float FoldedHeight = 250;
  // One line of the body at caption size: folded, a card previews its notice and ends it in an ellipsis.
  static constexpr float FoldedTextHeight = 65;
  static constexpr float kExpandSeconds = 0.5f;

  UINoticeCell();

  NoticePayload _NoticeData;
  bool _IsExpanded = false;
  UIButton& _ExpandButton;
  Node& _ExpandIconTransform;
  ThemedButton& _UrlButton;
  Text& _TitleText;
  Text& _DescriptionText;
  Node& _CellTransform;
  Node& _LayoutRectTransform;

  void SetNotice(NoticePayload data);
  void Expand();
  void OpenUrl();

  float ExpandHeight() const { return _expandHeight; }
  bool DontNeedExpand() const { return _dontNeedExpand; }

 private:
  void OnShown() override;
  void CheckUrl();
  void CheckExpandable();
  void Fold();
  std::string TweenId() const { return "Expand" + node().name; }

  float _expandHeight = FoldedHeight;
  bool _dontNeedExpand = true;
  bool _hasUrl = false;
  bool isMeasured_ = false;
  bool hasNotice_ = false;  // a cell is shown as it is spawned, before it is given its notice
};

class UINoticePanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UINoticePanel();

  UIButton& _BackButton;
  UIButton& _BackgroundButton;
  Node& _ScrollContent;
  bool _IsFetchedNotices = false;

  void Initialize() override;
  void Back();

 private:
  void OnShown() override;
  Routine FetchedNoticesRoutine();
};

}  // namespace pellido
