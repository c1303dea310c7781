/*
 * These tests run the hero's skills, inscriptions, stunts, achievements, talents, artifacts,
 * monster traits and career changes through StaticSkill and read the effect off the live hero or
 * monster of a run started by Enter. A table case puts the hero's stats back, takes a reading,
 * applies one row, and compares the difference, so the starting figures don't matter. What a row
 * gives comes from three places: the tables held by Tool::Instance, the account written through
 * AccountSave, and the saved hero passed to Enter. Tests therefore change the tables after Enter,
 * and write the account before the call that reads it.
 */
#include "battle/Skill.h"
#include "battle/StaticSkill.h"
#include "services/AccountSave.h"
#include "tests/support/LevelHarness.h"

namespace {

// The mode handed to SavePassiveSkill. With 1 the whole value for the level is applied. With 2 an
// adding skill gains just the step of one level, while a replacing skill is set to the new level's
// value.
constexpr int kLearn = 1;
constexpr int kLevelUp = 2;

// Cases work on the one hero of the current run, so an Enter has to come before the helpers that
// reach for Player or Controller.
class PassiveSkills : public LevelHarness {
protected:
    // A passive record whose worth at a level is num + num_lv × (level − 1). Passive(902, 5, 2) is
    // thus worth 5 at level 1 and 11 at level 4.
    static Json Passive(int id, int num, int num_lv) {
        return {{"id", id}, {"type", 2}, {"ico", 7}, {"num", num}, {"num_lv", num_lv}};
    }
    // A reference into the loaded table, not a copy. Indexing this table, which isn't const, with
    // an id it lacks would insert a null entry.
    static const Json& Record(int id) { return Tool::Instance->userJob["skill"][std::to_string(id)]; }
    // Gives the hero an inscription of that id for its career family.
    static void Inscribe(const std::string& id, const Json& record) {
        // An inscription counts when three things agree: its id is owned, the hero has a family,
        // and a record is filed under that same family. The family is set to "1" here, so a test
        // that has chosen another one loses it on this call.
        Controller().user_ins[id] = 1;
        Controller().hreo_work_equip = "1";
        Controller().specialityJob["4"]["data"]["1"][id] = record;
    }
    // The hero as the run built it, again, so that cases of a table share one scene.
    void Remember() {
        // Assigning the hero to these two fields copies just its two stat bases. Call this after
        // Enter; until then the fields hold default-built stats, and Fresh would write those over
        // the hero.
        built_ = Player();
        lasting_ = Player();
    }
    // The casts make the assignments write the stat bases alone, so the hero stays the same object
    // in the scene. The account and the tables are not put back; a case that changes them has to
    // deal with that itself.
    User& Fresh() const {
        static_cast<RefreshedStats&>(Player()) = built_;
        static_cast<LastingStats&>(Player()) = lasting_;
        return Player();
    }
    // The merge is one level deep: a key named in `changes` has its whole value replaced, and
    // other keys stay. Setting achieve to {"8": 1} therefore drops achievements set earlier but
    // leaves public_talent alone.
    static void SetAccount(const Json& changes) {
        Json account = AccountSave::Read();
        account.update(changes);
        AccountSave::Write(account);
    }

private:
    RefreshedStats built_;
    LastingStats lasting_;
};

// What a check reads off the hero, as a number.
using Reading = std::function<double(const User&)>;

// A skill that touches several stats has several rows, each reading one part of its effect.
TEST_F(PassiveSkills, EachRowChangesWhatItNames) {
    // Builds a reading from a pointer to one of the hero's maps and a key in it. The key is kept
    // as a bare pointer, which is fine for the string literals passed here.
    const auto entry = [](Json User::*map, const char* key) {
        return [map, key](const User& u) { return json::Float(u.*map, key); };
    };
    // Rows whose figure doesn't follow the level show a fixed part. Skill 207 gives 30 energy when
    // learned and none on a level-up, while its three percentages give 3 × 4 = 12 and then 15.
    // Skill 45 sets a flag of 1 beside a block value that grows. The 100 taken off max_neng
    // cancels out in the difference.
    const struct {
        int id;
        // v at level 3 is 2 + 1 × 2 = 4; a level-up adds 1.
        Reading read;
        double learned;
        // The total since before learning, not the step alone: 5 is 4 from learning plus 1 from
        // the level-up.
        double levelledUp;
    } cases[] = {
        {2, [](const User& u) { return u.skill_life_per; }, 4, 5},
        {24, [](const User& u) { return u.reduction5; }, 4, 5},
        {207, [](const User& u) { return u.max_neng - 100.0; }, 30, 30},
        {207, [](const User& u) { return u.skill_att_per + u.skill_def_per + u.skill_life_per; }, 12, 15},
        {4, [](const User& u) { return u.ordinary_att; }, 4, 5},
        {45, entry(&User::injury_skill, "45"), 1, 1},
        {45, [](const User& u) { return u.block; }, 4, 5},
        {35, [](const User& u) { return u.cri; }, 4, 5},
        {99, entry(&User::call_skill, "99"), 4, 5},
        {109, [](const User& u) { return u.five_life; }, 4, 5},
        {127, [](const User& u) { return u.magic2 + u.magic_att2; }, 8, 10},
        {202, entry(&User::alone_skill, "202"), 1, 1},
        {239, [](const User& u) { return u.max_neng - 100.0; }, 30, 30},
        {75, entry(&User::call_skill, "Damage_att_per"), 4, 5},
        {72, entry(&User::call_skill, "Life"), 4, 5},
        {165, entry(&User::call_skill, "165"), 4, 5},
        {166, entry(&User::call_skill, "166"), 4, 5},
        {9, entry(&User::injury_skill, "9"), 4, 5},
        // Replaced on learning; a level-up reaches the next level's value.
        {28, entry(&User::injury_skill, "28"), 4, 5},
        {155, entry(&User::cri_skill, "155"), 4, 5},
        {171, entry(&User::ordinary_rand, "171"), 4, 5},
        {20,
         [](const User& u) {
             // Skill 20 writes its value under both keys, so the sum is 4 + 4 = 8 and then 5 + 5 =
             // 10.
             return json::Float(u.ordinary_attribute, "3") + json::Float(u.ordinary_attribute, "5");
         },
         8, 10},
        {135, entry(&User::ordinary_attribute, "6"), 4, 5},
        {122, entry(&User::alone_skill, "neng"), 4, 5},
        {234, entry(&User::alone_skill, "234"), 4, 5},
        {234, [](const User& u) { return json::Has(u.alone_skill, "234_num") ? 1.0 : 0.0; }, 1, 1},
        {114, [](const User& u) { return json::Float(json::Get(u.time_run_skill, "114"), "num"); }, 4, 5},
        {114, [](const User& u) { return json::Float(json::Get(u.time_run_skill, "114"), "run_time"); }, 10,
         10},
        // Not in the table: a value for the rules that read it.
        {500, entry(&User::alone_skill, "500"), 4, 5},
    };
    Enter();
    // The copy has to be taken before the first row, as the skills change this same hero.
    Remember();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        User& hero = Fresh();
        const double before = c.read(hero);
        StaticSkill::SavePassiveSkill(hero, Passive(c.id, 2, 1), kLearn, 3);
        // Exact equality holds because the amounts are small whole numbers, which floats represent
        // without rounding.
        EXPECT_EQ(c.read(hero) - before, c.learned);
        StaticSkill::SavePassiveSkill(hero, Passive(c.id, 2, 1), kLevelUp, 4);
        EXPECT_EQ(c.read(hero) - before, c.levelledUp);
    }

