#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <latch>
#include <thread>

#include "server/HttpServer.h"
#include "server/SaveDocument.h"
#include "server/SqliteConnection.h"
#include "server/SqliteStore.h"
#include "tests/support/LocalServer.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using httplib::Params;
using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

constexpr auto kMidnight = std::chrono::sys_days(std::chrono::March / 5 / 2024);
constexpr char kPassword[] = "correct horse";
constexpr char kSave[] = R"({"id":2})";
constexpr char kNewerSave[] = R"({"id":2,"note":"勇 a+b&c=100%|LoadUser"})";
constexpr char kFormType[] = "application/x-www-form-urlencoded";

// What a device remembers of its account.
struct Player {
    std::string name;
    std::string token;
};

Params HeroFields(int id, const std::string& save, const std::string& saveField = "usersave") {
    return {{saveField, save}, {"work", "2_17"}, {"id", std::to_string(id)}, {"lv", "5000000000"}};
}

Params With(Params fields, const Params& changes) {
    for (const auto& [name, value] : changes) {
        fields.erase(name);
        fields.emplace(name, value);
    }
    return fields;
}

// Runs all the calls at the same moment and gathers their replies.
std::vector<std::string> Race(int calls, const std::function<std::string()>& call) {
    std::latch start(calls);
    std::vector<std::future<std::string>> running;
    for (int i = 0; i < calls; ++i) {
        running.push_back(std::async(std::launch::async, [&] {
            start.arrive_and_wait();
            return call();
        }));
    }
    std::vector<std::string> replies;
    for (auto& reply : running) replies.push_back(reply.get());
    return replies;
}

class ServerTest : public testing::Test {
protected:
    ServerTest() { server_.SetTime(kMidnight); }

    Reply Send(const std::string& path, const Params& fields, const httplib::Headers& headers = {}) {
        const auto response = httplib::Client(server_.Url()).Post("/api/" + path, headers, fields);
        if (!response) return {"no reply"};
        return {response->body, response->get_header_value("X-Session-Token")};
    }

    std::string Post(const Player& player, const std::string& path, const Params& fields = {}) {
        return Send(path, With(fields, {{"username", player.name}}), {{"X-Session-Token", player.token}})
            .text;
    }

    Reply Register(const std::string& name, const std::string& guestName = "", const Params& changes = {}) {
        return Send("approve/kxzc", With({{"username", name}, {"password", kPassword}}, changes),
                    {{"X-Guest-Name", guestName}});
    }

    Reply LogIn(const std::string& name, const std::string& password = kPassword) {
        return Send("approve/kxlogin", {{"username", name}, {"password", password}});
    }

    Player NewGuest() { return {Send("approve/kxgetvemo", {}).text}; }
    Player NewMember(const std::string& name) { return {name, Register(name).sessionToken}; }

    int NewHero(const Player& player) {
        const std::string reply =
            Post(player, "approve/kxuser", {{"usersave", kSave}, {"work", "2_1"}, {"lv", "0"}});
        EXPECT_THAT(reply, MatchesRegex("1\\|[1-9][0-9]*"));
        return std::stoi(reply.substr(2));
    }

    std::string Download(const Player& player, int hero) {
        return Post(player, "approve/loadkxuser", {{"id", std::to_string(hero)}});
    }

    std::string Redeem(const Player& player, const std::string& code) {
        return Post(player, "kx/getcode", {{"code", code}});
    }

    LocalServer server_;
};

