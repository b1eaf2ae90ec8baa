/*
 * Plays the opening story as a coroutine that runs the animator one state at a time. While a state
 * runs, its clip events arrive in OnAnimationEvent and start the animated Do forms, which type a
 * line or count up; once it ends or is tapped through, the script's callback calls a Set form to
 * put the finished text in place. The saved PrologLevel decides whether the part before the name
 * entry plays, and _IsSelect holds the script at the entry until SelectUserName has accepted a
 * name.
 */
#include "story/prolog/ui_prolog.h"

#include "backend/attribution_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_error.h"
#include "foundation/ui/ui_manager.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

// PrologLevel values: 0 plays everything, 1 resumes at the name's confirmation, and 2 is written
// by FinishSequence. They are stored in the save, so renumbering them would change what an
// existing save means.
constexpr int kNewPlayer = 0;
constexpr int kNicknameChosen = 1;
constexpr float kToastHeight = -660;
constexpr int kPrologueFinished = 2;
constexpr std::string_view kDefaultUserNameKey = "Dialog/Tut_Default_Username";
constexpr std::string_view kSystemTextKey = "Dialog/Prol_03";
constexpr std::string_view kSystemDoneKey = "Dialog/Prol_04";
// Acting cues for Pellido's figure in the animation data: an emotion played once over its idle, or back to idle.
constexpr std::string_view kPellidoEvent = "PellidoAnimation";
constexpr std::string_view kIdleCue = "Idle";
constexpr std::string_view kIdleAnimation = "Pellido_Idle_00";
constexpr int kEmotionTrack = 1;

GameDataManager& Save() { return GameDataManager::getInstance(); }

}  // namespace

UIProlog::UIProlog(Parts parts)
    : _Animator(&parts.animator),
      _InputField(&parts.input),
      _UserNameConfirm(&parts.userNameConfirm),
      _SystemTextAction(&parts.systemText),
      _ScenarioTextActionList(std::move(parts.slots)),
      pellido_(parts.pellido) {
  _Animator->_Animator->onEvent.Connect(*this, [this](const ClipEvent& event) { OnAnimationEvent(event); });
  parts.confirm.SetListener([this] { SelectUserName(); });
  _InputField->onSubmit.Connect(*this, [this](const std::string&) { SelectUserName(); });
  pellido_.Play(0, kIdleAnimation, true);
  // A player who already chose a name comes back to its confirmation; the graph must not play the night first.
  if (Save()._TutorialData.PrologLevel != kNewPlayer) _Animator->_Animator->SetStartState(kConfirmState);
}

// Gives null for a number without a slot, and for every number until ScenarioAction has filled the
// map, so callers test the result and otherwise do nothing.
const UIScenarioText* UIProlog::Slot(int num) const {
  const auto found = _DicScenarioTextAction.find(num);
  return found == _DicScenarioTextAction.end() ? nullptr : &found->second;
}

void UIProlog::DoTextAction(int num) {
  if (const UIScenarioText* slot = Slot(num)) UIScenario::DoTextAction(*slot);
}

void UIProlog::SetTextAction(int num) {
  if (const UIScenarioText* slot = Slot(num)) UIScenario::SetTextAction(*slot);
}

// Counts from 0 to 100 over three seconds. OutExpo rushes at first and then creeps: half way
// through, at 1.5 seconds, the count is already at about 97. The strings are captured by value
// because the tween goes on after this call has returned.
void UIProlog::DoSystemTextAction() {
  const std::string format = Terms().Get(kSystemTextKey), done = Tr(kSystemDoneKey);
  countUp_.Kill();
  KillTweens(*_SystemTextAction);
  _SystemTextAction->SetText(Format(format, 0));
  Text* field = _SystemTextAction;
  countUp_ = TweenInt(*field, 0, kCountUpEnd, kCountUpSeconds,
                      [field, format](int64_t percent) { field->SetText(Format(format, percent)); })
                 .Eased(Ease::OutExpo)
                 .OnComplete([field, format, done] { field->SetText(Format(format, kCountUpEnd) + done); });
}

