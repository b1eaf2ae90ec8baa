/*
 * Runs soak cases in forked children and sets up the game they play. RunCase forks through
 * StartChild; the child plays, writes its Tally into a pipe as raw bytes and exits with a status,
 * while the parent reads the tally, reaps the child and judges the case by the status alone.
 * FolderGame keeps one data folder across several apps, and its frame count runs on over them.
 */
#include "soak/soak.h"

#include <sys/wait.h>
#include <unistd.h>

#include "app/scenes.h"
#include "backend/save_load_helper.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "support/loadout.h"
#include "support/lobby_stage.h"
#include "support/screen_stage.h"

namespace pellido::soak {

Tally& Tally::operator+=(const Tally& other) {
  frames += other.frames;
  kills += other.kills;
  damaged += other.damaged;
  deadEndChecks += other.deadEndChecks;
  cases += other.cases;
  return *this;
}

FolderGame::FolderGame(uint64_t seed, std::filesystem::path folder, DateTime now)
    : Driver(seed, now), folder_(std::move(folder)) {
  // What the soak puts the game through makes it log errors; CheckLog picks out the ones that are faults.
  ExpectError("");
  Launch();
}

void FolderGame::Launch() {
  AssembleGame(folder_);
  Step();
}

void FolderGame::Relaunch() {
  // Frames() already includes earlierFrames_, so this assigns instead of adding. It must come
  // before ReplaceApp, while the old app's frame count can still be read: with 100 banked and the
  // new app at frame 50, Frames() gives 150.
  earlierFrames_ = Frames();
  app().Shutdown();
  ReplaceApp();
  Launch();
}

int64_t FolderGame::Frames() const { return earlierFrames_ + int64_t(Time().frame); }

void EnterLobbyAsGuest(Driver& game) {
  PlayToTheLobby(game);
  CloseFirstVisitRewards(game);
}

void MakeRich() {
  GameDataManager& save = GameDataManager::getInstance();
  Wear(kTopEquipment);
  constexpr int kFloorsOpen = 12;
  save.SetUnlockedFloor(kFloorsOpen);
  // For 12 open floors this gives 11 * 1000 + 30 = 11030, so the cleared wave follows kFloorsOpen
  // when that changes.
  save._SaveData.ClearedWave = (kFloorsOpen - 1) * 1000 + 30;
  save._SaveData.Gold = 2'500'000;
  save._SaveData.Gem = 40'000;
  save._SaveData.Ap = 300;
  save._SaveData.Level = 30;
  save._SaveData.NormalEquipmentTicket = save._SaveData.SpecialEquipmentTicket = 50;
  save._SaveData.ScrollNormalSkillUp = save._SaveData.ScrollSpecialSkillUp = 80;
  for (const int skin : {1002, 1003}) save._UnlockedSkins.push_back(skin);
  Quenda::Backend::SaveLoadHelper::Save(true, false);
}

std::vector<std::string> AccountBlocks() {
  std::vector<std::string> blocks;
  const auto param = GameDataManager::getInstance().GetGameDataParamToBackupRemotely();
  // Without backup data the list is empty, so a caller must check its size before picking a
  // column.
  if (!param) return blocks;
  for (const char* column : GameDataManager::RemoteGameDataColumns) blocks.push_back(*param->Find(column));
  return blocks;
}

void CheckLog(const Driver& game) {
  for (const std::string& line : game.errors()) {
    if (line.find("Unhandled exception") != line.npos) throw Finding("an exception escaped: " + line);
  }
}

namespace {

// The child's tally comes back through a pipe; its exit status says whether it passed.
Tally ReadTally(int pipe) {
  Tally tally;
  char* at = reinterpret_cast<char*>(&tally);
  // A pipe may hand over fewer bytes than asked for, so the loop goes on until the whole struct is
  // filled.
  for (size_t left = sizeof tally; left > 0;) {
    const ssize_t got = read(pipe, at, left);
    // A child that died before writing gives end of file here. Its half-read tally is dropped, and
    // the case adds nothing to the total, not even to `cases`.
    if (got <= 0) return {};
    at += got;
    left -= size_t(got);
  }
  return tally;
}

}  // namespace

ChildProcess StartChild(const std::function<int(int output)>& child) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  // Text still in the stdio buffers would be copied into the child by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("no fork");
  if (pid == 0) {
    close(ends[0]);
    const int status = child(ends[1]);
    close(ends[1]);
    std::fflush(nullptr);
    // Leaving here keeps the child from returning into the caller's code and running on as a
    // second parent.
    std::exit(status);
  }
  // As long as the parent held a write end, a child that died without writing would never give end
  // of file, and the parent's read would hang.
  close(ends[1]);
  return {pid, ends[0]};
}

bool RunCase(const std::string& part, uint64_t seed, const std::function<void(Tally&)>& play, Tally& total,
             int timeoutSeconds) {
  const ChildProcess child = StartChild([&](int output) {
    alarm(unsigned(timeoutSeconds));  // a hang ends the child, and the parent names the seed
    // Declared outside the try, so that a case that throws still reports what it had counted up to
    // then.
    Tally tally;
    int status = 0;
    try {
      play(tally);
    } catch (const std::exception& error) {
      fmt::print(stderr, "soak: {} seed {} failed: {}\n", part, seed, error.what());
      status = 1;
    }
    tally.cases = 1;
    [[maybe_unused]] const ssize_t written = write(output, &tally, sizeof tally);
    return status;
  });
  const Tally tally = ReadTally(child.output);
  close(child.output);
  int status = 0;
  waitpid(child.pid, &status, 0);
  total += tally;
  // Only a normal exit with 0 passes. A child ended by its alarm did not exit by itself, so on
  // Linux it is reported as "signal 14".
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  const std::string how =
      WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status)) : fmt::format("status {}", WEXITSTATUS(status));
  fmt::print(stderr, "soak: {} seed {} ended with {}; repeat it with: scripts/soak --part {} --seed {}\n", part, seed,
             how, part, seed);
  return false;
}

}  // namespace pellido::soak
