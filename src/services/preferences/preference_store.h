// The device's key-value stores for the player's progress and flags, kept in one SQLite file in the data folder.
// The plain store keeps its keys as they are; the hashed one keeps only a digest of each key, so that the file does
// not spell out what it counts. Every write lands at once, and a Batch makes many writes land together or not at all.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class PreferenceFile;

class PreferenceStore {
 public:
  PreferenceStore(std::shared_ptr<PreferenceFile> file, std::string table, bool hashKeys);

  bool HasKey(std::string_view key) const;
  // A value of another kind reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes are already on disk when they return; this only makes the intent plain at quit.
  void Save();

 private:
  enum class Kind { Int, Float, Text };
  struct Stored;

  std::string StoredKey(std::string_view key) const;
  std::optional<Stored> Read(std::string_view key) const;
  void Write(std::string_view key, Kind kind, const std::string& value);

  std::shared_ptr<PreferenceFile> file_;
  std::string table_;
  bool hashKeys_;
};

// Opens a batch of writes on both stores of the running App: they reach the file together when Commit is called,
// and not at all if the batch is dropped first or the process dies on the way.
class PreferenceBatch {
 public:
  PreferenceBatch();
  PreferenceBatch(const PreferenceBatch&) = delete;
  PreferenceBatch& operator=(const PreferenceBatch&) = delete;
  ~PreferenceBatch();

  void Commit();

 private:
  struct Open;
  std::unique_ptr<Open> open_;
};

// Opens, or creates, the file of the running App's stores. Before this is called they live in memory only.
void OpenPreferences(const std::filesystem::path& file);
PreferenceStore& PlayerPrefs();
PreferenceStore& HashedPrefs();

}  // namespace services
