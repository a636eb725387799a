/*
 * Lets the user pick the answer to one design question, filling the choices from the question
 * lists of whichever system the question kind points at, from the colour names, or from the glass
 * materials. The kind string steers everything: it decides which list is searched, and its ending
 * decides whether the dialog is a plain combo or also shows materials with quantity, size and
 * sides. The caller sets the kind, question, system pointers and stored answer before the dialog
 * opens, because the initialisation reads them to fill the controls. While it is open, combo and
 * material list follow each other, with one flag stopping the echo. OK checks the numbers first
 * and only then writes the results back to the members.
 */
#include "designer/dialogs/CT9QADlg.h"

#include "designer/operations/TrickleVents.h"

#include <string_view>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/text/NumberEntry.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/AppConstants.h"
#include "records/CDoorSystemObject.h"
#include "records/CMaterialObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemObject.h"
#include "records/CVerSldrSystemObject.h"
#include "records/KeyWalk.h"
#include "records/MaterialQuestions.h"
#include "ui_CT9QADlg.h"

namespace {

constexpr std::string_view kGlassCategory = "Glass";
constexpr std::string_view kTrickleVent = "Trickle Vent";

// Gives the option map for the plain question kinds, as a pointer into the system record and not a
// copy. Null means there are no options to look up: the system is not set, or the kind is handled
// elsewhere, as "COL", "FG", "VG" and the material kinds are. The door flag matters for "GQ" and
// "VQ" alone.
const platform::StringMap* questionMap(const CT9QADlg& d) {
    const std::string& kind = d.m_strKind;
    const bool door = d.m_nDoorFlag == 1;
    if (kind == "GQ") {
        if (door)
            return d.m_pDoorSystem ? &d.m_pDoorSystem->m_oGenQuestions : nullptr;
        return d.m_pSystem ? &d.m_pSystem->m_oGenQuestions : nullptr;
    }
    if (kind == "VQ") {
        // A door system keeps general questions only, so a door has no vent
        // options.
        if (door)
            return nullptr;
        return d.m_pSystem ? &d.m_pSystem->m_oVentQuestions : nullptr;
    }
    if (kind == "OQ")
        return d.m_pSystem ? &d.m_pSystem->m_oOuterQuestions : nullptr;
    if (kind == "SG-VQ")
        return d.m_pSGSystem ? &d.m_pSGSystem->m_oVentQuestions : nullptr;
    if (kind == "SG-OQ")
        return d.m_pSGSystem ? &d.m_pSGSystem->m_oOuterQuestions : nullptr;
    if (kind == "P-VQ")
        return d.m_pPSystem ? &d.m_pPSystem->m_oVentQuestions : nullptr;
    if (kind == "P-OQ")
        return d.m_pPSystem ? &d.m_pPSystem->m_oOuterQuestions : nullptr;
    if (kind == "VS-VQ")
        return d.m_pVSSystem ? &d.m_pVSSystem->m_oVentQuestions : nullptr;
    if (kind == "VS-OQ")
        return d.m_pVSSystem ? &d.m_pVSSystem->m_oOuterQuestions : nullptr;
    return nullptr;
}

// The material question lists of the kind's system; either may be null.
void materialLists(const CT9QADlg& d, const platform::RecordMap<CMatInLenQObject>*& inLen,
                   const platform::RecordMap<CMatInPieceQObject>*& inPiece) {
    // Both outputs are cleared first, so an unknown kind or an unset system leaves them null and
    // the caller finds no options.
    inLen = nullptr;
    inPiece = nullptr;
    const std::string& kind = d.m_strKind;
    const MaterialQuestions* questions = nullptr;
    if (kind == "MATINLEN" || kind == "MATINPIECE") {
        if (d.m_nDoorFlag == 1) {
            if (d.m_pDoorSystem)
                questions = &d.m_pDoorSystem->m_oDoorMatQuestPage;
        } else if (d.m_pSystem) {
            // This system holds its two lists directly, not in a MaterialQuestions, so they are
            // handed out here and the shared assignment at the end is bypassed.
            inLen = &d.m_pSystem->m_oInLenQuestList_MatQuestPage;
            inPiece = &d.m_pSystem->m_oInPieceQuestList_MatQuestPage;
            return;
        }
    } else if (kind.rfind("SG-", 0) == 0) {
        if (d.m_pSGSystem)
            questions = &d.m_pSGSystem->m_oSecGlzMatQuestSysPage;
    } else if (kind.rfind("P-", 0) == 0) {
        if (d.m_pPSystem)
            questions = &d.m_pPSystem->m_oPatioMatQuestSysPage;
    } else if (kind.rfind("VS-", 0) == 0) {
        if (d.m_pVSSystem)
            questions = &d.m_pVSSystem->m_oVerSldrMatQuestSysPage;
    }
    if (questions) {
        inLen = &questions->m_oInLenQuestList;
        inPiece = &questions->m_oInPieceQuestList;
    }
}

bool endsWith(const std::string& text, std::string_view tail) {
    // The size test has to come first. For "VQ" against "MATINLEN" the start would be 2 - 8, which
    // wraps to a huge unsigned value and makes compare throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<std::string> splitOptions(const std::string& text) {
    return designer::splitAnswerOptions(text);
}

} // namespace

