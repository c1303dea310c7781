/*
 * Checks the two input fields, sends a registration or a login, and loads "Home" once the server
 * accepts it. The routines run on the scene's controller instead of this panel. Each refusal ends
 * in a prompt and leaves the stored account name as it was.
 */
#include "services/Login.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/io/Text.h"
#include "platform/ui/InputField.h"
#include "services/GameServer.h"
#include "services/Home.h"
#include "services/HomeLogin.h"
#include "services/PrefKeys.h"
#include "services/Prompt.h"

REGISTER_COMPONENT(Login);

namespace {

constexpr size_t kShortestCredential = 5;

// Owns the panel's routines: closing the panel must not lose a reply the server has acted on.
Component& SceneController() {
    // The boot scene's controller comes first and "Home" is the fallback, so one of the two must
    // be alive whenever the panel is used.
    if (HomeLogin::Instance) return *HomeLogin::Instance;
    return *Home::Instance;
}

}  // namespace

void Login::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("username", username);
    fields.Read("pwd", pwd);
    fields.Read("defPrompt", defPrompt);
}

void Login::OnClick() {
    const std::string& name = username->Require<InputField>().Value();
    const std::string& password = pwd->Require<InputField>().Value();
    // Lengths count UTF-16 units, so four Chinese characters are too short and five are enough.
    if (text::Utf16Length(name) < kShortestCredential || text::Utf16Length(password) < kShortestCredential) {
        noText("账号或密码长度太短");
    } else if (type == kRegister || type == kLogIn) {
        SceneController().StartRoutine(UserLogin(name, password, static_cast<Role>(type)));
    }
}

void Login::noText(std::string text, GameObject* prompt) {
    SceneController().StartRoutine(
        ShowPrompt(prompt ? prompt : defPrompt.Get(), std::move(text), HomeLogin::kPromptSeconds));
}

// Takes the texts by value, because the routine outlives the click and the input fields may be
// gone before the reply comes.
Routine Login::UserLogin(std::string user_name, std::string password, Role loginType) {
    // Must precede the request, which builds its form from the preferences at the call.
    if (loginType == kRegister) HomeLogin::UserInitialization();
    const HttpRequest request = loginType == kRegister ? GameServer::Register(user_name, password)
                                                       : GameServer::LogIn(user_name, password);
    const HttpReply reply = co_await request;
    if (reply.failed) co_return noText("服务器连接失败");

    if (loginType == kRegister) {
        if (reply.text != "1") co_return noText(reply.text == "2" ? "账号已存在" : "系统错误，请联系开发者");
    } else {
        GameServer::LogReply("login", reply);
        const LoginReply login = LoginReply::Parse(reply.text);
        if (login.kind == LoginReply::Kind::kRefused) co_return noText("登录失败账号或密码错误");
        if (login.kind == LoginReply::Kind::kUnexpected) co_return noText("系统错误请联系开发者");
        // A login replaces the account save and masonry on this device with those from the reply;
        // a registration keeps the local ones.
        Prefs().SetString(pref::kUserSystem, login.account);
        Prefs().SetInt(pref::kMasonry, login.masonry);
    }
    // The name comes last: stored without its save, it would upload the old save over the account's.
    GameServer::UseAccount(user_name, reply);
    LoadScene("Home");
}
