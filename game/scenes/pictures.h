/*
 * Holds picture paths as constants, so that a path changed here changes on the screens that use
 * it.
 */
#pragma once

/// The pictures that more than one screen shows.
namespace picture {

// Being inline, each array is one object shared by the files that include this header, rather than
// a copy in each of them.
inline constexpr char kTitle[] = "marlorhythm/elements-decor/titre.png";
inline constexpr char kPlank[] = "marlorhythm/elements-decor/panneau-1.png";
inline constexpr char kSign[] = "marlorhythm/elements-decor/panneau-2.png";
inline constexpr char kBoard[] = "marlorhythm/elements-decor/panneau-3.png";
inline constexpr char kStar[] = "marlorhythm/etoiles/etoile-on.png";
inline constexpr char kMissingStar[] = "marlorhythm/etoiles/etoile-off-ocean.png";
inline constexpr char kLock[] = "marlorhythm/verrou/verrou-closed.png";
inline constexpr char kCheckButton[] = "marlorhythm/boutons/bouton-check.png";
inline constexpr char kPlayButton[] = "marlorhythm/boutons/bouton-play.png";
inline constexpr char kCorvaneButton[] = "marlorhythm/boutons/bouton-corvane.png";

}  // namespace picture
