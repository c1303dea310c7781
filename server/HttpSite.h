#pragma once

#include <atomic>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/GameApi.h"

namespace server {

// What the connections of one server share: its endpoints, its workers and the list of connections
// that are open, so that a stop reaches each of them. Usable from any thread.
class HttpSite {
public:
    // An open connection as the site sees it.
    class Session {
    public:
        virtual ~Session() = default;
        // From any thread: closes the connection now unless a request of it has been read, and then
        // after the reply to that request.
        virtual void Stop() = 0;
    };

    HttpSite(std::chrono::milliseconds headTimeout, const std::vector<Endpoint>& endpoints,
             std::size_t maxSessions);
    ~HttpSite();

    // Requests: the endpoint of a path, or null.
    const Endpoint* Find(std::string_view path) const;
    std::chrono::milliseconds HeadTimeout() const { return headTimeout_; }
    // Runs an endpoint's handler off the threads that read and write connections.
    void Work(const Endpoint& endpoint, std::function<void()> task);

    // Connections. Enter gives the key that Leave takes.
    bool HasRoom() const;
    std::uint64_t Enter(std::weak_ptr<Session> session);
    void Leave(std::uint64_t key);
    // Called, on the thread of the last Leave, whenever a connection closes while the site was full.
    void OnRoom(std::function<void()> call);

    // Stopping: no connection is taken from then on, and each open one is told to stop.
    void StopAll();
    bool IsStopping() const;
    // Whether every connection closed before the deadline.
    bool AwaitAllClosed(std::chrono::steady_clock::time_point deadline);
    // Waits for the handlers that are running; those still queued are dropped unanswered.
    void JoinWorkers();

private:
    const std::chrono::milliseconds headTimeout_;
    const std::size_t maxSessions_;
    std::unordered_map<std::string, Endpoint> endpoints_;
    boost::asio::thread_pool workers_;
    boost::asio::thread_pool hashers_;  // for the endpoints that hash passwords
    std::atomic<bool> dropping_ = false;  // queued handlers are not run

    mutable std::mutex mutex_;
    std::condition_variable allClosed_;
    std::unordered_map<std::uint64_t, std::weak_ptr<Session>> sessions_;
    std::uint64_t nextKey_ = 0;
    bool stopping_ = false;
    bool wasFull_ = false;
    std::function<void()> onRoom_;
};

}  // namespace server
