#include "lobby/attendance/ui_attendance_cell.h"

#include "backend/sdk_manager.h"
#include "battle/field/object_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_reward_cell.h"

namespace pellido {
namespace {

constexpr float kDayBandHeight = 56;
constexpr float kRewardSize = 130;  // at most
constexpr float kRewardGap = 4;
constexpr Edges kRewardArea{8, kDayBandHeight + 16, 8, 8};
constexpr float kStampShare = 0.7f;
// A day's cells are too narrow for an amount in the gift's corner: four digits would cover the coin. The amount
// hangs under its gift instead, its top over the frame's empty rim, so that it takes little of the day's height.
constexpr float kAmountBand = 22;
constexpr float kAmountHeight = 36;
const TextStyle kAmount = TextStyles::Number.Sized(32).Aligned(Anchor::Centre);

Color At(const std::vector<Color>& colors, int theme) {
  if (colors.empty()) return Palette::Paper;
  return colors[std::clamp(theme, 0, static_cast<int>(colors.size()) - 1)];
}

}  // namespace

UIAttendanceCell::UIAttendanceCell(Vec2 size)
    : _BackgroundImage(Kit::AddPlate(node(), "Background", Kit::Surface::Card, {}, size)),
      _DayImage(node()
                    .AddChild("Day")
                    .Place(Anchor::Top, {0, -8}, {size.x - 16, kDayBandHeight})
                    .Add<Image>(Shapes::Rounded)),
      _DayText(Kit::AddLabel(_DayImage.node(), "Label", TextStyles::Number.Sized(34), {}, {size.x - 24, 48})),
      _ProductParent(node().AddChild("Rewards").Fill(kRewardArea)),
      _Shine(node().AddChild("Shine").Fill().Add<Shine>()),
      _AttendObject(node().AddChild("Attended").Fill()),
      // Theme 0 is the clinic's mint, theme 1 the winter campaign's sky.
      _BasicBackgroundColor{Palette::Paper, Color::Hex(0xEAF4FF)},
      _BasicDayImageColor{Palette::Mint, Palette::Sky},
      _BasicDayTextColor{Palette::Paper, Palette::Paper},
      _HighlightBackgroundColor{Color::Hex(0xFFF0C2), Color::Hex(0xFFE4F0)},
      _HighlightDayImageColor{Palette::Sun, Palette::Violet},
      _HighlightDayTextColor{Palette::Paper, Palette::Paper},  // outlined in ink, so light on either band
      rewardSize_(std::min(size.x - 24, kRewardSize)) {
  node().Sized(size);
  Column& column = _ProductParent.Add<Column>(kRewardGap);
  column.align = Anchor::Centre;
  _AttendObject.Add<Image>(Shapes::Rounded, Palette::Ink.WithAlpha(0.45f));
  // The stamp sits on the gift, a little up and to the left, so that the amount in its corner stays readable.
  const Vec2 giftCentre{0, (kRewardArea.bottom - kRewardArea.top) / 2};
  const float stamp = rewardSize_ * kStampShare;
  Kit::AddPicture(_AttendObject, "Stamp", "lobby/stamp", giftCentre + Vec2{-0.1f, 0.1f} * rewardSize_, {stamp, stamp});
  _AttendObject.Hide();
  _Shine.node().Hide();
}

void UIAttendanceCell::SetAttendance(const AttendanceData& data) {
  _DayText.SetTerm("System/Attendance_Day", data.Index % 1000);
  Utilities::ClearChildObject(_ProductParent, 0);
  // A day of two or three gifts stacks them smaller, so that they stay inside the day.
  const std::vector<Item> rewards = data.Rewards();
  const float count = float(std::max<size_t>(rewards.size(), 1));
  const float fits = (_ProductParent.Size().y - kRewardGap * (2 * count - 1)) / count - kAmountBand;
  const float side = std::min(rewardSize_, fits);
  for (size_t i = 0; i < rewards.size(); ++i) {
    UIRewardCell& cell = ObjectManager::CreateRewardItem(rewards[i], _ProductParent, 0);
    cell.node().Sized({side, side});
    // The cell decides whether its amount shows; every new use of a pooled cell shows or hides it again.
    Node& band = _ProductParent.AddChild("Amount" + std::to_string(i), {}, {_ProductParent.Size().x, kAmountBand});
    if (!cell._AmountText.node().IsShownSelf()) continue;
    Kit::AddLabel(band, "Label", kAmount, {0, kAmountBand / 2 - kAmountHeight / 2 + (kAmountHeight - kAmountBand)},
                  {_ProductParent.Size().x, kAmountHeight})
        .SetLiteral(cell._AmountText.text());
    cell.SetAmountText(false, {});  // the day shows the number below the picture
  }
  _ProductParent.RebuildLayout();
  SetColor(data.IsHighlight(), data.Theme);
  _AttendObject.Hide();
}

void UIAttendanceCell::SetColor(bool isHighlight, int theme) {
  _Shine.node().SetShown(isHighlight);
  _BackgroundImage.color = At(isHighlight ? _HighlightBackgroundColor : _BasicBackgroundColor, theme);
  _DayImage.color = At(isHighlight ? _HighlightDayImageColor : _BasicDayImageColor, theme);
  _DayText.color = At(isHighlight ? _HighlightDayTextColor : _BasicDayTextColor, theme);
}

void ClaimAttendance(int type, const AttendanceData& next) {
  AttendanceSaveData& attendance = GameDataManager::getInstance()._AttendanceData;
  attendance.SetAttendIndex(type, next.Index);
  attendance.SetLastAttendDate(type, ServerNow());
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(Format("Attendance:Attend:{0}", next.Index));
}

}  // namespace pellido
