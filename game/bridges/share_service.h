#pragma once

#include <memory>
#include <string>

struct ShareObject {
  std::string text;
};

/// One platform's own way to share.
class ShareServiceImpl {
 public:
  virtual ~ShareServiceImpl() = default;

  virtual void share(const ShareObject& object) = 0;
  virtual void addButtonFacebook(int /*x*/, int /*y*/, const ShareObject& /*object*/) {}
};

/// Android shares through `shareIntent` alone.
class ShareServiceAndroid : public ShareServiceImpl {
 public:
  void init() {}
  void share(const ShareObject& /*object*/) override {}
};

class ShareService {
 public:
  static ShareService* instance();

  void share(const ShareObject& object) { impl_->share(object); }
  void addButtonFacebook(int x, int y, const ShareObject& object) { impl_->addButtonFacebook(x, y, object); }

 private:
  std::unique_ptr<ShareServiceImpl> impl_ = std::make_unique<ShareServiceAndroid>();
};

/// Opens the platform's share sheet with `text`. The desktop copies it to the clipboard.
void shareIntent(const std::string& text);
