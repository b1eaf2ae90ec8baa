// A game with small tables of its own and a fresh saved state, for the rules of the wallet, missions and deals.
#pragma once

#include <map>

#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "support/game.h"

namespace pellido {

// Tables that are not given are empty.
inline const std::map<std::string, std::string> kSaveTables = {
    {"Level", R"([{"Level":1,"Exp":100},{"Level":2,"Exp":200}])"},
    {"Global", R"([{"Key":"MaxAp","Value":30},{"Key":"ApChargeTime","Value":300}])"},
    {"Skin", R"([{"Index":1001,"Status":1},{"Index":1002,"Status":1}])"},
    {"Equipment_Level", R"([{"Index":1,"Status":1,"GradeLocal":1},{"Index":2,"Status":1,"GradeLocal":1},)"
                        R"({"Index":5,"Status":1,"GradeLocal":2}])"},
    {"Equipment",
     R"([{"Index":10101,"Status":1,"Part":"Hair","StartGrade":1,"Type":"Normal","SubAbility01":"1","SubAbility02":"2",)"
     R"("SubAbility03":"3","SubAbility04":"4"},)"
     R"({"Index":20101,"Status":1,"Part":"Weapon","StartGrade":1,"Type":"Normal","SpecialAbility":101001,)"
     R"("SubAbility01":"1","SubAbility02":"2","SubAbility03":"3","SubAbility04":"4"}])"},
};

// Starts a game whose tables and saved state are ready as soon as the constructor returns, with no
// start-up scene to play through.
class SaveGame : public Game {
 public:
  explicit SaveGame(std::map<std::string, std::string> tables = kSaveTables) {
    Node& holder = Scenes().PersistentRoot().AddChild("DataManager");
    DataManager& store = holder.Add<DataManager>();
    // The loader keeps its own copy of the map and answers an unknown name with an empty JSON
    // array, so a table a test leaves out loads without rows instead of failing.
    store.LoadTables([tables](std::string_view name) -> std::optional<std::string> {
      const auto found = tables.find(std::string(name));
      return found == tables.end() ? std::string("[]") : found->second;
    });
    // Marks the tables as pulled by hand, since they come from the map. The saved state is read
    // last, after the tables are in place.
    DataManager::_IsPulled() = true;
    holder.Add<GameDataManager>().GetGameDataAll();
  }

  // Looks the manager up on each call rather than keeping a reference to it.
  GameDataManager& data() { return GameDataManager::getInstance(); }
};

}  // namespace pellido
