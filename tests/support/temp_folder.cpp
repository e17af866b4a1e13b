/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it again
 * without throwing.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "plinkoro-test-XXXXXX") {
  // mkdtemp writes the chosen name over the six X in path_ itself.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
