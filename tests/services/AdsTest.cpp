#include "platform/net/PlaceholderVideo.h"
#include "services/AccountSave.h"
#include "services/AdBottom.h"
#include "services/AdType.h"
#include "services/PrefKeys.h"
#include "tests/support/LevelHarness.h"

namespace {

constexpr char kNoneUsed[] = "0_0_0_0_0_0_0";
constexpr char kCount[] = "/api/kx/savenum";

class Ads : public LevelHarness {
protected:
    // A fresh install in "Level", with today's counts as the server gives them, on an account of
    // that VIP tier.
    void EnterWith(const std::string& counters, int vip = 0, const Json& hero = Json::object(),
                   int diamonds = 0) {
        Reinstall();
        http->replies["/api/kx/daynum"] = counters;
        http->replies[kCount] = counters;
        AccountSave::Change([vip](Json& account) { account["vip"] = vip; });
        Prefs().SetInt(pref::kMasonry, diamonds);
        Enter(hero);
    }
    void OpenPanel() { Click("TopUi/AdBtn"); }
    // Presses it as the player would, or straight away where the video covers it.
    AdBottom& Button(int offer) const {
        return At("Panels/Ad/AdCenter/Ad" + std::to_string(offer) + "/Btn").Require<AdBottom>();
    }
    void Press(int offer) {
        Button(offer).OnClick();
        Step();
    }
    // A use counted as the reward path would count it, without the panel.
    void Use(int type, int id = 0) {
        Prefs().SetInt(pref::kAdType, type);
        Prefs().SetInt(pref::kAdMysticNum, id);
        Tool::Instance->Adsave();
    }

    PlaceholderVideo& Video() { return dynamic_cast<PlaceholderVideo&>(engine->Videos()); }
    size_t Counted() const { return http->PostsTo(kCount).size(); }
    static int Diamonds() { return Prefs().GetInt(pref::kMasonry); }
    static int64_t AdsWatched() { return json::Long(AccountSave::Read()["achieve"], "ad"); }
    std::string Prompt() const { return Shown("AttPrompt/Prompt") ? TextAt("AttPrompt/Prompt") : ""; }
};

TEST_F(Ads, EachKindPaysItsRewardAfterTheServersCount) {
    const struct {
        int type;
        int vip;
        Json hero = Json::object();
        int diamonds;
        int64_t money;
        int stones;
        const char* ad1;
    } cases[] = {
        {.type = AdType::kDiamonds, .vip = 0, .diamonds = 50, .ad1 = "观看广告可获得50砖石 3/5"},
        {.type = AdType::kDiamonds, .vip = 2, .diamonds = 100, .ad1 = "观看广告可获得100砖石 3/5"},
        {.type = AdType::kStone, .hero = {{"knapsack", {{"66", 2}}}}, .stones = 1},
        {.type = AdType::kStone, .hero = {{"knapsack", {{"6", 4}}}}, .stones = 5},
        {.type = AdType::kGold, .hero = {{"money", 2147483648}}, .money = 2147486648},
    };
    for (const auto& c : cases) {
        EnterWith("3_1_2_0_0_0_0", c.vip, c.hero);
        Use(c.type);
        Step();
        EXPECT_EQ(Diamonds(), c.diamonds) << c.type;
        EXPECT_EQ(Saved("money"), c.money) << c.type;
        EXPECT_EQ(json::Int(HeroSave::Peek()["knapsack"], "6"), c.stones) << c.type;
        if (c.ad1) {
            EXPECT_EQ(TextAt("Panels/Ad/AdCenter/Ad1/Text"), c.ad1);
        }
        EXPECT_EQ(http->PostsTo(kCount).back().form,
                  (HttpForm{{"username", ""}, {"user_id", "7"}, {"type", std::to_string(c.type)}}));
    }
}

TEST_F(Ads, AnEntryHidesItsPanelsAndStartsTheStoredRun) {
    const struct {
        int type;
        int id;
        RunMode mode;
    } cases[] = {{AdType::kDungeon, 1, RunMode::kDungeonChain},
                 {AdType::kRealm, 1007, RunMode::kSecretRealm},
                 {AdType::kEntryByAd, 1, RunMode::kDungeonChain},
                 {AdType::kWaveRealm, 10001, RunMode::kRealmWaves}};
    for (const auto& c : cases) {
        EnterWith(kNoneUsed);
        // Later panels that the entries come from.
        for (const char* name : {"DungeonPanel", "PublicUser"}) At("Panels").AddChild(name);
        Use(c.type, c.id);
        Step(2);
        EXPECT_FALSE(Shown("Panels/DungeonPanel") || Shown("Panels/PublicUser")) << c.type;
        EXPECT_EQ(Controller().dungeons_num, c.id);
        EXPECT_EQ(Controller().Mode(), c.mode);
        EXPECT_TRUE(AttRun::IsRunning());
    }
}

TEST_F(Ads, AnyReplyPaysButOnlyAWholeOneCountsAndNoReplyPaysNothing) {
    EnterWith(kNoneUsed);
    OpenPanel();
    http->replies[kCount] = "4_4_4_4_4_4";
    Use(AdType::kDiamonds);
    Step();
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Controller().ad_masonry, 0);
    EXPECT_EQ(TextAt("Panels/Ad/AdCenter/Ad1/Text"), "观看广告可获得50砖石 0/5");

