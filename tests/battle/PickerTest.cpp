/*
 * These tests drive the battle scene's controls: the stage picker, the instant reward button, the
 * result button, the sound effects and a marker that walks to where the player clicks. They act
 * through clicks by object path, pointer events or direct calls to OnClick and Update, and Step
 * lets frames pass where a change needs one to show. Results are read from the scene, the
 * controller, the saved hero, the preferences or a recording audio device. Random draws are fixed
 * beforehand with Rolls, so rewards can be compared exactly.
 */
#include "battle/AudioAtt.h"
#include "battle/GameOver.h"
#include "battle/Level.h"
#include "battle/Menu.h"
#include "battle/Yd.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/PathGrid.h"
#include "platform/ui/Label.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "tests/support/LevelHarness.h"

namespace {

class Picker : public LevelHarness {
protected:
    // Four regions of six stages, the hero having reached stage 4 of region 3.
    void SetUp() override {
        // Enter comes before the edits to the stage table, and the panel is opened last. Tests
        // therefore start with the picker open and the run paused.
        Enter({{"barrier_max", 3}, {"barrier_max_num", 4}});
        for (int region = 2; region <= 4; ++region) {
            // Copied by value, so the regions can be changed independently of one another.
            Json stage = Tool::Instance->levelJob["1"]["1"];
            Tool::Instance->levelJob["1"][std::to_string(region)] = stage;
        }
        // Binding by reference makes the change reach the table itself, region 1 included.
        for (auto& [region, stage] : Tool::Instance->levelJob["1"].items()) stage["max_level"] = 6;
        Click("Bottom/Level");
    }
    // The pointers are good only until another region is chosen, because the list is then built
    // anew. Call it again after such a click.
    std::vector<GameObject*> Rows() const { return At("Panels/Level/LevelRun/Center").Children(); }
    static const Level& Role(const GameObject& row) { return row.Require<Level>(); }
};

TEST_F(Picker, OnlyReachedRegionsAndStagesOpen) {
    EXPECT_TRUE(Shown("Panels/Level"));
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);

    // Region 4 lies past the furthest one reached, 3, so the click brings up a message and builds
    // no rows.
    Click("Panels/Level/Regions/4");
    EXPECT_TRUE(Shown("AttPrompt/Prompt"));
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "请先通关雷霆高地");
    EXPECT_TRUE(Rows().empty());

    Click("Panels/Level/Regions/3");
    ASSERT_EQ(Rows().size(), 6u);
    // k is the stage number and k − 1 its row. Stages 1 to 4 carry type kStage and a num such as
    // "3_4". Rows 5 and 6 have type 0, an empty num and grey text, which leaves a click on them
    // nothing to start.
    for (int k = 1; k <= 6; ++k) {
        const GameObject& row = *Rows()[static_cast<size_t>(k - 1)];
        EXPECT_EQ(PublicText::In(row.Require("Text")).text, std::to_string(k));
        const bool open = k <= 4;
        EXPECT_EQ(Role(row).type, open ? Level::kStage : 0) << k;
        EXPECT_EQ(Role(row).num, open ? "3_" + std::to_string(k) : "") << k;
        EXPECT_EQ(PublicText::In(row.Require("Text")).color == (Color{0.5f, 0.5f, 0.5f, 1}), !open) << k;
    }
    // An earlier region opens every stage, and the list is made anew.
    Step();
    Click("Panels/Level/Regions/2");
    // Lets the old rows go before counting, so that six means the new list alone.
    Step();
    ASSERT_EQ(Rows().size(), 6u);
    for (const GameObject* row : Rows()) EXPECT_EQ(Role(*row).type, Level::kStage);

    // Regions 1 to 6 have names of their own; a number outside that range, such as 0 or 7, gets
    // the name of region 1.
    EXPECT_EQ(Level::GetName(0), "黑暗森林");
    EXPECT_EQ(Level::GetName(1), "黑暗森林");
    EXPECT_EQ(Level::GetName(6), "熔岩之地");
    EXPECT_EQ(Level::GetName(7), "黑暗森林");
}

