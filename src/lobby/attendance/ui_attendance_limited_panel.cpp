/*
 * Builds the campaign window once, then on each showing draws the saved progress and starts a
 * routine that claims the day that is due. GetNowSeason picks the block of rows for both the
 * drawing and the claim, so the two agree on which days are on screen. They share the attendance
 * save: the routine writes the claimed index there, and RefreshAttendance reads it back to set the
 * stamps. The campaign type has to be set before the panel is shown, because everything is looked
 * up by it.
 */
#include "lobby/attendance/ui_attendance_limited_panel.h"

#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{1000, 1380};
constexpr int kColumns = 4;
constexpr float kGap = 14;
constexpr Vec2 kCell{200, 280};
constexpr int kBlock = 1000;  // an index over this is its block
constexpr std::string_view kDatePattern = "yyyy/MM/dd HH:mm:ss";
// The decorations are strips as wide as the window: balloons behind the header, stars along the foot.
constexpr Vec2 kDecoSize{900, 316};
constexpr float kDecoBackY = 400;
constexpr float kDecoFrontY = -440;

AttendanceSaveData& Attendance() { return GameDataManager::getInstance()._AttendanceData; }

// The theme's layers lie under everything else on the window's body.
UIAttendanceLimitedView BuildView(Node& root) {
  Kit::Window window = Kit::AddWindow(root, kWindow, "Meta/AttendanceLimited_Title", Tone::Violet);
  Node& body = window.body;
  Node& theme = body.AddChild("Theme").Fill({-30, -30, -30, -10});
  Image& background = theme.Add<Image>(Shapes::Rounded);
  Image& pattern = theme.AddChild("Pattern").Fill().Add<Image>("ui/pattern");
  pattern.mode = Image::Mode::Tile;
  Image& gradient =
      theme.AddChild("Gradient").Place(Anchor::Top, {}, {kWindow.x - 20, 420}).Add<Image>(Shapes::Rounded);
  Image& bottom = theme.AddChild("Bottom").Place(Anchor::Bottom, {}, {kWindow.x - 20, 200}).Add<Image>(Shapes::Rounded);
  // The decorations of both themes are built here, and RefreshTheme later shows those of the
  // current one.
  std::vector<Node*> decoBack, decoFront;
  for (int i = 0; i < UIAttendanceLimitedPanel::kThemeCount; ++i) {
    Image& back = Kit::AddPicture(theme, "DecoBack" + std::to_string(i), "lobby/deco_back_" + std::to_string(i),
                                  {0, kDecoBackY}, kDecoSize);
    back.node().alpha = 0.6f;
    decoBack.push_back(&back.node());
  }
  Image& pellido = Kit::AddPicture(body, "Pellido", "lobby/host_0", {-300, 360}, {260, 260});
  pellido.node().Add<Motion>(Motion::Bob(pellido.node().position, 10, 3));
  Image& title = Kit::AddPicture(body, "Banner", "lobby/banner_0", {90, 430}, {700, 150});
  // The campaign's name rides on its banner; the timer runs below the companion's feet.
  Text& name = Kit::AddLabel(title.node(), "Name", TextStyles::Title.Sized(52), {0, 12}, {500, 80});
  Text& timer =
      Kit::AddLabel(body, "Timer", TextStyles::Caption.Sized(34).Aligned(Anchor::Centre), {0, 200}, {900, 50});
  timer.color = Palette::Ink;
  // Seven days in four columns make rows of four and three: 4 * (200 + 14) - 14 = 842 wide and 2 *
  // 280 + 14 = 574 high.
  Node& grid = body.AddChild("Days", {0, -180}, {kColumns * (kCell.x + kGap) - kGap, 2 * kCell.y + kGap});
  grid.Add<Grid>(kColumns, kCell, Vec2{kGap, kGap});
  std::vector<UIAttendanceCell*> cells;
  for (int day = 1; day <= UIAttendanceLimitedPanel::kBlockDays; ++day)
    cells.push_back(&grid.AddChild("Day" + std::to_string(day)).Add<UIAttendanceCell>(kCell));
  // Added after the days, so the front strips are drawn over them.
  for (int i = 0; i < UIAttendanceLimitedPanel::kThemeCount; ++i) {
    Image& front = Kit::AddPicture(body, "DecoFront" + std::to_string(i), "lobby/deco_front_" + std::to_string(i),
                                   {0, kDecoFrontY}, kDecoSize);
    decoFront.push_back(&front.node());
  }
  // The values are matched to the struct's fields by position. Several neighbours are Images, so
  // two swapped ones would still compile and only show on screen.
  return {window,  background, pattern, bottom,           gradient,  title,
          pellido, name,       timer,   std::move(cells), decoFront, decoBack};
}

}  // namespace

