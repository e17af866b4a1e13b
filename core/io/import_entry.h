#pragma once

#include <string>

class ChordView;

// Loads a song into a manager with the reader that a file extension names. What a reader cannot read raises
// MarloException; after any failure the manager still has its previous song.
namespace marlo {

class AbstractScoreManager;

/// An unknown extension, or an "xml" document without music, only logs a warning.
void convertFromString(AbstractScoreManager& manager, const std::string& content,
                       const std::string& extension);

/// Answers whether the extension is "ly". A file that cannot be read counts as empty. The files that a
/// notation text includes are looked for first beside it.
bool convertFromFile(AbstractScoreManager& manager, const std::string& path);

/// Also takes a chord sheet in a "json" file: that fills the view, empties the manager and answers true.
bool convertFromFile(AbstractScoreManager& manager, const std::string& path, ChordView& view);

/// What follows the last "."; the whole path when there is none.
std::string get_extension(const std::string& path);

}  // namespace marlo
