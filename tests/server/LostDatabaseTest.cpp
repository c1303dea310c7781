#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "server/SqliteStore.h"
#include "tests/support/LocalServer.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using httplib::Params;

fs::path Beside(const fs::path& file, const char* suffix) {
    return file.string() + suffix;
}

// A database whose files are removed or replaced while the server runs takes no more writes: what it
// took would be gone after a restart.
TEST(LostDatabaseTest, WritesAreRefusedOnceAFileOfTheDatabaseIsGoneOrReplaced) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> sabotage;
    } cases[] = {
        {"all removed",
         [](const fs::path& file) {
             for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(Beside(file, suffix));
         }},
        {"database removed", [](const fs::path& file) { fs::remove(file); }},
        {"log removed", [](const fs::path& file) { fs::remove(Beside(file, "-wal")); }},
        {"replaced by a copy",
         [](const fs::path& file) {
             fs::copy_file(file, Beside(file, ".copy"));
             fs::rename(Beside(file, ".copy"), file);
         }},
    };
    for (const auto& [name, sabotage] : cases) {
        SCOPED_TRACE(name);
        LocalServer server;
        httplib::Client client(server.Url());
        const auto post = [&](const std::string& path, const Params& fields) {
            const auto reply = client.Post("/api/" + path, fields);
            return reply ? std::to_string(reply->status) + ' ' + reply->body : "no reply";
        };
        const std::string guest = post("approve/kxgetvemo", {}).substr(4);
        const Params save = {{"username", guest}, {"usersave", R"({"id":1})"}, {"masonry", "5"}};
        ASSERT_EQ(post("kx/savemember", save), "200 1");

        sabotage(server.DatabaseFile());
        EXPECT_EQ(post("kx/savemember", save), "500 0");
        EXPECT_EQ(post("approve/kxgetvemo", {}), "500 0");
        EXPECT_EQ(post("approve/kxzc", {{"username", "alice"}, {"password", "correct horse"}}), "500 0");
        EXPECT_EQ(post("kx/getversion", {}), "200 1.01_0");
    }
}

}  // namespace
}  // namespace server
