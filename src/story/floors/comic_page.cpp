/*
 * Builds the node tree of a comic page from its description. The layout yields slots, each panel
 * takes one, and its pieces are placed by fractions of the slot's size, so the same panel fits a
 * slot of another size. Each panel becomes a step that the scene can reveal, and the page is
 * returned hidden. Looping movements are attached as Motion components once a piece has its final
 * place. The paper and the finishing effect are built separately, under whichever parent the
 * caller gives.
 */
#include "story/floors/comic_page.h"

#include "foundation/scene_ids.h"
#include "foundation/ui/kit.h"
#include "story/scenario/ui_scenario_cut.h"

namespace pellido::comic {
namespace {

constexpr std::string_view kFrame = "story/fx/panel_frame";
constexpr std::string_view kPaper = "story/backdrops/page_paper";
constexpr std::string_view kRing = "story/fx/dive_ring";
constexpr std::string_view kCaptionPlate = "story/props/caption_plate";
constexpr Vec2 kShadowDrop{10, -12};
constexpr Color kShadow = Palette::Ink.WithAlpha(0.16f);
constexpr float kFrameCorner = 26;

// Marks move a little, so that a page that waits for a tap is not quite still.
constexpr float kBobShare = 0.025f, kBobPeriod = 1.6f;
constexpr float kPulseGrowth = 0.08f, kPulsePeriod = 0.9f;
constexpr float kSwayDegrees = 6, kSwayPeriod = 2.2f;
constexpr float kSpinSpeed = 40;

// The ring is 900 wide before scaling, so it grows from 135 to 2880.
constexpr float kRingFromScale = 0.15f, kRingToScale = 3.2f, kRingSeconds = 1.4f;

const TextStyle kWritingStyle = TextStyles::Heading.Sized(40).Wrapped();

// Swings about upright: with 6 degrees and a period of 2.2 seconds the rotation is 6 at 0.55 s, 0
// at 1.1 s and -6 at 1.65 s.
Motion::Pose Sway(float degrees, float period) {
  return
      [degrees, period](Node& node, float seconds) { node.rotation = degrees * std::sin(seconds * 2 * kPi / period); };
}

// Call it after the node is placed and turned, since Bob and Sway read the position and rotation
// at this moment. Bob's travel is a share of the panel's height: 20 in a panel 800 high.
void AddMove(Node& node, Piece::Move move, float panelHeight) {
  switch (move) {
    case Piece::Move::None: break;
    case Piece::Move::Bob: node.Add<Motion>(Motion::Bob(node.position, kBobShare * panelHeight, kBobPeriod)); break;
    case Piece::Move::Pulse: node.Add<Motion>(Motion::Pulse(kPulseGrowth, kPulsePeriod)); break;
    case Piece::Move::Sway: node.Add<Motion>(Sway(kSwayDegrees + node.rotation, kSwayPeriod)); break;
    case Piece::Move::Spin: node.Add<Motion>(Motion::Spin(kSpinSpeed)); break;
  }
}

// The backdrop is scaled to cover the panel, keeping its proportions; the panel clips what sticks out.
void AddBackdrop(Node& content, std::string_view key, Color tint, Vec2 size) {
  const Sprite& sprite = *GetSprite(key);
  // The larger ratio wins. A 400x300 sprite in a 600x600 panel has ratios 1.5 and 2, so it is
  // drawn at 800x600 and loses 200 of its width; the smaller ratio would leave a gap.
  const float cover = std::max(size.x / sprite.size.x, size.y / sprite.size.y);
  Image& backdrop = Kit::AddPicture(content, "Backdrop", key, {}, sprite.size * cover);
  backdrop.color = tint;
}

void AddPiece(Node& content, const Piece& piece, Vec2 size, int index) {
  // Fractions of the panel become units: at {0.25, -0.5} in an 800x600 panel gives {200, -300}.
  const Vec2 place{piece.at.x * size.x, piece.at.y * size.y};
  const float height = piece.height * size.y;
  const std::string name = "Piece" + std::to_string(index);
  Node* node = nullptr;
  switch (piece.kind) {
    case Piece::Kind::Picture: {
      const Sprite& sprite = *GetSprite(piece.name);
      // Only the height is given, and the width follows the sprite: 300x200 drawn 400 high is 600
      // wide.
      const Vec2 pictureSize{sprite.size.x * height / sprite.size.y, height};
      Image& image = Kit::AddPicture(content, name, piece.name, place, pictureSize);
      image.color = piece.tint;
      node = &image.node();
      // With the pivot at the bottom, the piece's place is where it stands, and a turn tilts it
      // about its foot.
      if (piece.standing) node->pivot = Anchor::Bottom;
      break;
    }
    case Piece::Kind::Figure: {
      // A skeleton is sized by scale instead of a box, so the wanted height is divided by the
      // figure's own. For this kind, piece.name is the animation, played in a loop.
      Skeleton& figure = content.AddChild(name, place).Add<Skeleton>("pellido", height / kFigureHeight);
      figure.Play(0, piece.name, true);
      figure.color = piece.tint;
      node = &figure.node();
      break;
    }
    case Piece::Kind::Text: {
      const Vec2 box{piece.box.x * size.x, piece.box.y * size.y};
      Node& holder = content.AddChild(name, place, box);
      if (piece.plate) Kit::AddPicture(holder, "Plate", kCaptionPlate, {}, box).mode = Image::Mode::Stretch;
      // The plate fills the box and the writing is kept smaller by 40 across and 28 down. Without
      // a plate the writing has the whole box.
      const Vec2 inset = piece.plate ? Vec2{40, 28} : Vec2{};
      // No words are set here; the label's name carries the line number, as in "Text_3", by which
      // it can be found and filled.
      Kit::AddLabel(holder, "Text_" + std::to_string(piece.line), kWritingStyle, {}, box - inset);
      node = &holder;
      break;
    }
  }
  node->rotation = piece.turn;
  if (piece.flip) node->scale.x = -1;
  AddMove(*node, piece.move, size.y);
}

// Shadow and frame are children of the holder, not of the clipped content, because both reach past
// the slot's edge. The order of adding puts the shadow beneath the pieces and the frame over them.
Node& AddPanel(Node& page, const Panel& panel, Rect slot, int number) {
  Node& holder = page.AddChild("Panel" + std::to_string(number), slot.Centre(), slot.Size());
  // A soft ground shadow under each panel, as under every card of the game.
  Kit::AddPicture(holder, "Shadow", Shapes::Rounded, kShadowDrop, slot.Size()).color = kShadow;
  Node& content = holder.AddChild("Content", {}, slot.Size());
  content.clipsChildren = true;
  if (!panel.backdrop.empty()) AddBackdrop(content, panel.backdrop, panel.tint, slot.Size());
  for (size_t i = 0; i < panel.pieces.size(); ++i) AddPiece(content, panel.pieces[i], slot.Size(), static_cast<int>(i));
  // The frame is 13 larger than the slot each way, so its border overlaps the panel's edge.
  Image& frame = Kit::AddPicture(holder, "Frame", kFrame, {}, slot.Size() + Vec2{kFrameCorner, kFrameCorner} * 0.5f);
  frame.mode = Image::Mode::Stretch;
  if (!panel.banner.empty()) {
    // The banner is the first child of the step's object, so that the scene can slide it; its own order draws it
    // over the panel, and it crosses the whole screen unclipped.
    Node& banner = holder.AddChild("Banner", {}, {slot.Size().x, slot.Size().y * 0.34f});
    Kit::AddRibbon(banner, "Ribbon", Tone::Sun, {}, slot.Size().x * 0.92f, panel.banner);
    banner.sortingOrder = CanvasOrder::StoryStage + 1;
    banner.SetSiblingIndex(0);
  }
  return holder;
}

}  // namespace

// The order of the returned slots is what Panel::slot indexes: top to bottom, and left to right
// within a row. With a height of 1000 and a gutter of 20, half rows are 490 high and third rows
// 320.
std::vector<Rect> Slots(Layout layout) {
  const Rect area = kPageArea;
  const float w = area.Size().x, h = area.Size().y, g = kGutter;
  const float halfW = (w - g) / 2, halfH = (h - g) / 2, thirdH = (h - 2 * g) / 3;
  // Takes the top edge and measures downward, because y grows upward while the rows are listed
  // from the top.
  const auto band = [&](float top, float height, float left, float width) {
    return Rect{{left, top - height}, {left + width, top}};
  };
  const float top = area.max.y, left = area.min.x, right = left + halfW + g;
  switch (layout) {
    case Layout::One: return {area};
    case Layout::Two: return {band(top, halfH, left, w), band(top - halfH - g, halfH, left, w)};
    case Layout::Three:
      return {band(top, thirdH, left, w), band(top - thirdH - g, thirdH, left, w),
              band(top - 2 * (thirdH + g), thirdH, left, w)};
    case Layout::WideTwo:
      return {band(top, halfH, left, w), band(top - halfH - g, halfH, left, halfW),
              band(top - halfH - g, halfH, right, halfW)};
    case Layout::TwoWide:
      return {band(top, halfH, left, halfW), band(top, halfH, right, halfW), band(top - halfH - g, halfH, left, w)};
    case Layout::Four:
      return {band(top, halfH, left, halfW), band(top, halfH, right, halfW), band(top - halfH - g, halfH, left, halfW),
              band(top - halfH - g, halfH, right, halfW)};
  }
  // Reached only by a value that the switch does not name; it gets the whole area as one slot.
  return {area};
}

ComposedPage ComposePage(Node& parent, const Page& page, int number) {
  Node& pageNode = parent.AddChild("Page" + std::to_string(number)).Fill();
  const std::vector<Rect> slots = Slots(page.layout);
  ComposedPage composed{&pageNode, {}};
  int nextSlot = 0;
  for (size_t i = 0; i < page.panels.size(); ++i) {
    const Panel& panel = page.panels[i];
    // A negative slot means the one after the highest used so far: slots -1, 2, -1 become 0, 2, 3.
    // An explicit slot may repeat an earlier one, which lays a later step over the same place, and
    // a lower one does not move the count back.
    const int slot = panel.slot >= 0 ? panel.slot : nextSlot;
    nextSlot = std::max(nextSlot, slot + 1);
    if (slot >= static_cast<int>(slots.size())) {
      // Stops here rather than index past the slots. The panel number in the message counts from
      // 0.
      throw FatalError(Format("Story page {0}: panel {1} has no place in its layout", number, i));
    }
    Node& panelNode = AddPanel(pageNode, panel, slots[slot], static_cast<int>(i));
    // One step per panel, in the order of the page's panels and not of their slots.
    composed.steps.push_back(&panelNode.Add<UIScenarioCut>(&panelNode, panel.fade));
  }
  pageNode.Hide();
  return composed;
}

Node& AddPaper(Node& parent) {
  Node& paper = parent.AddChild("Paper").Fill();
  Image& image = paper.Add<Image>(kPaper);
  image.mode = Image::Mode::Tile;
  return paper;
}

Node& AddFinishEffect(Node& parent) {
  Node& effect = parent.AddChild("FinishEffect").Fill();
  Node& ring = Kit::AddPicture(effect, "Ring", kRing, kPageArea.Centre(), {900, 900}).node();
  ring.Add<Motion>([](Node& node, float seconds) {
    // Held at 1 after 1.4 seconds, where alpha is 0, so the ring stays invisible without being
    // removed. Halfway, at 0.7 s, alpha is still 0.75 and the turn is -60 degrees.
    const float t = std::min(seconds / kRingSeconds, 1.0f);
    node.scale = Vec2{1, 1} * Lerp(kRingFromScale, kRingToScale, Evaluate(Ease::OutCubic, t));
    node.alpha = 1 - t * t;
    node.rotation = -120 * t;
  });
  Kit::AddSparkles(effect, kPageArea.Centre(), {700, 700}, 24);
  // Returned hidden, like a composed page, so the caller decides when it shows.
  effect.Hide();
  return effect;
}

}  // namespace pellido::comic
