#include "foundation/sound/sound_settings.h"

namespace pellido {
namespace {

// Interface, lobby, story and event board sounds. Few play at once.
const std::vector<std::string> kSystemClips = {
    "button_click",      "get_item",        "se_sold",        "activate",           "upgrade_00",   "upgrade_01",
    "gatcha_00",         "gatcha_01",       "gatcha_02",      "gatcha_03",          "gatcha_04",    "gatcha_05",
    "gatcha_sp_00",      "gatcha_sp_01",    "next_cut",       "event_scalpel",      "event_syrign", "event_scissors",
    "change_field",      "hint_ready",      "hint_xray",      "performance_result", "victory_page", "defeat_page",
    "boss_stage_alter1", "pellido_victory", "pellido_defeat",
};

// The prologue's: the basement, the reboot and the registration. They share the interface sounds' channel.
const std::vector<std::string> kPrologClips = {
    "prolog_door", "prolog_torch", "prolog_sheet", "prolog_switch", "prolog_boot",    "prolog_boot_done", "prolog_wake",
    "prolog_scan", "prolog_card",  "prolog_stamp", "prolog_glitch", "prolog_console", "prolog_dive",
};

std::vector<std::string> SystemClips() {
  std::vector<std::string> clips = kSystemClips;
  clips.insert(clips.end(), kPrologClips.begin(), kPrologClips.end());
  return clips;
}

// The sounds of a run: weapons, hits, pickups. The scissor keys are the fire sounds of the throwing weapons.
const std::vector<std::string> kIngameClips = {
    "normal_bullet_lv1",
    "normal_bullet_lv2",
    "knockback_bullet_lv1",
    "knockback_bullet_lv2",
    "scissor_bullet_lv1",
    "scissor_bullet_lv2",
    "bomb_throw_lv1",
    "bomb_throw_lv2",
    "arrow",
    "damage",
    "normal_dead",
    "boss_dead",
    "boom",
    "eat_coin",
    "recovery",
    "revive",
    "rotation",
    "medicine",
    "needle",
    "shield",
    "shield_break",
    "stun",
    "get_ex_01",
    "laser_start_lv0",
    "laser_start",
    "laser_loop",
    "laser_master_loop",
    "laser_end",
    "enemy_shot",
    "enemy_dash",
    "enemy_launch",
    "enemy_rev",
    "enemy_whirl",
    "enemy_spin",
    "enemy_swell",
    "enemy_fizz",
    "enemy_puff",
    "enemy_mend",
    "enemy_glug",
    "enemy_skitter",
};

const std::vector<std::string> kBgmClips = {"bgm_home", "bgm_game"};

constexpr int kSystemVoices = 8;
constexpr int kIngameVoices = 16;
constexpr int kBgmVoices = 2;  // the old tune fades out while the new one starts

// The hits that come in bursts vary a little and are capped, so a crowd does not turn into a roar.
AudioElement Burst(int cap, float semitones, float interval, float lowestVolume = 0.85f) {
  return {.RandomVolume = lowestVolume, .RandomPitch = semitones, .PlayInterval = interval, .MaxPlaybackCount = cap};
}

AudioElement Tune() { return {.PlayInterval = 0, .Loop = true, .FadeInTime = 0.5f, .FadeOutTime = 1}; }

AudioElement Beam() { return {.PlayInterval = 0, .MaxPlaybackCount = 4, .Loop = true, .FadeOutTime = 0.1f}; }

std::vector<Audio> KeySettings() {
  return {
      {"bgm_home", Tune()},
      {"bgm_game", Tune()},
      {"laser_loop", Beam()},
      {"laser_master_loop", Beam()},
      {"hint_xray", {.FadeOutTime = 0.2f}},  // stopped by the board while it still sounds
      {"boss_stage_alter1", {.MaxPlaybackCount = 1}},
      {"damage", Burst(4, 1.5f, 0.06f, 0.8f)},
      {"normal_dead", Burst(4, 2, 0.05f)},
      {"eat_coin", {.RandomPitch = 1, .MaxPlaybackCount = 3}},
      {"normal_bullet_lv1", Burst(3, 1, 0.06f, 0.8f)},
      {"normal_bullet_lv2", Burst(3, 1, 0.06f, 0.8f)},
      {"knockback_bullet_lv1", Burst(2, 1, 0.08f)},
      {"knockback_bullet_lv2", Burst(2, 1, 0.08f)},
      {"scissor_bullet_lv1", Burst(3, 1.5f, 0.06f)},
      {"bomb_throw_lv1", Burst(2, 1.5f, 0.08f)},
      {"bomb_throw_lv2", Burst(2, 1.5f, 0.08f)},
      {"arrow", Burst(3, 2, 0.08f)},
      {"needle", Burst(4, 3, 0.05f)},
      {"stun", Burst(2, 1, 0.095f, 1)},
      {"enemy_shot", Burst(3, 2, 0.05f, 0.8f)},
      {"enemy_dash", Burst(2, 1, 0.1f)},
      {"enemy_rev", Burst(2, 2, 0.15f, 0.7f)},
      {"enemy_whirl", Burst(2, 1, 0.08f)},
      {"enemy_spin", Burst(3, 2, 0.06f, 0.8f)},
      {"enemy_swell", Burst(3, 1.5f, 0.08f, 0.8f)},
      {"enemy_fizz", Burst(2, 1, 0.12f, 0.8f)},
      {"enemy_puff", Burst(2, 1.5f, 0.12f, 0.8f)},
      {"enemy_mend", Burst(2, 1, 0.12f, 0.8f)},
      {"enemy_glug", Burst(2, 1.5f, 0.12f, 0.8f)},
      {"enemy_skitter", Burst(2, 1, 0.12f, 0.8f)},
  };
}

}  // namespace

SoundSettings GameSoundSettings() {
  return {
      .mixers = {{eAudioMixer::Sfx, "Sfx"}, {eAudioMixer::Bgm, "Bgm"}},
      .channels = {{eAudioChannel::System, SystemClips(), kSystemVoices, eAudioMixer::Sfx},
                   {eAudioChannel::Ingame, kIngameClips, kIngameVoices, eAudioMixer::Sfx},
                   {eAudioChannel::Bgm, kBgmClips, kBgmVoices, eAudioMixer::Bgm}},
      .segment = {.AudioElements = KeySettings()},
  };
}

}  // namespace pellido
