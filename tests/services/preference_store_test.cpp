/*
 * Checks the plain and the hashed preference stores, which keep their keys apart yet share one
 * database file and one batch. A Driver is made before the stores are used, and OpenPreferences
 * then points them at a file when values must outlast that driver.
 */
#include "services/preferences/preference_store.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "support/driver.h"
#include "support/temp_folder.h"

namespace services {
namespace {

using pellido::Driver;
using pellido::TempFolder;

TEST(PreferenceStoreTest, KeepsEachKindApartAndAnswersDefaultsForTheRest) {
  Driver driver;
  PreferenceStore& prefs = PlayerPrefs();
  prefs.SetInt("Count", 7);
  prefs.SetFloat("Volume", 0.35f);
  prefs.SetString("Name", "Pellido 펠리도");
  EXPECT_EQ(prefs.GetInt("Count"), 7);
  EXPECT_EQ(prefs.GetFloat("Volume"), 0.35f);
  EXPECT_EQ(prefs.GetString("Name"), "Pellido 펠리도");
  EXPECT_EQ(prefs.GetInt("Name", -1), -1);  // a text is no number
  EXPECT_EQ(prefs.GetString("Missing", "none"), "none");
  EXPECT_FALSE(HashedPrefs().HasKey("Count"));  // the two stores are apart

  prefs.DeleteKey("Count");
  EXPECT_FALSE(prefs.HasKey("Count"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("Name"));
}

TEST(PreferenceStoreTest, KeepsValuesInTheFileAndHidesHashedKeys) {
  TempFolder folder;
  const auto file = folder.path() / "preferences.db";
  {
    Driver driver;
    // The inner scope ends the first driver before the file is opened again, so the values read
    // later come from the disk.
    OpenPreferences(file);
    PlayerPrefs().SetString("SIWA_ID", "abc");
    HashedPrefs().SetInt("GUEST_USER", 1);
  }
  Driver driver;
  OpenPreferences(file);
  EXPECT_EQ(PlayerPrefs().GetString("SIWA_ID"), "abc");
  EXPECT_EQ(HashedPrefs().GetInt("GUEST_USER"), 1);

  SQLite::Database raw(file.string());
  // Reading the table directly shows that the key's plain text is not stored, although the lookup
  // by name above still finds it.
  EXPECT_EQ(raw.execAndGet("SELECT COUNT(*) FROM hashed WHERE key LIKE '%GUEST%'").getInt(), 0);
}

TEST(PreferenceStoreTest, ABatchLandsWholeOrNotAtAll) {
  Driver driver;
  PlayerPrefs().SetInt("A", 1);
  {
    // Leaving the scope without Commit drops the writes to both stores: A falls back to 1 and B
    // does not come to exist.
    PreferenceBatch dropped;
    PlayerPrefs().SetInt("A", 2);
    HashedPrefs().SetInt("B", 2);
  }
  EXPECT_EQ(PlayerPrefs().GetInt("A"), 1);
  EXPECT_FALSE(HashedPrefs().HasKey("B"));

  PreferenceBatch kept;
  PlayerPrefs().SetInt("A", 3);
  HashedPrefs().SetInt("B", 3);
  kept.Commit();
  EXPECT_EQ(PlayerPrefs().GetInt("A"), 3);
  EXPECT_EQ(HashedPrefs().GetInt("B"), 3);
}

}  // namespace
}  // namespace services