UIAttendanceLimitedPanel::UIAttendanceLimitedPanel()
    : UIPanel(ePanelId::AttendanceLimited),
      view_(BuildView(node())),
      _TitleText(view_.name),
      _TimerText(view_.timer),
      _AttendanceCells(view_.cells),
      _BackgroundImage(view_.background),
      _BackgroundImage_Pattern(view_.pattern),
      _BackgroundImage_Bottom(view_.bottom),
      _BackgroundImage_Gradient(view_.gradient),
      // Theme 0 is the clinic's spring, theme 1 the winter campaign.
      _BackgroundColor_0{Color::Hex(0xE9FBF5), Color::Hex(0xE8F1FF)},
      _BackgroundColor_1{Palette::Mint.WithAlpha(0.35f), Palette::Sky.WithAlpha(0.35f)},
      _BackgroundColor_2{Palette::Sun.WithAlpha(0.45f), Palette::Violet.WithAlpha(0.35f)},
      _TitleImage(view_.title),
      _TitleSprite{GetSprite("lobby/banner_0"), GetSprite("lobby/banner_1")},
      _PellidoImage(view_.pellido),
      _PellidoSprite{GetSprite("lobby/host_0"), GetSprite("lobby/host_1")},
      _DecoFront(view_.decoFront),
      _DecoBack(view_.decoBack) {}

void UIAttendanceLimitedPanel::Initialize() {
  view_.window.close.SetListener([this] { DeviceBackPublic(); });
  view_.window.dim.SetListener([this] { DeviceBackPublic(); });
}

void UIAttendanceLimitedPanel::OnShown() {
  RefreshAttendance();
  Start(CheckAttendanceRoutine());
}

int UIAttendanceLimitedPanel::GetNowSeason(int attendType, const std::vector<const AttendanceData*>& datas) {
  if (datas.empty()) return 0;
  AttendanceSaveData& attendance = Attendance();
  const int attended = attendance.GetAttendIndex(attendType);
  const DateTime now = ServerNow();
  const DateTime last = attendance.GetLastAttendDate(attendType);
  const int count = static_cast<int>(datas.size());
  // Position of a block's first row. It moves seven rows at a time, so the rows must come in whole
  // blocks, with a short one only at the end.
  int p = 0;
  while (true) {
    const bool isNothingClaimed = attended > -kBlock && attended < kBlock;
    if (isNothingClaimed || datas[p]->Index / kBlock == attended / kBlock) {
      // The last digit of an index is its day: 1003 is day 3 of block 1. The block stays while
      // days are left in it or when it is a short one. A finished block also stays for the rest of
      // the day of its last claim, so that the final stamp can be seen. With nothing saved, the
      // index is 0 and the first block is returned at once.
      if (attended % 10 < kBlockDays || p + kBlockDays > count || now.Date() == last.Date()) return p;
    }
    // Keeps the position inside the list, so the row read at the top of the loop exists.
    if (p + kBlockDays >= count) return p;
    p += kBlockDays;
  }
}

