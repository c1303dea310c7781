/*
 * Starts the loads of the scene's five tables and offers the small services that screens share:
 * prompts, sounds, counters, and rules looked up by number. Awake sets Instance, through which
 * Tables reaches the loaded fields, and each load fills its field some frames later. Counters live
 * in the preferences, achievements in the account save. The rules by number read fixed rows and
 * fall back to the first one for a number out of range.
 */
#include "services/Tool.h"

#include <algorithm>
#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/io/Numbers.h"
#include "services/AccountSave.h"
#include "services/DelTransform.h"
#include "services/PrefKeys.h"
#include "services/Prompt.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/SoundSettings.h"

REGISTER_COMPONENT(Tool);

namespace {

constexpr float kPromptSeconds = 1.5f;

// An empty tag means plain text, to which GetColor adds no closing tag either.
struct Quality {
    std::string_view name;
    std::string_view tag;
    Color color;
};
constexpr Quality kQualities[] = {
    {.name = "普通", .tag = "", .color = {1, 1, 1, 1}},
    {.name = "优秀", .tag = "<color=#00FF00>", .color = {0, 1, 0, 1}},
    {.name = "精良", .tag = "<color=#0000FF>", .color = {0, 0, 1, 1}},
    {.name = "史诗", .tag = "<color=#FF0091>", .color = {1, 0, 0.5686275f, 0.84313726f}},
    {.name = "传说", .tag = "<color=#FF9C00>", .color = {1, 0.6117647f, 0, 0.84313726f}},
    {.name = "神话", .tag = "<color=#C58C72>", .color = {0.6313726f, 0.36078432f, 0.23529412f, 0.84313726f}},
};

constexpr std::string_view kSlotNames[] = {"手套", "头盔", "肩甲", "主手", "胸甲",
                                           "副手", "腰带", "鞋子", "饰品"};

// `achievement` is marked in the account save when `counter` comes to `count`.
struct Milestone {
    std::string_view counter;
    int64_t count;
    const char* achievement;
};
constexpr Milestone kMilestones[] = {
    {savekey::achieve::kEnemyNum, 2000, "12"},  {savekey::achieve::kEnemyNum, 5000, "13"},
    {savekey::achieve::kEnemyNum, 10000, "14"}, {savekey::achieve::kEnemyNum, 50000, "15"},
    {savekey::achieve::kAd, 100, "16"},         {savekey::achieve::kAd, 300, "17"},
    {savekey::achieve::kAd, 600, "18"},         {savekey::achieve::kAd, 1000, "19"},
};

// Rows are numbered from 1, and any other number means the first.
template <class Row, int kCount>
const Row& RowOrFirst(const Row (&rows)[kCount], int number) {
    // Of the six qualities, 6 reads index 5, while 0 and 7 both read index 0.
    return rows[number >= 1 && number <= kCount ? number - 1 : 0];
}

}  // namespace

void Tool::Load(Fields& fields) {
    fields.Read("defPrompt", defPrompt);
    fields.Read("attDefPrompt", attDefPrompt);
    fields.Read("clickAudio", clickAudio);
}

// Instance comes first because Tables reads through it. The tables are still null when this
// returns, as LoadTable waits a frame before it reads. Sound settings are written back when none
// are stored, then applied to the click sound.
void Tool::Awake() {
    Instance = this;
    StartRoutine(StartGet_Level("/Json/Level.json"));
    StartRoutine(StartGet_Enemy("/Json/Enemy.json"));
    StartRoutine(StartGet_User("/Json/User.json"));
    StartRoutine(StartGet_Equip("/Json/Equip.json"));
    StartRoutine(StartGet_Talent("/Json/Talent.json"));
    RefreshTop();
    const SoundSettings arrange = SoundSettings::Read();
    if (!Prefs().HasKey(pref::kArrange)) arrange.Write();
    ArrangeClickAudio(arrange);
}

void Tool::NoText(std::string text, GameObject* prompt) {
    StartRoutine(ShowPrompt(prompt ? prompt : defPrompt.Get(), std::move(text), kPromptSeconds));
}

// Chooses its own default before passing on; if attDefPrompt is empty as well, NoText falls back
// to defPrompt.
void Tool::AttNoText(std::string text, GameObject* prompt) {
    NoText(std::move(text), prompt ? prompt : attDefPrompt.Get());
}

// A scene without the diamond label is left as it is.
void Tool::RefreshTop() {
    if (const GameObject* diamonds = Object().Find("TopBtn/Masonry")) {
        PublicText::In(*diamonds).text = std::to_string(Prefs().GetInt(pref::kMasonry));
    }
}

GameObject& Tool::LoadByName(std::string_view name, GameObject& parent) {
    return Instantiate(name, parent);
}

