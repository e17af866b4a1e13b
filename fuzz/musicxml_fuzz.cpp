/*
 * Extracts metadata from the input, then imports the same text as MusicXML.
 */
#include "core/import/musicxml/metadata.h"
#include "fuzz/exercise.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string document = fuzz::textOf(data, size);
  extract_metadata_from_content(document);
  fuzz::exerciseFile(document, "xml");
  return 0;
}
