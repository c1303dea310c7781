/*
 * Drives the boot and home scenes by clicks, typed text and engine steps, then checks the screen,
 * the preferences, the log and what was sent to the server. The helpers of Menus chain a player's
 * moves: launch, design and create a hero, submit the login form, open the roster. One test runs
 * against a LocalServer, while others script answers in http->replies, keyed by path. An answer
 * takes effect on a later step, so checks on its outcome must follow a Step.
 */
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/Hero.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LocalServer.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Menus : public LevelHarness {
protected:
    void Launch() {
        Open("boot");
        Step(4);
    }
    // Goes to Home without passing the boot scene, so the version check does not run first.
    void OpenHome() {
        Open("Home");
        Step(2);
    }
    // Up to the create button.
    void DesignHero() {
        // The design starts at class 1, so a single Next makes the hero class 2.
        Click("Home/Menu/Create");
        Click("HeroTop/Next");
        // Spends ten free points, four on Att and six on Life. HeroBottom/Btn refuses to go on
        // while points are left, so fewer clicks would keep the stunt page from opening.
        for (int i = 0; i < 10; ++i)
            Click(i < 4 ? "HeroBottom/Attribute/Att/More" : "HeroBottom/Attribute/Life/More");
        Click("HeroBottom/Btn");
        // Children count from 0, so #2 is the third stunt, which the save records as "3".
        Click("HeroStunt/Attribute/#2");
    }
    void CreateHero() {
        DesignHero();
        Click("HeroStunt/Btn");
        Step(4);
    }
    // The login form opens from a different button in each scene, hence the test of the scene
    // name. The button argument is the child of Login to press, "Register" or "LogIn", and the
    // steps let the answer arrive before the caller looks at the prompt.
    void Submit(const std::string& button, const std::string& name, const std::string& password) {
        Click(engine->SceneName() == "boot" ? "LoginBtn" : "Home/Menu/Account");
        Type("Login/Username", name);
        Type("Login/Password", password);
        Click("Login/" + button);
        Step(3);
    }
    // Returns the number of rows once the answer has been handled; callers then address the rows
    // from 0 as #0, #1 and so on.
    int OpenRoster() {
        Click("Home/Menu/Load");
        Step(4);
        return At("HeroLoad/Center").ChildCount();
    }
};

