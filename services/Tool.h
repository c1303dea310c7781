#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/io/Json.h"
#include "platform/ui/Sprite.h"
#include "services/TableLoader.h"

class Buff;
struct BuffOrder;
struct RosterRow;
struct SoundSettings;

// The services of "Home" and "Level". It sits on the scene's root, below which screens are found
// by path. What needs no scene is static.
class Tool final : public Component {
public:
    static inline Ref<Tool> Instance;

    void Load(Fields& fields) override;
    void Awake() override;

    // Prompts, shown for 1.5 s on the given panel or else the scene's own.
    void NoText(std::string text, GameObject* prompt = nullptr);
    void AttNoText(std::string text, GameObject* prompt = nullptr);
    void RefreshTop();

    // Objects and lists.
    static GameObject& LoadByName(std::string_view name, GameObject& parent);
    static void deleteDelGame(const GameObject& list);
    // Defined with Buff.
    static Buff& AddBuff(const BuffOrder& order);

    // Sound.
    void ClickAudio();
    void ArrangeClickAudio(const SoundSettings& arrange);
    void BackgroundMusic(std::string path);

    // Chance: an integer with max excluded, and the usual roll of 1 to 100.
    static int GetRandom(int min, int max);
    static int Roll() { return GetRandom(1, 101); }

    // Counters.
    static void SaveKeyInc(std::string_view name, int num);
    static void SaveKeyDec(std::string_view name, int num);
    static void AchieveInc(std::string_view aname, int num);
    // The counter that reaches achievement `id`, or nothing when none does.
    static std::string_view AchieveCounter(std::string_view id);

    // Small shared rules.
    static std::string GetColor(int quality, std::string text);
    static Color GetColor(int quality);
    static std::string_view QualityName(int quality);
    static std::string_view EquipType(int slot);
    static int GetArtifactExp(int lv);
    static int GetSignMasonry();
    static bool ContainsNumber(const Json& array, int number);
    static Json MergeJArrays(const Json& array1, const Json& array2);
    // The page and the number of pages that a pager's label "Num", "p/pages", shows.
    static std::pair<int, int> ShownPage(const GameObject& pager);

    // Counted daily uses (ToolAds.cpp): counts the use that "adtype" names, on the server, then pays
    // for it.
    void Adsave();

    // Heroes on the server (ToolHeroes.cpp).
    enum ReturnType { kStay = 1, kGoHome = 2 };
    void SaveUser(ReturnType returnType);
    void LoadUser();
    void SwitchUser(std::string id);
    // Registers the device's hero unless it has its id already. If that fails it stays without one,
    // and `problem`, when given, receives what to tell the player.
    Routine RegisterHero(std::string* problem = nullptr);
    // While a registration or download is in flight, the device's hero must not be replaced.
    bool IsHeroBusy() const { return heroBusy_; }
    // While a daily use is being counted, an entry pressed again must not count a second one.
    bool IsCounting() const { return counting_ > 0; }

    Ref<GameObject> defPrompt;
    Ref<GameObject> attDefPrompt;
    // May be absent.
    Ref<GameObject> clickAudio;
    // The tables, null until loaded.
    Json levelJob;
    Json enemyJob;
    Json userJob;
    Json equipJob;
    Json talentJob;
    SpriteSheet skill_ico{"Img/Bg/ico"};

private:
    Routine StartGet_Level(std::string path) { return LoadTable(std::move(path), &levelJob); }
    Routine StartGet_Enemy(std::string path) { return LoadTable(std::move(path), &enemyJob); }
    Routine StartGet_User(std::string path) { return LoadTable(std::move(path), &userJob); }
    Routine StartGet_Equip(std::string path) { return LoadTable(std::move(path), &equipJob); }
    Routine StartGet_Talent(std::string path) { return LoadTable(std::move(path), &talentJob); }

    Routine SaveUserNum(int type);

    Routine ReturnHome(ReturnType returnType);
    Routine LoadUsers();
    Routine SwitchUserGo(std::string id);
    void AddRosterRow(const RosterRow& hero);

    bool heroBusy_ = false;
    bool rosterAsked_ = false;
    int counting_ = 0;
};
