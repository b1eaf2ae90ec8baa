// Plays a cut-out figure, in the world or on a canvas, with its origin on the node's pivot. A higher track overrides
// what it keys of the lower ones; an animation that does not loop holds its last frame. `color` tints it.
#pragma once

#include <deque>

#include "engine/anim/skeleton_data.h"
#include "engine/render/graphic.h"

namespace engine {

class Skeleton : public Graphic {
 public:
  static constexpr float kDefaultMix = 0.1f;
  static constexpr float kWorldScale = 1 / kSpriteUnitsPerWorldUnit;

  // Pass kWorldScale for a figure in the world.
  explicit Skeleton(std::string_view key = {}, float figureScale = 1);

  float unitScale;
  float speed = 1;
  float flash = 0;
  bool unscaledTime = false;

  Signal<const ClipEvent&> onEvent;
  Signal<int, const std::string&> onFinished;  // the track and name of an animation that does not loop

  // Another figure, in its default skin and resting pose. The empty key shows nothing.
  void SetData(std::string_view key);
  // The data must outlive the skeleton.
  void SetData(const SkeletonData& data);
  bool HasAnimation(std::string_view name) const { return data_ && data_->animations.contains(name); }
  bool HasSkin(std::string_view name) const { return data_ && data_->skins.contains(name); }
  float DurationOf(std::string_view animation) const { return ClipNamed(animation).duration; }

  // Unknown names throw std::invalid_argument.
  void SetSkin(std::string_view name);
  const std::string& skin() const { return skinName_; }
  // Replaces what the track plays and has queued, blending over `mix` seconds.
  void Play(int track, std::string_view animation, bool loop, float mix = kDefaultMix);
  // Follows when what is ahead of it ends, or finishes its current lap.
  void Queue(int track, std::string_view animation, bool loop, float mix = kDefaultMix);
  // Fades the track out now.
  void ClearTrack(int track, float mix = 0);
  // Back to the resting pose at once.
  void ClearTracks() { tracks_ = {}; }
  // Empty when the track plays nothing.
  std::string_view Current(int track) const;

  // Where a part is right now, in the node's space.
  Vec2 PartPosition(std::string_view part) const;

  void Draw(Painter& painter) const override;

 private:
  static constexpr int kTrackCount = 4;

  struct Entry {
    const Clip* clip = nullptr;
    bool loop = false;
    float mix = 0;
    float elapsed = 0;
  };
  struct Track {
    Entry current, previous;
    std::deque<Entry> queue;
  };
  struct PartPose {
    std::array<float, static_cast<size_t>(Property::Sprite)> values;
    const std::string* sprite;
    Affine transform;

    float& operator[](Property property) { return values[static_cast<size_t>(property)]; }
  };

  void OnTick() override;
  void Advance(int index, float seconds);
  const Clip& ClipNamed(std::string_view name) const;
  void Begin(int track, Entry entry);
  void Enqueue(int track, Entry entry);
  std::vector<PartPose> Pose() const;
  static void Apply(const Entry& entry, std::vector<PartPose>& pose);

  const SkeletonData* data_ = nullptr;
  const SkeletonData::Skin* skin_ = nullptr;
  std::string skinName_;
  std::array<Track, kTrackCount> tracks_;
};

}  // namespace engine
