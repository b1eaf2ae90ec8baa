// The inbox: the administrator mails fetched at sign-in, each with its text or its rewards and the days it has left,
// received one at a time or all at once; and the detail popup that shows one mail whole, receives it or deletes it.
#pragma once

#include "backend/backend_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

using MailPayload = Quenda::Backend::MailPayload;
using MailPointer = std::shared_ptr<const MailPayload>;

// The whole days from now to the mail's expiry, truncated toward zero; none for a mail that never expires.
std::optional<int> MailDaysLeft(const MailPayload& mail);

class UIInboxCell : public UICell {
 public:
  UIInboxCell();

  MailPointer _InboxData;  // shared: the list that fetched it may drop it while the cell shows
  UIButton& _CellButton;
  ThemedButton& _ReceiveButton;
  Node& _RewardsLayoutContent;
  Text& _TitleText;
  Text& _ContentText;
  Text& _ExpireDateText;

  void SetCell(MailPointer data);
  void Refresh();
  void OpenInboxInfo();
  void ReceiveReward();
};

class UIInboxPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UIInboxPanel();

  Node& _InboxCellParent;
  Text& _EmptyText;
  UIButton& _BackButton;
  UIButton& _BackgroundButton;
  ThemedButton& _ReceiveAllButton;

  void Initialize() override;
  void RefreshContents(bool isRefreshLobby);
  void ReceiveAllRewards();
  void Back();

 private:
  void OnShown() override;

  // The mail the list shows. The fetched list is replaced when the account changes, and then the screen follows it.
  std::vector<MailPointer> listed_;
};

class UIInboxInfoPanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UIInboxInfoPanel();

  MailPointer _InboxData;
  Node& _RewardsLayoutContent;
  Text& _TitleText;
  Text& _ContentText;
  Text& _ExpireDateText;
  UIButton& _BackButton;
  UIButton& _BackgroundButton;
  ThemedButton& _ReceiveButton;
  ThemedButton& _DeleteButton;

  void Initialize() override;
  void SetPanel(MailPointer data);
  void RefreshContents();
  void ReceiveReward();
  void DeleteReward();
  void Back();
};

// Both receive buttons take this road: the list is rebuilt, and the detail, when it asked, closes.
void ReceiveMail(const MailPointer& mail, bool fromDetail);

}  // namespace pellido
