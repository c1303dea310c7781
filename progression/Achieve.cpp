/*
 * Fills the achievements panel with one page of the tab that the button's num selects. Each call
 * clears the old rows, walks the whole table against the account's save, builds rows for the
 * wanted page and passes the total to the pager.
 */
#include "progression/Achieve.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/io/Log.h"
#include "services/AccountSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Achieve);

namespace {

// The description, and for an achievement that a counter reaches, how far the count has come.
std::string Describe(const std::string& id, const Json& row, const Json& reached) {
    std::string text = json::Text(row, "describe");
    const std::string_view counter = Tool::AchieveCounter(id);
    if (counter.empty()) return text;
    // The counters lie in the same saved object as the reached ids. With a count of 3 and a num of
    // "10" the text ends in （3/10）.
    return text + "（" + std::to_string(json::Long(reached, counter)) + "/" + json::Text(row, "num") + "）";
}

}  // namespace

GameObject& Achieve::Panel() {
    return AttRun::Instance->defprompt->Require("Achieves");
}

void Achieve::DisAchieve(int page) const {
    GameObject& panel = Panel();
    GameObject& center = panel.Require("Center");
    const Json reached = json::Get(AccountSave::Read(), savekey::kAchieve);
    Tool::deleteDelGame(center);
    const Json& table = Tables::Achievements();
    int counted = 0;
    if (table.is_object()) {
        for (const auto& [id, row] : table.items()) {
            // Skips a row when the tab and the save disagree. A num other than kReached lists the
            // open ones.
            if ((num == kReached) != json::Has(reached, id)) continue;
            // Counts before testing the page: the count must cover matching rows on other pages
            // too, since the pager gets it as the total.
            if (!OnPage(++counted, page)) continue;
            GameObject& line = Tool::LoadByName("Att/Achieve", center);
            line.name = id;
            const std::string describe = num == kReached ? json::Text(row, "describe") : Describe(id, row, reached);
            PublicText::In(line.Require("Name")).text = json::Text(row, "name");
            PublicText::In(line.Require("Reward")).text = json::Text(row, "reward");
            PublicText::In(line.Require("Describe")).text = describe;
            if (num == kOpenOnes) {
                Log::Info("achievement " + id + ": " + json::Text(row, "name") + " " + json::Text(row, "reward") +
                          " " + describe);
            }
        }
    }
    ShowPager(panel, page, counted);
}
