/*
 * Plays clips on several tracks and draws the resulting figure. Each tick advances every track,
 * starts queued entries and then emits events; drawing changes no track and computes the pose
 * afresh from the tracks' elapsed times. Pose lays the tracks over the resting values from the
 * lowest up, then chains each part's transform to its parent's. The data and skin are borrowed
 * pointers, so changing the data also resets the tracks and the skin.
 */
#include "engine/anim/skeleton.h"

#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace engine {

Skeleton::Skeleton(std::string_view key, float figureScale) : unitScale(figureScale) {
  SetData(key);
  SetTicking(true);
}

void Skeleton::SetData(std::string_view key) {
  if (key.empty()) {
    data_ = nullptr;
    return ClearTracks();
  }
  SetData(SkeletonData::Get(key));
}

void Skeleton::SetData(const SkeletonData& data) {
  data_ = &data;
  ClearTracks();
  // Must follow the assignment of data_, which the lookup uses. It also replaces skin_, which may
  // still point into the former data.
  SetSkin("default");
}

void Skeleton::SetSkin(std::string_view name) {
  if (!HasSkin(name)) throw std::invalid_argument(node().Path() + " has no skin " + std::string(name));
  skin_ = &data_->skins.find(name)->second;
  skinName_ = name;
}

const Clip& Skeleton::ClipNamed(std::string_view name) const {
  if (!HasAnimation(name)) throw std::invalid_argument(node().Path() + " has no animation " + std::string(name));
  return data_->animations.find(name)->second;
}

void Skeleton::Play(int track, std::string_view animation, bool loop, float mix) {
  // A figure's very first animation has nothing to blend from.
  const bool isFirst = track == 0 && !tracks_[0].current.clip;
  Begin(track, {&ClipNamed(animation), loop, isFirst ? 0 : mix});
  tracks_[track].queue.clear();
}

// An empty track may still be fading out. A nonzero mix leaves that fade alone instead of
// restarting it, while a mix of 0 cuts it short.
void Skeleton::ClearTrack(int track, float mix) {
  if (tracks_.at(track).current.clip || mix == 0) Begin(track, {nullptr, false, mix});
  tracks_[track].queue.clear();
}

void Skeleton::Queue(int track, std::string_view animation, bool loop, float mix) {
  Enqueue(track, {&ClipNamed(animation), loop, mix});
}

void Skeleton::Enqueue(int track, Entry entry) {
  if (!tracks_.at(track).current.clip && tracks_[track].queue.empty()) return Begin(track, entry);
  tracks_[track].queue.push_back(entry);
}

// The outgoing entry keeps its elapsed time and goes on advancing while it is blended out. Only
// one is kept, so a change in mid-blend drops the older entry.
void Skeleton::Begin(int track, Entry entry) {
  tracks_.at(track).previous = std::exchange(tracks_.at(track).current, entry);
}

std::string_view Skeleton::Current(int track) const {
  const Clip* clip = tracks_.at(track).current.clip;
  return clip ? std::string_view(clip->name) : std::string_view();
}

void Skeleton::OnTick() {
  for (int index = 0; index < kTrackCount; ++index) Advance(index, Time().Delta(unscaledTime) * speed);
}

void Skeleton::Advance(int index, float seconds) {
  Track& track = tracks_[index];
  // A copy, because the hand-over below and the listeners may both replace track.current, while
  // the events still belong to what played during this tick.
  const Entry playing = track.current;
  const float from = playing.elapsed, to = from + seconds;
  track.current.elapsed = to;
  track.previous.elapsed += seconds;

  const float duration = playing.clip ? playing.clip->duration : 0;
  // A looping clip hands over at the end of its current lap: with duration 1 and from at 2.3, end
  // is 3.
  const float end = playing.loop && duration > 0 ? (std::floor(from / duration) + 1) * duration : duration;
  if (to >= end && !track.queue.empty()) {
    Begin(index, track.queue.front());
    track.queue.pop_front();
  }
  // Listeners come last, as they may change the tracks.
  if (!playing.clip) return;
  for (const ClipEvent* event : playing.clip->EventsBetween(from, to, playing.loop)) onEvent.Emit(*event);
  // from < end holds on the tick that crosses the end, not on later ones. from == 0 lets a clip of
  // zero length finish too.
  if (!playing.loop && to >= end && (from < end || from == 0)) onFinished.Emit(index, playing.clip->name);
}

