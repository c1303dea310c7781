/*
 * Turns saved items into stat changes of a unit. View joins a table row with a saved record, and
 * AddHeroAttribute walks the view's attribute lines, special lines, enchant and gems, passing each
 * amount on with one AddType, so adding and removing share a path. The amounts given are not
 * stored here: a removal works them out again and cancels the adding only if the view holds the
 * same values. Equipment skills go another way: RefreshEquipSkill collects them from all worn
 * items into the unit's equip_skill_id, and EquipSkill looks up their bonuses. The rest handles
 * materials and sale prices.
 */
#include "battle/StaticEquip.h"

#include <algorithm>
#include <vector>

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

constexpr int kLevelsPerSpecialStep = 10;

// What an enchant or a gem adds: flat points of a kind (1 attack, 2 defence, 3 life), or its
// recipe's value as a special attribute. `marks` sets a flag of the unit's ordinary attacks instead.
struct Socketed {
    std::vector<int> ids;
    // Each row sets exactly one of flat, special and marks. Socket tests marks first, then flat,
    // and takes whatever is left as special.
    int flat = 0;
    int special = 0;
    bool marks = false;
};
// The ids of one row share a kind of stat; how much each adds comes from its own recipe. The kinds
// are not in order here: the second row is life (3), the third defence (2).
const Socketed kEnchants[] = {
    {.ids = {2000, 2006, 2012, 2018}, .flat = 1},
    {.ids = {2001, 2007, 2013, 2019}, .flat = 3},
    {.ids = {2002, 2008, 2014, 2020}, .flat = 2},
    {.ids = {2003, 2009, 2015, 2021, 2028}, .special = SpecialCode::kCritical},
    {.ids = {2004, 2010, 2016, 2022, 2029}, .special = SpecialCode::kDodge},
    {.ids = {2005, 2011, 2017, 2023, 2030}, .special = SpecialCode::kBlock},
    {.ids = {2024, 2031}, .special = SpecialCode::kCriticalDamage},
    {.ids = {2025}, .special = SpecialCode::kAttackPercent},
    {.ids = {2026}, .special = SpecialCode::kLifePercent},
    {.ids = {2027}, .special = SpecialCode::kDefencePercent},
    {.ids = {2032}, .special = SpecialCode::kHolyHit},
    {.ids = {2033}, .special = SpecialCode::kDarkHit},
    {.ids = {2034}, .special = SpecialCode::kFireHit},
    {.ids = {2035}, .special = SpecialCode::kLightningHit},
    {.ids = {2036}, .special = SpecialCode::kFrostHit},
    {.ids = {2037}, .special = SpecialCode::kPoisonHit},
    {.ids = {2038}, .marks = true},
};
const Socketed kGems[] = {
    {.ids = {3000, 3006, 3012, 3018}, .flat = 1},
    {.ids = {3001, 3007, 3013, 3019}, .flat = 3},
    {.ids = {3002, 3008, 3014, 3020}, .flat = 2},
    {.ids = {3003, 3009, 3015, 3021, 3027}, .special = SpecialCode::kCritical},
    {.ids = {3004, 3010, 3016, 3022, 3028}, .special = SpecialCode::kCriticalDamage},
    {.ids = {3005, 3011, 3017, 3023, 3029}, .special = SpecialCode::kBlock},
    {.ids = {3024}, .special = SpecialCode::kAttackPercent},
    {.ids = {3025}, .special = SpecialCode::kLifePercent},
    {.ids = {3026}, .special = SpecialCode::kDefencePercent},
    {.ids = {3030}, .special = SpecialCode::kHolyResistance},
    {.ids = {3031}, .special = SpecialCode::kDarkResistance},
    {.ids = {3032}, .special = SpecialCode::kFireResistance},
    {.ids = {3033}, .special = SpecialCode::kLightningResistance},
    {.ids = {3034}, .special = SpecialCode::kFrostResistance},
    {.ids = {3035}, .special = SpecialCode::kPoisonResistance},
};

// An id that no row names, or one whose recipe is missing, adds nothing; the rest of the item still counts.
template <size_t N>
void Socket(User& unit, const Socketed (&rules)[N], const std::string& id, std::string_view profession,
            AddType herotype) {
    const int number = ParseNumber<int>(id).value_or(0);
    const auto has = [number](const Socketed& rule) {
        return std::ranges::find(rule.ids, number) != rule.ids.end();
    };
    const Socketed* rule = std::ranges::find_if(rules, has);
    if (rule == std::end(rules)) return;
    const Json& recipe = AttRun::Instance->GetFm(id, profession);
    if (!recipe.is_object()) return;
    if (rule->marks) {
        unit.ordinary_rand[id] = static_cast<int>(herotype);
    } else if (rule->flat) {
        unit.AddEquipAttribute(json::Long(recipe, "num"), rule->flat, herotype);
    } else {
        unit.AddSpecial(json::Float(recipe, "num"), rule->special, herotype);
    }
}

