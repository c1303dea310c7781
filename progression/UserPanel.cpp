#include "progression/UserPanel.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "progression/StaticEquip.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "services/Tool.h"

REGISTER_COMPONENT(UserPanel);

void UserPanel::ShowStayChoice(const GameObject& button) {
    PublicText::In(button).text = Prefs().GetInt(pref::kLevelRun) == 1 ? "继续闯关" : "留在此关";
}

void UserPanel::DisPlayUser() {
    AttRun& run = *AttRun::Instance;
    run.gameType = AttRun::kPaused;
    GameObject& panel = run.defprompt->Require("Equip");
    panel.SetActive(true);
    StaticEquip::SelectEquip(panel);
    StaticEquip::Getknapsack(panel.Require("Knapsacks"), 1, 1, nullptr);
    run.SelectHero(panel, nullptr);
}

void UserPanel::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
}

void UserPanel::OnClick() {
    switch (type) {
        case kOpen: return DisPlayUser();
        case kShowSlot:
            return StaticEquip::Getknapsack(AttRun::Instance->defprompt->Require("Equip/Knapsacks"), num, 1,
                                            nullptr);
        case kToggleStay:
            Prefs().SetInt(pref::kLevelRun, Prefs().GetInt(pref::kLevelRun) <= 0 ? 1 : 0);
            return ShowStayChoice(Object());
        default: return;
    }
}
