/*
 * Builds the help pages once, stacked in a single window, and cross-fades between them. The
 * constructor fills _TutorialCanvas in page order; OpenPanel then refreshes the sample missions
 * and starts at the first page. Page buttons and DeviceBack both turn pages through
 * SetActivePanel(int), which sets IsActiveTutorial when the last page is selected. That flag
 * decides what DeviceBack does: turn a page while it is unset, close the panel once it is set.
 */
#include "event/ui_event_tutorial.h"

#include "event/ui_event_mission_cell.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{960, 1420};
constexpr Vec2 kPicture{560, 404};
constexpr float kSampleScale = 0.9f;
constexpr Vec2 kPageButton{300, 124};
const TextStyle kHeading = TextStyles::Heading.Sized(48).Aligned(Anchor::Centre);
const TextStyle kBody = TextStyles::Body.Sized(38).Aligned(Anchor::Top);

struct PageText {
  const char* picture;
  const char* heading;
  const char* body;
};
// A null picture sends the constructor into the branch that builds the sample cells. One entry
// must keep it, because RefreshMission dereferences both pointers in _MissionCells without a
// check.
constexpr PageText kPages[UIEventTutorial::kPageCount] = {
    {"event/help_board", "EventHelp/Page1_T", "EventHelp/Page1_Exp"},
    {"event/help_germs", "EventHelp/Page2_T", "EventHelp/Page2_Exp"},
    {nullptr, "EventHelp/Page3_T", "EventHelp/Page3_Exp"},
};

EventSaveData& Event() { return GameDataManager::getInstance()._EventSaveData; }

}  // namespace

UIEventTutorial::UIEventTutorial()
    : UIPanel(ePanelId::EventTutorial), window_(Kit::AddWindow(node(), kWindow, "EventHelp/Title", Tone::Violet)) {
  Node& body = window_.body;
  const float top = body.Size().y / 2;
  for (int page = 0; page < kPageCount; ++page) {
    Node& canvas = body.AddChild(Format("Page{0}", page + 1)).Fill();
    const PageText& text = kPages[page];
    Kit::AddLabel(canvas, "Heading", kHeading, {0, top - 40}, {kWindow.x - 120, 70}, text.heading);
    if (text.picture) {
      Kit::AddPicture(canvas, "Picture", text.picture, {0, top - 330}, kPicture);
      Kit::AddLabel(canvas, "Text", kBody, {0, top - 770}, {kWindow.x - 140, 300}, text.body);
    } else {
      Kit::AddLabel(canvas, "Text", kBody, {0, top - 200}, {kWindow.x - 140, 230}, text.body);
      // The samples only show: their row swallows touches, so that no claim or go-to can be pressed.
      Node& samples = canvas.AddChild("Samples", {0, top - 560}, {kWindow.x - 100, 460});
      samples.Add<Blocker>();
      // The offsets put the completed sample at y = 112 and the one in progress at 112 - 232 =
      // -120.
      for (int i = 0; i < 2; ++i) {
        UIEventMissionCell& cell =
            samples.AddChild(Format("Sample{0}", i + 1), {0, 112 - 232.f * i}).Add<UIEventMissionCell>();
        cell.node().Scaled(kSampleScale);
        cell.node().interactable = false;
        _MissionCells[i] = &cell;
      }
    }
    // Measured from the body's bottom edge: half the button's height, 62, plus a margin of 10 puts
    // the centre 72 above it.
    const float buttonsY = -body.Size().y / 2 + kPageButton.y / 2 + 10;
    if (page > 0) {
      Kit::AddButton(canvas, "Prev", Tone::Sky, {-200, buttonsY}, kPageButton, "EventHelp/Prev")
          .SetListener([this, page] { SetActivePanel(page - 1); });
    }
    const bool isLast = page + 1 == kPageCount;
    Kit::AddButton(canvas, isLast ? "Done" : "Next", isLast ? Tone::Sun : Tone::Mint, {200, buttonsY}, kPageButton,
                   isLast ? "EventHelp/Done" : "EventHelp/Next")
        .SetListener([this, page, isLast] { isLast ? DeviceBackPublic() : SetActivePanel(page + 1); });
    // The page's dots.
    for (int dot = 0; dot < kPageCount; ++dot) {
      // With three pages, (dot - 1) * 44 gives -44, 0 and 44, a centred row; another page count
      // needs another offset.
      canvas.AddChild(Format("Dot{0}", dot + 1), {(dot - 1) * 44.f, buttonsY + 104}, {26, 26})
          .Add<Image>(dot == page ? Palette::Violet : Palette::Grey, 13);
    }
    _TutorialCanvas.push_back(&canvas);
  }
}

