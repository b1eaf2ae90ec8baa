/*
 * Records how far the player has come through the floors, which scenarios and rewards are used up,
 * and the nickname. The setters change only the blocks in memory, so a Save operation has to
 * follow for the change to last; the exception is the unlocked-floor mark, which lives in the
 * preferences.
 */
#include "engine/text/utf8.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/save/save_links.h"
#include "services/preferences/preference_store.h"

namespace pellido {
namespace {

constexpr const char* kReadyUnlockFloor = "ReadyUnlockFloor";
constexpr int kShortestName = 2, kLongestName = 12;

// Keeps the list free of duplicates, so that recording the same index twice is harmless.
void AddOnce(std::vector<int>& list, int index) {
  if (std::ranges::find(list, index) == list.end()) list.push_back(index);
}

}  // namespace

void GameDataManager::SetSelectedFloor(int floor) {
  _SaveData.SelectedFloor = floor;
  const int ready = services::HashedPrefs().GetInt(kReadyUnlockFloor);
  // Only choosing the very floor that is marked clears the mark; any other choice leaves it and
  // its badge waiting.
  if (ready <= 0 || ready != floor) return;
  // The player has looked at the floor that the last won run unlocked.
  services::HashedPrefs().DeleteKey(kReadyUnlockFloor);
  save_links::RefreshFloorBadges();
}

// Floor and wave are packed into one number, so a later floor outranks any wave of an earlier one:
// floor 3, wave 12 is 3012 and beats 2020. This holds while waves stay below 1000.
void GameDataManager::SetClearedWave(int floor, int wave) {
  _SaveData.ClearedWave = std::max(_SaveData.ClearedWave, floor * 1000 + wave);
}

void GameDataManager::AddWatchedFloorScenarios(int scenarioIndex) { AddOnce(_WatchedFloorScenarios, scenarioIndex); }
void GameDataManager::SetCollectedFloorRewards(int floorRewardIndex) {
  AddOnce(_CollectedFloorRewards, floorRewardIndex);
}
void GameDataManager::SetCollectedDueDateRewards(int rewardIndex) { AddOnce(_CollectedDueDateRewards, rewardIndex); }

bool GameDataManager::IsAlreadyCollectedDueDateReward(int rewardIndex) const {
  return std::ranges::find(_CollectedDueDateRewards, rewardIndex) != _CollectedDueDateRewards.end();
}

bool GameDataManager::SetNickname(const std::string& nickname) {
  // Counted in UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
  // two.
  const int length = Utf16Length(nickname);
  const char* refusal = length > kLongestName                                     ? "System/DeniedNickname_02"
                        : length < kShortestName                                  ? "System/DeniedNickname_01"
                        : DataManager::getInstance().ContainsForbidData(nickname) ? "System/DeniedNickname_00"
                                                                                  : nullptr;
  if (refusal) {
    save_links::ShowErrorMessage(refusal);
    return false;
  }
  _SaveData.Nickname = nickname;
  return true;
}

}  // namespace pellido
