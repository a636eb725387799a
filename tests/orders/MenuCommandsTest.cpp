/*
 * Triggers the order commands through the main frame's menu actions and checks the dialogs they
 * open, the orders in memory and the order file on disk. The fixture starts a complete frame on an
 * empty temporary folder, and scripts queued beforehand answer each dialog and prompt as it
 * appears.
 */
#include <filesystem>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "orders/CLoadOrderDlg.h"
#include "orders/CNewOrderDlg.h"
#include "orders/CViewOrderDlg.h"
#include "orders/RegisterOrderCommands.h"
#include "platform/ui/CListCtrl.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// The real main frame on a temporary data folder with the order commands
// registered as the program registers them.
class MenuCommandsTest : public ::testing::Test {
protected:
    // The order counts: the answers for a first start are queued before the frame exists, and the
    // commands are registered before OnCreate runs.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        orders::registerOrderCommands(*frame);
        ASSERT_TRUE(frame->OnCreate());
    }
    void TearDown() override {
        // Set before the frame is destroyed. The reset comes ahead of the two checks, so prompts
        // raised while closing are counted too.
        frame->docs().setNoSave();
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // Declared first and so destroyed last, which keeps the folder in place for as long as the
    // frame may use it.
    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(MenuCommandsTest, OrderCommandsAreEnabledOnceRegistered) {
    for (int id : {CMainFrame::ID_ORDERS_ADDNEWWORKORDER, CMainFrame::ID_ORDERS_LOADWORKORDER,
                   CMainFrame::ID_ORDERS_VIEWWORKORDER, CMainFrame::ID_ORDERS_DELETEWORKORDER})
        EXPECT_TRUE(frame->action(id)->isEnabled()) << id;
    // The counterpart to the loop: a command that was not registered must stay disabled, so the
    // checks above cannot pass just because every action is enabled.
    EXPECT_FALSE(frame->action(CMainFrame::ID_MATERIALDATABASE)->isEnabled()) << "its dialog comes later";
}

TEST_F(MenuCommandsTest, AddNewThenLoadThenDeleteThroughTheMenu) {
    COrderDoc& orders = *frame->docs().m_pOrderDoc;
    // Makes the next number predictable: 41 was used last, so the dialog has to offer 42.
    orders.m_nLastOrderNo = 41;

    // Cancel leaves the counter alone.
    driver.expect("CNewOrderDlg",
                  [](ui::CDialog& d) { static_cast<CNewOrderDlg&>(d).m_pCancelButton->click(); });
    frame->action(CMainFrame::ID_ORDERS_ADDNEWWORKORDER)->trigger();
    // The number is only offered when the dialog opens and is taken on OK; otherwise each cancel
    // would leave a gap.
    EXPECT_EQ(orders.m_nLastOrderNo, 41);
    EXPECT_TRUE(orders.m_oOrderMap.empty());

    driver.expect("CNewOrderDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CNewOrderDlg&>(d);
        EXPECT_EQ(dlg.m_pOrderNoEdit->text(), "42");
        dlg.m_pReferenceEdit->setText("Shop front");
        dlg.m_pOkButton->click();
    });
    // The new order's item list follows; leaving it writes the order file.
    driver.expect("CViewOrderDlg", [](ui::CDialog& d) {
        auto& items = static_cast<CViewOrderDlg&>(d);
        EXPECT_EQ(
            items.windowTitle().toStdString(),
            "View Order Dialog - Order No : 42 - Customer : , Total Items : 0 (Window = 0, Folding Door = 0, "
            "Sec Glazing = 0, Ver Slider = 0, Patio = 0)");
        items.reject();
    });
    frame->action(CMainFrame::ID_ORDERS_ADDNEWWORKORDER)->trigger();
    // The file name is simply appended, so the order path must end in a separator.
    EXPECT_TRUE(std::filesystem::exists(frame->docs().m_strOrderPath + "BrelmOrd.dat"));
    EXPECT_EQ(orders.m_nLastOrderNo, 42);
    ASSERT_NE(orders.m_oOrderMap.Lookup("42"), nullptr);
    EXPECT_EQ(orders.m_oOrderMap.Lookup("42")->m_strReference, "Shop front");
    EXPECT_EQ(orders.m_oOrderMap.Lookup("42")->m_strStatus, "Quotation");
    EXPECT_EQ(orders.m_strCurrentOrderNo, "42");

    // Delete mode through the menu: Yes removes it and no order is current.
    driver.expect("CLoadOrderDlg", [](ui::CDialog& d) {
        auto* list = d.findChild<ui::CListCtrl*>();
        ASSERT_NE(list, nullptr);
        // Order 42 is the only one, so it is in the first row.
        list->selectRow(0);
        static_cast<CLoadOrderDlg&>(d).OnOK();
    });
    prompter.expectYesNo("Are you sure you want to delete the order ??", true);
    frame->action(CMainFrame::ID_ORDERS_DELETEWORKORDER)->trigger();
    EXPECT_TRUE(orders.m_oOrderMap.empty());
    EXPECT_EQ(orders.m_strCurrentOrderNo, "");

    // With no order left, Load says so.
    prompter.expectMessage("No Orders Present.!!");
    frame->action(CMainFrame::ID_ORDERS_LOADWORKORDER)->trigger();
}
