#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <thread>

#include "tests/support/LocalServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kHeroesPerClient = 50;
// Shared among the clients, so that each run takes about as long.
constexpr int kUploads = 24000;
// Shares no factor with the hero count, so every upload of a hero differs from its last one.
constexpr int kSaveVariants = 61;
constexpr std::size_t kSaveBytes = 20 * 1024;

bool failed = false;

// A hero whose bag is filled with equipment up to the wanted size: many short keys and numbers.
nlohmann::ordered_json MakeSave(std::mt19937& random) {
    nlohmann::ordered_json save = {{"id", 2}, {"exp", random()}, {"att", "15"}, {"work_all", "1,5,17"}};
    for (std::size_t size = 0; size < kSaveBytes;) {
        const nlohmann::ordered_json item = {
            {"id", std::to_string(1000 + random() % 900)},
            {"name", "精良的长剑"},
            {"lv", random() % 200},
            {"quality", random() % 6},
            {"attribute",
             {{"att", random() % 9000}, {"life", random() % 90000}, {"cri", random() % 100 / 4.0}}},
            {"special", {random() % 60, random() % 60}}};
        size += item.dump().size() + 1;
        save["knapsack_equips"].push_back(item);
    }
    return save;
}

// One logged-in device on a keep-alive connection, uploading its heroes in turn.
class Device {
public:
    Device(const std::string& url, int number) : client_(url), name_("player" + std::to_string(number)) {
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        const auto registered = Post("kxzc", "password=benchmark");
        client_.set_default_headers({{"X-Session-Token", registered.get_header_value("X-Session-Token")}});

        std::mt19937 random(number);
        for (int i = 0; i < kSaveVariants; ++i) {
            std::string text = MakeSave(random).dump();
            text.back() = ',';
            std::string encoded = httplib::detail::encode_query_param(text);
            saves_.push_back({std::move(text), std::move(encoded)});
        }
        for (int i = 0; i < kHeroesPerClient; ++i) {
            heroes_.push_back({.id = Post("kxuser", "work=2_1&lv=0&usersave={}").body.substr(2)});
        }
    }

    // Returns how long each upload took.
    std::vector<Milliseconds> Upload(int uploads) {
        std::vector<Milliseconds> latencies;
        for (int i = 0; i < uploads; ++i) {
            Hero& hero = heroes_[i % heroes_.size()];
            const Save& save = saves_[i % saves_.size()];
            const std::string ending =
                R"("upload":)" + std::to_string(i) + R"(,"user_id":")" + hero.id + "\"}";
            const std::string form = "work=2_17&lv=90&id=" + hero.id + "&usersave=" + save.encoded +
                                     httplib::detail::encode_query_param(ending);
            const auto start = Clock::now();
            if (Post("savekxuser", form).body != "1") throw std::runtime_error("an upload was refused");
            latencies.push_back(Clock::now() - start);
            hero.acknowledged = save.text + ending;
        }
        return latencies;
    }

    void VerifyDownloads() {
        for (const Hero& hero : heroes_) {
            if (Post("loadkxuser", "id=" + hero.id).body != "2LoadUser" + hero.acknowledged) {
                throw std::runtime_error("an acknowledged upload did not read back");
            }
        }
    }

private:
    // A save without its ending, encoded beforehand so that the clients leave the processors to the server.
    struct Save {
        std::string text;
        std::string encoded;
    };
    struct Hero {
        std::string id;
        std::string acknowledged;
    };

    httplib::Response Post(const std::string& endpoint, const std::string& form) {
        auto response = client_.Post("/api/approve/" + endpoint, "username=" + name_ + '&' + form,
                                     "application/x-www-form-urlencoded");
        if (!response) throw std::runtime_error("no reply to " + endpoint);
        return std::move(*response);
    }

    httplib::Client client_;
    std::string name_;
    std::vector<Save> saves_;
    std::vector<Hero> heroes_;
};