    // In 32-bit float 1 + 16777217 comes to 16777216, where double would make it 16777218.
    User& hero = Fresh();
    // Above 16777216 floats are two apart. 16777217 already rounds to 16777216 as a float, and
    // adding this 1 rounds back down to it.
    hero.cri = 1;
    StaticSkill::SavePassiveSkill(hero, Passive(35, 16'777'217, 0), kLearn, 1);
    EXPECT_EQ(hero.cri, 16'777'216.f);
}

// Entries pile up in different ways: a second learning overwrites 28, adds to 9, and gives 67's
// fixed gains once more.
TEST_F(PassiveSkills, ReplacedAddedAndRepeatedEntries) {
    Enter();
    User& hero = Player();
    StaticSkill::SavePassiveSkill(hero, Passive(28, 7, 0), kLearn, 1);
    StaticSkill::SavePassiveSkill(hero, Passive(28, 3, 0), kLearn, 1);
    EXPECT_EQ(json::Int(hero.injury_skill, "28"), 3);
    // The same two values as for 28, but here they add up: 7 + 3 = 10.
    StaticSkill::SavePassiveSkill(hero, Passive(9, 7, 0), kLearn, 1);
    StaticSkill::SavePassiveSkill(hero, Passive(9, 3, 0), kLearn, 1);
    EXPECT_EQ(json::Int(hero.injury_skill, "9"), 10);

    // 67 adds its 20 energy and a combo point each time, a level-up too.
    const int energy = hero.max_neng;
    // The record's value of 1 plays no part in the energy: two calls give 2 × 20 = 40. Skill 207,
    // by contrast, gives its energy on learning alone.
    const int points = hero.max_assassin;
    StaticSkill::SavePassiveSkill(hero, Passive(67, 1, 0), kLearn, 1);
    StaticSkill::SavePassiveSkill(hero, Passive(67, 1, 0), kLevelUp, 2);
    EXPECT_EQ(hero.max_neng, energy + 40);
    EXPECT_EQ(hero.max_assassin, points + 2);

    // Saved skills first, then career skills at their flag's level: 114 is replaced by level 1.
    StaticSkill::SaveHeroSkill({{"114", 3}}, Json::object());
    EXPECT_EQ(json::Int(hero.time_run_skill["114"], "num"), 3);
    // Both maps name 114. The saved level 3 is applied first and the career's level 1 then
    // overwrites it; in the other order the result would be 3.
    StaticSkill::SaveHeroSkill({{"114", 3}}, {{"114", 1}});
    EXPECT_EQ(json::Int(hero.time_run_skill["114"], "num"), 1);
}