// Replaying an earlier stage changes which stage is played, while the furthest stage reached stays
// at 3-4.
TEST_F(Picker, AChosenStageIsTheNextRunWithoutProgress) {
    Click("Panels/Level/Regions/1");
    Click("Panels/Level/LevelRun/Center/#1");
    EXPECT_FALSE(Shown("Panels/Level"));
    // The chosen stage is saved as text. "#1" counts rows from 0, so it is stage 2.
    EXPECT_EQ(HeroSave::Peek()["barrier"], "1");
    EXPECT_EQ(HeroSave::Peek()["barrier_num"], "2");
    EXPECT_EQ(Saved("barrier_max"), 3);
    EXPECT_EQ(Saved("barrier_max_num"), 4);
    // The choice is only saved by the click; the controller takes it over a frame later.
    Step();
    EXPECT_EQ(Controller().barrier, 1);
    EXPECT_EQ(Controller().barrier_num, 2);
    EXPECT_EQ(Controller().gameType, AttRun::kRunning);

    // A closed stage does nothing.
    Click("Bottom/Level");
    Click("Panels/Level/Regions/3");
    // Row 5 is stage 6, past the reached stage 4: the panel stays open and the saved stage is
    // unchanged.
    Click("Panels/Level/LevelRun/Center/#5");
    EXPECT_TRUE(Shown("Panels/Level"));
    EXPECT_EQ(HeroSave::Peek()["barrier_num"], "2");
    Click("Panels/Level/Close");
    EXPECT_EQ(Controller().gameType, AttRun::kRunning);
}

class InstantReward : public LevelHarness {};

// One click is worth thirty kills. The step n is min_level / 5 + 1 and at least 1: 4 gives 1, 5
// gives 2, 10 gives 3, and −6 is raised to 1. At min_level 10 that makes 30 × 3 = 90 money and 30
// × (3 + 10) = 390 experience.
TEST_F(InstantReward, ThirtyKillsAtTheStagesLevelStep) {
    const struct {
        int minLevel;
        int n;
        // The first kill's roll for an item, and whether it finds one.
        int itemRoll;
        size_t items;
    } cases[] = {{-6, 1, 100, 0}, {-5, 1, 2, 0}, {4, 1, 1, 1}, {4, 1, 2, 0}, {5, 2, 100, 0}, {10, 3, 100, 0}};
    // The run is entered again for each row, as the bag is compared by its full size and the item
    // found in the third row must not count in the fourth.
    for (const auto& c : cases) {
        // Stage 1, so that the level is min_level.
        Enter({{"barrier", 1}, {"barrier_num", 1}});
        Tool::Instance->levelJob["1"]["1"]["min_level"] = c.minLevel;
        // Gives the stage something to drop, so a winning roll can put an item in the bag.
        Tool::Instance->levelJob["1"]["1"]["equip"] = {{"1", {1}}};
        // Without the hero's money bonus the sum is exactly n a kill.
        Player().money_per = 0;
        // No gem or material, and no item but the first kill's; a diamond on the second kill only.
        std::deque<int> rolls(90, 100);
        // A kill takes three of these rolls, 3 × 30 = 90, and the first of all is the first kill's
        // item roll. A roll of 1 finds an item, a roll of 2 does not.
        rolls.front() = c.itemRoll;
        Rolls(101, rolls);
        Rolls(1001, {500, 1, 2});
        const int64_t money = Saved("money");
        const int64_t exp = Saved("exp");
        // Diamonds are kept in the preferences, not in the hero's save like money and experience.
        const int diamonds = Prefs().GetInt(pref::kMasonry);
        Menu& button = Controller().Object().AddChild("Menu").Add<Menu>();
        button.type = 1;
        button.OnClick();
        EXPECT_EQ(Saved("money"), money + 30 * c.n) << c.minLevel;
        // Each kill is worth its level step plus the monster's experience.
        EXPECT_EQ(Saved("exp"), exp + 30 * (c.n + 10)) << c.minLevel;
        EXPECT_EQ(Prefs().GetInt(pref::kMasonry), diamonds + 1) << c.minLevel;
        EXPECT_EQ(HeroSave::Peek()["knapsack_equips"].size(), c.items) << c.minLevel;
    }
}

