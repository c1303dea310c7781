#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "server/HttpServer.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// A key and a certificate for 127.0.0.1 signed by itself, as PEM files in a temporary folder.
class SelfSignedFiles {
public:
    SelfSignedFiles() {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        std::filesystem::create_directories(folder_);
        Write(keyFile, [&](FILE* file) {
            return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });
        Write(certificateFile, [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
    }
    ~SelfSignedFiles() { std::filesystem::remove_all(folder_); }

    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("game-server-tls-" + std::to_string(getpid()));
    const std::string keyFile = folder_ / "key.pem";
    const std::string certificateFile = folder_ / "certificate.pem";

private:
    static void Write(const std::string& path, const auto& write) {
        FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_TRUE(file && write(file)) << path;
        std::fclose(file);
    }
};

TEST(TlsTest, ServesKeepAliveConnectionsAndCutsAStalledHandshake) {
    const SelfSignedFiles files;
    const HttpServer http(
        {.port = 0, .tlsCertificate = files.certificateFile, .tlsKey = files.keyFile, .headTimeout = 300ms},
        {{"/api/kx/getversion", [](const Request&) { return Reply{"1.01_0"}; }}});
    const int port = std::stoi(http.Url().substr(http.Url().rfind(':') + 1));
    ASSERT_EQ(http.Url(), "https://127.0.0.1:" + std::to_string(port));

    httplib::SSLClient client("127.0.0.1", port);
    client.enable_server_certificate_verification(false);
    client.set_keep_alive(true);
    for (int i = 0; i < 3; ++i) {
        const auto reply = client.Post("/api/kx/getversion");
        ASSERT_TRUE(reply) << i;
        EXPECT_EQ(reply->body, "1.01_0");
    }

    // The start of a handshake record that never comes whole.
    const int stalled = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(stalled, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    send(stalled, "\x16\x03\x01\x02\x00", 5, MSG_NOSIGNAL);
    const auto start = std::chrono::steady_clock::now();
    pollfd ready{.fd = stalled, .events = POLLIN};
    char byte;
    EXPECT_TRUE(poll(&ready, 1, 2000) == 1 && recv(stalled, &byte, 1, 0) <= 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    close(stalled);

    EXPECT_TRUE(client.Post("/api/kx/getversion"));
}

}  // namespace
}  // namespace server