// Inc takes an inscription id and a base value and returns the value as changed for the hero's
// family.
TEST_F(PassiveSkills, InscriptionsChangeTheValuesTheyName) {
    Enter();
    EXPECT_EQ(StaticSkill::Inc("5012", 20), 20);
    // With inc_type 2 the number is taken away, 20 − 5 = 15; with inc_type 1, as in the next
    // record, it is added.
    Inscribe("5012", {{"inc_type", 2}, {"num", 5}});
    EXPECT_EQ(StaticSkill::Inc("5012", 20), 15);
    Inscribe("1018", {{"inc_type", 1}, {"num", 0.5}});
    EXPECT_EQ(StaticSkill::Inc("1018", 2.25f), 2.75f);
    // Called with an integer, Inc gives a whole number back: 2 + 0.5 comes out as 2, where the
    // float call above keeps its fraction.
    EXPECT_EQ(StaticSkill::Inc("1018", 2), 2);

    // An inscription owned without a record for the hero's family changes nothing.
    Controller().user_ins["2003"] = 1;
    EXPECT_EQ(StaticSkill::Inc("2003", 20), 20);
    // 5012 is still owned, but no record is filed for it under family 99, so the value passes
    // through unchanged.
    Controller().hreo_work_equip = "99";
    EXPECT_EQ(StaticSkill::Inc("5012", 20), 20);
    Controller().hreo_work_equip = "1";

    // A listed passive takes its inscription when learned, not when levelled up.
    User& hero = Player();
    // The inscription id differs from the id of the skill it helps: 2003 works on skill 15 and
    // 1010 on skill 117.
    Inscribe("2003", {{"inc_type", 1}, {"num", 10}});
    const float attack = hero.attack;
    // Learning gives 2 + 10 = 12. The level-up then adds its step of 1 for 13; with the
    // inscription counted again it would be 23.
    StaticSkill::SavePassiveSkill(hero, Passive(15, 2, 1), kLearn, 1);
    EXPECT_EQ(hero.attack - attack, 12);
    StaticSkill::SavePassiveSkill(hero, Passive(15, 2, 1), kLevelUp, 2);
    EXPECT_EQ(hero.attack - attack, 13);
    const int def = hero.ordinary_def;
    Inscribe("1010", {{"inc_type", 1}, {"num", 6}});
    StaticSkill::SavePassiveSkill(hero, Passive(117, 2, 1), kLearn, 1);
    EXPECT_EQ(hero.ordinary_def - def, 8);
}

