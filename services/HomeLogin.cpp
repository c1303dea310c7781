/*
 * Asks the server for its version as soon as the scene wakes, and goes on to "Home" only if this
 * client may play. A network failure or an unexpected answer ends in a prompt, and an outdated
 * client in the "Version" panel. A device without an account name first gets a default save and
 * asks for a guest name, but enters "Home" even if no name comes.
 */
#include "services/HomeLogin.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "services/AccountSave.h"
#include "services/GameServer.h"
#include "services/PrefKeys.h"
#include "services/Prompt.h"

REGISTER_COMPONENT(HomeLogin);

void HomeLogin::Load(Fields& fields) {
    fields.Read("defPrompt", defPrompt);
}

void HomeLogin::Awake() {
    Instance = this;
    StartRoutine(GetVersion());
}

// Tests for the key, not for readable content, so a stored save is never replaced here. Login
// calls this too, before it registers an account.
void HomeLogin::UserInitialization() {
    if (!Prefs().HasKey(pref::kUserSystem)) AccountSave::Write(AccountSave::Default());
}

void HomeLogin::Login() {
    Object().Require("Login").SetActive(true);
}

// Without a panel of its own, a message goes to `defPrompt`.
void HomeLogin::NoText(std::string text, GameObject* prompt) {
    StartRoutine(ShowPrompt(prompt ? prompt : defPrompt.Get(), std::move(text), kPromptSeconds));
}

Routine HomeLogin::GetVersion() {
    const HttpReply reply = co_await GameServer::GetVersion();
    if (reply.failed) {
        GameServer::LogReply("version", reply);
        NoText("网络异常");
        co_return;
    }
    const VersionReply::Verdict verdict = VersionReply::Parse(reply.text).For(GameServer::kClientVersion);
    if (verdict == VersionReply::Verdict::kUnexpected) {
        NoText("系统连接失败");
    } else if (verdict == VersionReply::Verdict::kUpdateNeeded) {
        Object().Require("Version").SetActive(true);
    } else {
        if (Prefs().GetString(pref::kUsername).empty()) {
            UserInitialization();
            // Waited for, because the switch would end the request, and "Home" uploads under the name.
            co_await GetVemo();
        }
        LoadScene("Home");
    }
}

Routine HomeLogin::GetVemo() {
    const HttpReply reply = co_await GameServer::GetGuestName();
    GameServer::LogReply("guest name", reply);
    // Without a name the next launch asks again. A login that finished meanwhile keeps its own.
    if (!reply.failed && IsPlausibleGuestName(reply.text) && Prefs().GetString(pref::kUsername).empty()) {
        GameServer::UseAccount(reply.text, reply);
    }
}