// Goes by the DelTransform mark, so children without one stay in the list.
void Tool::deleteDelGame(const GameObject& list) {
    if (list.ChildCount() == 0) return;
    for (const DelTransform* row : list.GetAllInChildren<DelTransform>()) Destroy(&row->Object());
}

void Tool::ClickAudio() {
    if (clickAudio) clickAudio->Require<AudioSource>().Play();
}

void Tool::ArrangeClickAudio(const SoundSettings& arrange) {
    if (clickAudio) clickAudio->Require<AudioSource>().SetVolume(arrange.arr1.Volume());
}

void Tool::BackgroundMusic(std::string path) {
    AudioSource& music = Object().Require<AudioSource>();
    music.clip = std::move(path);
    music.Play();
}

int Tool::GetRandom(int min, int max) {
    return Engine::Current().Chance().GetRandom(min, max);
}

// Adds in 64 bits and then clamps, so a counter at 2147483647 stays there and does not wrap round.
void Tool::SaveKeyInc(std::string_view name, int num) {
    Prefs().SetInt(name, ClampToInt32(int64_t{Prefs().GetInt(name)} + num));
}

// The lower bound is that of int32, not zero: 3 less 5 is stored as -2.
void Tool::SaveKeyDec(std::string_view name, int num) {
    Prefs().SetInt(name, ClampToInt32(int64_t{Prefs().GetInt(name)} - num));
}

// Counts and marks within one change of the account. With 1999 enemies counted, adding 1 gives
// 2000 and sets achievement "12".
void Tool::AchieveInc(std::string_view aname, int num) {
    AccountSave::Change([&](Json& account) {
        Json& achieve = account[savekey::kAchieve];
        const int64_t count = json::Add(achieve, aname, num);
        for (const Milestone& milestone : kMilestones) {
            if (milestone.counter == aname && milestone.count == count) achieve[milestone.achievement] = 1;
        }
    });
}

// Reads the milestones the other way round: "17" gives the kAd counter. The comparison is of text,
// since one side is a string_view.
std::string_view Tool::AchieveCounter(std::string_view id) {
    for (const Milestone& milestone : kMilestones) {
        if (milestone.achievement == id) return milestone.counter;
    }
    return {};
}

std::string Tool::GetColor(int quality, std::string text) {
    const std::string_view tag = RowOrFirst(kQualities, quality).tag;
    return tag.empty() ? text : std::string(tag) + text + "</color>";
}

Color Tool::GetColor(int quality) {
    return RowOrFirst(kQualities, quality).color;
}

std::string_view Tool::QualityName(int quality) {
    return RowOrFirst(kQualities, quality).name;
}

std::string_view Tool::EquipType(int slot) {
    return RowOrFirst(kSlotNames, slot);
}

// Levels 1 to 4 give 15, 25, 40 and 60; any other level gives 10.
int Tool::GetArtifactExp(int lv) {
    constexpr std::array kByLevel{10, 15, 25, 40, 60};
    return kByLevel[lv >= 1 && lv <= 4 ? lv : 0];
}

// Reads the account at each call, so a new vip tier counts at once: 2 gives 100, and a tier
// outside 1 to 3 gives 50. The diamonds paid for a daily use come from here too.
int Tool::GetSignMasonry() {
    constexpr std::array kByTier{50, 75, 100, 150};
    const int vip = json::Int(AccountSave::Read(), savekey::kVip);
    return kByTier[vip >= 1 && vip <= 3 ? vip : 0];
}

// The type is tested first, so neither the text "5" nor 5.0 counts as 5.
bool Tool::ContainsNumber(const Json& array, int number) {
    return std::any_of(array.begin(), array.end(), [number](const Json& element) {
        return element.is_number_integer() && element == number;
    });
}

// Compares with the growing result, so repeats inside array2 are dropped while those of array1
// stay: [1,1] and [2,2,1] give [1,1,2].
Json Tool::MergeJArrays(const Json& array1, const Json& array2) {
    Json merged = array1.is_array() ? array1 : Json::array();
    for (const Json& element : array2) {
        if (std::find(merged.begin(), merged.end(), element) == merged.end()) merged.push_back(element);
    }
    return merged;
}

// "2/7" gives 2 and 7. Without a slash the one number serves as both, so "3" gives 3 and 3; an
// unreadable page counts as 1, and an unreadable total repeats the page.
std::pair<int, int> Tool::ShownPage(const GameObject& pager) {
    const std::string shown = PublicText::In(pager.Require("Num")).text;
    const size_t slash = shown.find('/');
    const int page = ParseNumber<int>(shown.substr(0, slash)).value_or(1);
    const int pages =
        slash == std::string::npos ? page : ParseNumber<int>(shown.substr(slash + 1)).value_or(page);
    return {page, pages};
}
