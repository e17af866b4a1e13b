/*
 * Builds web addresses for the apps of a fixed table and has the device open them. A lookup by
 * name ends in the overload that takes a row, which adds the referrer. The referrer's medium comes
 * from `init`, so that has to run before a store link is opened.
 */
#include "game/bridges/sibling_apps.h"

#include "game/build_settings.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace {

OtherApp row(const char* name, const build_settings::AppIds& ids, const char* referrerLabel) {
  return {name, ids.package, ids.iosId, referrerLabel};
}

}  // namespace

SiblingApps::SiblingApps()
    : apps_{row("Corvane", build_settings::corvaneIds(), "corvane-app"),
            row("Pitchwell", build_settings::pitchwellIds(), "pitch-well"),
            row("Tickorra", build_settings::tickorraIds(), "tick-orra"),
            row("Plinkoro", build_settings::plinkoroIds(), "plinkoro")} {}

SiblingApps* SiblingApps::instance() {
  static SiblingApps apps;
  return &apps;
}

void SiblingApps::openStore(const OtherApp& app) const {
  // Encoded as a whole, so that its own `&` and `=` stay inside the one `referrer` parameter and
  // do not split the outer query.
  const std::string referrer = engine::percentEncoded("utm_source=corvane&utm_medium=" + mediumLabel_);
  engine::device().openUrl(build_settings::storeBase() + "/store/apps/details?id=" + app.androidPackage +
                           "&referrer=" + referrer);
}

void SiblingApps::openStore(const std::string& name) const {
  for (const OtherApp& app : apps_) {
    if (app.name == name) return openStore(app);
  }
  logging::warning("marlo", "there is no app called " + name);
}

void SiblingApps::openCorvane(const std::string& scoreId) const {
  engine::device().openUrl(build_settings::webBase() + "/sheet-music-tabs/a/t/" +
                           engine::percentEncoded(scoreId));
}
