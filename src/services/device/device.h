// The small things that the machine itself does for the game.
#pragma once

#include <string>
#include <string_view>

namespace services {

enum class SystemLanguage {
  English,
  Korean,
  Japanese,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Indonesian,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Other,
};

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

class Device {
 public:
  virtual ~Device() = default;

  virtual SystemLanguage Language() const = 0;
  virtual void Haptic(HapticPreset preset) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // Links come from servers too, so anything but a plain http or https address is refused with false.
  bool OpenUrl(const std::string& url);

 protected:
  virtual void OpenInBrowser(const std::string& url) = 0;
};

// From a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace services
