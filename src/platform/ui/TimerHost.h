#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <vector>

namespace ui {

// Numbered timers as windows have them: SetTimer starts timer `id`, or
// restarts it when it is already pending, so that several requests before it
// fires give one call of the handler. A timer repeats until it is killed;
// handlers of one-shot work kill their timer first, or the timer is set with
// oneShot, which kills it before the handler runs. The handler is called from
// the event loop, also inside a modal dialog's loop.
class TimerHost : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int id)>;

    explicit TimerHost(QObject* parent = nullptr);
    explicit TimerHost(Handler handler, QObject* parent = nullptr);
    ~TimerHost() override;

    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // An interval of 1 ms or less fires at the next pass of the event loop.
    void SetTimer(int id, int ms);
    // SetTimer for a timer that is killed before its handler runs.
    void oneShot(int id, int ms);
    // Killing a timer that is not pending does nothing.
    void KillTimer(int id);

    bool isPending(int id) const { return m_timers.count(id) != 0; }
    // Ascending.
    std::vector<int> pendingIds() const;
    // Runs a pending timer's work now, as if it had elapsed; false when the
    // timer is not pending.
    bool fire(int id);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void start(int id, int ms, bool oneShot);
    void elapse(int id);

    struct Timer {
        int qtId;
        bool oneShot;
    };
    std::map<int, Timer> m_timers;
    Handler m_handler;
};

} // namespace ui
