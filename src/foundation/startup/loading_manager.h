// The start-up scene: picks the language, signs in, settles the saved state with the backend, loads the tables and
// hands over to the main scene. Every failure on the way is one of its dialogs.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

struct LoadingView;

class LoadingManager : public Singleton<LoadingManager> {
 public:
  enum class eLoadingType { Ready, ChartDataLoad, IngameSceneLoad, Complete };

  LoadingManager();
  ~LoadingManager() override;

  // Outlives the scene, and a restart.
  static eLoadingType _State();
  // Where the progress bar heads at each step.
  static float BarTarget(eLoadingType state);

  // While set, the confirm dialog keeps what it shows.
  bool _ignoreOpenConfirmPanel = false;

  // The button does not close the dialog: the action decides what follows. The texts are translated already.
  void OpenConfirmPanel(const std::string& title, const std::string& content, Action onClick);
  void RequestLogin(Action federationLoginCallback, Action guestLoginCallback);
  void OpenForceUpdate();
  void OpenForceInspection();
  void OpenInformation();
  // Opens the game's store page.
  void ForceVersionUpdate();

  void SetIgnoreOpenPanel(bool ignore) { _ignoreOpenConfirmPanel = ignore; }
  void StopAll() { StopAllRoutines(); }
  // Swallows touches for the length of one panel fade.
  void ActiveBlockScreen();
  void SetState(eLoadingType state);

  const LoadingView& view() const { return *view_; }

 private:
  void OnFirstRun() override;
  void CheckSystemLanguage();
  Routine SignIn();
  void OnLoadGameDataDone(bool isSuccess);
  void OpenRestartDialog();
  Routine LoadGame();
  Routine MeasureLoadingTime();

  std::unique_ptr<LoadingView> view_;
};

}  // namespace pellido