TEST_F(ServerTest, AnswersWithoutAnAccount) {
    EXPECT_EQ(Send("kx/getversion", {}).text, "1.01_0");
    EXPECT_EQ(Send("approve/gettime", {}).text, "1709596800");
    EXPECT_THAT(NewGuest().name, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(NewGuest().name, NewGuest().name);
}

TEST_F(ServerTest, LoginReturnsTheDefaultSaveUntilOneIsStored) {
    const Player player = NewMember("勇者'; --");
    EXPECT_EQ(LogIn(player.name).text,
              R"(2|0|{"public_skill":{"1001":1,"1016":1},"public_talent":{},"vip":0,"achieve":{},)"
              R"("amulet":{},"ln_lv":0,"ln_exp":0,"equip":{}})");

    EXPECT_EQ(Post(player, "kx/savemember", {{"usersave", kSave}, {"masonry", "250"}}), "1");
    EXPECT_EQ(Post(player, "kx/savemember", {{"usersave", "[]"}, {"masonry", "1"}}), "0");
    EXPECT_EQ(Post(player, "kx/savemember", {{"usersave", "{}"}, {"masonry", "2147483648"}}), "0");
    EXPECT_EQ(LogIn(player.name).text, R"(2|250|{"id":2})");
}

TEST_F(ServerTest, FailedRegistrationsAndLoginsOpenNoSession) {
    ASSERT_EQ(Register("alice", "", {{"usersave", kSave}}).text, "1");
    const std::pair<Reply, std::string> cases[] = {
        {Register("alice", "", {{"password", "another"}, {"usersave", "{}"}}), "2"},
        {Register("bob"), "0"},
        {Register("bobby", "", {{"password", "1234"}}), "0"},
        {Register("bobby", "", {{"usersave", "{"}}), "0"},
        {LogIn("bobby"), "1"},
        {LogIn("alice", "another"), "1"},
        {LogIn(NewGuest().name), "1"},
    };
    for (const auto& [reply, text] : cases) {
        EXPECT_EQ(reply.text, text);
        EXPECT_EQ(reply.sessionToken, "");
    }
    EXPECT_EQ(LogIn("alice").text, R"(2|0|{"id":2})");
}

TEST_F(ServerTest, WrongPasswordsInARowLockTheAccountForAGrowingTime) {
    NewMember("alice");
    NewMember("bobby");
    const auto wrong = [&] { return LogIn("alice", "wrong guess").text; };
    const auto right = [&] { return LogIn("alice").text.substr(0, 1); };
    // The fifth wrong password locks for 1 s, each further one for twice as long.
    const std::tuple<std::chrono::seconds, std::function<std::string()>, std::string> steps[] = {
        {0s, wrong, "1"}, {0s, wrong, "1"}, {0s, wrong, "1"}, {0s, wrong, "1"},
        {0s, right, "2"}, {0s, wrong, "1"}, {0s, wrong, "1"}, {0s, wrong, "1"},
        {0s, wrong, "1"}, {0s, wrong, "1"}, {0s, right, "1"},  // refused unchecked, as it is right
        {1s, wrong, "1"}, {2s, right, "1"}, {3s, right, "2"}, {3s, wrong, "1"},
        {3s, wrong, "1"}, {3s, wrong, "1"}, {3s, wrong, "1"}, {3s, right, "2"},
    };
    for (const auto& [time, attempt, reply] : steps) {
        server_.SetTime(kMidnight + time);
        EXPECT_EQ(attempt(), reply) << time.count();
        EXPECT_EQ(LogIn("bobby").text.substr(0, 1), "2");
    }
}

TEST_F(ServerTest, ALockStopsAtFiveMinutes) {
    NewMember("alice");
    std::chrono::sys_seconds time = kMidnight;
    for (int i = 0; i < 20; ++i) {
        server_.SetTime(time);
        LogIn("alice", "wrong guess");
        time += 300s;
    }
    server_.SetTime(time - 1s);
    EXPECT_EQ(LogIn("alice").text, "1");
    server_.SetTime(time);
    EXPECT_THAT(LogIn("alice").text, StartsWith("2|"));
}

TEST_F(ServerTest, ReadsDoNotWaitForAnotherProcessThatWrites) {
    const Player player = NewGuest();
    const int hero = NewHero(player);
    SqliteConnection writer(server_.DatabaseFile());
    writer.RunScript("BEGIN IMMEDIATE");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Post(player, "kx/daynum"), "0_0_0_0_0_0_0");
    EXPECT_THAT(Download(player, hero), StartsWith("2LoadUser"));
    EXPECT_EQ(Post(player, "approve/loaduser"), "2;" + std::to_string(hero) + "|0|2_1");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    writer.RunScript("ROLLBACK");
}

TEST_F(ServerTest, AccountRequestsNeedAKnownNameAndItsOwnToken) {
    const Player alice = NewMember("alice");
    const int hero = NewHero(alice);
    server_.AddCode("GIFT", "1_5", 9);
    const Params fields =
        With(HeroFields(hero, kNewerSave), {{"masonry", "1"}, {"type", "1"}, {"code", "GIFT"}});
    const Player strangers[] = {
        {"alice", ""}, {"alice", NewMember("mallory").token}, {"", ""}, {"nobody", alice.token}};

    for (const char* path :
         {"kx/savemember", "kx/saverun", "kx/refuser", "approve/savekxuser", "approve/loaduser",
          "approve/loadkxuser", "kx/savenum", "kx/daynum", "kx/savesweeping", "kx/getcode"}) {
        for (const Player& stranger : strangers) EXPECT_EQ(Post(stranger, path, fields), "0") << path;
    }
    EXPECT_EQ(Post({"alice", ""}, "approve/kxuser", fields), "0");
    EXPECT_EQ(server_.HeroSaveOf("alice", hero), kSave);
    EXPECT_EQ(server_.AccountSaveOf("alice"), std::nullopt);
}

