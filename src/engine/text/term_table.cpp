/*
 * Reads all term files once, on the first lookup, into a static table that every TermTable shares,
 * so an object holds only its language and its listeners. A lookup tries the current language,
 * then the fallback, then returns the term itself.
 */
#include "engine/text/term_table.h"

#include "engine/core/app_state.h"
#include "engine/core/json_asset.h"
#include "engine/core/log.h"

namespace engine {

TermTable& Terms() { return AppState<TermTable>(); }

const TermTable::Entries& TermTable::All() {
  static const Entries entries = [] {
    Entries loaded;
    for (const std::string& file : Assets::List("text", ".json")) {
      ReadJsonAsset("text/" + file + ".json", [&](const Json& terms) {
        for (const auto& [term, translations] : terms.items()) {
          if (!loaded.emplace(term, translations.get<Translations>()).second)
            throw std::runtime_error(term + " is defined twice");
        }
      });
    }
    return loaded;
  }();
  return entries;
}

std::string TermTable::Get(std::string_view term) const {
  if (const auto entry = All().find(term); entry != All().end()) {
    for (const std::string_view code : {std::string_view(language_), kFallbackLanguage}) {
      if (const auto text = entry->second.find(code); text != entry->second.end()) return text->second;
    }
  }
  Log::Error("Missing text: {}", term);
  return std::string(term);
}

void TermTable::SetLanguage(std::string code) {
  // The new code is stored before the signal goes out, so a listener that calls Get already
  // receives the new language.
  if (std::exchange(language_, code) != code) onLanguageChanged.Emit();
}

}  // namespace engine