    http->replies.erase(kCount);
    Use(AdType::kGold);
    Step();
    EXPECT_EQ(Prompt(), "网络连接错误");
    EXPECT_EQ(Saved("money"), 0);
    EXPECT_EQ(Controller().ad_money, 0);
    // The use was counted toward the achievements before the request went out.
    EXPECT_EQ(AdsWatched(), 2);
}

TEST_F(Ads, TheHundredthUseEarnsItsAchievement) {
    EnterWith(kNoneUsed);
    AccountSave::Change([](Json& account) { account["achieve"]["ad"] = 99; });
    Use(AdType::kDiamonds);
    EXPECT_EQ(AccountSave::Read()["achieve"]["16"], 1);
}

TEST_F(Ads, EntriesSentBeforeTheFirstReplyEachStartTheirOwnRun) {
    EnterWith(kNoneUsed);
    Json& dungeons = Tool::Instance->levelJob["2"];
    dungeons["3"] = dungeons["5"] = dungeons["1"];
    // The first build's clock request is answered before the entries are held.
    Step();
    http->hold = true;
    Use(AdType::kDungeon, 3);
    Use(AdType::kDungeon, 5);
    for (const int id : {3, 5}) {
        http->ReleaseOldest();
        Step(2);
        EXPECT_EQ(Controller().dungeons_num, id);
        EXPECT_EQ(Controller().isrun, 1);
    }
}

TEST_F(Ads, EachButtonKeepsToItsDailyLimit) {
    const struct {
        int offer;
        const char* counters;
        bool allowed;
    } cases[] = {
        {1, "4_0_0_0_0_0_0", true},  {1, "5_0_0_0_0_0_0", false}, {2, "0_0_4_0_0_0_0", true},
        {2, "0_0_5_0_0_0_0", false}, {3, "0_9_0_0_0_0_0", true},  {3, "0_10_0_0_0_0_0", false},
    };
    for (const auto& c : cases) {
        EnterWith(c.counters);
        OpenPanel();
        const size_t before = Counted();
        Press(c.offer);
        Step();
        EXPECT_EQ(Counted(), before + (c.allowed ? 1 : 0)) << c.offer << " " << c.counters;
        EXPECT_EQ(Prompt(), c.allowed ? "" : "今日次数已用完");
    }
}

TEST_F(Ads, BeforeTheServerHasCountedEverythingIsUsedUp) {
    Enter();
    OpenPanel();
    EXPECT_EQ(TextAt("Panels/Ad/AdCenter/Ad3/Text"), "观看广告可获得3000金币 100/10");
    // The offer of the dungeon panel, which hides itself first.
    GameObject& offer = At("Panels").AddChild("AdDungeons");
    AdBottom& byAd = offer.AddChild("Btn").Add<AdBottom>();
    byAd.type = AdType::kEntryByAd;
    byAd.cav = &At("Panels/Ad");
    for (AdBottom* button : {&Button(1), &Button(2), &Button(3), &byAd}) {
        button->OnClick();
        EXPECT_EQ(Prompt(), "今日次数已用完");
    }
    EXPECT_FALSE(offer.IsActive());
    Step();
    EXPECT_EQ(Counted(), 0u);
    EXPECT_FALSE(Shown("TopUi/Load") || Video().IsShowing());
}

