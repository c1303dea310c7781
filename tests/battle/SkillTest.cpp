/*
 * Checks skills on two paths. A button's SkillGo runs the guards, takes the energy and starts the
 * cooldown, while Cast calls StaticSkill::SkillRun directly to look at the effect alone. The fill
 * of a button's timage is the cooldown itself: 1 when it has just begun, 0 when the skill is
 * ready. Costs, cooldowns and effects depend on state that the tests write on the hero, chiefly
 * alone_skill, equip_skill_id and buffs, so that state is set before the cast. Entering the scene
 * comes first, since hero, buttons and shots live in it.
 */
#include "battle/Buff.h"
#include "battle/Fire.h"
#include "battle/Halo.h"
#include "battle/Remote.h"
#include "battle/Skill.h"
#include "battle/StaticSkill.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/PrefKeys.h"
#include "tests/support/LevelHarness.h"

namespace {

// An id without an effect of its own, so a cast puts a buff with this same id on the caster. Tests
// take that buff as the sign that the cast went through.
constexpr int kOwnSkill = 900;
constexpr char kNoTarget[] = "没有找到可以释放的单位";

class Skills : public LevelHarness {
protected:
    // The button of a skill of our own: `changes` over one that costs 10, cools 5 s and has a = 10
    // at level 1 (12 at level 2).
    static Skill& Learn(const Json& changes = Json::object(), int lv = 1) {
        Json record = {{"id", kOwnSkill}, {"type", 1},
                       {"ico", 3},        {"num", 10},
                       {"num_lv", 2},     {"neng", 10},
                       {"target", 1},     {"cooling_time", 5},
                       {"buff_time", 4},  {"anim", "Anim/Fire/UserFire/att6"}};
        // Keys in the changes replace those of the base record. The id may be one of them, so the
        // lookup below reads it from the merged record. A type that makes no button would leave
        // nothing to refer to.
        record.update(changes);
        StaticSkill::SaveSkill(record, lv, 1);
        return *Skill::Find(json::Int(record, "id"));
    }
    static Buff& Give(int buff) { return Tool::AddBuff({.buffid = buff, .bufftrans = &Player().Object()}); }
    static void Stun(Skill&) { Player().dizziness.emplace_back(&Give(5)); }
    static const Json& Record(int id) { return Tool::Instance->userJob["skill"][std::to_string(id)]; }

    // The hero with a monster in contact, a little in front, that neither hurts nor dies.
    Enemy& Engage() {
        Enemy& monster = Monster();
        // No attack and a million life keep the two in contact for the whole test. The frame at
        // the end lets the contact be noticed before anything is cast.
        monster.att = 0;
        monster.life = monster.max_life = 1'000'000;
        monster.Object().SetPosition(Player().Object().Position() + Vec2{0.3f, 0});
        Step();
        return monster;
    }
    static void MakeRanged() { AttRun::UpdateHeroType(Player(), Player().Object().Require("Remote")); }