void UIProlog::SetSystemTextAction() {
  // The running count has to stop first; its next tick would otherwise write a lower percentage
  // over the finished text.
  countUp_.Kill();
  KillTweens(*_SystemTextAction);
  _SystemTextAction->SetText(Format(Terms().Get(kSystemTextKey), kCountUpEnd) + Tr(kSystemDoneKey));
}

std::string UIProlog::UserNameText() const {
  const UIScenarioText* slot = Slot(kUserNameSlot);
  // The name goes in as saved; only its letters are shown, never read as markup.
  return slot ? Format(Terms().Get(slot->_Local), EscapeMarkup(Save()._SaveData.Nickname)) : std::string();
}

// Slot 17 has its own pair of methods because its term takes the nickname, which the plain slot
// route does not pass on.
void UIProlog::DoUserNameTextAction() {
  if (const UIScenarioText* slot = Slot(kUserNameSlot))
    UIScenario::DoTextAction(*slot->_Text, UserNameText(), slot->_Duration, nullptr, nullptr);
}

void UIProlog::SetUserNameTextAction() {
  if (const UIScenarioText* slot = Slot(kUserNameSlot)) UIScenario::SetTextAction(*slot->_Text, UserNameText());
}

// Reads the save and not the input field, so it also works after a restart, when the entry is not
// shown.
void UIProlog::DoUserNameConfirm() { _UserNameConfirm->SetLiteral(Save()._SaveData.Nickname); }

void UIProlog::PlaySound(const std::string& audioKey) {
  if (SoundManager* sound = SoundManager::FindInstance()) sound->Play(audioKey);
}

void UIProlog::SelectUserName() {
  // A second press while the accepted entry slides away would count the milestone twice.
  if (_IsSelect) return;
  // A refused name is explained under Pellido's feet rather than across its face.
  UIError* toast = UIManager::getInstance().GetUIPanel<UIError>(ePanelId::Error);
  if (toast) toast->SetHeight(kToastHeight);
  const bool isAccepted = Save().SetNickname(_InputField->text());
  // Restored before the result is tested, so a refusal and an acceptance both leave the shared
  // toast at its usual height.
  if (toast) toast->SetHeight(UIError::kHeight);
  if (!isAccepted) return;
  if (AttributionManager* attribution = AttributionManager::FindInstance())
    attribution->TrackEvent(AttributionManager::TUTO_PROLOG_CREATE_NICKNAME);
  // From here on a restart begins at kConfirmState, because the constructor then sees a level
  // other than 0.
  Save().SetTutorial(eTutorialType::Prolog, kNicknameChosen);
  _IsSelect = true;
  _InputField->Blur();
  _Animator->SetTrigger(kSelectTrigger);
}

void UIProlog::OnAnimationEvent(const ClipEvent& event) {
  if (event.name == "DoTextAction") {
    DoTextAction(event.number);
  } else if (event.name == "DoSystemTextAction") {
    DoSystemTextAction();
  } else if (event.name == "DoUserNameTextAction") {
    DoUserNameTextAction();
  } else if (event.name == "DoUserNameConfirm") {
    DoUserNameConfirm();
  } else if (event.name == "PlaySound") {
    PlaySound(event.text);
  } else if (event.name == kPellidoEvent) {
    if (event.text == kIdleCue) {
      pellido_.ClearTrack(kEmotionTrack);
    } else {
      pellido_.Play(kEmotionTrack, event.text, false);
    }
  }
}

Routine UIProlog::Play(Action onComplete) { co_await _Animator->DoCutBoxAction(true, std::move(onComplete)); }

