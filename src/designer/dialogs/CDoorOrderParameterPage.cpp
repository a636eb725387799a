/*
 * Shows one door order for editing and writes it back in OnOK. Controls are filled from the record
 * by fillSystems(), showRecord() and fillQuestions(); most edits stay in the controls until OnOK
 * reads them. Three things go into the record sooner: the door reference, the answers in the
 * question list, and a newly chosen system, after which the page is refilled. m_bSyncing is up
 * while the code itself fills controls, so that its changes are not taken for the user's.
 */
#include "designer/dialogs/CDoorOrderParameterPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "designer/canvas/DoorPictures.h"
#include "designer/dialogs/AnswerDialog.h"
#include "designer/dialogs/CColourSurchargeDlg.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/files/PathNames.h"
#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/Prompter.h"
#include "records/AppConstants.h"
#include "records/CDoorOrderObject.h"
#include "records/CDoorSystemObject.h"
#include "records/CMaterialObject.h"
#include "ui_CDoorOrderParameterPage.h"

using designer::DoorFields;

namespace {

// The stored answer that the question filter tests for; an empty answer is replaced by it, so the
// text must stay the same in both places.
constexpr const char* kNotRequired = "Not Required";
// First entry of the threshold list; OnInitDialog treats it and an empty record text alike, as no
// threshold.
constexpr const char* kNone = "None";
// Indexed by m_nFilter, so the order must match the tests in fillQuestions().
constexpr const char* kFilterTexts[] = {"Hidden Not Required", "Display All", "Display Not Required"};

QString q(const std::string& s) {
    return platform::fromAnsi(s);
}

std::string s(const QString& text) {
    return platform::toAnsi(text);
}

// Selects the record's text; a text the list lacks is added, so that
// writing the page back never swaps it for another entry.
void selectText(QComboBox* combo, const std::string& text) {
    int i = combo->findText(q(text));
    // An empty text that the list lacks is not added; the index stays -1 and the combo box shows
    // no selection.
    if (i < 0 && !text.empty()) {
        combo->addItem(q(text));
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

} // namespace

CDoorOrderParameterPage::CDoorOrderParameterPage(DocumentSet& docs, DocumentLookups& lookups,
                                                 CDoorOrderObject& door, const designer::DoorPaneValues& pane,
                                                 std::string windowCategory, QWidget* parent)
    : CPropertyPage("Order Parameters", parent), m_docs(docs), m_lookups(lookups), m_door(door), m_pane(pane),
      m_strWindowCategory(std::move(windowCategory)), m_ui(std::make_unique<Ui::CDoorOrderParameterPage>()) {
    m_ui->setupUi(this);
    m_pSystemCombo = m_ui->systemCombo;
    m_pSystemDispCombo = m_ui->systemDispCombo;
    m_pStyleText = m_ui->styleText;
    m_pOpeningText = m_ui->openingText;
    m_pUnequalCheck = m_ui->unequalCheck;
    m_pMidRailOverrideCheck = m_ui->midRailOverrideCheck;
    m_pDefaultOverrideCheck = m_ui->defaultOverrideCheck;
    m_pWidthEdit = m_ui->widthEdit;
    m_pHeightEdit = m_ui->heightEdit;
    m_pWidthFromLeftEdit = m_ui->widthFromLeftEdit;
    m_pMidRailFromBottomEdit = m_ui->midRailFromBottomEdit;
    m_pRightVEdit = m_ui->rightVEdit;
    m_pLeftVEdit = m_ui->leftVEdit;
    m_pBottomHEdit = m_ui->bottomHEdit;
    m_pTopHEdit = m_ui->topHEdit;
    m_pBottomRailEdit = m_ui->bottomRailEdit;
    m_pMidRailEdit = m_ui->midRailEdit;
    m_pTopRailEdit = m_ui->topRailEdit;
    m_pQuantityEdit = m_ui->quantityEdit;
    m_pLabourEdit = m_ui->labourEdit;
    m_pLsSsOverlapEdit = m_ui->lsSsOverlapEdit;
    m_pTopOverlapEdit = m_ui->topOverlapEdit;
    m_pBottomOverlapEdit = m_ui->bottomOverlapEdit;
    m_pLeftOverlapEdit = m_ui->leftOverlapEdit;
    m_pRightOverlapEdit = m_ui->rightOverlapEdit;
    m_pLowThresholdCombo = m_ui->lowThresholdCombo;
    m_pFrameThicknessEdit = m_ui->frameThicknessEdit;
    m_pFrameAdjEdit = m_ui->frameAdjEdit;
    m_pGlassCombo = m_ui->glassCombo;
    m_pDoorTypeCombo = m_ui->doorTypeCombo;
    m_pFixTypeCombo = m_ui->fixTypeCombo;
    m_pColourCombo = m_ui->colourCombo;
    m_pHandleColourCombo = m_ui->handleColourCombo;
    m_pHingeColourCombo = m_ui->hingeColourCombo;
    m_pNotesEdit = m_ui->notesEdit;
    m_pStylePicture = m_ui->stylePicture;
    m_pSystemPicture = m_ui->systemPicture;
    m_pAnswerFilterCheck = m_ui->answerFilterCheck;
    m_pQuestionList = m_ui->questionList;
    // These two follow from the chosen threshold, so they are shown but cannot be typed into.
    for (QLineEdit* e : {m_pFrameThicknessEdit, m_pFrameAdjEdit})
        e->setReadOnly(true);
    m_pStylePicture->setFixedSize(designer::DoorPictures::kButtonSize);
    m_pSystemPicture->setFixedSize(designer::DoorPictures::kSystemSize);

    m_pDoorTypeCombo->addItems({"Thermal", "Non-Thermal"});
    m_pFixTypeCombo->addItems({"Direct", "Timber", "ShopFront"});
    m_pColourCombo->addItems({"White", "Brown", "Silver", "RAL"});

    // activated comes only from the user, not from setCurrentIndex(), so filling the combo boxes
    // does not set off a change of system. The check boxes below use clicked for the same reason.
    connect(m_pSystemCombo, &QComboBox::activated, this, &CDoorOrderParameterPage::OnSelchangeSystem);
    connect(m_pSystemDispCombo, &QComboBox::activated, this, &CDoorOrderParameterPage::OnSelchangeSystemDisp);
    connect(m_pUnequalCheck, &QCheckBox::clicked, this, &CDoorOrderParameterPage::OnUnequalDoor);
    connect(m_pMidRailOverrideCheck, &QCheckBox::clicked, this, &CDoorOrderParameterPage::OnMidRailOverride);
    connect(m_pDefaultOverrideCheck, &QCheckBox::clicked, this, &CDoorOrderParameterPage::OnDefaultOverride);
    connect(m_pLowThresholdCombo, &QComboBox::activated, this,
            &CDoorOrderParameterPage::OnSelchangeLowThreshold);
    connect(m_pAnswerFilterCheck, &QCheckBox::clicked, this, &CDoorOrderParameterPage::OnAnswerFilter);
    connect(m_pQuestionList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnDblclkQuestion(m_pQuestionList->indexOfTopLevelItem(item)); });
    connect(m_pQuestionList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // itemChanged also fires while fillQuestions() builds the list, hence the flag. Only the
        // first cell of the top row is editable text, the door reference, and it goes straight
        // into the record.
        if (m_bSyncing || column != 0 || m_pQuestionList->indexOfTopLevelItem(item) != 0)
            return;
        DoorFields::reference(m_door) = s(item->text(0));
    });
    m_timers.setHandler([this](int id) { OnTimer(id); });
}

