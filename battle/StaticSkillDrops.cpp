// StaticSkill: the equipment that monsters drop, and the quality roll that forging and the blind
// box share with drops.

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/StaticEquip.h"
#include "battle/StaticSkill.h"
#include "platform/io/Log.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

// A roll of 1 to 10000 up to `upTo` gives `quality`.
struct QualityOdds {
    int upTo;
    int quality;
};
constexpr QualityOdds kQualityOdds[] = {{5, 6}, {20, 5}, {50, 4}, {400, 3}, {1000, 2}, {10000, 1}};
constexpr int kOddsOutOf = 10000;

constexpr int kBossDrop = 3;
// Of a roll of 1 to 10000, below these the rare list is drawn, and up to the last the uncommon one.
constexpr int kBossRare = 10;
constexpr int kNormalRare = 50;
constexpr int kLastUncommon = 2999;

// Where a drop comes from, how rare its rare list is, and whether a realm's extras may join.
struct DropSource {
    const Json& table;
    int rare;
    bool realm;
};

// A boss's table is that of its own run, which outlasts the mode that the hero's first death resets.
DropSource SourceOf(int type, const Json& user) {
    const AttRun& run = *AttRun::Instance;
    if (type != kBossDrop)
        return {json::Get(Tables::Region(json::Int(user, savekey::kBarrier)), "equip"), kNormalRare,
                run.IsRealm()};
    const Json& boss = json::Get(run.lvjob, "boss");
    if (!boss.is_null()) return {json::Get(json::At(boss, run.enemy_num - 1), "equip"), kBossRare, false};
    return {json::Get(run.lvjob, "equip"), kBossRare, true};
}

void Append(Json& list, const Json& ids) {
    if (!list.is_array()) list = Json::array();
    if (ids.is_array()) list.insert(list.end(), ids.begin(), ids.end());
}

// A working copy of the lists with the extras of every realm level below the current one.
Json WithRealmExtras(const Json& table, int secret_realm_lv) {
    Json lists = table;
    for (const auto& [level, extras] : json::Get(table, "secret_lv").items()) {
        if (json::ToInt(level) >= secret_realm_lv) continue;
        if (json::Has(extras, "1")) Append(lists["1"], json::Get(extras, "1"));
        if (json::Has(extras, "2"))
            Append(lists["2"].is_array() ? lists["2"] : lists["2"]["0"], json::Get(extras, "2"));
        if (json::Has(extras, "3")) Append(lists["3"], json::Get(extras, "3"));
    }
    return lists;
}

// A boss's uncommon list is its shared one followed by that of the hero's career family.
Json Uncommon(const Json& list, const std::string& family) {
    if (list.is_array()) return list;
    Json ids = json::Get(list, "0");
    Append(ids, json::Get(list, family));
    return ids;
}

bool IsFilled(const Json& list) {
    return list.is_array() && !list.empty();
}

}  // namespace

int StaticSkill::GetQuality(int max_quality, int min_quality) {
    const int roll = Tool::GetRandom(1, kOddsOutOf + 1);
    int quality = 1;
    for (const QualityOdds& odds : kQualityOdds) {
        if (roll > odds.upTo) continue;
        quality = odds.quality;
        break;
    }
    // Capped by the highest, then raised to the lowest, which wins where they cross.
    return std::max(std::min(quality, max_quality), min_quality);
}

void StaticSkill::GetEquip(int lv_num, int type) {
    AttRun& run = *AttRun::Instance;
    Json user = HeroSave::Read();
    const DropSource source = SourceOf(type, user);
    const bool extended = source.realm && run.secret_realm_lv > AttRun::kLastPlainRealmLevel &&
                          json::Has(source.table, "secret_lv");
    const Json copy = extended ? WithRealmExtras(source.table, run.secret_realm_lv) : Json();
    const Json& lists = extended ? copy : source.table;

    const int roll = Tool::GetRandom(1, kOddsOutOf + 1);
    Json uncommon;
    const Json* list = &json::Get(lists, "1");
    if (roll < source.rare && json::Has(lists, "3")) {
        list = &json::Get(lists, "3");
    } else if (roll <= kLastUncommon && json::Has(lists, "2")) {
        uncommon = Uncommon(json::Get(lists, "2"), json::Text(user, savekey::kWorkEquip));
        list = &uncommon;
    }
    // A list that the tables leave empty gives way to the common one; without that, nothing drops.
    if (!IsFilled(*list)) list = &json::Get(lists, "1");
    if (!IsFilled(*list)) return;

    const Json& id = (*list)[Tool::GetRandom(0, static_cast<int>(list->size()))];
    const Json& row = StaticEquip::Row(json::ToText(id));
    if (!row.is_object()) return Log::ErrorOnce("the equipment table has no item " + json::ToText(id));
    const int quality = GetQuality(json::Int(row, "max_quality"), json::Int(row, "quality"));

    user[savekey::kKnapsackEquips].push_back(StaticEquip::NewEquip(id, lv_num, quality));
    run.overEquip.push_back({{savekey::item::kId, id},
                             {savekey::item::kLv, lv_num},
                             {savekey::item::kQu, quality},
                             {"type", RunDrop::kEquipment}});
    run.TopTextDis("+" + json::Text(row, "name"), Tool::GetColor(quality));
    HeroSave::Write(std::move(user));
}
