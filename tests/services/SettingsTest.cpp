/*
 * Drives the settings panel of the Home scene: the daily sign-in, redeem codes, volumes and the
 * upload of the saves. Some tests talk to a LocalServer, which remembers sign-ins and used codes;
 * others give the fake server a fixed reply to reach a particular answer. Press and Redeem work on
 * the open panel and return its prompt, after which the tests compare the diamonds, the account
 * save and the username in the preferences. Where a loop calls Reinstall, the preferences and
 * replies of a case are set after it and before the panel opens.
 */
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "services/AccountSave.h"
#include "services/PrefKeys.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LocalServer.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// 2024-03-05 12:00 UTC, the same date in every time zone from 11 hours west to 11 east.
constexpr int64_t kNoonOfMarch5 = 1709640000;
constexpr int64_t kDay = 86400;

class Settings : public LevelHarness {
protected:
    // A guest of the real server in "Home", with the settings open.
    void StartAsGuest(LocalServer& server) {
        Reinstall(server.Url());
        // The clocks are set before the game boots, so that what it does on the way to Home
        // already falls on the test's day.
        AtNoonOf(0, &server);
        Open("boot");
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([this] { return engine->SceneName() == "Home"; }, 5));
        Step(2);
        Click("Home/Menu/SetUp");
    }
    // Home with the settings open, on the fake server.
    void OpenPanel() {
        Open("Home");
        Step(2);
        Click("Home/Menu/SetUp");
    }
    // Noon of the day that is `days` after March 5, on the device and on the server.
    void AtNoonOf(int days, LocalServer* server = nullptr) {
        // One day on is 1709640000 + 86400 = 1709726400, noon of March 6. Without a server the
        // device's clock alone is moved.
        engine->Clock().Set(kNoonOfMarch5 + days * kDay);
        if (server) server->SetTime(std::chrono::sys_seconds(std::chrono::seconds(kNoonOfMarch5 + days * kDay)));
    }
    // Presses the button and waits for the panel's prompt.
    std::string Press(const std::string& button) {
        // Hides the prompt of an earlier press, which would otherwise end the wait at once and be
        // returned as the new answer.
        At("Prompt").SetActive(false);
        Click("HomeSetUp/" + button);
        // No prompt within the limit gives an empty text, which the tests expect for replies that
        // the panel passes over.
        if (!RunUntil([this] { return Shown("Prompt"); }, 5)) return "";
        return TextAt("Prompt");
    }
    std::string Redeem(const std::string& code) {
        Type("HomeSetUp/Code", code);
        return Press("Redeem");
    }
    std::string CodeShown() const { return At("HomeSetUp/Code").Require<InputField>().Value(); }
    static int Diamonds() { return Prefs().GetInt(pref::kMasonry); }
    static std::string Account() { return Prefs().GetString(pref::kUserSystem); }
    int SignIns() const {
        int count = 0;
        // Requests are counted by their mark in the log; at + 1 moves the search past the match
        // just found, or it would find the same one for ever.
        for (size_t at = log.find("sign-in:"); at != std::string::npos; at = log.find("sign-in:", at + 1)) ++count;
        return count;
    }
    float ClickVolume() const { return At("ClickAudio").Require<AudioSource>().Volume(); }
    int SwitchShown(int setting) const {
        return At("HomeSetUp/Arr" + std::to_string(setting) + "/Image").Require<Image>().sprite.index;
    }
};