TEST_F(Menus, AGuestPlaysRegistersAndFindsTheirHeroOnAnotherDevice) {
    LocalServer server;
    Reinstall(server.Url());
    Launch();
    const std::string guest = Prefs().GetString("username");
    EXPECT_EQ(engine->SceneName(), "Home");
    EXPECT_EQ(server.AccountSaveOf(guest), json::Dump(AccountSave::Default()));
    // A second launch on the same device must keep the guest name that the first one received.
    Launch();
    EXPECT_EQ(Prefs().GetString("username"), guest);

    CreateHero();
    ASSERT_EQ(engine->SceneName(), "Level");
    EXPECT_EQ(Controller().isrun, 1);
    EXPECT_EQ(Controller().dungeons, 0) << "the server's daily counters have arrived";
    // Read before play goes on and changes the save; its user_id later finds the server's copy.
    const Json created = HeroSave::Read();
    EXPECT_EQ(created.size(), 53u);
    // The values follow from DesignHero: class 2, Att raised by four clicks from 15 to 19, Def
    // left at 15, Life raised by six clicks to 105, and the stunt at #2.
    EXPECT_EQ((Json{created["id"], created["att"], created["def"], created["life"], created["stunt"]}),
              Json::parse(R"([2, "19", "15", "105", ["3"]])"));
    EXPECT_EQ(Prefs().GetString("automatic"), "{}");

    // The hero must change after its creation. With gold in the save, the comparison with the
    // server's copy proves that going home uploaded the played hero and not just the new one.
    ASSERT_TRUE(RunUntil([] { return Saved("money") > 0; }));
    Click("Bottom/Btn/GoHome");
    Step(3);
    ASSERT_EQ(engine->SceneName(), "Home");
    const std::string hero = Prefs().GetString("user");
    EXPECT_EQ(server.HeroSaveOf(guest, json::Int(created, "user_id")), hero);
    // Set on the device right before registering, so the 88 seen after the reinstall can have come
    // only through the server.
    Prefs().SetInt("masonry", 88);
    Submit("Register", "player-one", "hunter22");
    EXPECT_EQ(Prefs().GetString("username"), "player-one");

    Reinstall(server.Url());
    Launch();
    Submit("LogIn", "player-one", "hunter22");
    EXPECT_EQ(TextAt("TopBtn/Masonry"), "88");
    ASSERT_EQ(OpenRoster(), 1);
    Click("HeroLoad/Center/#0/Image");
    Step();
    EXPECT_EQ(engine->SceneName(), "Level");
    EXPECT_EQ(Prefs().GetString("user"), hero);
    // The log must hold neither the names nor the password, and "***" is on the list so that a
    // masked value fails too.
    for (const char* secret : {guest.c_str(), "player-one", "hunter22", "***"})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

// Goes through three ways the version check can hold the player back: no answer, an answer that
// makes no sense, and a demand to update. In none of them may an account save appear, which the
// last line checks through user_system.
TEST_F(Menus, AClosedGateKeepsThePlayerOnTheBootScene) {
    Launch();
    EXPECT_EQ(TextAt("Prompt"), "网络异常");
    // The prompt goes away by itself: it is still there after 2.9 more of running time and gone
    // after another 0.2.
    Run(2.9);
    EXPECT_TRUE(Shown("Prompt"));
    Run(0.2);
    EXPECT_FALSE(Shown("Prompt"));

    http->replies["/api/kx/getversion"] = "1.00_2";
    Launch();
    EXPECT_EQ(TextAt("Prompt"), "系统连接失败");
    http->replies["/api/kx/getversion"] = "1.00_1";
    Launch();
    EXPECT_TRUE(Shown("Version"));
    EXPECT_FALSE(Prefs().HasKey("user_system"));
}

// The error text is no plausible guest name, so the game opens Home with an empty username and
// asks again on the next launch.
TEST_F(Menus, AnImplausibleGuestNameIsAskedForAgainAndTheAccountSaveKept) {
    http->replies = {{"/api/kx/getversion", "1.01_0"}, {"/api/approve/kxgetvemo", "502 Bad Gateway"}};
    Prefs().SetString("user_system", R"({"vip":2})");
    Launch();
    EXPECT_EQ(engine->SceneName(), "Home");
    EXPECT_EQ(Prefs().GetString("username"), "");

    http->replies["/api/approve/kxgetvemo"] = "guest42";
    Launch();
    // The third launch already has a name and must not ask, so the count stays at two posts: the
    // refused answer and guest42.
    Launch();
    EXPECT_EQ(Prefs().GetString("username"), "guest42");
    EXPECT_EQ(http->PostsTo("/api/approve/kxgetvemo").size(), 2u);
    EXPECT_EQ(Prefs().GetString("user_system"), R"({"vip":2})");
}

TEST_F(Menus, AFailedRegistrationOrLoginSaysWhyAndChangesNothing) {
    // Names and passwords need five characters, counted as characters and not bytes: four Chinese
    // characters take 12 bytes in UTF-8 and are still too short, while five pass. The short inputs
    // are paired with the reply "1", so their prompt cannot stem from a refusal by the server. A
    // null reply stands for no answer.
    const struct {
        const char* button;
        const char* name;
        const char* password;
        const char* reply;
        const char* prompt;
    } cases[] = {
        {"Register", "四个汉字", "secret", "1", "账号或密码长度太短"},
        {"Register", "player", "four", "1", "账号或密码长度太短"},
        {"Register", "五个汉字呀", "fives", "2", "账号已存在"},
        {"Register", "player", "secret", nullptr, "服务器连接失败"},
        {"Register", "player", "secret", "2", "账号已存在"},
        {"Register", "player", "secret", "<html>", "系统错误，请联系开发者"},
        {"LogIn", "player", "secret", nullptr, "服务器连接失败"},
        {"LogIn", "player", "secret", "1", "登录失败账号或密码错误"},
        {"LogIn", "player", "secret", "2|50", "系统错误请联系开发者"},
        {"LogIn", "player", "secret", "2|50|{torn", "系统错误请联系开发者"},
    };
    for (const auto& c : cases) {
        Reinstall();
        // Replaces the whole reply table, which leaves the version check unanswered. The game
        // therefore stays on the boot scene, and Submit uses LoginBtn.
        if (c.reply) http->replies = {{"/api/approve/kxzc", c.reply}, {"/api/approve/kxlogin", c.reply}};
        Launch();
        Submit(c.button, c.name, c.password);
        EXPECT_EQ(TextAt("Login/Prompt"), c.prompt);
        // The password field must not show the typed text in clear.
        EXPECT_THAT(TextAt("Login/Password"), Not(HasSubstr(c.password)));
        EXPECT_FALSE(Prefs().HasKey("username") || Prefs().HasKey("masonry")) << c.prompt;
    }
}

// Without an answer to the version check the boot scene has made no account save yet.
TEST_F(Menus, ARegistrationBeforeTheVersionCheckSendsANewAccountAndALoginNone) {
    Launch();
    ASSERT_EQ(TextAt("Prompt"), "网络异常");
    Submit("LogIn", "player", "secret");
    EXPECT_FALSE(Prefs().HasKey("user_system"));
    // The form is still open and filled in from the failed login, so pressing the other button is
    // enough.
    Click("Login/Register");
    Step(3);
    const std::vector<HttpPost> sent = http->PostsTo("/api/approve/kxzc");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].form, testing::Contains(std::pair<std::string, std::string>(
                                  "usersave", json::Dump(AccountSave::Default()))));
}