CDoorOrderParameterPage::~CDoorOrderParameterPage() = default;

bool CDoorOrderParameterPage::OnInitDialog() {
    // The order of the columns matters: OnDblclkQuestion() reads the answer from column 0 and the
    // question from column 1.
    m_pQuestionList->addColumn("Value", 120);
    m_pQuestionList->addColumn("Property", 180);
    if (m_docs.m_pMaterialDoc)
        for (const auto& entry : m_docs.m_pMaterialDoc->m_oMaterialMap)
            if (entry.value->m_strInternalCategory == "Glass")
                m_pGlassCombo->addItem(q(entry.value->m_strCode + " - " + entry.value->m_strDescription));
    for (QComboBox* c : {m_pHandleColourCombo, m_pHingeColourCombo}) {
        c->addItem("Default");
        for (const std::string_view colour : records::kColourNames)
            c->addItem(q(std::string(colour)));
    }
    m_pStylePicture->setPixmap(QPixmap::fromImage(designer::DoorPictures::Style(m_door.m_nDoorStyle)));
    m_pStyleText->setText(q(designer::doorStyleText(m_door.m_nDoorStyle)));
    m_pOpeningText->setText(q(designer::doorOpeningText(m_door.m_nDoorStyle)));
    // Must come before showRecord(), because it rebuilds the threshold list from which
    // showRecord() then selects the record's entry.
    fillSystems();
    showRecord();
    // Must follow showRecord(), as it reads the override check boxes that were set there.
    enableByStyle();
    // Starts with the filter that shows answered and unanswered questions alike.
    m_nFilter = 1;
    fillQuestions();
    updateOkButton();
    if (m_bEditMode && m_bLowThresholdConverted)
        m_timers.oneShot(kLowThresholdTimer, 1);
    // A door with a threshold keeps its system and door type: the threshold was picked from that
    // system's own list, so the three combo boxes are locked.
    const bool threshold = !m_door.m_strLowThresholdType.empty() && m_door.m_strLowThresholdType != kNone;
    m_pSystemCombo->setEnabled(!threshold);
    m_pSystemDispCombo->setEnabled(!threshold);
    m_pDoorTypeCombo->setEnabled(!threshold);
    return true;
}