TEST_F(Ads, ASecondPressWaitsForTheCooldown) {
    const struct {
        int vip;
        // Steps that floats hold exactly, to land on the end of the cooldown itself.
        float step;
        int steps;
    } cases[] = {{.vip = 0, .step = 0.75f, .steps = 4}, {.vip = 1, .step = 0.15f, .steps = 2}};
    for (const auto& c : cases) {
        EnterWith(kNoneUsed, c.vip);
        OpenPanel();
        Button(1).OnClick();
        for (int i = 1; i < c.steps; ++i) engine->Step(c.step);
        Button(1).OnClick();
        EXPECT_EQ(Prompt(), "数据加载中") << c.vip;
        engine->Step(c.step);
        Button(1).OnClick();
        Step(2);
        EXPECT_EQ(Counted(), 2u) << c.vip;
    }
}

TEST_F(Ads, AVideoPaysOnItsFirstStartOnly) {
    using enum PlaceholderVideo::Outcome;
    const struct {
        PlaceholderVideo::Outcome outcome;
        int diamonds;
    } cases[] = {{kStarts, 50}, {kStartsTwice, 50}, {kFails, 0}, {kNeverAnswers, 0}};
    for (const auto& c : cases) {
        EnterWith(kNoneUsed);
        OpenPanel();
        Video().SetNextOutcome(c.outcome);
        Press(1);
        EXPECT_TRUE(Shown("TopUi/Load"));
        Step();
        EXPECT_EQ(Diamonds(), c.diamonds);
        EXPECT_EQ(AdsWatched(), c.diamonds ? 1 : 0);
        // Without a reply the overlay waits out its own time.
        Run(4.5);
        EXPECT_EQ(Shown("TopUi/Load"), c.diamonds == 0);
        Run(1);
        EXPECT_FALSE(Shown("TopUi/Load"));
        EXPECT_EQ(Counted(), c.diamonds ? 1u : 0u);
    }
}

TEST_F(Ads, AVipAccountIsPaidWithoutAVideo) {
    EnterWith(kNoneUsed, 1);
    OpenPanel();
    Click("Panels/Ad/AdCenter/Ad1/Btn");
    EXPECT_FALSE(Video().IsShowing() || Root().Find("Video"));
    Step();
    EXPECT_EQ(Diamonds(), 75);
    EXPECT_EQ(TextAt("Panels/Ad/AdCenter/Ad1/Text"), "观看广告可获得75砖石 0/5");
}

TEST_F(Ads, TheExchangeNeedsFiftyDiamondsAndPaysGoldFirst) {
    for (const auto& [diamonds, left, money] : {std::tuple{50, 0, 5000}, {49, 49, 0}}) {
        EnterWith(kNoneUsed, 0, Json::object(), diamonds);
        OpenPanel();
        Click("Panels/Ad/Exchange");
        EXPECT_EQ(Diamonds(), left);
        EXPECT_EQ(Saved("money"), money);
        EXPECT_EQ(TextAt("TopUi/TopMoney/Masonry/Num"), std::to_string(left));
        EXPECT_EQ(Prompt(), money ? "" : "砖石不足");
    }
    // A hero save that cannot be written keeps the diamonds.
    Prefs().SetInt(pref::kMasonry, 50);
    Prefs().SetString(pref::kUser, "{torn");
    Click("Panels/Ad/Exchange");
    ExpectError("no readable hero save");
    EXPECT_EQ(Diamonds(), 50);
}

TEST_F(Ads, ThePanelPausesTheBattleUntilItCloses) {
    EnterWith("2_0_0_0_0_0_0");
    OpenPanel();
    EXPECT_FALSE(AttRun::IsRunning());
    EXPECT_EQ(TextAt("Panels/Ad/AdCenter/Ad1/Text"), "观看广告可获得50砖石 2/5");
    EXPECT_EQ(TextAt("Panels/Ad/AdCenter/Ad2/Text"), "观看广告可获得1强化石 0/5");
    Click("Panels/Ad/Close");
    EXPECT_TRUE(AttRun::IsRunning() && !Shown("Panels/Ad"));
}

}  // namespace
