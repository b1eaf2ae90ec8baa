/*
 * Reads the settings asset into a plain struct and keeps one mutable copy in the running App's
 * state. A missing key stops the load rather than leaving an empty field, because the fields are
 * read with at().
 */
#include "services/settings.h"

#include "engine/core/app_state.h"
#include "engine/core/json_asset.h"

namespace services {

Settings Settings::Load() {
  return engine::ReadJsonAsset("settings.json", [](const engine::Json& file) {
    const engine::Json& pages = file.at("pages");
    Settings settings{
        .appVersion = file.at("appVersion"),
        .flavour = file.at("flavour"),
        .webClientId = file.at("webClientId"),
        .uploadAddress = file.at("uploadAddress"),
        .storeAddress = pages.at("store"),
        .loungeAddress = pages.at("lounge"),
        .supportAddress = pages.at("support"),
        .termsAddress = pages.at("terms"),
        .termsAddressKorean = pages.at("termsKorean"),
        .privacyAddress = pages.at("privacy"),
        .privacyAddressKorean = pages.at("privacyKorean"),
        .mediationPlatform = file.at("mediation").at("platform"),
        .mediationSource = file.at("mediation").at("source"),
    };
    // The milestone names come from the file, so a new one needs no change here. The object itself
    // must be present, though it may be empty.
    for (const auto& [milestone, token] : file.at("attributionTokens").items())
      settings.attributionTokens.emplace(milestone, token);
    // Without the slash, an image key could extend the host name.
    if (!settings.uploadAddress.ends_with('/')) throw std::runtime_error("uploadAddress must end with a slash");
    return settings;
  });
}

Settings& GetSettings() {
  // The wrapper's initialiser runs the load when AppState builds it without arguments. A bare
  // Settings built that way would have empty fields.
  struct Loaded {
    Settings settings = Settings::Load();
  };
  return engine::AppState<Loaded>().settings;
}

}  // namespace services
