/*
 * Builds a figure from JSON and caches it by key. Parts are read first, so that clip targets
 * resolve to part indices; skins come last, because they need the sprite names used by both the
 * parts and the animations. Each skin ends up as a full table from sprite name to picture, so
 * drawing needs a single lookup.
 */
#include "engine/anim/skeleton_data.h"

#include <numeric>

#include "engine/core/json_asset.h"

namespace engine {
namespace {

void ReadParts(const Json& json, SkeletonData& data) {
  std::vector<float> depths;
  for (const Json& each : json.at("parts")) {
    SkeletonData::Part& part = data.parts.emplace_back();
    if (each.contains("parent")) {
      // The part's own name is added only further down, so a part can name neither itself nor a
      // later one as its parent. Pose relies on this order.
      const auto parent = std::find(data.partNames.begin(), data.partNames.end(), each["parent"].get<std::string>());
      if (parent == data.partNames.end()) throw std::runtime_error("no earlier part is named " + each["parent"].dump());
      part.parent = static_cast<int>(parent - data.partNames.begin());
    }
    const float scale = each.value("scale", 1.f);
    part.position = {each.value("x", 0.f), each.value("y", 0.f)};
    part.scale = {each.value("scaleX", scale), each.value("scaleY", scale)};
    part.rotation = each.value("rotation", 0.f);
    part.alpha = each.value("alpha", 1.f);
    part.sprite = each.value("sprite", "");
    data.partNames.push_back(each.at("name"));
    depths.push_back(each.value("z", 0.f));
  }
  data.drawOrder.resize(data.parts.size());
  std::iota(data.drawOrder.begin(), data.drawOrder.end(), 0);
  // Sorts indices rather than parts, as parents and channels refer to parts by position. Equal
  // depths keep file order.
  std::stable_sort(data.drawOrder.begin(), data.drawOrder.end(), [&](int a, int b) { return depths[a] < depths[b]; });
}

void ReadSkins(const Json& json, SkeletonData& data) {
  // Starts with every sprite name standing for itself.
  Json plain = Json::object();
  for (const SkeletonData::Part& part : data.parts) plain[part.sprite] = part.sprite;
  for (const auto& [name, clip] : data.animations) {
    for (const Channel& channel : clip.channels) {
      for (const Channel::Key& key : channel.keys) plain[key.sprite] = key.sprite;
    }
  }
  Json skins = json.value("skins", Json::object());
  plain.update(skins.value("default", Json::object()));
  // The default's changes are already merged into plain, which every skin starts from, so it has
  // none left to apply. Creating the entry also ensures that a "default" skin exists.
  skins["default"] = Json::object();

  const std::string folder = json.value("folder", "");
  for (const auto& [name, changes] : skins.items()) {
    Json pictures = plain;
    // With the folder "robot/" and a chef skin that maps hat to "chef/hat", chef gets
    // robot/chef/hat for hat and keeps plain's pictures for the rest.
    pictures.update(changes);
    SkeletonData::Skin& skin = data.skins[name];
    for (const auto& [sprite, picture] : pictures.items())
      skin[sprite] = picture == "" ? nullptr : GetSprite(folder + picture.get<std::string>());
  }
}

std::unique_ptr<SkeletonData> Read(const Json& json) {
  return std::make_unique<SkeletonData>(SkeletonData::Parse(json));
}

}  // namespace

SkeletonData SkeletonData::Parse(const Json& json) {
  SkeletonData data;
  ReadParts(json, data);
  for (const auto& [name, clip] : json.at("animations").items())
    data.animations[name] = Clip::Parse(name, clip, data.partNames);
  // Clip::Parse appends targets it does not know, so a longer list means that a clip names a part
  // that does not exist. Its index would lie outside the pose.
  if (data.partNames.size() > data.parts.size()) throw std::runtime_error("no part is named " + data.partNames.back());
  ReadSkins(json, data);
  return data;
}

const SkeletonData& SkeletonData::Get(std::string_view key) {
  static Assets::Cache<SkeletonData> cache;
  return *cache.Get(key, [key] { return ReadJsonAsset("anim/" + std::string(key) + ".json", Read); });
}

}  // namespace engine
