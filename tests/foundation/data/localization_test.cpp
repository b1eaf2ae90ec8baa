/*
 * Checks how the current language and a table row's numbers turn into the text a player reads.
 * Localization keeps the language as shared state, so a lookup depends on the SetCurrentLanguage
 * or RestoreLanguage call before it, and the preference store carries the choice from one Driver
 * to the next.
 */
#include "foundation/data/localization.h"

#include "foundation/data/equipment_data.h"
#include "foundation/data/meta_data.h"
#include "foundation/data/performance_data.h"
#include "foundation/save/equipment.h"
#include "services/preferences/preference_store.h"
#include "support/driver.h"
#include "support/temp_folder.h"

namespace pellido {
namespace {

TEST(LocalizationTest, TheChosenLanguageOutlivesTheLaunch) {
  TempFolder folder;
  {
    // This scope is the first launch; it must close before the next Driver opens the same file.
    Driver launch;
    services::OpenPreferences(folder.path() / "preferences.db");
    Localization::SetCurrentLanguage(GameLanguage::Korean);
  }
  Driver next;
  services::OpenPreferences(folder.path() / "preferences.db");
  // Opening the store alone does not apply the saved language; RestoreLanguage does.
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  Localization::RestoreLanguage();
  EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
}

TEST(LocalizationTest, RowsBecomeTextsWithTheirNumbersInPlace) {
  Driver driver;
  PerformanceInfoData perk;
  perk.LocalKeyTitle = "Perk_102001";
  perk.LocalKeyExp = "Perk_102001_Exp";
  perk.Param01 = 10;
  perk.Param02 = 99;
  EXPECT_EQ(Localization::GetPerformanceTitle(perk), "Vitamin Boost");
  EXPECT_EQ(Localization::GetPerformanceExplain(perk), "Attack +10%") << "unused values are left out";

  GrowthData line;
  line.Index = 202003;
  line.DescriptionLocalKey = "Growth/Line_2_Exp";
  line.Ability01Param01 = 2;
  line.ResetParam = 60;
  EXPECT_EQ(Localization::GetGrowthAbilityExplain(line), "Attack +2");
  GrowthData special = line;
  special.Index = 201001;
  special.DescriptionLocalKey = "Growth/Special_1_Exp";
  special.Ability01Param01 = 30;
  // A fraction keeps its decimal while whole numbers print without one: 25.5 but 30.
  special.ConditionParam01 = 25.5f;
  EXPECT_EQ(Localization::GetGrowthAbilityExplain(special), "Below 25.5% HP, recover 30% HP. Ready again after 60s.")
      << "a special step gets eight values";

  EquipmentSubAbilityData sub;
  sub.LocalKey = "SubAbility_302010";
  sub.AbilityDuration = 5;
  sub.AbilityOverlap = 3;
  sub.Ability01Param01 = 10;
  sub.ConditionParam01 = 20;
  EXPECT_EQ(Localization::GetSubAbilityExplain(sub), "Each 20 germs defeated: attack +10% for 5s, up to 3 times");

  SkinData skin;
  skin.LocalKey_Ability = "Skin_1003";
  skin.Param = 5;
  Equipment cap;
  // The index alone is enough, since the name's key is built from it.
  cap.Index = 10101;
  EXPECT_EQ(Localization::GetEquipmentName(cap), "Nurse Cap");
  EXPECT_EQ(Localization::EquipmentNameKey(10101), "Equipment/Equipment_10101");

  Localization::SetCurrentLanguage(GameLanguage::Korean);
  EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
  // The skin row is unchanged; its key now finds the Korean text, since the language is read at
  // the call.
  EXPECT_EQ(Localization::GetSkinAbilityExplain(skin), "이동 속도 +5%");
  EXPECT_EQ(Localization::GetEquipmentName(cap), "간호 모자");
  Localization::SetCurrentLanguage(GameLanguage::ChineseTraditional);
  EXPECT_EQ(Localization::GetEquipmentName(cap), "護士帽");
}

TEST(LocalizationTest, FourOfTheLanguageNamesAreOffered) {
  for (const std::string_view language :
       {GameLanguage::English, GameLanguage::Korean, GameLanguage::Japanese, GameLanguage::ChineseTraditional}) {
    EXPECT_TRUE(GameLanguage::IsSupported(language));
    // A name has to survive the way to its code and back.
    EXPECT_EQ(GameLanguage::NameOf(GameLanguage::CodeOf(language)), language);
  }
  EXPECT_FALSE(GameLanguage::IsSupported(GameLanguage::ChineseSimplified));
  // Names match by case, so the lower-case form is refused. Simplified Chinese has a name of its
  // own but is not offered either.
  EXPECT_FALSE(GameLanguage::IsSupported("english"));
}

}  // namespace
}  // namespace pellido
