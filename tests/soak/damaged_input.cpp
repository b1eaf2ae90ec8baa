// Damaged saved blocks and damaged table rows, fed to the real load paths: each must give a clear message or
// defaults, and a block that could not be read must never cost the good copy of anything.
#include <nlohmann/json.hpp>

#include "backend/save_load_helper.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/scene_ids.h"
#include "foundation/ui/ui_manager.h"
#include "services/backend/local_backend.h"
#include "services/platform.h"
#include "services/preferences/preference_store.h"
#include "soak/soak.h"
#include "support/temp_folder.h"

namespace pellido::soak {
namespace {

using services::PlayerPrefs;

constexpr std::string_view kUnreadable = "_Unreadable";

// Discarded when it is no JSON; the reader throws for some texts even when asked not to.
nlohmann::ordered_json ParseOrDiscard(const std::string& text) {
  try {
    return nlohmann::ordered_json::parse(text, nullptr, false);
  } catch (const nlohmann::json::exception&) {
    return nlohmann::ordered_json::value_t::discarded;
  }
}

std::string AnyJsonValue(Random& random) {
  static const std::array kValues{"null",  "true",      "0",     "-1",          "2147483648",
                                  "1e999", "\"\"",      "\"x\"", "[]",          "{}",
                                  "[[]]",  "{\"\":{}}", "-0.5",  "\"\\u0000\"", "\"\xff\xfe\""};
  return kValues[size_t(Roll(random, 0, int(kValues.size()) - 1))];
}

}  // namespace

std::string Damage(std::string text, Random& random) {
  const auto at = [&] { return text.empty() ? size_t(0) : size_t(Roll(random, 0, int(text.size()) - 1)); };
  switch (Roll(random, 0, 7)) {
    case 0:  // cut short, as a write that stopped
      text.resize(at());
      break;
    case 1:  // one byte changed
      if (!text.empty()) text[at()] = char(Roll(random, 0, 255));
      break;
    case 2: {  // a piece lost
      const size_t from = at();
      text.erase(from, size_t(Roll(random, 1, 16)));
      break;
    }
    case 3: {  // a piece doubled
      const size_t from = at();
      text.insert(from, text.substr(from, size_t(Roll(random, 1, 24))));
      break;
    }
    case 4: {  // a value swapped for one of another kind
      nlohmann::ordered_json json = ParseOrDiscard(text);
      if (json.is_discarded() || json.empty() || !json.is_structured()) return AnyJsonValue(random);
      auto member = json.begin();
      std::advance(member, Roll(random, 0, int(json.size()) - 1));
      *member = ParseOrDiscard(AnyJsonValue(random));
      if (member->is_discarded()) *member = nullptr;
      text = json.dump();
      break;
    }
    case 5:  // a whole value of its own
      text = AnyJsonValue(random);
      break;
    case 6:  // nothing at all
      text.clear();
      break;
    default:  // a few bytes of noise
      for (int i = Roll(random, 1, 8); i > 0; --i) text.insert(at(), 1, char(Roll(random, 0, 255)));
      break;
  }
  return text;
}

std::string DamagedJson(Random& random) {
  static const std::array kBodies{
      R"({"rows":[{"inDate":"x"}]})",  R"({"rows":"none"})",    R"({"rows":[]})", R"({"serverTime":"yesterday"})",
      R"({"version":null,"type":[]})", R"({"fileId":{"a":1}})", R"([1,2,3])",     R"({"rows":[null,7,{}]})"};
  return Damage(kBodies[size_t(Roll(random, 0, int(kBodies.size()) - 1))], random);
}

namespace {

// One damaged block through the game's own load: unreadable text is kept aside and starts from defaults, and every
// other block loads as it was saved.
void LoadWithDamagedBlock(const std::string& key, const std::string& damaged, const std::vector<std::string>& good) {
  GameDataManager& save = GameDataManager::getInstance();
  const std::string aside = key + std::string(kUnreadable);
  PlayerPrefs().DeleteKey(aside);
  PlayerPrefs().SetString(key, damaged);
  GameDataManager::_IsPulled() = false;
  save.GetGameDataAll();
  if (PlayerPrefs().HasKey(aside) && PlayerPrefs().GetString(aside) != damaged && !damaged.empty())
    throw Finding(fmt::format("the unreadable text of {} was not kept as it was", key));
  const std::vector<std::string> loaded = AccountBlocks();
  for (size_t i = 0; i < good.size(); ++i) {
    const char* column = GameDataManager::RemoteGameDataColumns[i];
    if (column != key && loaded[i] != good[i])
      throw Finding(fmt::format("damage to {} changed the loaded {}: {}", key, column, loaded[i]));
  }
}

// The account's row on the game service, column by column.
std::string RowOnService(const std::string& column) {
  auto* service = dynamic_cast<services::LocalBackend*>(services::Platform().backend.get());
  const services::Reply reply = service->GetMyRows(Quenda::Backend::SaveLoadHelper::kGameDataTable);
  const nlohmann::json rows = nlohmann::json::parse(reply.json).at("rows");
  return rows.empty() ? "" : rows.at(0).value(column, nlohmann::json::object()).value("S", "");
}

bool IsInLobby() {
  const UIManager* ui = UIManager::FindInstance();
  return Scenes().IsLoaded(kMainSceneName) && ui && ui->GetNowPanelId() == ePanelId::Lobby;
}

// The whole start-up on a damaged block: whatever the device lost, the account's row on the game service keeps its
// good copy.
void StartWithDamagedBlock(FolderGame& game, size_t column, const std::string& damaged, const std::string& emptyBlock,
                           const std::vector<std::string>& good) {
  const std::string key = GameDataManager::RemoteGameDataColumns[column];
  game.Relaunch();
  PlayerPrefs().SetString(key, damaged);
  game.RunUntil(IsInLobby, 120);
  game.RunFor(2);
  const std::string row = RowOnService(key);
  if (row == emptyBlock && good[column] != emptyBlock)
    throw Finding(
        fmt::format("an unreadable {} on the device replaced the account's good copy on the game service", key));
  // The good save again, on the device and on the service, for the next damage.
  game.Relaunch();
  for (size_t i = 0; i < good.size(); ++i) PlayerPrefs().SetString(GameDataManager::RemoteGameDataColumns[i], good[i]);
  game.RunUntil(IsInLobby, 120);
  Quenda::Backend::SaveLoadHelper::Save(true, false);
}

void DamageSavedBlocks(uint64_t seed, int inputs, Tally& tally) {
  constexpr int kStartUpsEvery = 25;  // damaged inputs between whole start-ups on one
  TempFolder folder;
  FolderGame game(seed, folder.path());
  EnterLobbyAsGuest(game);
  MakeRich();
  Random random(seed);
  std::vector<std::string> good = AccountBlocks();
  std::vector<std::string> keys(GameDataManager::RemoteGameDataColumns.begin(),
                                GameDataManager::RemoteGameDataColumns.end());
  for (const char* key : GameDataManager::LocalGameDataColumns) keys.push_back(key);
  for (int i = 1; i <= inputs; ++i) {
    const size_t index = size_t(Roll(random, 0, int(keys.size()) - 1));
    const std::string& key = keys[index];
    const std::string original = PlayerPrefs().GetString(key);
    const std::string damaged = Damage(original, random);
    LoadWithDamagedBlock(key, damaged, good);
    const bool isUnreadable = PlayerPrefs().HasKey(key + std::string(kUnreadable));
    ++tally.damaged;
    PlayerPrefs().SetString(key, original);  // the next damage is to one block of a good save
    if (isUnreadable && index < good.size() && i % kStartUpsEvery == 0) {
      const std::string emptyBlock = AccountBlocks()[index];
      GameDataManager::_IsPulled() = false;  // the good save in memory again, or the quit would save the damage
      GameDataManager::getInstance().GetGameDataAll();
      StartWithDamagedBlock(game, index, damaged, emptyBlock, good);
      good = AccountBlocks();  // as the start-up has moved it on
    }
  }
  CheckLog(game);
  tally.frames += game.Frames();
}

// Damaged table rows: either the tables load, or start-up would stop with a message that names the table, and the
// tables already read stay as they were.
void DamageTableRows(uint64_t seed, int inputs, Tally& tally) {
  // The damaged table is read among empty ones, and this one as shipped, to see that a refusal changes nothing.
  constexpr std::string_view kWitness = "Skin";
  Driver driver(seed);
  driver.ExpectError("");
  Random random(seed);
  DataManager& tables = Scenes().PersistentRoot().AddChild("DataManager").Add<DataManager>();
  std::vector<std::string> names;
  std::map<std::string, std::string, std::less<>> texts;
  const TableSource assets = DataManager::AssetTables();
  tables.LoadTables([&](std::string_view name) {
    names.emplace_back(name);
    return texts[std::string(name)] = assets(name).value_or("");
  });
  const auto withOne = [&](const std::string& name, const std::string& text) -> TableSource {
    return [&, name, text](std::string_view each) -> std::optional<std::string> {
      if (each == name) return text;
      return each == kWitness ? texts.find(kWitness)->second : std::string("[]");
    };
  };
  tables.LoadTables(withOne("", ""));
  const size_t witnessRows = tables._DicSkinData.size();
  std::map<std::string, nlohmann::ordered_json> parsed;
  for (const std::string& name : names) parsed[name] = nlohmann::ordered_json::parse(texts[name]);

  for (int i = 0; i < inputs; ++i) {
    const std::string& name = names[size_t(Roll(random, 0, int(names.size()) - 1))];
    const nlohmann::ordered_json& table = parsed[name];
    std::string damaged;
    if (table.is_array() && !table.empty() && Chance(random, 0.8)) {
      // One row damaged, the rest as shipped.
      nlohmann::ordered_json copy = table;
      const size_t row = size_t(Roll(random, 0, int(copy.size()) - 1));
      const nlohmann::ordered_json hurt = ParseOrDiscard(Damage(copy[row].dump(), random));
      if (hurt.is_discarded()) {
        damaged = Damage(copy.dump(), random);
      } else {
        copy[row] = hurt;
        damaged = copy.dump();
      }
    } else {
      damaged = Damage(table.dump(), random);
    }
    bool loaded = true;
    try {
      tables.LoadTables(withOne(name, damaged));
    } catch (const FatalError& error) {
      loaded = false;
      const std::string message = error.what();
      if (message.find(name) == message.npos) throw Finding(fmt::format("a broken {} was told as: {}", name, message));
    }
    if (!loaded && tables._DicSkinData.size() != witnessRows)
      throw Finding(fmt::format("a broken {} that was refused changed the tables", name));
    ++tally.damaged;
    if (loaded && name == kWitness) tables.LoadTables(withOne("", ""));
  }
  CheckLog(driver);
  tally.frames += int64_t(Time().frame);
}

}  // namespace

void DamageInput(uint64_t seed, int inputs, Tally& tally) {
  DamageSavedBlocks(seed, inputs / 2, tally);
  DamageTableRows(seed, inputs - inputs / 2, tally);
}

}  // namespace pellido::soak
