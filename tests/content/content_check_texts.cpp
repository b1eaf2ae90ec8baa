// The texts and the sounds: every term in every language, the text and sound keys that the code names, the Korean
// particle markers, the items' texts, the sound bank and the name that the prologue offers.
#include <fmt/format.h>

#include <boost/mp11/algorithm.hpp>
#include <fstream>
#include <regex>

#include "content/content_check.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/text/term_table.h"
#include "foundation/data/utilities.h"
#include "foundation/sound/sound_settings.h"

namespace pellido {
namespace {

// Calls read(line, where) for every line of the game's code (and, with `assets`, of its data), where being
// "file:line".
template <class Read>
void ForEachSourceLine(bool assets, Read&& read) {
  const std::filesystem::path root = Assets::Root().parent_path();
  for (const char* folder : {"src", "assets"}) {
    if (std::string_view(folder) == "assets" && !assets) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h" && extension != ".json") continue;
      std::ifstream file(entry.path());
      int number = 0;
      for (std::string line; std::getline(file, line);)
        read(line, fmt::format("{}:{}", entry.path().lexically_relative(root).string(), ++number));
    }
  }
}

// Every sound key that the code, the animations and the story scripts name, with where: a misspelt or missing one
// plays nothing, silently.
std::map<std::string, std::string> NamedSoundKeys() {
  static const std::regex call(R"re((?:Play|PlayAudio|PlaySound|Stop)\("([a-z][a-z0-9_]*)"\))re");
  static const std::regex fireSound(R"re(_(?:Special)?FireSound\s*=\s*"([a-z][a-z0-9_]*)")re");
  static const std::regex event(R"re("PlayAudio",\s*"([a-z][a-z0-9_]*)")re");
  std::map<std::string, std::string> keys;
  ForEachSourceLine(true, [&](const std::string& line, const std::string& where) {
    const bool aboutSound = line.find("ound") != std::string::npos;  // Sound, sound
    for (const std::regex* pattern : {&call, &fireSound, &event}) {
      if (pattern == &call && !aboutSound) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), *pattern), end; match != end; ++match)
        keys.emplace((*match)[1], where);
    }
  });
  return keys;
}

// Every whole text key that the code names, such as "System/Restart", with where. Keys the code builds from a prefix
// ("Item/" + kind) are left to the rules of the rows they come from.
std::map<std::string, std::string> NamedTextKeys() {
  std::set<std::string> groups;
  for (const auto& [term, translations] : TermTable::All()) {
    if (const size_t slash = term.find('/'); slash != std::string::npos) groups.insert(term.substr(0, slash));
  }
  std::string alternatives;
  for (const std::string& group : groups) alternatives += (alternatives.empty() ? "" : "|") + group;
  const std::regex key("\"((?:" + alternatives + ")/[A-Za-z0-9_]*[A-Za-z0-9])\"");
  std::map<std::string, std::string> keys;
  ForEachSourceLine(false, [&](const std::string& line, const std::string& where) {
    for (std::sregex_iterator match(line.begin(), line.end(), key), end; match != end; ++match)
      keys.emplace((*match)[1], where);
  });
  return keys;
}

}  // namespace

// Every term of every text file, whoever wrote it, reads in all four languages with the same placeholders.
void ContentCheck::CheckAllTexts() {
  for (const auto& [term, translations] : TermTable::All()) {
    const auto english = translations.find("en");
    const std::set<int> expected = english == translations.end() ? std::set<int>{} : Placeholders(english->second);
    for (const char* language : kLanguages) {
      const auto text = translations.find(language);
      if (text == translations.end() || text->second.empty()) {
        problems_.push_back(fmt::format("text {}: no {} text", term, language));
      } else if (Placeholders(text->second) != expected) {
        problems_.push_back(fmt::format("text {}: the {} text's placeholders differ from English", term, language));
      }
    }
  }
}

// The start-up and name texts that the loading flow and the name field show.
void ContentCheck::CheckStartupTexts() {
  for (const char* term : {"Save_Fetch_Fail", "Restart", "Loading_Exp", "Warning", "GuestAlert", "DeniedNickname_00",
                           "DeniedNickname_01", "DeniedNickname_02"})
    RequireText("System", 0, "term", std::string("System/") + term);
}

// A key that the code names and no text file holds shows the player the raw key.
void ContentCheck::CheckCodeTexts() {
  for (const auto& [term, where] : NamedTextKeys()) {
    const bool pending = std::ranges::any_of(
        kPendingTextPrefixes, [&](std::string_view prefix) { return std::string_view(term).starts_with(prefix); });
    if (!pending && !TermTable::Has(term))
      problems_.push_back(fmt::format("{} shows \"{}\", which no text file holds", where, term));
  }
}