void UIAttendanceLimitedPanel::RefreshAttendance() {
  const int attended = Attendance().GetAttendIndex(_AttendanceType);
  const std::vector<const AttendanceData*> rows = DataManager::getInstance().GetAttendanceLimitedList(_AttendanceType);
  if (rows.empty()) return;
  const int block = GetNowSeason(_AttendanceType, rows);
  for (int i = 0; i < kBlockDays; ++i) {
    UIAttendanceCell& cell = *_AttendanceCells[i];
    // A short last block shows the days it has.
    const int at = block + i;
    cell.node().SetShown(at < static_cast<int>(rows.size()));
    if (at >= static_cast<int>(rows.size())) continue;
    cell.SetAttendance(*rows[at]);
    // Indices grow through the campaign, so one comparison stamps the claimed days: with 1003
    // saved, 1001 to 1003 are stamped and 2001 is not.
    cell.CheckAttend(attended >= rows[at]->Index);
  }
  const AttendanceData& first = *rows[block];
  if (!first.LocalKeyTitle.empty()) _TitleText.SetTerm(first.LocalKeyTitle);
  _TimerText.SetLiteral(
      Format("KST {0} ~ {1}", first.StartDate.ToString(kDatePattern), first.EndDate.ToString(kDatePattern)));
  // The block's first row sets the title, the dates and the theme for the whole window.
  RefreshTheme(first.Theme);
}

void UIAttendanceLimitedPanel::RefreshTheme(int theme) {
  // A theme outside the list takes the nearest entry: with two entries, theme 5 uses the second.
  // The list must not be empty.
  const auto pick = [theme](const auto& list) { return list[std::clamp(theme, 0, int(list.size()) - 1)]; };
  _BackgroundImage.color = pick(_BackgroundColor_0);
  _BackgroundImage_Pattern.color = pick(_BackgroundColor_1);
  _BackgroundImage_Bottom.color = pick(_BackgroundColor_1);
  _BackgroundImage_Gradient.color = pick(_BackgroundColor_2);
  _TitleImage.sprite = pick(_TitleSprite);
  _PellidoImage.sprite = pick(_PellidoSprite);
  for (size_t i = 0; i < _DecoFront.size(); ++i) _DecoFront[i]->SetShown(int(i) == theme);
  for (size_t i = 0; i < _DecoBack.size(); ++i) _DecoBack[i]->SetShown(int(i) == theme);
}

Routine UIAttendanceLimitedPanel::CheckAttendanceRoutine() {
  co_await EndOfFrame();
  const int type = _AttendanceType;
  AttendanceSaveData& attendance = Attendance();
  if (!attendance.IsAttendable(type)) co_return;
  const std::vector<const AttendanceData*> rows = DataManager::getInstance().GetAttendanceLimitedList(type);
  if (rows.empty()) co_return;

  int attended = attendance.GetAttendIndex(type);
  const auto isInBlockOf = [](int index) {
    return [index](const AttendanceData* row) { return row->Index / kBlock == index / kBlock; };
  };
  // A saved index whose block is not among the rows says nothing about this campaign, so progress
  // starts from zero. The reset goes into the save as well, because GetNowSeason below reads it
  // from there and not from the local copy.
  if (std::ranges::none_of(rows, isInBlockOf(attended))) {
    attended = 0;
    attendance.SetAttendIndex(type, 0);
  }
  const int block = GetNowSeason(type, rows);
  // The block on show is no longer that of the last claim. With blocks 1 and 2 and 1007 claimed
  // yesterday, the block starts at 2001; clearing the index makes that first row the next claim.
  if (attended != 0 && attended / kBlock != rows[block]->Index / kBlock) {
    attended = 0;
    attendance.SetAttendIndex(type, 0);
  }
  const AttendanceData* next = rows[block];
  if (attended != 0) {
    const int end = std::min(block + kBlockDays, static_cast<int>(rows.size()));
    // Finds the claimed day within the block, and the row after it is due: 1003 is found at block
    // + 2, so 1004 is claimed.
    int at = block;
    while (at < end && rows[at]->Index != attended) ++at;
    // The block's last day, or a day the block does not have: nothing is due.
    if (at + 1 >= end) {
      RefreshAttendance();
      co_return;
    }
    next = rows[at + 1];
  }
  ClaimAttendance(type, *next);
  const std::vector<Item> rewards = next->Rewards();
  // The day is already marked by now; only the reward panel waits for the sequence to end.
  co_await Until([this] { return !_IsSequence; });
  UIManager::getInstance().ProductGiveOpenRewardPanel(rewards, eGAEventId::Attendance, true, "");
  // Draws again from the save, which now holds the new index, so the claimed day gets its stamp.
  RefreshAttendance();
}

}  // namespace pellido
