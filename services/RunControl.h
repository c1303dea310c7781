#pragma once

#include "platform/core/Component.h"
#include "services/ServerReplies.h"

// What the services' panels ask of the battle of "Level". The battle's controller is the one that
// does it; outside that scene there is none. It also keeps today's counted uses, as the server last
// counted them.
class RunControl : public Component, public DailyCounters {
public:
    enum OverType { kWon = 1, kSwitched = 2 };

    static inline Ref<RunControl> Instance;

    // A panel that opens pauses the battle, and its closing resumes it.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Ends the run; the last two arguments choose the next run's mode.
    virtual void GameOver(OverType overtype, int go_dungeons_num, int task_id) = 0;
    // The loading overlay, and the top bar's gold, diamonds and stamina.
    virtual void OpenLoad() = 0;
    virtual void CloseLoad() const = 0;
    virtual void TopRefresh() const = 0;

    void SetCounters(const DailyCounters& counters) { static_cast<DailyCounters&>(*this) = counters; }
};
