#include "server/Options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "server/SqliteStore.h"

namespace server {
namespace {

using Arguments = std::vector<std::string>;

TEST(Options, ReadsBothCommands) {
    const Options serve = Options::Parse(Arguments{"--listen", "[::1]:0", "--db", "a.db"});
    EXPECT_EQ(serve.listen.host, "::1");
    EXPECT_EQ(serve.listen.port, 0);
    EXPECT_EQ(serve.database, "a.db");
    EXPECT_FALSE(serve.newCode);

    const Options add = Options::Parse(Arguments{"add-code", "礼包", "1_500", "--uses", "3", "--db", "b.db"});
    ASSERT_TRUE(add.newCode);
    EXPECT_EQ(add.newCode->code, "礼包");
    EXPECT_EQ(add.newCode->grant, "1_500");
    EXPECT_EQ(add.newCode->uses, 3);
    EXPECT_EQ(add.database, "b.db");
}

TEST(Options, TheVersionGateReachesItsReply) {
    SqliteStore store(":memory:");
    GameApi api(store, Options::Parse(Arguments{"--version", "1.02", "--gate", "1"}).api);
    const auto endpoints = api.Endpoints();
    const auto version = std::ranges::find(endpoints, "/api/kx/getversion", &Endpoint::path);
    EXPECT_EQ(version->handle({Form("")}).text, "1.02_1");
}

TEST(Options, RefusesMistakes) {
    const Arguments cases[] = {
        {"--listen", "8080"},
        {"--listen", ":8080"},
        {"--listen", "localhost:65536"},
        {"--db"},
        {"--db", ""},
        {"--gate", "2"},
        {"--version", "1_0"},
        {"--tls-key", "key.pem"},
        {"--uses", "2"},
        {"add-code", "GIFT"},
        {"add-code", "", "1_5"},
        {"add-code", "GIFT", "1_5_name"},
        {"add-code", "GIFT", "1_5", "--uses", "0"},
        {"add-code", "GIFT", "1_5", "--gate", "1"},
    };
    for (const Arguments& arguments : cases) {
        EXPECT_THROW(Options::Parse(arguments), std::invalid_argument) << testing::PrintToString(arguments);
    }
}

// A test's server and game share one stopped clock through the environment.
TEST(Options, TheClockVariableStopsTheServersClock) {
    SqliteStore store(":memory:");
    const auto timeReply = [&](const char* clock) {
        setenv(Options::kClockVariable, clock, 1);
        GameApi api(store, Options::Parse(Arguments{}).api);
        unsetenv(Options::kClockVariable);
        const auto endpoints = api.Endpoints();
        return std::ranges::find(endpoints, "/api/approve/gettime", &Endpoint::path)->handle({Form("")}).text;
    };
    EXPECT_EQ(timeReply("1783166400"), "1783166400");
    EXPECT_NE(timeReply(""), "1783166400");
    for (const char* wrong : {"soon", "-1", "1.5"}) {
        setenv(Options::kClockVariable, wrong, 1);
        EXPECT_THROW(Options::Parse(Arguments{}), std::invalid_argument) << wrong;
        unsetenv(Options::kClockVariable);
    }
}

}  // namespace
}  // namespace server
