// Tool: moving hero saves between this device and the game server.

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "services/GameServer.h"
#include "services/Hero.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"

namespace {

// Exists is asked first, so Peek is not reached without a save.
bool NeedsRegistration() {
    return HeroSave::Exists() && !HeroSave::IsRegistered(HeroSave::Peek());
}

// Shapes the device's hero like a row of the server's roster, so that AddRosterRow can draw
// either. A key that is no portrait becomes empty, and the row then keeps the picture it was made
// with.
RosterRow DeviceRow(const Json& user) {
    const std::string key =
        json::Has(user, savekey::kIco) ? json::Text(user, savekey::kIco) : HeroSave::LookKey(user);
    return {.user_id = HeroSave::ServerId(user),
            .level = std::to_string(HeroSave::Strength(user)),
            .portrait = RosterRow::IsPortraitKey(key) ? key : ""};
}

}  // namespace

void Tool::SaveUser(ReturnType returnType) {
    StartRoutine(ReturnHome(returnType));
}

// A second call while the roster is being fetched starts nothing, or its rows would be added
// twice.
void Tool::LoadUser() {
    if (!rosterAsked_) StartRoutine(LoadUsers());
}

void Tool::SwitchUser(std::string id) {
    StartRoutine(SwitchUserGo(std::move(id)));
}

Routine Tool::RegisterHero(std::string* problem) {
    // Two uploads at once must not register the hero twice.
    while (heroBusy_) co_await NextFrame();
    // Asked after the wait, since the routine waited for may have registered this very hero.
    if (!NeedsRegistration()) co_return;

    heroBusy_ = true;
    const HttpReply reply = co_await GameServer::RegisterHero();
    // No co_await follows, so the new id is stored before a routine waiting on this flag goes on.
    heroBusy_ = false;
    GameServer::LogReply("hero registration", reply);
    const auto registered = reply.failed ? std::nullopt : HeroIdReply::Parse(reply.text);
    if (!registered) {
        if (problem) *problem = reply.failed ? "服务器连接失败" : "系统错误，请联系开发者";
        co_return;
    }
    if (!registered->username.empty()) GameServer::UseAccount(registered->username, reply);
    // Read anew: a battle may have gone on meanwhile.
    HeroSave::Change([&](Json& user) { user[savekey::kUserId] = registered->user_id; });
}

// Goes on to the upload even when registration failed, and leaves for "Home" only after the upload
// has ended, whatever came of it.
Routine Tool::ReturnHome(ReturnType returnType) {
    co_await RegisterHero();
    co_await GameServer::SaveHero();
    if (returnType == kGoHome) LoadScene("Home");
}

// Registers first, so that the roster asked for next can hold this device's hero.
Routine Tool::LoadUsers() {
    rosterAsked_ = true;
    co_await RegisterHero();
    const HttpReply reply = co_await GameServer::GetRoster();
    rosterAsked_ = false;
    if (reply.failed) GameServer::LogReply("roster", reply);

    // A failed or unreadable reply leaves this empty, and the device's hero is then the one row
    // shown, if there is a save.
    const auto roster = reply.failed ? std::nullopt : RosterReply::Parse(reply.text);
    if (roster) {
        for (const RosterRow& hero : roster->rows) AddRosterRow(hero);
    }
    // The server cannot list a hero it has never heard of.
    if (HeroSave::Exists() && (!roster || NeedsRegistration())) AddRosterRow(DeviceRow(HeroSave::Peek()));
}

// heroBusy_ makes RegisterHero wait, so that it cannot write a new id into a hero that is being
// replaced.
Routine Tool::SwitchUserGo(std::string id) {
    heroBusy_ = true;
    const HttpReply reply = co_await GameServer::DownloadHero(id);
    heroBusy_ = false;
    if (reply.failed) {
        NoText("连接异常");
    } else if (const auto download = HeroDownloadReply::Parse(reply.text)) {
        // The save is replaced once the reply has been parsed; until then, and after any error,
        // the device keeps its old hero.
        Prefs().SetString(pref::kUser, download->hero);
        LoadScene("Level");
    } else {
        NoText("系统错误");
    }
}

void Tool::AddRosterRow(const RosterRow& hero) {
    GameObject& row = LoadByName("Home/Hero", Object().Require("HeroLoad/Center"));
    if (!hero.portrait.empty())
        row.Require("HeroImg").Require<Image>().sprite = Hero::Portrait(hero.portrait);
    PublicText::In(row.Require("Lv")).text = "强化等级:" + hero.level;
    row.Require("Image").Require<Hero>().id = hero.user_id;
}
