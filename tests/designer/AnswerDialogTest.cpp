/*
 * Drives the CT9QADlg answer dialog through AskAnswer and, in the last test, directly. The fixture
 * fills a material document and five system records; a test builds an AnswerRequest from them,
 * queues a script for the dialog, and checks the AnswerResult that comes back. The script runs
 * while the modal call is in progress, so it has to be registered first and has to close the
 * dialog itself. Refused numbers are reported through a scripted prompter, whose expected messages
 * are queued before the dialog opens.
 */
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "designer/dialogs/AnswerDialog.h"
#include "designer/dialogs/CT9QADlg.h"
#include "documents/DocumentSet.h"
#include "platform/text/Ansi.h"
#include "platform/ui/CListCtrl.h"
#include "records/CDoorSystemObject.h"
#include "records/CMaterialObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemObject.h"
#include "records/CVerSldrSystemObject.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// The map takes ownership of the new, still default record and hands back a reference, so callers
// fill in the fields after the insertion rather than before it.
template <class T> T& add(platform::RecordMap<T>& map, const std::string& key) {
    return map.SetAt(key, std::make_unique<T>());
}

// The key is only the position of the record in the map; the dialog finds a record by its question
// text. Two records may therefore carry the same question under different keys, as "Seal" does in
// the fixture.
CMatInLenQObject& inLen(platform::RecordMap<CMatInLenQObject>& map, const std::string& key,
                        const std::string& question, const std::string& answers) {
    CMatInLenQObject& q = add(map, key);
    q.m_strQuestion = question;
    q.m_strAnswers = answers;
    return q;
}

CMatInPieceQObject& inPiece(platform::RecordMap<CMatInPieceQObject>& map, const std::string& key,
                            const std::string& question, const std::string& answers) {
    CMatInPieceQObject& q = add(map, key);
    q.m_strQuestion = question;
    q.m_strAnswers = answers;
    return q;
}

// Reads the entries in display order, so a comparison with a vector checks the order as well as
// the content.
std::vector<std::string> comboItems(const QComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.count(); ++i)
        items.push_back(platform::toAnsi(combo.itemText(i)));
    return items;
}

// Reads the code column from top to bottom. The rows can be fewer than the combo entries, because
// an option that is no material code gets no row.
std::vector<std::string> listCodes(const ui::CListCtrl& list) {
    std::vector<std::string> codes;
    for (int r = 0; r < list.rowCount(); ++r)
        codes.push_back(list.itemText(r, CT9QADlg::kColName));
    return codes;
}