// The equipment skills that are a fixed bonus of special attributes. Any other id, "115"
// included, changes no stat.
struct SkillBonus {
    int code;
    float amount;
};
struct EquipSkillRule {
    std::vector<std::string_view> ids;
    std::vector<SkillBonus> bonuses;
};
// An id must stand in one row only, since EquipSkill stops at the first match. A skill with two
// effects, such as "20006", lists both bonuses in its row.
const EquipSkillRule kEquipSkills[] = {
    {.ids = {"100"}, .bonuses = {{.code = SpecialCode::kFireResistance, .amount = 40}}},
    {.ids = {"101", "102", "103"}, .bonuses = {{.code = SpecialCode::kFireResistance, .amount = 30}}},
    {.ids = {"104"}, .bonuses = {{.code = SpecialCode::kDarkResistance, .amount = 40}}},
    {.ids = {"105", "106", "107"}, .bonuses = {{.code = SpecialCode::kDarkResistance, .amount = 30}}},
    {.ids = {"108"}, .bonuses = {{.code = SpecialCode::kPoisonResistance, .amount = 40}}},
    {.ids = {"109", "110", "111"}, .bonuses = {{.code = SpecialCode::kPoisonResistance, .amount = 30}}},
    {.ids = {"112"}, .bonuses = {{.code = SpecialCode::kEnergyRegen, .amount = 2}}},
    {.ids = {"113"}, .bonuses = {{.code = SpecialCode::kPoisonDamage, .amount = 15}}},
    {.ids = {"114"}, .bonuses = {{.code = SpecialCode::kHealing, .amount = 15}}},
    {.ids = {"117"}, .bonuses = {{.code = SpecialCode::kLifeRegen, .amount = 6}}},
    {.ids = {"119"}, .bonuses = {{.code = SpecialCode::kDefencePercent, .amount = 10}}},
    {.ids = {"20001"}, .bonuses = {{.code = SpecialCode::kDarkHit, .amount = 15}}},
    {.ids = {"20002"}, .bonuses = {{.code = SpecialCode::kDamageReduction, .amount = 2}}},
    {.ids = {"20003"}, .bonuses = {{.code = SpecialCode::kLifePercent, .amount = 8}}},
    {.ids = {"20004"}, .bonuses = {{.code = SpecialCode::kDodge, .amount = 3}}},
    {.ids = {"20005"}, .bonuses = {{.code = SpecialCode::kLifeRegen, .amount = 4}}},
    {.ids = {"20006"},
     .bonuses = {{.code = SpecialCode::kFireResistance, .amount = 60},
                 {.code = SpecialCode::kLifePercent, .amount = 10}}},
    {.ids = {"20007"}, .bonuses = {{.code = SpecialCode::kFireHit, .amount = 20}}},
    {.ids = {"20009"}, .bonuses = {{.code = SpecialCode::kHolyDamage, .amount = 50}}},
    {.ids = {"20011"}, .bonuses = {{.code = SpecialCode::kCritical, .amount = 5}}},
    {.ids = {"20015"}, .bonuses = {{.code = SpecialCode::kDarkDamage, .amount = 50}}},
    {.ids = {"20018"}, .bonuses = {{.code = SpecialCode::kDamagePercent, .amount = 20}}},
    {.ids = {"20021"}, .bonuses = {{.code = SpecialCode::kDamagePercent, .amount = 20}}},
    {.ids = {"20022"}, .bonuses = {{.code = SpecialCode::kCritical, .amount = 7}}},
    {.ids = {"20023"}, .bonuses = {{.code = SpecialCode::kBlock, .amount = 8}}},
    {.ids = {"20024"}, .bonuses = {{.code = SpecialCode::kDamageReduction, .amount = 5}}},
    {.ids = {"20026"}, .bonuses = {{.code = SpecialCode::kHealing, .amount = 30}}},
    {.ids = {"20027"}, .bonuses = {{.code = SpecialCode::kDamageReduction, .amount = 8}}},
    {.ids = {"20028"},
     .bonuses = {{.code = SpecialCode::kDarkDamage, .amount = 35},
                 {.code = SpecialCode::kPoisonDamage, .amount = 35}}},
    {.ids = {"20031"}, .bonuses = {{.code = SpecialCode::kCritical, .amount = 5}}},
    {.ids = {"20033"}, .bonuses = {{.code = SpecialCode::kAttackPercent, .amount = 7}}},
    {.ids = {"20034"}, .bonuses = {{.code = SpecialCode::kLifesteal, .amount = 7}}},
};
// The skill that is a timed effect of the unit's frame step, and the timer it starts with.
constexpr char kTimedSkill[] = "115";
// Copied into the skill list by RefreshEquipSkill, so each refresh with this item worn starts the
// timer again at 0. The other skills hold a plain 1 there.
const Json kTimedSkillStart = {{"run_time", 10}, {"time", 0}};

}  // namespace

