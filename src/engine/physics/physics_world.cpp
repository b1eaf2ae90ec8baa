/*
 * Finds overlapping colliders, pushes solids apart and tells listeners about contacts. Each Step
 * copies the shown, enabled colliders into bodies_, sorts those into a wrapping grid, and narrows
 * neighbours down to the pairs that push and the pairs that are reported. Pushes work on the
 * copies and reach the nodes once at the end. Callbacks come last, when the pair lists are
 * complete, and compare this step's contacts with those of the step before to tell Enter from
 * Stay.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/app_state.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

// The grid wraps around, so a stray projectile far away costs nothing extra.
constexpr int kGridSide = 64;
constexpr float kCellsPerUnit = 1;
constexpr float kFarthest = 1e6f;

// Solids are left overlapping by this much, so that a resting pair stays in contact.
constexpr float kSlop = 0.005f;
constexpr int kPushPasses = 3;
// Share of an overlap removed per pass, and the most per pass: a pile spawned on one spot unfolds, not explodes.
constexpr float kPushShare = 0.6f;
constexpr float kMaxPush = 0.1f;

int CellOf(float coordinate) {
  // Written so that NaN lands in a cell too.
  const float bounded = coordinate > -kFarthest ? std::min(coordinate, kFarthest) : -kFarthest;
  const float scaled = bounded * kCellsPerUnit;
  const int truncated = static_cast<int>(scaled);
  // The cast rounds towards zero, so a negative fraction needs one less: -1.5 truncates to -1 and
  // lands in cell -2.
  return truncated - (scaled < static_cast<float>(truncated));
}

// The masks do the wrapping, which needs kGridSide to be a power of two: 65 becomes 1 and -1
// becomes 63.
int CellIndex(int column, int row) { return (row & (kGridSide - 1)) * kGridSide + (column & (kGridSide - 1)); }

template <class Visit>
void ForEachCell(const Rect& bounds, Visit visit) {
  // The span is capped at kGridSide cells, since a longer one would wrap round and visit a cell
  // twice.
  const int left = CellOf(bounds.min.x), right = std::min(CellOf(bounds.max.x), left + kGridSide - 1);
  const int bottom = CellOf(bounds.min.y), top = std::min(CellOf(bounds.max.y), bottom + kGridSide - 1);
  for (int y = bottom; y <= top; ++y) {
    for (int x = left; x <= right; ++x) {
      visit(CellIndex(x, y), left, bottom);
    }
  }
}

// Siblings come in runs, so remembering one parent's transform saves nearly every walk up the tree.
class ParentTransform {
 public:
  const Affine& Of(const Node& node) {
    if (node.parent() != parent_) {
      parent_ = node.parent();
      transform_ = parent_->WorldTransform();
    }
    return transform_;
  }

 private:
  const Node* parent_ = nullptr;
  Affine transform_;
};

void Notify(ContactListener& listener, Collider& other, bool isTrigger, bool isNew) {
  Guarded([&] {
    if (isTrigger) {
      isNew ? listener.OnTriggerEnter(other) : listener.OnTriggerStay(other);
    } else {
      isNew ? listener.OnCollisionEnter(other) : listener.OnCollisionStay(other);
    }
  });
}

}  // namespace

PhysicsWorld& Physics() { return AppState<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider& collider) {
  collider.slot_ = static_cast<int>(colliders_.size());
  collider.serial_ = ++lastSerial_;
  colliders_.push_back(&collider);
}

// Leaves a hole instead of erasing, so the slots of the other colliders stay right; GatherBodies
// closes the holes and renumbers. Serial 0 marks the collider as absent, as real serials start at
// 1.
void PhysicsWorld::Remove(Collider& collider) {
  colliders_[collider.slot_] = nullptr;
  collider.serial_ = 0;
}

template <class Visit>
void PhysicsWorld::ForEachShape(Layers layers, Visit visit) const {
  ParentTransform parent;
  for (Collider* collider : colliders_) {
    if (!collider || !collider->enabled || !(collider->layer & layers) || !collider->node().IsShown()) continue;
    visit(*collider, collider->ShapeUnder(parent.Of(collider->node()) * collider->node().LocalTransform()));
  }
}

// Reads the colliders and their nodes afresh, not the bodies of the last step, and includes
// triggers.
std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, Layers layers) const {
  std::vector<Collider*> hits;
  ForEachShape(layers, [&](Collider& collider, const Shape& shape) {
    if (Overlap(shape, Shape{centre, centre, radius})) hits.push_back(&collider);
  });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec2 centre, Vec2 size, Layers layers) const {
  std::vector<Collider*> hits;
  ForEachShape(layers, [&](Collider& collider, const Shape& shape) {
    if (Overlap(shape, Rect::Around(centre, size))) hits.push_back(&collider);
  });
  return hits;
}

void PhysicsWorld::Step() {
  GatherBodies();
  FindPairs();
  PushApart();
  SendEvents();
}

void PhysicsWorld::GatherBodies() {
  if (std::erase(colliders_, nullptr) > 0) {
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->slot_ = static_cast<int>(i);
  }
  bodies_.clear();
  ForEachShape(kAllLayers, [this](Collider& c, const Shape& shape) {
    // The masks settle later questions early: a trigger pushes with nothing, and a collider
    // without a listener listens to nothing, so a match on listensTo implies that a listener was
    // set. An inverse mass of 0 is immovable.
    bodies_.push_back({shape,
                       {},
                       c.mass > 0 ? 1 / c.mass : 0,
                       c.serial_,
                       c.layer,
                       c.isTrigger ? 0 : c.pushesWith,
                       c.listener ? c.listensTo : 0,
                       &c,
                       c.isTrigger});
  });
}

// A counting sort by cell, which keeps the bodies of each cell in their order.
void PhysicsWorld::FillGrid() {
  cellEnds_.assign(kGridSide * kGridSide, 0);
  for (const Body& body : bodies_) ForEachCell(body.shape.Bounds(), [this](int cell, int, int) { ++cellEnds_[cell]; });
  int total = 0;
  // Turns counts into start positions, which the filling below advances to ends: counts 2, 0, 3
  // become starts 0, 2, 2 and then ends 2, 2, 5.
  for (int& end : cellEnds_) total += std::exchange(end, total);
  entries_.resize(total);
  for (int i = 0; i < static_cast<int>(bodies_.size()); ++i) {
    const Body& body = bodies_[i];
    const Rect bounds = body.shape.Bounds();
    ForEachCell(bounds, [&](int cell, int firstColumn, int firstRow) {
      entries_[cellEnds_[cell]++] = {bounds, i, body.layer, body.pushesWith | body.listensTo, firstColumn, firstRow};
    });
  }
}

void PhysicsWorld::FindPairs() {
  pushing_.clear();
  reported_.clear();
  if (bodies_.size() < 2) return;
  FillGrid();

  // Whether two neighbours are worth a closer look is a coin toss, so they are listed without branching.
  size_t count = 0;
  int begin = 0;
  for (int cell = 0; cell < kGridSide * kGridSide; ++cell) {
    const int end = cellEnds_[cell];
    const size_t most = count + static_cast<size_t>(end - begin) * (end - begin) / 2 + 1;
    if (candidates_.size() < most) candidates_.resize(most * 2);
    // Entries of a cell are in body order, so the first of a pair is the collider shown earlier,
    // with the lower serial. That gives a contact the same key in every step.
    for (int i = begin; i + 1 < end; ++i) {
      const GridEntry a = entries_[i];
      for (int j = i + 1; j < end; ++j) {
        const GridEntry& b = entries_[j];
        // A pair that shares several cells counts only in the bottom-left one.
        const int isFirstCell =
            cell == CellIndex(std::max(a.firstColumn, b.firstColumn), std::max(a.firstRow, b.firstRow));
        const int matters = ((a.caresFor & b.layer) | (b.caresFor & a.layer)) != 0;
        // Wrapping can put distant bodies in one cell; their real bounds weed them out here.
        const int near = int{a.bounds.min.x <= b.bounds.max.x} & int{b.bounds.min.x <= a.bounds.max.x} &
                         int{a.bounds.min.y <= b.bounds.max.y} & int{b.bounds.min.y <= a.bounds.max.y};
        // Written for every pair but kept only if count moves on; otherwise the next pair
        // overwrites it. That is why the buffer needs one spare slot.
        candidates_[count] = {a.body, b.body};
        count += isFirstCell & matters & near;
      }
    }
    begin = end;
  }

  for (size_t i = 0; i < count; ++i) {
    const Pair pair = candidates_[i];
    const Body &a = bodies_[pair.first], &b = bodies_[pair.second];
    if (!Overlap(a.shape, b.shape)) continue;
    const bool pushes = (a.pushesWith & b.layer) && (b.pushesWith & a.layer);
    // Two immovable bodies are left out, as PushApart divides by the sum of the inverse masses.
    if (pushes && a.inverseMass + b.inverseMass > 0) pushing_.push_back(pair);
    const bool isHeard = (a.listensTo & b.layer) || (b.listensTo & a.layer);
    if (isHeard && (pushes || a.isTrigger || b.isTrigger)) reported_.push_back(pair);
  }
}

void PhysicsWorld::PushApart() {
  const auto move = [](Body& body, Vec2 by) {
    body.shape.a += by;
    body.shape.b += by;
    body.push += by;
  };
  for (int pass = 0; pass < kPushPasses; ++pass) {
    for (const Pair pair : pushing_) {
      Body &a = bodies_[pair.first], &b = bodies_[pair.second];
      const Vec2 gap = Gap(a.shape, b.shape);
      const float distance = gap.Length();
      // Radii of 0.5 at a distance of 0.9 give a depth of 0.095 and a push of 0.057 in this pass.
      // With masses 1 and 3, the lighter body takes three quarters of it.
      const float depth = std::max(0.f, a.shape.radius + b.shape.radius - kSlop - distance);
      // Two bodies on one spot part in a direction that differs from pair to pair.
      const Vec2 normal =
          distance > 1e-6f ? gap / distance : DirectionOf(static_cast<float>((a.serial * 137 + b.serial * 59) % 360));
      const Vec2 push = normal * (std::min(depth * kPushShare, kMaxPush) / (a.inverseMass + b.inverseMass));
      move(a, push * -a.inverseMass);
      move(b, push * b.inverseMass);
    }
  }
  ParentTransform parent;
  for (const Body& body : bodies_) {
    if (body.push == Vec2{}) continue;
    Node& node = body.collider->body ? *body.collider->body : body.collider->node();
    // The push is in world space and position is relative to the parent, hence the inverse.
    node.position += parent.Of(node).Inverse().Direction(body.push);
  }
}

void PhysicsWorld::SendEvents() {
  // The last step's contacts move to wereTouching_ before touching_ is refilled.
  std::swap(touching_, wereTouching_);
  touching_.Reset(reported_.size());
  for (const Pair pair : reported_) {
    const Body &a = bodies_[pair.first], &b = bodies_[pair.second];
    const uint64_t key = uint64_t{a.serial} << 32 | b.serial;
    touching_.Insert(key);
    const bool isNew = !wereTouching_.Contains(key);
    const bool isTrigger = a.isTrigger || b.isTrigger;
    // The second collider still hears of a contact whose first callback removed the first one.
    const auto isPresent = [](const Body& body) {
      // A removed collider has serial 0 and one shown again has a new number, so neither matches
      // its old body.
      return body.collider->serial_ == body.serial && body.collider->enabled;
    };
    if (!isPresent(a) || !isPresent(b)) continue;
    if (a.listensTo & b.layer) Notify(*a.collider->listener, *b.collider, isTrigger, isNew);
    if ((b.listensTo & a.layer) && isPresent(b)) Notify(*b.collider->listener, *a.collider, isTrigger, isNew);
  }
}

}  // namespace engine
