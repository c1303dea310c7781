#pragma once

#include <set>
#include <string>
#include <string_view>

#include "battle/BattleTypes.h"
#include "platform/core/Color.h"
#include "platform/core/Engine.h"
#include "platform/io/Json.h"
#include "services/RunControl.h"
#include "services/TableLoader.h"

class Enemy;
class User;

// The controller of the "Level" scene. A run is one stage, dungeon, realm or quest boss from its
// first monster to its end. Whenever none is active the frame step builds one from the hero save,
// and GameOver is the only way out of it.
class AttRun final : public RunControl {
public:
    // Values of gameType, which only Pause, Resume and the run's own start and end change.
    static constexpr int kRunning = 1;
    static constexpr int kPaused = 2;
    // Above this realm level a realm has traits and extra drops.
    static constexpr int kLastPlainRealmLevel = 10;

    // The same controller as RunControl::Instance.
    static inline Ref<AttRun> Instance;

    // The battle's clock, for everything that steps with it.
    static bool IsRunning() { return Instance->gameType == kRunning; }
    static float BattleTime(float dt) { return dt * static_cast<float>(Instance->quicken); }

    // The frame.
    void Load(Fields& fields) override;
    void Awake() override;
    void Update(float dt) override;

    // The current run.
    RunMode Mode() const;
    bool IsDungeonMode() const { return dungeons_num >= 1; }
    bool IsRealm() const { return dungeons_num > kLastDungeon; }
    // The pause that panels ask for.
    void Pause() override { gameType = kPaused; }
    void Resume() override { gameType = kRunning; }
    // Changes whenever a run ends, so that late events of an old run can be told.
    int RunNumber() const { return run_number_; }

    // Table records; null when there is none.
    const Json& Quest(int id) const;
    // A recipe of profession `num`.
    const Json& GetFm(const std::string& fmid, std::string_view num) const;

    // The hero (AttRunHero.cpp).
    void CreateUser(const Json& user);
    static void UpdateHeroType(User& use, GameObject& rem);
    // Careers (AttRunCareer.cpp): the bonus of one career on the hero, and a change of career
    // during the run, which the given hero save records.
    void TransferSave(int transferType);
    void TransferSave(Json& user, const std::string& Id);
    void DrugAtt(int drug_id, AddType herotype);
    // Gives the hero a public skill at that level, unless this run has given it already.
    void GivePublicSkill(const Json& record, int lv);

    // Monsters (AttRunSpawn.cpp). ProducePool makes the next one after one of `type`, or ends a
    // dungeon chain or secret realm.
    void ProducePool(int type, SpawnCause is_time_num);
    Enemy& ProduceEnemy(const Json& enemyjob, int enemyType, SpawnCause is_time_num);
    static GameObject& GetEnemy1();
    void SecretSkill();
    // The level that rewards are paid at, for a monster scaled by so many steps.
    static int LevelOfStep(int step) { return step < -4 ? 1 : step / 5 + 1; }

    // The end of a run (AttRunEnd.cpp). The last two arguments choose the next run's mode.
    void GameOver(OverType overtype, int go_dungeons_num, int task_id) override;
    void OverRun();
    void SaveSecret() const;

    // The display (AttRunHud.cpp).
    void TopRefresh() const override;
    void SelectLife() const;
    void SelectNeng() const;
    void SelectExp() const;
    // A null `user` means the hero.
    void SelectHero(const GameObject& hero, const User* user) const;
    void SaveBossLife(const Enemy& enemy) const;
    void SelectBarrier() const;
    // Labels the stay-or-advance button with the choice that its next click makes.
    static void ShowStayChoice(const GameObject& button);
    // type 1 also clears the slot's cooldown.
    void DrugSelect(const std::string& id, const Json& user, int type) const;
    GameObject& RefreshDrug(const Json& drugjob, std::string num, std::string id) const;
    void TopTextDis(std::string textname, Color co);
    // The tooltip line of a special attribute.
    static std::string GetSpecial(float eqnum, int eqtype);
    void OpenLoad() override;
    void CloseLoad() const override;
    static void BgUpdate(int barrier);
    void AddMoneyOrMasonry(int money, int masonry);
    // Places a field event, if there is room for one.
    void GetTast() const;