// setupUi must run before the pointers are taken, since it creates the widgets they refer to. The
// form's widgets belong to the dialog through Qt's parent chain, so these pointers are never
// deleted here.
CT9QADlg::CT9QADlg(QWidget* parent) : CDialog("CT9QADlg", parent), m_ui(std::make_unique<Ui::CT9QADlg>()) {
    m_ui->setupUi(this);
    m_pAnswerCombo = m_ui->answerCombo;
    m_pMaterialList = m_ui->materialList;
    m_pRequiredCheck = m_ui->requiredCheck;
    m_pQtyLabel = m_ui->qtyLabel;
    m_pQtyEdit = m_ui->qtyEdit;
    m_pSizeLabel = m_ui->sizeLabel;
    m_pSizeEdit = m_ui->sizeEdit;
    m_pTopCheck = m_ui->topCheck;
    m_pBottomCheck = m_ui->bottomCheck;
    m_pLeftCheck = m_ui->leftCheck;
    m_pRightCheck = m_ui->rightCheck;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connectButtons(m_ui->buttonBox);
    connect(m_pAnswerCombo, QOverload<int>::of(&QComboBox::activated), this,
            &CT9QADlg::OnSelchangeAnswerCombo);
    connect(m_pMaterialList, &QTreeWidget::itemSelectionChanged, this, &CT9QADlg::OnMaterialSelectionChanged);
}

CT9QADlg::~CT9QADlg() = default;

// Judged by the ending, so the system prefix makes no difference: "MATINLEN" and "VS-MATINLEN"
// both give InLength. Every other kind, an empty one included, is Combo.
CT9QADlg::Mode CT9QADlg::mode() const {
    if (endsWith(m_strKind, "MATINLEN"))
        return Mode::InLength;
    if (endsWith(m_strKind, "MATINPIECE"))
        return Mode::InPieces;
    return Mode::Combo;
}

// Returns the raw option text, still to be split. A question that is not found gives an empty
// string, and with duplicate questions in a material list the first one met wins.
std::string CT9QADlg::optionsText() const {
    if (mode() == Mode::Combo) {
        const platform::StringMap* map = questionMap(*this);
        const std::string* value = map ? map->Lookup(m_strQuestion) : nullptr;
        return value ? *value : std::string();
    }
    const platform::RecordMap<CMatInLenQObject>* inLen = nullptr;
    const platform::RecordMap<CMatInPieceQObject>* inPiece = nullptr;
    materialLists(*this, inLen, inPiece);
    if (mode() == Mode::InLength && inLen) {
        for (const auto& e : *inLen)
            if (e.value->m_strQuestion == m_strQuestion)
                return e.value->m_strAnswers;
    }
    if (mode() == Mode::InPieces && inPiece) {
        for (const auto& e : *inPiece)
            if (e.value->m_strQuestion == m_strQuestion)
                return e.value->m_strAnswers;
    }
    return {};
}

// An option whose code has no material record gets no row, though it is still in the combo, so the
// list may be shorter than the combo and row numbers must not be used as combo indexes.
void CT9QADlg::addMaterialRow(const std::string& code) {
    if (m_pDocs == nullptr)
        return;
    const CMaterialObject* m = DocumentLookups(*m_pDocs).GetMaterialObject(code);
    if (m == nullptr)
        return;
    const int row =
        m_pMaterialList->insertRow(m_pMaterialList->rowCount(), {m->m_strCode, m->m_strDescription});
    m_pMaterialList->setRowIcon(row, m_icons.load(m_pDocs->m_strMaterialPath, m->m_strPicture));
    // Runs while m_syncing is set, so selecting the stored answer's row does not touch the combo,
    // which is still being filled.
    if (m->m_strCode == m_strAnswer)
        m_pMaterialList->selectRow(row);
}