// The user picks an entry of the drop-down list.
void choose(QComboBox& combo, int index) {
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex. Emitting it
    // by hand lets handlers connected to that signal run as they would after a real click.
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

// Materials in a temporary material folder (one with its icon), and one
// system of each kind with questions whose options mix material codes and
// plain texts.
class AnswerDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // missing folder.
        ASSERT_TRUE(dir.isValid());
        // QTemporaryDir::path() ends without a separator, so the slash is added for file names to
        // be appended to the path.
        docs.m_strMaterialPath = platform::toAnsi(dir.path()) + "/";
        // Has to exist before the first call of material(), which dereferences it.
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        // The picture is given without folder or extension; "al1" stands for the al1.bmp saved
        // below. The other materials have no picture, so exactly one icon can be loaded.
        material("1", "AL1", "Alu bar", "PROF", "al1");
        material("2", "G4", "4mm Float", "Glass", "");
        // Keys out of insertion order: glasses come in material number order.
        material("10", "G10", "10mm Laminated", "Glass", "");
        material("3", "G6", "6mm Toughened", "Glass", "");
        material("4", "TV1", "Trickle vent", "VENT", "");
        material("5", "BR1", "Brush", "SEAL", "");
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(QColor(200, 0, 0));
        ASSERT_TRUE(icon.save(dir.filePath("al1.bmp"), "BMP"));

        // Mixes the separators on purpose: a comma with a blank after it, a line feed, and a
        // trailing blank. The expected options are "Lever", "Knob" and "None", all trimmed.
        shop.m_oGenQuestions.SetAt("Handle", "Lever, Knob\nNone ");
        shop.m_oVentQuestions.SetAt("Hinge", "Friction,Butt");
        shop.m_oOuterQuestions.SetAt("Cill", "85mm,150mm");
        // A question that exists with an empty options text, as opposed to one the system does not
        // know at all.
        shop.m_oGenQuestions.SetAt("Blank", "");
        // The blank after the comma, the CR LF and the closing comma must add no empty entries:
        // the text yields "BR1", "Not Required" and "AL1".
        inLen(shop.m_oInLenQuestList_MatQuestPage, "1", "Seal", "BR1, Not Required,\r\nAL1,");
        // A second record for the same question. Its G4 must not show up in the dialog, because
        // the first record supplies the options.
        inLen(shop.m_oInLenQuestList_MatQuestPage, "2", "Seal", "G4");
        inPiece(shop.m_oInPieceQuestList_MatQuestPage, "1", "Trickle Vent", "TV1,Not Required");
        inPiece(shop.m_oInPieceQuestList_MatQuestPage, "2", "Screws", "AL1");

        // The door system reuses question names of the shopfront with other options, so an answer
        // taken from the wrong system is noticed.
        door.m_oGenQuestions.SetAt("Handle", "Door lever");
        inLen(door.m_oDoorMatQuestPage.m_oInLenQuestList, "1", "Seal", "AL1");
        inPiece(door.m_oDoorMatQuestPage.m_oInPieceQuestList, "1", "Trickle Vent", "BR1");

        // The remaining three systems share the question "Q", and within one kind of question
        // their options all differ. The text offered therefore tells which system and which list
        // it was read from.
        sg.m_oVentQuestions.SetAt("Q", "SG vent");
        sg.m_oOuterQuestions.SetAt("Q", "SG outer");
        inLen(sg.m_oSecGlzMatQuestSysPage.m_oInLenQuestList, "1", "Q", "G6");
        inPiece(sg.m_oSecGlzMatQuestSysPage.m_oInPieceQuestList, "1", "Q", "G10");
        patio.m_oVentQuestions.SetAt("Q", "P vent");
        patio.m_oOuterQuestions.SetAt("Q", "P outer");
        inLen(patio.m_oPatioMatQuestSysPage.m_oInLenQuestList, "1", "Q", "TV1");
        inPiece(patio.m_oPatioMatQuestSysPage.m_oInPieceQuestList, "1", "Q", "BR1");
        vs.m_oVentQuestions.SetAt("Q", "VS vent");
        vs.m_oOuterQuestions.SetAt("Q", "VS outer");
        inLen(vs.m_oVerSldrMatQuestSysPage.m_oInLenQuestList, "1", "Q", "G4");
        inPiece(vs.m_oVerSldrMatQuestSysPage.m_oInPieceQuestList, "1", "Q", "AL1");
    }

    // The key is the material number that decides the order of the glass list. It is stored as
    // text, and the record is filled through the reference after insertion.
    void material(const std::string& key, const std::string& code, const std::string& desc,
                  const std::string& category, const std::string& picture) {
        CMaterialObject& m = add(docs.m_pMaterialDoc->m_oMaterialMap, key);
        m.m_strCode = code;
        m.m_strDescription = desc;
        m.m_strInternalCategory = category;
        m.m_strPicture = picture;
    }

    // Sets all five system pointers at once, so the dialog has to choose the right one from the
    // kind and the door flag. They point at fixture members, so a request must not outlive its
    // test. Fields not set here keep their defaults until a test changes them.
    AnswerRequest request(const std::string& kind, const std::string& question,
                          const std::string& answer = {}) {
        AnswerRequest r;
        r.kind = kind;
        r.question = question;
        r.answer = answer;
        r.system = &shop;
        r.doorSystem = &door;
        r.sgSystem = &sg;
        r.patioSystem = &patio;
        r.vsSystem = &vs;
        return r;
    }

    // Registers the script under the dialog's name, which is what makes the static_cast valid, and
    // then opens the dialog. The check for pending scripts fails the test if the dialog never
    // appeared. The result is empty when the script cancelled.
    std::optional<AnswerResult> run(const AnswerRequest& r, std::function<void(CT9QADlg&)> script) {
        driver.expect("CT9QADlg", [script](ui::CDialog& d) { script(static_cast<CT9QADlg&>(d)); });
        std::optional<AnswerResult> result = AskAnswer(docs, r);
        EXPECT_TRUE(driver.pendingScripts().empty());
        return result;
    }

    // The folder is removed with this member at the end of the test, so the pictures in it last as
    // long as the dialogs that load them.
    QTemporaryDir dir;
    DocumentSet docs;
    CSystemObject shop;
    CDoorSystemObject door;
    CSecGlzSystemObject sg;
    CPatioSystemObject patio;
    CVerSldrSystemObject vs;
    testsupport::ScopedDialogDriver driver;
    // Must be declared before scopedPrompts, which is constructed from it; members are destroyed
    // in reverse order, so the prompter also outlives the scope that refers to it.
    testsupport::ScriptedPrompter prompts;
    testsupport::ScopedPrompter scopedPrompts{prompts};
};

