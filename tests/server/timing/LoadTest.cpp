#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/RawClient.h"
#include "tests/support/LocalServer.h"

// Tests that time the server under attack. They run alone, so that other tests do not take the
// processors from them.
namespace server {
namespace {

using namespace std::chrono_literals;
using httplib::Params;
using testing::StartsWith;
using Clock = std::chrono::steady_clock;

constexpr char kPassword[] = "correct horse";

TEST(LoadTest, SlowHeadsAndBodiesHoldNoWorker) {
    const LocalServer server;
    std::vector<RawClient> slow;
    for (int i = 0; i < 400; ++i) {
        slow.emplace_back(server.Url());
        // Half still send their heads, half their bodies.
        slow.back().Send(i % 2 == 0 ? "POST /api/kx/getversion HTTP/1.1\r\n"
                                    : "POST /api/kx/getversion HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n");
    }
    for (int round = 0; round < 3; ++round) {
        for (RawClient& client : slow) client.Send("X");
        const auto start = Clock::now();
        const auto reply = httplib::Client(server.Url()).Post("/api/kx/getversion");
        const auto took = Clock::now() - start;
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body, "1.01_0");
        EXPECT_LT(took, 100ms);
    }
}

TEST(LoadTest, GuessingOneAccountDoesNotHoldUpAnother) {
    const LocalServer server({.realPasswordHashes = true});
    const auto logIn = [&](httplib::Client& client, const std::string& name, const std::string& password) {
        const auto reply =
            client.Post("/api/approve/kxlogin", Params{{"username", name}, {"password", password}});
        return reply ? reply->body : "no reply";
    };
    for (const char* name : {"alice", "bobby"}) {
        httplib::Client(server.Url())
            .Post("/api/approve/kxzc", Params{{"username", name}, {"password", kPassword}});
    }

    // Bobby's login with nobody guessing: what a hash costs on this machine as it is loaded now.
    const auto medianLogIn = [&] {
        std::vector<Clock::duration> waits;
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(100ms);
            httplib::Client bobby(server.Url());
            const auto start = Clock::now();
            EXPECT_THAT(logIn(bobby, "bobby", kPassword), StartsWith("2|"));
            waits.push_back(Clock::now() - start);
        }
        // The median leaves out the machine's hiccups.
        std::ranges::sort(waits);
        return waits[waits.size() / 2];
    };
    const auto alone = medianLogIn();

    // 32 threads guess at alice's password, each 50 times a second at most, for 5 s at most.
    std::atomic<bool> guessing = true;
    std::vector<std::future<int>> guessers;
    for (int i = 0; i < 32; ++i) {
        guessers.push_back(std::async(std::launch::async, [&] {
            httplib::Client client(server.Url());
            client.set_keep_alive(true);
            int guesses = 0;
            for (const auto end = Clock::now() + 5s; guessing && Clock::now() < end; ++guesses) {
                if (logIn(client, "alice", "guess " + std::to_string(guesses)) != "1") return -1;
                std::this_thread::sleep_for(20ms);
            }
            return guesses;
        }));
    }
    // Hashes queued before bobby's would delay his login by many hashes; a loaded machine slows
    // both measurements alike.
    EXPECT_LT(medianLogIn(), std::max<Clock::duration>(300ms, 3 * alone));
    guessing = false;
    for (auto& guesser : guessers) EXPECT_GT(guesser.get(), 0);
}

}  // namespace
}  // namespace server
