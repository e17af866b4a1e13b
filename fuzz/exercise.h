#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/view/manager/abstract_score_manager.h"

/// The entry that libFuzzer, or the replay program, calls with each input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string textOf(const uint8_t* data, size_t size) { return {data, data + size}; }

/// Loads a song, and then draws it, writes it out and plays it for some frames. MarloException is the one
/// failure that is allowed, and a failed load has to leave the manager without a song.
/// `variant`, any number that depends on the input, picks the instrument or setting to play it with.
void exerciseSong(size_t variant, const std::function<void(marlo::AbstractScoreManager& manager)>& load);

/// The same, with the import entry as the loader.
void exerciseFile(const std::string& content, const std::string& extension);

}  // namespace fuzz
