/*
 * Keeps typed values as text rows in two SQLite tables behind one connection. A setter turns its
 * value into text and upserts it with a kind number; a getter reads the row back and gives its
 * default unless the kind matches and a number's whole text parses. The stores belong to the
 * running App's state, which starts on an in-memory database until a file is opened. A batch holds
 * a transaction on the shared connection, so writes through either store fall inside it, and
 * raises a depth count that makes a failed write throw instead of only being logged.
 */
#include "services/preferences/preference_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <openssl/evp.h>

#include <charconv>

#include "engine/core/app_state.h"
#include "engine/core/log.h"

namespace services {

class PreferenceFile {
 public:
  explicit PreferenceFile(const std::string& path)
      : db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX) {
    // With a write-ahead log a commit is one append, and a process killed mid-write leaves the last commit whole.
    db.exec("PRAGMA journal_mode=WAL");
    // FULL syncs the log at each commit, so a finished write also survives a power cut. Outside a
    // batch that costs one sync per write.
    db.exec("PRAGMA synchronous=FULL");
    for (const char* table : {"plain", "hashed"})
      db.exec(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, kind INTEGER, value TEXT)", table));
  }

  SQLite::Database db;
  // Above zero while a batch is open. Write then rethrows its errors and Save does nothing.
  int batchDepth = 0;
};

struct PreferenceStore::Stored {
  // Stored as its integer (Int 0, Float 1, Text 2), so reordering the enum would change the
  // meaning of rows already on disk.
  Kind kind;
  std::string value;
};

namespace {

struct Stores {
  Stores() : Stores(std::make_shared<PreferenceFile>(":memory:")) {}
  // Both stores and any open batch share this one file object. With a connection each, a batch
  // could not cover the two tables in one transaction.
  explicit Stores(std::shared_ptr<PreferenceFile> file)
      : file(file), plain(file, "plain", false), hashed(file, "hashed", true) {}

