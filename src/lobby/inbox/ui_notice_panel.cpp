/*
 * Shows the fetched notices as cards that unfold on a tap. The panel waits for the backend, then
 * spawns its cards once and keeps them for later showings. A card measures its text when it has
 * both a notice and a place on screen, and that measurement decides whether it can unfold and how
 * tall it becomes. Unfolding and folding animate the card's height under one tween id, so that a
 * new tap can stop the movement in progress.
 */
#include "lobby/inbox/ui_notice_panel.h"

#include "foundation/ui/ui_manager.h"
#include "services/platform.h"

namespace pellido {
namespace {

using Quenda::Backend::BackendManager;

constexpr Vec2 kWindow{980, 1560};
constexpr float kCardWidth = 880;
// The box of a card's texts: the title and the arrow sit above it, the link below. Folded, it holds the body's
// two lines.
constexpr Edges kTextBox{44, 100, 44, 60};
constexpr Vec2 kUrlButton{300, 96};
constexpr float kUrlGap = 10;
constexpr float kArrowPunch = 0.5f;
constexpr float kArrowPunchSeconds = 0.2f;

const TextStyle kNoticeTitle = TextStyles::Heading.Sized(42).Aligned(Anchor::Left);
// Folded, the body ends in an ellipsis instead of shrinking.
const TextStyle kNoticeBody = [] {
  TextStyle style = TextStyles::Caption.Aligned(Anchor::TopLeft);
  style.shrinksTo = 1;
  return style;
}();

}  // namespace

UINoticeCell::UINoticeCell()
    : _ExpandButton(Kit::AddTapArea(node(), "Expand", {}, {kCardWidth, UINoticeCell::FoldedHeight})),
      _ExpandIconTransform(Kit::AddPicture(node(), "Arrow", "account/fold_arrow", {}, {64, 64}).node()),
      _UrlButton(Kit::AddButton(node(), "Link", Tone::Sky, {}, kUrlButton, "Notice/Open_Link")),
      _TitleText(Kit::AddLabel(node(), "Title", kNoticeTitle, {}, {kCardWidth - 200, 60})),
      _DescriptionText(Kit::AddLabel(node().AddChild("Texts"), "Body", kNoticeBody, {}, {})),
      _CellTransform(node()),
      _LayoutRectTransform(*_DescriptionText.node().parent()) {
  node().size = {kCardWidth, FoldedHeight};
  // Filled to the card, the plate follows its height as it unfolds, and the first place in the
  // child order keeps it behind the rest.
  Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, node().size).node().Fill().SetSiblingIndex(0);
  _ExpandButton.node().Fill();
  Kit::AddPicture(node(), "Megaphone", "account/notice", {}, {76, 76})
      .node()
      .Place(Anchor::TopLeft, {40, -14}, {76, 76});
  _TitleText.node().Place(Anchor::TopLeft, {134, -52}, {kCardWidth - 260, 64});
  _TitleText.node().pivot = Anchor::Left;
  _LayoutRectTransform.Fill(kTextBox);
  _DescriptionText.node().Place(Anchor::Top, {}, {kCardWidth - kTextBox.left - kTextBox.right, FoldedTextHeight});
  // Turned about its own centre.
  _ExpandIconTransform.anchorMin = _ExpandIconTransform.anchorMax = Anchor::TopRight;
  _ExpandIconTransform.pivot = Anchor::Centre;
  _ExpandIconTransform.position = {-70, -52};
  _UrlButton.node().Place(Anchor::Bottom, {0, 28}, kUrlButton);
  Kit::AddPicture(_UrlButton.face(), "Icon", "account/link", {-kUrlButton.x / 2 + 48, 0}, {56, 56});
  _UrlButton.label.node().Fill({80, 8, 16, 8});
}

// Puts the card back to its folded state and drops the old measurement, so a card given another
// notice is measured again.
void UINoticeCell::SetNotice(NoticePayload data) {
  _NoticeData = std::move(data);
  _IsExpanded = false;
  isMeasured_ = false;
  hasNotice_ = true;
  _ExpandButton.SetListener([this] { Expand(); });
  _UrlButton.SetListener([this] { OpenUrl(); });
  _TitleText.SetLiteral(_NoticeData.Title);
  _DescriptionText.SetLiteral(_NoticeData.Content);
  _CellTransform.size.y = FoldedHeight;
  _DescriptionText.node().size.y = FoldedTextHeight;
  _ExpandIconTransform.rotation = 180;
  _UrlButton.node().Hide();
  // A cell spawned into a shown list is active before it has its notice.
  if (node().IsShown()) OnShown();
}

