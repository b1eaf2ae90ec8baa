/*
 * Lists the fetched mails, opens one in a detail popup and asks the backend to receive them. The
 * list panel copies the backend's mail pointers and spawns a cell for each; a cell or the popup
 * hands its mail to one shared receiving function, while receiving all and deleting have their own
 * requests. A request puts the loading panel up, and its reply takes it down first, whatever the
 * outcome. After a success the list is rebuilt from the backend and the lobby's inbox display is
 * refreshed too.
 */
#include "lobby/inbox/ui_inbox_panel.h"

#include "battle/field/object_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_cell.h"
#include "lobby/home/ui_lobby_panel.h"

namespace pellido {
namespace {

using Quenda::Backend::BackendManager;

constexpr Vec2 kWindow{980, 1560};
constexpr Vec2 kCell{880, 250};
constexpr Vec2 kDetailWindow{920, 1180};
constexpr Vec2 kReceive{220, 112};
constexpr float kRewardScale = 0.62f;  // reward cells in a mail row: three fit beside the button

const TextStyle kMailTitle = TextStyles::Heading.Sized(42).Aligned(Anchor::Left);
const TextStyle kMailText = TextStyles::Caption.Aligned(Anchor::TopLeft);
const TextStyle kDaysLeft = TextStyles::Caption.Sized(30).Aligned(Anchor::Right).Colored(Palette::Coral);

UIManager& Ui() { return UIManager::getInstance(); }
bool IsRewardShowing() { return Ui().GetNowPanelId() == ePanelId::Reward; }

// Both a missing reward list and an empty one count as no rewards; this test decides between the
// receive button and the text or delete button.
bool HasRewards(const MailPayload& mail) { return mail.Rewards && !mail.Rewards->empty(); }

// A mail without an expiry hides the label, so a reused label does not keep an older count.
void ShowDaysLeft(Text& label, const MailPayload& mail) {
  const std::optional<int> days = MailDaysLeft(mail);
  label.node().SetShown(days.has_value());
  if (days) label.SetTerm("System/Day_Left", *days);
}

// Clears the row first, so that a refresh replaces the reward cells rather than adding to them. A
// mail without rewards leaves the row empty.
void ShowRewards(Node& parent, const MailPayload& mail) {
  Utilities::ClearChildObject(parent, 0);
  if (!HasRewards(mail)) return;
  for (const Item& item : *mail.Rewards)
    ObjectManager::CreateRewardItem(item, parent, static_cast<int>(UIRewardCell::eRewardType::None));
}

// The row is scaled as a whole, so reward cells keep their own size and both screens can use them.
Node& AddRewardRow(Node& parent, Vec2 position, float scale) {
  Node& row = parent.AddChild("Rewards", position);
  row.scale = {scale, scale};
  Row& layout = row.Add<Row>(16);
  layout.fitsWidth = layout.fitsHeight = true;
  return row;
}

void NoMail() { Ui().ShowErrorMessage(Tr("System/Popup_No_Mail")); }

UIInboxPanel* Inbox() { return Ui().GetUIPanel<UIInboxPanel>(ePanelId::Inbox); }

}  // namespace

// An unset date marks a mail that does not expire. With 47 hours left the result is 1, and with 5
// hours left it is 0; a mail 30 hours past its expiry gives -1, as nothing is clamped.
std::optional<int> MailDaysLeft(const MailPayload& mail) {
  if (mail.MailExpireDate == DateTime{}) return std::nullopt;
  return (mail.MailExpireDate - BackendManager::DateTimeNow()).Days();
}

// Does nothing while a reward popup is up, or without a mail, an inbox panel or a backend. The
// reply is tied to the inbox panel and not to the cell that asked, because rebuilding the list
// clears the cells.
void ReceiveMail(const MailPointer& mail, bool fromDetail) {
  UIInboxPanel* inbox = Inbox();
  BackendManager* backend = BackendManager::FindInstance();
  if (IsRewardShowing() || !mail || !inbox || !backend) return;
  Ui().OpenPanelImmediate(ePanelId::Loading);
  backend->ReceiveMail(mail, IfAlive(*inbox, [inbox, fromDetail](bool isSuccess, const std::vector<Item>& items) {
                         Ui().ClosePanelImmediate(ePanelId::Loading);
                         if (!isSuccess) return NoMail();
                         // The order matters: the list is rebuilt, the detail is left, and the
                         // reward popup opens last. ReturnAddedPanel names no panel, so it has to
                         // run while the detail is still the one to leave.
                         inbox->RefreshContents(true);
                         if (fromDetail) Ui().ReturnAddedPanel();
                         if (!items.empty()) Ui().ProductGiveOpenRewardPanel(items, eGAEventId::MailItem, true, "");
                       }));
}

// --- One mail in the list.

UIInboxCell::UIInboxCell()
    : _CellButton(Kit::AddTapArea(node(), "Open", {}, kCell)),
      _ReceiveButton(Kit::AddButton(node(), "Receive", Tone::Mint, {kCell.x / 2 - kReceive.x / 2 - 24, -40}, kReceive,
                                    "Inbox/Receive")),
      _RewardsLayoutContent(AddRewardRow(node(), {-100, -40}, kRewardScale)),
      _TitleText(Kit::AddLabel(node(), "Title", kMailTitle, {-40, 72}, {500, 60})),
      _ContentText(Kit::AddLabel(node(), "Content", kMailText, {30, -44}, {640, 120})),
      _ExpireDateText(Kit::AddLabel(node(), "DaysLeft", kDaysLeft, {kCell.x / 2 - 130, 72}, {200, 44})) {
  node().size = kCell;
  Kit::AddPlate(_CellButton.face(), "Plate", Kit::Surface::Card, {}, kCell);
  Kit::AddPicture(_CellButton.face(), "Icon", "account/mail_closed", {-kCell.x / 2 + 76, 20}, {104, 104});
  // Pivoted on its left edge, the row grows to the right from a fixed start, at -440 + 150 = -290
  // from the cell's centre, however many rewards it holds.
  _RewardsLayoutContent.pivot = Anchor::Left;
  _RewardsLayoutContent.position.x = -kCell.x / 2 + 150;
}

// The mail must not be null, since Refresh reads it without a check. The listeners read the stored
// mail when pressed, so they follow a later change of it.
void UIInboxCell::SetCell(MailPointer data) {
  _InboxData = std::move(data);
  _CellButton.SetListener([this] { OpenInboxInfo(); });
  _ReceiveButton.SetListener([this] { ReceiveReward(); });
  Refresh();
}

void UIInboxCell::Refresh() {
  const MailPayload& mail = *_InboxData;
  ShowRewards(_RewardsLayoutContent, mail);
  _TitleText.SetLiteral(mail.Title);
  ShowDaysLeft(_ExpireDateText, mail);
  // Rewards and text share the lower part of the cell, so a mail with rewards shows its row and
  // button, and its text is left to the detail popup.
  const bool hasRewards = HasRewards(mail);
  _ReceiveButton.node().SetShown(hasRewards);
  _ContentText.node().SetShown(!hasRewards);
  if (!hasRewards) _ContentText.SetLiteral(mail.Content);
}

// The popup is added first, then looked up by its id and given this cell's mail.
void UIInboxCell::OpenInboxInfo() {
  Ui().AddPanel(ePanelId::InboxInfo);
  if (auto* detail = Ui().GetUIPanel<UIInboxInfoPanel>(ePanelId::InboxInfo)) detail->SetPanel(_InboxData);
}

void UIInboxCell::ReceiveReward() { ReceiveMail(_InboxData, false); }

// --- The list.

UIInboxPanel::UIInboxPanel()
    : UIPanel(ePanelId::Inbox),
      window_(Kit::AddWindow(node(), kWindow, "Inbox/Title", Tone::Sky)),
      _InboxCellParent(Kit::AddList(window_.body, "List", {}, {kCell.x, 0}, 18).content()),
      _EmptyText(Kit::AddLabel(window_.body, "Empty", TextStyles::Body.Aligned(Anchor::Centre), {0, 80}, {840, 160},
                               "Inbox/Empty")),
      _BackButton(window_.close),
      _BackgroundButton(window_.dim),
      _ReceiveAllButton(Kit::AddButton(window_.body, "ReceiveAll", Tone::Mint, {}, {440, 132}, "Inbox/ReceiveAll")) {
  // Keeps 170 free below the list for the receive-all button, which takes 10 + 132 = 142 and so
  // leaves a gap of 28.
  _InboxCellParent.parent()->Fill({0, 0, 0, 170});
  _ReceiveAllButton.node().Place(Anchor::Bottom, {0, 10}, {440, 132});
  Kit::AddPicture(window_.body, "EmptyIcon", "account/mail_open", {0, 260}, {240, 240});
}

void UIInboxPanel::Initialize() {
  _BackButton.SetListener([this] { Back(); });
  _BackgroundButton.SetListener([this] { Back(); });
  _ReceiveAllButton.SetListener([this] { ReceiveAllRewards(); });
  RefreshContents(false);
}

// Compares the pointers, not the mails' contents: a different count, order or set of mails
// rebuilds the list, and an unchanged one keeps its cells.
void UIInboxPanel::OnShown() {
  const BackendManager* backend = BackendManager::FindInstance();
  if (backend && listed_ != backend->FetchedMails) RefreshContents(false);
}

// Rebuilds the list from nothing. Without a backend it ends up empty and shows the empty label and
// picture. Callers pass true after mail was received, so that the lobby follows; the first build
// and a showing pass false.
void UIInboxPanel::RefreshContents(bool isRefreshLobby) {
  Utilities::ClearChildObject(_InboxCellParent, 0);
  const BackendManager* backend = BackendManager::FindInstance();
  // This copy is what OnShown later compares with, and it shares ownership of the mails on
  // display.
  listed_ = backend ? backend->FetchedMails : std::vector<MailPointer>();
  for (const MailPointer& mail : listed_) Spawn<UIInboxCell>(_InboxCellParent, "InboxCell").SetCell(mail);
  const bool isEmpty = listed_.empty();
  _EmptyText.node().SetShown(isEmpty);
  // The picture is not kept in a field, so it is found by the name the constructor gave it; the
  // two names must match.
  if (Node* icon = window_.body.Find("EmptyIcon")) icon->SetShown(isEmpty);
  if (isRefreshLobby)
    if (auto* lobby = Ui().GetUIPanel<UILobbyPanel>(ePanelId::Lobby)) lobby->RefreshInbox();
}

void UIInboxPanel::ReceiveAllRewards() {
  BackendManager* backend = BackendManager::FindInstance();
  if (IsRewardShowing() || !backend) return;
  Ui().OpenPanelImmediate(ePanelId::Loading);
  backend->ReceiveAllMails(IfAlive(*this, [this](bool isSuccess, const std::vector<Item>& items) {
    Ui().ClosePanelImmediate(ePanelId::Loading);
    if (!isSuccess) return NoMail();
    // A success with no items gives the same message as a failure, yet still rebuilds the list
    // below; a failure returns before that.
    if (items.empty()) {
      NoMail();
    } else {
      Ui().ProductGiveOpenRewardPanel(items, eGAEventId::MailItem, true, "");
    }
    RefreshContents(true);
  }));
}

void UIInboxPanel::Back() { Ui().ReturnAddedPanel(); }

// --- One mail, whole.

UIInboxInfoPanel::UIInboxInfoPanel()
    : UIPanel(ePanelId::InboxInfo),
      window_(Kit::AddWindow(node(), kDetailWindow, "Inbox/Detail", Tone::Sky)),
      _RewardsLayoutContent(AddRewardRow(window_.body, {0, -200}, 0.9f)),
      _TitleText(
          Kit::AddLabel(window_.body, "Title", TextStyles::Heading.Sized(48), {0, 0}, {kDetailWindow.x - 140, 70})),
      _ContentText(Kit::AddLabel(window_.body, "Content", TextStyles::Body.Sized(36).Aligned(Anchor::TopLeft), {},
                                 {kDetailWindow.x - 160, 330})),
      _ExpireDateText(Kit::AddLabel(window_.body, "DaysLeft", kDaysLeft.Aligned(Anchor::Centre), {}, {400, 44})),
      _BackButton(window_.close),
      _BackgroundButton(window_.dim),
      _ReceiveButton(Kit::AddButton(window_.body, "Receive", Tone::Mint, {}, Kit::kButtonSize, "Inbox/Receive")),
      _DeleteButton(Kit::AddButton(window_.body, "Delete", Tone::Coral, {}, Kit::kButtonSize, "Inbox/Delete")) {
  _TitleText.node().Place(Anchor::Top, {0, -10}, {kDetailWindow.x - 140, 70});
  _ExpireDateText.node().Place(Anchor::Top, {0, -84}, {400, 44});
  Node& well = Kit::AddPlate(window_.body, "Well", Kit::Surface::Well, {}, {kDetailWindow.x - 120, 380}).node();
  well.Place(Anchor::Top, {0, -140}, well.size);
  // Moved to the front of the child order so that it is drawn behind the text. The well is 380
  // high and the text 330, which leaves 25 above and below.
  well.SetSiblingIndex(0);
  _ContentText.node().Place(Anchor::Top, {0, -165}, {kDetailWindow.x - 170, 330});
  _RewardsLayoutContent.position = {0, -190};
  // Both buttons take the same place, as RefreshContents shows just one of them.
  _ReceiveButton.node().Place(Anchor::Bottom, {0, 20}, Kit::kButtonSize);
  _DeleteButton.node().Place(Anchor::Bottom, {0, 20}, Kit::kButtonSize);
  Kit::AddPicture(_DeleteButton.face(), "Icon", "account/trash", {-Kit::kButtonSize.x / 2 + 56, 0}, {64, 64});
  // The icon spans 24 to 88 from the button's left edge, so the label starts at 90.
  _DeleteButton.label.node().Fill({90, 10, 20, 10});
}

void UIInboxInfoPanel::Initialize() {
  _BackButton.SetListener([this] { Back(); });
  _BackgroundButton.SetListener([this] { Back(); });
  _ReceiveButton.SetListener([this] { ReceiveReward(); });
  _DeleteButton.SetListener([this] { DeleteReward(); });
}

// Called after the popup has been added; it replaces the mail of an earlier opening and redraws
// everything.
void UIInboxInfoPanel::SetPanel(MailPointer data) {
  _InboxData = std::move(data);
  RefreshContents();
}

void UIInboxInfoPanel::RefreshContents() {
  // Until a mail has been given there is nothing to draw.
  if (!_InboxData) return;
  const MailPayload& mail = *_InboxData;
  ShowRewards(_RewardsLayoutContent, mail);
  _TitleText.SetLiteral(mail.Title);
  _ContentText.SetLiteral(mail.Content);
  ShowDaysLeft(_ExpireDateText, mail);
  const bool hasRewards = HasRewards(mail);
  _ReceiveButton.node().SetShown(hasRewards);
  _DeleteButton.node().SetShown(!hasRewards);
}

void UIInboxInfoPanel::ReceiveReward() { ReceiveMail(_InboxData, true); }

// Receiving a mail without rewards is what removes it.
void UIInboxInfoPanel::DeleteReward() {
  // The reply ignores the items, since the delete button shows only for a mail without rewards. On
  // success the list is rebuilt before the popup closes; on failure the popup stays open with the
  // message.
  BackendManager* backend = BackendManager::FindInstance();
  if (IsRewardShowing() || !_InboxData || !backend) return;
  Ui().OpenPanelImmediate(ePanelId::Loading);
  backend->ReceiveMail(_InboxData, IfAlive(*this, [](bool isSuccess, const std::vector<Item>&) {
                         Ui().ClosePanelImmediate(ePanelId::Loading);
                         if (!isSuccess) return NoMail();
                         if (UIInboxPanel* inbox = Inbox()) inbox->RefreshContents(true);
                         Ui().ReturnAddedPanel();
                       }));
}

void UIInboxInfoPanel::Back() { Ui().ReturnAddedPanel(); }

}  // namespace pellido
