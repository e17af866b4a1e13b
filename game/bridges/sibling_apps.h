#pragma once

#include <string>
#include <vector>

/// One of the maker's apps.
struct OtherApp {
  std::string name;
  std::string androidPackage;
  std::string iosId;
  std::string referrerLabel;
};

/// Links to the maker's apps, and the news of which are installed. Main thread only.
class SiblingApps {
 public:
  static SiblingApps* instance();

  /// Sets the referrer medium that store links carry.
  void init(const std::string& label) { mediumLabel_ = label; }

  void openStore(const OtherApp& app) const;
  void openApp(const OtherApp& app) const { openStore(app); }

  /// A name that is not in the table is logged and opens nothing.
  void openStore(const std::string& name) const;
  void openApp(const std::string& name) const { openStore(name); }

  void openCorvaneStore() const { openStore("Corvane"); }
  void openPitchwellStore() const { openStore("Pitchwell"); }
  void openTickorraStore() const { openStore("Tickorra"); }
  void openPlinkoroStore() const { openStore("Plinkoro"); }

  /// Opens a song's sheet page on the web.
  void openCorvane(const std::string& scoreId) const;

  /// Installed packages that the Java side has reported and that await their reward, oldest first.
  std::vector<std::string> reportedPackages;

 private:
  SiblingApps();

  std::string mediumLabel_;
  std::vector<OtherApp> apps_;
};