// The empty fm and the empty bs object are what AddHeroAttribute takes as no enchant and no gems,
// so a new item gives only its own lines.
Json StaticEquip::NewEquip(const Json& id, int lv, int qu) {
    return {{savekey::item::kId, id},  {savekey::item::kLv, lv}, {savekey::item::kQu, qu},
            {savekey::item::kQhlv, 0}, {savekey::item::kFm, ""}, {savekey::item::kBs, Json::object()},
            {savekey::item::kLock, 0}};
}

// Works on copies, so changing the view leaves the table alone. `quality` is the row's own until
// GetEquipJob replaces it, so that one has to run second. is_skill is not carried over;
// RefreshEquipSkill reads it from the row.
Json StaticEquip::GetEquipAttr(const std::string& equip_id) {
    const Json& row = Row(equip_id);
    Json view = Json::object();
    for (const char* key : {"name", "attribute", "special", "quality", "max_quality", "ico", "type", "money"})
        view[key] = json::Get(row, key);
    view[savekey::item::kId] = equip_id;
    if (json::Has(row, "describe")) view["describe"] = json::Get(row, "describe");
    return view;
}

// The record's `qu` goes in as `quality`, the name that GetEqnum and SpecialValue read; the other
// fields keep their names.
void StaticEquip::GetEquipJob(Json& xzAddEquip, const Json& thiszb) {
    xzAddEquip[savekey::item::kLv] = json::Get(thiszb, savekey::item::kLv);
    xzAddEquip["quality"] = json::Get(thiszb, savekey::item::kQu);
    for (const char* key :
         {savekey::item::kQhlv, savekey::item::kFm, savekey::item::kBs, savekey::item::kLock})
        xzAddEquip[key] = json::Get(thiszb, key);
}

Json StaticEquip::View(const Json& record) {
    const std::string id = json::Text(record, savekey::item::kId);
    if (!Row(id).is_object()) {
        Log::ErrorOnce("the equipment table has no item " + id);
        return nullptr;
    }
    Json view = GetEquipAttr(id);
    GetEquipJob(view, record);
    return view;
}

// With num 100, lv_num 10, level 5, qhlv 20 and quality 3 the base is 100 + 10 × 4 + 20 = 160, and
// two steps of quality add 30 %, which is 48. Level 1 adds nothing to num.
std::array<int, 2> StaticEquip::GetEqnum(const Json& eq, Json& eqJob) {
    // Written back into the view, so that later lines, and a removal with this same view, use one
    // level even if the save's gift level changes in between.
    if (json::Int(eqJob, savekey::item::kLv) == kVipLevel)
        eqJob[savekey::item::kLv] = json::Int(HeroSave::Peek(), savekey::kVipGkLevel);
    const int64_t levels = WrapSub(json::Long(eqJob, savekey::item::kLv), 1);
    int64_t base = WrapSum({json::Long(eq, "num"), WrapMul(json::Long(eq, "lv_num"), levels)});
    if (json::Has(eqJob, savekey::item::kQhlv))
        base = WrapSum({base, json::Long(eqJob, savekey::item::kQhlv)});
    // Clamped before the bonus is taken, so the percentage is worked out from the same base that
    // is returned.
    base = ClampToInt32(base);
    // 15 % of the base for each step of quality, but at least one point per step.
    const int64_t steps = std::max(int64_t{json::Int(eqJob, "quality")} - 1, int64_t{0});
    // The minimum matters for small bases: 30 % of a base of 2 is less than one point, yet quality
    // 3 gives 2. Quality 1 or lower gives no bonus.
    const int64_t bonus = steps > 0 ? std::max(Percent(base, 15 * steps), steps) : 0;
    return {static_cast<int>(base), ClampToInt32(bonus)};
}

float StaticEquip::SpecialValue(const Json& line, const Json& eqJob) {
    // The division drops the remainder: quality 3 and qhlv 25 make 3 + 2 - 1 = 4 steps, so num 2
    // and lv_num 0.5 give 4.
    const int64_t steps = int64_t{json::Int(eqJob, "quality")} +
                          json::Int(eqJob, savekey::item::kQhlv) / kLevelsPerSpecialStep - 1;
    return json::Float(line, "num") + json::Float(line, "lv_num") * static_cast<float>(steps);
}