TEST_F(PassiveSkills, TheFirstRunOfAVisitReadsTheInscriptionsOfTheHerosFamily) {
    // Skill 15 is worth 8 at level 1, and inscription 2003 of family 2 adds 5 to it.
    Enter({{"work_equip", 2}, {"skill", {{"15", 1}}}});
    const float plain = Player().attack;
    // The same hero as before except for the inscription, so the difference in attack is the
    // inscription's alone. It shows up only if the family is known by the time the saved skills
    // are applied at the run's start.
    Enter({{"work_equip", 2}, {"skill", {{"15", 1}}}, {"ins", {{"1", 2003}}}});
    EXPECT_EQ(Controller().hreo_work_equip, "2");
    EXPECT_EQ(Player().attack - plain, 5);
}

// Each row gives one thing and reads one figure. Talent 7 has two rows because it raises both the
// current energy and the maximum.
TEST_F(PassiveSkills, StuntsAchievementsTalentsAndArtifactsAddTheirRows) {
    const struct {
        const char* name;
        // Runs after the first reading. It writes the account or table it needs and then makes the
        // call that applies them.
        std::function<void()> give;
        Reading read;
        double gained;
    } cases[] = {
        {"stunt 2", [] { StaticSkill::StuntSave(Player(), 2); }, [](const User& u) { return u.cri; }, 5},
        {"stunt 4", [] { StaticSkill::StuntSave(Player(), 4); }, [](const User& u) { return u.buff_def; },
         20},
        {"stunt 12", [] { StaticSkill::StuntSave(Player(), 12); },
         [](const User& u) { return u.att_treatment; }, 30},
        {"stunt 13", [] { StaticSkill::StuntSave(Player(), 13); },
         [](const User& u) { return u.cri + u.block; }, 0},
        {"achievements 1, 9 and counters",
         [] {
             // The counters enemy_num and ad sit in the same map as the achievements, and the
             // defence gained has to come to 5 with them there.
             SetAccount({{"achieve", {{"1", 1}, {"9", 1}, {"enemy_num", 50}, {"ad", 3}}}});
             StaticSkill::SaveTalentAchieve(Player());
         },
         [](const User& u) { return u.skill_def_per; }, 5},
        {"achievement 8",
         [] {
             SetAccount({{"achieve", {{"8", 1}}}});
             StaticSkill::SaveTalentAchieve(Player());
         },
         [](const User& u) { return u.neng_num; }, 1},
        {"talent 7 at 3, energy",
         [] {
             SetAccount({{"public_talent", {{"7", 3}}}});
             StaticSkill::SaveTalentAchieve(Player());
         },
         [](const User& u) { return u.neng; }, 30},
        {"talent 7 at 3, maximum",
         [] {
             SetAccount({{"public_talent", {{"7", 3}}}});
             StaticSkill::SaveTalentAchieve(Player());
         },
         [](const User& u) { return u.max_neng; }, 30},
        {"talent 9 and 23",
         [] {
             SetAccount({{"public_talent", {{"9", 2}, {"23", 2}}}});
             StaticSkill::SaveTalentAchieve(Player());
         },
         [](const User& u) { return u.crs + u.tenacity; }, 18},
        {"talent 18",
         [] {
             // Talent 18 stores its gain in the same "neng" entry of alone_skill that skill 122
             // uses.
             SetAccount({{"public_talent", {{"18", 2}}}});
             StaticSkill::SaveTalentAchieve(Player());
         },
         [](const User& u) { return json::Float(u.alone_skill, "neng"); }, 2},
        {"talent 19",
         [] {
             SetAccount({{"public_talent", {{"19", 1}}}});
             StaticSkill::SaveTalentAchieve(Player());
         },
         [](const User& u) { return json::Float(json::Get(u.injury_skill_time, "talent_19"), "time"); }, 120},
        {"artifact 6 at level 0",
         [] {
             // A row that would give something even at level 0.
             Tool::Instance->equipJob["3000"]["6"] = {{"num", 2.5}, {"num_lv", 1}};
             // By the level formula this row would still be worth 2.5 − 1 = 1.5. The expected 0
             // means that an artifact at level 0 is passed over, even with some exp.
             SetAccount({{"amulet", {{"6", {{"lv", 0}, {"exp", 5}}}}}});
             // No hero is passed here, unlike the stunt and talent calls; the gain lands on the
             // current Player.
             StaticSkill::SaveArtifact();
         },
         [](const User& u) { return u.cri; }, 0},
        {"artifact 6 at level 1",
         [] {
             Tool::Instance->equipJob["3000"]["6"] = {{"num", 2.5}, {"num_lv", 1}};
             SetAccount({{"amulet", {{"6", {{"lv", 1}, {"exp", 0}}}}}});
             StaticSkill::SaveArtifact();
         },
         [](const User& u) { return u.cri; }, 2.5},
        {"artifact 9 at level 3, whole",
         [] {
             // The formula gives 1.5 + 2 × 1 = 3.5, and five_life gains the whole part, 3.
             Tool::Instance->equipJob["3000"]["9"] = {{"num", 1.5}, {"num_lv", 1}};
             SetAccount({{"amulet", {{"9", {{"lv", 3}, {"exp", 0}}}}}});
             StaticSkill::SaveArtifact();
         },
         [](const User& u) { return u.five_life; }, 3},
        {"artifact 102 without a record",
         [] {
             // With its record erased, artifact 102 has no table value to draw on, so the 115
             // spread over the four stats is a fixed amount.
             Tool::Instance->equipJob["3000"].erase("102");
             SetAccount({{"amulet", {{"102", {{"lv", 1}, {"exp", 0}}}}}});
             StaticSkill::SaveArtifact();
         },
         [](const User& u) { return u.exp_add + u.skill_att_per + u.skill_def_per + u.skill_life_per; }, 115},
    };
    Enter();
    Remember();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Fresh restores the hero but not the account. Without this, talent 7 from one row would
        // still be there for the talent rows after it.
        SetAccount(
            {{"achieve", Json::object()}, {"public_talent", Json::object()}, {"amulet", Json::object()}});
        const double before = c.read(Player());
        c.give();
        EXPECT_EQ(c.read(Player()) - before, c.gained);
    }

    // An artifact's value is worked out in 32-bit float: 0.1 + 3 × 0.7 is 2.1999998 there, where
    // double would give 2.2.
    Fresh().cri = 0;
    Tool::Instance->equipJob["3000"]["6"] = {{"num", 0.1}, {"num_lv", 0.7}};
    SetAccount({{"amulet", {{"6", {{"lv", 4}, {"exp", 0}}}}}});
    StaticSkill::SaveArtifact();
    // The level is 4, so three steps are added. Starting cri from 0 matters, because adding the
    // value to another figure would round it a second time.
    EXPECT_EQ(Player().cri, 2.1999998f);
}

