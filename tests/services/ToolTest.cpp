/*
 * Covers small shared services: text and number rules, table loading, sound settings, prompts,
 * sign-in pay, pagers, lists, the typewriter and the scrolling background. The ToolRules tests
 * call static functions and need no scene; the SceneServices tests drive the headless engine by
 * setting state, stepping frames and reading the result from scene objects or the save. Several
 * depend on exact frame counts, so adding or dropping a Step changes what they check. An
 * unexpected error in the log also fails a scene test when its fixture is destroyed.
 */
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/BackGround.h"
#include "services/DelTransform.h"
#include "services/PlotText.h"
#include "services/PublicText.h"
#include "services/Tables.h"
#include "tests/support/LevelHarness.h"

namespace {

using SceneServices = LevelHarness;

TEST(ToolRules, NumbersOutsideATableMeanItsPlainRow) {
    EXPECT_EQ(Tool::GetColor(1, "t"), "t");
    EXPECT_EQ(Tool::GetColor(7, "t"), "t");
    EXPECT_EQ(Tool::GetColor(6, "t"), "<color=#C58C72>t</color>");
    EXPECT_EQ(Tool::GetColor(0), kWhite);
    EXPECT_EQ(Tool::EquipType(0), "手套");
    EXPECT_EQ(Tool::EquipType(9), "饰品");
    // 4 still has its own value, while 5 is past the end and falls back to 10.
    EXPECT_EQ(Tool::GetArtifactExp(4), 60);
    EXPECT_EQ(Tool::GetArtifactExp(5), 10);
}

TEST(ToolRules, MergingSkipsOnlyTheSecondListsRepeats) {
    // The first list is kept whole, with both its 1s. From the second, 2 is skipped because the
    // first list has it, and the later 3 because the earlier 3 has already been added.
    EXPECT_EQ(Tool::MergeJArrays({1, 1, 2}, {2, 3, 3}), (Json{1, 1, 2, 3}));
    EXPECT_TRUE(Tool::ContainsNumber({"1", 2}, 2));
    // The element "1" is text and does not count as the number 1.
    EXPECT_FALSE(Tool::ContainsNumber({"1", 2}, 1));
}

TEST_F(SceneServices, TablesArriveAfterTheSceneAndAreReadAnewEachVisit) {
    Open("Home");
    // Opening the scene alone leaves the tables null; the frame that follows fills them. Code that
    // needs a table has to wait for that frame.
    EXPECT_TRUE(Tool::Instance->levelJob.is_null());
    Step();
    const Json& regions = json::Get(Tool::Instance->levelJob, "1");
    EXPECT_EQ(json::Text(json::Get(regions, 2), "name"), "哈拉沙漠");
    // Equal addresses show that both lookups return the stored element itself and not a copy.
    EXPECT_EQ(&json::Get(regions, "2"), &json::Get(regions, 2));

    // This edit lives in memory only. If the second visit reused the parsed table, the name would
    // still read "changed".
    Tool::Instance->levelJob["1"]["2"]["name"] = "changed";
    Open("Home");
    Step();
    EXPECT_EQ(json::Text(Tables::Region(2), "name"), "哈拉沙漠");
}

TEST_F(SceneServices, SoundSettingsGetTheirDefaultAndSetTheClickVolume) {
    // Each reading opens the scene again, so that a preference stored just before is picked up on
    // loading.
    const auto clickVolume = [this] {
        Open("Home");
        return At("ClickAudio").Require<AudioSource>().Volume();
    };
    EXPECT_EQ(clickVolume(), 0.5f);
    // The first visit also writes the default back, so later readers find a complete setting.
    EXPECT_EQ(Prefs().GetString("arrange"), R"({"arr1":{"type":1,"num":1},"arr2":{"type":1,"num":1}})");
    // Type 0 is silent even with num 3, type 1 with num 9 gives full volume, and text that is not
    // JSON falls back to the default 0.5 without logging an error, which would fail the test.
    const std::pair<const char*, float> cases[] = {
        {R"({"arr1":{"type":0,"num":3}})", 0}, {R"({"arr1":{"type":1,"num":9}})", 1}, {"junk", 0.5f}};
    for (const auto& [stored, volume] : cases) {
        Prefs().SetString("arrange", stored);
        EXPECT_EQ(clickVolume(), volume) << stored;
    }
}

TEST_F(SceneServices, APromptHidesByTheEarliestTimer) {
    Open("Home");
    Tool::Instance->NoText("一");
    Run(1);
    Tool::Instance->NoText("二");
    // The first prompt's timer is not restarted by the second: at 1.45 s the prompt is still up,
    // and at 1.55 s it is gone, although the second text has been shown for only 0.55 s.
    Run(0.45);
    EXPECT_TRUE(Shown("Prompt"));
    EXPECT_EQ(TextAt("Prompt"), "二");
    Run(0.1);
    EXPECT_FALSE(Shown("Prompt"));
}

TEST_F(SceneServices, TheSignInPaysByVipTierAndATierOffTheScaleAsNone) {
    // Tiers 1 and 3 pay 75 and 150. Tier 4 and tier -1 get the 50 of tier 0, not the pay of the
    // nearest tier.
    const std::pair<int, int> cases[] = {{0, 50}, {1, 75}, {3, 150}, {4, 50}, {-1, 50}};
    for (const auto& [vip, diamonds] : cases) {
        AccountSave::Write({{"vip", vip}});
        EXPECT_EQ(Tool::GetSignMasonry(), diamonds) << vip;
    }
}

TEST_F(SceneServices, APagerReadsItsShownPageAndCount) {
    GameObject& pager = Root().AddChild("Pager");
    GameObject& num = pager.AddChild("Num");
    num.Add<Label>();
    num.Add<PublicText>();
    // An unreadable page counts as 1, so "x/4" gives {1, 4}. A missing or unreadable count takes
    // the value of the page: "3" gives {3, 3} and "2/x" gives {2, 2}. Empty text therefore gives
    // {1, 1}.
    const struct {
        const char* shown;
        std::pair<int, int> read;
    } cases[] = {{"2/15", {2, 15}}, {"3", {3, 3}}, {"x/4", {1, 4}}, {"2/x", {2, 2}}, {"", {1, 1}}};
    for (const auto& c : cases) {
        SetText(pager, c.shown);
        EXPECT_EQ(Tool::ShownPage(pager), c.read) << c.shown;
    }
}

TEST_F(SceneServices, ClearingAListRemovesOnlyMarkedRows) {
    GameObject& list = Root().AddChild("List");
    list.AddChild("Header");
    list.AddChild("Row").Add<DelTransform>();
    Tool::deleteDelGame(list);
    // No frame passes between the call and this check, so the row has to leave the list of
    // children at once.
    EXPECT_EQ(list.Children(), std::vector{&At("List/Header")});
}

TEST_F(SceneServices, AFloatingTextGoesAtItsPoolEventAlone) {
    PublicText& text = Root().AddChild("Floating").Add<PublicText>();
    text.OnAnimationEvent("Delete");
    // The frame gives a deferred removal time to happen, so a text that wrongly reacted to
    // "Delete" would be gone by the next check.
    Step();
    EXPECT_NE(Root().Find("Floating"), nullptr);
    text.OnAnimationEvent("ReturnTextToPool");
    Step();
    EXPECT_EQ(Root().Find("Floating"), nullptr);
}

TEST_F(SceneServices, TheTypewriterRevealsCharactersAndDropsAnInterruptedLine) {
    const Label& label = Root().Add<Label>();
    PlotText& plot = Root().Add<PlotText>();
    plot.spe_time = 0.1f;
    plot.spe_text = "你好吗";
    // Seven frames are enough for the second character but not for the third, which leaves the
    // line unfinished for the interruption below.
    Step(7);
    EXPECT_EQ(label.text, "你好");
    EXPECT_EQ(plot.type, 2) << "a line has started";

    // Setting type to 1 in the middle of a line drops the rest of it: the new text starts from
    // nothing and the old third character must not turn up in it.
    plot.type = 1;
    plot.spe_text = "再见";
    Step(12);
    EXPECT_EQ(label.text, "再见");
    EXPECT_EQ(plot.is_end, 1) << "the last character is waited for too";
    Step();
    EXPECT_EQ(plot.is_end, 2);

    // A new text alone starts nothing after a finished line; type has to go back to 1, or Reset
    // has to be called.
    plot.spe_text = "没有重置";
    Run(1);
    EXPECT_EQ(label.text, "再见");
    plot.type = 1;
    Step();
    // The line began in the frame before, so Reset has to stop it as well as clear the label;
    // otherwise characters would appear during the next second.
    plot.Reset();
    Run(1);
    EXPECT_EQ(label.text, "");
    plot.spe_text = "再来";
    Run(1);
    EXPECT_EQ(label.text, "再来") << "a reset lets the next line start";
}

TEST_F(SceneServices, TheBackgroundLooksItsLayersUpAgainWhenItsKindChanges) {
    GameObject& layers = Root().AddChild("Layers");
    for (const char* name : {"Bg1", "Bg2", "Bg3", "Bg0_1"}) layers.AddChild(name).Add<Image>();
    BackGround& background = Root().AddChild("Scroller").Add<BackGround>();
    background.bg = &layers;
    background.bgType = 1;
    background.type = 0;
    Step();
    // Kept to show later that Bg1 stands still once kind 2 has taken over and moves Bg0_1 instead.
    const float fixed = At("Layers/Bg1").Require<Image>().offsetX;
    EXPECT_GT(fixed, 0);
    EXPECT_GT(At("Layers/Bg2").Require<Image>().offsetX, 0);
    EXPECT_EQ(At("Layers/Bg3").Require<Image>().offsetX, 0) << "this kind has two layers";
    background.bgType = 2;
    Step();
    EXPECT_EQ(At("Layers/Bg1").Require<Image>().offsetX, fixed);
    EXPECT_GT(At("Layers/Bg0_1").Require<Image>().offsetX, 0);
}

TEST_F(SceneServices, TheBackgroundFindsALayerReplacedOrAnotherParentAtOnce) {
    GameObject& layers = Root().AddChild("Layers");
    GameObject& others = Root().AddChild("Others");
    for (GameObject* parent : {&layers, &others}) {
        for (const char* name : {"Bg1", "Bg2"}) parent->AddChild(name).Add<Image>();
    }
    BackGround& background = Root().AddChild("Scroller").Add<BackGround>();
    background.bg = &layers;
    background.bgType = 1;
    Step();
    // The new layer takes the same name between two frames. A pointer kept from the frame before
    // would lead to the destroyed layer, so the lookup must notice the change by the very next
    // frame.
    Destroy(&At("Layers/Bg1"));
    layers.AddChild("Bg1").Add<Image>();
    Step();
    EXPECT_GT(At("Layers/Bg1").Require<Image>().offsetX, 0) << "the new layer";

    background.bg = &others;
    Step();
    EXPECT_GT(At("Others/Bg1").Require<Image>().offsetX, 0);
    // Read after the switch to the other parent, so the next frame shows that the old parent's
    // layers no longer move.
    const float left = At("Layers/Bg2").Require<Image>().offsetX;
    Step();
    EXPECT_EQ(At("Layers/Bg2").Require<Image>().offsetX, left);
}

// 0.001 + 2 × 0.01 / 60 in 32-bit float; in double it would end one step higher.
TEST_F(SceneServices, TheBackgroundStepsInFloat) {
    GameObject& layers = Root().AddChild("Layers");
    for (const char* name : {"Bg1", "Bg2"}) layers.AddChild(name).Add<Image>();
    At("Layers/Bg2").Require<Image>().offsetX = 0.001f;
    BackGround& background = Root().AddChild("Scroller").Add<BackGround>();
    background.bg = &layers;
    background.bgType = 1;
    Step();
    // The comparison is exact because the float and double results are one float step apart, which
    // EXPECT_FLOAT_EQ would accept.
    EXPECT_EQ(At("Layers/Bg2").Require<Image>().offsetX, 0.0013333333190530539f);
}

TEST_F(SceneServices, TheBackgroundScrollsItsThemeWhilePausedAndCloseResumes) {
    Enter();
    Controller().gameType = AttRun::kPaused;
    At("Panels/BossEquip").SetActive(true);
    AttRun::BgUpdate(3);
    // With the second layer of the theme gone, the others must go on scrolling and no error may be
    // logged.
    Destroy(BackGround::Instance->Layer(3, 2));
    Run(10);
    EXPECT_FALSE(Shown("BackGround/Layers/Bg1_1"));
    EXPECT_TRUE(Shown("BackGround/Layers/Bg3_4"));
    // Each layer moves 0.01 per second times its number: after ten seconds layer 1 is at 0.1 and
    // layer 4 at 0.4. The tolerance covers the rounding that adds up over the frames.
    EXPECT_NEAR(At("BackGround/Layers/Bg3_1").Require<Image>().offsetX, 0.1, 1e-4);
    EXPECT_NEAR(At("BackGround/Layers/Bg3_4").Require<Image>().offsetX, 0.4, 1e-4);

    Click("Panels/BossEquip/Close");
    EXPECT_FALSE(Shown("Panels/BossEquip"));
    EXPECT_TRUE(AttRun::IsRunning());
}

// Loading logs any unknown component, field or path, which fails the test.
TEST_F(SceneServices, EveryShippedTemplateLoadsAndEveryPictureExists) {
    const auto checkPictures = [this] {
        // Inactive objects are included, since many panels start hidden and their pictures would
        // otherwise go unchecked.
        for (const Image* image : Root().GetAllInChildren<Image>(Search::kIncludeInactive)) {
            const std::string& path = image->sprite.path;
            // The first three characters of the path give way to "img" and the extension is added,
            // so "abc/x" is looked up as "img/x.png". An empty path means an image without a
            // picture.
            EXPECT_TRUE(path.empty() || engine->Files().Locate("img" + path.substr(3) + ".png")) << path;
        }
    };
    Open("boot");
    checkPictures();
    Enter();
    const std::filesystem::path folder = GAME_ASSET_DIR "/templates";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        // Templates are named by their path below the folder without the extension, so "a/b.json"
        // is loaded as "a/b". The recursive walk also yields folders, which are skipped.
        if (file.is_regular_file())
            Instantiate(file.path().lexically_relative(folder).replace_extension().string(), Root());
    }
    checkPictures();
}

}  // namespace
