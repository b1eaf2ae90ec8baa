/*
 * Translates between language names and text table codes, keeps the player's choice, and formats
 * table rows into readable text. The choice lives as a code in Terms() and in the preferences, and
 * turns into a name when CurrentLanguage is asked. Most formatters take their key from a matching
 * key method and pass the row's numbers to Tr; growth rows bring their whole key along.
 * RestoreLanguage has to run before any lookup that should use the remembered language.
 */
#include "foundation/data/localization.h"

#include <array>

#include "foundation/data/equipment_data.h"
#include "foundation/data/meta_data.h"
#include "foundation/data/performance_data.h"
#include "foundation/engine.h"
#include "foundation/save/equipment.h"
#include "services/preferences/preference_store.h"

namespace pellido {
namespace {

struct Language {
  std::string_view name, code;
};
// Searched by name and by code, so both must stay unique. A language that is not listed, such as
// ChineseSimplified, is reported as unsupported.
constexpr std::array kSupported{Language{GameLanguage::English, "en"}, Language{GameLanguage::Korean, "ko"},
                                Language{GameLanguage::Japanese, "ja"},
                                Language{GameLanguage::ChineseTraditional, "zh"}};

}  // namespace

// Expects a name, not a code: "Korean" is supported, "ko" is not.
bool GameLanguage::IsSupported(std::string_view language) {
  return std::ranges::any_of(kSupported, [&](const Language& supported) { return supported.name == language; });
}

// "Korean" gives "ko", while "German" is not listed and comes back unchanged. NameOf passes
// unknown codes through in the same way, so such a name survives the trip to a code and back.
std::string GameLanguage::CodeOf(std::string_view language) {
  for (const Language& supported : kSupported) {
    if (supported.name == language) return std::string(supported.code);
  }
  return std::string(language);
}

std::string GameLanguage::NameOf(std::string_view code) {
  for (const Language& supported : kSupported) {
    if (supported.code == code) return std::string(supported.name);
  }
  return std::string(code);
}

std::string Localization::CurrentLanguage() { return GameLanguage::NameOf(Terms().language()); }

namespace {
// Changing this key would leave choices already stored on devices unread.
constexpr std::string_view kLanguageKey = "CurrentLanguage";
}  // namespace

void Localization::SetCurrentLanguage(std::string_view language) {
  Terms().SetLanguage(GameLanguage::CodeOf(language));
  // Stored after the change and read back from Terms(), so the preference holds the language as
  // Terms() reports it.
  services::PlayerPrefs().SetString(kLanguageKey, Terms().language());
}

void Localization::RestoreLanguage() {
  const std::string code = services::PlayerPrefs().GetString(kLanguageKey);
  // The stored text is already a code, so it skips CodeOf.
  if (!code.empty()) Terms().SetLanguage(code);
}

// The row holds just the part below "Ability/"; the prefix is added here.
std::string Localization::PerformanceTitleKey(const PerformanceInfoData& data) {
  return "Ability/" + data.LocalKeyTitle;
}
std::string Localization::PerformanceExplainKey(const PerformanceInfoData& data) {
  return "Ability/" + data.LocalKeyExp;
}
std::string Localization::SubAbilityExplainKey(const EquipmentSubAbilityData& data) {
  return "Ability/" + data.LocalKey;
}
std::string Localization::SkinAbilityExplainKey(const SkinData& data) { return "Ability/" + data.LocalKey_Ability; }
// Built from the index alone: 1203 gives "Equipment/Equipment_1203".
std::string Localization::EquipmentNameKey(int index) { return "Equipment/Equipment_" + std::to_string(index); }

std::string Localization::GetPerformanceTitle(const PerformanceInfoData& data) { return Tr(PerformanceTitleKey(data)); }

std::string Localization::GetPerformanceExplain(const PerformanceInfoData& data) {
  return Tr(PerformanceExplainKey(data), data.Param01, data.Param02, data.Param03);
}

std::string Localization::GetGrowthAbilityExplain(const GrowthData& data) {
  // Ability01Param01 is the first number of an ordinary step's text but the third of a special
  // one's. Index 201003 is special, since 201003 % 100000 = 1003 lies in 1000 to 1999; 202003 is
  // ordinary.
  if (!data.IsSpecial()) return Tr(data.DescriptionLocalKey, data.Ability01Param01);
  return Tr(data.DescriptionLocalKey, data.AbilityDuration, data.ResetParam, data.Ability01Param01,
            data.Ability01Param02, data.Ability01Param03, data.ConditionParam01, data.ConditionParam02,
            data.ConditionParam03);
}

std::string Localization::GetSubAbilityExplain(const EquipmentSubAbilityData& data) {
  // Three shared numbers come first, then each ability's two parameters followed by its condition,
  // so ConditionParam02 is the ninth. Growth texts group all conditions at the end instead.
  return Tr(SubAbilityExplainKey(data), data.AbilityDuration, data.AbilityOverlap, data.ResetParam,
            data.Ability01Param01, data.Ability01Param02, data.ConditionParam01, data.Ability02Param01,
            data.Ability02Param02, data.ConditionParam02, data.Ability03Param01, data.Ability03Param02,
            data.ConditionParam03);
}

std::string Localization::GetSkinAbilityExplain(const SkinData& data) {
  return Tr(SkinAbilityExplainKey(data), data.Param);
}

std::string Localization::GetEquipmentName(const Equipment& equipment) { return Tr(EquipmentNameKey(equipment.Index)); }

}  // namespace pellido