  std::shared_ptr<PreferenceFile> file;
  PreferenceStore plain, hashed;
};

// Each byte gives two digits, 0x0a becoming "0a", so a stored key has 64 characters whatever its
// length. A change to this form would leave existing rows in the hashed table unreachable.
std::string Sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

// The shortest text that reads back as the same float, whatever the locale.
std::string FloatText(float value) {
  // Ample room: a long case such as -1.1754944e-38 takes 14 characters. to_chars writes no
  // terminator, hence the explicit end below.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return {buffer, end};
}

template <class Number>
std::optional<Number> ReadNumber(const std::string& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number: "12" reads as 12, while "12x", an empty text or a value
  // too large for the type gives nothing, and the getter falls back to its default.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// The table name is pasted into the SQL, since a name cannot be bound as a parameter. It must be
// one of those that PreferenceFile creates.
PreferenceStore::PreferenceStore(std::shared_ptr<PreferenceFile> file, std::string table, bool hashKeys)
    : file_(std::move(file)), table_(std::move(table)), hashKeys_(hashKeys) {}

std::string PreferenceStore::StoredKey(std::string_view key) const {
  return hashKeys_ ? Sha256Hex(key) : std::string(key);
}

// A missing row and a failed read both come back empty, so callers see their default either way;
// only the failure is logged.
std::optional<PreferenceStore::Stored> PreferenceStore::Read(std::string_view key) const {
  try {
    SQLite::Statement query(file_->db, fmt::format("SELECT kind, value FROM {} WHERE key = ?", table_));
    query.bind(1, StoredKey(key));
    if (!query.executeStep()) return std::nullopt;
    return Stored{static_cast<Kind>(query.getColumn(0).getInt()), query.getColumn(1).getString()};
  } catch (const std::exception& error) {
    engine::Log::Error("Cannot read preference {}: {}", key, error.what());
    return std::nullopt;
  }
}

// Replaces the row whole, kind included: SetString on a key that held an int makes GetInt answer
// its default from then on.
void PreferenceStore::Write(std::string_view key, Kind kind, const std::string& value) {
  try {
    SQLite::Statement write(file_->db,
                            fmt::format("INSERT OR REPLACE INTO {} (key, kind, value) VALUES (?, ?, ?)", table_));
    write.bind(1, StoredKey(key));
    write.bind(2, static_cast<int>(kind));
    write.bind(3, value);
    write.exec();
  } catch (const std::exception& error) {
    engine::Log::Error("Cannot write preference {}: {}", key, error.what());
    // Inside a batch the caller must learn of it, or it would commit half of what it meant to write.
    if (file_->batchDepth > 0) throw;
  }
}

bool PreferenceStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const auto stored = Read(key);
  if (!stored || stored->kind != Kind::Int) return defaultValue;
  return ReadNumber<int>(stored->value).value_or(defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto stored = Read(key);
  if (!stored || stored->kind != Kind::Float) return defaultValue;
  return ReadNumber<float>(stored->value).value_or(defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto stored = Read(key);
  if (!stored || stored->kind != Kind::Text) return std::string(defaultValue);
  return stored->value;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Write(key, Kind::Int, std::to_string(value)); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, Kind::Float, FloatText(value)); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Write(key, Kind::Text, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
  try {
    SQLite::Statement erase(file_->db, fmt::format("DELETE FROM {} WHERE key = ?", table_));
    erase.bind(1, StoredKey(key));
    erase.exec();
  } catch (const std::exception& error) {
    engine::Log::Error("Cannot delete preference {}: {}", key, error.what());
  }
}

void PreferenceStore::DeleteAll() {
  try {
    file_->db.exec(fmt::format("DELETE FROM {}", table_));
  } catch (const std::exception& error) {
    engine::Log::Error("Cannot clear the {} preferences: {}", table_, error.what());
  }
}

// SQLite refuses a checkpoint while the connection is writing in a transaction, so a batch skips
// it. A failure only warns, because committed writes are already in the log.
void PreferenceStore::Save() {
  try {
    // Folds the log into the file, so that the file alone holds everything when the game has ended.
    if (file_->batchDepth == 0) file_->db.exec("PRAGMA wal_checkpoint(PASSIVE)");
  } catch (const std::exception& error) {
    engine::Log::Warning("Cannot fold the preference log: {}", error.what());
  }
}

struct PreferenceBatch::Open {
  // The transaction starts before the count goes up, so if it cannot start, the count stays right.
  // A second batch on the same file throws here, as SQLite does not nest transactions. The
  // parameter has been moved from by then, hence this->file.
  explicit Open(std::shared_ptr<PreferenceFile> file) : file(std::move(file)), transaction(this->file->db) {
    ++this->file->batchDepth;
  }
  ~Open() { --file->batchDepth; }

  std::shared_ptr<PreferenceFile> file;
  // Declared after the file so that it is destroyed first: an uncommitted transaction rolls back
  // while the connection still exists.
  SQLite::Transaction transaction;
};

PreferenceBatch::PreferenceBatch() : open_(std::make_unique<Open>(engine::AppState<Stores>().file)) {}
PreferenceBatch::~PreferenceBatch() = default;

// If the commit throws, open_ stays set and dropping the batch rolls back. After a success open_
// is null, so Commit may succeed only once per batch.
void PreferenceBatch::Commit() {
  open_->transaction.commit();
  open_.reset();
}

// Assigns into the existing Stores object, so references from PlayerPrefs and HashedPrefs stay
// valid and now reach the new file. Values written to the in-memory stores before this are not
// carried over.
void OpenPreferences(const std::filesystem::path& file) {
  engine::AppState<Stores>() = Stores(std::make_shared<PreferenceFile>(file.string()));
}

PreferenceStore& PlayerPrefs() { return engine::AppState<Stores>().plain; }
PreferenceStore& HashedPrefs() { return engine::AppState<Stores>().hashed; }

}  // namespace services