TEST_F(ServerTest, TheEightNewestSessionsStayOpen) {
    const Player other = NewMember("bobby");
    const Player first = NewMember("alice");
    const Player second{"alice", LogIn("alice").sessionToken};
    for (int i = 0; i < 6; ++i) LogIn("alice");
    EXPECT_EQ(Post(first, "approve/loaduser"), "2;");

    LogIn("alice");
    EXPECT_EQ(Post(first, "approve/loaduser"), "0");
    EXPECT_EQ(Post(second, "approve/loaduser"), "2;");
    EXPECT_EQ(Post(other, "approve/loaduser"), "2;");
}

TEST_F(ServerTest, PasswordsAndTokensNeverReachTheDisk) {
    const Player alice = NewMember("alice");
    std::string disk;
    for (const auto& file : std::filesystem::directory_iterator(server_.DatabaseFile().parent_path())) {
        std::ifstream stream(file.path(), std::ios::binary);
        disk.append(std::istreambuf_iterator<char>(stream), {});
    }
    EXPECT_THAT(disk, HasSubstr("alice$argon2id$"));
    EXPECT_THAT(disk, Not(HasSubstr(kPassword)));
    EXPECT_THAT(disk, Not(HasSubstr(alice.token)));
}

TEST_F(ServerTest, AGuestWhoRegistersKeepsEverything) {
    const Player guest = NewGuest();
    const int hero = NewHero(guest);
    server_.AddCode("GIFT", "1_5", 9);
    Post(guest, "kx/savemember", {{"usersave", "{}"}, {"masonry", "70"}});
    Post(guest, "kx/savenum", {{"type", "1"}});
    Post(guest, "kx/savesweeping");
    Redeem(guest, "GIFT");
    NewMember("taken");
    ASSERT_EQ(Register("taken", guest.name).text, "2");

    const Player alice{"alice", Register("alice", guest.name, {{"usersave", kSave}}).sessionToken};
    EXPECT_EQ(LogIn("alice").text, R"(2|70|{"id":2})");
    EXPECT_THAT(Download(alice, hero), StartsWith("2LoadUser"));
    EXPECT_EQ(Post(alice, "kx/daynum"), "1_0_0_0_0_0_0");
    EXPECT_EQ(Post(alice, "kx/savesweeping"), "sweep|3");
    EXPECT_EQ(Redeem(alice, "GIFT"), "is_n2");
    EXPECT_EQ(Download(guest, hero), "0");
}

TEST_F(ServerTest, RegisteringCannotTakeOverAProtectedAccount) {
    const Player alice = NewMember("alice");
    const int hero = NewHero(alice);
    const Player mallory{"mallory", Register("mallory", "alice").sessionToken};
    EXPECT_EQ(Post(mallory, "approve/loaduser"), "2;");
    EXPECT_THAT(Download(alice, hero), StartsWith("2LoadUser"));
}

TEST_F(ServerTest, AHeroWithoutAnAccountGetsAGuestAndDownloadsWithItsId) {
    for (const char* name : {"", "nobody"}) {
        const std::string reply = Post({name}, "approve/kxuser", HeroFields(0, kSave));
        ASSERT_THAT(reply, MatchesRegex("2\\|[1-9][0-9]*\\|[0-9a-f]{32}"));
        const int hero = std::stoi(reply.substr(2));
        const Player guest{reply.substr(reply.rfind('|') + 1)};
        EXPECT_EQ(Download(guest, hero), R"(2LoadUser{"id":2,"user_id":")" + std::to_string(hero) + "\"}");
        EXPECT_EQ(server_.HeroSaveOf(name, hero), std::nullopt);
    }
    EXPECT_EQ(Post({""}, "approve/kxuser", HeroFields(0, "{")), "0");
}

