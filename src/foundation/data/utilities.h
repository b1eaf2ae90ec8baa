// Small operations that many parts of the game share: the weighted pick behind every draw, table-list helpers,
// colours and angles, clearing a list's cells, placing a tooltip and the Korean particle rule.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/processed_data.h"
#include "foundation/engine.h"

namespace pellido {

class Utilities {
 public:
  template <class T>
  struct RandomItem {
    float Percentage = 0;  // the weight
    T Item{};
  };

  // Item i has weight i; the weight list may be longer. Heavier weights come first and one draw from 0 to the total,
  // both ends included, picks the first running sum that reaches it. No items give the default value.
  template <class T>
  static T GetRandomItem(const std::vector<T>& itemList, const std::vector<float>& percentageList) {
    return GetRandomItemAt(itemList, percentageList, Rng().Range(0.f, DrawRange(itemList.size(), percentageList)));
  }
  // The total of the first `count` weights, added heaviest first as the pick walks them: added in another order, a
  // float total can end above the last running sum, and a draw of the very top would then pick nothing.
  static float DrawRange(size_t count, const std::vector<float>& percentageList) {
    std::vector<float> weights(percentageList.begin(), percentageList.begin() + std::min(count, percentageList.size()));
    std::stable_sort(weights.begin(), weights.end(), std::greater<>());
    float total = 0;
    for (float weight : weights) total += weight;
    return total;
  }
  // The same pick for a given draw.
  template <class T>
  static T GetRandomItemAt(const std::vector<T>& itemList, const std::vector<float>& percentageList, float draw) {
    std::vector<RandomItem<T>> pairs;
    for (size_t i = 0; i < itemList.size() && i < percentageList.size(); ++i)
      pairs.push_back({percentageList[i], itemList[i]});
    // Stable, so that a seed always replays the same draws.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.Percentage > b.Percentage; });
    float sum = 0;
    for (const RandomItem<T>& pair : pairs) {
      sum += pair.Percentage;
      if (sum >= draw) return pair.Item;
    }
    return T{};
  }
  template <class T>
  static T GetRandomItem(const std::vector<T>& itemList, const std::vector<int>& percentageList) {
    return GetRandomItem(itemList, std::vector<float>(percentageList.begin(), percentageList.end()));
  }

  // Values in list order under their keys. A repeated key is a table fault, so it throws.
  template <class Value, class Convert>
  static auto ToDic(const std::vector<Value>& list, Convert convert) {
    OrderedMap<std::decay_t<decltype(convert(list.front()))>, Value> dictionary;
    for (const Value& value : list) {
      if (!dictionary.Add(convert(value), value)) throw std::invalid_argument("a key is taken twice");
    }
    return dictionary;
  }
  template <IProcessedData Value>
  static auto ToDic(const std::vector<Value>& list) {
    return ToDic(list, [](const Value& value) { return value.GetKey(); });
  }

  // "3#4#7" as 3, 4, 7; the empty text as no numbers. Throws for a piece that is not a whole number.
  static std::vector<int> SplitToList(std::string_view value);
  // The same, leaving out pieces that are not whole numbers.
  static std::vector<std::optional<int>> SplitToOptionalList(std::string_view value);
  // "#RRGGBB" or "#RRGGBBAA", with or without the "#"; anything else is opaque magenta, which no picture uses.
  static Color GetColor(std::string_view hexColor);
  // Degrees, 0 straight up and counter-clockwise, not wrapped: from -270 to 90.
  static float GetAngle(Vec2 root, Vec2 current);
  // Removes every child from position minReamin on; pooled cells go back to their pool.
  static void ClearChildObject(Node& parent, int minReamin);
  // The random part of an owned equipment item's key, from the device's local clock.
  static std::string RandomKey();
  static std::string RandomKey(DateTime localNow, float draw);

  static constexpr std::string_view kObjectMarker = "을(를)", kSubjectMarker = "이(가)", kTopicMarker = "은(는)",
                                    kWithMarker = "과(와)", kCallMarker = "아(야)";
  // Resolves the five Korean particle markers by the sound before each.
  static std::string ConvertKoreaStringJongSung(std::string_view koreaString);
  static std::string ConvertKoreaStringJongSung(std::string_view koreaString, std::string_view check,
                                                std::string_view first, std::string_view second);

  // Puts a tooltip box beside its target, above it in the lower half of the screen and below it in the upper half,
  // kept inside the screen's width; the pointer, a child of the box, stays over the target.
  static void SetToolTipPosition(const Node& target, Node& tooltipContent, Node& tooltipTail);
};

// A saved list, written as {"Target":[...]}.
template <class T>
struct Serialization {
  std::vector<T> Target;

  Serialization() = default;
  explicit Serialization(std::vector<T> target) : Target(std::move(target)) {}
  const std::vector<T>& ToList() const { return Target; }
};

}  // namespace pellido