void CDoorOrderParameterPage::fillSystems() {
    m_systems.clear();
    m_pSystemCombo->clear();
    m_pSystemDispCombo->clear();
    if (!m_docs.m_pSystemDoc)
        return;
    // Only systems that suit the window category and door style are offered. m_systems and the two
    // combo boxes are filled in step, so one index means the same system in all three. The
    // pointers belong to the system document's map.
    for (const auto& entry : m_docs.m_pSystemDoc->m_oDoorSystemMap)
        if (designer::doorSystemSuits(*entry.value, m_strWindowCategory, m_door.m_nDoorStyle)) {
            m_systems.push_back(entry.value.get());
            m_pSystemCombo->addItem(q(entry.value->m_strSystemName));
            m_pSystemDispCombo->addItem(q(entry.value->m_strDisplayName));
        }
    for (std::size_t i = 0; i < m_systems.size(); ++i)
        if (m_systems[i]->m_strSystemName == m_door.m_strSystem) {
            m_pSystemCombo->setCurrentIndex(static_cast<int>(i));
            m_pSystemDispCombo->setCurrentIndex(static_cast<int>(i));
        }
    // A combo box selects its first item by itself when it is filled; this undoes that, so a door
    // without a system does not seem to have one.
    if (m_door.m_strSystem.empty()) {
        m_pSystemCombo->setCurrentIndex(-1);
        m_pSystemDispCombo->setCurrentIndex(-1);
    }
    m_pLowThresholdCombo->clear();
    m_pLowThresholdCombo->addItem(kNone);
    // Stays in use when the door has no system, or when the system's picture file is missing or
    // cannot be read.
    QImage picture = designer::DoorPictures::DefaultSystem();
    if (const CDoorSystemObject* system = m_lookups.GetDoorSystemObject(m_door.m_strSystem)) {
        for (const auto& entry : system->m_oLowThresholdList)
            m_pLowThresholdCombo->addItem(q(entry.value->m_strType));
        // The picture's name is made from the map key, which the lookup does not return, so the
        // entry is searched again by comparing object pointers.
        for (const auto& entry : m_docs.m_pSystemDoc->m_oDoorSystemMap)
            if (entry.value.get() == system) {
                const auto file = platform::files::findFileNoCase(
                    m_docs.m_strSystemPath, CDoorSystemObject::PictureNameFor(entry.key));
                QImage own;
                if (file && own.load(QString::fromStdString(*file)))
                    picture = own;
            }
    }
    m_pSystemPicture->setPixmap(QPixmap::fromImage(picture));
}

