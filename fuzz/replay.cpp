// Runs a fuzz target over the files named, without libFuzzer, and prints what each of them cost.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "core/base/files.h"
#include "fuzz/exercise.h"

int main(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    const std::string input = read_whole_file(argv[index]);
    const auto start = std::chrono::steady_clock::now();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f s, peak so far %ld MB: %s\n", time.count(), usage.ru_maxrss / 1024, argv[index]);
  }
  return argc > 1 ? 0 : 2;
}
