#pragma once

#include <functional>
#include <string>
#include <utility>

namespace kernel {

// Where the kernel's problem messages go. The kernel opens no window: the
// main frame sets a hook that shows each text to the user; without a hook
// the texts are kept here for the caller to read.
class KernelMessages {
public:
    using Hook = std::function<void(const std::string&)>;

    // An empty hook goes back to keeping the texts.
    void setHook(Hook hook) { m_hook = std::move(hook); }
    void show(const std::string& text);

    // Every text shown while no hook was set, each followed by a newline.
    const std::string& collected() const { return m_collected; }
    void clearCollected() { m_collected.clear(); }

private:
    Hook m_hook;
    std::string m_collected;
};

} // namespace kernel