void CDoorOrderParameterPage::showRecord() {
    m_bSyncing = true;
    const auto num = [](QLineEdit* e, std::int32_t v) { e->setText(QString::number(v)); };
    m_pUnequalCheck->setChecked(m_door.m_nUnequalDoor != 0);
    m_pMidRailOverrideCheck->setChecked(m_door.m_nMidrailOverride != 0);
    m_pDefaultOverrideCheck->setChecked(m_door.m_nDefaultOverride != 0);
    num(m_pWidthEdit, m_door.m_nWidth);
    num(m_pHeightEdit, m_door.m_nHeight);
    num(m_pWidthFromLeftEdit, m_door.m_nWidthFromLeft);
    num(m_pMidRailFromBottomEdit, m_door.m_nMidrailFromBottom);
    num(m_pRightVEdit, m_door.m_nRightVSections);
    num(m_pLeftVEdit, m_door.m_nLeftVSections);
    num(m_pBottomHEdit, m_door.m_nBottomHSections);
    num(m_pTopHEdit, m_door.m_nTopHSections);
    num(m_pBottomRailEdit, m_door.m_nBottomRail);
    num(m_pMidRailEdit, m_door.m_nMidRail);
    num(m_pTopRailEdit, m_door.m_nTopRail);
    num(m_pQuantityEdit, m_door.m_nQuantity);
    num(m_pLabourEdit, m_door.m_nLabour);
    num(m_pTopOverlapEdit, m_door.m_nTopOverlap);
    num(m_pBottomOverlapEdit, m_door.m_nBottomOverlap);
    num(m_pLeftOverlapEdit, m_door.m_nLeftOverlap);
    num(m_pRightOverlapEdit, m_door.m_nRightOverlap);
    num(m_pLsSsOverlapEdit, m_door.m_nLsSsOverlap);
    m_pFrameThicknessEdit->setText(q(platform::Format("%.1f", m_door.m_dFrameThickness)));
    m_pFrameAdjEdit->setText(q(platform::Format("%.1f", m_door.m_dFrameAdjustment)));
    m_pNotesEdit->setText(q(m_door.m_strNotes));
    // An empty text in the record is shown as the default choice, here and for door type, fixing
    // and colour below. OnOK reads the combo boxes back, so the default is then stored in place of
    // the empty text.
    selectText(m_pLowThresholdCombo,
               m_door.m_strLowThresholdType.empty() ? kNone : m_door.m_strLowThresholdType);
    selectText(m_pGlassCombo, m_door.m_strGlass);
    selectText(m_pDoorTypeCombo, m_door.m_strDoorType.empty() ? "Thermal" : m_door.m_strDoorType);
    selectText(m_pFixTypeCombo, m_door.m_strFixType.empty() ? "Direct" : m_door.m_strFixType);
    selectText(m_pColourCombo, m_door.m_strColour.empty() ? "White" : m_door.m_strColour);
    selectText(m_pHandleColourCombo, m_door.m_strHandleColour);
    selectText(m_pHingeColourCombo, m_door.m_strHingeColour);
    m_bSyncing = false;
}

void CDoorOrderParameterPage::setReadOnly(QLineEdit* edit, bool readOnly) {
    edit->setReadOnly(readOnly);
}