TEST_F(Settings, TheSignInPaysOnceADayByVipTierAndAsksNothingTwiceOnOneDate) {
    LocalServer server;
    StartAsGuest(server);
    EXPECT_EQ(TextAt("HomeSetUp/Username"), "用户名：" + Prefs().GetString(pref::kUsername));
    EXPECT_EQ(TextAt("HomeSetUp/Sign/Text"), "签到可获得50砖石");
    EXPECT_EQ(Press("Sign/Btn"), "签到成功");
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(TextAt("TopBtn/Masonry"), "50");
    EXPECT_EQ(Prefs().GetString(pref::kToDay), "2024-3-5");

    EXPECT_EQ(Press("Sign/Btn"), "今日已签到");
    EXPECT_EQ(SignIns(), 1) << "the device knew it had signed in today";

    // The server remembers the day, and says so.
    Prefs().SetString(pref::kToDay, "2024-3-4");
    // With yesterday's date stored the device has to ask. The refusal stores today's date again
    // and pays nothing.
    EXPECT_EQ(Press("Sign/Btn"), "今日已签到");
    EXPECT_EQ(SignIns(), 2);
    EXPECT_EQ(Prefs().GetString(pref::kToDay), "2024-3-5");
    EXPECT_EQ(Diamonds(), 50);

    // Tiers 1 to 3 pay 75, 100 and 150, also when the tier is stored as text; 9 pays the same 50
    // as an account at 0.
    const std::pair<Json, int> tiers[] = {{1, 75}, {"2", 100}, {3, 150}, {9, 50}};
    int day = 0;
    for (const auto& [vip, paid] : tiers) {
        // Each tier gets a date of its own, March 6 to 9, since a second sign-in on one date is
        // turned down.
        AtNoonOf(++day, &server);
        AccountSave::Change([&vip](Json& account) { account["vip"] = vip; });
        const int before = Diamonds();
        EXPECT_EQ(Press("Sign/Btn"), "签到成功") << vip;
        EXPECT_EQ(Diamonds(), before + paid) << vip;
    }
    EXPECT_EQ(Prefs().GetString(pref::kToDay), "2024-3-9");
}

// Far east of UTC the device's date runs a day ahead of the server's for part of each day: the
// device keeps its own date for the sign-in, and the server counts UTC days.
TEST_F(Settings, TheSignInKeepsTheLocalDateWhileTheServerCountsUtcDays) {
    constexpr int64_t kEvening = kNoonOfMarch5 + 11 * 3600;  // 23:00 UTC, 13:00 next day at UTC+14
    constexpr int32_t kFarEast = 14 * 3600;
    LocalServer server;
    StartAsGuest(server);
    const auto at = [&](int64_t time) {
        engine->Clock().Set(time);
        engine->Clock().SetZone(kFarEast);
        server.SetTime(std::chrono::sys_seconds(std::chrono::seconds(time)));
    };
    at(kEvening);
    EXPECT_EQ(Press("Sign/Btn"), "签到成功");
    EXPECT_EQ(Prefs().GetString(pref::kToDay), "2024-3-6");

    // A new UTC day, but the same local one: the device asks nothing.
    at(kEvening + 2 * 3600);
    // It is 01:00 UTC on March 6 and 15:00 on March 6 for the device, the date it has stored.
    EXPECT_EQ(Press("Sign/Btn"), "今日已签到");
    EXPECT_EQ(SignIns(), 1);
    // A new local day within the same UTC one would be refused by the server; here both are new.
    at(kEvening + 12 * 3600);
    // It is 11:00 UTC on March 6 and 01:00 on March 7 for the device.
    EXPECT_EQ(Press("Sign/Btn"), "签到成功");
    EXPECT_EQ(Prefs().GetString(pref::kToDay), "2024-3-7");
    EXPECT_EQ(Diamonds(), 100);
}

TEST_F(Settings, OnlyTheSignInResultsStoreTheDate) {
    const struct {
        const char* reply;  // null: no answer
        const char* prompt;
        const char* to_day;
        int diamonds;
        // Null where the stored name must stay, as for result 2, whose reply carries a name that
        // is not taken.
        const char* username;
    } cases[] = {
        {.reply = "sweep|1|renamed", .prompt = "签到成功", .to_day = "2024-3-5", .diamonds = 50, .username = "renamed"},
        {.reply = "sweep|2|ignored", .prompt = "签到成功", .to_day = "2024-3-5", .diamonds = 50},
        {.reply = "sweep|9", .prompt = "", .to_day = ""},
        {.reply = "sweep", .prompt = "", .to_day = ""},
        {.reply = "<html>", .prompt = "系统错误", .to_day = ""},
        {.reply = nullptr, .prompt = "连接异常", .to_day = ""},
    };
    for (const auto& c : cases) {
        Reinstall();
        Prefs().SetString(pref::kUsername, "player");
        if (c.reply) http->replies["/api/kx/savesweeping"] = c.reply;
        AtNoonOf(0);
        OpenPanel();
        // For result 9 and for a reply without a result no prompt comes, so Press runs to its
        // limit. GoogleTest prints a null reply as (null).
        EXPECT_EQ(Press("Sign/Btn"), c.prompt) << c.reply;
        EXPECT_EQ(Prefs().GetString(pref::kToDay), c.to_day) << c.reply;
        EXPECT_EQ(Diamonds(), c.diamonds) << c.reply;
        EXPECT_EQ(Prefs().GetString(pref::kUsername), c.username ? c.username : "player") << c.reply;
        EXPECT_THAT(log, Not(HasSubstr("renamed")));
    }
}