TEST_F(Menus, ClassesAndPointsStayWithinTheirBounds) {
    OpenHome();
    Click("Home/Menu/Create");
    Click("HeroTop/Previous");
    EXPECT_EQ(Prefs().GetInt("create_user_id"), 1);
    // Five clicks from class 1 would lead past the end; the picture 4_1 shows that the choice
    // stops at class 4, as Previous stopped at 1.
    for (int i = 0; i < 5; ++i) Click("HeroTop/Next");
    EXPECT_EQ(At("HeroTop/HeroImg").Require<Image>().sprite, (Sprite{"Img/User/4_1", 8}));
    EXPECT_THAT(TextAt("HeroTop/RightText"),
                testing::AllOf(HasSubstr("<color=#289667>"), HasSubstr("</color>\r\n<color=#FF3E50>")));
    // Type 1 is a strength; any other type a weakness.
    Tool::Instance->userJob["user"]["3"]["speciality"] =
        Json::parse(R"([{"type": 1, "val": "甲"}, {"type": 2, "val": "乙"}, {"type": 0, "val": "丙"}])");
    // The text is built from the table when the class changes, so the edited class 3 appears on
    // moving to it from class 4.
    Click("HeroTop/Previous");
    EXPECT_EQ(TextAt("HeroTop/RightText"),
              "<color=#289667>甲</color>\r\n<color=#FF3E50>乙</color>\r\n<color=#FF3E50>丙</color>\r\n");
    Click("HeroTop/Next");

    // Att is at its floor and ignores Less, while Life gains two points and gives one back. One of
    // the ten free points is then spent, so the button must refuse to go on.
    for (const char* button : {"Att/Less", "Life/More", "Life/More", "Life/Less"})
        Click(std::string("HeroBottom/Attribute/") + button);
    EXPECT_EQ(TextAt("HeroBottom/Attribute/Att/Num"), "15");
    EXPECT_EQ(TextAt("HeroBottom/Attribute/Life/Num"), "80");
    Click("HeroBottom/Btn");
    EXPECT_EQ(TextAt("Prompt"), "请分配完自由点数");

    Click("HeroTop/Close");
    Click("Home/Menu/Create");
    // The Life point spent before closing still counts, so nine are left: Def rises from 15 to 24
    // and the last three clicks do nothing. Taking the Life point back then shows 1 free point,
    // which would fail if reopening had made the current Life value the new floor.
    for (int i = 0; i < 12; ++i) Click("HeroBottom/Attribute/Def/More");
    EXPECT_EQ(TextAt("HeroBottom/Attribute/Def/Num"), "24");
    Click("HeroBottom/Attribute/Life/Less");
    EXPECT_EQ(TextAt("HeroBottom/SyNum"), "1") << "reopening does not move the floor";
}

TEST_F(Menus, TheChosenStuntIsTintedGreenAndTheOthersWhite) {
    OpenHome();
    DesignHero();
    EXPECT_EQ(At("HeroStunt/Attribute/#2").Require<Image>().color, Color::FromHex("#00FF532A"));
    EXPECT_EQ(At("HeroStunt/Attribute/#0").Require<Image>().color, Color::FromHex("#FFFFFF2A"));
}

// While the creation waits for its answer, a second press, Close and Load must all do nothing. The
// hero on the device is about to be overwritten, so its save is uploaded as well.
TEST_F(Menus, CreatingIsIgnoredWhileInFlightAndUploadsTheHeroItReplaces) {
    SaveHero({{"money", 999}});
    const std::string replaced = Prefs().GetString("user");
    http->replies["/api/approve/kxuser"] = "2|42|guest42";
    OpenHome();
    DesignHero();
    // Holds the answers back, so that the clicks below fall between request and reply.
    http->hold = true;
    for (const char* button : {"HeroStunt/Btn", "HeroStunt/Btn", "HeroStunt/Close", "Home/Menu/Load"})
        Click(button);
    EXPECT_FALSE(Shown("HeroLoad"));
    EXPECT_EQ(http->PostsTo("/api/approve/kxuser").size(), 1u);
    // Field 0 of this form is the username and field 1 the save.
    EXPECT_EQ(http->PostsTo("/api/approve/savekxuser").at(0).form.at(1).second, replaced);

    http->hold = false;
    Step();
    EXPECT_EQ(engine->SceneName(), "Level");
    EXPECT_EQ(HeroSave::Peek()["user_id"], "42");
    EXPECT_EQ(Prefs().GetString("username"), "guest42");
}