TEST_F(ServerTest, EveryUploadStoresItsOwnHeroAndNobodyElses) {
    const Player owner = NewGuest();
    const Player thief = NewGuest();
    const std::pair<std::string, std::string> uploads[] = {{"approve/savekxuser", "usersave"},
                                                           {"approve/loaduser", "usersave"},
                                                           {"kx/saverun", "user"},
                                                           {"kx/refuser", "usersavejs"}};
    for (const auto& [path, saveField] : uploads) {
        SCOPED_TRACE(path);
        const int hero = NewHero(owner);
        const Params fields =
            With({{"usersave", "{}"}, {"masonry", "1"}}, HeroFields(hero, kNewerSave, saveField));
        const bool lists = path == "approve/loaduser";

        EXPECT_EQ(Post(thief, path, fields), lists ? "2;" : "0");
        EXPECT_EQ(Download(thief, hero), "0");
        EXPECT_EQ(server_.HeroSaveOf(owner.name, hero), kSave);

        EXPECT_THAT(Post(owner, path, fields), StartsWith(lists ? "2;" : "1"));
        EXPECT_EQ(server_.HeroSaveOf(owner.name, hero), kNewerSave);
    }
}

TEST_F(ServerTest, TheRosterListsAfterStoringAndSkipsAnUnregisteredHero) {
    const Player player = NewGuest();
    const int first = NewHero(player);
    const int second = NewHero(player);
    const std::string roster =
        "2;" + std::to_string(first) + "|0|2_1," + std::to_string(second) + "|5000000000|2_17";
    EXPECT_EQ(Post(player, "approve/loaduser", HeroFields(second, kNewerSave)), roster);
    EXPECT_EQ(Post(player, "approve/loaduser", HeroFields(0, kNewerSave)), roster);
}

TEST_F(ServerTest, ACombinedUploadKeepsItsSoundHalfButReportsFailure) {
    const Player player = NewGuest();
    const int hero = NewHero(player);
    EXPECT_EQ(Post(player, "kx/saverun", {{"usersave", "{}"}, {"masonry", "1"}}), "1");

    EXPECT_EQ(Post(player, "kx/saverun",
                   With(HeroFields(0, kSave, "user"), {{"usersave", kSave}, {"masonry", "1"}})),
              "0");
    EXPECT_EQ(server_.AccountSaveOf(player.name), kSave);

    EXPECT_EQ(Post(player, "kx/saverun", HeroFields(hero, kNewerSave, "user")), "0");
    EXPECT_EQ(server_.HeroSaveOf(player.name, hero), kNewerSave);
}

TEST_F(ServerTest, ABadUploadLeavesTheLastGoodOne) {
    const Player player = NewGuest();
    const int hero = NewHero(player);
    // Every byte of the padding is escaped on the wire.
    const std::string largest = R"({"a":")" + std::string(kMaxSaveBytes - 8, '{') + "\"}";
    ASSERT_EQ(Post(player, "approve/savekxuser", HeroFields(hero, largest)), "1");

    const Params faults = {{"usersave", largest + ' '},
                           {"usersave", R"({"id":)"},
                           {"work", "../2_1"},
                           {"lv", "1,2"},
                           {"id", std::to_string(hero + (1LL << 32))},
                           {"padding", std::string(7 * kMaxSaveBytes, 'x')}};
    for (const auto& fault : faults) {
        EXPECT_EQ(Post(player, "approve/savekxuser", With(HeroFields(hero, kSave), {fault})), "0")
            << fault.first;
    }
    EXPECT_TRUE(server_.HeroSaveOf(player.name, hero) == largest);
}

TEST_F(ServerTest, AChunkedBodyIsCappedToo) {
    const std::string chunk(kMaxSaveBytes, 'x');
    const auto send = [&](std::size_t sent, httplib::DataSink& sink) {
        if (sent < 7 * chunk.size()) return sink.write(chunk.data(), chunk.size());
        sink.done();
        return true;
    };
    const auto response = httplib::Client(server_.Url()).Post("/api/kx/getversion", send, kFormType);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 413);
    EXPECT_EQ(response->body, "0");
    EXPECT_EQ(response->get_header_value("Connection"), "close");
}

