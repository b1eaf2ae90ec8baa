// The story's comic pages, composed as data: each panel is a drawn backdrop with characters in poses, props and effect
// marks laid over it, and a page holds a few panels in a frame with gutters. Each panel is one picture step of its
// page: it fades in when its step plays.
//
// A piece is placed in shares of its panel: x and y from -0.5 (left, bottom) to 0.5 (right, top), and its height as a
// share of the panel's height; its width follows the picture. Pieces draw in the order given.
//   {"story/backdrops/clinic_inside", {Art("story/cast/haddie_sneeze", {0.2f, -0.5f}, 0.8f).Standing(),
//                                      Figure("Pellido_Proud", {-0.3f, -0.45f}, 0.5f),
//                                      Art("story/fx/burst", {0.3f, 0.2f}, 0.3f).Pulsing()}}
#pragma once

#include "foundation/ui/theme.h"

namespace pellido {
class UIScenarioAction;
}

namespace pellido::comic {

// The area the pages fill: above the speech box, below the skip control.
inline constexpr Rect kPageArea = Rect::Around({0, 200}, {1000, 1200});
inline constexpr float kGutter = 26;
inline constexpr float kPanelFadeSeconds = 0.3f;
// Pellido's figure from its feet to the top of its antenna, at scale 1.
inline constexpr float kFigureHeight = 300;

struct Piece {
  enum class Kind { Picture, Figure, Text };
  enum class Move { None, Bob, Pulse, Sway, Spin };

  Kind kind = Kind::Picture;
  std::string_view name;  // the picture's key or the figure's animation
  Vec2 at;
  float height = 0.3f;
  bool flip = false;
  float turn = 0;
  bool standing = false;  // placed by its bottom edge rather than its centre
  Move move = Move::None;
  Color tint = kWhite;
  int line = -1;  // a text piece: the line of the scene it shows, in a field named "Text_<line>"
  Vec2 box;       // a text piece's size, in shares of the panel
  bool plate = false;

  constexpr Piece Flipped() const { return With(&Piece::flip, true); }
  constexpr Piece Turned(float degrees) const { return With(&Piece::turn, degrees); }
  constexpr Piece Standing() const { return With(&Piece::standing, true); }
  constexpr Piece Moving(Move how) const { return With(&Piece::move, how); }
  constexpr Piece Bobbing() const { return Moving(Move::Bob); }
  constexpr Piece Pulsing() const { return Moving(Move::Pulse); }
  constexpr Piece Tinted(Color color) const { return With(&Piece::tint, color); }

 private:
  template <class T>
  constexpr Piece With(T Piece::*field, T value) const {
    Piece changed = *this;
    changed.*field = value;
    return changed;
  }
};

// A drawn picture: a character's pose, a prop or an effect mark.
constexpr Piece Art(std::string_view key, Vec2 at, float height) {
  return {.kind = Piece::Kind::Picture, .name = key, .at = at, .height = height};
}
// Pellido's own cut-out figure, playing one of its animations, standing on `at`.
constexpr Piece Figure(std::string_view animation, Vec2 at, float height) {
  return {.kind = Piece::Kind::Figure, .name = animation, .at = at, .height = height, .standing = true};
}
// A line of the scene written into the panel: a sign, a label or a note. With a plate it is a caption box.
constexpr Piece Writing(int line, Vec2 at, Vec2 box, bool plate = false) {
  return {.kind = Piece::Kind::Text, .at = at, .line = line, .box = box, .plate = plate};
}

struct Panel {
  std::string_view backdrop;  // drawn to cover the panel
  std::vector<Piece> pieces;
  Color tint = kWhite;  // of the backdrop: dusk, rain, a redder throat
  // The panel's place on its page; by default the next free one.
  int slot = -1;
  // A panel that ends a scene on a sliding banner: its object's first child is the banner, showing this text.
  std::string_view banner = {};
  float fade = kPanelFadeSeconds;
};

enum class Layout {
  One,      // one panel over the whole page
  Two,      // two, one above the other
  Three,    // three bands
  WideTwo,  // a wide one above two side by side
  TwoWide,  // two side by side above a wide one
  Four,     // two by two
};

struct Page {
  Layout layout = Layout::One;
  std::vector<Panel> panels;
};

// The slots of a layout, top to bottom and left to right, in page coordinates.
std::vector<Rect> Slots(Layout layout);

// Builds the page under `parent`, hidden, with one picture step per panel; returns the page's node and the steps.
struct ComposedPage {
  Node* page;
  std::vector<UIScenarioAction*> steps;
};
ComposedPage ComposePage(Node& parent, const Page& page, int number);

// The full-screen paper behind the pages.
Node& AddPaper(Node& parent);
// The effect of a before-scene's ending: a ring that opens out, through which the page gives way to the arena.
Node& AddFinishEffect(Node& parent);

}  // namespace pellido::comic
