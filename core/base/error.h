#pragma once

#include <exception>
#include <string>
#include <utility>

/// The one exception of the notation engine.
class MarloException : public std::exception {
 public:
  explicit MarloException(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

/// Writes "Exception:" and the message to both standard streams and throws MarloException.
[[noreturn]] void raise_exception(const std::string& message);

/// The same when `flag` is set; otherwise nothing.
void raise_exception(const std::string& message, bool flag);

/// When `flag` is set, writes "Warning:" and the message to both standard streams.
void raise_warning(const std::string& message, bool flag);