Routine UIProlog::ScenarioAction() {
  // Filled before the first Play, since the text events find their slots through this map. Of two
  // slots with the same index, the later one would win.
  for (const UIScenarioText& slot : _ScenarioTextActionList) _DicScenarioTextAction[slot._Index] = slot;
  GameDataManager& save = Save();
  if (save._TutorialData.PrologLevel == kNewPlayer) save._SaveData.Nickname = Tr(kDefaultUserNameKey);
  StartSequence();
  co_await Until([] { return UIManager::getInstance()._IsPulled(); });
  co_await NextFrame();

  UIManager& ui = UIManager::getInstance();
  ui.ActiveLobbyBar(false);
  ui.OpenPanel(ePanelId::Ingame);
  TutorialManager::getInstance().PrologTutorialStart(0);

  if (save._TutorialData.PrologLevel != kNewPlayer) {
    SendEvent(kSceneName, "Restart");
  } else {
    SendEvent(kSceneName, "Start");
    co_await PlayUpToTheName();
  }

  // Both branches meet here: a new player's graph arrives after the Select trigger, a returning
  // player's starts in kConfirmState. A restart therefore reports steps 10 to 14 without 1 to 9.
  co_await Play([this] { DoUserNameConfirm(); });
  SendEvent(kSceneName, 10);
  co_await Play([this] { SetTextAction(15); });
  SendEvent(kSceneName, 11);
  co_await Play([this] { SetTextAction(16); });
  SendEvent(kSceneName, 12);
  co_await Play([this] { SetUserNameTextAction(); });
  SendEvent(kSceneName, 13);
  co_await Play([this] { SetTextAction(18); });
  SendEvent(kSceneName, 14);

  co_await Seconds(kClosingSeconds);
  SendEvent(kSceneName, "Finish");
  FinishSequence();
}

// Each Play runs one state, so a state added to the graph needs a call at the same place here. The
// progress numbers count reported steps and not slots: slot 8 reports 5, and the plays with a null
// callback report nothing.
Routine UIProlog::PlayUpToTheName() {
  co_await Play([this] { SetTextAction(0); });
  SendEvent(kSceneName, 1);
  co_await Play([this] { SetTextAction(1); });
  SendEvent(kSceneName, 2);
  co_await Play(nullptr);
  co_await Play([this] { SetTextAction(2); });
  SendEvent(kSceneName, 3);
  co_await Play([this] { SetSystemTextAction(); });
  SendEvent(kSceneName, 4);
  co_await Play([this] { SetTextAction(8); });
  SendEvent(kSceneName, 5);
  co_await Play([this] { SetTextAction(9); });
  SendEvent(kSceneName, 6);
  co_await Play(nullptr);
  co_await Play(nullptr);
  co_await Play([this] { SetTextAction(12); });
  SendEvent(kSceneName, 7);
  co_await Play([this] { SetTextAction(13); });
  SendEvent(kSceneName, 8);
  co_await Play([this] { SetTextAction(14); });
  SendEvent(kSceneName, 9);
  SendEvent(kSceneName, "Nickname");

  _InputField->SetText(Tr(kDefaultUserNameKey));
  // Taps are off while the name is being entered, so that a tap cannot stand in for an accepted
  // name.
  _Animator->SetTapActive(false);
  if (_Animator->_Tap) _Animator->_Tap->Hide();
  // Cleared right before the wait, so that only an acceptance made from here on can end it.
  _IsSelect = false;
  co_await Until([this] { return _IsSelect; });
}

// Sets the lobby bar and the panel itself, so it does not rely on ScenarioAction having got that
// far. The finished level is saved before the battle tutorial is started with it.
void UIProlog::FinishSequence() {
  UIScenario::FinishSequence();
  countUp_.Kill();
  UIManager& ui = UIManager::getInstance();
  ui.ActiveLobbyBar(false);
  ui.OpenPanel(ePanelId::Ingame);
  Save().SetTutorial(eTutorialType::Prolog, kPrologueFinished);
  TutorialManager::getInstance().PrologTutorialStart(kPrologueFinished);
}

}  // namespace pellido
