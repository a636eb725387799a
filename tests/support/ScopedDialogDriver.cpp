/*
 * Makes itself the current dialog driver, reports its failures through gtest, and reinstates the
 * earlier driver on destruction.
 */
#include "support/ScopedDialogDriver.h"

#include <gtest/gtest.h>

namespace testsupport {

ScopedDialogDriver::ScopedDialogDriver() : m_previous(ui::DialogDriver::current()) {
    setOnFailure([](const std::string& what) { ADD_FAILURE() << what; });
    ui::DialogDriver::install(this);
}

ScopedDialogDriver::~ScopedDialogDriver() {
    ui::DialogDriver::install(m_previous);
}

} // namespace testsupport