// Applying the artifact twice leaves 2.5 + 0.5 = 3 in its entry; if it added up, the entry would
// hold 6.
TEST_F(PassiveSkills, Artifact13ReplacesItsEntry) {
    Enter();
    Tool::Instance->equipJob["3000"]["13"] = {{"num", 2.5}, {"num_lv", 0.5}};
    SetAccount({{"amulet", {{"13", {{"lv", 2}, {"exp", 0}}}}}});
    StaticSkill::SaveArtifact();
    StaticSkill::SaveArtifact();
    EXPECT_EQ(json::Float(Player().ordinary_rand, "artifact_13"), 3.0f);
}

// Traits are keyed by id. The entries they leave on the monster use 1000 plus that id, so trait 10
// writes "1010" and trait 7 writes "1007".
TEST_F(PassiveSkills, ARealmMonsterTakesItsTraits) {
    Enter();
    Enemy& monster = Monster();
    const float cri = monster.cri;
    const float crs = monster.crs;
    StaticSkill::SaveSecretTrait(monster,
                                 {{"4", {{"lv_num", 7}}}, {"10", {{"lv_num", 3}}}, {"1", {{"lv_num", 9}}}});
    // This is the lv_num of trait 4. The rise of 50 in crs matches none of the three lv_num
    // values.
    EXPECT_EQ(monster.cri - cri, 7);
    EXPECT_EQ(monster.crs - crs, 50);
    EXPECT_EQ(json::Int(monster.injury_skill, "1010"), 1);
    StaticSkill::SaveSecretTrait(monster, {{"7", {{"lv_num", 4}}}});
    EXPECT_EQ(monster.tim_att_buff["1007"], Json({{"max_time", 10.0}, {"max_time_spe", 10.0}, {"num", 4}}));
    // A null trait map must be accepted; the check is simply that the call returns.
    StaticSkill::SaveSecretTrait(monster, Json());
}

