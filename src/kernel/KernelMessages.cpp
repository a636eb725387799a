/*
 * Gives each text to the hook or the collected string, never both.
 */
#include "kernel/KernelMessages.h"

namespace kernel {

void KernelMessages::show(const std::string& text) {
    if (m_hook) {
        m_hook(text);
        return;
    }
    m_collected += text;
    m_collected += '\n';
}

} // namespace kernel