bool CT9QADlg::OnInitDialog() {
    m_pMaterialList->setIconSize(QSize(32, 32));
    m_pMaterialList->setColumnCount(0);
    m_pMaterialList->addColumn("Material Name", 95);
    m_pMaterialList->addColumn("Desc", 200);
    m_pMaterialList->removeAllRows();
    m_icons.clear();
    setWindowTitle(platform::fromAnsi(
        m_strVentNo.empty()
            ? platform::Format("Select Answer for %s", m_strQuestion.c_str())
            : platform::Format("Select Answer for %s for V%s", m_strQuestion.c_str(), m_strVentNo.c_str())));

    m_pAnswerCombo->clear();
    const Mode kind = mode();
    const bool material = kind != Mode::Combo;
    const bool inLength = kind == Mode::InLength;
    m_pMaterialList->setVisible(material);
    m_pRequiredCheck->setVisible(material);
    m_pQtyLabel->setVisible(material);
    m_pQtyEdit->setVisible(material);
    for (QWidget* w : {static_cast<QWidget*>(m_pTopCheck), static_cast<QWidget*>(m_pBottomCheck),
                       static_cast<QWidget*>(m_pLeftCheck), static_cast<QWidget*>(m_pRightCheck),
                       static_cast<QWidget*>(m_pSizeLabel), static_cast<QWidget*>(m_pSizeEdit)})
        w->setVisible(inLength);
    // The designer keeps the trickle-vent count itself.
    const bool trickleVent = m_strKind == "MATINPIECE" && m_strQuestion == kTrickleVent;
    m_pRequiredCheck->setEnabled(!trickleVent);
    m_pQtyEdit->setReadOnly(trickleVent);

    // Only the value 1 ticks a box; any other stored value shows as unticked and becomes 0 on OK.
    m_pRequiredCheck->setChecked(m_nRequired == 1);
    m_pQtyEdit->setText(platform::fromAnsi(platform::Format("%d", m_nQuantity)));
    m_pSizeEdit->setText(platform::fromAnsi(platform::Format("%d", m_nSize)));
    m_pTopCheck->setChecked(m_nTop == 1);
    m_pBottomCheck->setChecked(m_nBottom == 1);
    m_pLeftCheck->setChecked(m_nLeft == 1);
    m_pRightCheck->setChecked(m_nRight == 1);

    const std::string options = optionsText();
    // Held until the combo has its final index, so that selection signals from the rows being
    // added are ignored.
    m_syncing = true;
    if (m_strKind == "COL") {
        for (const std::string_view colour : records::kColourNames)
            m_pAnswerCombo->addItem(platform::fromAnsi(colour));
    } else if (m_strKind == "FG" || m_strKind == "VG") {
        if (m_pDocs && m_pDocs->m_pMaterialDoc) {
            records::forEachInKeyOrder(
                m_pDocs->m_pMaterialDoc->m_oMaterialMap, [&](const std::string&, const CMaterialObject& m) {
                    // The entry joins code and description, so code "A1" with description "Clear"
                    // is offered and stored as "A1 - Clear". A stored answer must have that whole
                    // form to be found again below.
                    if (m.m_strInternalCategory == kGlassCategory)
                        m_pAnswerCombo->addItem(platform::fromAnsi(m.m_strCode + " - " + m.m_strDescription));
                });
        }
    } else if (!options.empty()) {
        for (const std::string& option : splitOptions(options)) {
            m_pAnswerCombo->addItem(platform::fromAnsi(option));
            if (material)
                addMaterialRow(option);
        }
    }

    // With no stored answer the first option becomes the answer. The rows were built before this,
    // so none is selected for it, and OK then takes the text from the combo.
    if (m_strAnswer.empty()) {
        if (m_pAnswerCombo->count() > 0) {
            m_pAnswerCombo->setCurrentIndex(0);
            m_strAnswer = platform::toAnsi(m_pAnswerCombo->itemText(0));
        }
    } else {
        // findText gives -1 for an answer that is no longer offered. The combo then shows no
        // choice, which OnOK relies on to keep the stored text.
        m_pAnswerCombo->setCurrentIndex(
            m_pAnswerCombo->findText(platform::fromAnsi(m_strAnswer), Qt::MatchExactly));
    }
    m_syncing = false;
    const int selected = m_pMaterialList->firstSelectedRow();
    if (selected >= 0)
        m_pMaterialList->ensureRowVisible(selected);
    return true;
}

