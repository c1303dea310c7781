#pragma once

// Every key of the player's preferences. Stored installs rely on these texts.
namespace pref {

// Texts.
inline constexpr char kUser[] = "user";
inline constexpr char kUserSystem[] = "user_system";
inline constexpr char kUsername[] = "username";
inline constexpr char kAutomatic[] = "automatic";
inline constexpr char kArrange[] = "arrange";
inline constexpr char kToDay[] = "to_day";
// Proves to the server that this device has logged in to a password-protected account.
inline constexpr char kSessionToken[] = "session_token";
// An unreadable account save, set aside before a new one took its place.
inline constexpr char kDamagedUserSystem[] = "user_system_damaged";

// Integers.
inline constexpr char kMasonry[] = "masonry";
inline constexpr char kSellNum[] = "sellnum";
inline constexpr char kLevelRun[] = "LevelRun";
inline constexpr char kAdMysticNum[] = "ad_mystic_num";
inline constexpr char kAdType[] = "adtype";
inline constexpr char kCreateUserId[] = "create_user_id";

}  // namespace pref
