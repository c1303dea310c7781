/*
 * Draws the daily career-skill offers, shows them, and prepares the boss-skill panel. Career fills
 * `day_skill` in the save it is given, and CareerList later builds its rows from the stored save,
 * so the caller must have written the draw before it can be seen.
 */
#include "town/StaticDimension.h"

#include "battle/AttRun.h"
#include "platform/io/Text.h"
#include "platform/ui/Image.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/Dimension.h"

namespace {

// The rarest tier takes rolls up to 10, the middle one up to 30, the common one the rest.
struct Tier {
    int highestRoll;
    const char* tier;
};
// Must stay in rising order, since TierOf takes the first bound that holds: roll 10 gives "3", 11
// gives "2" and 31 gives "1".
constexpr Tier kTiers[] = {
    {.highestRoll = 10, .tier = "3"},
    {.highestRoll = 30, .tier = "2"},
    {.highestRoll = 100, .tier = "1"},
};

}  // namespace

const char* StaticDimension::TierOf(int roll) {
    for (const Tier& tier : kTiers) {
        if (roll <= tier.highestRoll) return tier.tier;
    }
    // A roll above the last bound falls back to the common tier.
    return kTiers[std::size(kTiers) - 1].tier;
}

void StaticDimension::Career(Json& user) {
    const Json& pools = Tables::CareerSkillPools(AttRun::Instance->taskJob);
    const std::string own = json::Text(user, savekey::kWorkEquip);
    const Json& held = json::Get(user, savekey::kCareerSkill);
    Json offers = Json::object();
    // The attempts are limited because repeats, skills already held and empty tiers each use one
    // up. A day can therefore end with fewer than three offers, or with none.
    for (int attempt = 0; attempt < kDrawAttempts && std::ssize(offers) < kOffers; ++attempt) {
        Json joined = Json::array();
        const Json& tier = json::Get(pools, TierOf(Tool::Roll()));
        for (const auto& [group, skills] : json::ObjectOrEmpty(tier).items()) {
            // Skills of the hero's own group are kept out of the pool.
            if (group != own && skills.is_array()) joined = Tool::MergeJArrays(joined, skills);
        }
        // A tier with nothing to offer wastes the draw.
        if (joined.empty()) continue;
        const std::string id = json::ToText(joined[Tool::GetRandom(0, static_cast<int>(joined.size()))]);
        if (!json::Has(offers, id) && !json::Has(held, id)) offers[id] = 1;
    }
    // Replaces the earlier offers as a whole, even when nothing was drawn.
    user[savekey::kDaySkill] = std::move(offers);
}

void StaticDimension::CareerList() {
    const Json& user = HeroSave::Peek();
    GameObject& panel = AttRun::Instance->toptra->Require("CareerSkills");
    panel.SetActive(true);
    GameObject& rows = panel.Require("Skills");
    Tool::deleteDelGame(rows);
    const Json& offers = json::Get(user, savekey::kDaySkill);
    for (const auto& [id, flag] : json::ObjectOrEmpty(offers).items()) {
        const Json& skill = Tables::Skill(id);
        const GameObject& row = Tool::LoadByName("Att/Career", rows);
        row.Require("Image").Require<Image>().sprite = Tool::Instance->skill_ico[json::Int(skill, "ico")];
        PublicText::In(row.Require("Name")).text = json::Text(skill, "name");
        PublicText::In(row.Require("Describe")).text =
            text::ReplaceAll(json::Text(skill, "describe"), "A", json::Text(skill, "num"));
        // The row's button needs the skill id to know which offer it stands for.
        row.Require("Btn").Require<Dimension>().id = id;
    }
    const int64_t price = json::Long(user, savekey::kDayRef);
    PublicText::In(panel.Require("Num")).text = std::to_string(price);
    // A negative price hides both the number and the money sign; 0 is still shown.
    panel.Require("Num").SetActive(price >= 0);
    panel.Require("Money").SetActive(price >= 0);
}

GameObject& StaticDimension::BossSkillText() {
    AttRun::Instance->Pause();
    GameObject& panel = Tool::Instance->defPrompt->RequireParent().Require("EnemySkill");
    panel.SetActive(true);
    GameObject& rows = panel.Require("Skills");
    Tool::deleteDelGame(rows);
    // The list is handed back empty, and the caller adds the rows.
    return rows;
}
