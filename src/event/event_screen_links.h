// What the event board's screens reach for again and again: the saved event state, its tuning, the screen stack, a
// toast by text key, a sound, and the minutes and seconds of an advert's countdown.
#pragma once

#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido::event_screens {

inline GameDataManager& Save() { return GameDataManager::getInstance(); }
inline EventSaveData& Event() { return Save()._EventSaveData; }
inline const EventSugeryConfig& Config() { return DataManager::getInstance()._EventSugeryConfigData; }
inline UIManager& Screens() { return UIManager::getInstance(); }
inline void Toast(const std::string& key) { Screens().ShowErrorMessage(Tr(key)); }

// The source id, or 0 when nothing plays.
inline int PlaySound(std::string_view key) {
  SoundManager* sounds = SoundManager::FindInstance();
  return sounds ? sounds->Play(key) : 0;
}

inline std::string Clock(int seconds) { return Format("{0:00}:{1:00}", seconds / 60, seconds % 60); }

}  // namespace pellido::event_screens