// The failed registration leaves a hero without a server id. The roster still lists it although
// the server's own list is empty, and the next upload registers it first and then saves it under
// the new id.
TEST_F(Menus, AnUnregisteredHeroCanBePlayedAndIsRegisteredByTheNextUpload) {
    OpenHome();
    CreateHero();
    EXPECT_EQ(TextAt("Prompt"), "服务器连接失败");
    Click("HeroStunt/Close");
    http->replies["/api/approve/loaduser"] = "2;";
    ASSERT_EQ(OpenRoster(), 1);
    Click("HeroLoad/Center/#0/Image");
    Step(2);

    http->replies["/api/approve/kxuser"] = "1|42";
    http->hold = true;
    Tool::Instance->SaveUser(Tool::kStay);
    Tool::Instance->SaveUser(Tool::kStay);
    // Won while the registration is pending. The reply must add the id to the save as it is by
    // then; writing back the save as it was when sent would lose these 5.
    Controller().AddMoneyOrMasonry(5, 0);
    // Drops the posts made so far, so the checks below see just what follows the answer: a save
    // under id 42 and no second registration.
    http->posts.clear();
    http->hold = false;
    Step(3);
    EXPECT_EQ(Saved("user_id"), 42);
    EXPECT_EQ(Saved("money"), 5) << "what was won while the request was in flight is kept";
    EXPECT_TRUE(http->PostsTo("/api/approve/kxuser").empty());
    EXPECT_EQ(http->PostsTo("/api/approve/savekxuser").at(0).form.at(3).second, "42");
}

TEST_F(Menus, TheRosterListsTheServersHeroesOrElseTheDevicesOwn) {
    OpenHome();
    EXPECT_EQ(OpenRoster(), 0);

    SaveHero({{"str_att", 4}, {"str_life", 5}});
    // An empty list is a valid answer and gives no rows, although the device holds a hero. A row
    // without its three fields is dropped. The answer "0" is no roster, so the device's own hero
    // is shown, at level 4 + 5 = 9.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"2;", {}}, {"2;1|30|1_1,2|short,3|0|2_1", {"强化等级:30", "强化等级:0"}}, {"0", {"强化等级:9"}}};
    for (const auto& [reply, expected] : cases) {
        http->replies["/api/approve/loaduser"] = reply;
        OpenHome();
        std::vector<std::string> levels;
        for (int i = 0, rows = OpenRoster(); i < rows; ++i)
            levels.push_back(TextAt("HeroLoad/Center/#" + std::to_string(i) + "/Lv"));
        EXPECT_EQ(levels, expected) << reply;
    }

    // A row whose portrait names no picture keeps the unknown one.
    http->replies["/api/approve/loaduser"] = "2;1|30|1_1,3|0|../x";
    OpenHome();
    ASSERT_EQ(OpenRoster(), 2);
    EXPECT_EQ(At("HeroLoad/Center/#0/HeroImg").Require<Image>().sprite, Hero::Portrait("1_1"));
    EXPECT_EQ(At("HeroLoad/Center/#1/HeroImg").Require<Image>().sprite.path, "Img/Unknown");
}

// Row #0 is the hero already on the device and row #1 another one. A missing answer and a torn
// save each give their own prompt and must leave the stored hero as it was.
TEST_F(Menus, AFailedDownloadLeavesTheDevicesHeroWhichOpensWithoutARequest) {
    SaveHero();
    const std::string hero = Prefs().GetString("user");
    http->replies["/api/approve/loaduser"] = "2;7|0|3_1,8|0|1_1";
    OpenHome();
    OpenRoster();
    Click("HeroLoad/Center/#1/Image");
    Step();
    EXPECT_EQ(TextAt("Prompt"), "连接异常");
    http->replies["/api/approve/loadkxuser"] = "2LoadUser{torn";
    Click("HeroLoad/Center/#1/Image");
    Step();
    EXPECT_EQ(TextAt("Prompt"), "系统错误");
    EXPECT_EQ(Prefs().GetString("user"), hero);

    // No Step follows, since opening the device's own hero needs no answer; the post count stays
    // at the two failed downloads.
    Click("HeroLoad/Center/#0/Image");
    EXPECT_EQ(engine->SceneName(), "Level");
    EXPECT_EQ(http->PostsTo("/api/approve/loadkxuser").size(), 2u);
}

TEST_F(Menus, TheUploadButtonSaysHowItWent) {
    OpenHome();
    for (const auto& [reply, prompt] : {std::pair{"1", "上传成功"}, {"0", "上传失败"}}) {
        http->replies["/api/kx/saverun"] = reply;
        Click("Home/Menu/Upload");
        Step();
        EXPECT_EQ(TextAt("Prompt"), prompt);
    }
}

}  // namespace