// Skills 901 to 904 and careers 90 and 91 are written into the loaded tables, so the grants and
// refunds below can be worked out from the numbers set here.
class CareerTransfer : public PassiveSkills {
protected:
    // A career of our own whose first skill is the active 901, that grants the passive 902 and
    // replaces `replaced`.
    void Arrange(const std::string& replaced) {
        Enter();
        Json& skills = Tool::Instance->userJob["skill"];
        skills["901"] = {{"id", 901},   {"type", 1},    {"ico", 1},          {"num", 10},
                         {"num_lv", 1}, {"neng", 1000}, {"cooling_time", 5}, {"target", 1}};
        // Its value tells the level it was learned at.
        skills["902"] = Passive(902, 5, 2);
        skills["903"] = Passive(903, 1, 1);
        // What a level of this skill refunds. 904 leaves it out and is refunded at 2 a level.
        skills["903"]["up_num"] = 3;
        skills["904"] = Passive(904, 1, 1);
        Tool::Instance->userJob["work"]["90"] = {{"work_equip", 7},
                                                 {"skills", {{{"id", 901}, {"lv", 0}}}},
                                                 {"skill_id", 902},
                                                 {"del_skill_id", replaced}};
    }
};

// The refund is (level − 1) × up_num: 903 at level 4 gives 3 × 3 = 9 and at level 1 nothing, while
// 904 at level 3 gives 2 × 2 = 4. It goes into the knapsack under "6", on top of the one already
// there.
TEST_F(CareerTransfer, RecordsTheCareerAndRefundsTheReplacedSkill) {
    const struct {
        const char* replaced;
        int level;
        int64_t refunded;
    } cases[] = {{"903", 4, 9}, {"903", 1, 0}, {"904", 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.replaced) + " at " + std::to_string(c.level));
        Arrange(c.replaced);
        Json user = {{"work_all", "1"}, {"skill", {{c.replaced, c.level}}}, {"knapsack", {{"6", 1}}}};
        StaticSkill::AddTransfer(user, "90");
        EXPECT_EQ(user["work"], "90");
        EXPECT_EQ(user["work_all"], "1,90");
        EXPECT_EQ(user["work_equip"], 7);
        EXPECT_EQ(Controller().hreo_work_equip, "7");
        // Comparing the whole map also proves that the replaced skill is gone.
        EXPECT_EQ(user["skill"], Json({{"901", 1}, {"902", 1}}));
        EXPECT_EQ(json::Long(user["knapsack"], "6"), 1 + c.refunded);
        ASSERT_TRUE(Skill::Find(901));
        // The career record lists this skill with lv 0, yet it arrives at level 1.
        EXPECT_EQ(Skill::Find(901)->level, 1);
        // The granted passive takes effect at once at level 1, worth its base 5.
        EXPECT_EQ(json::Int(Player().alone_skill, "902"), 5);
    }
}