void StaticEquip::AddHeroAttribute(User& hreo, Json& eqJob, AddType herotype) {
    for (const Json& line : json::Get(eqJob, "attribute")) {
        const auto [base, bonus] = GetEqnum(line, eqJob);
        // Summed in 64 bits, because two values near the limit of an int would overflow it.
        hreo.AddEquipAttribute(int64_t{base} + bonus, json::Int(line, "type"), herotype);
    }
    for (const Json& line : json::Get(eqJob, "special"))
        hreo.AddSpecial(SpecialValue(line, eqJob), json::Int(line, "type"), herotype);

    if (const std::string fm = json::Text(eqJob, savekey::item::kFm); !fm.empty())
        Socket(hreo, kEnchants, fm, Tables::kEnchanting, herotype);
    if (const Json& bs = json::Get(eqJob, savekey::item::kBs); bs.is_object()) {
        // Only the gem's id counts, not the socket it sits in, so two equal gems add twice.
        for (const auto& [socket, gem] : bs.items())
            Socket(hreo, kGems, json::ToText(gem), Tables::kGemCutting, herotype);
    }
}

void StaticEquip::RefreshEquipSkill(User& hreo, const Json& equips) {
    const Json& setOf = Tables::SetOfPiece();
    // Sets in the order their first piece is worn.
    Json pieces = Json::object();
    Json skills = Json::object();
    if (equips.is_object()) {
        for (const auto& [slot, record] : equips.items()) {
            const std::string id = json::Text(record, savekey::item::kId);
            // Ids above this limit are only counted as set pieces and give skills through the
            // tiers below; is_skill is not looked at for them. Two worn pieces with the same id
            // count as two.
            if (ParseNumber<int64_t>(id).value_or(0) > StaticEquip::kLastPlainItem) {
                // A piece that no set names counts toward none.
                if (json::Has(setOf, id)) json::Add(pieces, json::Text(setOf, id), 1);
            } else if (json::Has(Row(id), "is_skill")) {
                // Keyed by id, so the same item worn twice gives its skill once.
                skills[id] = id == kTimedSkill ? kTimedSkillStart : Json(1);
            }
        }
    }
    for (const auto& [set, count] : pieces.items()) {
        for (const Json& tier : json::Get(json::Get(Tables::Sets(), set), "lv")) {
            // Each tier reached counts, not just the highest: four pieces of a set with tiers at 2
            // and 4 give both skills.
            if (json::Long(tier, "num") <= json::ToLong(count)) skills[json::Text(tier, "id")] = 1;
        }
    }
    // Must come before the next line, which replaces the list that names the old skills. Their
    // bonuses come from a constant table, so what is taken away matches what was added.
    for (const std::string& id : json::Keys(hreo.equip_skill_id)) EquipSkill(hreo, id, kRemove);
    hreo.equip_skill_id = std::move(skills);
    for (const std::string& id : json::Keys(hreo.equip_skill_id)) EquipSkill(hreo, id, kAdd);
}

// Changes stats only and leaves equip_skill_id to RefreshEquipSkill. It does not check whether the
// bonus is already applied, so two calls with kAdd add it twice.
void StaticEquip::EquipSkill(User& hreo, const std::string& id, AddType sktype) {
    const auto named = [&id](const EquipSkillRule& rule) {
        return std::ranges::find(rule.ids, id) != rule.ids.end();
    };
    const EquipSkillRule* rule = std::ranges::find_if(kEquipSkills, named);
    if (rule == std::end(kEquipSkills)) return;
    for (const SkillBonus& bonus : rule->bonuses) hreo.AddSpecial(bonus.amount, bonus.code, sktype);
}

// Stops at the first shortage, so one prompt appears however many materials are lacking. An empty
// cost passes.
bool StaticEquip::HasMaterials(const Json& user, const Json& cost) {
    const Json& held = json::Get(user, savekey::kKnapsack);
    for (const auto& [id, count] : cost.items()) {
        if (json::Long(held, id) < json::ToLong(count)) {
            Tool::Instance->AttNoText("材料不足");
            return false;
        }
    }
    return true;
}

// Makes no test of its own, so HasMaterials must have passed for the same save and cost, with
// nothing spent in between. With 12 held, a cost of 5 leaves 7.
void StaticEquip::SpendMaterials(Json& user, const Json& cost) {
    for (const auto& [id, count] : cost.items())
        json::Add(user[savekey::kKnapsack], id, -json::ToLong(count));
}

int StaticEquip::SalePrice(const Json& eqJob, int vip_gk_level) {
    const int64_t money = json::Long(eqJob, "money");
    // A view that GetEqnum has worked on no longer carries kVipLevel; its own level then counts
    // and vip_gk_level is ignored.
    const int64_t lv = json::Int(eqJob, savekey::item::kLv) == kVipLevel
                           ? vip_gk_level
                           : json::Long(eqJob, savekey::item::kLv);
    // Each level above the first adds 1 % of `money`: 200 at level 6 sells for 200 + 10 = 210.
    // Quality, enhancement, enchant and gems do not change the price.
    return ClampToInt32(WrapSum({money, Percent(money, WrapSub(lv, 1))}));
}
