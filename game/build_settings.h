#pragma once

#include <string>

/// What the build was configured with (cmake/settings.cmake). Addresses have no slash at their end.
namespace build_settings {

/// The environment overrides these four: PLINKORO_HTTP_BASE, PLINKORO_HTTPS_BASE, PLINKORO_CA_FILE and
/// PLINKORO_SCORE_KEY.
std::string httpBase();
std::string httpsBase();
std::string caFile();  ///< empty for the system's certificates
std::string scoreKey();

std::string trackingId();
std::string secondTrackingId();
std::string storeBase();
std::string webBase();

/// An app's Android package and its id in the other store.
struct AppIds {
  std::string package;
  std::string iosId;
};
AppIds corvaneIds();
AppIds pitchwellIds();
AppIds tickorraIds();
AppIds plinkoroIds();

}  // namespace build_settings