// Choosing in the combo is a choice too: the list follows it, so that an
// option with no material row is not overridden by a row chosen earlier.
void CT9QADlg::OnSelchangeAnswerCombo(int index) {
    if (m_syncing || mode() == Mode::Combo)
        return;
    m_syncing = true;
    const std::string text = index >= 0 ? platform::toAnsi(m_pAnswerCombo->itemText(index)) : std::string();
    // Matched by text because the list may lack rows. With options A, B and C where B has no
    // material, choosing B finds no match, the selection is cleared, and OnOK falls through to the
    // combo's B.
    int match = -1;
    for (int r = 0; r < m_pMaterialList->rowCount() && match < 0; ++r)
        if (m_pMaterialList->itemText(r, kColName) == text)
            match = r;
    m_pMaterialList->clearSelection();
    if (match >= 0)
        m_pMaterialList->selectRow(match);
    m_syncing = false;
}

// The reverse direction: a selected row moves the combo to the same code. Losing the selection
// leaves the combo alone.
void CT9QADlg::OnMaterialSelectionChanged() {
    if (m_syncing)
        return;
    const int row = m_pMaterialList->firstSelectedRow();
    if (row < 0)
        return;
    m_syncing = true;
    const int index = m_pAnswerCombo->findText(platform::fromAnsi(m_pMaterialList->itemText(row, kColName)),
                                               Qt::MatchExactly);
    if (index >= 0)
        m_pAnswerCombo->setCurrentIndex(index);
    m_syncing = false;
}

// On a refused entry the message is shown, the field is focused with its text selected for
// retyping, and value is left untouched.
bool CT9QADlg::readNumber(QLineEdit* edit, std::int32_t& value, std::int32_t min, std::int32_t max) {
    const platform::NumberEntry<std::int32_t> entry =
        platform::parseInteger(platform::toAnsi(edit->text()), min, max);
    if (!entry) {
        ui::prompter().message(entry.message);
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    value = *entry.value;
    return true;
}

void CT9QADlg::OnOK() {
    const Mode kind = mode();
    // Both numbers are read into locals before any member is written. If the quantity is good but
    // the size is refused, the dialog stays open and m_nQuantity still has its old value.
    std::int32_t quantity = m_nQuantity;
    std::int32_t size = m_nSize;
    if (kind != Mode::Combo && !readNumber(m_pQtyEdit, quantity, 0, kMaxQuantity))
        return;
    // Size may be negative, down to -kMaxSize, whereas quantity starts at 0.
    if (kind == Mode::InLength && !readNumber(m_pSizeEdit, size, -kMaxSize, kMaxSize))
        return;
    if (kind != Mode::Combo) {
        m_nRequired = m_pRequiredCheck->isChecked() ? 1 : 0;
        m_nQuantity = quantity;
    }
    if (kind == Mode::InLength) {
        m_nSize = size;
        m_nTop = m_pTopCheck->isChecked() ? 1 : 0;
        m_nBottom = m_pBottomCheck->isChecked() ? 1 : 0;
        m_nLeft = m_pLeftCheck->isChecked() ? 1 : 0;
        m_nRight = m_pRightCheck->isChecked() ? 1 : 0;
    }
    // A selected row takes precedence over the combo. This is sound only because
    // OnSelchangeAnswerCombo clears a row that no longer fits the combo's choice.
    const int row = kind != Mode::Combo ? m_pMaterialList->firstSelectedRow() : -1;
    if (row >= 0)
        m_strAnswer = m_pMaterialList->itemText(row, kColName);
    else if (m_pAnswerCombo->currentIndex() >= 0)
        m_strAnswer = platform::toAnsi(m_pAnswerCombo->currentText());
    // With nothing chosen (no options, or a stored answer no longer offered)
    // the answer stays as it was rather than being wiped.
    CDialog::OnOK();
}
