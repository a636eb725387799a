/*
 * Holds the installed prompter without owning it; null selects the Qt one.
 */
#include "platform/ui/Prompter.h"

#include "platform/ui/QtPrompter.h"

namespace ui {

namespace {
Prompter* g_installed = nullptr;
} // namespace

Prompter& prompter() {
    return g_installed ? *g_installed : qtPrompter();
}

void setPrompter(Prompter* prompter) {
    g_installed = prompter;
}

} // namespace ui
