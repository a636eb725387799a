/*
 * Drives the order item sheets, the style pickers and the item list through their own widgets,
 * then checks what the widgets show and what reaches the order. Scripts and expected prompts are
 * queued first; the call that opens a modal dialog then runs the script against it, and the script
 * has to close the dialog so that the call can return. Results are read after that, either from
 * the item that the sheet hands back, which is null on cancel, or from the maps of the current
 * order. The fixture's systems and materials supply the defaults compared against, and its
 * tear-down fails a test that leaves a script or prompt unused.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "designer/dialogs/CT9QADlg.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "kernel/KernelFixtures.h"
#include "kernel/ProductPictures.h"
#include "orders/CViewOrderDlg.h"
#include "orders/sheets/ProductOrderPage.h"
#include "orders/sheets/ProductOrderSheet.h"
#include "orders/sheets/ProductStylePicker.h"
#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/ui/CListCtrl.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CMaterialDoc.h"
#include "records/CMaterialObject.h"
#include "records/COrderDoc.h"
#include "records/COrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemDoc.h"
#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

using kernel::ProductPictures;
using orders::ProductOrderPage;
using orders::ProductOrderSheet;
using orders::ProductStylePicker;

namespace {

// Uses EXPECT because ASSERT needs a function returning void. The widget name goes into the
// message, since one script may look up a dozen widgets and the failure would otherwise not tell
// which was missing.
template <class W> W* child(QWidget& parent, const char* name) {
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The cast is unchecked, so this may be called only in scripts queued for an order sheet. A style
// picker also arrives as ui::CDialog& but has no such page.
ProductOrderPage& pageOf(ui::CDialog& d) {
    return *static_cast<ProductOrderSheet&>(d).page();
}

// Picks the entry of a combo box as the user does.
void choose(QComboBox* combo, const std::string& text) {
    // A missing entry ends this helper only: ASSERT returns from the function it stands in, so the
    // calling script carries on with the old selection.
    const int index = combo->findText(platform::fromAnsi(text));
    ASSERT_GE(index, 0) << text;
    combo->setCurrentIndex(index);
    // Setting the index in code does not make Qt emit activated, which is kept for user action.
    // Without this emit, handlers bound to that signal would not run and the dependent fields
    // would stay as they were.
    emit combo->activated(index);
}

// setText alone does not emit editingFinished, so the signal that normally follows Enter or loss
// of focus is sent by hand. Tests that call setText directly leave the field in the state of a
// user who is still typing in it.
void type(QLineEdit* edit, const std::string& text) {
    edit->setText(platform::fromAnsi(text));
    emit edit->editingFinished();
}

// The question list's value for a property, or "(none)".
std::string valueOf(ProductOrderPage& page, const std::string& property) {
    // Reads the rows now in the list, so a property hidden by the filter gives "(none)" just like
    // one that does not exist. A listed property with an empty answer gives "" instead.
    auto* list = child<ui::CListCtrl>(page, "questionList");
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->itemText(r, ProductOrderPage::kPropertyColumn) == property)
            return list->itemText(r, ProductOrderPage::kValueColumn);
    return "(none)";
}

void setValue(ProductOrderPage& page, const std::string& property, const std::string& value) {
    auto* list = child<ui::CListCtrl>(page, "questionList");
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->itemText(r, ProductOrderPage::kPropertyColumn) == property) {
            list->setItemText(r, ProductOrderPage::kValueColumn, value);
            return;
        }
    // Reached only when no row matched. Failing here stops a misspelt or filtered property from
    // looking like a change that had no effect.
    ADD_FAILURE() << property;
}

// Gives a system one question that counts as required and one that does not, so that both outcomes
// show up in the question list.
void setQuestions(MaterialQuestions& q, const std::string& lock) {
    auto piece = std::make_unique<CMatInPieceQObject>();
    piece->m_strQuestion = "Lock";
    // Answers are separated by commas and the sheet starts with the first: "L1,L2" is expected to
    // show as "L1", and "L9" as itself.
    piece->m_strAnswers = lock;
    piece->m_nRequired = 1;
    piece->m_nQuantity = 2;
    // The map takes over the object, so piece is null from here on and must be filled in before
    // this call.
    q.m_oInPieceQuestList.SetAt("1", std::move(piece));
    auto len = std::make_unique<CMatInLenQObject>();
    len->m_strQuestion = "Seal";
    len->m_strAnswers = "S1,S2";
    len->m_nRequired = 1; // no side and no quantity: not required
    q.m_oInLenQuestList.SetAt("1", std::move(len));
}

// Two patio systems (the second with other answers), one of each other
// product, glasses and a cill; order 1 is current.
class ItemSheetsTest : public ::testing::Test {
protected:
    // Builds the documents afresh for each test, so a test may change systems or orders without
    // affecting the next one.
    void SetUp() override {
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        docs.m_pOrderDoc = std::make_unique<COrderDoc>(docs.m_versions);
        CSystemDoc& s = *docs.m_pSystemDoc;
        // Only the first entry names std::tuple. The list's element type is deduced from it and
        // the second braces convert to that type, so both entries need three strings.
        for (const auto& [key, handle, lock] :
             {std::tuple{"1", "Chrome,Gold", "L1,L2"}, {"2", "Black", "L9"}}) {
            auto p = kerneltest::patioSystem();
            p->m_strSystemName = std::string("PAT") + key;
            p->m_strDisplayName = std::string("Patio ") + key;
            // Must equal the text that the glass combo builds from a material, its code and
            // description joined by " - ". GL4 with "Clear 4mm" below gives this string.
            p->m_strPanelGlass = "GL4 - Clear 4mm";
            p->m_oVentQuestions.SetAt("Handle", handle);
            setQuestions(p->m_oPatioMatQuestSysPage, lock);
            s.m_oPatioSystemMap.SetAt(key, std::move(p));
        }
        auto hidden = kerneltest::patioSystem();
        hidden->m_strSystemName = "OLD";
        hidden->m_strDisplayName = "Old Patio";
        // Keeps this system out of the sheet's system list. The patio test counts three entries
        // there, the empty one plus Patio 1 and Patio 2; with this flag left on there would be a
        // fourth.
        hidden->m_nDefault = 0;
        s.m_oPatioSystemMap.SetAt("3", std::move(hidden));

        auto sg = kerneltest::secGlzSystem();
        sg->m_strSystemName = "SG1";
        sg->m_strDisplayName = "Slider 1";
        sg->m_strPanelGlass = "GL4 - Clear 4mm";
        s.m_oSGSystemMap.SetAt("1", std::move(sg));
        auto vs = kerneltest::verSldrSystem();
        vs->m_strSystemName = "VS1";
        vs->m_strDisplayName = "Sash 1";
        vs->m_strPanelGlass = "GL4 - Clear 4mm";
        s.m_oVSSystemMap.SetAt("1", std::move(vs));
        auto fd = kerneltest::foldingDoorSystem();
        fd->m_strSystemName = "FD1";
        fd->m_strDisplayName = "Fold 1";
        fd->m_strPanelGlass = "GL6 - Clear 6mm";
        // The folding door sheet filters its systems by roller and does not start on this value.
        // The system therefore appears only after "Standard" is chosen, which the folding door
        // tests rely on.
        fd->m_strRoller = "Standard";
        fd->m_strOuterCutting = "Square";
        setQuestions(fd->m_oFDoorMatQuestSysPage, "F1");
        s.m_oFDSystemMap.SetAt("1", std::move(fd));

        // The two glasses differ in weight, 10 against 15, so a change of glass is visible in the
        // weight field. The cill has thickness 85, which appears both in its combo entry and in
        // the cill thickness field.
        addMaterial("1", "GL4", "Clear 4mm", "Glass", 10.0, 4);
        addMaterial("2", "GL6", "Clear 6mm", "Glass", 15.0, 6);
        addMaterial("3", "CL1", "Cill 150", "Cill", 0.0, 85);

        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = "Smith";
        order->m_strReference = "Rear";
        docs.m_pOrderDoc->m_oOrderMap.SetAt("1", std::move(order));
        // Has to name the key used just above, because the item list works on the current order
        // while the tests read order "1" directly.
        docs.m_pOrderDoc->m_strCurrentOrderNo = "1";
    }
    // Catches what did not happen: a message that never came or a dialog that never opened leaves
    // its entry in a queue, though every check inside the scripts that did run may have passed.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }
    void addMaterial(const std::string& key, const std::string& code, const std::string& description,
                     const std::string& category, double weight, double thickness) {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = code;
        m->m_strDescription = description;
        m->m_strInternalCategory = category;
        m->m_dWeightPerMetre = weight;
        m->m_dThickness = thickness;
        docs.m_pMaterialDoc->m_oMaterialMap.SetAt(key, std::move(m));
    }
    // Dereferences the lookup without a test, so it is valid only after SetUp and while order "1"
    // remains in the map.
    COrderObject& order() { return *docs.m_pOrderDoc->m_oOrderMap.Lookup("1"); }
    orders::ItemSheetContext context() { return {docs, lookups, kernel, "Design"}; }

    // Declaration order matters from here on. The lookups are built from the documents and the
    // kernel from the lookups, and the prompter must exist before the object that installs it.
    // Destruction runs in reverse, so nothing outlives what it was built on.
    DocumentSet docs;
    DocumentLookups lookups{docs};
    kernel::Kernel kernel{lookups};
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

// Runs each add button through its whole path: picker, sheet, stored item. The vertical slider
// goes straight to its sheet.
TEST_F(ItemSheetsTest, PickersAndAddButtonsAddOneItemOfEachKindWithTheStylesPicture) {
    struct Case {
        void (CViewOrderDlg::*add)();
        const char* picker; // empty: no picker
        const char* section;
        const char* caption;
        // Computed through the kernel with the picture set that the picker is expected to use, so
        // the test does not depend on fixed picture numbers.
        int picture;
        const char* sheet;
        const char* system;
        const char* type;
        const char* reference;
        int width;
    };
    // The expected reference is the type, a colon and the style code, as in "P:3-DSS-L"; the
    // vertical slider has just "VS". In the rows with a picker the starting width is 1000 per
    // section, so 2, 3 and 4 sections give 2000, 3000 and 4000.
    const Case cases[] = {
        {&CViewOrderDlg::OnBnClickedAddFDoorBtn, "CFoldingDoorLibraryDlg", "2-Section",
         "Folding Door Style : 220", kernel.GetFDoorBMP("220", ProductPictures::kFDPlainSet),
         "CFoldingDoorOrderSheet", "Fold 1", "FD", "FD:220", 2000},
        {&CViewOrderDlg::OnBnClickedAddPatioBtn, "CPatioLibraryDlg", "3 Track Section",
         "Patio Style : 3-DSS-L", kernel.GetPatioBMP("3-DSS-L", ProductPictures::kSmallSet),
         "CPatioOrderSheet", "Patio 1", "P", "P:3-DSS-L", 3000},
        {&CViewOrderDlg::OnBnClickedAddSecGlzBtn, "CSecGlzLibraryDlg", "4-Section", "SG Style : 42SSSS-L",
         kernel.GetSecGlzBMP("42SSSS-L", ProductPictures::kSmallSet), "CSecGlzOrderSheet", "Slider 1", "SG",
         "SG:42SSSS-L", 4000},
        {&CViewOrderDlg::OnBnClickedAddVerSldrBtn, "", "", "", 0, "CVerSldrOrderSheet", "Sash 1", "VS", "VS",
         1100},
    };
    CViewOrderDlg items(docs, lookups, kernel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        // A script is queued only if a picker will open. One queued for the vertical slider would
        // still be pending at tear-down and fail the test.
        if (*c.picker)
            driver.expect(c.picker, [&](ui::CDialog& d) {
                auto& picker = static_cast<ProductStylePicker&>(d);
                ASSERT_TRUE(picker.selectItem(c.section));
                EXPECT_EQ(picker.caption(0), c.caption);
                EXPECT_EQ(picker.button(0)->property("pictureId").toInt(), c.picture);
                picker.button(0)->click();
            });
        // Queued after the picker's script because the sheet opens second. Capturing c by
        // reference works since both dialogs open and close inside the add call at the end of this
        // pass.
        driver.expect(c.sheet, [&](ui::CDialog& d) {
            ProductOrderPage& page = pageOf(d);
            EXPECT_EQ(child<QLineEdit>(page, "widthEdit")->text().toInt(), c.width);
            EXPECT_EQ(child<QLineEdit>(page, "referenceEdit")->text().toStdString(), c.reference);
            // Has to come before the system is chosen: until the roller is "Standard" the list
            // does not contain "Fold 1".
            if (std::string(c.type) == "FD")
                choose(child<QComboBox>(page, "rollerCombo"), "Standard");
            choose(child<QComboBox>(page, "systemDispCombo"), c.system);
            static_cast<ProductOrderSheet&>(d).okButton()->click();
        });
        (items.*c.add)();
    }
    COrderObject& o = order();
    ASSERT_NE(o.m_oFoldingDoorMap.Lookup("1"), nullptr);
    EXPECT_EQ(o.m_oFoldingDoorMap.Lookup("1")->m_strStyleCode, "220");
    EXPECT_EQ(o.m_oFoldingDoorMap.Lookup("1")->m_strSystem, "FD1");
    ASSERT_NE(o.m_oPatioMap.Lookup("1"), nullptr);
    EXPECT_EQ(o.m_oPatioMap.Lookup("1")->m_strReference, "P:3-DSS-L");
    ASSERT_NE(o.m_oSecGlzMap.Lookup("1"), nullptr);
    EXPECT_EQ(o.m_oSecGlzMap.Lookup("1")->m_nWidth, 4000);
    ASSERT_NE(o.m_oVerSldrMap.Lookup("1"), nullptr);
    EXPECT_EQ(o.m_oVerSldrMap.Lookup("1")->m_strStyleCode, "VS");
    // Each of the four counters should have gone up once. The sum alone could hide a wrong split,
    // which the four map lookups above rule out.
    EXPECT_EQ(o.m_nFoldingDoorCounter + o.m_nPatioCounter + o.m_nSecGlzCounter + o.m_nVerSldrCounter, 4);
    EXPECT_EQ(items.m_pList->rowCount(), 7); // four items and three separators

    // A cancelled sheet adds nothing.
    driver.expect("CVerSldrOrderSheet",
                  [](ui::CDialog& d) { static_cast<ProductOrderSheet&>(d).cancelButton()->click(); });
    items.OnBnClickedAddVerSldrBtn();
    // Checks map and counter separately, since a number used up by a cancelled sheet would leave
    // the map right and the counter at 2.
    EXPECT_EQ(o.m_oVerSldrMap.size(), 1u);
    EXPECT_EQ(o.m_nVerSldrCounter, 1);
}

// Follows one patio item through system change, width change, moved mullion and edited fields,
// then compares the returned item field by field.
TEST_F(ItemSheetsTest, PatioSheetTakesTheSystemsDefaultsAndMullionsAndStoresEveryFieldOnOk) {
    CPatioOrderObject item;
    item.m_strStyleCode = "3-SDS";
    item.m_nWidth = 3000;
    // Declared outside the script because the default pane widths are known only while the sheet
    // is open but are needed after it has closed.
    double defaults[9] = {};
    driver.expect("CPatioOrderSheet", [&](ui::CDialog& d) {
        ProductOrderPage& page = pageOf(d);
        auto* systems = child<QComboBox>(page, "systemDispCombo");
        EXPECT_EQ(systems->count(), 3) << "the empty entry and the two default systems";
        choose(systems, "Patio 1");
        EXPECT_EQ(child<QComboBox>(page, "systemCombo")->currentText(), "PAT1");
        EXPECT_EQ(valueOf(page, "Handle"), "Chrome");
        EXPECT_EQ(valueOf(page, "Lock"), "L1");
        // The question is flagged as required, yet it has neither side nor quantity, so the sheet
        // is expected to treat it as not required and offer none of its answers.
        EXPECT_EQ(valueOf(page, "Seal"), "Not Required");
        EXPECT_EQ(child<QLineEdit>(page, "topRailEdit")->text(), "45");
        EXPECT_EQ(child<QComboBox>(page, "glassCombo")->currentText(), "GL4 - Clear 4mm");

        // The other system replaces every answer.
        choose(systems, "Patio 2");
        EXPECT_EQ(valueOf(page, "Handle"), "Black");
        EXPECT_EQ(valueOf(page, "Lock"), "L9");

        // Mullions follow the width; moving one moves its two panes.
        type(child<QLineEdit>(page, "widthEdit"), "2400");
        // Repeats the sheet's calculation with the kernel, for the new width and for system "2",
        // which is the one selected at this point. Using system "1" here would compare against the
        // wrong defaults.
        CPatioOrderObject expected;
        expected.m_strStyleCode = "3-SDS";
        kernel.GetPDefMullionWFL("3-SDS", 2400, *docs.m_pSystemDoc->m_oPatioSystemMap.Lookup("2"),
                                 expected.m_dMullionPos, expected.m_dPaneWidth);
        EXPECT_EQ(valueOf(page, "M1 from Left"), platform::Format("%.0f", expected.m_dMullionPos[1]));
        EXPECT_EQ(valueOf(page, "M2 from Left"), platform::Format("%.0f", expected.m_dMullionPos[2]));
        // Three panes have two mullions between them, so a third row must not appear.
        EXPECT_EQ(valueOf(page, "M3 from Left"), "(none)");
        for (int i = 0; i < 9; ++i)
            defaults[i] = expected.m_dPaneWidth[static_cast<std::size_t>(i)];
        // Moves the first mullion 100 to the right. Pane 1 should grow by 100, pane 2 shrink by
        // 100 and pane 3 stay the same, which keeps the total width at 2400. The last checks on
        // the stored widths follow from this.
        setValue(page, "M1 from Left", platform::Format("%.0f", expected.m_dMullionPos[1] + 100));
        setValue(page, "Additional Labour", "7");

        choose(child<QComboBox>(page, "colourCombo"), "Brown");
        choose(child<QComboBox>(page, "handleColourCombo"), "Black");
        choose(child<QComboBox>(page, "hingeColourCombo"), "Silver");
        choose(child<QComboBox>(page, "cillMaterialCombo"), "CL1 - Cill 150 - 85");
        EXPECT_EQ(child<QLineEdit>(page, "cillThkEdit")->text(), "85");
        // Entered after the cill material. In the folding door test choosing a material overwrites
        // this field, so the reverse order could lose the 20.
        child<QLineEdit>(page, "cillWidthEdit")->setText("20");
        child<QLineEdit>(page, "heightEdit")->setText("2100");
        child<QLineEdit>(page, "quantityEdit")->setText("3");
        child<QLineEdit>(page, "labourEdit")->setText("5");
        child<QLineEdit>(page, "referenceEdit")->setText("Back door");
        child<QPlainTextEdit>(page, "notesEdit")->setPlainText("Tall");
        choose(child<QComboBox>(page, "glassCombo"), "GL6 - Clear 6mm");
        static_cast<ProductOrderSheet&>(d).okButton()->click();
    });
    // The script above runs inside this call. On OK it returns a separate item that the caller
    // owns; on cancel it returns null.
    const auto stored = ProductOrderSheet::Edit(context(), item);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->m_strSystem, "PAT2");
    EXPECT_EQ(stored->m_nWidth, 2400);
    EXPECT_EQ(stored->m_nHeight, 2100);
    EXPECT_EQ(stored->m_nQuantity, 3);
    EXPECT_EQ(stored->m_nLabour, 5);
    // Neither rail was typed in, so these two checks show that values filled in by the sheet are
    // stored as well.
    EXPECT_EQ(stored->m_nTopRailThk, 45);
    EXPECT_EQ(stored->m_nBottomRailThk, 55);
    EXPECT_EQ(stored->m_strColour, "Brown");
    EXPECT_EQ(stored->m_strHandleColour, "Black");
    EXPECT_EQ(stored->m_strHingeColour, "Silver");
    EXPECT_EQ(stored->m_strDoorGlass, "GL6 - Clear 6mm");
    EXPECT_EQ(stored->m_strCillMaterial, "CL1 - Cill 150 - 85");
    EXPECT_EQ(stored->m_nCillThk, 85);
    EXPECT_EQ(stored->m_dCillWidthAdd, 20.0);
    EXPECT_EQ(stored->m_strReference, "Back door");
    EXPECT_EQ(stored->m_strNotes, "Tall");
    // Comes from the question list and is kept apart from m_nLabour: 7 was entered in the list and
    // 5 in the labour field, so a mix-up would show.
    EXPECT_EQ(stored->m_dAddLabour, 7.0);
    EXPECT_EQ(stored->m_dPaneWidth[1], defaults[1] + 100);
    EXPECT_EQ(stored->m_dPaneWidth[2], defaults[2] - 100);
    EXPECT_EQ(stored->m_dPaneWidth[3], defaults[3]);
    ASSERT_NE(stored->m_oVentAnsList.Lookup("Handle"), nullptr);
    // Checks the final system's answer. "Chrome" here would mean that the first system's answers
    // survived the switch.
    EXPECT_EQ(*stored->m_oVentAnsList.Lookup("Handle"), "Black");
    EXPECT_EQ(item.m_strSystem, "") << "the item handed in is never touched";
}

// Covers changing one answer by double-click, then the filter box, whose three states show or hide
// rows without losing the new answer.
TEST_F(ItemSheetsTest, AnswersChangeThroughTheAnswerDialogAndTheFilterCyclesItsThreeStates) {
    CPatioOrderObject item;
    item.m_strStyleCode = "2-SS";
    item.m_strSystem = "PAT1";
    item.m_oVentAnsList.SetAt("Handle", "Chrome");
    // Gives the filter a row that is not required, next to "Handle", which is answered. Each
    // filter state can then be told from the others by these two rows alone.
    item.m_oVentAnsList.SetAt("Stay", "Not Required");
    driver.expect("CPatioOrderSheet", [&](ui::CDialog& d) {
        ProductOrderPage& page = pageOf(d);
        auto* list = child<ui::CListCtrl>(page, "questionList");
        int handle = -1;
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->itemText(r, ProductOrderPage::kPropertyColumn) == "Handle")
                handle = r;
        ASSERT_GE(handle, 0);
        // Queued from inside the running sheet script, and before the double-click, because that
        // call opens the answer dialog at once and returns only when it is closed.
        driver.expect("CT9QADlg", [](ui::CDialog& a) {
            auto& answer = static_cast<CT9QADlg&>(a);
            EXPECT_EQ(answer.m_strKind, "P-VQ");
            answer.m_pAnswerCombo->setCurrentText("Gold");
            answer.m_pOkButton->click();
        });
        page.OnQuestionDoubleClicked(handle);
        EXPECT_EQ(valueOf(page, "Handle"), "Gold");

        auto* filter = child<QCheckBox>(page, "filterCheck");
        struct Step {
            const char* caption;
            Qt::CheckState state;
            const char* handle;
            const char* stay;
        };
        // The first click shows only rows not required, the second only the others, the third
        // both. A three-state QCheckBox left to itself goes from partially checked to checked, not
        // to unchecked, so the order tested here is the page's own.
        const Step steps[] = {
            {"Display Not Required", Qt::PartiallyChecked, "(none)", "Not Required"},
            {"Hidden Not Required", Qt::Unchecked, "Gold", "(none)"},
            {"Display All", Qt::Checked, "Gold", "Not Required"},
        };
        for (const Step& step : steps) {
            filter->click();
            EXPECT_EQ(filter->text().toStdString(), step.caption);
            EXPECT_EQ(filter->checkState(), step.state) << step.caption;
            // "Handle" drops out in the first step and must come back as "Gold" in the second,
            // which shows that hiding a row does not reset its answer.
            EXPECT_EQ(valueOf(page, "Handle"), step.handle) << step.caption;
            EXPECT_EQ(valueOf(page, "Stay"), step.stay) << step.caption;
            EXPECT_EQ(valueOf(page, "Additional Labour"), "0") << "listed in every state";
        }
        static_cast<ProductOrderSheet&>(d).okButton()->click();
    });
    const auto stored = ProductOrderSheet::Edit(context(), item);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored->m_oVentAnsList.Lookup("Handle"), "Gold");
}

// Tries one bad entry at a time and expects the matching message, a sheet that is still open, and
// no item after cancelling.
TEST_F(ItemSheetsTest, ABadValueKeepsTheSheetOpenAndStoresNothing) {
    struct Case {
        const char* edit;
        const char* text;
        const char* message;
    };
    // Three kinds of refusal are covered. Text that is not a whole number, including an empty
    // field, gets the first message, and a number outside 0 to 100000 gets the second. Width 0
    // passes that range but is turned down by the later check on the whole sheet, as are
    // quantities 0 and 101.
    const Case cases[] = {
        {"widthEdit", "12a", "Please enter an integer."},
        {"heightEdit", "-5", "Enter a number between 0 and 100000."},
        {"cillWidthEdit", "inf", "Enter a number between 0 and 100000."},
        {"labourEdit", "", "Please enter an integer."},
        {"widthEdit", "0", "Input valid values to continue. !!!"},
        {"quantityEdit", "101", "Input valid values to continue. !!!"},
        {"quantityEdit", "0", "Input valid values to continue. !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        CSecGlzOrderObject item;
        item.m_strStyleCode = "20SS";
        item.m_strSystem = "SG1";
        driver.expect("CSecGlzOrderSheet", [&](ui::CDialog& d) {
            auto& sheet = static_cast<ProductOrderSheet&>(d);
            ProductOrderPage& page = *sheet.page();
            child<QLineEdit>(page, c.edit)->setText(c.text);
            child<QComboBox>(page, "colourCombo")->setCurrentText("Black");
            // Must be queued before the click, since the message appears while OK is being
            // handled.
            prompter.expectMessage(c.message);
            sheet.okButton()->click();
            // Shows that OK left the sheet open. The cancel that follows is needed to end the
            // modal call; without it Edit would not return.
            EXPECT_TRUE(sheet.isVisible());
            sheet.cancelButton()->click();
        });
        EXPECT_EQ(ProductOrderSheet::Edit(context(), item), nullptr);
    }
}

// Runs View twice and Copy once on the same item. The steps build on each other: the height of
// 1999 stored by the second View is what the copy is later checked for.
TEST_F(ItemSheetsTest, ViewStoresTheEditedItemAndCancelRestoresItAsItWas) {
    auto stored = std::make_unique<CPatioOrderObject>();
    stored->m_strStyleCode = "2-SS";
    stored->m_strSystem = "PAT1";
    stored->m_oVentAnsList.SetAt("Handle", "Gold");
    order().m_oPatioMap.SetAt("1", std::move(stored));
    // The item is put into the map directly, so the counter is set to match. The copy made further
    // down is expected under the next number, "2".
    order().m_nPatioCounter = 1;
    CViewOrderDlg items(docs, lookups, kernel);
    // Called by hand because this test does not run the dialog modally; the rows have to be in
    // place before one can be selected.
    items.OnInitDialog();
    const auto selectPatio = [&](const std::string& key) {
        for (int r = 0; r < items.m_pList->rowCount(); ++r) {
            // Passes a flag for each row, so the matching one is selected and the others are
            // deselected. The type is compared too, because keys are numbered per product and "1"
            // may also belong to an item of another kind.
            items.m_pList->selectRow(r, items.m_pList->itemText(r, CViewOrderDlg::kTypeColumn) == "P" &&
                                            items.m_pList->itemText(r, CViewOrderDlg::kRefColumn) == key);
        }
    };

    // Cancel after a change of system (which rewrites the answers at once).
    selectPatio("1");

    driver.expect("CPatioOrderSheet", [&](ui::CDialog& d) {
        ProductOrderPage& page = pageOf(d);
        EXPECT_EQ(child<QComboBox>(page, "systemDispCombo")->currentText(), "Patio 1");
        // Changes the system and its answers in the open sheet, which makes this a stronger test
        // of cancel than an edited text field alone. The old "Gold" must still be in the order
        // afterwards.
        choose(child<QComboBox>(page, "systemDispCombo"), "Patio 2");
        child<QLineEdit>(page, "heightEdit")->setText("1999");
        static_cast<ProductOrderSheet&>(d).cancelButton()->click();
    });
    items.OnViewbtn();
    const CPatioOrderObject* item = order().m_oPatioMap.Lookup("1");
    EXPECT_EQ(item->m_strSystem, "PAT1");
    EXPECT_EQ(*item->m_oVentAnsList.Lookup("Handle"), "Gold");
    // The test never set a height, so 2200 is what a new patio item starts with.
    EXPECT_EQ(item->m_nHeight, 2200);

    // OK stores it under its key and the list shows it.
    selectPatio("1");
    driver.expect("CPatioOrderSheet", [&](ui::CDialog& d) {
        child<QLineEdit>(pageOf(d), "heightEdit")->setText("1999");
        static_cast<ProductOrderSheet&>(d).okButton()->click();
    });
    items.OnViewbtn();
    EXPECT_EQ(order().m_oPatioMap.Lookup("1")->m_nHeight, 1999);
    bool listed = false;
    // Looks through all rows instead of a fixed one, so the check does not depend on where the
    // list places the item or its separators.
    for (int r = 0; r < items.m_pList->rowCount(); ++r)
        listed |= items.m_pList->itemText(r, CViewOrderDlg::kHeightColumn) == "1999";
    EXPECT_TRUE(listed);

    // Copy stores the copy, then opens it as View does.
    selectPatio("1");
    driver.expect("CPatioOrderSheet", [&](ui::CDialog& d) {
        child<QLineEdit>(pageOf(d), "referenceEdit")->setText("Copy");
        static_cast<ProductOrderSheet&>(d).okButton()->click();
    });
    // The copy is in the order before its sheet opens. The new reference must reach item "2" only,
    // so item "1" is checked for its still empty reference.
    items.OnClickedCopyBtn();
    ASSERT_NE(order().m_oPatioMap.Lookup("2"), nullptr);
    EXPECT_EQ(order().m_oPatioMap.Lookup("2")->m_strReference, "Copy");
    EXPECT_EQ(order().m_oPatioMap.Lookup("2")->m_nHeight, 1999);
    EXPECT_EQ(order().m_oPatioMap.Lookup("1")->m_strReference, "");
}

// Checks two derived fields: the weight, which follows the glass unless overridden, and the drop,
// which follows the height while equal glass is ticked.
TEST_F(ItemSheetsTest, VerticalSliderGlassWeightAndEqualGlassDrop) {
    CVerSldrOrderObject item;
    const CVerSldrSystemObject& system = *docs.m_pSystemDoc->m_oVSSystemMap.Lookup("1");
    driver.expect("CVerSldrOrderSheet", [&](ui::CDialog& d) {
        ProductOrderPage& page = pageOf(d);
        auto* weight = child<QLineEdit>(page, "glassWeightEdit");
        auto* override = child<QCheckBox>(page, "overrideCheck");
        choose(child<QComboBox>(page, "systemDispCombo"), "Sash 1");
        EXPECT_EQ(child<QComboBox>(page, "glassCombo")->currentText(), "GL4 - Clear 4mm");
        // This is the weight of GL4 in the material list. The field is read-only until the
        // override box is clicked.
        EXPECT_EQ(weight->text(), "10");
        EXPECT_TRUE(weight->isReadOnly());
        override->click();
        EXPECT_FALSE(weight->isReadOnly());
        weight->setText("12.5");
        // Another glass replaces the weight the user had typed.
        choose(child<QComboBox>(page, "glassCombo"), "GL6 - Clear 6mm");
        EXPECT_EQ(weight->text(), "15");
        EXPECT_FALSE(override->isChecked());

        auto* equal = child<QCheckBox>(page, "equalGlassCheck");
        // Clicks only if needed, so the box ends up ticked whatever its starting state; a plain
        // click could turn it off.
        if (!equal->isChecked())
            equal->click();
        EXPECT_TRUE(child<QLineEdit>(page, "dropEdit")->isReadOnly());
        type(child<QLineEdit>(page, "heightEdit"), "2000");
        // The kernel's result is cut to a whole number, as the field holds no fraction.
        EXPECT_EQ(child<QLineEdit>(page, "dropEdit")->text().toInt(),
                  static_cast<int>(kernel.GetVSEqualGlassDropHeight(2000, system)));
        // Without editingFinished the drop on screen still belongs to height 2000. OK has to work
        // it out again for 1800, and the stored drop is checked against that.
        child<QLineEdit>(page, "heightEdit")->setText("1800"); // left only by OK
        static_cast<ProductOrderSheet&>(d).okButton()->click();
    });
    const auto stored = ProductOrderSheet::Edit(context(), item);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->m_strSystem, "VS1");
    EXPECT_EQ(stored->m_strStyleCode, "VS");
    EXPECT_EQ(stored->m_strGlass, "GL6 - Clear 6mm");
    EXPECT_EQ(stored->m_dGlassWeight, 15.0);
    // The override was switched on and then cleared by the change of glass, so 15 is stored as the
    // glass's own weight and 12.5 is gone.
    EXPECT_EQ(stored->m_nGlassWeightOvr, 0);
    EXPECT_EQ(stored->m_nEqualGlass, 1);
    EXPECT_EQ(stored->m_nHeight, 1800);
    EXPECT_EQ(stored->m_nDrop, static_cast<int>(kernel.GetVSEqualGlassDropHeight(1800, system)));

    // Leaving the height without a system cancels the sheet.
    driver.expect("CVerSldrOrderSheet", [&](ui::CDialog& d) {
        prompter.expectMessage("System not selected.!!\nData incorrect");
        type(child<QLineEdit>(pageOf(d), "heightEdit"), "1500");
    });
    EXPECT_EQ(ProductOrderSheet::Edit(context(), item), nullptr);
}

// Covers what is special to folding doors: the roller filter on systems, the mid rail fields, and
// a picture that changes with the mid rail.
TEST_F(ItemSheetsTest, FoldingDoorFiltersMidRailAndItsPictureSet) {
    CFoldingDoorOrderObject item;
    item.m_strStyleCode = "321";
    driver.expect("CFoldingDoorOrderSheet", [&](ui::CDialog& d) {
        ProductOrderPage& page = pageOf(d);
        auto* systems = child<QComboBox>(page, "systemDispCombo");
        EXPECT_EQ(systems->count(), 1) << "no system has a top / bottom roller";
        choose(child<QComboBox>(page, "rollerCombo"), "Standard");
        EXPECT_EQ(systems->count(), 2);
        choose(systems, "Fold 1");
        EXPECT_EQ(child<QLineEdit>(page, "topRailEdit")->text(), "70");
        EXPECT_EQ(child<QLineEdit>(page, "bottomRailEdit")->text(), "90");
        EXPECT_EQ(child<QLineEdit>(page, "midRailThkEdit")->text(), "60");
        EXPECT_EQ(child<QComboBox>(page, "outerCuttingCombo")->currentText(), "Square");
        EXPECT_EQ(child<QComboBox>(page, "glassCombo")->currentText(), "GL6 - Clear 6mm");
        EXPECT_EQ(valueOf(page, "Lock"), "F1");
        EXPECT_EQ(valueOf(page, "Handle"), "(none)");

        EXPECT_EQ(page.stylePictureId(), kernel.GetFDoorBMP("321", ProductPictures::kFDPlainSet));
        choose(child<QComboBox>(page, "midRailCombo"), "Yes");
        // Choosing "Yes" fills in a starting position of 900 and opens the field for editing.
        EXPECT_EQ(child<QLineEdit>(page, "midRailFromBottomEdit")->text(), "900");
        EXPECT_FALSE(child<QLineEdit>(page, "midRailFromBottomEdit")->isReadOnly());
        EXPECT_EQ(page.stylePictureId(), kernel.GetFDoorBMP("321", ProductPictures::kFDMidRailSet));
        // Makes sure that the two sets differ for this style. If they gave the same picture, the
        // check before this one would pass even when the picture had not changed.
        EXPECT_NE(page.stylePictureId(), kernel.GetFDoorBMP("321", ProductPictures::kFDPlainSet));

        // Entered before the cill is chosen, to show that the choice replaces it: 40 becomes 100,
        // and 100 is what is stored.
        child<QLineEdit>(page, "cillWidthEdit")->setText("40");
        choose(child<QComboBox>(page, "cillMaterialCombo"), "CL1 - Cill 150 - 85");
        EXPECT_EQ(child<QLineEdit>(page, "cillWidthEdit")->text(), "100");
        static_cast<ProductOrderSheet&>(d).okButton()->click();
    });
    const auto stored = ProductOrderSheet::Edit(context(), item);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->m_strSystem, "FD1");
    EXPECT_EQ(stored->m_strMidRail, "Yes");
    EXPECT_EQ(stored->m_dMidRailFromBottom, 900.0);
    EXPECT_EQ(stored->m_nMidRailThk, 60);
    EXPECT_EQ(stored->m_strOuterCutting, "Square");
    EXPECT_EQ(stored->m_dCillWidthAdd, 100.0);
    EXPECT_EQ(stored->m_nCillThk, 85);

    // A stored door opens with the picture of its own mid rail, and its
    // system whatever the filters' starting values.
    for (const bool midRail : {true, false}) {
        CFoldingDoorOrderObject door;
        door.m_strStyleCode = "220";
        door.m_strSystem = "FD1";
        door.m_strMidRail = midRail ? "Yes" : "No";
        driver.expect("CFoldingDoorOrderSheet", [&](ui::CDialog& d) {
            ProductOrderPage& page = pageOf(d);
            EXPECT_EQ(page.stylePictureId(),
                      kernel.GetFDoorBMP("220", midRail ? ProductPictures::kFDMidRailSet
                                                        : ProductPictures::kFDPlainSet));
            EXPECT_EQ(child<QComboBox>(page, "systemDispCombo")->currentText(), "Fold 1");
            EXPECT_EQ(child<QComboBox>(page, "rollerCombo")->currentText(), "Standard");
            static_cast<ProductOrderSheet&>(d).cancelButton()->click();
        });
        EXPECT_EQ(ProductOrderSheet::Edit(context(), door), nullptr);
    }
}

// Steps through the codes of a section and covers both answers to the picker's questions: No keeps
// it open, Yes accepts the code.
TEST_F(ItemSheetsTest, FoldingDoorPickerWalksSectionsAndAsksAboutSpecialCodes) {
    ProductStylePicker picker(orders::ItemProduct::FoldingDoor, docs, kernel);
    // The script uses the picker from the enclosing test instead of the dialog passed in, which
    // spares the cast. It runs within DoModal at the end.
    driver.expect("CFoldingDoorLibraryDlg", [&](ui::CDialog&) {
        ASSERT_TRUE(picker.selectItem("3-Section"));
        const std::vector<std::string> first = {"303", "330", "312", "321", "312MF", "321FM"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(picker.caption(i), "Folding Door Style : " + first[static_cast<std::size_t>(i)]);
        // Moves on by one code, not by a full set of six. 330 goes from the second button to the
        // first, 312SF comes in at the sixth, and 321FM moves from index 5 to index 4, where it is
        // clicked next.
        picker.OnNextbtn();
        EXPECT_EQ(picker.caption(0), "Folding Door Style : 330");
        EXPECT_EQ(picker.caption(5), "Folding Door Style : 312SF");

        prompter.expectYesNo("Not a Folding Door!!\nDo you want to continue?", false);
        picker.button(4)->click(); // 321FM
        EXPECT_TRUE(picker.isVisible());
        ASSERT_TRUE(picker.selectItem("4-Section"));
        // Unused buttons are hidden, so a shorter section cannot show a code left over from the
        // one before.
        EXPECT_FALSE(picker.button(5)->isVisible()) << "the section has five codes";
        prompter.expectYesNo(
            "Is Master Door in correct position?\nIf No, Go to SP-Section for more selection.!", true);
        picker.button(2)->click(); // 431SM
    });
    EXPECT_EQ(picker.DoModal(), ui::IDOK);
    EXPECT_EQ(picker.m_strCode, "431SM");
}

// With no default patio system, the styles move to the rarely used section and can still be
// viewed, but clicking one is refused.
TEST_F(ItemSheetsTest, PatioCodesWithoutADefaultSystemAreRarelyUsedAndRefused) {
    // Switches off every patio system of the fixture before the picker is built, so that its tree
    // is filled from the changed flags.
    for (auto& entry : docs.m_pSystemDoc->m_oPatioSystemMap)
        entry.value->m_nDefault = 0;
    ProductStylePicker picker(orders::ItemProduct::Patio, docs, kernel);
    driver.expect("CPatioLibraryDlg", [&](ui::CDialog& d) {
        auto* tree = d.findChild<QTreeWidget*>("styleTree");
        ASSERT_EQ(tree->topLevelItemCount(), 4);
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
        EXPECT_EQ(tree->topLevelItem(3)->text(0), "Rarely Used Section");
        EXPECT_EQ(tree->topLevelItem(3)->childCount(), 26);
        // Selects a single code, not a section, so that code is on the first button.
        ASSERT_TRUE(picker.selectItem("2-SS"));
        prompter.expectMessage("System not avaialable for the configuration.!!!");
        picker.button(0)->click();
        // The refusal leaves the picker open, so the script has to close it, which gives the
        // IDCANCEL checked below.
        d.reject();
    });
    EXPECT_EQ(picker.DoModal(), ui::IDCANCEL);
}

} // namespace