// Korean texts may hold only the particle markers that the game resolves; any other pair in brackets after a
// syllable would reach the player as it stands.
void ContentCheck::CheckKoreanMarkers() {
  for (const auto& [term, translations] : TermTable::All()) {
    const auto korean = translations.find("ko");
    if (korean == translations.end()) continue;
    for (const std::string& marker : UnknownKoreanMarkers(korean->second))
      problems_.push_back(fmt::format("text {}: the marker {} is not resolved", term, marker));
  }
}

std::vector<std::string> UnknownKoreanMarkers(const std::string& text) {
  static const std::set<std::string, std::less<>> known = {
      std::string(Utilities::kObjectMarker), std::string(Utilities::kSubjectMarker),
      std::string(Utilities::kTopicMarker), std::string(Utilities::kWithMarker), std::string(Utilities::kCallMarker)};
  // A Hangul syllable is three UTF-8 bytes from EA B0 80 to ED 9E A3.
  static const std::regex marker(R"((?:[\xEA-\xED][\x80-\xBF]{2})\(((?:[\xEA-\xED][\x80-\xBF]{2})+)\))");
  std::vector<std::string> unknown;
  for (std::sregex_iterator match(text.begin(), text.end(), marker), end; match != end; ++match) {
    if (!known.contains(match->str())) unknown.push_back(match->str());
  }
  return unknown;
}

// The texts that items and their kinds show everywhere.
void ContentCheck::CheckItemTexts() {
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<eItem>>([&](auto member) {
    if (member.value == eItem::None || member.value == eItem::Equipment || member.value == eItem::Skin ||
        member.value == eItem::EventUseItem)
      return;
    const int arguments = IsEquipmentKind(member.value) ? 1 : 0;
    RequireText("eItem", static_cast<int>(member.value), "name", std::string("Item/") + member.name, arguments);
    RequireText("eItem", static_cast<int>(member.value), "name", std::string("Item/") + member.name + "_Exp",
                arguments);
  });
  for (int tool = 0; tool <= 2; ++tool) {
    RequireText("eItem", 27, "Index", "Item/EventUseItem_" + std::to_string(tool));
    RequireText("eItem", 27, "Index", "Item/EventUseItem_" + std::to_string(tool) + "_Exp");
  }
}

// The sound bank: every key has its clip, every effect channel lets some sounds through, the tunes loop, and every
// key that something plays is in the bank.
void ContentCheck::CheckSounds() {
  const SoundSettings settings = GameSoundSettings();
  std::set<std::string> registered;
  for (const Channel& channel : settings.channels) {
    if (channel._MaxCount <= 0)
      problems_.push_back(fmt::format("sound channel {}: no sound can play", static_cast<int>(channel._Channel)));
    for (const std::string& key : channel._AudipClips) {
      registered.insert(key);
      if (!AudioClip::Exists(key)) problems_.push_back(fmt::format("sound {}: no file sound/{}.wav", key, key));
    }
  }
  for (const char* tune : {"bgm_home", "bgm_game"}) {
    const auto own = std::ranges::find(settings.segment.AudioElements, tune, &Audio::AudioKey);
    if (own == settings.segment.AudioElements.end() || !own->AudioElement.Loop)
      problems_.push_back(fmt::format("sound {}: a tune must loop", tune));
  }
  for (const auto& [key, where] : NamedSoundKeys()) {
    if (!registered.contains(key))
      problems_.push_back(fmt::format("{} plays \"{}\", which no sound channel lists", where, key));
  }
}

// The name the prologue offers must pass its own check in every language, and its two texts with a number or a name
// must leave a place for it.
void ContentCheck::CheckPrologue() {
  const auto& texts = TermTable::All();
  const auto offered = texts.find("Dialog/Tut_Default_Username");
  if (offered == texts.end()) return problems_.push_back("the prologue offers no name: Dialog/Tut_Default_Username");
  for (const char* language : kLanguages) {
    const auto name = offered->second.find(language);
    if (name == offered->second.end()) {
      problems_.push_back(fmt::format("the prologue offers no {} name", language));
      continue;
    }
    CheckNickname(name->second);
  }
  for (const char* term : {"Dialog/Prol_03", "Dialog/Prol_Text_17"}) {
    RequireText("Prolog", 0, "Text", term, 1);
    const auto entry = texts.find(term);
    if (entry == texts.end()) continue;
    for (const auto& [language, text] : entry->second) {
      if (Placeholders(text).empty()) problems_.push_back(fmt::format("{} ({}) has no {{0}}", term, language));
    }
  }
}

}  // namespace pellido
