#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The Java side of the app.
namespace java {

/// A static method that returns nothing or a string.
struct Method {
  std::string className;  ///< with its package: "org/example/Name"
  std::string name;
  std::string signature;  ///< as JNI writes it: "(Ljava/lang/String;I)V"
};

/// Strings are UTF-8.
using Argument = std::variant<bool, int, std::string>;

class Runtime {
 public:
  virtual ~Runtime() = default;

  /// Finds the method and calls it. Gives its result, which is empty for void, for null and after an
  /// exception, or nothing when there is no such method.
  virtual std::optional<std::string> call(const Method& method, const std::vector<Argument>& arguments) = 0;
};

/// Chooses the back end, and returns the one before it. Without one, every method is missing.
std::shared_ptr<Runtime> setRuntime(std::shared_ptr<Runtime> runtime);

/// `Runtime::call` on the chosen back end. A method whose signature does not fit the arguments is missing.
std::optional<std::string> callStatic(const Method& method, const std::vector<Argument>& arguments = {});

/// A call as one line: "name(first|second)".
std::string describe(const Method& method, const std::vector<Argument>& arguments);

}  // namespace java
