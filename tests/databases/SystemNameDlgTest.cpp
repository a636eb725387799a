/*
 * Drives the dialog that asks for a system or category name through its real buttons, with a
 * scripted prompter taking the refusal messages. The fixture stores one named record per kind in a
 * fresh document, so a name can clash within its own kind and still be free in another. A test
 * sets m_strKind, queues a script and calls DoModal; the result code and m_strName then tell
 * whether the name was accepted. The last test leaves the system document out, and then no name
 * counts as taken.
 */
#include <memory>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "databases/CSystemNameDlg.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// SetAt returns a reference to the record now owned by the map, so the caller can set the name in
// the same statement and it lands in the stored record.
template <class T> T& addRecord(platform::RecordMap<T>& map, const std::string& key) {
    return map.SetAt(key, std::make_unique<T>());
}

// One record of each kind, each under its own name; the shopfront system is
// called Std.
class SystemNameDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        CSystemDoc& sys = *docs.m_pSystemDoc;
        addRecord(sys.m_oSystemMap, "1").m_strSystemName = "Std";
        addRecord(sys.m_oDoorSystemMap, "1").m_strSystemName = "Door A";
        addRecord(sys.m_oFDSystemMap, "1").m_strSystemName = "Fold A";
        addRecord(sys.m_oSGSystemMap, "1").m_strSystemName = "Slide A";
        addRecord(sys.m_oVSSystemMap, "1").m_strSystemName = "Vert A";
        addRecord(sys.m_oPatioSystemMap, "1").m_strSystemName = "Patio A";
        addRecord(sys.m_oStyleLenRuleCatMap, "1").m_strName = "Cat A";
    }
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    DocumentSet docs;
    DocumentLookups lookups{docs};
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

} // namespace

TEST_F(SystemNameDlgTest, ChecksTheNameAgainstItsOwnKindOnly) {
    struct Case {
        const char* kind;
        const char* name;
        const char* refusal; // nullptr: accepted
    };
    // The check for an empty name does not depend on the kind: even "Other" is refused for it,
    // although that kind takes Std without complaint. SLRC is compared with the records in
    // m_oStyleLenRuleCatMap and has its own wording for a duplicate.
    const Case cases[] = {
        {"SF", "", "Enter System Name"},
        {"SLRC", "", "Enter System Name"},
        {"Other", "", "Enter System Name"},
        {"SF", "Std", "System Name not unique.!!!"},
        {"SF", "std", nullptr},  // case counts
        {"SF", "Std ", nullptr}, // not trimmed
        {"SF", " Std", nullptr},
        {"FD", "Std", nullptr}, // only a shopfront system has it
        {"D", "Door A", "System Name not unique.!!!"},
        {"FD", "Fold A", "System Name not unique.!!!"},
        {"SG", "Slide A", "System Name not unique.!!!"},
        {"VS", "Vert A", "System Name not unique.!!!"},
        {"P", "Patio A", "System Name not unique.!!!"},
        {"P", "Door A", nullptr},
        {"SF", "Cat A", nullptr},
        {"SLRC", "Cat A", "Category Name not unique.!!!"},
        {"SLRC", "Std", nullptr},
        {"SLRC", "cat A", nullptr},
        {"Other", "Std", nullptr}, // an unknown kind takes any name
        {"sf", "Std", nullptr},    // kinds are exact too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " '" + c.name + "'");
        if (c.refusal)
            prompter.expectMessage(c.refusal);
        driver.expect("CSystemNameDlg", [&c](ui::CDialog& d) {
            auto& dlg = static_cast<CSystemNameDlg&>(d);
            dlg.m_pNameEdit->setText(QString::fromLatin1(c.name));
            dlg.m_pOkButton->click();
            if (c.refusal) {
                EXPECT_TRUE(dlg.isVisible()) << "a refused name leaves the dialog open";
                // The script has to cancel here because the refusal did not close the dialog, and
                // DoModal returns only once it is closed. The refused text must not reach
                // m_strName, which stays empty.
                dlg.m_pCancelButton->click();
            }
        });
        CSystemNameDlg dlg(lookups);
        dlg.m_strKind = c.kind;
        const int result = dlg.DoModal();
        if (c.refusal) {
            EXPECT_EQ(result, ui::IDCANCEL);
            EXPECT_EQ(dlg.m_strName, "");
        } else {
            EXPECT_EQ(result, ui::IDOK);
            EXPECT_EQ(dlg.m_strName, c.name);
        }
        // Checked in each pass, while the trace still names the case, so that a message left over
        // can't be taken for one of the next case.
        prompter.verifyAllConsumed();
    }
}

