/*
 * Keeps connections that are between requests on one polling thread, which scans incoming bytes
 * for a complete request head. Other threads hand connections over by appending to arrivals_ under
 * mutex_ and writing to the eventfd; the polling thread swaps that list out and is alone in
 * touching guests_. A guest goes from idle to sending a head, then either leaves through dispatch_
 * or is refused and lingers until it closes, uses up its byte allowance or reaches its deadline. A
 * null connection pointer marks a guest as finished, and such guests are erased after the loops
 * that may have emptied them.
 */
#include "server/Reception.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "server/GameApi.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Read in slices, so that one busy client cannot starve the others.
constexpr std::size_t kSliceBytes = 16 * 1024;

constexpr int kRequestTimeout = 408;
constexpr int kPayloadTooLarge = 413;
constexpr int kUnsupportedMediaType = 415;
constexpr int kHeadersTooLarge = 431;

std::string RefusalText(int status) {
    const char* reason = status == kRequestTimeout         ? "Request Timeout"
                         : status == kPayloadTooLarge      ? "Payload Too Large"
                         : status == kUnsupportedMediaType ? "Unsupported Media Type"
                                                           : "Request Header Fields Too Large";
    const std::string body = kRefused;
    return "HTTP/1.1 " + std::to_string(status) + ' ' + reason + "\r\nContent-Type: " + kReplyType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

Reception::Reception(std::chrono::milliseconds headTimeout, std::size_t maxBodyBytes, Dispatch dispatch)
    : headTimeout_(headTimeout),
      maxBodyBytes_(maxBodyBytes),
      dispatch_(std::move(dispatch)),
      wake_(eventfd(0, EFD_NONBLOCK)) {
    // Checked before the thread starts, so a throw here leaves no thread to join.
    if (wake_ < 0) throw std::runtime_error("cannot create an eventfd");
    thread_ = std::thread(&Reception::Run, this);
}

Reception::~Reception() {
    // Joins the thread first, so that it never polls a descriptor that has been closed.
    Stop();
    close(wake_);
}

void Reception::Admit(std::shared_ptr<Connection> connection) {
    Add({std::move(connection)});
}

void Reception::Return(std::shared_ptr<Connection> connection) {
    Add({std::move(connection), Arrived::Answered});
}

void Reception::Dismiss(std::shared_ptr<Connection> connection) {
    Add({std::move(connection), Arrived::Dismissed});
}

void Reception::Add(Arrival arrival) {
    {
        const std::scoped_lock lock(mutex_);
        // Shares the lock with the clearing in Stop, so nothing can enter the list after it was
        // emptied.
        if (stopping_) return;
        arrivals_.push_back(std::move(arrival));
    }
    Wake();
}

void Reception::Stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        arrivals_.clear();
    }
    Wake();
    if (thread_.joinable()) thread_.join();
}

void Reception::Run() {
    std::vector<pollfd> ready;
    for (;;) {
        TakeArrivals(Clock::now());
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_) break;
        }
        // Slot 0 is the eventfd and slot i + 1 belongs to guests_[i], so guests_ must keep its
        // size and order until the loop below is done.
        ready.assign(1, {.fd = wake_, .events = POLLIN});
        for (const Guest& guest : guests_) {
            const short events = guest.connection->WantsWrite() ? POLLOUT : POLLIN;
            ready.push_back({.fd = guest.connection->socket(), .events = events});
        }
        poll(ready.data(), ready.size(), PollTimeoutMs(Clock::now()));

        const auto now = Clock::now();
        if (ready[0].revents != 0) {
            eventfd_t ignored;
            // An arrival whose wake is consumed here is already in arrivals_, because Add pushes
            // before it wakes, so the next TakeArrivals finds it.
            eventfd_read(wake_, &ignored);
        }
        for (std::size_t i = 0; i + 1 < ready.size(); ++i) {
            Guest& guest = guests_[i];
            // Bytes that the TLS layer has already taken off the socket do not make it readable
            // again, so poll alone would miss them.
            if (ready[i + 1].revents != 0 || guest.connection->HasPendingTls()) Receive(guest, now);
            // Receive may have given the connection away, hence the null test. It may also have
            // set a new deadline, so a first byte that arrives just as the idle time ends still
            // counts.
            if (guest.connection && now >= guest.deadline) Expire(guest, now);
        }
        std::erase_if(guests_, [](const Guest& guest) { return !guest.connection; });
    }
    guests_.clear();
}

void Reception::TakeArrivals(Clock::time_point now) {
    std::vector<Arrival> arrived;
    {
        const std::scoped_lock lock(mutex_);
        // Swapping keeps the lock short and lets dispatch_ run without mutex_ held.
        arrived.swap(arrivals_);
    }
    for (auto& [connection, as] : arrived) {
        Guest& guest = guests_.emplace_back(Guest{.connection = std::move(connection)});
        guest.deadline = now + (as == Arrived::New ? kFirstRequestTimeout : kIdleTimeout);
        if (as == Arrived::Dismissed) {
            // How much of the body is left is not known.
            Linger(guest, now, kLingerBodyBytes);
        } else if (!guest.connection->Received().empty()) {
            // A client may have sent its next request along with the last one.
            guest.phase = Phase::Head;
            guest.deadline = now + headTimeout_;
            // These bytes are off the socket already and would not wake poll, so a complete
            // request would sit here until its deadline if it were not scanned now.
            Examine(guest, now);
        }
    }
    // Run and PollTimeoutMs dereference the connection of every guest, so those just dispatched
    // must go first.
    std::erase_if(guests_, [](const Guest& guest) { return !guest.connection; });
}