void CDoorOrderParameterPage::enableByStyle() {
    const std::int32_t style = m_door.m_nDoorStyle;
    // Styles above 8 have two leaves, and only these can be split unequally.
    m_pUnequalCheck->setEnabled(style > 8);
    m_pMidRailOverrideCheck->setEnabled(designer::doorStyleHasMidRail(style));
    setReadOnly(m_pLeftVEdit, style == 1);
    setReadOnly(m_pTopHEdit, true);
    // True when the override box is ticked, which is when the rails and overlaps may be typed;
    // otherwise they are read-only.
    const bool defaults = m_pDefaultOverrideCheck->isChecked();
    for (QLineEdit* e : {m_pBottomRailEdit, m_pMidRailEdit, m_pTopRailEdit, m_pTopOverlapEdit,
                         m_pBottomOverlapEdit, m_pLeftOverlapEdit, m_pRightOverlapEdit})
        setReadOnly(e, !defaults);
    setReadOnly(m_pMidRailFromBottomEdit, !m_pMidRailOverrideCheck->isChecked());
}

void CDoorOrderParameterPage::updateOkButton() {
    // A page outside a property sheet has no button to set. Inside one, OK stays disabled until
    // the record names a system.
    if (ui::CPropertySheet* sheet = GetParentSheet())
        sheet->okButton()->setEnabled(!m_door.m_strSystem.empty());
}

void CDoorOrderParameterPage::fillQuestions() {
    m_bSyncing = true;
    m_pQuestionList->removeAllRows();
    m_pAnswerFilterCheck->setText(kFilterTexts[m_nFilter]);
    // The check box shows the three filters by its three states: checked for 1, partly checked for
    // 2 and unchecked for 0.
    m_pAnswerFilterCheck->setCheckState(m_nFilter == 1   ? Qt::Checked
                                        : m_nFilter == 2 ? Qt::PartiallyChecked
                                                         : Qt::Unchecked);
    // The reference is put in before the filter applies, so it is at row 0 under each filter. The
    // itemChanged handler and OnDblclkQuestion() both rely on that.
    m_pQuestionList->insertRow(0, {DoorFields::reference(m_door), "Door Reference"});
    QTreeWidgetItem* reference = m_pQuestionList->topLevelItem(0);
    reference->setFlags(reference->flags() | Qt::ItemIsEditable);
    const auto add = [&](const std::string& answer, const std::string& question, const char* kind) {
        const bool notRequired = answer == kNotRequired;
        // Filter 0 drops the "Not Required" answers, filter 2 drops the others, and filter 1 lets
        // both through.
        if ((m_nFilter == 0 && notRequired) || (m_nFilter == 2 && !notRequired))
            return;
        const int r = m_pQuestionList->insertRow(m_pQuestionList->rowCount(), {answer, question});
        // The kind kept with the row tells OnDblclkQuestion() which of the four lists the question
        // came from.
        m_pQuestionList->setRowData(r, QString(kind));
    };
    for (const auto& [question, answer] : m_door.m_oGenAnsList)
        add(answer, question, "GQ");
    for (const auto& [question, answer] : m_door.m_oVentAnsList)
        add(answer, question, "VQ");
    for (const auto& entry : m_door.m_oInLenQuestList)
        add(entry.value->m_strAnswers, entry.value->m_strQuestion, "MATINLEN");
    for (const auto& entry : m_door.m_oInPieceQuestList)
        add(entry.value->m_strAnswers, entry.value->m_strQuestion, "MATINPIECE");
    m_bSyncing = false;
}

void CDoorOrderParameterPage::OnAnswerFilter() {
    // Goes from 1 to 2, then 0, then 1 again. The click has already changed the box's own state,
    // and fillQuestions() sets it anew from the filter.
    m_nFilter = (m_nFilter + 1) % 3;
    fillQuestions();
}

