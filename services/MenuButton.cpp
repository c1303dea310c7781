/*
 * Passes a click to the scene that is alive: uploads go to "Home", and the login panel opens in
 * the boot scene if there is one, otherwise in "Home".
 */
#include "services/MenuButton.h"

#include "platform/core/ComponentRegistry.h"
#include "services/Home.h"
#include "services/HomeLogin.h"

REGISTER_COMPONENT(MenuButton);

void MenuButton::OnClick() {
    if (type == kUpload) {
        Home::Instance->SaveUser();
    } else if (type == kOpenLogin && HomeLogin::Instance) {
        HomeLogin::Instance->Login();
    } else if (type == kOpenLogin) {
        Home::Instance->Object().Require("Login").SetActive(true);
    }
}