void UIEventTutorial::Initialize() {
  window_.close.SetListener([this] { DeviceBackPublic(); });
  window_.dim.SetListener([this] { DeviceBackPublic(); });
}

void UIEventTutorial::OpenPanel() {
  UIPanel::OpenPanel();
  // Refreshed at each opening, since the fallback in SampleRow depends on the season current at
  // that moment.
  RefreshMission();
  SetActivePanel(0);
}

// The sample's row; a table without it lends the season's first row of the same kind.
const EventSurgeryMissionData* UIEventTutorial::SampleRow(int index) {
  const auto& rows = DataManager::getInstance()._DicEventSurgeryMissionData;
  if (const EventSurgeryMissionData* row = rows.Find(index)) return row;
  // The kind is the last two digits of the thousands: 302001 / 1000 = 302, and 302 % 100 = 2. In
  // the same way 303001 gives 3.
  const int season = Event().CurrentEventSeason, kind = index / 1000 % 100;
  for (const auto& [key, row] : rows) {
    if (row.Season == season && row.GetIndexType() == kind) return &row;
  }
  return nullptr;
}

void UIEventTutorial::RefreshMission() {
  const int indexes[2] = {kSampleCompleteIndex, kSampleProgressIndex};
  for (int i = 0; i < 2; ++i) {
    const EventSurgeryMissionData* row = SampleRow(indexes[i]);
    _MissionCells[i]->node().SetShown(row != nullptr);
    if (!row) continue;
    EventMissionSaveData sample(eMissionType::EventMission, *row);
    // The first sample is shown as complete. The second is cut down to a whole number: a Condition
    // of 10 gives 3, and one of 3 or less gives 0.
    sample.AchieveValue = i == 0 ? row->Condition : static_cast<int>(static_cast<float>(row->Condition) * kSampleShare);
    // A sample pays nothing: it shows the row's reward but is no record of the day.
    _MissionCells[i]->SetSampleCell(sample, row->Reward_0());
  }
}

void UIEventTutorial::SetActivePanel(int index) {
  SetActivePanel(index, true);
  // Set as soon as the last page is selected, without waiting for its fade. It is compared with
  // the index as passed in, before the other overload clamps it.
  if (index + 1 == kPageCount && !Event().IsActiveTutorial) Event().IsActiveTutorial = true;
}

void UIEventTutorial::SetActivePanel(int index, bool isSmooth) {
  index = std::clamp(index, 0, kPageCount - 1);
  _SelectCanvas = index;
  for (int page = 0; page < kPageCount; ++page) {
    Node& canvas = *_TutorialCanvas[page];
    // A fade still running from a quick page turn has to go first: an old fade-out would end by
    // hiding a page that has been selected again.
    KillTweens(canvas);
    if (!isSmooth) {
      canvas.SetShown(page == index);
      canvas.alpha = page == index ? 1 : 0;
      canvas.interactable = page == index;
      continue;
    }
    if (page == index) {
      canvas.Show();
      canvas.alpha = 0;
      // Buttons stay dead until the fade-in ends, so a second tap during the cross-fade cannot
      // turn another page.
      canvas.interactable = false;
      FadeTo(canvas, 1, FadeTime).Unscaled().OnComplete([&canvas] { canvas.interactable = true; });
    } else if (canvas.IsShownSelf()) {
      canvas.alpha = 1;
      canvas.interactable = false;
      FadeTo(canvas, 0, FadeTime).Unscaled().OnComplete([&canvas] { canvas.Hide(); });
    }
  }
}

// Returns true only when the panel is closed; a refused Back and a turned page both return false.
// On a first reading from page 0, two Backs lead to page 2, which sets the flag, and the third
// closes.
bool UIEventTutorial::DeviceBack() {
  if (!IsDeviceBackAble()) return false;
  if (Event().IsActiveTutorial) {
    UIManager::getInstance().ReturnAddedPanel();
    return true;
  }
  SetActivePanel(_SelectCanvas + 1);
  return false;
}

}  // namespace pellido
