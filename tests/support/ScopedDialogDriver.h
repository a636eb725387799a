#pragma once

#include "platform/ui/DialogDriver.h"

namespace testsupport {

// A dialog driver installed for its lifetime whose failures fail the running
// test. Assert `pendingScripts()` is empty to check that every expected
// dialog came.
class ScopedDialogDriver : public ui::DialogDriver {
public:
    ScopedDialogDriver();
    ~ScopedDialogDriver() override;

private:
    ui::DialogDriver* m_previous;
};

} // namespace testsupport