// Runs one dialog for each kind of plain question. These kinds show the combo alone, so the
// material list, the quantity and size fields and the checked boxes must stay hidden.
TEST_F(AnswerDialogTest, QuestionKindsOfferTheirSystemsOptionsInTheComboAndTakeTheFirst) {
    struct Case {
        std::string kind;
        std::int32_t doorFlag;
        std::string question;
        std::vector<std::string> options;
    };
    const std::vector<Case> cases = {
        {"GQ", 0, "Handle", {"Lever", "Knob", "None"}},
        {"GQ", 1, "Handle", {"Door lever"}},
        {"VQ", 0, "Hinge", {"Friction", "Butt"}},
        {"OQ", 0, "Cill", {"85mm", "150mm"}},
        {"SG-VQ", 0, "Q", {"SG vent"}},
        {"SG-OQ", 0, "Q", {"SG outer"}},
        {"P-VQ", 0, "Q", {"P vent"}},
        {"P-OQ", 0, "Q", {"P outer"}},
        {"VS-VQ", 0, "Q", {"VS vent"}},
        {"VS-OQ", 0, "Q", {"VS outer"}},
        {"GQ", 0, "Unknown", {}},
        // A door system keeps no vent questions.
        {"VQ", 1, "Hinge", {}},
    };
    for (const Case& c : cases) {
        // Names the case in failure messages, since the cases share the same assertions.
        SCOPED_TRACE(c.kind + " door " + std::to_string(c.doorFlag) + " " + c.question);
        AnswerRequest r = request(c.kind, c.question);
        r.doorFlag = c.doorFlag;
        // Capturing the case by reference is sound because run() returns only after the dialog has
        // closed.
        const auto result = run(r, [&](CT9QADlg& d) {
            EXPECT_EQ(comboItems(*d.m_pAnswerCombo), c.options);
            EXPECT_TRUE(d.m_pAnswerCombo->isVisible());
            EXPECT_FALSE(d.m_pMaterialList->isVisible());
            EXPECT_FALSE(d.m_pRequiredCheck->isVisible());
            EXPECT_FALSE(d.m_pQtyEdit->isVisible());
            EXPECT_FALSE(d.m_pSizeEdit->isVisible());
            EXPECT_FALSE(d.m_pTopCheck->isVisible());
            d.m_pOkButton->click();
        });
        ASSERT_TRUE(result.has_value());
        // The request carries no current answer, so OK returns the first option. With no options
        // the result still has a value, namely an empty string, which keeps it distinct from a
        // cancelled dialog.
        EXPECT_EQ(result->answer, c.options.empty() ? std::string() : c.options.front());
    }
}

