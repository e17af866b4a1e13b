#pragma once

/// The keys of the settings store. Players' saved progress depends on them. Besides these, the package name
/// of a sibling app is a flag that its reward has been paid.
namespace stored {

inline constexpr char kWallet[] = "nbr_star";
inline constexpr char kMusic[] = "playMusic";
inline constexpr char kVibrate[] = "vibrate";
inline constexpr char kTutorial[] = "doTuto";
inline constexpr char kPlayerName[] = "name";

// These follow a song key. The last also follows a genre's name.
inline constexpr char kBestScore[] = "_bestScore";
inline constexpr char kBestIsSent[] = "_bestScore_isSend";
inline constexpr char kBestStreak[] = "_bestScore_streak";
inline constexpr char kBestPercent[] = "_bestScore_pscore";
inline constexpr char kStars[] = "_star";
inline constexpr char kUnlocked[] = "_is_unlock";

}  // namespace stored
