// The lobby home's left column of attendance buttons. Folded, it shows its first two buttons and an unfold button;
// unfolded, all of them and a fold button.
#pragma once

#include "foundation/ui/ui_button.h"

namespace pellido {

class UILobbyLeftButtons : public Component {
 public:
  // The last children of `_Content` that are not entries: its backing, the unfold and the fold button.
  static constexpr int kFixedChildCount = 3;

  explicit UILobbyLeftButtons(float gap);

  Image& _Content;
  UIButton& _OpenButton;
  UIButton& _CloseButton;
  bool _IsOpenList = false;
  int _OpenListCount = 2;

  // After entries were added: puts the fixed children back behind them.
  void KeepFixedLast();
  void OpenList();
  void CloseList();
  // Entries that the column has folded away count as shown; those hidden by anyone else do not.
  std::vector<Node*> ShownEntries() const;

 private:
  void OnShown() override;
  Routine RefreshRoutine();
  void Arrange();

  std::vector<Node*> folded_;
};

}  // namespace pellido
