#pragma once

// The keys of the hero save (HeroSave) and of the account save (AccountSave). Stored saves and the
// server's copies rely on these texts, so they are spelled here and nowhere else.
namespace savekey {

// Hero save, in the order a new one lists them.
// The hero's class, 1 to 3.
inline constexpr char kClass[] = "id";
inline constexpr char kExp[] = "exp";
// Strengthening points, also kept per mercenary.
inline constexpr char kStrAtt[] = "str_att";
inline constexpr char kStrDef[] = "str_def";
inline constexpr char kStrLife[] = "str_life";
// What potions have added for good.
inline constexpr char kDrugAtt[] = "drug_att";
inline constexpr char kDrugDef[] = "drug_def";
inline constexpr char kDrugLife[] = "drug_life";
inline constexpr char kDrugCri[] = "drug_cri";
inline constexpr char kDrugCrs[] = "drug_crs";
inline constexpr char kDrugBlock[] = "drug_block";
inline constexpr char kDrugTenacity[] = "drug_tenacity";
inline constexpr char kDrugDodge[] = "drug_dodge";
// The points chosen for the new hero, also kept per mercenary.
inline constexpr char kAtt[] = "att";
inline constexpr char kDef[] = "def";
inline constexpr char kLife[] = "life";
inline constexpr char kBarrier[] = "barrier";
inline constexpr char kBarrierNum[] = "barrier_num";
inline constexpr char kBarrierMax[] = "barrier_max";
inline constexpr char kBarrierMaxNum[] = "barrier_max_num";
// Worn items by slot, also kept per mercenary; the bag's items; the bag's materials by id.
inline constexpr char kEquips[] = "equips";
inline constexpr char kKnapsackEquips[] = "knapsack_equips";
inline constexpr char kKnapsack[] = "knapsack";
inline constexpr char kMoney[] = "money";
// The career, the careers passed ("1,4,17"), and the career's family of items.
inline constexpr char kWork[] = "work";
inline constexpr char kWorkAll[] = "work_all";
inline constexpr char kWorkEquip[] = "work_equip";
// Learned skills by id, also kept per mercenary.
inline constexpr char kSkill[] = "skill";
inline constexpr char kSideline[] = "sideline";
inline constexpr char kDefaultDrug[] = "default_drug";
inline constexpr char kSecretRealm[] = "secret_realm";
// Shared with the account save: there the skills owned, here the skills carried.
inline constexpr char kPublicSkill[] = "public_skill";
inline constexpr char kDungeonsNum[] = "dungeons_num";
inline constexpr char kType[] = "type";
inline constexpr char kStamina[] = "stamina";
inline constexpr char kTaskTime[] = "task_time";
inline constexpr char kDayExp[] = "day_exp";
inline constexpr char kVipGkLevel[] = "vip_gk_level";
inline constexpr char kLn[] = "ln";
// Quests taken, and quests done.
inline constexpr char kTask[] = "task";
inline constexpr char kOldTask[] = "old_task";
inline constexpr char kArtTask[] = "art_task";
inline constexpr char kStunt[] = "stunt";
inline constexpr char kIns[] = "ins";
// Building levels by building.
inline constexpr char kCity[] = "city";
inline constexpr char kDayTask[] = "day_task";
inline constexpr char kContribute[] = "contribute";
inline constexpr char kDayRef[] = "day_ref";
// Progress with the town's people by person (see role below).
inline constexpr char kRole[] = "role";
inline constexpr char kCareerSkill[] = "career_skill";
inline constexpr char kMaxEnemyLv[] = "max_enemy_lv";
inline constexpr char kQhDay[] = "qh_day";
// Not in a new save: the server's id of the hero, the mercenaries by id, the day's career skill
// offers, whether the hero has died.
inline constexpr char kUserId[] = "user_id";
inline constexpr char kMer[] = "mer";
inline constexpr char kDaySkill[] = "day_skill";
inline constexpr char kDie[] = "die";
inline constexpr char kMagic[] = "magic";
// The potions on the two quick slots: of life, and of energy.
inline constexpr char kLeftDrug1[] = "leftdrug1";
inline constexpr char kLeftDrug2[] = "leftdrug2";
// Written by no code of this game, only read: a record that has kLevel is the hero's, and kIco names
// the portrait of the hero's row in the roster.
inline constexpr char kLevel[] = "level";
inline constexpr char kIco[] = "ico";
// A mercenary's record under kMer has kAtt, kDef, kLife, kStrAtt, kStrDef, kStrLife, kSkill and
// kEquips as the hero has, and whether it is the one that fights.
inline constexpr char kWar[] = "war";

// Account save, in the order a new one lists them (and kPublicSkill above).
inline constexpr char kPublicTalent[] = "public_talent";
inline constexpr char kVip[] = "vip";
inline constexpr char kAchieve[] = "achieve";
// Artifacts by id.
inline constexpr char kAmulet[] = "amulet";
inline constexpr char kLnLv[] = "ln_lv";
inline constexpr char kLnExp[] = "ln_exp";
// Item vouchers by item id.
inline constexpr char kEquip[] = "equip";

// The records nested in the saves.

// An item's record, worn under kEquips by slot (the hero's or a mercenary's) or in the bag under
// kKnapsackEquips; its keys in the order a new one lists them. An item's view (StaticEquip::View)
// carries the same keys beside those of its table row.
namespace item {
inline constexpr char kId[] = "id";
// The level, which breakthrough raises; StaticEquip::kVipLevel follows the hero's kVipGkLevel.
inline constexpr char kLv[] = "lv";
// Its quality, from 1 (普通) to 6 (神话).
inline constexpr char kQu[] = "qu";
// The level of enhancement.
inline constexpr char kQhlv[] = "qhlv";
// The enchantment's recipe id, "" for none.
inline constexpr char kFm[] = "fm";
// The gems' recipe ids by socket.
inline constexpr char kBs[] = "bs";
// 1 while it may not be sold.
inline constexpr char kLock[] = "lock";
}  // namespace item

// A profession under kSideline, by its number (Tables::kForging, ...): its level, the teacher's
// next task, and its skills.
namespace profession {
inline constexpr char kLv[] = "lv";
inline constexpr char kTask[] = "task";
inline constexpr char kSkill[] = "skill";
}  // namespace profession

// An artifact under kAmulet, by its id: its level, and the fragments gathered toward the next.
namespace artifact {
inline constexpr char kLv[] = "lv";
inline constexpr char kExp[] = "exp";
}  // namespace artifact

// The counts under kAchieve that earn achievements, beside the achievements earned (by id, 1).
namespace achieve {
inline constexpr char kEnemyNum[] = "enemy_num";
inline constexpr char kAd[] = "ad";
}  // namespace achieve

// Entries under kRole that more than one panel reads, beside each person's stage by person id: the
// donations to the church, kept under its person, and the wins on the challenge ladder.
namespace role {
inline constexpr char kChurch[] = "20";
inline constexpr char kLadderWins[] = "100";
}  // namespace role

}  // namespace savekey
