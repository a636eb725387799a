#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/dialogs/CCompanyInfoDlg.h"
#include "app/dialogs/CNotesDlg.h"
#include "app/dialogs/CReferenceDlg.h"
#include "app/materials/CAddAdditionalMaterialDlg.h"
#include "app/materials/CExternalMaterialDlg.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "databases/CCustDBDlg.h"
#include "databases/CSystemNameDlg.h"
#include "databases/CViewCustomerDlg.h"
#include "designer/dialogs/CDoorOrderSheet.h"
#include "designer/dialogs/CDoorSelectDlg.h"
#include "designer/dialogs/CT9QADlg.h"
#include "designer/dialogs/CUValueDlg.h"
#include "orders/CAddNotesDlg.h"
#include "orders/CLoadOrderDlg.h"
#include "orders/CNewOrderDlg.h"
#include "records/CDoorOrderObject.h"
#include "records/COrderDoc.h"
#include "records/COrderObject.h"
#include "records/CT9Object.h"
#include "reports/common/CReportParameterDlg.h"
#include "reports/glass/CCustTypeReportParamDlg.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// The smallest screen the program is used on, and what its window frame
// takes of it: the title bar and the borders.
constexpr QSize kScreen(1024, 768);
constexpr QSize kWindowFrame(8, 32);

// Every dialog of the program, opened as its command opens it, fits the
// screen with its frame: long lists scroll instead of widening the dialog.
TEST(DialogSizeTest, EveryDialogFitsA1024By768Screen) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    MainFrameOptions options;
    options.dataFolder = tmp.path().toStdString() + "/data";
    options.lockPath = tmp.path().toStdString() + "/lock";
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    testsupport::expectFirstStart(prompter, driver, options.dataFolder);
    auto frame = std::make_unique<CMainFrame>(options);
    ASSERT_TRUE(frame->OnCreate());
    DocumentSet& docs = frame->docs();
    COrderObject order;
    // The order list opens only on orders; one whose texts are long.
    auto listed = std::make_unique<COrderObject>();
    listed->m_strCustomer = std::string(200, 'C');
    listed->m_strReference = std::string(200, 'R');
    docs.m_pOrderDoc->m_oOrderMap.SetAt("1", std::move(listed));

    const QSize room = kScreen - kWindowFrame;
    std::vector<std::unique_ptr<ui::CDialog>> dialogs;
    dialogs.push_back(std::make_unique<CAboutDlg>("03-Feb-2024"));
    dialogs.push_back(std::make_unique<CCompanyInfoDlg>());
    dialogs.push_back(std::make_unique<CNotesDlg>());
    dialogs.push_back(std::make_unique<CReferenceDlg>());
    auto additional = std::make_unique<CAddAdditionalMaterialDlg>(docs);
    additional->m_pOrder = &order;
    dialogs.push_back(std::move(additional));
    dialogs.push_back(std::make_unique<CExternalMaterialDlg>(docs, order));
    dialogs.push_back(std::make_unique<CNewOrderDlg>(docs));
    dialogs.push_back(std::make_unique<CAddNotesDlg>(docs));
    dialogs.push_back(std::make_unique<CLoadOrderDlg>(docs, frame->kernel(), CLoadOrderDlg::Mode::Load));
    dialogs.push_back(std::make_unique<CLoadOrderDlg>(docs, frame->kernel(), CLoadOrderDlg::Mode::Delete));
    dialogs.push_back(std::make_unique<CCustDBDlg>());
    dialogs.push_back(std::make_unique<CSystemNameDlg>(frame->lookups()));
    dialogs.push_back(std::make_unique<CViewCustomerDlg>(docs));
    auto parameters = std::make_unique<CReportParameterDlg>(docs);
    parameters->m_pOrder = &order;
    dialogs.push_back(std::move(parameters));
    dialogs.push_back(std::make_unique<CCustTypeReportParamDlg>(docs));
    for (const char* kind : {"MATINLEN", "MATINPIECE", "FG"}) {
        auto answer = std::make_unique<CT9QADlg>();
        answer->m_strKind = kind;
        answer->m_strQuestion = "A question of some length for the caption";
        dialogs.push_back(std::move(answer));
    }

    CT9Object design;
    design.m_nPaneCount = 1;
    CDoorOrderObject door;
    door.m_nDoorStyle = 13;
    dialogs.push_back(std::make_unique<CDoorSelectDlg>(docs, frame->lookups(), design, 0, "Door"));
    dialogs.push_back(std::make_unique<CDoorOrderSheet>(
        docs, frame->lookups(), door, designer::DoorPaneValues{}, "Door", "Door Order Parameter Dialog"));
    dialogs.push_back(std::make_unique<CUValueDlg>(design, designer::UValueInputs{}));
    prompter.expectMessageStartingWith("\n\nArea of Frame");

    for (const auto& dialog : dialogs) {
        const std::string name = dialog->dialogClassName();
        driver.expect(name, [&room, name](ui::CDialog& d) {
            const QSize size = d.frameGeometry().size();
            EXPECT_LE(size.width(), room.width()) << name;
            EXPECT_LE(size.height(), room.height()) << name;
            // What the layout cannot go below, whatever the window manager does.
            EXPECT_LE(d.minimumSizeHint().width(), room.width()) << name;
            EXPECT_LE(d.minimumSizeHint().height(), room.height()) << name;
            d.QDialog::done(ui::IDCANCEL);
        });
        dialog->DoModal();
    }
    EXPECT_TRUE(driver.pendingScripts().empty());
    dialogs.clear();
    docs.setNoSave();
    frame.reset();
    prompter.verifyAllConsumed();
}

} // namespace
