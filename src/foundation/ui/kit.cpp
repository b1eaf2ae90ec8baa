/*
 * Assembles the game's common widgets out of nodes, pictures and text styles. Each builder hangs a
 * new child on the given parent and returns a reference to the part its caller is likely to need,
 * while the node itself lives in the tree. The larger widgets are made of the smaller ones, with
 * labels and pictures at the bottom, and children are added from back to front. Sizes and texts
 * are set here; what a button does is left to the caller.
 */
#include "foundation/ui/kit.h"

#include "foundation/ui/lobby_pattern_script.h"

namespace pellido::Kit {
namespace {

// Indexed by the numeric value of Surface, without a range check: a new surface needs its picture
// at the matching place.
constexpr std::array kSurfaces{"ui/paper", "ui/card", "ui/well", "ui/night", "ui/shade"};
constexpr float kRibbonHeight = 150;
constexpr float kWindowHeaderHeight = 124;
// The top margin of 140 clears the 124 high header by 16 units.
constexpr Edges kWindowBodyMargin{40, 140, 40, 40};
constexpr float kTapAreaShrink = 0.93f;
constexpr float kListPadding = 16;
constexpr float kBarPictureHeight = 48;

ScrollView& AddScroller(Node& parent, std::string name, Vec2 position, Vec2 size) {
  return parent.AddChild(std::move(name), position, size).Add<ScrollView>();
}

// The content grows with its cells, which gives the scroll view something to scroll; the padding
// applies to top and bottom only.
void FitToCells(Layout& layout) {
  layout.fitsHeight = true;
  layout.padding = {0, kListPadding, 0, kListPadding};
}

// Gives `track` a bar's looks and returns the node that stretches with the value.
Node& DressAsBar(Node& track, Tone tone) {
  // The pictures are drawn for a bar 48 high, so the track's size must be set before this runs. A
  // track 40 high gets a scale of 0.83 and an inset of 5.
  const float scale = track.size.y / kBarPictureHeight;
  track.Add<Image>("ui/bar_track").pictureScale = scale;
  // "Inside" carries the inset, so the fill stretches within the rim and not across the whole
  // track.
  Node& fill = track.AddChild("Inside").Fill(Edges::All(6 * scale)).AddChild("Fill");
  fill.Add<Image>(ToneSprite("bar", tone)).pictureScale = scale;
  return fill;
}

}  // namespace

// With an empty term the label stays without a translation key, and the caller supplies the text.
Text& AddLabel(Node& parent, std::string name, const TextStyle& style, Vec2 position, Vec2 size,
               std::string_view term) {
  Text& label = parent.AddChild(std::move(name), position, size).Add<Text>(style);
  return term.empty() ? label : label.SetTerm(term);
}

Image& AddPicture(Node& parent, std::string name, std::string_view key, Vec2 position, Vec2 size) {
  return parent.AddChild(std::move(name), position, size).Add<Image>(key);
}

Image& AddPlate(Node& parent, std::string name, Surface surface, Vec2 position, Vec2 size) {
  return AddPicture(parent, std::move(name), kSurfaces[static_cast<size_t>(surface)], position, size);
}

Text& AddRibbon(Node& parent, std::string name, Tone tone, Vec2 position, float width, std::string_view term) {
  Node& ribbon =
      AddPicture(parent, std::move(name), ToneSprite("ribbon", tone), position, {width, kRibbonHeight}).node();
  // What comes back is the title, not the ribbon; the ribbon is its parent node. The title is 220
  // narrower than the ribbon, so a width of 600 leaves it 380.
  return AddLabel(ribbon, "Title", TextStyles::Title, {0, 16}, {width - 220, 96}, term);
}

// Three layers from back to front: the flat colour, a faint tiled pattern and the vignette
// stretched over both.
Node& AddBackdrop(Node& parent, Color color) {
  Node& backdrop = parent.AddChild("Backdrop").Fill();
  backdrop.Add<Image>(color);
  Image& pattern = backdrop.AddChild("Pattern").Fill().Add<Image>("ui/pattern", kWhite.WithAlpha(0.06f));
  pattern.mode = Image::Mode::Tile;
  pattern.node().Add<LobbyPatternScript>(pattern);
  backdrop.AddChild("Vignette").Fill().Add<Image>("ui/vignette").mode = Image::Mode::Stretch;
  return backdrop;
}

UIButton& AddDim(Node& parent) {
  Node& dim = parent.AddChild("Dim").Fill();
  dim.Add<Image>(Palette::Dim);
  UIButton& button = dim.Add<UIButton>();
  // The dim covers the whole parent, so a tap on it gives no click sound and no haptic.
  button._IsActiveSound = button._IsActiveHaptic = false;
  return button;
}

// The dim is added first and so lies behind the frame. It is returned along with the close button,
// and neither closes anything until the caller connects it.
Window AddWindow(Node& parent, Vec2 size, std::string_view titleTerm, Tone tone) {
  UIButton& dim = AddDim(parent);
  Node& frame = AddPlate(parent, "Window", Surface::Paper, {}, size).node();
  // Keeps touches on the paper from falling through to the dim behind it.
  frame.Add<Blocker>();
  frame.Add<Motion>(Motion::PopIn(0.85f));

  Node& header = frame.AddChild("Header").Place(Anchor::Top, {}, {size.x, kWindowHeaderHeight});
  header.Add<Image>(ToneSprite("header", tone));
  // Leaves 120 units free on either side, enough for the 108 wide close button: a 900 wide window
  // has a title of 660.
  Text& title = AddLabel(header, "Title", TextStyles::Title.Sized(56), {0, 2}, {size.x - 240, 96}, titleTerm);
  Node& body = frame.AddChild("Body").Fill(kWindowBodyMargin);
  UIButton& close = AddIconButton(frame, "Close", Tone::Coral, "icon/close", {}, {108, 112});
  // Moves the button from the frame's centre to its top right corner, keeping the size it was just
  // built with.
  close.node().Place(Anchor::TopRight, {20, 24}, close.node().size);
  close._Button->touchPadding = 14;
  return {dim, frame, title, close, body};
}

ThemedButton& AddButton(Node& parent, std::string name, Tone tone, Vec2 position, Vec2 size, std::string_view term) {
  ThemedButton& button = parent.AddChild(std::move(name), position, size).Add<ThemedButton>(tone);
  if (!term.empty()) button.label.SetTerm(term);
  return button;
}

ThemedButton& AddIconButton(Node& parent, std::string name, Tone tone, std::string_view iconKey, Vec2 position,
                            Vec2 size) {
  ThemedButton& button = AddButton(parent, std::move(name), tone, position, size);
  // The icon hangs on the face and not on the button's own node, so it follows what the face does.
  // A 108 by 112 button gets an icon of about 65 by 67.
  AddPicture(button.face(), "Icon", iconKey, {}, size * 0.6f);
  return button;
}

UIButton& AddTapArea(Node& parent, std::string name, Vec2 position, Vec2 size) {
  UIButton& button = parent.AddChild(std::move(name), position, size).Add<UIButton>();
  // The face is an empty node for the caller to fill. Only what is put under it shrinks to 93% on
  // a press; anything added to the button's node directly stays still.
  button._Button->face = &button.node().AddChild("Face").Fill();
  button._Button->pressedScale = kTapAreaShrink;
  return button;
}

Tab& AddTab(Node& parent, std::string name, Vec2 position, Vec2 size, std::string_view term) {
  Tab& tab = parent.AddChild(std::move(name), position, size).Add<Tab>();
  tab.label.SetTerm(term).style.size = 42;
  return tab;
}

UISwitch& AddSwitch(Node& parent, std::string name, Vec2 position) {
  Node& track = parent.AddChild(std::move(name), position, {120, 72});
  track.Add<Image>(Palette::Mint, 36.f);
  AddPicture(track, "Rim", "ui/switch_rim", {}, {124, 76});
  // The knob starts at the positive end of its travel and is handed to UISwitch, which therefore
  // needs it built first.
  Node& knob = AddPicture(track, "Knob", "ui/knob", {UISwitch::kKnobTravel, 0}, {84, 84}).node();
  UISwitch& control = track.Add<UISwitch>(knob);
  control._Toggle->touchPadding = 24;
  return control;
}

Slider& AddSlider(Node& parent, std::string name, Vec2 position, float width) {
  Node& track = parent.AddChild(std::move(name), position, {width, 40});
  Node& fill = DressAsBar(track, Tone::Mint);
  // The knob is a sibling of the fill, so it is not stretched with it, and both share the same
  // inset area.
  Node& knob = AddPicture(*fill.parent(), "Knob", "ui/knob", {}, {76, 76}).node();
  Slider& slider = track.Add<Slider>(fill, &knob);
  // The track is only 40 high, so the extra padding makes it easier to hit.
  slider.touchPadding = 40;
  track.Add<UISlider>();
  return slider;
}

TextField& AddTextField(Node& parent, std::string name, Vec2 position, Vec2 size, std::string_view hintTerm) {
  Node& box = AddPlate(parent, std::move(name), Surface::Card, position, size).node();
  TextField& field = box.Add<TextField>(TextStyles::Heading.Aligned(Anchor::Left));
  field.placeholder().color = Palette::Grey;
  if (!hintTerm.empty()) field.placeholder().SetTerm(hintTerm);
  return field;
}

ScrollView& AddList(Node& parent, std::string name, Vec2 position, Vec2 size, float spacing) {
  ScrollView& view = AddScroller(parent, std::move(name), position, size);
  // The column sits on the scrolled content, so rows must be added to view.content() and not to
  // the view's node.
  FitToCells(view.content().Add<Column>(spacing));
  return view;
}

ScrollView& AddGrid(Node& parent, std::string name, Vec2 position, Vec2 size, int columns, Vec2 cell, Vec2 spacing) {
  ScrollView& view = AddScroller(parent, std::move(name), position, size);
  FitToCells(view.content().Add<Grid>(columns, cell, spacing));
  return view;
}

Price& AddPrice(Node& parent, std::string name, Vec2 position, float height) {
  return parent.AddChild(std::move(name), position).Add<Price>(height);
}

Image& AddItemFrame(Node& parent, std::string name, Vec2 position, Vec2 size, Color tint) {
  Image& frame = AddPicture(parent, std::move(name), "ui/item_fill", position, size);
  frame.color = tint;
  // The rim is a picture of its own so that the tint leaves its ink alone.
  Image& rim = frame.node().AddChild("Rim").Fill().Add<Image>("ui/item_rim");
  // Frames narrower than the standard item frame scale their borders down, at half the width to
  // 0.5, while wider ones stay at 1. Fill and rim share one scale so that their corners match; the
  // height plays no part.
  frame.pictureScale = rim.pictureScale = std::min(1.f, size.x / kItemFrameSize.x);
  return frame;
}

Slider& AddBar(Node& parent, std::string name, Tone tone, Vec2 position, Vec2 size) {
  Node& track = parent.AddChild(std::move(name), position, size);
  // A bar is a slider without a knob, switched off so that it shows a value but cannot be dragged.
  Slider& bar = track.Add<Slider>(DressAsBar(track, tone));
  bar.enabled = false;
  return bar;
}

Node& AddDot(Node& parent, Vec2 offset) {
  Node& dot = AddPicture(parent, "Dot", "ui/dot", offset, {48, 48}).node();
  // Both anchors on one corner keep the dot's size fixed and make `offset` count from the parent's
  // top right.
  dot.anchorMin = dot.anchorMax = Anchor::TopRight;
  // Without this a row or grid on the parent would give the dot a cell of its own.
  dot.ignoresLayout = true;
  dot.Add<Motion>(Motion::Pulse(0.08f, 1.2f));
  return dot;
}

Image& AddRays(Node& parent, Vec2 position, float diameter, Color tint) {
  Image& rays = AddPicture(parent, "Rays", "ui/rays", position, {diameter, diameter});
  rays.color = tint;
  rays.node().Add<Motion>(Motion::Spin(-14));
  return rays;
}

// Prewarming shows the area already filled at the first frame. Lives average one second, so about
// `perSecond` sparkles are visible at a time: a rate of 8 keeps about 8.
ParticleEmitter& AddSparkles(Node& parent, Vec2 position, Vec2 area, float perSecond) {
  return parent.AddChild("Sparkles", position)
      .Add<ParticleEmitter>(ParticleStyle{.sprite = "ui/sparkle",
                                          .rate = perSecond,
                                          .prewarm = true,
                                          .life = {0.7f, 1.3f},
                                          .size = {22, 50},
                                          .endScale = 0.4f,
                                          .speed = {4, 24},
                                          .area = area,
                                          .colors = {kWhite, Color::Hex(0xFFE9A8)},
                                          .fadeIn = 0.3f,
                                          .unscaledTime = true});
}

// One burst of 70 pieces, each gone after 1.6 to 2.8 seconds. It runs on unscaled time, so it
// still falls while the game's time is slowed or stopped.
ParticleEmitter& AddConfetti(Node& parent, Vec2 position) {
  return parent.AddChild("Confetti", position)
      .Add<ParticleEmitter>(
          ParticleStyle{.sprite = "ui/confetti",
                        .burst = 70,
                        .life = {1.6f, 2.8f},
                        .size = {18, 34},
                        .speed = {500, 1700},
                        .direction = {-75, 75},
                        .rotation = {0, 360},
                        .spin = {-400, 400},
                        .gravity = {0, -900},
                        .drag = 2,
                        .colors = {Palette::Mint, Palette::Coral, Palette::Sun, Palette::Sky, Palette::Violet},
                        .unscaledTime = true});
}

}  // namespace pellido::Kit