TEST_F(Settings, CodesFromTheServerGrantWhatTheySay) {
    LocalServer server;
    // A grant is a kind and a value joined by an underscore. Kind 2 sets the tier and pays
    // diamonds, 2000, 5000 and 8000 for tiers 1 to 3. A rise pays the difference, so 1 to 3 gives
    // 8000 - 2000 = 6000; a tier equal to or below the present one pays in full, so 2_2 at tier 3
    // gives 5000 and still lowers the tier. Tier 5 is stored but pays nothing, and kind 4 sets the
    // tier without diamonds.
    const struct {
        const char* grant;
        Json vip = 0;
        int diamonds = 0;
        Json account = Json::object();  // the parts of the account save that change
        const char* prompt = "领取成功";
    } cases[] = {
        {.grant = "1_500", .diamonds = 500},
        {.grant = "3_-20", .diamonds = -20},
        {.grant = "1_lots"},
        {.grant = "2_3", .vip = 1, .diamonds = 6000, .account = {{"vip", "3"}}},
        {.grant = "2_3", .vip = "2", .diamonds = 3000, .account = {{"vip", "3"}}},
        {.grant = "2_3", .vip = 3, .diamonds = 8000, .account = {{"vip", "3"}}},
        {.grant = "2_2", .vip = 1, .diamonds = 3000, .account = {{"vip", "2"}}},
        {.grant = "2_2", .vip = 3, .diamonds = 5000, .account = {{"vip", "2"}}},
        {.grant = "2_1", .vip = 2, .diamonds = 2000, .account = {{"vip", "1"}}},
        {.grant = "2_5", .vip = 1, .account = {{"vip", "5"}}},
        {.grant = "4_2", .vip = 1, .account = {{"vip", "2"}}},
        {.grant = "5_213", .account = {{"equip", {{"213", 1}}}}},
        {.grant = "6_2", .account = {{"amulet", {{"2", {{"exp", 0}, {"lv", 5}}}}}}},
        {.grant = "7_1"},
        {.grant = "x_y_z"},
        {.grant = "5_99999", .prompt = "系统错误"},
        {.grant = "6_99", .prompt = "系统错误"},
    };
    StartAsGuest(server);
    const std::string guest = Prefs().GetString(pref::kUsername);
    int number = 0;
    for (const auto& c : cases) {
        // A used code is refused, so each case needs a new one.
        const std::string code = "CODE" + std::to_string(++number);
        server.AddCode(code, c.grant, 1);
        Prefs().SetInt(pref::kMasonry, 10000);
        Json account = AccountSave::Default();
        account["vip"] = c.vip;
        // Amulet 2 starts with other values, so that 6_2 is seen to replace them: exp goes from 3
        // to 0 and lv from 1 to 5.
        account["amulet"] = {{"2", {{"exp", 3}, {"lv", 1}}}};
        AccountSave::Write(account);
        const std::string before = Account();

        EXPECT_EQ(Redeem(code), c.prompt) << c.grant;
        EXPECT_EQ(Diamonds(), 10000 + c.diamonds) << c.grant;
        if (std::string(c.prompt) == "系统错误") {
            EXPECT_EQ(Account(), before) << c.grant;
        } else {
            EXPECT_EQ(TextAt("TopBtn/Masonry"), std::to_string(10000 + c.diamonds)) << c.grant;
            // Merges inside nested objects, so a case states just the members that differ from the
            // starting account.
            account.update(c.account, /*merge_objects=*/true);
            EXPECT_EQ(AccountSave::Read(), account) << c.grant;
        }
        EXPECT_EQ(Prefs().GetString(pref::kUsername), guest) << "renamed by " << c.grant;
    }
    EXPECT_THAT(log, Not(HasSubstr("x_y_z")));
}

