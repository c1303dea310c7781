/*
 * Pins down the text protocol between game and server from both sides. The Replies tests feed the
 * parsers good and malformed text, with no engine involved. The Protocol tests look at the forms,
 * headers and log lines that GameServer produces, then send its requests to a LocalServer and
 * parse the answers. There, UseAccount has to run before requests that belong to an account,
 * because the server checks the session as well as the name.
 */
#include "platform/io/Numbers.h"
#include "services/AccountSave.h"
#include "services/AdType.h"
#include "services/GameServer.h"
#include "services/PrefKeys.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LocalServer.h"

namespace {

// A reply is a version and a flag joined by "_". The game's own version passes whatever the flag,
// even without one. For another version the flag decides: 0 passes, 1 asks for an update, and
// anything else is unexpected, including "0" with a line break behind it.
TEST(Replies, Version) {
    using enum VersionReply::Verdict;
    const std::pair<const char*, VersionReply::Verdict> cases[] = {
        {"1.01_1", kPass},       {"1.00_0", kPass},     {"1.01", kPass},   {"1.00_1", kUpdateNeeded},
        {"1.00_2", kUnexpected}, {"1.00", kUnexpected}, {"", kUnexpected}, {"1.00_0\n", kUnexpected}};
    for (const auto& [text, verdict] : cases)
        EXPECT_EQ(VersionReply::Parse(text).For("1.01"), verdict) << text;
}

// The name arrives as bare text, so an error page or a status could be mistaken for one. Blanks,
// markup, "|", line breaks, the answer "0" and a text of 65 letters are turned down.
TEST(Replies, GuestName) {
    EXPECT_TRUE(IsPlausibleGuestName("0123456789abcdef0123456789abcdef"));
    for (const std::string& text : std::vector<std::string>{"", "0", "Bad Gateway", "<html>", "guest|1",
                                                            "guest\n", std::string(65, 'a')}) {
        EXPECT_FALSE(IsPlausibleGuestName(text)) << text;
    }
}

// The text is split at the first two bars only, so the account save may contain bars itself. The
// amount must fit an int, which 99999999999 does not, and the save must be a complete JSON object:
// "[]" and "{" are unexpected. "1" alone means wrong credentials and stays distinct from a broken
// reply.
TEST(Replies, Login) {
    const LoginReply accepted = LoginReply::Parse(R"(2|50|{"note":"a|b"})");
    EXPECT_EQ(accepted.kind, LoginReply::Kind::kAccepted);
    EXPECT_EQ(accepted.masonry, 50);
    EXPECT_EQ(accepted.account, R"({"note":"a|b"})");
    EXPECT_EQ(LoginReply::Parse("1").kind, LoginReply::Kind::kRefused);
    for (const char* text :
         {"", "0", "2", "2|50", "2|x|{}", "2|99999999999|{}", "2|50|[]", "2|50|{", "3|50|{}"}) {
        EXPECT_EQ(LoginReply::Parse(text).kind, LoginReply::Kind::kUnexpected) << text;
    }
}

// A leading 1 brings an id, and what follows it is ignored. A leading 2 also brings the username
// and needs exactly three parts, so "2|42" and "2|42|a|b" both fail. An empty id fails too.
TEST(Replies, HeroId) {
    EXPECT_EQ(HeroIdReply::Parse("1|42|ignored").value().username, "");
    EXPECT_EQ(HeroIdReply::Parse("2|42|guest").value().username, "guest");
    EXPECT_EQ(HeroIdReply::Parse("1|42").value().user_id, "42");
    for (const char* text : {"", "1", "1|", "2|42", "2|42|a|b", "3|42"})
        EXPECT_FALSE(HeroIdReply::Parse(text)) << text;
}

// One bad row does not spoil the list: a row with missing fields is left out, and a portrait of
// the wrong form becomes "" while its row stays. Without the leading "2;" there is no roster at
// all, which differs from the empty roster "2;".
TEST(Replies, Roster) {
    EXPECT_EQ(RosterReply::Parse("2;1|30|2_17,2|short,3|0|../../x,4|0|1_").value().rows,
              (std::vector<RosterRow>{{"1", "30", "2_17"}, {"3", "0", ""}, {"4", "0", ""}}));
    EXPECT_TRUE(RosterReply::Parse("2;").value().rows.empty());
    for (const char* text : {"", "0", "2", "1;1|2|1_1"}) EXPECT_FALSE(RosterReply::Parse(text)) << text;
}

// Just the first "LoadUser" is cut off as the prefix, so the same word inside the save survives.
// The rest must be a complete JSON object.
TEST(Replies, HeroDownload) {
    EXPECT_EQ(HeroDownloadReply::Parse(R"(2LoadUser{"a":"LoadUser"})").value().hero, R"({"a":"LoadUser"})");
    for (const char* text : {"", "2", "2LoadUser", "2LoadUser[]", "2LoadUser{", "1LoadUser{}"}) {
        EXPECT_FALSE(HeroDownloadReply::Parse(text)) << text;
    }
}

// The counts have no names on the wire, so their order is the contract. Exactly seven numbers are
// accepted; a missing, extra, empty or non-numeric part rejects the whole reply instead of
// shifting the counts.
TEST(Replies, Counters) {
    EXPECT_EQ(DailyCounters::Parse("1_2_3_4_5_6_7"), (DailyCounters{.ad_masonry = 1,
                                                                    .ad_money = 2,
                                                                    .ad_skill = 3,
                                                                    .ad_mystic = 4,
                                                                    .dungeons = 5,
                                                                    .mystic = 6,
                                                                    .trial = 7}));
    for (const char* text : {"", "1_2_3_4_5_6", "1_2_3_4_5_6_7_8", "1_2_3_4_5_6_x", "1_2_3__5_6_7"}) {
        EXPECT_FALSE(DailyCounters::Parse(text)) << text;
    }
}

// The part after the first bar is the result. Both 1 and 2 count as signed in, but the name is
// taken over only with 1. A missing or unknown result is told apart from a reply that does not
// begin with "sweep".
TEST(Replies, SignIn) {
    using enum SignInReply::Kind;
    const std::tuple<const char*, SignInReply::Kind, const char*> cases[] = {
        {"sweep|1|name", kSignedIn, "name"},
        {"sweep|1", kSignedIn, ""},
        {"sweep|2|name", kSignedIn, ""},
        {"sweep|3", kAlreadySigned, ""},
        {"sweep|9", kOtherResult, ""},
        {"sweep", kOtherResult, ""},
        {"0", kUnexpected, ""}};
    for (const auto& [text, kind, username] : cases) {
        const SignInReply reply = SignInReply::Parse(text);
        EXPECT_EQ(std::tie(reply.kind, reply.username), std::tie(kind, username)) << text;
    }
}

// A grant is split at "_" into type, value and an optional username. A bare "1" still counts as a
// grant, but with all three left empty, so code that pays out cannot rely on kGrant alone.
TEST(Replies, Redeem) {
    using enum RedeemReply::Kind;
    const std::tuple<const char*, RedeemReply::Kind, const char*> cases[] = {
        {"is_no", kUnknownCode, "//"}, {"is_n2", kAlreadyRedeemed, "//"}, {"0", kRefused, "//"},
        {"1_500", kGrant, "1/500/"},   {"2_3_name", kGrant, "2/3/name"},  {"1", kGrant, "//"}};
    for (const auto& [text, kind, grant] : cases) {
        const RedeemReply reply = RedeemReply::Parse(text);
        EXPECT_EQ(reply.kind, kind) << text;
        EXPECT_EQ(reply.type + "/" + reply.value + "/" + reply.username, grant) << text;
    }
}

class Protocol : public LevelHarness {
protected:
    // The request is already posted when it gets here. await_resume is called by hand, without a
    // co_await that would wait for the reply, so the steps that deliver it must come first.
    HttpReply Await(HttpRequest request) {
        Step(2);
        return request.await_resume();
    }
};

TEST_F(Protocol, FormsCarryTheirFieldsInOrder) {
    Prefs().SetString("username", "player");
    Prefs().SetString("user_system", "ACCOUNT");
    Prefs().SetInt("masonry", 5);
    // Takes the request as an argument so that it has been posted before the body reads the last
    // entry of http->posts. The username is left out of the line, and a value equal to the stored
    // hero is shortened to HERO, which also proves that the save is sent unchanged.
    const auto lastForm = [this](const HttpRequest&) {
        std::string line = http->posts.back().path;
        for (const auto& [name, value] : http->posts.back().form) {
            if (name != "username")
                line += " " + name + "=" + (value == Prefs().GetString("user") ? "HERO" : value);
        }
        return line;
    };
    // No hero is stored yet, so the upload carries the account fields and leaves out those of the
    // hero.
    EXPECT_EQ(lastForm(GameServer::SaveAll()), "/api/kx/saverun usersave=ACCOUNT masonry=5");
    EXPECT_EQ(lastForm(GameServer::GetRoster()), "/api/approve/loaduser");

    // The level is the sum 3000000000 + 2 + 1 = 3000000003, which exceeds a 32-bit int, and one of
    // its terms is a number written as text. The work field joins id and work to 2_17, and the
    // missing user_id is sent as 0.
    HeroSave::Write({{"id", 2}, {"work", "17"}, {"str_att", 3000000000}, {"str_def", "2"}, {"str_life", 1}});
    const std::string hero = "=HERO work=2_17 id=0 lv=3000000003";
    EXPECT_EQ(lastForm(GameServer::SaveAll()), "/api/kx/saverun usersave=ACCOUNT masonry=5 user" + hero);
    EXPECT_EQ(lastForm(GameServer::RefreshAll()),
              "/api/kx/refuser usersavejs" + hero + " usersave=ACCOUNT masonry=5");
    EXPECT_EQ(lastForm(GameServer::SaveHero()), "/api/approve/savekxuser usersave" + hero);
    // A registration has no id field, because the server is only now going to assign one.
    EXPECT_EQ(lastForm(GameServer::RegisterHero()),
              "/api/approve/kxuser usersave=HERO work=2_17 lv=3000000003");
    EXPECT_EQ(lastForm(GameServer::CountDailyUse(4)), "/api/kx/savenum user_id=0 type=4");
}

TEST_F(Protocol, ARegistrationNamesTheGuestItReplacesOnlyWhileSignedOut) {
    // The header is sent only with a name present and no session token: a token means that the
    // player has signed in, and an empty name leaves no guest to replace.
    const struct {
        const char* username;
        const char* token;
        std::optional<std::string> guest;
    } cases[] = {{"guest7", "", "guest7"}, {"guest7", "t0k", std::nullopt}, {"", "", std::nullopt}};
    for (const auto& c : cases) {
        Prefs().SetString(pref::kUsername, c.username);
        Prefs().SetString(pref::kSessionToken, c.token);
        const HttpRequest request = GameServer::Register("new", "pass word");
        const HttpHeaders& headers = http->posts.back().headers;
        const auto guest = headers.find("X-Guest-Name");
        // Compares optionals, so that a header left out is told apart from one sent empty.
        EXPECT_EQ(guest == headers.end() ? std::nullopt : std::optional(guest->second), c.guest)
            << c.username << " " << c.token;
    }
}

// The size is in bytes and the parts are those between bars: "2|50|{}" has 7 bytes and 3 parts,
// and an empty reply still counts as 1 part. For a failed request the error text is logged
// instead.
TEST_F(Protocol, ARepliesLogLineTellsItsSizeAndPartsButNotItsText) {
    GameServer::LogReply("login", {.failed = false, .text = "2|50|{}"});
    GameServer::LogReply("roster", {.failed = false, .text = ""});
    GameServer::LogReply("version", {.failed = true, .text = "timed out"});
    EXPECT_THAT(log, testing::HasSubstr("login: reply of 7 bytes in 3 parts"));
    EXPECT_THAT(log, testing::HasSubstr("roster: reply of 0 bytes in 1 parts"));
    EXPECT_THAT(log, testing::HasSubstr("version: failed: timed out"));
}

// The kinds of counted use are bare numbers to the server: each kind that the game sends must move
// the count that the game reads back for it, and no other.
TEST_F(Protocol, EachKindOfDailyUseMovesTheCountThatTheGameReadsForIt) {
    LocalServer server;
    Reinstall(server.Url());
    const HttpReply guest = Await(GameServer::GetGuestName());
    // The counts belong to an account, so the guest has to be in use before they are read.
    GameServer::UseAccount(guest.text, guest);
    const struct {
        int type;
        // Points to the member that this kind should move, so the loop can raise it without a case
        // for each kind. kRealm and kWaveRealm share the mystic count.
        int DailyCounters::*counter;
    } kinds[] = {
        {AdType::kDiamonds, &DailyCounters::ad_masonry}, {AdType::kStone, &DailyCounters::ad_skill},
        {AdType::kGold, &DailyCounters::ad_money},       {AdType::kDungeon, &DailyCounters::dungeons},
        {AdType::kRealm, &DailyCounters::mystic},        {AdType::kEntryByAd, &DailyCounters::ad_mystic},
        {AdType::kWaveRealm, &DailyCounters::mystic},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        // Read anew for each kind, since the server keeps the earlier counts. Comparing all seven
        // afterwards also catches a kind that moves a second count.
        DailyCounters expected = DailyCounters::Parse(Await(GameServer::GetDailyCounters()).text).value();
        ++(expected.*kind.counter);
        EXPECT_EQ(DailyCounters::Parse(Await(GameServer::CountDailyUse(kind.type)).text), expected);
    }
    const std::string counted = Await(GameServer::GetDailyCounters()).text;
    // A kind past the last one is still answered with the counts, but changes none of them.
    EXPECT_EQ(Await(GameServer::CountDailyUse(AdType::kWaveRealm + 1)).text, counted);
}

TEST_F(Protocol, TheRealServerSpeaksAllOfItFromGuestToRedeem) {
    LocalServer server;
    // Fixes the server's clock, so that the time it reports can be compared exactly.
    server.SetTime(std::chrono::sys_seconds(std::chrono::seconds(1709640000)));
    server.AddCode("GIFT", "1_500", 5);
    Reinstall(server.Url());
    EXPECT_EQ(Await(GameServer::GetVersion()).text, "1.01_0");
    EXPECT_EQ(Await(GameServer::GetTime()).text, "1709640000");

    const HttpReply guest = Await(GameServer::GetGuestName());
    ASSERT_TRUE(IsPlausibleGuestName(guest.text));
    GameServer::UseAccount(guest.text, guest);
    // The note mixes separators of the protocol, the download prefix, characters with a meaning in
    // form encoding and non-ASCII text. The hero must come back from the server unchanged despite
    // them.
    SaveHero({{"note", "a|b LoadUser 勇者 &=+%"}, {"str_att", 12}});
    const std::string id = HeroIdReply::Parse(Await(GameServer::RegisterHero()).text).value().user_id;
    // The server assigns the id and the game writes it into the save itself. The upload has to
    // follow, so that the server's copy contains the id and equals the text downloaded later.
    HeroSave::Change([&](Json& user) { user["user_id"] = id; });
    EXPECT_EQ(Await(GameServer::SaveHero()).text, "1");

    // Registering protects the guest's account and keeps its hero.
    AccountSave::Write({{"note", "a|b"}});
    const HttpReply registered = Await(GameServer::Register("勇者 & 龙", "pass word"));
    ASSERT_EQ(registered.text, "1");
    Prefs().SetString("username", "勇者 & 龙");
    EXPECT_EQ(Await(GameServer::SaveAccount()).text, "0") << "the name alone is not enough";
    // UseAccount needs the whole reply and not just its text: the text here is a plain "1", yet
    // the uploads that failed with the name alone now succeed.
    GameServer::UseAccount("勇者 & 龙", registered);
    // Has to be stored before the uploads, since the login further down expects these 75 back.
    Prefs().SetInt("masonry", 75);
    for (const auto upload : {GameServer::SaveAccount, GameServer::SaveAll, GameServer::RefreshAll}) {
        EXPECT_EQ(Await(upload()).text, "1");
    }

    // Kept aside before the reinstall, to be compared with the download on the new device.
    const std::string hero = Prefs().GetString("user");
    Reinstall(server.Url());
    EXPECT_EQ(Await(GameServer::LogIn("勇者 & 龙", "wrong word")).text, "1");
    const HttpReply login = Await(GameServer::LogIn("勇者 & 龙", "pass word"));
    EXPECT_EQ(login.text, R"(2|75|{"note":"a|b"})");
    GameServer::UseAccount("勇者 & 龙", login);
    // The level "12" is the str_att stored above.
    EXPECT_EQ(RosterReply::Parse(Await(GameServer::GetRoster()).text).value().rows,
              (std::vector<RosterRow>{{id, "12", "3_1"}}));
    EXPECT_EQ(HeroDownloadReply::Parse(Await(GameServer::DownloadHero(id)).text).value().hero, hero);

    EXPECT_EQ(DailyCounters::Parse(Await(GameServer::CountDailyUse(2)).text).value().ad_skill, 1);
    // The single use counted above shows up in the third place, which DailyCounters reads as
    // ad_skill.
    EXPECT_EQ(Await(GameServer::GetDailyCounters()).text, "0_0_1_0_0_0_0");
    EXPECT_EQ(SignInReply::Parse(Await(GameServer::SignIn()).text).kind, SignInReply::Kind::kSignedIn);
    EXPECT_EQ(SignInReply::Parse(Await(GameServer::SignIn()).text).kind, SignInReply::Kind::kAlreadySigned);
    EXPECT_EQ(RedeemReply::Parse(Await(GameServer::Redeem("GIFT")).text).value, "500");
    EXPECT_EQ(RedeemReply::Parse(Await(GameServer::Redeem("GIFT")).text).kind,
              RedeemReply::Kind::kAlreadyRedeemed);
    EXPECT_EQ(RedeemReply::Parse(Await(GameServer::Redeem("NONE")).text).kind,
              RedeemReply::Kind::kUnknownCode);
}

}  // namespace
