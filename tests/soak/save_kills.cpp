// The real process killed at random moments while it saves, again and again on one data folder: every restart must
// find one whole save on the device, the last that finished or the one that was on its way.
#include <fmt/ranges.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "backend/save_load_helper.h"
#include "foundation/save/game_data_manager.h"
#include "services/preferences/preference_store.h"
#include "soak/soak.h"
#include "support/temp_folder.h"

namespace pellido::soak {
namespace {

constexpr int kLongestLifeMs = 400;
constexpr int kFirstSkin = GameDataManager::kDefaultSkin;

std::filesystem::path ExpectedFile(const std::filesystem::path& folder, int generation) {
  return folder / fmt::format("soak-expected-{}", generation);
}

// Marks five blocks, spread over the save's order, with the generation, so that a torn save shows.
void Stamp(int generation) {
  GameDataManager& save = GameDataManager::getInstance();
  save._SaveData.Gold = generation;
  save._UnlockedSkins = {kFirstSkin, 100000 + generation};
  save._WatchedFloorScenarios = {generation};
  save._CollectedFloorRewards = {generation};
  save._CollectedDueDateRewards = {generation};
}

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& line : lines) out << line << '\n';
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> BlocksOnDevice() {
  std::vector<std::string> blocks;
  for (const char* column : GameDataManager::RemoteGameDataColumns)
    blocks.push_back(services::PlayerPrefs().GetString(column));
  return blocks;
}

bool IsLoaded() { return GameDataManager::FindInstance() && GameDataManager::_IsPulled(); }

// The saving process: it writes down what each save will hold, saves, and says which one finished.
[[noreturn]] void SaveForever(uint64_t seed, const std::filesystem::path& folder, int first, int report) {
  using Quenda::Backend::SaveLoadHelper;
  FolderGame game(seed, folder);
  game.RunUntil(IsLoaded, 60);
  for (int generation = first;; ++generation) {
    if (generation % 8 == 0) game.Step();
    Stamp(generation);
    SaveLoadHelper::PlayTimeChecker() = Time().now;  // so that the save adds no play time to what is written down
    WriteLines(ExpectedFile(folder, generation), AccountBlocks());
    // Now and then the account's row goes to the game service first, as the lobby does it.
    if (generation % 4 == 0) SaveLoadHelper::Save(true, false);
    GameDataManager::getInstance().SaveGameDataAll();
    if (write(report, &generation, sizeof generation) != sizeof generation) _exit(2);
  }
}

// Starts the saving process, kills it after a random time, and returns the last save it said had finished, or 0.
int KillASaver(uint64_t seed, const std::filesystem::path& folder, int first, Random& random) {
  const ChildProcess saver = StartChild([&](int report) -> int { SaveForever(seed, folder, first, report); });
  int finished = 0, generation = 0;
  const auto heard = [&] { return read(saver.output, &generation, sizeof generation) == sizeof generation; };
  // Half the kills land in the start-up, before the first save is through.
  if (Chance(random, 0.5) && heard()) finished = generation;
  usleep(useconds_t(Roll(random, 0, kLongestLifeMs) * 1000));
  kill(saver.pid, SIGKILL);
  while (heard()) finished = generation;
  close(saver.output);
  int status = 0;
  waitpid(saver.pid, &status, 0);
  if (!WIFSIGNALED(status)) throw Finding(fmt::format("the saving process ended by itself, status {}", status));
  return finished;
}

std::filesystem::path OnDeviceFile(const std::filesystem::path& folder) { return folder / "soak-on-device"; }

// A restart on the folder: the device holds one whole save of those that may be there, which loads, and the game
// goes on to its lobby.
void CheckRestart(uint64_t seed, const std::filesystem::path& folder, std::vector<int> candidates, bool playOn,
                  Tally& tally) {
  FolderGame game(seed, folder);
  game.RunUntil(IsLoaded, 60);
  const std::vector<std::string> onDevice = BlocksOnDevice();
  const auto found = std::ranges::find_if(
      candidates, [&](int generation) { return ReadLines(ExpectedFile(folder, generation)) == onDevice; });
  if (found == candidates.end())
    throw Finding(fmt::format("after a kill the device holds none of saves {}; SaveData is {}",
                              fmt::join(candidates, ", "), onDevice.front()));
  WriteLines(OnDeviceFile(folder), {std::to_string(*found)});
  for (const std::string& line : game.errors()) {
    if (line.find("cannot be read") != line.npos) throw Finding("a restart after a kill: " + line);
  }
  if (playOn) game.RunUntil([] { return Scenes().IsLoaded(kMainSceneName); }, 90);
  CheckLog(game);
  tally.frames += game.Frames();
}

}  // namespace

void KillWhileSaving(uint64_t seed, int kills, Tally& tally) {
  TempFolder folder;
  Random random(seed);
  Tally steps;
  const auto inChild = [&](const std::string& step, const std::function<void(Tally&)>& work) {
    if (!RunCase("kills", seed, work, steps, 300)) throw Finding("the " + step + " failed");
  };
  inChild("setup", [&](Tally&) {
    FolderGame game(seed, folder.path());
    EnterLobbyAsGuest(game);
    MakeRich();
    Stamp(0);
    Quenda::Backend::SaveLoadHelper::PlayTimeChecker() = Time().now;
    WriteLines(ExpectedFile(folder.path(), 0), AccountBlocks());
    GameDataManager::getInstance().SaveGameDataAll();
  });
  int onDevice = 0;
  constexpr int kGenerationsApart = 1'000'000;  // each saver numbers its saves apart from the others'
  for (int kill = 1; kill <= kills; ++kill) {
    const int first = kill * kGenerationsApart;
    const int finished = KillASaver(seed + uint64_t(kill), folder.path(), first, random);
    ++tally.kills;
    const std::vector<int> candidates =
        finished == 0 ? std::vector{onDevice, first} : std::vector{finished, finished + 1};
    // Every fifth restart plays on into the lobby, through the sign-in on the killed game service.
    inChild("restart", [&](Tally& restart) { CheckRestart(seed, folder.path(), candidates, kill % 5 == 0, restart); });
    onDevice = std::stoi(ReadLines(OnDeviceFile(folder.path())).at(0));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().filename().string().starts_with("soak-expected-") &&
          entry.path() != ExpectedFile(folder.path(), onDevice))
        std::filesystem::remove(entry.path());
    }
  }
  tally.frames += steps.frames;
}

}  // namespace pellido::soak
