// Texts by term and language, from every JSON file under assets/text:
//   {"System/Restart": {"en": "...", "ko": "...", "ja": "...", "zh": "..."}}
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/text/format.h"

namespace engine {

class TermTable {
 public:
  using Translations = std::map<std::string, std::string, std::less<>>;  // by language code
  using Entries = std::map<std::string, Translations, std::less<>>;

  static constexpr std::string_view kFallbackLanguage = "en";

  // Throws FatalError for a malformed file or a term that two files define.
  static const Entries& All();
  static bool Has(std::string_view term) { return All().contains(term); }

  // An unknown term is logged as an error and shown as itself.
  std::string Get(std::string_view term) const;
  const std::string& language() const { return language_; }
  void SetLanguage(std::string code);

  Signal<> onLanguageChanged;

 private:
  std::string language_{kFallbackLanguage};
};

TermTable& Terms();

// The term's text in the current language, with its placeholders filled.
template <class... Args>
std::string Tr(std::string_view term, const Args&... args) {
  return Format(Terms().Get(term), args...);
}

}  // namespace engine
