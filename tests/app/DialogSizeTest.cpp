/*
 * Opens the dialogs one after another on a main frame started in a temporary folder, and checks
 * that their sizes leave room for a window frame on the smallest screen. The test first starts the
 * frame and prepares orders with long texts, then collects the dialogs in one vector. In the loop
 * at the end, a driver script measures and closes each dialog while DoModal runs it. The dialogs
 * use the frame's documents, lookups and kernel, so they are destroyed before the frame.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/dialogs/CCompanyInfoDlg.h"
#include "app/dialogs/CLogonIdDlg.h"
#include "app/dialogs/CNotesDlg.h"
#include "app/dialogs/CReferenceDlg.h"
#include "app/dialogs/CSwitchOrderPathDlg.h"
#include "app/materials/CAddAdditionalMaterialDlg.h"
#include "app/materials/CExternalMaterialDlg.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "databases/CBalanceRuleDlg.h"
#include "databases/CCustDBDlg.h"
#include "databases/CMaterialReplaceDlg.h"
#include "databases/CNotesRuleDlg.h"
#include "databases/CSystemNameDlg.h"
#include "databases/CGlassAttachmentRuleDlg.h"
#include "databases/CLengthAdjOnLenRuleCategoryDlg.h"
#include "databases/CLengthRuleCategoryDlg.h"
#include "databases/CRuleCategoryDlg.h"
#include "databases/CStyleLengthRuleCategoryDlg.h"
#include "databases/CViewCustomerDlg.h"
#include "databases/CViewGlassRulesListDlg.h"
#include "databases/CViewLenAdjOnLengthRulesDlg.h"
#include "databases/CViewLengthRulesDlg.h"
#include "databases/CViewRulesListDlg.h"
#include "databases/CViewStyleLengthRulesListDlg.h"
#include "designer/dialogs/CAddFromLibraryDlg2.h"
#include "designer/dialogs/CCreateDesignDlg.h"
#include "designer/dialogs/CGenParamDlg.h"
#include "designer/dialogs/CSaveLibraryDlg.h"
#include "designer/dialogs/CCashmentCheckDlg.h"
#include "designer/dialogs/CCashmentGrid.h"
#include "designer/dialogs/CT9QADlg.h"
#include "designer/dialogs/CViewLibraryDlg.h"
#include "orders/CAddNotesDlg.h"
#include "orders/CLoadOrderDlg.h"
#include "orders/CNewOrderDlg.h"
#include "orders/CViewOrderDlg.h"
#include "orders/sheets/ProductItemBinding.h"
#include "orders/sheets/ProductOrderSheet.h"
#include "orders/sheets/ProductStylePicker.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/COrderDoc.h"
#include "records/COrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CGlassRuleCategoryObject.h"
#include "records/CLenAdjRuleCatgObject.h"
#include "records/CMatRuleCategoryObject.h"
#include "records/CRuleCategoryObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CVerSldrOrderObject.h"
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
#include "systems/browser/CLabourPxUpdateExtDlg.h"
#include "systems/browser/CViewSystemSheet.h"

namespace {

// The smallest screen the program is used on, and what its window frame
// takes of it: the title bar and the borders.
constexpr QSize kScreen(1024, 768);
constexpr QSize kWindowFrame(8, 32);

// Every dialog of the program, opened as its command opens it, fits the
// screen with its frame: long lists scroll instead of widening the dialog.
TEST(DialogSizeTest, EveryDialogFitsA1024By768Screen) {
    // Declared before the frame, so the folder with the data and the lock file is removed only
    // after the frame is gone.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    MainFrameOptions options;
    options.dataFolder = tmp.path().toStdString() + "/data";
    options.lockPath = tmp.path().toStdString() + "/lock";
    // Must be declared before installPrompter, which refers to it: locals are destroyed in reverse
    // order, so the prompter outlasts its installation.
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    // The answers for a first start have to be in place before the frame is built and OnCreate
    // runs, because nobody is there to answer a prompt.
    testsupport::expectFirstStart(prompter, driver, options.dataFolder);
    // Held by pointer so that the test can destroy the frame at a chosen moment, ahead of the
    // final check of the prompter.
    auto frame = std::make_unique<CMainFrame>(options);
    ASSERT_TRUE(frame->OnCreate());
    DocumentSet& docs = frame->docs();
    // Some dialogs below get the address of this order, so it is declared before the vector that
    // owns them and outlives it.
    COrderObject order;
    // The order list opens only on orders; one whose texts are long.
    auto listed = std::make_unique<COrderObject>();
    // With 1016 pixels to spare, 200 characters are too wide as soon as they average more than
    // about 5 pixels each, so a column or label that grows with its text shows up as a failure.
    listed->m_strCustomer = std::string(200, 'C');
    listed->m_strReference = std::string(200, 'R');
    // The map takes the order over, and listed is empty afterwards. The key must equal the current
    // order number set next, or that number would name no order.
    docs.m_pOrderDoc->m_oOrderMap.SetAt("1", std::move(listed));
    docs.m_pOrderDoc->m_strCurrentOrderNo = "1";

    // What is left for a dialog: 1024 - 8 = 1016 wide and 768 - 32 = 736 high.
    const QSize room = kScreen - kWindowFrame;
    std::vector<std::unique_ptr<ui::CDialog>> dialogs;
    dialogs.push_back(std::make_unique<CAboutDlg>("03-Feb-2024"));
    dialogs.push_back(std::make_unique<CCompanyInfoDlg>());
    dialogs.push_back(std::make_unique<CNotesDlg>());
    dialogs.push_back(std::make_unique<CReferenceDlg>());
    // Kept in a variable of its own first, because the order is set through a member and the
    // vector's base pointer does not give access to it.
    auto additional = std::make_unique<CAddAdditionalMaterialDlg>(docs);
    additional->m_pOrder = &order;
    dialogs.push_back(std::move(additional));
    dialogs.push_back(std::make_unique<CExternalMaterialDlg>(docs, order));
    dialogs.push_back(std::make_unique<CNewOrderDlg>(docs));
    dialogs.push_back(std::make_unique<CAddNotesDlg>(docs));
    // The same class goes in twice, once for each mode. That works with scripts found by class
    // name because the loop registers a script just before it runs the dialog.
    dialogs.push_back(std::make_unique<CLoadOrderDlg>(docs, frame->kernel(), CLoadOrderDlg::Mode::Load));
    dialogs.push_back(std::make_unique<CLoadOrderDlg>(docs, frame->kernel(), CLoadOrderDlg::Mode::Delete));
    dialogs.push_back(std::make_unique<CCustDBDlg>());
    dialogs.push_back(std::make_unique<CSystemNameDlg>(frame->lookups()));
    dialogs.push_back(std::make_unique<CViewCustomerDlg>(docs));
    dialogs.push_back(std::make_unique<CViewRulesListDlg>(docs, frame->lookups()));
    CRuleCategoryObject ruleCategory;
    dialogs.push_back(std::make_unique<CRuleCategoryDlg>(docs, ruleCategory));
    dialogs.push_back(std::make_unique<CMaterialReplaceDlg>(docs));
    dialogs.push_back(std::make_unique<CBalanceRuleDlg>(docs));
    dialogs.push_back(std::make_unique<CNotesRuleDlg>(docs));
    dialogs.push_back(std::make_unique<CViewLengthRulesDlg>(docs));
    dialogs.push_back(std::make_unique<CLengthRuleCategoryDlg>(docs, ruleCategory));
    dialogs.push_back(std::make_unique<CViewLenAdjOnLengthRulesDlg>(docs, frame->lookups()));
    CLenAdjRuleCatgObject lenAdjCategory;
    dialogs.push_back(std::make_unique<CLengthAdjOnLenRuleCategoryDlg>(docs, lenAdjCategory, true));
    dialogs.push_back(std::make_unique<CViewGlassRulesListDlg>(docs));
    CGlassRuleCategoryObject glassCategory;
    dialogs.push_back(std::make_unique<CGlassAttachmentRuleDlg>(docs, glassCategory));
    dialogs.push_back(std::make_unique<CViewStyleLengthRulesListDlg>(docs, frame->lookups()));
    CMatRuleCategoryObject styleLengthCategory;
    dialogs.push_back(std::make_unique<CStyleLengthRuleCategoryDlg>(docs, styleLengthCategory));
    auto parameters = std::make_unique<CReportParameterDlg>(docs);
    parameters->m_pOrder = &order;
    dialogs.push_back(std::move(parameters));
    dialogs.push_back(std::make_unique<CCustTypeReportParamDlg>(docs));
    dialogs.push_back(std::make_unique<CLogonIdDlg>());
    dialogs.push_back(std::make_unique<CSwitchOrderPathDlg>());
    dialogs.push_back(std::make_unique<CViewOrderDlg>(docs, frame->lookups(), frame->kernel()));
    dialogs.push_back(std::make_unique<CViewLibraryDlg>(docs, true));
    dialogs.push_back(std::make_unique<CCreateDesignDlg>(docs));
    dialogs.push_back(std::make_unique<CGenParamDlg>());
    dialogs.push_back(std::make_unique<CAddFromLibraryDlg2>(*docs.m_pLibraryDoc, docs.m_strLibraryPath));
    auto save = std::make_unique<CSaveLibraryDlg>(*docs.m_pLibraryDoc, docs.m_strLibraryPath);
    save->m_strSection = "01";
    save->m_strNumber = "001";
    dialogs.push_back(std::move(save));
    dialogs.push_back(std::make_unique<CCashmentCheckDlg>());
    dialogs.push_back(std::make_unique<CCashmentGrid>());
    for (const char* kind : {"MATINLEN", "MATINPIECE", "FG"}) {
        auto answer = std::make_unique<CT9QADlg>();
        answer->m_strKind = kind;
        answer->m_strQuestion = "A question of some length for the caption";
        dialogs.push_back(std::move(answer));
    }
    // The item sheets, with the longest title an order gives them, and the
    // style pickers.
    CPatioOrderObject patio;
    patio.m_strStyleCode = "4-DSSD";
    CSecGlzOrderObject secGlz;
    secGlz.m_strStyleCode = "50SSFSS";
    CVerSldrOrderObject verSldr;
    CFoldingDoorOrderObject foldingDoor;
    foldingDoor.m_strStyleCode = "633MS";
    // The title comes to 35 + 200 + 21 + 200 = 456 characters, so a sheet that widened to fit its
    // title would fail.
    const orders::ItemSheetContext sheetContext{
        docs, frame->lookups(), frame->kernel(),
        "Design - Order No : 1 - Customer : " + std::string(200, 'C') +
            " - Order Reference : " + std::string(200, 'R')};
    // A generic lambda, since the four item records have unrelated types. It takes them by
    // reference, and they are declared outside it so that they still exist when the sheets run.
    const auto addSheet = [&](orders::ItemProduct product, auto& item) {
        dialogs.push_back(std::make_unique<orders::ProductOrderSheet>(
            orders::ItemSheetTable::of(product),
            orders::ProductItemBinding::make(item, docs.m_pSystemDoc.get(), frame->kernel()), sheetContext));
    };
    addSheet(orders::ItemProduct::Patio, patio);
    addSheet(orders::ItemProduct::SecGlz, secGlz);
    addSheet(orders::ItemProduct::VerSldr, verSldr);
    addSheet(orders::ItemProduct::FoldingDoor, foldingDoor);
    // Three products and not four: VerSldr gets a sheet above but no picker here.
    for (const auto product :
         {orders::ItemProduct::FoldingDoor, orders::ItemProduct::Patio, orders::ItemProduct::SecGlz})
        dialogs.push_back(std::make_unique<orders::ProductStylePicker>(product, docs, frame->kernel()));

    CT9Object design;
    design.m_nPaneCount = 1;
    CDoorOrderObject door;
    door.m_nDoorStyle = 13;
    dialogs.push_back(std::make_unique<CDoorSelectDlg>(docs, frame->lookups(), design, 0, "Door"));
    dialogs.push_back(std::make_unique<CDoorOrderSheet>(
        docs, frame->lookups(), door, designer::DoorPaneValues{}, "Door", "Door Order Parameter Dialog"));
    // The system browser and its labour dialog with the most rows.
    dialogs.push_back(std::make_unique<CViewSystemSheet>(docs, frame->lookups()));
    // The dialog's default mode is 1, which has eleven rows; the other modes have between three
    // and eight, so they need no run of their own.
    dialogs.push_back(std::make_unique<CLabourPxUpdateExtDlg>());
    dialogs.push_back(std::make_unique<CUValueDlg>(design, designer::UValueInputs{}));
    // Queued before the loop because the message comes up while the dialogs run; verifyAllConsumed
    // at the end checks that it did.
    prompter.expectMessageStartingWith("\n\nArea of Frame");

    for (const auto& dialog : dialogs) {
        const std::string name = dialog->dialogClassName();
        // The script has to be registered before DoModal, which returns only when the dialog is
        // closed. The name is captured by value and is added to the failure texts, as it is the
        // only hint to which dialog was too large.
        driver.expect(name, [&room, name](ui::CDialog& d) {
            // Measured inside the script, when the dialog is running and has its real layout. The
            // checks are EXPECT and not ASSERT: an ASSERT that failed would return from the script
            // before done is called and leave the dialog open.
            const QSize size = d.frameGeometry().size();
            EXPECT_LE(size.width(), room.width()) << name;
            EXPECT_LE(size.height(), room.height()) << name;
            // What the layout cannot go below, whatever the window manager does.
            EXPECT_LE(d.minimumSizeHint().width(), room.width()) << name;
            EXPECT_LE(d.minimumSizeHint().height(), room.height()) << name;
            // The qualified name calls QDialog's own done and passes by any override, so closing
            // does not depend on what the dialog makes of its empty fields.
            d.QDialog::done(ui::IDCANCEL);
        });
        dialog->DoModal();
    }
    // A script still pending here would mean that a dialog never ran and so was never measured.
    EXPECT_TRUE(driver.pendingScripts().empty());
    // The order of the next steps matters. The dialogs go while the frame's documents still exist,
    // and setNoSave comes before the reset because docs refers into the frame and dangles after
    // it.
    dialogs.clear();
    docs.setNoSave();
    frame.reset();
    // Comes after the frame is destroyed, so that prompts raised during its shutdown are counted
    // too.
    prompter.verifyAllConsumed();
}

} // namespace