    // Small shared rules.
    // What defence and resistance leave of a hit.
    static int64_t DefAtt(int64_t att_num, int64_t def, int64_t magic_def, float def_max_per);
    // An output after lv - 1 tiers of decay: by half for type 1, else by three tenths.
    static int GetLvnum(float num, int lv, int type);
    // A skill record's charge timer.
    static void RefTime(Json& skill, float dtime);
    static bool IsCharged(const Json& skill);
    static void AttDestroy(GameObject* gm) { Destroy(gm); }
    // Destroys the active objects at or below `root` that carry one of these components.
    template <class... Markers>
    static void DestroyAll(const GameObject& root) {
        const auto destroy = [](const auto& markers) {
            for (const Component* marker : markers) Destroy(&marker->Object());
        };
        (destroy(root.GetAllInChildren<Markers>()), ...);
    }

    // Roots of the interface: in-battle panels, top bar and dialogues, town, field-event panel.
    Ref<GameObject> defprompt;
    Ref<GameObject> toptra;
    Ref<GameObject> city;
    Ref<GameObject> tasktra;

    // Tables, null until loaded.
    Json specialityJob;
    Json taskJob;
    Json mercenaryJob;

    // 1 while a run is active.
    int isrun = 0;
    int gameType = 0;
    // Multiplies the battle's frame time; 0 before the first run.
    int quicken = 0;
    // 0 until a settlement of this visit has paid the time away, which the settlement then sets.
    int day = 0;

    // The mode: 0 a stage, up to 1000 a dungeon, up to 10000 a secret realm, above that realm waves.
    int dungeons_num = 0;
    // The quest whose boss is being fought, else 0.
    int task_boss_id = 0;
    int secret_realm_lv = 0;
    // Region and stage of the last stage run.
    int barrier = 0;
    int barrier_num = 0;
    // The table record of the run.
    Json lvjob;
    // Monsters made so far, and whether the boss was among them.
    int enemy_num = 0;
    int is_boss_go = 0;
    // The current boss's record, and the equipment ids it can drop.
    Json myEnemyJob;
    Json boss_equips = Json::array();
    // The traits drawn for a realm run, by id.
    Json secret_skill = Json::object();
    // What the run has dropped: see RunDrop.
    Json overEquip = Json::array();

    Ref<User> hreo;
    // The inscriptions the hero owns, and its career family.
    Json user_ins = Json::object();
    std::string hreo_work_equip;

    // Whether the result panel is open, and whether a field event's bar is filling.
    int isoverrun = 0;
    int taskrun = 0;
    // Seconds: the result panel has been open, since the last autosave, the loading overlay has
    // left, until the queued notices are through, since the last timed monster.
    float isovertime = 0;
    float loadtime = 0;
    float loadimgtime = 0;
    float toptextsop = 0;
    float time_num_run = 0;

private:
    static constexpr int kLastDungeon = 1000;
    static constexpr int kLastSecretRealm = 10000;

    // How far a monster is scaled, and by what its life is multiplied on top.
    struct Scaling {
        int step;
        int lifeFactor;
    };

    GameObject& At(std::string_view path) const { return Object().Require(path); }

    Routine StartGet_Speciality(std::string path) { return LoadTable(std::move(path), &specialityJob); }
    Routine StartGet_Task(std::string path) { return LoadTable(std::move(path), &taskJob); }
    Routine StartGet_Mercenary(std::string path) { return LoadTable(std::move(path), &mercenaryJob); }

    void RunTimers(float dt);
    bool TablesLoaded() const;
    void TryBuildRun();
    void BuildRun();
    Routine GetUserAd();
    Routine MerRun(Json user, int run_number);

    void BuildHero(Json& user);
    void UserIns(const Json& ins);
    static void CjbEquip(Json& user);
    void GetPublicSkills(const Json& public_skill);
    void DrugCreate(Json& user);

    void StartMode(Json& user);
    void Spawn(const Json& enemyId, int enemyType, SpawnCause is_time_num);
    void AfterDungeonBoss();
    GameObject& MakeBoss(const Json& enemyjob, int enemyType);
    Scaling ScalingOf(int enemyType) const;
    const Json& ChainBoss(int number) const;
    void BossEquip();

    void TaskOver(OverType tasktype);
    void ClearField();
    static void AdvanceStage();
    static void ListDrop(Json& drop, GameObject& list);

    static Routine ShowNotice(std::string textname, Color co, float delay);

    int run_number_ = 0;
    // The public skills given to this run's hero: a second gift of a passive one would stack.
    std::set<int> public_skills_given_;
};