// Skill 905 is neither held nor in the table, so nothing is replaced or refunded by this first
// transfer.
TEST_F(CareerTransfer, KeepsWhatTheHeroHoldsAlready) {
    Arrange("905");
    Json user = {{"skill", {{"902", 4}}}};
    StaticSkill::AddTransfer(user, "90");
    // With no earlier careers saved, the new one is still joined on with a comma, which leaves the
    // list starting with one.
    EXPECT_EQ(user["work_all"], ",90");
    // The granted 902 stays at level 4 and is not applied a second time.
    EXPECT_EQ(user["skill"], Json({{"902", 4}, {"901", 1}}));
    EXPECT_FALSE(json::Has(Player().alone_skill, "902"));
    // The new 901 together with the buttons the run already had.
    EXPECT_EQ(Skill::All().size(), 3u);

    // Its first skill, held already, makes no second button; a replaced active skill loses its.
    StaticSkill::AddTransfer(user, "90");
    EXPECT_EQ(Skill::All().size(), 3u);
    // This career names no work_equip, so the 7 from career 90 stays. Its del_skill_id is a number
    // where career 90 gives text; both forms work.
    Tool::Instance->userJob["work"]["91"] = {{"skills", {{{"id", 904}}}}, {"del_skill_id", 901}};
    StaticSkill::AddTransfer(user, "91");
    // Gives the removed button a frame to go before it is looked up.
    Step();
    EXPECT_FALSE(Skill::Find(901));
    EXPECT_EQ(user["skill"], Json({{"902", 4}, {"904", 1}}));
    EXPECT_EQ(user["work_all"], ",90,90,91");
    EXPECT_EQ(user["work_equip"], 7);
}

// An unknown id is named in the log and skipped without stopping the run: 1001, listed beside it,
// still gets its button.
TEST_F(PassiveSkills, ASkillTheTablesDoNotKnowIsLeftOut) {
    SetAccount({{"public_skill", {{"1001", 1}, {"99999", 2}}}});
    Enter({{"public_skill", {{"99999", 1}, {"1001", 1}}}});
    EXPECT_THAT(log, testing::HasSubstr("the public skill 99999 is unknown"));
    EXPECT_TRUE(Skill::Find(1001));
}

// A hero with a passive skill, a stunt and a talent, as a player has it in the real "Level" scene.
TEST_F(PassiveSkills, ASavedSkillStuntAndTalentStrengthenTheHeroAtTheRunStart) {
    Enter({{"stunt", "2"}});
    const int64_t lifeWithout = Player().MaxLife();
    const int energyWithout = Player().max_neng;
    User& plain = Player();
    // Works out the expected life by hand: skill 2 at level 3 is worth num + 2 × num_lv, added
    // here to a hero who hasn't learned it. The two readings above have to be taken before this
    // change.
    plain.skill_life_per += json::Float(Record(2), "num") + 2 * json::Float(Record(2), "num_lv");
    const int64_t expected = plain.MaxLife();
    // If the skill's value didn't move the life at all, the later comparison would pass without
    // proving anything, so the test stops here.
    ASSERT_NE(expected, lifeWithout);

    // The talent has to be in the account before Enter, as it is applied while the run starts. The
    // stunt is the same in both runs and so drops out of the comparison.
    SetAccount({{"public_talent", {{"7", 3}}}});
    Enter({{"stunt", "2"}, {"skill", {{"2", 3}}}});
    EXPECT_EQ(Player().MaxLife(), expected);
    EXPECT_EQ(Player().max_neng, energyWithout + 30);
    EXPECT_TRUE(Skill::Find(1001));
    EXPECT_TRUE(Skill::Find(1016));
}

}  // namespace