TEST_F(InstantReward, ItsKillsAreStageKillsThatMayBringMaterials) {
    Enter({{"barrier", 1}, {"barrier_num", 1}});
    // The rolls of a kill are for an item, a gem and a building material.
    std::deque<int> rolls(90, 100);
    // The third roll is the first kill's material roll. 39 is low enough to win where 100 is not,
    // and the draw queued under 2 then settles which material it is, here "66".
    rolls[2] = 39;
    Rolls(101, rolls);
    Rolls(2, {0});
    Menu& button = Controller().Object().AddChild("Menu").Add<Menu>();
    button.type = 1;
    button.OnClick();
    EXPECT_EQ(json::Long(HeroSave::Peek()["knapsack"], "66"), 1);
}

TEST_F(InstantReward, NothingWithoutAHero) {
    Enter();
    const Json before = HeroSave::Peek();
    // The click has to return before it needs a hero. This Menu isn't attached to an object
    // either, so it couldn't rely on one.
    Controller().hreo = nullptr;
    Menu menu;
    menu.type = 1;
    menu.OnClick();
    EXPECT_EQ(HeroSave::Peek(), before);
}

class ResultButton : public LevelHarness {};

// The same click is tried twice: during the run it must change nothing, and once OverRun has
// opened the result it moves the hero on from stage 3 to 4.
TEST_F(ResultButton, EndsAWonRunOnlyWhileTheResultPanelIsOpen) {
    Enter({{"barrier", 1}, {"barrier_num", 3}, {"barrier_max", 1}, {"barrier_max_num", 3}});
    GameOver& button = Controller().Object().AddChild("Continue").Add<GameOver>();
    button.type = 1;
    button.OnClick();
    EXPECT_EQ(Controller().isrun, 1);
    EXPECT_EQ(Saved("barrier_num"), 3);

    Controller().OverRun();
    button.OnClick();
    // The click is given a frame to take effect before the save and the controller are read.
    Step();
    EXPECT_EQ(Saved("barrier_num"), 4);
    EXPECT_EQ(Controller().isoverrun, 0);
}

class BattleSounds : public LevelHarness {
protected:
    // Stands in for the sound device and keeps the effects in the order they were played, with
    // their volumes. Music calls are accepted and dropped, so they can't get into the list.
    struct Recorder final : AudioDevice {
        void PlayEffect(const std::string& clip, float volume) override {
            effects.emplace_back(clip, volume);
        }
        void PlayMusic(const std::string&, float) override {}
        void SetMusicVolume(float) override {}
        void StopMusic() override {}
        std::vector<std::pair<std::string, float>> effects;
    };
    void EnterWith(const char* arrange) {
        // The settings and the recorder have to be in place before Enter, so that the scene starts
        // with them.
        Prefs().SetString("arrange", arrange);
        engine->SetAudio(&recorder);
        Enter();
    }
    // The scene outlives the fixture's members.
    void TearDown() override { engine->SetAudio(nullptr); }
    Recorder recorder;
};

TEST_F(BattleSounds, FollowTheEffectsVolumeAlone) {
    EnterWith(R"({"arr1":{"type":0,"num":3},"arr2":{"type":1,"num":3}})");
    // With arr2's type at 1 nothing reaches the device, although the sources themselves still
    // stand at volume 1.
    AudioAtt::Instance->AudioPay(1);
    EXPECT_TRUE(recorder.effects.empty());
    EXPECT_EQ(Tool::Instance->Object().Require<AudioSource>().Volume(), 1);
    EXPECT_EQ(AudioAtt::Instance->audioTra->Require<AudioSource>().Volume(), 1)
        << "muted effects keep their volume";

    EnterWith(R"({"arr1":{"type":1,"num":0},"arr2":{"type":0,"num":3}})");
    // 7 repeats clip 3 and the closing 0 repeats clip 6, so five calls give five effects from
    // three clips. With arr2 at type 0 and num 3 they play at 0.25.
    AudioAtt::Instance->AudioPay(3);
    // Any other number plays the last clip again.
    AudioAtt::Instance->AudioPay(7);
    AudioAtt::Instance->AudioPay(1);
    AudioAtt::Instance->AudioPay(6);
    AudioAtt::Instance->AudioPay(0);
    using Played = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(recorder.effects, (Played{{"Audio/clip3", 0.25f},
                                        {"Audio/clip3", 0.25f},
                                        {"Audio/clip1", 0.25f},
                                        {"Audio/clip6", 0.25f},
                                        {"Audio/clip6", 0.25f}}));
    // The source on Tool's object is silent in this run, and yet the effects above were heard:
    // arr1 and arr2 don't affect each other.
    EXPECT_EQ(Tool::Instance->Object().Require<AudioSource>().Volume(), 0);
}

