#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "server/SqliteStore.h"

// The server's program, stopped by a signal while clients keep it busy.
namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 8;

// The program on a free port with a database of its own, until it exits.
class ServerProgram {
public:
    explicit ServerProgram(const std::string& database) {
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::vector<std::string> arguments = {GAME_SERVER_PROGRAM, "--listen", "127.0.0.1:0", "--db", database};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        if (failed != 0) throw std::runtime_error("cannot start " + arguments[0]);
        // Kept open, so that the program's output has somewhere to go.
        output_ = output[0];
        url_ = ReadUrl(output_);
    }
    ~ServerProgram() {
        close(output_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    const std::string& Url() const { return url_; }

    // Sends the signal; returns the exit status and how long the exit took.
    std::pair<int, Clock::duration> Stop(int signal) {
        const auto start = Clock::now();
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return {status, Clock::now() - start};
    }

private:
    static std::string ReadUrl(int output) {
        std::string text;
        constexpr std::string_view kStart = "listening on ";
        while (text.find('\n') == text.npos) {
            pollfd ready{.fd = output, .events = POLLIN};
            char buffer[256];
            if (poll(&ready, 1, 10000) != 1) break;
            const ssize_t read = ::read(output, buffer, sizeof buffer);
            if (read <= 0) break;
            text.append(buffer, read);
        }
        if (!text.starts_with(kStart)) throw std::runtime_error("the server said " + text);
        return text.substr(kStart.size(), text.find('\n') - kStart.size());
    }

    pid_t pid_ = 0;
    int output_ = -1;
    std::string url_;
};

// A device that uploads its hero again and again on one connection, each save numbered.
struct Uploader {
    std::string name;
    int hero = 0;
    std::atomic<int> acknowledged = -1;  // the number of the last save answered as stored

    // Until the server stops answering, or the time is up.
    void Run(const std::string& url, const std::atomic<Clock::time_point>& end) {
        httplib::Client client(url);
        client.set_keep_alive(true);
        for (int upload = 0; upload < 100000 && Clock::now() < end.load(); ++upload) {
            const auto reply = client.Post(
                "/api/approve/savekxuser",
                httplib::Params{{"username", name},
                                {"id", std::to_string(hero)},
                                {"work", "2_1"},
                                {"lv", "1"},
                                {"usersave", R"({"upload":)" + std::to_string(upload) + "}"}});
            if (!reply || reply->body != "1") return;
            acknowledged = upload;
        }
    }
};

std::string Field(const httplib::Result& reply, std::size_t from) {
    return reply ? reply->body.substr(from) : "";
}

TEST(StopTest, ASignalStopsTheServerAtOnceUnderLoadAndKeepsWhatItAcknowledged) {
    const auto folder = std::filesystem::temp_directory_path() / ("game-server-stop-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string database = folder / "server.sqlite";
    {
        ServerProgram program(database);
        std::vector<Uploader> uploaders(kClients);
        for (Uploader& uploader : uploaders) {
            httplib::Client client(program.Url());
            uploader.name = Field(client.Post("/api/approve/kxgetvemo"), 0);
            uploader.hero = std::stoi(Field(client.Post("/api/approve/kxuser",
                                                         httplib::Params{{"username", uploader.name},
                                                                         {"work", "2_1"},
                                                                         {"lv", "1"},
                                                                         {"usersave", "{}"}}),
                                            2));
        }
        std::atomic<Clock::time_point> end = Clock::now() + 20s;
        std::vector<std::future<void>> running;
        for (Uploader& uploader : uploaders) {
            running.push_back(
                std::async(std::launch::async, [&] { uploader.Run(program.Url(), end); }));
        }
        // Every client busy before the signal.
        for (const auto end = Clock::now() + 10s; Clock::now() < end;) {
            if (std::ranges::all_of(uploaders, [](const Uploader& uploader) { return uploader.acknowledged > 20; }))
                break;
            std::this_thread::sleep_for(10ms);
        }

        // A server that waited for its clients to stop would take this long.
        end = Clock::now() + 3s;
        const auto [status, took] = program.Stop(SIGTERM);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        // Well before the second after which connections still open are closed unanswered.
        EXPECT_LT(took, 900ms);
        for (auto& run : running) run.get();

        SqliteStore store(database);
        for (const Uploader& uploader : uploaders) {
            const auto save = store.LoadHero(store.FindAccount(uploader.name).value().id, uploader.hero);
            ASSERT_TRUE(save);
            // The last save answered, or one after it whose answer the stop cut off.
            EXPECT_GE(std::stoi(save->substr(save->find(':') + 1)), uploader.acknowledged.load()) << *save;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