TEST_F(Settings, TwoVoucherCodesForOneItemCountTwoAndAUsedOrUnknownCodeChangesNothing) {
    LocalServer server;
    server.AddCode("SWORD1", "5_213", 1);
    server.AddCode("SWORD2", "5_213", 1);
    StartAsGuest(server);
    EXPECT_EQ(Redeem("SWORD1"), "领取成功");
    EXPECT_EQ(Redeem("SWORD2"), "领取成功");
    EXPECT_EQ(AccountSave::Read()["equip"], (Json{{"213", 2}}));

    EXPECT_EQ(CodeShown(), "") << "a code taken is cleared";

    const std::string account = Account();
    EXPECT_EQ(Redeem("SWORD1"), "您已兑换过该兑换码了");
    EXPECT_EQ(CodeShown(), "SWORD1") << "a code refused stays to be mended";
    Click("HomeSetUp/Close");
    Click("Home/Menu/SetUp");
    // The panel does not clear a refused code, so the test empties the field before it types
    // another.
    At("HomeSetUp/Code").Require<InputField>().Clear();
    EXPECT_EQ(Redeem("NOSUCHCODE"), "兑换码不存在或已被激活");
    EXPECT_EQ(Account(), account);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(Settings, OnlyAGrantCarriedOutRenamesTheAccount) {
    // The third part of a reply is a new username, taken when the grant could be applied: 1_500
    // can be, while 1_abc has no number and 9 is a kind that grants nothing. Internal_Server_Error
    // also splits into three parts, so the shape of a reply does not make it a grant.
    const struct {
        const char* reply;
        const char* prompt;
        const char* username;
    } cases[] = {
        {"1_500_renamed", "领取成功", "renamed"},
        {"6_1_renamed", "领取成功", "renamed"},
        {"1_abc_other", "领取成功", "player"},
        {"9_1_other", "领取成功", "player"},
        {"x_y_z", "领取成功", "player"},
        {"Internal_Server_Error", "领取成功", "player"},
        {"6_99_other", "系统错误", "player"},
        {"0", "系统错误", "player"},
        {"is_no", "兑换码不存在或已被激活", "player"},
    };
    for (const auto& [reply, prompt, username] : cases) {
        Reinstall();
        Prefs().SetString(pref::kUsername, "player");
        http->replies["/api/kx/getcode"] = reply;
        OpenPanel();
        Step(2);
        EXPECT_EQ(Redeem("CODE"), prompt) << reply;
        EXPECT_EQ(Prefs().GetString(pref::kUsername), username) << reply;
        // The request goes out before its reply can rename the account, so it carries the old name
        // in each case. The order of the fields is compared too.
        EXPECT_EQ(http->PostsTo("/api/kx/getcode").at(0).form,
                  (HttpForm{{"username", "player"}, {"code", "CODE"}}));
    }
    EXPECT_THAT(log, Not(HasSubstr("renamed")));
}

TEST_F(Settings, VolumesStepWithinTheirRangeAndTheSoundsReachTheClickAtOnce) {
    OpenPanel();
    EXPECT_EQ(TextAt("HomeSetUp/Arr1"), "50%");
    EXPECT_EQ(SwitchShown(1), 1);
    EXPECT_EQ(ClickVolume(), 0.5f);

    // Steps are 25% apart, from 25% to 100%. The second Less and the fourth More press against an
    // end and change nothing.
    const std::pair<const char*, const char*> steps[] = {
        {"Arr1/Less", "25%"}, {"Arr1/Less", "25%"}, {"Arr1/More", "50%"},
        {"Arr1/More", "75%"}, {"Arr1/More", "100%"}, {"Arr1/More", "100%"},
        {"Arr1/Less", "75%"}, {"Arr1/More", "100%"},
    };
    for (const auto& [button, shown] : steps) {
        Click(std::string("HomeSetUp/") + button);
        EXPECT_EQ(TextAt("HomeSetUp/Arr1"), shown) << button;
    }
    EXPECT_EQ(ClickVolume(), 1.f);
    Click("HomeSetUp/Arr1/Image");
    EXPECT_EQ(SwitchShown(1), 0);
    // Switching the sounds off silences the click but keeps the chosen step, which is stored below
    // as num 3.
    EXPECT_EQ(ClickVolume(), 0.f);

    // The music waits for the battle; the click keeps its own setting.
    Click("HomeSetUp/Arr2/Less");
    Click("HomeSetUp/Arr2/Image");
    EXPECT_EQ(TextAt("HomeSetUp/Arr2"), "25%");
    EXPECT_EQ(SwitchShown(2), 0);
    // num counts the steps from 0, so 25% is 0 and 100% is 3; type is 1 for on and 0 for off.
    EXPECT_EQ(Prefs().GetString(pref::kArrange), R"({"arr1":{"type":0,"num":3},"arr2":{"type":0,"num":0}})");

    // As stored, when the panel opens again.
    Click("HomeSetUp/Close");
    Click("Home/Menu/SetUp");
    EXPECT_EQ(TextAt("HomeSetUp/Arr1"), "100%");
    EXPECT_EQ(SwitchShown(1), 0);
    Click("HomeSetUp/Arr1/Image");
    EXPECT_EQ(ClickVolume(), 1.f);
    EXPECT_EQ(Prefs().GetString(pref::kArrange), R"({"arr1":{"type":1,"num":3},"arr2":{"type":0,"num":0}})");
}

TEST_F(Settings, AStoredStepOffTheScaleIsFullVolume) {
    // The steps run from 0 to 3, and -1 and 4 lie just outside. Clamping would turn -1 into 25%,
    // but both must read as 100%.
    Prefs().SetString(pref::kArrange, R"({"arr1":{"type":1,"num":-1},"arr2":{"type":1,"num":4}})");
    OpenPanel();
    EXPECT_EQ(TextAt("HomeSetUp/Arr1"), "100%");
    EXPECT_EQ(TextAt("HomeSetUp/Arr2"), "100%");
    EXPECT_EQ(ClickVolume(), 1.f);
}

TEST_F(Settings, TheRefreshUploadsTheHeroOnlyWhenThereIsOne) {
    LocalServer server;
    StartAsGuest(server);
    Prefs().SetInt(pref::kMasonry, 321);
    EXPECT_EQ(Press("Refresh"), "更新成功");
    EXPECT_EQ(server.AccountSaveOf(Prefs().GetString(pref::kUsername)), Account());

    using Fields = std::vector<std::string>;
    const auto names = [](const HttpForm& form) {
        Fields fields;
        for (const auto& field : form) fields.push_back(field.first);
        return fields;
    };
    const std::pair<const char*, const char*> replies[] = {{"1", "更新成功"}, {"0", "更新失败"}, {nullptr, "连接异常"}};
    for (const bool withHero : {false, true}) {
        for (const auto& [reply, prompt] : replies) {
            Reinstall();
            // Saved after Reinstall and before the press, as the hero's presence decides whether
            // usersavejs, work, id and lv are sent between username and usersave.
            if (withHero) SaveHero();
            if (reply) http->replies["/api/kx/refuser"] = reply;
            OpenPanel();
            EXPECT_EQ(Press("Refresh"), prompt);
            const Fields expected = withHero ? Fields{"username", "usersavejs", "work", "id", "lv", "usersave", "masonry"}
                                             : Fields{"username", "usersave", "masonry"};
            // The form is recorded even when no reply comes, so the fields are checked in all six
            // combinations.
            EXPECT_EQ(names(http->PostsTo("/api/kx/refuser").at(0).form), expected);
        }
    }
}

}  // namespace
