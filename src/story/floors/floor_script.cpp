/*
 * Plays a floor scene from its table. ScenarioAction resets the stage and awaits PlayRow for each
 * row in turn, which hands its steps one by one to PlayStep. The scene finishes through
 * SlideBanner when the table ends on a banner, otherwise through Ending. Events named after the
 * scene mark its start, each later row and its finish.
 */
#include "story/floors/floor_script.h"

namespace pellido {

std::string FloorScript::EventName() const {
  return Format("Floor{0}{1}", floor, kind == eFloorSceneKind::Before ? "Before" : "After");
}

std::string FloorScript::LineKey(int line) const {
  return fmt::format("Scene_{:02}_{:02}_{:02}", floor, static_cast<int>(kind), line);
}

std::vector<int> FloorScript::SpokenLines() const {
  std::vector<int> lines;
  for (const FloorRow& row : rows) {
    for (const FloorStep& step : row) {
      if (step.IsLine()) lines.push_back(step.number);
    }
  }
  return lines;
}

// Takes the highest picture index the row uses, plus one: PlayAction(0), (1) and (2) give 3. A
// Banner needs one because it slides a child of picture 0.
int FloorScript::LeastSteps(int list) const {
  int least = 0;
  for (const FloorStep& step : rows.at(list)) {
    switch (step.op) {
      case FloorStep::Op::Play: least = std::max(least, 1); break;
      case FloorStep::Op::AtOnce:
      case FloorStep::Op::PlayAction:
      case FloorStep::Op::ResetAction: least = std::max(least, step.number + 1); break;
      case FloorStep::Op::Banner: least = std::max(least, 1); break;
      default: break;
    }
  }
  return least;
}

bool FloorScript::EndsOnBanner() const {
  return !rows.empty() && !rows.back().empty() && rows.back().back().op == FloorStep::Op::Banner;
}

// Only a pointer to the script is kept, so the table must outlive the scene; a function-local
// static does.
UIScenario_FloorScript::UIScenario_FloorScript(const FloorScript& script)
    : script_(&script), eventName_(script.EventName()) {}

void UIScenario_FloorScript::Localization() {
  for (auto& [line, field] : textFields_) {
    if (*field) (*field)->SetText(UIScenarioTextBoxes::GetDialog(script_->LineKey(line)));
  }
}

void UIScenario_FloorScript::SkipSequence() {
  // Read before the base call, so the event depends on whether the scene was playing when the skip
  // came in.
  const bool playing = _IsSequence;
  UIScenario_Floor::SkipSequence();
  if (playing) SendEvent(eventName_, "Skip");
}

void UIScenario_FloorScript::FinishSequence() {
  UIScenario_Floor::FinishSequence();
  SendEvent(eventName_, "Finish");
}

Routine UIScenario_FloorScript::ScenarioAction() {
  // Undoes what Ending leaves behind, a shown effect and a paper faded to 0; without this a replay
  // would run on invisible paper.
  if (_FinishEffect) _FinishEffect->Hide();
  if (_Background) _Background->alpha = 1;
  StartSequence();
  ResetScenario();
  Localization();
  SendEvent(eventName_, "Start");
  _TextBoxes->node().Hide();

  const int rowCount = static_cast<int>(script_->rows.size());
  for (int list = 0; list < rowCount; ++list) {
    // Row 0 is covered by "Start". With six rows the numbers sent here are 1 to 5, and Ending
    // sends 6.
    if (list > 0) SendEvent(eventName_, list);
    co_await PlayRow(list);
  }
  // The banner's row has already finished the scene.
  if (!script_->EndsOnBanner()) co_await Ending();
}

Routine UIScenario_FloorScript::PlayRow(int list) {
  const FloorRow& row = script_->rows[list];
  UIScenarioActionList& group = _ActionList.at(list);
  for (size_t i = 0; i < row.size(); ++i) {
    const FloorStep step = row[i];
    const bool firstLine = step.IsLine() && (i == 0 || !row[i - 1].IsLine());
    const bool lastLine = step.IsLine() && (i + 1 == row.size() || !row[i + 1].IsLine());
    if (firstLine) _TextBoxes->node().Show();
    co_await PlayStep(group, step);
    if (lastLine) _TextBoxes->node().Hide();
  }
}

Routine UIScenario_FloorScript::PlayStep(UIScenarioActionList& list, FloorStep step) {
  using Op = FloorStep::Op;
  switch (step.op) {
    case Op::Play: co_await list.DoAction(); break;
    case Op::Open: list._Object->Show(); break;
    case Op::AtOnce: list._Action.at(step.number)->CutBoxAction(); break;
    case Op::PlayAction: co_await list._Action.at(step.number)->DoCutBoxAction(true, nullptr); break;
    case Op::ResetAction: list._Action.at(step.number)->ResetAction(); break;
    case Op::Player:
      co_await _TextBoxes->DoPlayerTextBox(UIScenarioTextBoxes::GetDialog(script_->LineKey(step.number)));
      break;
    case Op::Pellido:
      co_await _TextBoxes->DoPellidoTextBox(UIScenarioTextBoxes::GetDialog(script_->LineKey(step.number)),
                                            step.emotion);
      break;
    case Op::Close: co_await list.DoClose(); break;
    case Op::Fade: {
      Node* page = list._Object;
      co_await FadeAction(kFadeSeconds, [page] { page->Hide(); });
      break;
    }
    case Op::Banner: co_await SlideBanner(list._Action.at(0)->node().Child(0)); break;
  }
}

Routine UIScenario_FloorScript::SlideBanner(Node& banner) {
  banner.position = {-kBannerTravel, 0};
  MoveXTo(banner, 0, kBannerSlideSeconds);
  // MoveXTo is not awaited, so this wait has to cover the slide in as well as the rest at the
  // centre.
  co_await Seconds(kBannerSlideSeconds + kBannerRestSeconds);
  MoveXTo(banner, kBannerTravel, kBannerSlideSeconds);
  co_await Seconds(kBannerSlideSeconds);
  FinishSequence();
}

Routine UIScenario_FloorScript::Ending() {
  SendEvent(eventName_, static_cast<int>(script_->rows.size()));
  // The fade runs only where a paper was set; other scenes finish at once.
  if (_Background) {
    if (_FinishEffect) _FinishEffect->Show();
    co_await Seconds(kEffectLeadSeconds);
    FadeTo(*_Background, 0, kBackgroundFadeSeconds);
    co_await Seconds(kBackgroundWaitSeconds);
  }
  FinishSequence();
}

}  // namespace pellido
