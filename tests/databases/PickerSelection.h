#pragma once

#include <string>

#include <QApplication>
#include <gtest/gtest.h>

#include "app/materials/CMaterialListPicker.h"
#include "platform/ui/CListCtrl.h"

namespace testsupport {

// Waits for the picker's timer fill, then selects the rows of `code` alone.
inline void selectCode(CMaterialListPicker& picker, const std::string& code) {
    for (int i = 0; i < 100 && !picker.isFilled(); ++i)
        QApplication::processEvents();
    ASSERT_TRUE(picker.isFilled());
    ui::CListCtrl& list = *picker.list();
    list.clearSelection();
    for (int r = 0; r < list.rowCount(); ++r)
        if (list.itemText(r, CMaterialListPicker::kColCode) == code)
            list.selectRow(r);
}

} // namespace testsupport
