/*
 * Hands out the configured values, four of which an environment variable can replace at run time.
 * Nothing is cached, so a variable is read again at each call. Addresses pass through `address`,
 * so that callers can append a path that begins with a slash.
 */
#include "game/build_settings.h"

#include <cstdlib>

#include "configured_values.h"

namespace build_settings {
namespace {

std::string overridable(const char* variable, const char* configuredValue) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as unset.
  return value && *value ? value : configuredValue;
}

// Turns `base//` into `base`. An empty string ends the loop at once, so `pop_back` never meets
// one.
std::string address(std::string base) {
  while (base.ends_with('/')) base.pop_back();
  return base;
}

}  // namespace

std::string httpBase() { return address(overridable("PLINKORO_HTTP_BASE", configured::kHttpBase)); }
std::string httpsBase() { return address(overridable("PLINKORO_HTTPS_BASE", configured::kHttpsBase)); }
std::string caFile() { return overridable("PLINKORO_CA_FILE", configured::kCaFile); }
std::string scoreKey() { return overridable("PLINKORO_SCORE_KEY", configured::kScoreKey); }

std::string trackingId() { return configured::kTrackingId; }
std::string secondTrackingId() { return configured::kSecondTrackingId; }
std::string storeBase() { return address(configured::kStoreBase); }
std::string webBase() { return address(configured::kWebBase); }

AppIds corvaneIds() { return configured::kCorvane; }
AppIds pitchwellIds() { return configured::kPitchwell; }
AppIds tickorraIds() { return configured::kTickorra; }
AppIds plinkoroIds() { return configured::kPlinkoro; }

}  // namespace build_settings
