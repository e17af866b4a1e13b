/*
 * Reports problems on both standard streams, then throws for an exception but carries on after a
 * warning.
 */
#include "core/base/error.h"

#include <iostream>

namespace {

void report(const char* label, const std::string& message) {
  std::cout << label << message << std::endl;
  // std::endl flushes, so the message is out before anything is thrown.
  std::cerr << label << message << std::endl;
}

}  // namespace

void raise_exception(const std::string& message) {
  report("Exception:", message);
  throw MarloException(message);
}

void raise_exception(const std::string& message, bool flag) {
  if (flag) raise_exception(message);
}

void raise_warning(const std::string& message, bool flag) {
  if (flag) report("Warning:", message);
}