TEST_F(ServerTest, EachKindOfUseHasItsCounter) {
    const Player player = NewGuest();
    const std::pair<std::string, std::string> steps[] = {
        {"1", "1_0_0_0_0_0_0"}, {"2", "1_0_1_0_0_0_0"}, {"3", "1_1_1_0_0_0_0"},
        {"4", "1_1_1_0_1_0_0"}, {"5", "1_1_1_0_1_1_0"}, {"6", "1_1_1_1_1_1_0"},
        {"7", "1_1_1_1_1_2_0"}, {"8", "1_1_1_1_1_2_0"}, {"x", "1_1_1_1_1_2_0"},
    };
    for (const auto& [type, counters] : steps)
        EXPECT_EQ(Post(player, "kx/savenum", {{"type", type}}), counters);
    EXPECT_EQ(Post(NewGuest(), "kx/daynum"), "0_0_0_0_0_0_0");
}

TEST_F(ServerTest, TheDayTurnsAtUtcMidnightAndNeverBack) {
    const Player player = NewGuest();
    const std::tuple<std::chrono::seconds, std::string, std::string> steps[] = {
        {0s, "sweep|2", "1_0_0_0_0_0_0"},  {24h - 1s, "sweep|3", "2_0_0_0_0_0_0"},
        {24h, "sweep|2", "1_0_0_0_0_0_0"}, {24h - 1s, "sweep|3", "2_0_0_0_0_0_0"},
        {24h, "sweep|3", "3_0_0_0_0_0_0"},
    };
    for (const auto& [time, signIn, counters] : steps) {
        server_.SetTime(kMidnight + time);
        EXPECT_EQ(Post(player, "kx/savesweeping"), signIn);
        EXPECT_EQ(Post(player, "kx/savenum", {{"type", "1"}}), counters);
    }
    server_.SetTime(kMidnight + 48h);
    EXPECT_EQ(Post(player, "kx/daynum"), "0_0_0_0_0_0_0");
}

TEST_F(ServerTest, ACodeServesEachAccountOnceUntilItIsUsedUp) {
    const Player first = NewGuest();
    server_.AddCode("礼包", "2_3", 2);
    EXPECT_EQ(Redeem(first, "' OR 1=1 --"), "is_no");
    EXPECT_EQ(Redeem(first, "礼包"), "2_3");
    EXPECT_EQ(Redeem(first, "礼包"), "is_n2");
    EXPECT_EQ(Redeem(NewGuest(), "礼包"), "2_3");
    EXPECT_EQ(Redeem(NewGuest(), "礼包"), "is_no");
    EXPECT_EQ(Redeem(first, "礼包"), "is_n2");
}

TEST_F(ServerTest, SimultaneousRequestsGrantOnceAndAreAllCounted) {
    const Player player = NewGuest();
    server_.AddCode("MANY", "1_5", 99);
    server_.AddCode("FEW", "1_9", 3);
    EXPECT_THAT(Race(16, [&] { return Post(player, "kx/savesweeping"); }), Contains("sweep|2").Times(1));
    EXPECT_THAT(Race(16, [&] { return Redeem(player, "MANY"); }), Contains("1_5").Times(1));
    EXPECT_THAT(Race(16, [&] { return Redeem(NewGuest(), "FEW"); }), Contains("1_9").Times(3));
    EXPECT_THAT(Race(16, [&] { return Register("alice").text; }), Contains("1").Times(1));
    EXPECT_THAT(Race(16,
                     [&] {
                         return Post(player, "kx/savenum", {{"type", "1"}});
                     }),
                Contains("16_0_0_0_0_0_0").Times(1));
}

TEST_F(ServerTest, AStorageFailureIsRefusedAndUndone) {
    const Player player = NewGuest();
    server_.AddCode("GIFT", "1_5", 1);
    SqliteConnection saboteur(server_.DatabaseFile());
    saboteur.RunScript(
        "CREATE TRIGGER fail BEFORE INSERT ON redemptions BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_EQ(Redeem(player, "GIFT"), "0");
    saboteur.RunScript("DROP TRIGGER fail");
    EXPECT_EQ(Redeem(player, "GIFT"), "1_5");
}

TEST_F(ServerTest, ASecondProcessSharesTheDatabaseButNotThePort) {
    const Player player = NewGuest();
    SqliteStore admin(server_.DatabaseFile());
    EXPECT_TRUE(admin.AddCode("GIFT", "1_5", 1));
    EXPECT_FALSE(admin.AddCode("GIFT", "1_999", 1));
    EXPECT_EQ(Redeem(player, "GIFT"), "1_5");

    const std::string url = server_.Url();
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    EXPECT_THROW(HttpServer({.port = port}, {}), std::runtime_error);
}

}  // namespace
}  // namespace server