TEST_F(BattleSounds, AHerosBlowInContactPlaysTheFirstClip) {
    EnterWith(R"({"arr1":{"type":1,"num":0},"arr2":{"type":0,"num":3}})");
    Enemy& monster = Monster();
    monster.att_spe = 1000;
    // Putting the monster on the hero's spot brings them into contact in the next step. Sounds
    // made up to then are cleared, and spe_time is raised in between, so the list holds just the
    // blow of the second step.
    monster.Object().SetPosition(Player().Object().Position());
    Step();
    recorder.effects.clear();
    Player().spe_time = 1000;
    Step();
    EXPECT_EQ(recorder.effects, (std::vector<std::pair<std::string, float>>{{"Audio/clip1", 0.25f}}));
}

}  // namespace

namespace {

class ClickToMove : public LevelHarness {
protected:
    // A marker at the centre of the first cell of a lane of 0.5 units a cell:
    //   . . . . .
    //   . # # . .
    //   . . . . .
    void SetUp() override {
        Enter();
        GameObject& lane = Root().AddChild("TestLane");
        // The lane's position is the grid's top left corner; columns run right from it and rows
        // run down.
        lane.SetPosition({-2, 2});
        PathGrid& grid = lane.Add<PathGrid>();
        grid.rows = {".....", ".##..", "....."};
        grid.cellSize = 0.5f;
        GameObject& object = lane.AddChild("Marker");
        object.SetPosition(Cell(0, 1));
        marker = &object.Add<Yd>();
        // A frame for the marker to start in before the first click comes.
        Step();
    }
    // The centre of a cell in scene coordinates. Cell(3, 1) is (−2 + 0.25 + 1.5, 2 − 0.25 − 0.5),
    // that is (−0.25, 1.25).
    static Vec2 Cell(int column, int row) { return Vec2{-2 + 0.25f + 0.5f * column, 2 - 0.25f - 0.5f * row}; }
    // A press and a release at one point, followed by two frames for the click to be taken in
    // before the test looks at the path.
    void ClickAt(Vec2 point) {
        engine->Controls().Push({.kind = Input::Event::Kind::kPress, .point = point});
        engine->Controls().Push({.kind = Input::Event::Kind::kRelease, .point = point});
        Step();
        Step();
    }
    Vec2 Where() const { return marker->Object().Position(); }
    // Steps of `dt`, checking that no step goes further than the speed allows or into the wall.
    void Walk(float dt, int steps) {
        for (int i = 0; i < steps; ++i) {
            const Vec2 before = Where();
            // Moves the marker by hand with the given time, apart from the engine's frames, so a
            // test can try very long steps.
            marker->Update(dt);
            EXPECT_LE((Where() - before).Length(), Yd::kSpeed * dt + 1e-4f);
            const Vec2 inGrid = Where() - Vec2{-2, 2};
            // Turns the position back into a cell, with y negated because rows count downwards.
            // The point (−1.25, 1.25) lies 0.75 right of and 0.75 below the corner, which is
            // column 1, row 1, a wall cell.
            const int column = static_cast<int>(std::floor(inGrid.x / 0.5f));
            const int row = static_cast<int>(std::floor(-inGrid.y / 0.5f));
            EXPECT_FALSE(row == 1 && (column == 1 || column == 2)) << "in the wall at step " << i;
        }
    }