void Skeleton::Apply(const Entry& entry, std::vector<PartPose>& pose) {
  if (!entry.clip) return;
  const float time = entry.clip->TimeWithin(entry.elapsed, entry.loop);
  for (const Channel& channel : entry.clip->channels) {
    // Sprite has no slot in the float array, whose size is Property::Sprite, so it must not reach
    // the branch below.
    if (channel.property == Property::Sprite) {
      pose[channel.target].sprite = &channel.KeyAt(time).sprite;
    } else {
      pose[channel.target][channel.property] = channel.ValueAt(time);
    }
  }
}

std::vector<Skeleton::PartPose> Skeleton::Pose() const {
  using enum Property;
  std::vector<PartPose> pose;
  for (const SkeletonData::Part& part : data_->parts) {
    PartPose& rest = pose.emplace_back(PartPose{{}, &part.sprite, {}});
    rest[ScaleX] = rest[ScaleY] = rest[Shown] = 1;
    rest[Alpha] = part.alpha;
  }

  for (const Track& track : tracks_) {
    // With a mix of 0 this is false, which also keeps the division below from dividing by zero.
    const bool isMixing = track.current.elapsed < track.current.mix;
    // The starting point is the pose of the lower tracks, so a track without a clip fades back to
    // them.
    std::vector<PartPose> before = isMixing ? pose : std::vector<PartPose>();
    Apply(track.current, pose);
    if (!isMixing) continue;
    Apply(track.previous, before);
    for (size_t part = 0; part < pose.size(); ++part) {
      for (size_t i = 0; i < pose[part].values.size(); ++i) {
        // At 0.025 s into a mix of 0.1 s, a value going from 0 to 8 stands at 2. Sprites are not
        // blended: the current entry's choice shows at once.
        pose[part].values[i] =
            Lerp(before[part].values[i], pose[part].values[i], track.current.elapsed / track.current.mix);
      }
    }
  }

  // Parents come earlier in the list, so their transform and alpha are already final here. Alpha
  // multiplies down the chain: 0.5 under 0.5 gives 0.25, and a part with shown at 0 hides its
  // descendants too.
  for (size_t i = 0; i < pose.size(); ++i) {
    const SkeletonData::Part& part = data_->parts[i];
    PartPose& p = pose[i];
    const Affine parent = part.parent < 0 ? Affine::From({}, 0, {unitScale, unitScale}) : pose[part.parent].transform;
    p.transform = parent * Affine::From(part.position + Vec2{p[X], p[Y]}, part.rotation + p[Rotation],
                                        part.scale * Vec2{p[ScaleX], p[ScaleY]});
    p[Alpha] *= p[Shown] * (part.parent < 0 ? 1 : pose[part.parent][Alpha]);
  }
  return pose;
}

Vec2 Skeleton::PartPosition(std::string_view part) const {
  if (!data_) return {};
  // Computes the whole pose for one part. An unknown name gives an index past the end, and at()
  // then throws std::out_of_range.
  return Pose()
      .at(std::find(data_->partNames.begin(), data_->partNames.end(), part) - data_->partNames.begin())
      .transform.origin;
}

void Skeleton::Draw(Painter& painter) const {
  if (!data_) return;
  std::vector<PartPose> pose = Pose();
  const Affine figure = painter.transform;
  for (const int index : data_->drawOrder) {
    PartPose& part = pose[index];
    const Sprite* sprite = skin_->at(*part.sprite);
    if (!sprite) continue;
    // Built from the saved figure transform, since the painter's own still holds the previous
    // part's.
    painter.transform = figure * part.transform;
    painter.DrawFlashed(*sprite, sprite->RectAroundPivot(), color.WithAlpha(color.a * part[Property::Alpha]),
                        std::max(flash, part[Property::Flash]));
  }
}

}  // namespace engine
