#include "core/io/import_entry.h"

#include <array>
#include <string_view>

#include "core/base/files.h"
#include "core/base/log.h"
#include "core/chords/chord_sheets.h"
#include "core/import/gp4/gp4_input.h"
#include "core/import/midi/convert.h"
#include "core/import/musicxml/music_xml.h"
#include "core/io/json/container.h"
#include "core/io/lily/lily_reader.h"
#include "core/view/manager/abstract_score_manager.h"

namespace marlo {
namespace {

void loadNotationText(AbstractScoreManager& manager, const std::string& content) {
  manager.add(convert_from_lily(content, "", 0));
}

void loadMusicXml(AbstractScoreManager& manager, const std::string& content) {
  MusicXML reader;
  reader.load_from_content(content);
  // The reader has logged why it found nothing.
  if (reader.hasMusic()) manager.add(reader.get_scores());
}

void loadMidi(AbstractScoreManager& manager, const std::string& content) {
  Midi midi;
  midi.load_from_content(content);
  manager.add(Convert(midi).song);
}

void loadGuitarPro(AbstractScoreManager& manager, const std::string& content) {
  Gp4Input reader;
  reader.load_from_content(content);
  manager.add(reader.getScores());
}

struct Format {
  std::string_view extension;
  void (*load)(AbstractScoreManager& manager, const std::string& content);
};

constexpr auto kFormats = std::to_array<Format>({
    {"ly", loadNotationText},
    {"json", convert_from_json},
    {"xml", loadMusicXml},
    {"mid", loadMidi},
    {"midi", loadMidi},
    {"gp4", loadGuitarPro},
});

std::string contentOf(const std::string& path) {
  if (path.empty()) MARLO_WARNING("No file loaded for path : " + path);
  return read_whole_file(path);
}

}  // namespace

void convertFromString(AbstractScoreManager& manager, const std::string& content,
                       const std::string& extension) {
  for (const Format& format : kFormats) {
    if (format.extension == extension) return format.load(manager, content);
  }
  MARLO_WARNING("Not handled file format (extension unknown)");
}

bool convertFromFile(AbstractScoreManager& manager, const std::string& path) {
  const std::string extension = get_extension(path);
  convertFromString(manager, contentOf(path), extension);
  return extension == "ly";
}

bool convertFromFile(AbstractScoreManager& manager, const std::string& path, ChordView& view) {
  const std::string extension = get_extension(path);
  const std::string content = contentOf(path);
  if (extension == "json" && parse_chords_from_json(content, view)) {
    manager.clearSong();
    return true;
  }
  convertFromString(manager, content, extension);
  return false;
}

std::string get_extension(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace marlo