void CDoorOrderParameterPage::OnDblclkQuestion(int row) {
    // The index is -1 when the clicked item is not a top-level row.
    if (row < 0)
        return;
    if (row == 0) {
        // The reference is edited in its cell; the itemChanged handler stores the new text.
        m_pQuestionList->editItem(m_pQuestionList->topLevelItem(0), 0);
        return;
    }
    const std::string kind = s(m_pQuestionList->rowData(row).toString());
    AnswerRequest request;
    request.kind = kind;
    request.question = m_pQuestionList->itemText(row, 1);
    request.answer = m_pQuestionList->itemText(row, 0);
    request.doorFlag = 1;
    request.doorSystem = m_lookups.GetDoorSystemObject(m_door.m_strSystem);
    CMatInPieceQObject* piece = nullptr;
    CMatInLenQObject* length = nullptr;
    // Material questions need their whole record, not just the text, so it is found by question.
    // The test of the kind keeps a question that is in both lists apart, and so at most one of
    // piece and length is set.
    for (auto& e : m_door.m_oInPieceQuestList)
        if (kind == "MATINPIECE" && e.value->m_strQuestion == request.question)
            piece = e.value.get();
    for (auto& e : m_door.m_oInLenQuestList)
        if (kind == "MATINLEN" && e.value->m_strQuestion == request.question)
            length = e.value.get();
    if (piece) {
        request.required = piece->m_nRequired;
        request.quantity = piece->m_nQuantity;
    }
    if (length) {
        request.required = length->m_nRequired;
        request.quantity = length->m_nQuantity;
        request.size = length->m_nSize;
        request.top = length->m_nTop;
        request.bottom = length->m_nBottom;
        request.left = length->m_nLeft;
        request.right = length->m_nRight;
    }
    const auto result = AskAnswer(m_docs, request, this);
    // Without a result nothing is written, and the list needs no refill.
    if (!result)
        return;
    // Keeps an emptied answer recognisable to the filter.
    const std::string answer = result->answer.empty() ? std::string(kNotRequired) : result->answer;
    if (kind == "GQ")
        m_door.m_oGenAnsList.SetAt(request.question, answer);
    else if (kind == "VQ")
        m_door.m_oVentAnsList.SetAt(request.question, answer);
    if (piece) {
        piece->m_strAnswers = answer;
        piece->m_nRequired = result->required;
        piece->m_nQuantity = result->quantity;
    }
    if (length) {
        length->m_strAnswers = answer;
        length->m_nRequired = result->required;
        length->m_nQuantity = result->quantity;
        length->m_nSize = result->size;
        length->m_nTop = result->top;
        length->m_nBottom = result->bottom;
        length->m_nLeft = result->left;
        length->m_nRight = result->right;
    }
    // The list is built again because the new answer may no longer pass the current filter.
    fillQuestions();
}

void CDoorOrderParameterPage::cancelSheet() {
    if (ui::CPropertySheet* sheet = GetParentSheet())
        sheet->OnCancel();
}

void CDoorOrderParameterPage::chooseSystem(const CDoorSystemObject* system) {
    // An unknown system is not just refused: after the message the whole sheet is cancelled, and
    // the record is left as it was.
    if (!system) {
        ui::prompter().message("Select the system correctly.!!!");
        cancelSheet();
        return;
    }
    // The record is changed first and the page then refilled from it. The calls keep the order of
    // OnInitDialog for the same reasons, and the questions are listed again from the record.
    designer::applyDoorSystem(m_door, *system, m_pane);
    fillSystems();
    showRecord();
    enableByStyle();
    fillQuestions();
    updateOkButton();
}

void CDoorOrderParameterPage::OnSelchangeSystem(int index) {
    chooseSystem(m_lookups.GetDoorSystemObject(s(m_pSystemCombo->itemText(index))));
}

