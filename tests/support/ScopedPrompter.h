#pragma once

#include "platform/ui/Prompter.h"

namespace testsupport {

// Installs a prompter for its lifetime and puts the previous one back.
class ScopedPrompter {
public:
    explicit ScopedPrompter(ui::Prompter& prompter);
    ~ScopedPrompter();
    ScopedPrompter(const ScopedPrompter&) = delete;
    ScopedPrompter& operator=(const ScopedPrompter&) = delete;

private:
    ui::Prompter* m_previous;
};

} // namespace testsupport
