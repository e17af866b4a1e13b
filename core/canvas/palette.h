/*
 * Names the canvas colours twice: as hex strings, and as enumerators that serve as positions in
 * the string table of style.cpp. The enumerators and that table must keep the same order. Some
 * strings, such as the two numbered grays, have no enumerator and can be used only as text.
 */
#pragma once

inline constexpr char MARLO_EMPTY_STR[] = "";
inline constexpr char MARLO_BLACK_COLOR[] = "#000000";
inline constexpr char MARLO_GRAY_COLOR[] = "#aaaaaa";
inline constexpr char MARLO_RED_COLOR[] = "#cc2828";
inline constexpr char MARLO_GREEN_COLOR[] = "#007c00";
inline constexpr char MARLO_ORANGE_COLOR[] = "#ff8c00";
inline constexpr char MARLO_BLUE_COLOR[] = "#00a4fd";
inline constexpr char MARLO_QVXBLUE_COLOR[] = "#04749C";
// Same value as MARLO_QVXBLUE_COLOR, so at equal opacity the styles made from QVXBLUE and STAFF_0
// have equal hashes.
inline constexpr char MARLO_STAFF_0_COLOR[] = "#04749C";
inline constexpr char MARLO_STAFF_1_COLOR[] = "#049c74";
inline constexpr char MARLO_STAFF_2_COLOR[] = "#04747c";
inline constexpr char MARLO_STAFF_3_COLOR[] = "#047C38";
inline constexpr char MARLO_WHITE_COLOR[] = "#ffffff";
inline constexpr char MARLO_GRAY_1_COLOR[] = "#4d4d4d";
inline constexpr char MARLO_GRAY_2_COLOR[] = "#1a1a1a";
inline constexpr char MARLO_DIAGRAM_COLOR[] = "#777777";
inline constexpr char MARLO_DIAGRAM_FINGER_0_COLOR[] = "#0e859b";
inline constexpr char MARLO_DIAGRAM_FINGER_1_COLOR[] = "#ff0000";
inline constexpr char MARLO_DIAGRAM_FINGER_2_COLOR[] = "#0000ff";
inline constexpr char MARLO_DIAGRAM_FINGER_3_COLOR[] = "#00ff00";
inline constexpr char MARLO_DIAGRAM_FINGER_4_COLOR[] = "#ffff00";

/// The palette of a canvas. Any integer may be cast to it; those beyond the list name no colour.
enum CANVAS_COLOR : int {
  // Values run on from 0 without gaps; a colour inserted here needs its string at the same place
  // in kPaletteColors.
  ORANGE = 0,
  GREEN,
  RED,
  BLUE,
  QVXBLUE,
  GRAY,
  BLACK,
  WHITE,
  STAFF_0,
  STAFF_1,
  STAFF_2,
  STAFF_3,
  DIAGRAM,
  DIAGRAM_FINGER_0,
  DIAGRAM_FINGER_1,
  DIAGRAM_FINGER_2,
  DIAGRAM_FINGER_3,
  DIAGRAM_FINGER_4,
};

namespace marlo {

// Holds only while DIAGRAM_FINGER_4 is the last enumerator: its value is 17, so the size is 18.
inline constexpr int kPaletteSize = DIAGRAM_FINGER_4 + 1;

// The lower bound matters because the enum rests on int, and a cast can make it negative.
constexpr bool isInPalette(CANVAS_COLOR color) { return color >= 0 && color < kPaletteSize; }

}  // namespace marlo
