/*
 * Keeps the address of the prompter it replaces, so nested scopes must end in reverse order.
 */
#include "support/ScopedPrompter.h"

namespace testsupport {

ScopedPrompter::ScopedPrompter(ui::Prompter& prompter) : m_previous(&ui::prompter()) {
    ui::setPrompter(&prompter);
}

ScopedPrompter::~ScopedPrompter() {
    ui::setPrompter(m_previous);
}

} // namespace testsupport
