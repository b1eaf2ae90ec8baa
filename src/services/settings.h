// The settings file, assets/settings.json: what differs between one release of the game and another.
#pragma once

#include <map>
#include <string>

namespace services {

struct Settings {
  // Throws FatalError when the file lacks a setting.
  static Settings Load();

  std::string appVersion;  // major.minor[.build]
  std::string flavour;     // "Editor", "Test" or "Live"
  std::string webClientId;
  // Where notice images are: a web address or a folder inside the data folder. It ends with a slash.
  std::string uploadAddress;

  std::string storeAddress, loungeAddress, supportAddress;
  std::string termsAddress, termsAddressKorean;
  std::string privacyAddress, privacyAddressKorean;

  // How app analytics and the attribution client each name the advert mediation.
  std::string mediationPlatform, mediationSource;
  std::map<std::string, std::string, std::less<>> attributionTokens;  // by milestone
};

// The running App's copy, which a test may change.
Settings& GetSettings();

}  // namespace services
