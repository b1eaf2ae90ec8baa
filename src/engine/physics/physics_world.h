// Finds contacts on a uniform grid, pushes solids apart and sends contact events; also answers overlap queries.
// Results depend only on where the colliders are and the order in which they were shown.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/pair_set.h"

namespace engine {

class PhysicsWorld {
 public:
  void Step();

  // Snapshots of where things are right now, oldest collider first. Touching counts as overlapping.
  std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, Layers layers = kAllLayers) const;
  std::vector<Collider*> OverlapBox(Vec2 centre, Vec2 size, Layers layers = kAllLayers) const;

 private:
  friend class Collider;

  struct Body {
    Shape shape;
    Vec2 push;
    float inverseMass;
    uint32_t serial;
    Layers layer, pushesWith, listensTo;
    Collider* collider;
    bool isTrigger;
  };
  struct GridEntry {
    Rect bounds;
    int body;
    Layers layer, caresFor;
    int firstColumn, firstRow;
  };
  struct Pair {
    int first, second;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  template <class Visit>
  void ForEachShape(Layers layers, Visit visit) const;

  void GatherBodies();
  void FillGrid();
  void FindPairs();
  void PushApart();
  void SendEvents();

  std::vector<Collider*> colliders_;  // null where one was removed since the last step
  uint32_t lastSerial_ = 0;

  std::vector<Body> bodies_;
  std::vector<int> cellEnds_;
  std::vector<GridEntry> entries_;
  std::vector<Pair> candidates_, pushing_, reported_;
  PairSet touching_, wereTouching_;
};

PhysicsWorld& Physics();

}  // namespace engine
