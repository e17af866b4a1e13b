/*
 * Picks a reader by file extension and lets it put a song into the manager. One table ties each
 * extension to a loader and to the longest text that its reader takes. A file has its extension
 * looked up twice, once to cap the read and once to choose the loader, while text handed over
 * directly goes straight to the second step. Both ways meet in load, so a further format needs one
 * loader and one row.
 */
#include "core/io/import_entry.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/log_repeats.h"
#include "core/chords/chord_sheets.h"
#include "core/import/gp4/gp4_input.h"
#include "core/import/midi/convert.h"
#include "core/import/musicxml/music_xml.h"
#include "core/io/json/container.h"
#include "core/io/json/container_size.h"
#include "core/io/lily/lily_reader.h"
#include "core/view/manager/abstract_score_manager.h"

namespace marlo {
namespace {

/// `folder` is where the text came from, and so where the files it includes are looked for first.
void loadNotationText(AbstractScoreManager& manager, const std::string& content, const std::string& folder) {
  // Text from convertFromString never passes the capped read in contentOf, so the limit has to be
  // checked here as well.
  refuse_larger_file(content, limits::kMaxNotationFileBytes, "notation text");
  // The conversion finishes before add is called, so a raise from the reader leaves the manager
  // untouched.
  manager.add(convert_from_lily(content, folder, 0));
}

void loadContainer(AbstractScoreManager& manager, const std::string& content, const std::string&) {
  convert_from_json(manager, content);
}

void loadMusicXml(AbstractScoreManager& manager, const std::string& content, const std::string&) {
  MusicXML reader;
  reader.load_from_content(content);
  // The reader has logged why it found nothing.
  if (reader.hasMusic()) manager.add(reader.get_scores());
}

void loadMidi(AbstractScoreManager& manager, const std::string& content, const std::string&) {
  Midi midi;
  midi.load_from_content(content);
  manager.add(Convert(midi).song);
}

void loadGuitarPro(AbstractScoreManager& manager, const std::string& content, const std::string&) {
  Gp4Input reader;
  reader.load_from_content(content);
  manager.add(reader.getScores());
}

struct Format {
  std::string_view extension;
  // A plain function pointer, which lets the table be constexpr. Every loader takes the folder to
  // share this signature, though only loadNotationText uses it.
  void (*load)(AbstractScoreManager& manager, const std::string& content, const std::string& folder);
  /// The longest text that its reader takes; a longer file is read only far enough to be refused.
  size_t mostBytes;
};

constexpr auto kFormats = std::to_array<Format>({
    {"ly", loadNotationText, limits::kMaxNotationFileBytes},
    {"json", loadContainer, limits::kMaxContainerBytes},
    {"xml", loadMusicXml, limits::kMaxXmlBytes},
    {"mid", loadMidi, limits::kMaxMidiBytes},
    {"midi", loadMidi, limits::kMaxMidiBytes},
    {"gp4", loadGuitarPro, limits::kMaxGp4Bytes},
});

// The comparison is exact, so "mid" finds a row and "MID" finds none. The pointer leads into the
// static table and stays valid for the whole run.
const Format* formatOf(const std::string& extension) {
  for (const Format& format : kFormats) {
    if (format.extension == extension) return &format;
  }
  return nullptr;
}

/// Nothing of a file that no reader takes.
std::string contentOf(const std::string& path) {
  if (path.empty()) MARLO_WARNING("No file loaded for path : " + path);
  const Format* format = formatOf(get_extension(path));
  return format ? read_whole_file(path, format->mostBytes) : std::string();
}

void load(AbstractScoreManager& manager, const std::string& content, const std::string& extension,
          const std::string& folder) {
  const LogRepeats repeats;
  // The loader returns nothing; returning its call only leaves the function before the warning
  // below.
  if (const Format* format = formatOf(extension)) return format->load(manager, content, folder);
  MARLO_WARNING("Not handled file format (extension unknown)");
}

/// The folder that holds the file; "." for a bare file name, which lies in the working folder.
std::string folderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // "songs/a.ly" gives "songs" and "a.ly" gives ".". The dot matters because the notation reader
  // takes an empty name to mean that there is no first folder to search.
  return folder.empty() ? "." : folder;
}

}  // namespace

void convertFromString(AbstractScoreManager& manager, const std::string& content,
                       const std::string& extension) {
  // Bare text comes from no folder, and the empty name makes the notation reader skip that search.
  load(manager, content, extension, "");
}

bool convertFromFile(AbstractScoreManager& manager, const std::string& path) {
  const std::string extension = get_extension(path);
  load(manager, contentOf(path), extension, folderOf(path));
  return extension == "ly";
}

bool convertFromFile(AbstractScoreManager& manager, const std::string& path, ChordView& view) {
  const std::string extension = get_extension(path);
  const std::string content = contentOf(path);
  // This has to come before the chord sheet is tried, or that parser would get a text whose size
  // and values nobody has counted. The check in convert_from_json comes only later, inside load.
  if (extension == "json") refuseOversizedContainer(content);
  if (extension == "json" && parse_chords_from_json(content, view)) {
    manager.clearSong();
    return true;
  }
  load(manager, content, extension, folderOf(path));
  return false;
}

std::string get_extension(const std::string& path) {
  const size_t dot = path.rfind('.');
  // The last dot decides: "a.b.mid" gives "mid", and "tune." gives an empty extension, which
  // matches no row.
  return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace marlo
