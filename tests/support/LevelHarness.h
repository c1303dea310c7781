#pragma once

#include "battle/AttRun.h"
#include "battle/AudioAtt.h"
#include "battle/Enemy.h"
#include "battle/User.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Label.h"
#include "services/HeroSave.h"
#include "services/Tool.h"
#include "tests/support/Harness.h"

// The "Level" scene with small tables of its own, so that no test depends on the game's balance.
class LevelHarness : public Harness {
protected:
    // A registered hero of class 3 with 100 attack and defence and 1000 life, plus `changes`. Its
    // stunt adds nothing, so that no test depends on one.
    static void SaveHero(const Json& changes = Json::object()) {
        Json user =
            HeroSave::Create({.heroClass = 3, .att = "100", .def = "100", .life = "1000", .stunt = "0"});
        user.update({{"user_id", "7"},
                     {"die", 1},
                     {"mer", {{"1", {{"att", 10}, {"def", 0}, {"life", 500}, {"war", 0}}}}}});
        user.update(changes);
        HeroSave::Write(user);
    }

    // Ends with the first run just built.
    void Enter(const Json& changes = Json::object()) {
        SaveHero(changes);
        Open("Level");
        Step();
        Tool::Instance->enemyJob = Json::parse(kEnemies);
        Tool::Instance->levelJob = Json::parse(kLevels);
        Controller().taskJob = Json::parse(kQuests);
        Step();
    }
    void StartMode(int dungeon, int quest = 0) {
        Controller().GameOver(AttRun::kSwitched, dungeon, quest);
        Step();
    }

    static AttRun& Controller() { return *AttRun::Instance; }
    static User& Player() { return *Controller().hreo; }
    static int64_t Saved(std::string_view key) { return json::Long(HeroSave::Peek(), key); }
    std::vector<Enemy*> Monsters() const { return Root().GetAllInChildren<Enemy>(); }
    Enemy& Monster() const { return Root().RequireInChildren<Enemy>(); }
    // The newest floating number, with its tags.
    std::string LastNumber() const {
        return TextAt("Panels/AttText/#" + std::to_string(At("Panels/AttText").ChildCount() - 1));
    }

    // The notices at the top of the screen that have appeared so far.
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        for (const Label* label : At("TopTexts").GetAllInChildren<Label>()) texts.push_back(label->text);
        return texts;
    }

    // The battle sounds that `act` plays, as clips, with the effects audible.
    std::vector<std::string> SoundsOf(const std::function<void()>& act) {
        struct Recorder final : AudioDevice {
            void PlayEffect(const std::string& clip, float) override { played.push_back(clip); }
            void PlayMusic(const std::string&, float) override {}
            void SetMusicVolume(float) override {}
            void StopMusic() override {}
            std::vector<std::string> played;
        } recorder;
        AudioAtt::Instance->arrvolume = 1;
        engine->SetAudio(&recorder);
        act();
        engine->SetAudio(nullptr);
        return recorder.played;
    }
    // Battle sound n as SoundsOf shows it; none for 0.
    static std::vector<std::string> Sound(int n) {
        if (n <= 0) return {};
        return {AudioAtt::Instance->clips[static_cast<size_t>(n - 1)]};
    }

    // Deals a fatal blow and waits for the end of the death animation.
    void Kill(Attribute& unit) {
        if (auto* monster = dynamic_cast<Enemy*>(&unit)) {
            monster->Injury(1'000'000'000, kNormalHit, nullptr, "", AttType::kTrue);
        } else {
            static_cast<User&>(unit).Injury(1'000'000'000, kNormalHit, nullptr, "", AttType::kTrue, true);
        }
        Run(0.65);
    }

    static constexpr char kEnemies[] = R"({"enemy": {
        "1": {"name": "狼", "ico": "1", "att": 100, "def": 100, "life": 100, "exp": 10, "task": 101, "task_id": 6},
        "2": {"name": "头目", "ico": "2", "att": 100, "def": 100, "life": 100, "exp": 20},
        "3": {"name": "领主", "ico": "3", "att": 100, "def": 100, "life": 100, "exp": 30}}})";
    static constexpr char kLevels[] = R"({
        "1": {"1": {"name": "森林", "min_level": 1, "max_level": 10, "enemy": 1, "enemy_level_num": 2,
                    "enemy_boss": "2", "enemy_over_boss": 3},
              "2": {"name": "沙漠", "min_level": 50, "max_level": 10, "enemy": 1, "enemy_level_num": 3,
                    "enemy_boss": 2, "enemy_over_boss": 3, "time_num": 1}},
        "2": {"1": {"map": 7, "boss": [{"id": 2, "lv": 10, "pre": 3, "equip": {"1": [1]}},
                                       {"id": 3, "lv": -30, "pre": 0, "equip": {"1": [2]}}]}},
        "3": {"1007": {"map": 8, "lv": 10, "id": 3, "equip": {"1": [1, 2], "2": {"0": [2, 3], "100": [4], "5": [9]},
                       "secret_lv": {"10": {"1": [5], "3": [6]}, "15": {"1": [7]}}}}},
        "5": {"10001": {"map": 9, "lv": 10, "enemy": 1, "enemy_boss": 3, "enemy_level_num": 1, "equip": {"1": [1]}}},
        "6": {"1": {"name": "衰败", "describe": "治疗-A%", "num": 5}, "2": {"name": "坚甲", "describe": "A", "num": 1}}})";
    static constexpr char kQuests[] = R"({"2": {
        "101": {"num": {"6": 1}},
        "102": {"num": {"66": 2}, "task_enemy_type": 2, "task_enemy_per": 50},
        "103": {"boss_id": 3, "boss_lv": 20, "boss_map": 4},
        "2001": {"boss_id": 3, "boss_lv": 20, "boss_map": 4}}})";
};
