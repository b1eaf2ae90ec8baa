// A desktop as the device: the language of the session, its clipboard and its browser.
#pragma once

#include "services/device/device.h"

namespace services {

class DesktopDevice final : public Device {
 public:
  SystemLanguage Language() const override;
  void Haptic(HapticPreset) override {}  // a desktop has nothing that vibrates
  void SetClipboard(const std::string& text) override;

 private:
  void OpenInBrowser(const std::string& url) override;
};

}  // namespace services
