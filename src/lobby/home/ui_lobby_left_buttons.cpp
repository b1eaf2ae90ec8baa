/*
 * Folds a column of lobby buttons down to its first few entries, with a button to open the list
 * and one to close it. Showing the component or tapping either button sets _IsOpenList and starts
 * RefreshRoutine, which waits until the UI is ready and then calls Arrange. Arrange records in
 * folded_ the entries it hides, so that the next pass can tell them from buttons hidden elsewhere.
 */
#include "lobby/home/ui_lobby_left_buttons.h"

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/ui_lobby_panel.h"
#include "lobby/home/ui_lobby_panel_view.h"

namespace pellido {
namespace {

constexpr float kColumnWidth = 170;

}  // namespace

UILobbyLeftButtons::UILobbyLeftButtons(float gap)
    : _Content(node().AddChild("Content", {}, {kColumnWidth, 0}).Add<Image>()),
      _OpenButton(AddLobbyFoldButton(_Content.node(), "Open", 0)),
      _CloseButton(AddLobbyFoldButton(_Content.node(), "Close", 180)) {
  Node& backing = _Content.node().AddChild("Backing").Fill(Edges::All(-6));
  backing.ignoresLayout = true;
  backing.Add<Image>(Shapes::Rounded, Palette::Ink.WithAlpha(0.14f)).pictureScale = 0.6f;
  backing.SetSiblingIndex(0);
  node().size = {kColumnWidth, 0};
  node().Add<Column>().fitsHeight = true;
  auto& column = _Content.node().Add<Column>(gap);
  column.fitsHeight = true;
  column.padding = {0, 6, 0, 6};
  // Nothing to fold until the attendance buttons are made.
  _OpenButton.node().Hide();
  _CloseButton.node().Hide();
  _OpenButton.SetListener([this] { OpenList(); });
  _CloseButton.SetListener([this] { CloseList(); });
}

// ShownEntries cuts the fixed children off the end of the list, so this has to run after entries
// are added; otherwise an entry would be cut and a fixed child treated as one.
void UILobbyLeftButtons::KeepFixedLast() {
  for (Node* fixed : {_Content.node().Find("Backing"), &_OpenButton.node(), &_CloseButton.node()}) fixed->MoveToFront();
}

void UILobbyLeftButtons::OnShown() {
  _IsOpenList = false;
  Start(RefreshRoutine());
}

void UILobbyLeftButtons::OpenList() {
  _IsOpenList = true;
  Start(RefreshRoutine());
}

void UILobbyLeftButtons::CloseList() {
  _IsOpenList = false;
  Start(RefreshRoutine());
}

std::vector<Node*> UILobbyLeftButtons::ShownEntries() const {
  std::vector<Node*> shown;
  std::vector<Node*> children = _Content.node().Children();
  children.resize(children.size() - kFixedChildCount);
  for (Node* entry : children) {
    if (entry->IsShownSelf() || std::ranges::find(folded_, entry) != folded_.end()) shown.push_back(entry);
  }
  return shown;
}

Routine UILobbyLeftButtons::RefreshRoutine() {
  co_await Until([] { return UIManager::getInstance()._IsPulled(); });
  // The attendance buttons exist only once the lobby's attendance step is over.
  co_await Until([this] {
    const UILobbyPanel* lobby = node().GetInParents<UILobbyPanel>();
    // Without a lobby panel among the parents there is no attendance step to wait for, and the
    // wait ends at once.
    return !lobby || lobby->isOpenFirstAttendance;
  });
  Arrange();
}

void UILobbyLeftButtons::Arrange() {
  // Only the entries left shown are folded or counted: a campaign whose button was hidden stays hidden.
  const std::vector<Node*> entries = ShownEntries();
  // Cleared only after ShownEntries has read it; the other way round, folded entries would count
  // as hidden and never come back.
  folded_.clear();
  _Content.node().SetShown(!entries.empty());
  const bool isFoldable = static_cast<int>(entries.size()) > _OpenListCount;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    // If _OpenListCount were 3, five entries would show the first three while closed and all five
    // while open; three entries would show in full with neither fold button.
    const bool isShown = !isFoldable || i < _OpenListCount || _IsOpenList;
    entries[i]->SetShown(isShown);
    if (!isShown) folded_.push_back(entries[i]);
  }
  _CloseButton.node().SetShown(isFoldable && _IsOpenList);
  _OpenButton.node().SetShown(isFoldable && !_IsOpenList);
}

}  // namespace pellido