void CDoorOrderParameterPage::OnSelchangeSystemDisp(int index) {
    chooseSystem(m_lookups.GetDoorSystemObjectFromDispName(s(m_pSystemDispCombo->itemText(index))));
}

void CDoorOrderParameterPage::OnUnequalDoor(bool checked) {
    if (checked) {
        CColourSurchargeDlg dlg(this);
        dlg.m_strCaption = "Un-Equal Door";
        dlg.m_strLabel = "Width from Left of Frame : ";
        // The split cannot lie beyond the door's width as it stands in the edit box, even if that
        // is not yet in the record.
        dlg.m_nLimit = readInt(m_pWidthEdit);
        dlg.m_nValue = 0;
        // Converts a distance measured from the frame: with 900 entered, a left overlap of 10 and
        // a left member of 50, the field gets 900 + 10 - 50 = 860.
        if (dlg.DoModal() == ui::IDOK)
            m_pWidthFromLeftEdit->setText(
                QString::number(dlg.m_nValue + readInt(m_pLeftOverlapEdit) - m_pane.leftMemberThk));
        else
            m_pUnequalCheck->setChecked(false);
    }
    // Reached by unticking the box and also by a cancelled dialog, which unticks it above. The
    // leaves then share the width in whole numbers, so 1801 gives 900.
    if (!m_pUnequalCheck->isChecked())
        m_pWidthFromLeftEdit->setText(QString::number(readInt(m_pWidthEdit) / 2));
}

void CDoorOrderParameterPage::OnMidRailOverride(bool checked) {
    setReadOnly(m_pMidRailFromBottomEdit, !checked);
    // Without the override the typed height is dropped, and OnOK stores 0.
    if (!checked)
        m_pMidRailFromBottomEdit->setText("0");
}

void CDoorOrderParameterPage::OnDefaultOverride(bool checked) {
    // The box has already changed when clicked arrives, so this opens or locks the rail and
    // overlap fields to match.
    enableByStyle();
    if (checked)
        return;
    const CDoorSystemObject* system = m_lookups.GetDoorSystemObject(m_door.m_strSystem);
    if (!system) {
        ui::prompter().message("ERROR..System not found..!!!");
        cancelSheet();
        return;
    }
    // Ending the override puts the system's own rail sizes back over whatever was typed.
    m_pTopRailEdit->setText(QString::number(system->m_nTopRailThk));
    m_pBottomRailEdit->setText(QString::number(system->m_nBottomRailThk));
    m_pMidRailEdit->setText(QString::number(system->m_nMidRailThk));
}

void CDoorOrderParameterPage::OnSelchangeLowThreshold(int index) {
    const std::string name = s(m_pLowThresholdCombo->itemText(index));
    if (name == kNone) {
        m_pFrameAdjEdit->setText("0.0");
        m_pFrameThicknessEdit->setText("0.0");
        // The record still holds its earlier overlap, since a threshold picked on this page
        // reaches it only in OnOK; that value is shown again.
        m_pBottomOverlapEdit->setText(QString::number(m_door.m_nBottomOverlap));
    } else if (const CDoorSystemObject* system = m_lookups.GetDoorSystemObject(m_door.m_strSystem)) {
        for (const auto& entry : system->m_oLowThresholdList) {
            const CMatLowThresholdQObject& t = *entry.value;
            if (t.m_strType != name)
                continue;
            m_pFrameAdjEdit->setText(q(platform::Format("%.1f", t.m_dFrameAdj)));
            m_pFrameThicknessEdit->setText(q(platform::Format("%.1f", t.m_dThickness)));
            // The cast cuts the fraction off: an overlap of 12.7 is shown as 12.
            m_pBottomOverlapEdit->setText(QString::number(static_cast<int>(t.m_dOverlap)));
            m_pMidRailFromBottomEdit->setText(QString::number(readInt(m_pMidRailFromBottomEdit) +
                                                              static_cast<int>(t.m_dMidRailAdjFromStile)));
            break;
        }
    }
    // Outside edit mode the change is not flagged.
    if (m_bEditMode)
        m_bLowThresholdChanged = true;
}

