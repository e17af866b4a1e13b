#include "core/io/json/container_size.h"

#include <cstddef>
#include <nlohmann/json.hpp>

#include "core/base/error.h"
#include "core/base/files.h"
#include "core/base/limits.h"

namespace marlo {
namespace {

using nlohmann::json;

/// Counts the values as they are parsed, and stops the parsing once there are too many. A text that is
/// not JSON stops it too: whoever parses it next says why.
class ValueCounter {
 public:
  bool null() { return counted(); }
  bool boolean(bool) { return counted(); }
  bool number_integer(json::number_integer_t) { return counted(); }
  bool number_unsigned(json::number_unsigned_t) { return counted(); }
  bool number_float(json::number_float_t, const json::string_t&) { return counted(); }
  bool string(json::string_t&) { return counted(); }
  bool binary(json::binary_t&) { return counted(); }
  bool start_object(size_t) { return counted(); }
  bool key(json::string_t&) { return counted(); }
  bool end_object() { return true; }
  bool start_array(size_t) { return counted(); }
  bool end_array() { return true; }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  bool isTooMany() const { return values_ > limits::kMaxContainerValues; }

 private:
  bool counted() { return ++values_ <= limits::kMaxContainerValues; }

  size_t values_ = 0;
};

}  // namespace

void refuseOversizedContainer(const std::string& content) {
  refuse_larger_file(content, limits::kMaxContainerBytes, "score container");
  ValueCounter counter;
  json::sax_parse(content, &counter);
  if (counter.isTooMany()) {
    raise_exception("The score container has more than " + std::to_string(limits::kMaxContainerValues) +
                    " values");
  }
}

}  // namespace marlo
