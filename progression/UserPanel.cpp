#include "progression/UserPanel.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"

REGISTER_COMPONENT(UserPanel);

void UserPanel::ShowStayChoice(const GameObject& button) {
    PublicText::In(button).text = Prefs().GetInt(pref::kLevelRun) == 1 ? "继续闯关" : "留在此关";
}

void UserPanel::OnClick() {
    if (type != kToggleStay) return;
    Prefs().SetInt(pref::kLevelRun, Prefs().GetInt(pref::kLevelRun) <= 0 ? 1 : 0);
    ShowStayChoice(Object());
}