// The same request is used twice. Without a vent number the caption stops after the question; with
// "2" it gains " for V2".
TEST_F(AnswerDialogTest, CaptionNamesTheVentOnlyWhenOneIsGiven) {
    AnswerRequest r = request("VQ", "Hinge", "Butt");
    run(r, [](CT9QADlg& d) {
        EXPECT_EQ(platform::toAnsi(d.windowTitle()), "Select Answer for Hinge");
        d.m_pCancelButton->click();
    });
    r.ventNo = "2";
    run(r, [](CT9QADlg& d) {
        EXPECT_EQ(platform::toAnsi(d.windowTitle()), "Select Answer for Hinge for V2");
        d.m_pCancelButton->click();
    });
}

TEST_F(AnswerDialogTest, CurrentAnswerIsPreselectedAndTheChosenEntryReturnedCancelReturnsNothing) {
    // "Knob" is the second of three options, so its preselection cannot be mistaken for the
    // fallback to the first entry.
    const AnswerRequest r = request("GQ", "Handle", "Knob");
    auto result = run(r, [](CT9QADlg& d) {
        EXPECT_EQ(d.m_pAnswerCombo->currentText(), "Knob");
        choose(*d.m_pAnswerCombo, 2);
        d.m_pOkButton->click();
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->answer, "None");

    // Cancelling after a new choice must give no result at all, rather than the old or the new
    // answer.
    result = run(r, [](CT9QADlg& d) {
        choose(*d.m_pAnswerCombo, 0);
        d.m_pCancelButton->click();
    });
    EXPECT_FALSE(result.has_value());
}

// An answer already stored is not replaced just because the list cannot show it. "Brass" comes
// back although the options are Lever, Knob and None, whereas an empty answer would have become
// "Lever".
TEST_F(AnswerDialogTest, EmptyOrStaleOptionsKeepTheCurrentAnswer) {
    struct Case {
        std::string question;
        std::string answer;
    };
    // An empty options text, a question the system lacks, and a stored
    // answer that the options no longer offer.
    for (const Case& c :
         std::vector<Case>{{"Blank", "Old"}, {"Blank", ""}, {"Gone", "Old"}, {"Handle", "Brass"}}) {
        SCOPED_TRACE(c.question + "/" + c.answer);
        const auto result =
            run(request("GQ", c.question, c.answer), [](CT9QADlg& d) { d.m_pOkButton->click(); });
        // OK counts as an answer even when the text is empty, as in the case of "Blank" with no
        // current answer.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->answer, c.answer);
    }
}

TEST_F(AnswerDialogTest, GlassKindsListGlassMaterialsInNumberOrderAndColoursTheSeven) {
    // Neither kind reads the options of a system question: no system here has a question "Glass".
    // The entries come from the materials in the category "Glass", shown as code, dash and
    // description.
    for (const std::string kind : {"FG", "VG"}) {
        SCOPED_TRACE(kind);
        const auto result = run(request(kind, "Glass", "G6 - 6mm Toughened"), [](CT9QADlg& d) {
            // The keys are 2, 3 and 10, compared as numbers. Compared as text, "10" would sort
            // before "2" and put G10 first.
            EXPECT_EQ(
                comboItems(*d.m_pAnswerCombo),
                (std::vector<std::string>{"G4 - 4mm Float", "G6 - 6mm Toughened", "G10 - 10mm Laminated"}));
            EXPECT_EQ(d.m_pAnswerCombo->currentIndex(), 1);
            EXPECT_FALSE(d.m_pMaterialList->isVisible());
            d.m_pOkButton->click();
        });
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->answer, "G6 - 6mm Toughened");
    }
    const auto result = run(request("COL", "Colour"), [](CT9QADlg& d) {
        EXPECT_EQ(comboItems(*d.m_pAnswerCombo),
                  (std::vector<std::string>{"White", "Brown", "Black", "Silver", "RAL", "Mill", "7016"}));
        // Index 6 is the last of the seven fixed colours.
        choose(*d.m_pAnswerCombo, 6);
        d.m_pOkButton->click();
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->answer, "7016");
}

// Follows one in-length answer through the dialog: the request's values must fill the controls,
// the script changes most of them, and OK must read them back.
TEST_F(AnswerDialogTest, MaterialInLengthListsTheOptionMaterialsAndReturnsEveryValue) {
    AnswerRequest r = request("MATINLEN", "Seal", "AL1");
    r.required = 1;
    r.quantity = 2;
    r.size = 30;
    r.top = 1;
    r.left = 1;
    const auto result = run(r, [](CT9QADlg& d) {
        // The first record of the question gives the options; a text that is
        // no material code is in the combo only.
        EXPECT_EQ(comboItems(*d.m_pAnswerCombo), (std::vector<std::string>{"BR1", "Not Required", "AL1"}));
        ui::CListCtrl& list = *d.m_pMaterialList;
        EXPECT_EQ(list.headingText(0), "Material Name");
        EXPECT_EQ(list.headingText(1), "Desc");
        EXPECT_EQ(list.columnWidth(0), 95);
        EXPECT_EQ(list.columnWidth(1), 200);
        EXPECT_EQ(list.iconSize(), QSize(32, 32));
        // Two rows against three combo entries, since "Not Required" matches no material. AL1 is
        // thus entry 2 of the combo but row 1 of the list, and the two indexes must not be used
        // for one another.
        EXPECT_EQ(listCodes(list), (std::vector<std::string>{"BR1", "AL1"}));
        EXPECT_EQ(list.itemText(1, CT9QADlg::kColDesc), "Alu bar");
        EXPECT_EQ(list.firstSelectedRow(), 1);
        EXPECT_FALSE(list.topLevelItem(1)->icon(0).isNull());
        // BR1 has no picture and adds no icon, so only that of AL1 is held.
        EXPECT_EQ(d.icons().size(), 1u);
        for (QWidget* w : std::initializer_list<QWidget*>{d.m_pRequiredCheck, d.m_pQtyEdit, d.m_pQtyLabel,
                                                          d.m_pSizeEdit, d.m_pSizeLabel, d.m_pTopCheck,
                                                          d.m_pBottomCheck, d.m_pLeftCheck, d.m_pRightCheck})
            EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(d.m_pQtyLabel->text(), "Qty : ");
        EXPECT_EQ(d.m_pSizeLabel->text(), "Size : ");
        EXPECT_TRUE(d.m_pRequiredCheck->isChecked());
        EXPECT_EQ(d.m_pQtyEdit->text(), "2");
        EXPECT_EQ(d.m_pSizeEdit->text(), "30");
        EXPECT_TRUE(d.m_pTopCheck->isChecked());
        EXPECT_FALSE(d.m_pBottomCheck->isChecked());

        // Drops the preselected AL1 row first, so BR1 is the only row selected. Selecting it must
        // update the combo at once, before OK is pressed.
        list.clearSelection();
        list.selectRow(0);
        EXPECT_EQ(d.m_pAnswerCombo->currentText(), "BR1");
        d.m_pRequiredCheck->setChecked(false);
        d.m_pQtyEdit->setText("5");
        // Blanks around the number are accepted, and a size, unlike a quantity, may be negative.
        d.m_pSizeEdit->setText(" -12 ");
        d.m_pTopCheck->setChecked(false);
        d.m_pBottomCheck->setChecked(true);
        d.m_pRightCheck->setChecked(true);
        d.m_pOkButton->click();
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->answer, "BR1");
    EXPECT_EQ(result->required, 0);
    EXPECT_EQ(result->quantity, 5);
    EXPECT_EQ(result->size, -12);
    // Of the four sides, top was switched off, bottom and right were switched on, and left was not
    // touched, so it keeps the 1 from the request.
    EXPECT_EQ(result->top, 0);
    EXPECT_EQ(result->bottom, 1);
    EXPECT_EQ(result->left, 1);
    EXPECT_EQ(result->right, 1);
}

TEST_F(AnswerDialogTest, ComboChoiceWithoutAMaterialRowWinsOverTheRowChosenBefore) {
    const auto result = run(request("MATINLEN", "Seal", "AL1"), [](CT9QADlg& d) {
        ASSERT_EQ(d.m_pMaterialList->firstSelectedRow(), 1);
        // Entry 1 is "Not Required", which has no row. The selection on AL1 has to go, giving -1,
        // and OK must return the text of the combo.
        choose(*d.m_pAnswerCombo, 1);
        EXPECT_EQ(d.m_pMaterialList->firstSelectedRow(), -1);
        d.m_pOkButton->click();
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->answer, "Not Required");
}

// Covers the choice of the system for the material kinds. The door's "Seal" offers AL1 alone,
// while the shopfront's offers BR1 and AL1, so the door flag makes a visible difference.
TEST_F(AnswerDialogTest, MaterialKindsTakeTheRecordsOfTheirSystem) {
    struct Case {
        std::string kind;
        std::int32_t doorFlag;
        std::string question;
        std::vector<std::string> codes;
        bool inLength;
    };
    const std::vector<Case> cases = {
        {"MATINPIECE", 0, "Screws", {"AL1"}, false},       {"MATINLEN", 1, "Seal", {"AL1"}, true},
        {"MATINPIECE", 1, "Trickle Vent", {"BR1"}, false}, {"SG-MATINLEN", 0, "Q", {"G6"}, true},
        {"SG-MATINPIECE", 0, "Q", {"G10"}, false},         {"P-MATINLEN", 0, "Q", {"TV1"}, true},
        {"P-MATINPIECE", 0, "Q", {"BR1"}, false},          {"VS-MATINLEN", 0, "Q", {"G4"}, true},
        {"VS-MATINPIECE", 0, "Q", {"AL1"}, false},         {"MATINLEN", 0, "Unknown", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + " door " + std::to_string(c.doorFlag));
        AnswerRequest r = request(c.kind, c.question);
        r.doorFlag = c.doorFlag;
        const auto result = run(r, [&](CT9QADlg& d) {
            EXPECT_EQ(listCodes(*d.m_pMaterialList), c.codes);
            EXPECT_TRUE(d.m_pMaterialList->isVisible());
            EXPECT_TRUE(d.m_pRequiredCheck->isVisible());
            EXPECT_TRUE(d.m_pQtyEdit->isVisible());
            // The size field and the side boxes belong to the in-length kinds only; an in-piece
            // answer has just the required flag and the quantity.
            EXPECT_EQ(d.m_pSizeEdit->isVisible(), c.inLength);
            EXPECT_EQ(d.m_pSizeLabel->isVisible(), c.inLength);
            EXPECT_EQ(d.m_pTopCheck->isVisible(), c.inLength);
            EXPECT_EQ(d.m_pRightCheck->isVisible(), c.inLength);
            d.m_pOkButton->click();
        });
        ASSERT_TRUE(result.has_value());
        // With no current answer the first material is taken. For the unknown question the list is
        // empty and so is the answer, but OK still returns a result.
        EXPECT_EQ(result->answer, c.codes.empty() ? std::string() : c.codes.front());
    }
}

// For this shopfront question the user cannot change the required flag or the count. Both must
// still come back on OK with the values of the request, 1 and 3.
TEST_F(AnswerDialogTest, TrickleVentKeepsItsCountAndRequiredFlag) {
    AnswerRequest r = request("MATINPIECE", "Trickle Vent", "TV1");
    r.required = 1;
    r.quantity = 3;
    const auto result = run(r, [](CT9QADlg& d) {
        EXPECT_FALSE(d.m_pRequiredCheck->isEnabled());
        EXPECT_TRUE(d.m_pQtyEdit->isReadOnly());
        d.m_pOkButton->click();
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->answer, "TV1");
    EXPECT_EQ(result->required, 1);
    EXPECT_EQ(result->quantity, 3);
    // Only the shopfront question is the designer's count.
    run(request("SG-MATINPIECE", "Trickle Vent"), [](CT9QADlg& d) {
        EXPECT_TRUE(d.m_pRequiredCheck->isEnabled());
        EXPECT_FALSE(d.m_pQtyEdit->isReadOnly());
        d.m_pCancelButton->click();
    });
}

TEST_F(AnswerDialogTest, NumberThatIsNoIntegerIsRefusedAndTheDialogStaysOpen) {
    struct Bad {
        std::string text;
        const char* qtyMessage;
        const char* sizeMessage;
    };
    // The quantity may run from 0 to 100000 and the size from -100000 to 100000, so 100001 and
    // -100001 lie just outside. 4294967297 is 2 to the power of 32 plus 1: cut down to 32 bits it
    // would become 1 and be accepted.
    const Bad cases[] = {
        {"", "Please enter an integer.", "Please enter an integer."},
        {"abc", "Please enter an integer.", "Please enter an integer."},
        {"12x", "Please enter an integer.", "Please enter an integer."},
        {"1.5", "Please enter an integer.", "Please enter an integer."},
        // Out of range, never wrapped round.
        {"99999999999", "Enter a number between 0 and 100000.", "Enter a number between -100000 and 100000."},
        {"4294967297", "Enter a number between 0 and 100000.", "Enter a number between -100000 and 100000."},
        {"100001", "Enter a number between 0 and 100000.", "Enter a number between -100000 and 100000."},
        {"-100001", "Enter a number between 0 and 100000.", "Enter a number between -100000 and 100000."},
    };
    for (const Bad& c : cases) {
        const std::string& bad = c.text;
        SCOPED_TRACE(bad);
        // The order matters: the script spoils the quantity first and the size second, and each
        // refusal shows one message.
        prompts.expectMessage(c.qtyMessage);
        prompts.expectMessage(c.sizeMessage);
        AnswerRequest r = request("MATINLEN", "Seal", "AL1");
        r.quantity = 4;
        r.size = 7;
        const auto result = run(r, [&](CT9QADlg& d) {
            d.m_pQtyEdit->setText(platform::fromAnsi(bad));
            d.m_pOkButton->click();
            ASSERT_TRUE(d.isVisible());
            // The quantity is corrected before the size is spoiled, so the second message can only
            // come from the size.
            d.m_pQtyEdit->setText("6");
            d.m_pSizeEdit->setText(platform::fromAnsi(bad));
            d.m_pOkButton->click();
            ASSERT_TRUE(d.isVisible());
            d.m_pSizeEdit->setText("8");
            // Both fields are valid now, so this third OK closes the dialog.
            d.m_pOkButton->click();
        });
        prompts.verifyAllConsumed();
        ASSERT_TRUE(result.has_value());
        // The values are the corrected 6 and 8, neither the 4 and 7 of the request nor anything
        // left from the refused text.
        EXPECT_EQ(result->quantity, 6);
        EXPECT_EQ(result->size, 8);
    }
}

// Uses the dialog class itself, because AskAnswer returns nothing on cancel and would not show
// whether the dialog's own members had been changed.
TEST_F(AnswerDialogTest, CancelLeavesTheCallersValues) {
    CT9QADlg dlg;
    dlg.m_strKind = "MATINLEN";
    dlg.m_strQuestion = "Seal";
    dlg.m_strAnswer = "AL1";
    dlg.m_pSystem = &shop;
    dlg.m_pDocs = &docs;
    dlg.m_nQuantity = 2;
    dlg.m_nTop = 1;
    driver.expect("CT9QADlg", [](ui::CDialog& d) {
        auto& a = static_cast<CT9QADlg&>(d);
        // Alters the answer, the quantity and a side before cancelling, so values written back too
        // early would show up in the checks below.
        a.m_pMaterialList->clearSelection();
        a.m_pMaterialList->selectRow(0);
        a.m_pQtyEdit->setText("9");
        a.m_pTopCheck->setChecked(false);
        a.m_pCancelButton->click();
    });
    EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(dlg.m_strAnswer, "AL1");
    EXPECT_EQ(dlg.m_nQuantity, 2);
    EXPECT_EQ(dlg.m_nTop, 1);
}

} // namespace