// A refusal leaves nothing behind that blocks a second try: "Std" is turned down with one message,
// and "Std 2" typed into the same dialog is accepted. m_strName must hold the second text only.
TEST_F(SystemNameDlgTest, ARefusedNameCanBeCorrectedInTheSameDialog) {
    prompter.expectMessage("System Name not unique.!!!");
    driver.expect("CSystemNameDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CSystemNameDlg&>(d);
        dlg.m_pNameEdit->setText("Std");
        dlg.m_pOkButton->click();
        dlg.m_pNameEdit->setText("Std 2");
        dlg.m_pOkButton->click();
    });
    CSystemNameDlg dlg(lookups);
    dlg.m_strKind = "SF";
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.m_strName, "Std 2");
}

TEST_F(SystemNameDlgTest, CancelTakesNoNameAndAsksNothing) {
    driver.expect("CSystemNameDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CSystemNameDlg&>(d);
        dlg.m_pNameEdit->setText("Std"); // would be refused
        // No message is queued with the prompter, since Cancel skips the uniqueness check that Std
        // would fail.
        dlg.m_pCancelButton->click();
    });
    CSystemNameDlg dlg(lookups);
    dlg.m_strKind = "SF";
    EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(dlg.m_strName, "");
}

TEST_F(SystemNameDlgTest, CategoryKindRelabelsTheDialog) {
    struct Case {
        const char* kind;
        const char* label;
        const char* caption;
    };
    for (const Case& c : {Case{"SF", "System Name :", "Enter System Name Dialog"},
                          Case{"P", "System Name :", "Enter System Name Dialog"},
                          Case{"SLRC", "Category :", "Category Name"}}) {
        SCOPED_TRACE(c.kind);
        driver.expect("CSystemNameDlg", [&c](ui::CDialog& d) {
            auto& dlg = static_cast<CSystemNameDlg&>(d);
            EXPECT_EQ(dlg.m_pNameLabel->text(), c.label);
            EXPECT_EQ(dlg.windowTitle(), c.caption);
            dlg.m_pCancelButton->click();
        });
        CSystemNameDlg dlg(lookups);
        // The kind has to be set before DoModal, because the script already finds the matching
        // label and caption when the dialog is up.
        dlg.m_strKind = c.kind;
        dlg.DoModal();
    }
}

// Here m_pSystemDoc is not created at all, which differs from a document without records: the
// lookup has to cope with having nothing to search. One system kind and the category kind are
// tried, as they search different maps when a document is there.
TEST(SystemNameDlgNoDocument, AcceptsANameWhenNoSystemFileIsOpen) {
    DocumentSet docs;
    DocumentLookups lookups{docs};
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    for (const char* kind : {"SF", "SLRC"}) {
        driver.expect("CSystemNameDlg", [](ui::CDialog& d) {
            auto& dlg = static_cast<CSystemNameDlg&>(d);
            dlg.m_pNameEdit->setText("Std");
            dlg.m_pOkButton->click();
        });
        CSystemNameDlg dlg(lookups);
        dlg.m_strKind = kind;
        EXPECT_EQ(dlg.DoModal(), ui::IDOK) << kind;
    }
    prompter.verifyAllConsumed();
}