// Runs the measurement once for each notice. Showing and SetNotice can come in either order, and
// whichever comes second gets past this check.
void UINoticeCell::OnShown() {
  if (isMeasured_ || !hasNotice_) return;
  isMeasured_ = true;
  CheckUrl();
  CheckExpandable();
}

void UINoticeCell::CheckUrl() { _hasUrl = !_NoticeData.URL.empty(); }

void UINoticeCell::CheckExpandable() {
  // The unfolded height is the text plus the box's margins. Text 300 high gives 300 + 100 + 60 =
  // 460, and a link adds 96 + 10 for 566. Without a link, text 80 high needs 240, which is under
  // the folded 250, so that card does not unfold.
  _expandHeight = _DescriptionText.PreferredSize().y + kTextBox.top + kTextBox.bottom;
  if (_hasUrl) _expandHeight += kUrlButton.y + kUrlGap;
  _dontNeedExpand = _expandHeight < FoldedHeight;
  _ExpandIconTransform.SetShown(!_dontNeedExpand);
  // A notice that fits the folded card cannot unfold, so it shows whole: its body uncut and its link.
  if (!_dontNeedExpand) return;
  _DescriptionText.node().size.y = _DescriptionText.PreferredSize().y;
  _UrlButton.node().SetShown(_hasUrl);
}

void UINoticeCell::Expand() {
  if (_dontNeedExpand) return;
  _IsExpanded = !_IsExpanded;
  // A fold still running must be stopped, or its completion would cut the text and hide the link
  // of a card that is opening again. A punch stopped midway can leave the arrow off its size, so
  // the scale is reset before the next one.
  KillTweens(TweenId());
  _ExpandIconTransform.scale = {1, 1};
  PunchScale(_ExpandIconTransform, {kArrowPunch, kArrowPunch}, kArrowPunchSeconds).WithId(TweenId());
  if (!_IsExpanded) return Fold();
  // The text gets its full height at once, and the card then grows around it.
  _DescriptionText.node().size.y = _DescriptionText.PreferredSize().y;
  _ExpandIconTransform.rotation = 0;
  ResizeTo(_CellTransform, {kCardWidth, _expandHeight}, kExpandSeconds).Eased(Ease::InOutCirc).WithId(TweenId());
  _UrlButton.node().SetShown(_hasUrl);
}

// The reverse of unfolding: the text is cut and the link hidden only when the card has finished
// shrinking, so they do not vanish while there is still room for them.
void UINoticeCell::Fold() {
  _ExpandIconTransform.rotation = 180;
  ResizeTo(_CellTransform, {kCardWidth, FoldedHeight}, kExpandSeconds)
      .Eased(Ease::InOutCirc)
      .WithId(TweenId())
      .OnComplete([this] {
        _DescriptionText.node().size.y = FoldedTextHeight;
        _UrlButton.node().Hide();
      });
}

void UINoticeCell::OpenUrl() {
  if (_hasUrl) services::Platform().device->OpenUrl(_NoticeData.URL);
}

UINoticePanel::UINoticePanel()
    : UIPanel(ePanelId::Notice),
      window_(Kit::AddWindow(node(), kWindow, "Notice/Title", Tone::Violet)),
      _BackButton(window_.close),
      _BackgroundButton(window_.dim),
      _ScrollContent(Kit::AddList(window_.body, "List", {}, {kCardWidth, 0}, 18).content()) {
  _ScrollContent.parent()->Fill({0, 0, 0, 20});
}

void UINoticePanel::Initialize() {
  _BackButton.SetListener([this] { Back(); });
  _BackgroundButton.SetListener([this] { Back(); });
}

// Showings before the notices are in each start a routine; later ones keep the cards already
// built.
void UINoticePanel::OnShown() {
  if (!_IsFetchedNotices) Start(FetchedNoticesRoutine());
}

Routine UINoticePanel::FetchedNoticesRoutine() {
  co_await Until([] { return BackendManager::IsInitialized(); });
  // Checked again after the wait, because a panel shown twice in the meantime has two routines
  // waiting. The first fills the list and the second leaves here, so no notice is listed twice.
  if (_IsFetchedNotices) co_return;
  if (const BackendManager* backend = BackendManager::FindInstance()) {
    int count = 0;
    for (const NoticePayload& notice : backend->FetchedNotices) {
      UINoticeCell& cell = Spawn<UINoticeCell>(_ScrollContent, "NoticeCell");
      // Each card's tweens carry its name, so every card needs a name of its own.
      cell.node().name = fmt::format("NoticeCell{}", count++);
      cell.SetNotice(notice);
    }
  }
  // Set even when the list was empty, so the next showing does not start over.
  _IsFetchedNotices = true;
}

void UINoticePanel::Back() { UIManager::getInstance().ReturnAddedPanel(); }

}  // namespace pellido