    std::vector<Fire*> Shots(int id) const {
        std::vector<Fire*> shots = At("Fire").GetAllInChildren<Fire>();
        std::erase_if(shots, [id](const Fire* shot) { return shot->buff_id != id; });
        return shots;
    }
    Fire& OnlyShot(int id) const {
        const std::vector<Fire*> shots = Shots(id);
        EXPECT_EQ(shots.size(), 1u);
        // EXPECT notes a failure and goes on, and ASSERT cannot be used in a function that returns
        // a value. Throwing ends the test before an empty list is read.
        if (shots.empty()) throw std::runtime_error("no shot");
        return *shots.front();
    }
    std::string Prompted() const { return Shown("Panels/Prompt") ? TextAt("Panels/Prompt") : ""; }
    static void Cast(int id, int lv = 1, Skill* button = nullptr) {
        // Goes past the guards of SkillGo. With no button given, whatever needs one, such as the
        // later shots of a volley, does not happen.
        StaticSkill::SkillRun(Player(), Record(id), lv, id, 0, button, nullptr);
    }
    static void AutoCast(const std::string& flags) { Prefs().SetString(pref::kAutomatic, flags); }
};

TEST_F(Skills, ANewHeroGetsTheButtonsOfItsPublicSkills) {
    Enter();
    Step();
    EXPECT_EQ(TextAt("Bottom/Btm/Skills/skill1001/Image"), "20");
    EXPECT_EQ(TextAt("Bottom/Btm/Skills/skill1016/Image"), "15");
    const Skill& heal = *Skill::Find(1001);
    EXPECT_EQ(heal.user.Get(), &Player());
    EXPECT_EQ(heal.level, 1);
    EXPECT_EQ(At("Bottom/Btm/Skills/skill1016").Require<Image>().sprite.index, 276);
    EXPECT_TRUE(heal.IsReady());

    // A level-up raises the button; a passive skill and an unknown one make none.
    StaticSkill::SaveSkill(Record(1001), 1, 2);
    EXPECT_EQ(heal.level, 2);
    StaticSkill::SaveHeroSkill({{"2", 3}, {"99999", 1}}, {{"11", 1}});
    EXPECT_FALSE(Skill::Find(2));
    EXPECT_TRUE(Skill::Find(11));
    EXPECT_EQ(Skill::All().size(), 3u);
}

TEST_F(Skills, AGuardedCastChecksInOrder) {
    // Some rows break several guards at once to show which one answers first: the seal before the
    // combo points, the points before the cooldown, and cooldown and stun before the target. The
    // cooling and stunned rows have target 2 with nothing in contact, so a prompt there would mean
    // that the target was checked too early.
    const struct {
        const char* name;
        Json record;
        std::function<void(Skill&)> arrange;
        const char* prompt;
        bool casts;
    } cases[] = {
        {"sealed comes first",
         {{"assassin", 1}},
         [](Skill& s) {
             Give(66);
             s.timage->SetFill(0.5f);
         },
         "技能被封印中，无法使用",
         false},
        {"a finisher without points, even while cooling",
         {{"assassin", 1}},
         [](Skill& s) { s.timage->SetFill(0.5f); },
         "终结技至少需要1点连击点",
         false},
        {"a finisher with a point", {{"assassin", 1}}, [](Skill&) { Player().assassin = 1; }, "", true},
        {"cooling", {{"target", 2}}, [](Skill& s) { s.timage->SetFill(0.01f); }, "", false},
        {"stunned, before the target", {{"target", 2}}, Stun, "", false},
        {"stunned, but castable so", {{"dizziness", 1}}, Stun, "", true},
        {"nothing in contact", {{"target", 2}}, [](Skill&) {}, kNoTarget, false},
        {"no sensor", {{"target", 3}}, [](Skill&) {}, kNoTarget, false},
        {"one energy short", Json::object(), [](Skill&) { Player().neng = 9; }, "", false},
        {"just enough energy", Json::object(), [](Skill&) { Player().neng = 10; }, "", true},
    };
    for (const auto& c : cases) {
        Enter();
        Skill& skill = Learn(c.record);
        Player().neng = 50;
        c.arrange(skill);
        // Read after arrange, which may have changed the energy. With 9 nothing is taken; with 10
        // the cost is met exactly and 0 remains.
        const int before = Player().neng;
        const float fill = skill.timage->Fill();
        skill.SkillGo();
        EXPECT_EQ(Prompted(), c.prompt) << c.name;
        EXPECT_EQ(Player().neng, c.casts ? before - 10 : before) << c.name;
        EXPECT_EQ(skill.timage->Fill(), c.casts ? 1 : fill) << c.name;
        EXPECT_EQ(Player().FindBuff(kOwnSkill) != nullptr, c.casts) << c.name;
    }
}

TEST_F(Skills, AClickCastsAndTheCooldownRunsDown) {
    Enter();
    Skill& skill = Learn();
    Step();
    EXPECT_EQ(TextAt("Bottom/Btm/Skills/skill900/Image"), "10");
    Click("Bottom/Btm/Skills/skill900");
    EXPECT_EQ(Player().neng, 90);
    // The self buff lasts "buff_time" and carries a.
    const Buff& buff = *Player().FindBuff(kOwnSkill);
    EXPECT_EQ(buff.buff_att, 10);
    EXPECT_EQ(buff.buff_time, 4);

    Run(0.5);
    // Of 5 s, 4.5 remain, and the label drops the fraction. The ten paused seconds below would end
    // the cooldown if they counted, yet the fill stays at 4.5 / 5 = 0.9.
    EXPECT_EQ(TextAt("Bottom/Btm/Skills/skill900/Num"), "4");
    Controller().gameType = AttRun::kPaused;
    Run(10);
    EXPECT_NEAR(skill.timage->Fill(), 0.9f, 0.01f);
    Controller().gameType = AttRun::kRunning;
    ASSERT_TRUE(RunUntil([&] { return skill.IsReady(); }));
    EXPECT_EQ(TextAt("Bottom/Btm/Skills/skill900/Num"), "");
}

TEST_F(Skills, CostsAndCooldownsFollowTheirModifiers) {
    Enter();
    Skill& skill = Learn({{"neng", 5}, {"cooling_time", 0.5}});
    // A cut of 10 on a cost of 5 stops at 0 and not at -5, and a free skill shows no number. The
    // cooldown of 0.5 s is lifted to 1 s.
    Player().alone_skill["neng"] = 10;
    Step();
    EXPECT_EQ(skill.GetNeng(), 0);
    EXPECT_EQ(TextAt("Bottom/Btm/Skills/skill900/Image"), "");
    EXPECT_EQ(skill.GetCoolingTime(), 1.0f);

    Player().alone_skill = Json::object();
    for (const int freeing : {139, 1021}) {
        Buff& buff = Give(freeing);
        EXPECT_EQ(Skill::Find(1001)->GetNeng(), 0) << freeing;
        buff.Die();
        Step();
        EXPECT_EQ(Skill::Find(1001)->GetNeng(), 20) << freeing;
    }

    Skill& slow = Learn({{"id", 901}, {"cooling_time", 5}});
    // Adds 2 s to the 5 s of this skill. The value is written into the shared halo by hand, so
    // RefreshSkill below has to rebuild it before further cooldowns are measured.
    Halo::Instance->haloSkills["enemy_skill_time"] = 2;
    EXPECT_EQ(slow.GetCoolingTime(), 7.0f);

    // Rows of their own: a passive's value, a buff, an equipment skill.
    const Skill& bolt = Learn({{"id", 11}, {"neng", 15}, {"cooling_time", 6}});
    Halo::Instance->RefreshSkill();
    Player().alone_skill["133"] = 1;
    Player().equip_skill_id["76"] = 1;
    // Passive 133 and equipment skill 76 together take 15 down to 5. Buff 198 then makes the skill
    // free and brings its 6 s down to 3.
    EXPECT_EQ(bolt.GetNeng(), 5);
    Give(198);
    EXPECT_EQ(bolt.GetNeng(), 0);
    EXPECT_EQ(bolt.GetCoolingTime(), 3.0f);
    const Skill& strike = Learn({{"id", 31}, {"cooling_time", 6}});
    Player().alone_skill["41"] = 4;
    EXPECT_EQ(strike.GetCoolingTime(), 2.0f);

    // Rows that cut the cost by a passive, an equipment skill or a passive's value.
    const struct {
        int id;
        Json passives;
        Json equipment;
        // What is left of a cost of 20. Passive 191 takes off its own value, 3, while passives 86
        // and 149 and equipment skill 20017 take off 5 with a value of 1. The last row shows that
        // 20017 does nothing for skill 97.
        int cost;
    } cuts[] = {
        {1, {{"86", 1}}, {}, 15},
        {1, {}, {{"20017", 1}}, 15},
        {1, {{"191", 3}}, {}, 17},
        {118, {{"191", 3}}, {}, 17},
        {97, {{"149", 1}}, {}, 15},
        {97, {}, {{"20017", 1}}, 20},
    };
    for (const auto& c : cuts) {
        Player().alone_skill = c.passives;
        Player().equip_skill_id = c.equipment;
        const Skill& cut = Learn({{"id", c.id}, {"neng", 20}});
        EXPECT_EQ(cut.GetNeng(), c.cost) << c.id << " " << c.passives.dump() << c.equipment.dump();
    }
    Player().alone_skill = Json::object();
    Player().equip_skill_id = Json::object();

    // Buffs that make a skill cheaper, or free.
    const Skill& blade = Learn({{"id", 107}, {"neng", 25}, {"cooling_time", 10}});
    const Skill& fel = Learn({{"id", 241}, {"neng", 25}});
    EXPECT_EQ(blade.GetNeng(), 25);
    EXPECT_EQ(fel.GetNeng(), 25);
    Give(178);
    EXPECT_EQ(blade.GetNeng(), 15);
    EXPECT_EQ(blade.GetCoolingTime(), 3.0f);
    Give(246);
    EXPECT_EQ(fel.GetNeng(), 0);
}

TEST_F(Skills, DelayedSummonsComeWithTheirPowers) {
    Enter();
    // Delayed summons have to keep counting down while the battle is paused.
    Controller().gameType = AttRun::kPaused;
    User& hero = Player();
    hero.att = 1000;
    hero.max_life = 5000;
    Skill& button = Learn({{"buff_time", 9}});
    // Queued in reverse: the unit due at 0.6 s goes in before the one due at 0.3 s, so each must
    // follow its own delay and not its place in the queue.
    button.StartDelayStaTime(40, 0.6f, 2);
    button.StartDelayStaTime(40, 0.3f, 1);
    const auto made = [](int kind) -> User* {
        for (User* unit : User::All()) {
            if (unit->call_id == kind) return unit;
        }
        return nullptr;
    };
    Run(0.25);
    EXPECT_FALSE(made(10));
    Run(0.1);
    ASSERT_TRUE(made(10));
    EXPECT_EQ(made(10)->Attack(), Percent(hero.Attack(), 40));
    EXPECT_EQ(made(10)->max_call_time, 9);
    EXPECT_FALSE(made(174));
    Run(0.3);
    ASSERT_TRUE(made(174));
    // The blood bat's life is 35 % of the summoner's attack.
    EXPECT_EQ(made(174)->Attack(), hero.Attack());
    EXPECT_EQ(made(174)->MaxLife(), Percent(hero.Attack(), 35));
}

TEST_F(Skills, ShorteningACooldownStopsAtReady) {
    Enter();
    Skill& skill = Learn();
    skill.timage->SetFill(0.5f);
    skill.TimeRefresh(1);
    // Half of 5 s is 2.5 s; one second off leaves 1.5 s, which is 0.3 of the whole and shows as 1.
    EXPECT_FLOAT_EQ(skill.timage->Fill(), 0.3f);
    EXPECT_EQ(TextAt("Bottom/Btm/Skills/skill900/Num"), "1");
    // Takes 2 s from the 1.5 s that remain. The fill has to stop at 0, and a further call on a
    // ready skill changes nothing.
    StaticSkill::SkillTimeRefresh(kOwnSkill, 2);
    EXPECT_TRUE(skill.IsReady());
    EXPECT_EQ(TextAt("Bottom/Btm/Skills/skill900/Num"), "");
    skill.TimeRefresh(1);
    EXPECT_TRUE(skill.IsReady());

    Skill& other = Learn({{"id", 901}});
    skill.timage->SetFill(1);
    other.timage->SetFill(1);
    // No button has the id 12345. It is ignored, here and in the refresh below, and does not keep
    // the other two from being reset.
    StaticSkill::SkillReset({kOwnSkill, 901, 12345});
    EXPECT_TRUE(skill.IsReady() && other.IsReady());
    StaticSkill::SkillTimeRefresh(12345, 2);

    // In 32-bit float, where double would give 0.6666667: by a refresh and by a second of battle.
    Skill& third = Learn({{"id", 902}, {"cooling_time", 3}});
    third.timage->SetFill(1);
    third.TimeRefresh(1);
    EXPECT_EQ(third.timage->Fill(), 0.6666666f);
    third.timage->SetFill(1);
    third.Update(1);
    EXPECT_EQ(third.timage->Fill(), 0.6666666f);
}

TEST_F(Skills, AVolleyFiresEveryFifthOfASecond) {
    Enter();
    // Shots pass through it, so that they stay to be counted.
    Engage().Object().tag = "ghost";
    Skill& volley =
        Learn({{"id", 152}, {"num", 3}, {"num_lv", 1}, {"target", 2}, {"anim", "Anim/Fire/UserFire/att24"}});
    Player().neng = 100;
    volley.SkillGo();
    // Returns a running total, not the shots of this call. That holds because a shot lasts 3 s and
    // the totals are read within the first 1.4 s.
    const auto firedAfter = [&](int frames) {
        Step(frames);
        return Shots(152).size();
    };
    // Frames of 1/60 s: shots at 0.2, 0.4 and 0.6 s, and one queued at 0.3 s waits 0.5 s.
    EXPECT_EQ(firedAfter(11), 0u);
    EXPECT_EQ(firedAfter(1), 1u);
    EXPECT_EQ(firedAfter(6), 1u);
    // Queued at frame 18 and due at frame 48, beside the volley still under way. It must keep its
    // own strength and kind, which the last shot shows.
    volley.SkillSopRun(80, AttType::kHoly);
    EXPECT_EQ(firedAfter(5), 1u);
    EXPECT_EQ(firedAfter(1), 2u);
    EXPECT_EQ(firedAfter(11), 2u);
    EXPECT_EQ(firedAfter(1), 3u);
    EXPECT_EQ(firedAfter(11), 3u);
    // Frame 48 falls on 0.8 s itself, where a sum of sixtieths may land a hair to either side, so
    // the step goes one frame further.
    EXPECT_EQ(firedAfter(2), 4u);
    const Fire& shot = *Shots(152).back();
    EXPECT_EQ(shot.att_per, 80);
    EXPECT_EQ(shot.fire_type, AttType::kHoly);
    EXPECT_EQ(shot.overTimeDec, 3);

    // None at all; none without a button; and none from a button that the run's end took away.
    StaticSkill::SkillRun(Player(), {{"num", 0}, {"anim", "Anim/Fire/UserFire/att24"}}, 1, 152, 0, &volley,
                          nullptr);
    Cast(152);
    Run(0.5);
    EXPECT_EQ(Shots(152).size(), 4u);
    volley.SkillSopRun(80, AttType::kHoly);
    // The end of the run takes the buttons away, so volley must not be used after this. The
    // monster brought into contact below shows that the queued shot is missing for want of its
    // button, not of a target.
    Controller().GameOver(AttRun::kSwitched, 0, 0);
    Step();
    Engage();
    Run(1);
    EXPECT_EQ(Shots(152).size(), 0u);
}

TEST_F(Skills, ProjectileSkillsArmTheirShots) {
    const struct {
        const char* name;
        int id;
        Json passives;
        int type;
        int fire;
        // Row 115 has 0 here because that shot draws on defence instead: its def_per is 200, as
        // checked at the end.
        int att_per;
        int cri = 0;
        float life = 3;
        int pos = 1;
        // The battle sound after the shot, 0 for none.
        int sound = 0;
    } cases[] = {
        {"11", 11, {}, 1, AttType::kDark, 160, 0, 2, 2, 6},
        {"11 piercing and sharper", 11, {{"132", 1}, {"196", 1}}, 2, AttType::kDark, 160, 10, 2, 2, 6},
        {"17", 17, {}, 2, AttType::kPhysical, 190, 0, 3, 5, 1},
        {"27", 27, {}, 3, AttType::kFrost, 200, 0, 0.8f, 1, 5},
        {"38", 38, {}, 3, AttType::kHoly, 240, 0, 1.1f},
        {"48", 48, {}, 2, AttType::kHoly, 190, 0, 3, 1, 1},
        {"89", 89, {}, 3, AttType::kLightning, 280, 0, 2.5f, 1, 6},
        {"93", 93, {}, 1, AttType::kPoison, 50, 0, 3, 1, 2},
        {"97", 97, {}, 1, AttType::kPhysical, 170, 0, 3, 1, 2},
        {"97 holy", 97, {{"149", 7}}, 1, AttType::kHoly, 170, 7, 3, 1, 2},
        {"105", 105, {}, 4, AttType::kDark, 30, 0, 8},
        {"115 hits with defence", 115, {}, 0, AttType::kPhysical, 0, 0, 0.8f, 1, 1},
        {"144", 144, {}, 1, AttType::kPhysical, 160},
        {"148", 148, {}, 3, AttType::kHoly, 260, 0, 2},
        {"208", 208, {}, 0, AttType::kLightning, 0, 0, 0.8f},
        {"212", 212, {}, 1, AttType::kHoly, 300},
        {"214", 214, {}, 1, AttType::kFire, 175},
        {"215 lasts its buff time", 215, {}, 4, AttType::kFrost, 40, 0, 6},
        {"220 raised by a passive", 220, {{"221", 50}}, 1, AttType::kFire, 450},
        {"230", 230, {}, 2, AttType::kFire, 380},
        {"235", 235, {}, 1, AttType::kFrost, 200},
        {"235 raised and sharper", 235, {{"242", 50}}, 1, AttType::kFrost, 300, 3},
        {"236", 236, {}, 0, AttType::kFrost, 120, 0, 0.8f},
        {"241", 241, {}, 1, AttType::kFrost, 130},
        {"1012", 1012, {}, 2, AttType::kDark, 150, 0, 3, 1, 6},
    };
    for (const auto& c : cases) {
        Enter();
        Enemy& monster = Engage();
        // Replaces the whole table, so that the hero carries the passives of this row and no
        // others. It has to come before the cast, which arms the shot from it.
        Player().alone_skill = c.passives;
        EXPECT_EQ(SoundsOf([&] { Cast(c.id); }), Sound(c.sound)) << c.name;
        const Fire& shot = OnlyShot(c.id);
        EXPECT_EQ(shot.type, c.type) << c.name;
        EXPECT_EQ(shot.fire_type, c.fire) << c.name;
        EXPECT_EQ(shot.att_per, c.att_per) << c.name;
        EXPECT_EQ(shot.cri, c.cri) << c.name;
        EXPECT_EQ(shot.overTimeDec, c.life) << c.name;
        EXPECT_EQ(shot.position_type, c.pos) << c.name;
        EXPECT_EQ(shot.att_time, c.type == Fire::kPeriodicArea ? 1 : 0) << c.name;
        EXPECT_EQ(shot.fire_user.Get(), &Player()) << c.name;
        EXPECT_EQ(shot.isGo, 1) << c.name;
        // Areas are put on the monster, the rest leave from the caster.
        const Attribute& from = c.type > 2 ? static_cast<Attribute&>(monster) : Player();
        EXPECT_EQ(shot.Object().Position(), from.Object().Require("AnimPosition").Position()) << c.name;
    }
    Enter();
    Engage();
    Cast(215);
    const Fire& blizzard = OnlyShot(215);
    EXPECT_EQ(blizzard.skill_id, 215);
    EXPECT_EQ(blizzard.att_time, 1);
    Cast(115);
    EXPECT_EQ(OnlyShot(115).def_per, 200);
}

TEST_F(Skills, APoisonShotCarriesAnAmountBeyond32Bits) {
    Enter();
    Engage();
    // 22 % of this is about 22,000,000,000, some ten times the largest signed 32-bit number. The
    // ASSERT below makes sure of it, since a smaller amount would pass even if def_per were cut to
    // 32 bits.
    Player().att = 100'000'000'000;
    Player().magic_att6 = 10;
    Cast(93);
    const Fire& shot = OnlyShot(93);
    EXPECT_EQ(shot.att_per, 50);
    const int64_t p = Percent(Player().Attack(), 22);
    ASSERT_GT(p, INT32_MAX);
    EXPECT_EQ(shot.def_per, Player().MagicAtt(AttType::kPoison, p));
    EXPECT_GT(shot.def_per, p);
}

TEST_F(Skills, RefundsRollAgainstTheirPassive) {
    const struct {
        int id;
        const char* passive;
        // Both passives are set to 30 but differ at the edge: 228 refunds on a roll below 30,
        // while 49 refunds on 30 as well.
        int roll;
        bool refunds;
    } cases[] = {
        {214, "228", 29, true},
        {214, "228", 30, false},
        {48, "49", 30, true},
        {48, "49", 31, false},
    };
    for (const auto& c : cases) {
        Enter();
        Engage();
        StaticSkill::SaveSkill(Record(1), 1, 1);
        Skill& own = Learn({{"id", c.id}, {"neng", 0}, {"cooling_time", 6}, {"target", 2}});
        for (Skill* button : Skill::All()) button->timage->SetFill(1);
        // The other buttons are cooling so that a refund shows on them; this one must be ready, or
        // SkillGo would refuse.
        own.timage->SetFill(0);
        Player().alone_skill[c.passive] = 30;
        Rolls(101, {c.roll});
        own.SkillGo();
        const float heal = Skill::Find(1001)->timage->Fill();
        // A refund takes one second off. Skill 1001 cools for 40 s, so its fill goes from 1 to
        // 0.975.
        EXPECT_FLOAT_EQ(heal, c.refunds ? 1 - 1.0f / 40 : 1) << c.id << " " << c.roll;
        EXPECT_EQ(own.timage->Fill(), 1);
        // The first skill keeps its cooldown when 214 refunds.
        EXPECT_EQ(Skill::Find(1)->timage->Fill() < 1, c.refunds && c.id == 48) << c.id << " " << c.roll;
    }
}

TEST_F(Skills, ShotsThatHurryCooldownsOrAddBarrierCharges) {
    Enter();
    Engage();
    // Buttons of 10 s: each second taken off shows as a tenth.
    const int ids[] = {10, 129, 131, 900};
    for (const int id : ids) StaticSkill::SaveSkill({{"id", id}, {"type", 1}, {"ico", 1}, {"cooling_time", 10}}, 1, 1);
    const auto hurried = [&](int id, const Json& passives, const Json& equipment) {
        for (const int button : ids) Skill::Find(button)->timage->SetFill(1);
        Player().alone_skill = passives;
        Player().equip_skill_id = equipment;
        Cast(id);
        std::vector<float> fills;
        for (const int button : ids) fills.push_back(Skill::Find(button)->timage->Fill());
        return fills;
    };
    using Fills = std::vector<float>;
    // The fills follow the order of ids. With passive 133 the shot takes 5 s from 129 and 131;
    // with equipment skill 76 it takes 5 s from 10 instead.
    EXPECT_EQ(hurried(11, {{"133", 1}}, Json::object()), (Fills{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(hurried(11, Json::object(), {{"76", 1}}), (Fills{0.5f, 1, 1, 1}));
    // Equipment skill 74 takes one second from all four buttons. The 0.9 that remains has no exact
    // float, hence the tolerant comparison.
    const Fills ninths = hurried(97, Json::object(), {{"74", 1}});
    for (const float fill : ninths) EXPECT_FLOAT_EQ(fill, 0.9f);
    EXPECT_EQ(OnlyShot(97).att_per, 170 + 85) << "half as strong again";

    // 235 and 241 add two barrier charges on a roll at most "247".
    for (const int id : {235, 241}) {
        for (const auto& [roll, charges] : {std::pair{30, 2}, std::pair{31, 0}}) {
            Player().equip_skill_id = Json::object();
            Player().alone_skill = {{"247", 30}};
            Rolls(101, {roll});
            Cast(id);
            Buff* barrier = Player().FindBuff(203);
            EXPECT_EQ(barrier ? barrier->ceng : 0, charges) << id << " " << roll;
            if (barrier) {
                EXPECT_EQ(barrier->Object().Require<Image>().sprite.index, 287);
            }
            // Removed, with a frame for it to go, so that the next roll does not add to the
            // charges of this one.
            if (barrier) barrier->Die();
            Step();
        }
    }
}

TEST_F(Skills, NothingInReachMeansNoShot) {
    Enter();
    Cast(27);
    Cast(11);
    // A ranged hero finds its target through the sensor, which has seen nothing yet, so this cast
    // must come up empty too.
    MakeRanged();
    Cast(11);
    EXPECT_EQ(At("Fire").ChildCount(), 0);

    // In range only: an area goes on the first monster the sensor saw.
    Enemy& monster = Monster();
    Player().remote_user->enemys.emplace_back(&monster);
    Cast(27);
    EXPECT_EQ(OnlyShot(27).Object().Position(), monster.Object().Require("AnimPosition").Position());
}

TEST_F(Skills, SkillsWithoutAnEffectOfTheirOwnBuffTheCaster) {
    Enter();
    StaticSkill::SkillRun(Player(), {{"num", 10}, {"num_lv", 5}, {"buff_time", 8}, {"ico", 2}, {"top", 0.5}},
                          3, kOwnSkill, 0, nullptr, nullptr);
    const Buff& buff = *Player().FindBuff(kOwnSkill);
    // At level 3 the value is num plus two steps of num_lv: 10 + 2 * 5 = 20.
    EXPECT_EQ(buff.buff_att, 20);
    EXPECT_EQ(buff.buff_time, 8);
    EXPECT_EQ(buff.top, 0.5f);
    EXPECT_EQ(buff.buffuser.Get(), &Player().Object());

    // A mercenary's record may lack every key.
    StaticSkill::SkillRun(Player(), Json::object(), 1, 901, 0, nullptr, nullptr);
    EXPECT_EQ(Player().FindBuff(901)->buff_att, 0);
    // Those still to come do nothing, and never the self buff.
    for (const int id : {1001, 1016, 10, 3, 1015}) {
        Cast(id);
        EXPECT_FALSE(Player().FindBuff(id)) << id;
    }
}

TEST_F(Skills, AutoCastFollowsThePlayersFlags) {
    const struct {
        const char* flags;
        // The flag may be the number 1 or the same digit as text. Zero, a missing id, a JSON text
        // cut short and an empty text all mean no.
        bool casts;
    } cases[] = {
        {"{}", false},           {R"({"900": 0})", false},
        {R"({"900": 1})", true}, {R"({"900": "1"})", true},
        {R"({"900": 1)", false}, {"", false},
    };
    for (const auto& c : cases) {
        Enter();
        AutoCast(c.flags);
        const Skill& skill = Learn();
        Step();
        EXPECT_EQ(!skill.IsReady(), c.casts) << c.flags;
    }
}

// A click explains itself, but auto-casting waits without a word.
TEST_F(Skills, AutoCastWaitsQuietlyForATarget) {
    Enter();
    AutoCast(R"({"900": 1, "901": 1})");
    Skill& melee = Learn({{"target", 2}});
    const Skill& ranged = Learn({{"id", 901}, {"target", 3}});
    Player().isWalk = false;
    Run(0.5);
    EXPECT_EQ(Prompted(), "");
    EXPECT_TRUE(melee.IsReady() && ranged.IsReady());

    Engage();
    // A skill for a monster in contact holds back while its caster still walks.
    Player().isWalk = true;
    // Updates the button alone; a whole frame would let the hero update as well, which could
    // change isWalk.
    melee.Update(1.f / 60);
    EXPECT_TRUE(melee.IsReady());
    Player().isWalk = false;
    melee.Update(1.f / 60);
    EXPECT_FALSE(melee.IsReady());
    // Contact is no use to a skill with target 3. It waits until the hero has a sensor with a
    // monster in its list.
    EXPECT_TRUE(ranged.IsReady());
    MakeRanged();
    Player().remote_user->enemys.emplace_back(&Monster());
    Step();
    EXPECT_FALSE(ranged.IsReady());
}

}  // namespace
