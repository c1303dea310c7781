#pragma once

// The keys of the hero save (HeroSave) and of the account save (AccountSave). Stored saves and the
// server's copies rely on these texts, so they are spelled here and nowhere else.
namespace save {

// Hero save.
inline constexpr char kMoney[] = "money";

}  // namespace save
