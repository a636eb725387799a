#include "platform/ui/TimerHost.h"

#include <QTimerEvent>
#include <algorithm>

namespace ui {

TimerHost::TimerHost(QObject* parent) : QObject(parent) {}

TimerHost::TimerHost(Handler handler, QObject* parent) : QObject(parent), m_handler(std::move(handler)) {}

TimerHost::~TimerHost() = default;

void TimerHost::SetTimer(int id, int ms) {
    start(id, ms, false);
}

void TimerHost::oneShot(int id, int ms) {
    start(id, ms, true);
}

void TimerHost::start(int id, int ms, bool oneShot) {
    KillTimer(id);
    // The shortest timers (1 ms) mean "once the current command is back in
    // the event loop"; windows never fired them sooner than its timer
    // resolution anyway. A zero-interval timer says exactly that and does not
    // depend on the wall clock.
    m_timers[id] = Timer{startTimer(ms <= 1 ? 0 : ms), oneShot};
}

void TimerHost::KillTimer(int id) {
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    killTimer(it->second.qtId);
    m_timers.erase(it);
}

std::vector<int> TimerHost::pendingIds() const {
    std::vector<int> ids;
    ids.reserve(m_timers.size());
    for (const auto& [id, timer] : m_timers)
        ids.push_back(id);
    return ids;
}

bool TimerHost::fire(int id) {
    if (!isPending(id))
        return false;
    elapse(id);
    return true;
}

void TimerHost::timerEvent(QTimerEvent* event) {
    const auto it = std::find_if(m_timers.begin(), m_timers.end(),
                                 [&](const auto& entry) { return entry.second.qtId == event->timerId(); });
    if (it == m_timers.end()) {
        QObject::timerEvent(event);
        return;
    }
    elapse(it->first);
}

void TimerHost::elapse(int id) {
    if (m_timers.at(id).oneShot)
        KillTimer(id);
    // The handler may delete this host (a start-up check that closes the main
    // frame), so it runs from a copy and nothing touches the host afterwards.
    if (Handler handler = m_handler)
        handler(id);
}

} // namespace ui