int Reception::PollTimeoutMs(Clock::time_point now) const {
    // Caps the sleep when there are no guests or their deadlines lie further off.
    auto soonest = now + headTimeout_;
    for (const Guest& guest : guests_) {
        if (guest.connection->HasPendingTls()) return 0;
        soonest = std::min(soonest, guest.deadline);
    }
    // Rounded up, so that a deadline has passed when the poll returns.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - now);
    // A deadline that has passed gives a negative wait, which poll would take as no timeout at
    // all. With 1.2 ms left the result is 2, and with -3 ms it is 0.
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
}

void Reception::Receive(Guest& guest, Clock::time_point now) {
    Connection& connection = *guest.connection;
    if (guest.phase == Phase::Lingering) {
        std::size_t dropped = 0;
        // The limit keeps the subtraction below from wrapping, provided Discard drops no more than
        // it is told. An allowance of 64 KiB is gone after four full slices.
        const auto receipt = connection.Discard(std::min(kSliceBytes, guest.lingerBytes), dropped);
        guest.lingerBytes -= dropped;
        if (receipt == Connection::Receipt::Closed || guest.lingerBytes == 0) guest.connection.reset();
        return;
    }
    // The head's time runs from its first byte; with TLS, from the handshake's.
    if (guest.phase == Phase::Idle) {
        guest.phase = Phase::Head;
        // Set once per head and not renewed by later bytes, so a client that trickles its head
        // still runs out of time.
        guest.deadline = now + headTimeout_;
    }
    switch (connection.ReadAvailable(kSliceBytes)) {
        // Examine may move the connection out of the guest, so `connection` must not be used after
        // it.
        case Connection::Receipt::Progress: Examine(guest, now); break;
        case Connection::Receipt::WouldBlock: break;
        case Connection::Receipt::Closed: guest.connection.reset(); break;
    }
}

void Reception::Examine(Guest& guest, Clock::time_point now) {
    std::string& received = guest.connection->Received();
    switch (guest.head.Scan(received)) {
        case RequestHead::State::Incomplete: return;
        case RequestHead::State::TooLarge: return Refuse(guest, kHeadersTooLarge, now);
        case RequestHead::State::Complete: break;
    }
    const RequestHead& head = guest.head;
    if (const int status = RefusalOf(head)) {
        // The client may still send its body whole before it reads the reply.
        const std::size_t length = head.ContentLength().value_or(0);
        // An announced body of 5 MiB may send 5 MiB + 64 KiB, one of 40 MiB is cut to 32 MiB + 64
        // KiB, and one without a length gets 64 KiB.
        return Refuse(guest, status, now, std::min(length, kLingerBodyBytes) + kLingerBytes);
    }
    PrepareForLibrary(*guest.connection, head);
    // The move leaves the guest's pointer null, which marks it as finished. The head is rewritten
    // before this, as the connection may belong to another thread afterwards.
    dispatch_(std::move(guest.connection));
}

bool Reception::AwaitNextHead(Connection& connection, std::chrono::milliseconds wait) const {
    // A scanner of its own, so this touches no guest and can run on a worker's thread. It scans
    // before it waits, so a request that is already buffered succeeds even with a wait of zero.
    RequestHead head;
    const auto end = Clock::now() + wait;
    for (;;) {
        switch (head.Scan(connection.Received())) {
            case RequestHead::State::Incomplete: break;
            case RequestHead::State::TooLarge: return false;
            case RequestHead::State::Complete:
                // The head stays as received, so Examine comes to the same verdict and sends the
                // refusal once the connection is returned.
                if (RefusalOf(head) != 0) return false;
                PrepareForLibrary(connection, head);
                return true;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0 || !connection.AwaitInput(static_cast<int>(left.count())) ||
            connection.ReadAvailable(kSliceBytes) == Connection::Receipt::Closed) {
            return false;
        }
    }
}

int Reception::RefusalOf(const RequestHead& head) const {
    // The game's client never compresses its posts, and a small one may inflate without end.
    if (head.IsCompressed()) return kUnsupportedMediaType;
    // The library would read all of a body over its cap, however large, only to drop it.
    if (head.ContentLength().value_or(0) > maxBodyBytes_) return kPayloadTooLarge;
    return 0;
}

void Reception::PrepareForLibrary(Connection& connection, const RequestHead& head) {
    std::string& received = connection.Received();
    // Size is the length before the rewrite, so this must run once per scanned head. Body bytes
    // after the head move along unchanged.
    received.replace(0, head.Size(), head.Text(received));
}

void Reception::Expire(Guest& guest, Clock::time_point now) {
    // An idle guest has asked for nothing and a lingering one already has its reply, so neither is
    // sent a 408.
    if (guest.phase == Phase::Head) {
        Refuse(guest, kRequestTimeout, now);
    } else {
        guest.connection.reset();
    }
}

void Reception::Refuse(Guest& guest, int status, Clock::time_point now, std::size_t lingerBytes) {
    guest.connection->WriteNow(RefusalText(status));
    Linger(guest, now, lingerBytes);
}

void Reception::Linger(Guest& guest, Clock::time_point now, std::size_t lingerBytes) {
    // Follows the reply in Refuse, as nothing can be written afterwards. Reading goes on because
    // closing a socket with unread input can reset the connection and lose the reply.
    guest.connection->ShutdownWrite();
    guest.phase = Phase::Lingering;
    guest.deadline = now + kLingerTime;
    guest.lingerBytes = lingerBytes;
}

void Reception::Wake() {
    eventfd_write(wake_, 1);
}

}  // namespace server