    Yd* marker = nullptr;
};

TEST_F(ClickToMove, AClickSendsTheMarkerAroundTheWall) {
    ClickAt(Cell(3, 1));
    ASSERT_FALSE(marker->mPointlist.empty());
    // Twenty steps of 0.3 units allow 6 units, well over the way around the wall.
    Walk(0.1f, 20);
    EXPECT_NEAR(Where().x, Cell(3, 1).x, Yd::kReach);
    EXPECT_NEAR(Where().y, Cell(3, 1).y, Yd::kReach);
    // A long frame stops on the waypoint instead of passing it.
    Walk(5, 3);
    EXPECT_EQ(Where(), Cell(3, 1));
}

TEST_F(ClickToMove, ASecondClickReplacesThePathAndAWallStaysPut) {
    ClickAt(Cell(4, 2));
    // Leaves the marker partway along its first path, so that the second click has progress to
    // throw away.
    Walk(0.1f, 3);
    ClickAt(Cell(0, 0));
    // The count of passed waypoints has to go back to 0 with the new path; left where it was, it
    // would skip the new path's first points.
    EXPECT_EQ(marker->mnum, 0);
    EXPECT_EQ(marker->mPointlist.back(), Cell(0, 0));
    Walk(0.1f, 20);
    EXPECT_EQ(Where(), Cell(0, 0));

    // A click on the wall finds no path, and the marker stays.
    ClickAt(Cell(1, 1));
    // A failed search empties the path. With no grid at all, as a later test shows, the old path
    // is kept instead.
    EXPECT_TRUE(marker->mPointlist.empty());
    Walk(0.1f, 5);
    EXPECT_EQ(Where(), Cell(0, 0));
}

TEST_F(ClickToMove, AWaypointWithinReachIsPassedWithoutAStep) {
    // At the scene's origin, so that its position is exactly what the test sets.
    Yd& walker = Root().AddChild("Walker").Add<Yd>();
    // Exactly kReach away counts as reached, on either axis. The update moves on to the next
    // waypoint and leaves the position untouched.
    for (const Vec2 off : {Vec2{Yd::kReach, 0}, Vec2{0, Yd::kReach}}) {
        walker.mPointlist = {Vec2{0, 0}, Vec2{1, 1}};
        walker.mnum = 0;
        walker.Object().SetPosition(off);
        walker.Update(0.1f);
        EXPECT_EQ(walker.Object().Position(), off);
        EXPECT_EQ(walker.mnum, 1);
    }

    // Without a grid to find paths on, a click leaves its path as it was.
    Step();
    ClickAt(Cell(3, 1));
    EXPECT_EQ(walker.mPointlist, (std::vector<Vec2>{{0, 0}, {1, 1}}));
}

// Elsewhere the grid sits on the marker's parent. Here it is on the same object as the walker,
// which must find it there too.
TEST_F(ClickToMove, AGridOnTheWalkerItselfFindsItsPaths) {
    GameObject& walker = Root().AddChild("Walker");
    walker.SetPosition({-2, 2});
    PathGrid& grid = walker.Add<PathGrid>();
    grid.rows = {"....."};
    grid.cellSize = 0.5f;
    Yd& own = walker.Add<Yd>();
    Step();
    ClickAt(Cell(3, 0));
    EXPECT_FALSE(own.mPointlist.empty());
}

TEST_F(ClickToMove, ItWalksByFrameTimeEvenWhenPausedOrFaster) {
    for (const auto& [gameType, quicken] : {std::pair{AttRun::kPaused, 1}, std::pair{AttRun::kRunning, 2}}) {
        // Builds the scene again for each row, since the marker has already walked in the previous
        // one.
        SetUp();
        Controller().gameType = gameType;
        Controller().quicken = quicken;
        // The target is the next cell, 0.5 units away. The click's two frames and the six measured
        // ones cover at most 8 × 0.05 = 0.4, so the marker is still walking when it is measured.
        ClickAt(Cell(0, 0));
        const Vec2 before = Where();
        Step(6);
        // Three units a second.
        EXPECT_NEAR((Where() - before).Length(), 3.f * 6 / 60, 1e-3f) << gameType << " " << quicken;
    }
}

}  // namespace