void CDoorOrderParameterPage::OnTimer(int id) {
    if (id != kLowThresholdTimer)
        return;
    // Adds the whole part of the frame thickness, so 25.8 adds 25. It adds to what is there, so it
    // must run once; OnInitDialog starts the timer as a single shot.
    m_nCillThk += static_cast<std::int32_t>(m_door.m_dFrameThickness);
    m_pMidRailOverrideCheck->setChecked(true);
    // setChecked() emits no clicked, so the handler is called directly to open the height field.
    OnMidRailOverride(true);
}

std::int32_t CDoorOrderParameterPage::readInt(QLineEdit* edit) const {
    // Text that is not a whole number, such as "" or "12a", gives 0 without a message, and OnOK
    // stores that 0.
    return edit->text().trimmed().toInt();
}

void CDoorOrderParameterPage::OnOK() {
    // Copies the controls into the record. The reference and the answers are left out because they
    // were stored when they were edited.
    CDoorOrderObject& d = m_door;
    d.m_nUnequalDoor = m_pUnequalCheck->isChecked() ? 1 : 0;
    d.m_nMidrailOverride = m_pMidRailOverrideCheck->isChecked() ? 1 : 0;
    d.m_nDefaultOverride = m_pDefaultOverrideCheck->isChecked() ? 1 : 0;
    d.m_nWidth = readInt(m_pWidthEdit);
    d.m_nHeight = readInt(m_pHeightEdit);
    d.m_nWidthFromLeft = readInt(m_pWidthFromLeftEdit);
    d.m_nMidrailFromBottom = readInt(m_pMidRailFromBottomEdit);
    d.m_nRightVSections = readInt(m_pRightVEdit);
    d.m_nLeftVSections = readInt(m_pLeftVEdit);
    d.m_nBottomHSections = readInt(m_pBottomHEdit);
    d.m_nTopHSections = readInt(m_pTopHEdit);
    d.m_nBottomRail = readInt(m_pBottomRailEdit);
    d.m_nMidRail = readInt(m_pMidRailEdit);
    d.m_nTopRail = readInt(m_pTopRailEdit);
    d.m_nQuantity = readInt(m_pQuantityEdit);
    d.m_nLabour = readInt(m_pLabourEdit);
    d.m_nTopOverlap = readInt(m_pTopOverlapEdit);
    d.m_nBottomOverlap = readInt(m_pBottomOverlapEdit);
    d.m_nLeftOverlap = readInt(m_pLeftOverlapEdit);
    d.m_nRightOverlap = readInt(m_pRightOverlapEdit);
    d.m_nLsSsOverlap = readInt(m_pLsSsOverlapEdit);
    d.m_strLowThresholdType = s(m_pLowThresholdCombo->currentText());
    // QString reads the number with a decimal point whatever the locale, which fits the "%.1f"
    // text shown by the page.
    d.m_dFrameThickness = m_pFrameThicknessEdit->text().toDouble();
    d.m_dFrameAdjustment = m_pFrameAdjEdit->text().toDouble();
    d.m_strNotes = s(m_pNotesEdit->text());
    // The combo texts can be stored as they are: selectText() added a record text that its list
    // lacked, so an untouched combo box gives the same text back.
    d.m_strGlass = s(m_pGlassCombo->currentText());
    d.m_strDoorType = s(m_pDoorTypeCombo->currentText());
    d.m_strFixType = s(m_pFixTypeCombo->currentText());
    d.m_strColour = s(m_pColourCombo->currentText());
    d.m_strHandleColour = s(m_pHandleColourCombo->currentText());
    d.m_strHingeColour = s(m_pHingeColourCombo->currentText());
    // Comes last because it works on the record as just filled from the page.
    designer::finishDoorSheet(d, m_pane.bottomMemberThk);
}
