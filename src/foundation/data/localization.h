// The language names of the text table, and the formatters that turn table rows into the texts a player reads:
// each builds the row's term key and fills its placeholders with the row's numbers.
#pragma once

#include <string>
#include <string_view>

namespace pellido {

struct Equipment;
struct EquipmentSubAbilityData;
struct GrowthData;
struct PerformanceInfoData;
struct SkinData;

struct GameLanguage {
  static constexpr std::string_view English = "English";
  static constexpr std::string_view Korean = "Korean";
  static constexpr std::string_view Japanese = "Japanese";
  static constexpr std::string_view ChineseSimplified = "Simplified Chinese";
  static constexpr std::string_view ChineseTraditional = "Traditional Chinese";
  static constexpr std::string_view German = "German";
  static constexpr std::string_view French = "French";
  static constexpr std::string_view Spanish = "Spanish";
  static constexpr std::string_view Portuguese = "Portuguese";
  static constexpr std::string_view Italian = "Italian";

  // The four that the game offers.
  static bool IsSupported(std::string_view language);
  // The text table's code of a language ("en", "ko", "ja", "zh"); other languages keep their name as the code, and
  // their lookups fall back to English.
  static std::string CodeOf(std::string_view language);
  static std::string NameOf(std::string_view code);
};

class Localization {
 public:
  // The current language by name; a change applies to every later lookup.
  static std::string CurrentLanguage();
  // Remembered on the device, so the next launch speaks it too.
  static void SetCurrentLanguage(std::string_view language);
  // Takes up the language that an earlier launch remembered; none leaves the current one.
  static void RestoreLanguage();

  static std::string GetPerformanceTitle(const PerformanceInfoData& data);
  static std::string GetPerformanceExplain(const PerformanceInfoData& data);
  static std::string GetGrowthAbilityExplain(const GrowthData& data);
  static std::string GetSubAbilityExplain(const EquipmentSubAbilityData& data);
  static std::string GetSkinAbilityExplain(const SkinData& data);
  static std::string GetEquipmentName(const Equipment& equipment);

  // The term keys the formatters look up, for the content check.
  static std::string PerformanceTitleKey(const PerformanceInfoData& data);
  static std::string PerformanceExplainKey(const PerformanceInfoData& data);
  static std::string SubAbilityExplainKey(const EquipmentSubAbilityData& data);
  static std::string SkinAbilityExplainKey(const SkinData& data);
  static std::string EquipmentNameKey(int index);
};

}  // namespace pellido
