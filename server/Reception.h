#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/Connection.h"
#include "server/RequestHead.h"

namespace server {

// The type of every reply.
constexpr char kReplyType[] = "text/plain; charset=utf-8";

// Holds the connections that are between requests or still sending a request's head, on one thread,
// so that slow or silent clients hold no worker. A complete head goes to `dispatch`; a head that takes
// too long or grows too large, or a body too large or compressed, is refused here.
class Reception {
public:
    using Clock = std::chrono::steady_clock;
    using Dispatch = std::function<void(std::shared_ptr<Connection>)>;

    // How long a connection may wait for its next request.
    static constexpr auto kIdleTimeout = std::chrono::seconds(2);
    // How long a new connection may wait for its first: a client may connect at the start of a long
    // frame and send only at its end. A silent connection holds no worker meanwhile.
    static constexpr auto kFirstRequestTimeout = std::chrono::seconds(10);
    // A refused client gets this long, and this much more to send, to read its reply before the
    // connection is closed under it; a body it has announced may be sent whole up to a larger bound.
    static constexpr auto kLingerTime = std::chrono::seconds(1);
    static constexpr std::size_t kLingerBytes = 64 * 1024;
    static constexpr std::size_t kLingerBodyBytes = 32 << 20;

    // A head must arrive within `headTimeout` of its first byte.
    Reception(std::chrono::milliseconds headTimeout, std::size_t maxBodyBytes, Dispatch dispatch);
    ~Reception();

    // From any thread. The reception closes the connection when it is stopping.
    void Admit(std::shared_ptr<Connection> connection);
    // For a worker that has answered a connection's request: it waits here for the next one.
    void Return(std::shared_ptr<Connection> connection);
    // For a connection whose reply has been written but whose request was not read to its end: closes
    // it once the client has had the time to read the reply, as for a refusal here.
    void Dismiss(std::shared_ptr<Connection> connection);
    // For a worker that has just answered: whether the connection's next head arrives whole within
    // `wait` and may be answered. What it reads stays on the connection for its admission otherwise.
    bool AwaitNextHead(Connection& connection, std::chrono::milliseconds wait) const;
    // Closes every connection it holds, and from then on each one it is given. Not from its own thread.
    void Stop();

private:
    enum class Phase { Idle, Head, Lingering };
    struct Guest {
        std::shared_ptr<Connection> connection;
        Phase phase = Phase::Idle;
        Clock::time_point deadline;
        RequestHead head;
        std::size_t lingerBytes = 0;  // what a refused guest may still send
    };

    void Run();
    void TakeArrivals(Clock::time_point now);
    int PollTimeoutMs(Clock::time_point now) const;
    // Each leaves the guest without its connection when it is done with it.
    void Receive(Guest& guest, Clock::time_point now);
    void Examine(Guest& guest, Clock::time_point now);
    void Expire(Guest& guest, Clock::time_point now);
    void Refuse(Guest& guest, int status, Clock::time_point now, std::size_t lingerBytes = kLingerBytes);
    void Linger(Guest& guest, Clock::time_point now, std::size_t lingerBytes);
    void Wake();
    // The status of a refusal for a complete head, or 0.
    int RefusalOf(const RequestHead& head) const;
    // A head that may be answered, as the library is to read it, and the bytes after it.
    static void PrepareForLibrary(Connection& connection, const RequestHead& head);

    const std::chrono::milliseconds headTimeout_;
    const std::size_t maxBodyBytes_;
    const Dispatch dispatch_;
    const int wake_;  // an eventfd

    std::mutex mutex_;
    enum class Arrived { New, Answered, Dismissed };
    struct Arrival {
        std::shared_ptr<Connection> connection;
        Arrived as = Arrived::New;
    };
    void Add(Arrival arrival);

    std::vector<Arrival> arrivals_;
    bool stopping_ = false;

    std::vector<Guest> guests_;  // the thread's own
    std::thread thread_;         // last, so that it starts when the rest is ready
};

}  // namespace server