// Target: at least 5,000 uploads a second with a p99 under 10 ms from 8 clients, and a p99 under 30 ms
// from 64.
void HeroUploads(benchmark::State& state) try {
    const int clients = static_cast<int>(state.range(0));
    const LocalServer server;
    std::vector<Device> devices;
    for (int i = 0; i < clients; ++i) devices.emplace_back(server.Url(), i);

    std::vector<Milliseconds> latencies;
    for (auto _ : state) {
        std::vector<std::future<std::vector<Milliseconds>>> runs;
        for (Device& device : devices)
            runs.push_back(std::async(std::launch::async, &Device::Upload, &device, kUploads / clients));
        for (auto& run : runs) std::ranges::copy(run.get(), std::back_inserter(latencies));
    }
    for (Device& device : devices) device.VerifyDownloads();

    std::ranges::sort(latencies);
    state.counters["uploads"] = benchmark::Counter(latencies.size(), benchmark::Counter::kIsRate);
    state.counters["p50_ms"] = latencies[latencies.size() / 2].count();
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100].count();
} catch (const std::exception& error) {
    failed = true;
    state.SkipWithError(error.what());
}
BENCHMARK(HeroUploads)->Arg(8)->Arg(32)->Arg(64)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Logins of one account while 16 clients guess at another's password as fast as they are answered.
// Target: the slowest within a few password hashes of a login with nobody guessing.
void LoginBesideGuessing(benchmark::State& state) try {
    const LocalServer server({.realPasswordHashes = true});
    const auto logIn = [&](httplib::Client& client, const std::string& name, const std::string& password) {
        const auto reply = client.Post("/api/approve/kxlogin", "username=" + name + "&password=" + password,
                                       "application/x-www-form-urlencoded");
        return reply ? reply->body : "no reply";
    };
    for (const char* name : {"alice", "bobby"}) {
        httplib::Client(server.Url())
            .Post("/api/approve/kxzc", "username=" + std::string(name) + "&password=benchmark",
                  "application/x-www-form-urlencoded");
    }
    const auto logInBobby = [&] {
        httplib::Client bobby(server.Url());
        const auto start = Clock::now();
        if (!logIn(bobby, "bobby", "benchmark").starts_with("2|")) throw std::runtime_error("bobby refused");
        return Milliseconds(Clock::now() - start);
    };
    Milliseconds alone{};
    for (int i = 0; i < 5; ++i) alone = std::max(alone, logInBobby());

    std::vector<Milliseconds> logins;
    for (auto _ : state) {
        std::atomic<bool> guessing = true;
        std::vector<std::future<void>> guessers;
        for (int i = 0; i < 16; ++i) {
            guessers.push_back(std::async(std::launch::async, [&, i] {
                httplib::Client client(server.Url());
                client.set_keep_alive(true);
                for (int guess = 0; guessing; ++guess) logIn(client, "alice", std::to_string(i * 100000 + guess));
            }));
        }
        for (const auto end = Clock::now() + std::chrono::seconds(5); Clock::now() < end;) {
            logins.push_back(logInBobby());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        guessing = false;
    }
    std::ranges::sort(logins);
    state.counters["alone_worst_ms"] = alone.count();
    state.counters["p50_ms"] = logins[logins.size() / 2].count();
    state.counters["worst_ms"] = logins.back().count();
} catch (const std::exception& error) {
    failed = true;
    state.SkipWithError(error.what());
}
BENCHMARK(LoginBesideGuessing)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A new client's request while many connections wait for their first. Target: no slower than alone.
void ProbeAmongIdleConnections(benchmark::State& state) try {
    const LocalServer server;
    const std::string url = server.Url();
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<int> idle;
    for (int i = 0; i < state.range(0); ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(socket);
            break;
        }
        idle.push_back(socket);
    }
    std::vector<Milliseconds> probes;
    for (auto _ : state) {
        for (const auto end = Clock::now() + std::chrono::seconds(3); Clock::now() < end;) {
            httplib::Client probe(url);
            const auto start = Clock::now();
            if (!probe.Post("/api/kx/getversion")) throw std::runtime_error("a probe got no reply");
            probes.push_back(Clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    for (const int socket : idle) close(socket);
    std::ranges::sort(probes);
    state.counters["idle"] = static_cast<double>(idle.size());
    state.counters["p50_ms"] = probes[probes.size() / 2].count();
    state.counters["worst_ms"] = probes.back().count();
} catch (const std::exception& error) {
    failed = true;
    state.SkipWithError(error.what());
}
// Each connection takes two descriptors of this process, the client's and the server's.
BENCHMARK(ProbeAmongIdleConnections)->Arg(9000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    return failed ? 1 : 0;
}
