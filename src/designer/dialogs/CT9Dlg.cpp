/*
 * Runs the design editor: the canvas draws the design, and clicks, buttons and property rows
 * change m_design directly or through m_session. On opening, OnInitDialog leads to OnFreezebtn,
 * which opens the session and asks for the basic parameters when the design cannot be worked out
 * yet. Edits that move or resize parts end in afterEdit, which recalculates and then refreshes the
 * list and the canvas; plain answers need just updateGlass and a refresh. m_rows matches the
 * property list row for row, so the two are rebuilt together. OK and Cancel both close through
 * finish, which keeps the changes.
 */
#include "designer/dialogs/CT9Dlg.h"

#include <utility>

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/dialogs/CReferenceDlg.h"
#include "app/materials/MaterialDialogs.h"
#include "designer/canvas/DesignCanvas.h"
#include "designer/canvas/WorkOrderPictures.h"
#include "designer/dialogs/AnswerDialog.h"
#include "designer/dialogs/CBasicParamDlg.h"
#include "designer/dialogs/CBrickWorkWidthDlg.h"
#include "designer/dialogs/CCashmentCheckDlg.h"
#include "designer/dialogs/CCashmentGrid.h"
#include "designer/dialogs/CDefGlassUpdateDlg.h"
#include "designer/dialogs/CGeorgianGuideDlg.h"
#include "designer/dialogs/CShopFrontMaterialDlg.h"
#include "designer/dialogs/CTMInputDlg.h"
#include "designer/dialogs/CUValueDlg.h"
#include "designer/dialogs/DesignerDoors.h"
#include "designer/model/DesignMembers.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignVocabulary.h"
#include "designer/model/UValueCalculation.h"
#include "designer/operations/BrickWork.h"
#include "designer/operations/DoorOperations.h"
#include "designer/operations/EqualSpacing.h"
#include "designer/operations/GeorgianBars.h"
#include "designer/operations/MemberInput.h"
#include "designer/operations/PaneOperations.h"
#include "designer/operations/TrickleVents.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CLengthObject.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"
#include "records/COrderObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "ui_CT9Dlg.h"

using designer::DesignSession;
using designer::DisplayMode;

namespace {

// The order has to match m_pModeChecks, because one index is used for both the mode and its check
// box.
constexpr std::array<DisplayMode, 4> kModes = {DisplayMode::DisplayAll, DisplayMode::RemoveFrame,
                                               DisplayMode::RemoveVisible, DisplayMode::RemoveAll};

// A pane edge is hit within this many pixels either side of it.
constexpr int kEdgeBand = 10;

} // namespace

CT9Dlg::CT9Dlg(DocumentSet& docs, DocumentLookups& lookups, CT9Object& design, QWidget* parent)
    : CDialog("CT9Dlg", parent), m_docs(docs), m_lookups(lookups), m_design(design), m_session(design, docs),
      m_ui(std::make_unique<Ui::CT9Dlg>()) {
    m_ui->setupUi(this);
    m_pCanvas = m_ui->canvas;
    m_pPropertyList = m_ui->propertyList;
    m_pNotesList = m_ui->notesList;
    m_pOrderNotesEdit = m_ui->orderNotesEdit;
    m_pAnswerFilterCheck = m_ui->answerFilterCheck;
    m_pModeChecks = {m_ui->displayAllCheck, m_ui->removeFrameCheck, m_ui->removeVisibleCheck,
                     m_ui->removeAllCheck};
    m_pChangeBtn = m_ui->changeBtn;
    m_pCheckWindowBtn = m_ui->checkWindowBtn;
    m_pFrameMatBtn = m_ui->frameMatBtn;
    m_pLowThresholdBtn = m_ui->lowThresholdBtn;
    m_pUpdateGlassBtn = m_ui->updateGlassBtn;
    m_pOkBtn = m_ui->okBtn;

    // The canvas gets a callback and not a finished list, so what it draws is built from the
    // design and display mode as they are at that moment.
    m_pCanvas->setSource([this] { return drawList(); });
    connect(m_pCanvas, &DesignCanvas::leftPressed, this, &CT9Dlg::OnLButtonDown);
    connect(m_pCanvas, &DesignCanvas::leftDoubleClicked, this, &CT9Dlg::OnLButtonDblClk);
    connect(m_pCanvas, &DesignCanvas::rightPressed, this, &CT9Dlg::OnRButtonDown);
    // Uses clicked and not toggled: setChecked in showModeChecks does not emit clicked, so showing
    // the mode cannot call the handler again.
    for (std::size_t i = 0; i < kModes.size(); ++i)
        connect(m_pModeChecks[i], &QCheckBox::clicked, this,
                [this, i](bool checked) { OnDisplayModeClicked(kModes[i], checked); });
    connect(m_pChangeBtn, &QPushButton::clicked, this, &CT9Dlg::OnChangeBasicParam);
    connect(m_pCheckWindowBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedCheckWindow);
    connect(m_pFrameMatBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedFrameMat);
    connect(m_pUpdateGlassBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedUpdateGlass);
    connect(m_ui->equalMullionBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedEqualMullion);
    connect(m_ui->equalTransomBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedEqualTransom);
    connect(m_ui->oneThirdTransomBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedOneThirdTransom);
    connect(m_ui->tmInputBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedTMInput);
    connect(m_ui->systemNotesBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedSystemNotes);
    connect(m_ui->georgianBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedGeorgian);
    connect(m_ui->windowAdditionalBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedWindowAdditional);
    connect(m_ui->orderAdditionalBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedOrderAdditional);
    connect(m_ui->externalMatBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedExternalMat);
    connect(m_pAnswerFilterCheck, &QCheckBox::clicked, this, &CT9Dlg::OnBnClickedAnswerFilter);
    connectPropertyList();
    connect(m_pLowThresholdBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedLowThresDoorBtn);
    connect(m_ui->uValueBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedUValue);
    connectOk(m_pOkBtn);
    m_timers.setHandler([this](int id) { OnTimer(id); });
    showModeChecks();
}

CT9Dlg::~CT9Dlg() = default;

bool CT9Dlg::OnInitDialog() {
    setWindowTitle(platform::fromAnsi(
        platform::Format("Design - Order No : %s - Customer : %s - Order Reference : %s",
                         m_strOrderNo.c_str(), m_strCustomer.c_str(), m_strOrderReference.c_str())));
    m_pPropertyList->addColumn("Value", 110);
    m_pPropertyList->addColumn("Property", 230);
    m_pNotesList->addColumn("Note", 120);
    m_pNotesList->addColumn("Desc", 250);
    Initialise();
    // Without any system, Initialise has already ended the dialog, so the rest of the set-up is
    // skipped.
    if (m_leaving)
        return true;
    InitialiseNotesList();
    m_pOrderNotesEdit->setPlainText(platform::fromAnsi(m_design.m_strOrderNotes));
    // The door goes in from a timer, after this method has returned. If OnChangeBasicParam has
    // already started the same timer, the second shot does nothing, because OnTimer clears
    // m_bAddDoor on the first.
    if (m_bAddDoor)
        m_timers.oneShot(kAddDoorTimer, 1);
    return true;
}

void CT9Dlg::Initialise() {
    OnFreezebtn();
}

// Opens the session and shows the result. A system that is not found, a refused size or an
// explicit request from the session all lead on to the basic parameters; having no systems at all
// ends the dialog.
void CT9Dlg::OnFreezebtn() {
    const DesignSession::OpenResult result = m_session.open();
    if (result.system == DesignSession::SystemStatus::NoSystems) {
        ui::prompter().message("Please Create System First.!!!");
        leaveUnchanged();
        return;
    }
    m_pChangeBtn->setEnabled(result.changeEnabled);
    // Passing false just sets the low threshold button; the list and canvas are refreshed below in
    // any case.
    doorsChanged(false);
    rebuildPropertyList();
    repaint();
    if (result.system == DesignSession::SystemStatus::Missing) {
        ui::prompter().message(DesignSession::kSystemNotFound);
        OnChangeBasicParam();
    } else if (result.sizeRefused || result.openBasicParams) {
        OnChangeBasicParam();
    }
}

// Besides serving the Georgian dialog's remove choice, this runs before each pass of the basic
// parameters, because the bar positions were worked out for the panes as they stood before.
void CT9Dlg::removeGeorgian() {
    m_design.m_nGeorgianOn = 0;
    m_design.m_nGeorgianVBars = 0;
    m_design.m_nGeorgianHBars = 0;
    m_design.m_nGeorgianFrameOnly = 0;
    m_design.m_strGeorgianRefPane.clear();
    designer::clearGeorgianPositions(m_design);
}

void CT9Dlg::OnChangeBasicParam() {
    // Each pass asks the basic parameters again until the design can be
    // worked out against a system.
    for (;;) {
        removeGeorgian();
        CBasicParamDlg basic(m_docs, m_lookups, m_design, this);
        basic.m_bDoorOnly = m_session.isDoorSystem();
        // The basic parameters only close through their OK, unless there is
        // no system at all (or the dialog was ended from outside): asking
        // again would then never end.
        const bool accepted = basic.DoModal() == ui::IDOK;
        // Recalculated after a cancelled dialog too; `accepted` just decides whether the question
        // may be asked again.
        DesignSession::ChangeResult result = m_session.recalculate();
        if (result.system == DesignSession::SystemStatus::NoSystems) {
            leaveUnchanged();
            return;
        }
        // A design whose system was missing when it opened is frozen now
        // that it has one, as it would have been on opening.
        if (result.system == DesignSession::SystemStatus::Found && !result.sizeRefused &&
            m_design.m_nFrozen == 0) {
            const DesignSession::OpenResult opened = m_session.open();
            m_pChangeBtn->setEnabled(opened.changeEnabled);
            // Joined with "or", so a request made by recalculate is not lost when open makes none.
            result.openBasicParams = result.openBasicParams || opened.openBasicParams;
        }
        m_pOrderNotesEdit->setPlainText(platform::fromAnsi(m_design.m_strOrderNotes));
        // Stays off until doorsChanged next works out whether the design is a single door.
        m_pLowThresholdBtn->setEnabled(false);
        rebuildPropertyList();
        repaint();
        if (result.system == DesignSession::SystemStatus::Missing) {
            ui::prompter().message(DesignSession::kSystemNotFound);
            if (!accepted)
                return;
            continue;
        }
        // Asks again just after an OK. A dialog that was ended some other way falls through and
        // returns even though the size is still refused.
        if ((result.sizeRefused || result.openBasicParams) && accepted)
            continue;
        // The insertion waits for the timer, so it starts once this loop has been left.
        if (result.startDoorInsertion) {
            m_bAddDoor = true;
            m_timers.oneShot(kAddDoorTimer, 1);
        }
        return;
    }
}

void CT9Dlg::OnBnClickedCheckWindow() {
    m_session.checkWindow();
}

// Common ending for both ways into the materials dialog. Thickness, side links and glass are
// worked out again even when nothing was updated; `changed` adds the resetting of dummy members in
// the vents.
void CT9Dlg::afterMemberMaterials(bool changed) {
    m_session.checkThickness();
    m_session.linkSides();
    if (changed) {
        const std::size_t n = designer::paneCount(m_design);
        for (std::size_t i = 0; i < n; ++i) {
            designer::Pane p = m_design.m_oFrozenPanes[i];
            if (p.ventFlag() != 1)
                continue;
            // A vent with dummy members goes back to the matching type without them: plain, or
            // with just its rebate changer. Vents of other types are skipped, and their counts and
            // positions stay as they are.
            if (p.paneType() == records::kPaneVentDummyMembers)
                p.paneType() = records::kPanePlain;
            else if (p.paneType() == records::kPaneVentRebateChangerDummy)
                p.paneType() = records::kPaneVentRebateChanger;
            else
                continue;
            p.dummyMullionCount() = 0;
            p.dummyTransomCount() = 0;
            // The pane and its vent keep separate position slots, 0 to 3 in each direction. All
            // are zeroed with the counts, so no old position is left behind.
            for (std::size_t k = 0; k < 4; ++k) {
                p.dummyMullionPos(k) = 0;
                p.dummyTransomPos(k) = 0;
                p.ventDummyMullionPos(k) = 0;
                p.ventDummyTransomPos(k) = 0;
            }
        }
    }
    // Comes after the pane types have been reset, so the glass is worked out for the types the
    // vents now have.
    m_session.updateGlass();
    rebuildPropertyList();
    repaint();
}

void CT9Dlg::OnBnClickedFrameMat() {
    CShopFrontMaterialDlg dlg(m_docs, m_design, this);
    // The result of DoModal is not needed: Update writes straight into the design, so m_bChanged
    // alone tells whether anything happened.
    dlg.DoModal();
    afterMemberMaterials(dlg.m_bChanged);
}

void CT9Dlg::OnBnClickedUpdateGlass() {
    CDefGlassUpdateDlg dlg(m_docs, m_lookups, m_design, this);
    dlg.DoModal();
    repaint();
}

// Gives the index of the first pane holding the point, or nothing outside them all. The edges
// count as inside, so a point on an edge shared by panes 1 and 2 belongs to pane 1.
std::optional<std::size_t> CT9Dlg::paneAt(QPoint point) const {
    const std::size_t n = designer::paneCount(m_design);
    for (std::size_t i = 0; i < n; ++i) {
        designer::ConstPane p = std::as_const(m_design).m_oFrozenPanes[i];
        if (point.x() >= p.left() && point.x() <= p.right() && point.y() >= p.top() &&
            point.y() <= p.bottom())
            return i;
    }
    return std::nullopt;
}

// On a design that is not frozen, a click looks for the bound panes, unless a bound vent exists
// already. On a frozen one it moves the clicked vent to its next opening type; panes that are not
// vents ignore it.
void CT9Dlg::OnLButtonDown(QPoint point) {
    if (m_design.m_nFrozen == 0) {
        if (!m_session.anyBoundVent())
            m_session.findBoundPanes();
        return;
    }
    const auto index = paneAt(point);
    if (!index)
        return;
    designer::Pane p = m_design.m_oFrozenPanes[*index];
    if (p.ventFlag() != 1)
        return;
    const std::int32_t type = p.openingType();
    // Sashes of a vertical slider slide; they have no opening to cycle.
    if (type == designer::kOpenSliderSash || type == designer::kOpenSliderFixedSash)
        return;
    switch (m_design.m_nCasementType) {
    // Two openings that swap. A vent with any other opening type starts at the left one.
    case designer::kTiltAndTurn:
        p.openingType() =
            type == designer::kOpenTiltTurnLeft ? designer::kOpenTiltTurnRight : designer::kOpenTiltTurnLeft;
        break;
    case designer::kPivot:
        p.openingType() = type == designer::kOpenPivotHorizontal ? designer::kOpenPivotVertical
                                                                 : designer::kOpenPivotHorizontal;
        break;
    // There is one opening for this casement type, so a click sets it and further clicks change
    // nothing.
    case designer::kTopSwing:
        p.openingType() = designer::kOpenTopSwing;
        break;
    default:
        // Steps through 0, 1, 2, 3 and back to 0: type 3 gives (3 + 1) % 4 = 0.
        p.openingType() = (type + 1) % 4;
        break;
    }
    repaint();
}

// Opens the materials dialog with the member under the clicked edge already loaded. Panes are
// tried in index order, and the first one with an edge close enough decides.
void CT9Dlg::OnLButtonDblClk(QPoint point) {
    if (m_design.m_nFrozen == 0)
        return;
    const std::size_t n = designer::paneCount(m_design);
    // With a band of 10, an edge at 200 is hit from 190 to 210, both ends included.
    const auto near = [&](int value, int edge) {
        return value >= edge - kEdgeBand && value <= edge + kEdgeBand;
    };
    const auto within = [](int value, int from, int to) { return value >= from && value <= to; };
    for (std::size_t i = 0; i < n; ++i) {
        designer::ConstPane p = std::as_const(m_design).m_oFrozenPanes[i];
        std::optional<records::T9Side> side;
        const bool alongY = within(point.y(), p.top(), p.bottom());
        const bool alongX = within(point.x(), p.left(), p.right());
        // Left and right are tried before top and bottom, so a click in a corner picks the upright
        // side.
        if (alongY && near(point.x(), p.left()))
            side = records::T9Side::Left;
        else if (alongY && near(point.x(), p.right()))
            side = records::T9Side::Right;
        else if (alongX && near(point.y(), p.top()))
            side = records::T9Side::Top;
        else if (alongX && near(point.y(), p.bottom()))
            side = records::T9Side::Bottom;
        if (!side)
            continue;
        // sideLink holds the sequence number of the member on that side. If no member has that
        // number the search ends here, without trying the neighbouring pane.
        const CLengthObject* member = designer::findLengthBySequence(m_design, p.sideLink(*side));
        if (!member)
            return;
        CShopFrontMaterialDlg dlg(m_docs, m_design, this);
        dlg.m_strMemberName = member->m_strName;
        dlg.DoModal();
        afterMemberMaterials(dlg.m_bChanged);
        return;
    }
}

// Offers the operations for the clicked pane and runs the chosen one. The same pane and point go
// to fillChooser and runChoice, so a transom offered by the first is found again by the second.
void CT9Dlg::OnRButtonDown(QPoint point) {
    if (m_design.m_nFrozen == 0 || m_session.isVerticalSliderSystem())
        return;
    const auto index = paneAt(point);
    if (!index)
        return;
    refreshGeorgian();
    CCashmentCheckDlg dlg(this);
    fillChooser(dlg, *index, point);
    // Closing with OK but without choosing anything counts as a cancel.
    if (dlg.DoModal() != ui::IDOK || dlg.m_nChoice < 0)
        return;
    runChoice(dlg.m_nChoice, *index, point);
}

void CT9Dlg::OnTimer(int id) {
    // The row was left in m_pendingEditRow when the timer was started. startEditing checks it
    // again, since the list may have been rebuilt meanwhile.
    if (id == kPropertyTimer) {
        startEditing(m_pendingEditRow);
        return;
    }
    // m_bAddDoor is tested again because choosing a door in the pane menu clears it, and a shot
    // still waiting must then not put in another door.
    if (id == kAddDoorTimer && m_bAddDoor) {
        // A door added from the order's item list goes into the first pane.
        m_bAddDoor = false;
        if (designer::paneCount(m_design) > 0 &&
            std::as_const(m_design).m_oFrozenPanes[0].paneType() != records::kPaneDoor)
            doorsChanged(doors().insertDoor(0));
    }
}

// Built afresh for each door operation, so nothing held in the helper carries over from one call
// to the next.
designer::DesignerDoors CT9Dlg::doors() {
    return designer::DesignerDoors(m_docs, m_lookups, m_session, this);
}

// Sets the low threshold button in every case, and refreshes the list and canvas when `changed` is
// true. Callers pass the result of the door operation straight in, so a cancelled one costs no
// rebuild.
void CT9Dlg::doorsChanged(bool changed) {
    // Pane 0 is looked at just when lowThresholdAllowed has said yes, because the second test is
    // skipped otherwise.
    const bool oneDoor = designer::lowThresholdAllowed(m_design) &&
                         std::as_const(m_design).m_oFrozenPanes[0].paneType() == records::kPaneDoor;
    m_pLowThresholdBtn->setEnabled(oneDoor);
    if (!changed)
        return;
    rebuildPropertyList();
    repaint();
}

void CT9Dlg::OnBnClickedLowThresDoorBtn() {
    if (designer::lowThresholdAllowed(m_design))
        doorsChanged(doors().lowThresholdDoor(0));
}

void CT9Dlg::OnBnClickedUValue() {
    CUValueDlg dlg(m_design, designer::uValueInputs(m_design, m_session.values(), m_session.size()), this);
    dlg.DoModal();
}

// Makes the four check boxes act as one choice. Unticking a mode goes back to DisplayAll, and
// unticking DisplayAll itself goes to RemoveFrame, so there is always one mode in force.
void CT9Dlg::OnDisplayModeClicked(DisplayMode mode, bool checked) {
    if (checked)
        m_mode = mode;
    else
        m_mode = mode == DisplayMode::DisplayAll ? DisplayMode::RemoveFrame : DisplayMode::DisplayAll;
    // Sets all four boxes, because Qt has changed just the one that was clicked.
    showModeChecks();
    repaint();
}

void CT9Dlg::showModeChecks() {
    for (std::size_t i = 0; i < kModes.size(); ++i)
        m_pModeChecks[i]->setChecked(kModes[i] == m_mode);
}

designer::DrawList CT9Dlg::drawList() const {
    return designer::buildDesignDrawList(m_design, designer::drawContextFor(m_session.system(), m_strItemKey),
                                         m_mode);
}

void CT9Dlg::repaint() {
    // update only queues a paint, so several calls within one handler are drawn together.
    m_pCanvas->update();
}

// Rebuilds m_rows and the visible rows in the same order. Handlers use the row number as the index
// into m_rows, so neither may be changed without the other.
void CT9Dlg::rebuildPropertyList() {
    // Forgotten before the rows go, so that an editor closing while they are removed finds no row
    // to save into.
    m_editRow = -1;
    m_rows = designer::buildPropertyRows(m_design, m_session.size(), m_answerFilter);
    m_pPropertyList->removeAllRows();
    for (const designer::PropertyRow& r : m_rows)
        m_pPropertyList->insertRow(m_pPropertyList->rowCount(), {r.value, r.property});
}

void CT9Dlg::InitialiseNotesList() {
    m_pNotesList->removeAllRows();
    if (!m_docs.m_pSystemDoc)
        return;
    // Setting flags and check states emits itemChanged, which is connected to OnNoteChecked; the
    // blocker keeps the set-up from reaching it.
    const QSignalBlocker block(m_pNotesList);
    for (const auto& [note, description] : m_docs.m_pSystemDoc->m_oCommonNotesMap) {
        const int row = m_pNotesList->insertRow(m_pNotesList->rowCount(), {note, description});
        QTreeWidgetItem* item = m_pNotesList->topLevelItem(row);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The state has to be set even though it is unticked: Qt draws no check box for an item
        // that has no check state.
        item->setCheckState(0, Qt::Unchecked);
    }
}

// The one way out that returns IDCANCEL. With m_leaving set first, a later OnOK or OnCancel stops
// at the start of finish and writes nothing.
void CT9Dlg::leaveUnchanged() {
    m_leaving = true;
    EndDialog(ui::IDCANCEL);
}

void CT9Dlg::OnOK() {
    finish();
}

// Cancel keeps the work just as OK does: edits went into the design as they were made, and there
// is no earlier copy to go back to.
void CT9Dlg::OnCancel() {
    finish();
}

void CT9Dlg::finish() {
    if (m_leaving)
        return;
    // Set before anything else, because the questions below open dialogs, and a second close
    // request during them must not run this method again.
    m_leaving = true;
    // The notes live in the edit box while the dialog is open, and this is where they are written
    // to the design.
    m_design.m_strOrderNotes = platform::toAnsi(m_pOrderNotesEdit->toPlainText());
    designer::writeWorkOrderPictures(m_design, designer::drawContextFor(m_session.system(), m_strItemKey),
                                     m_docs.m_strOrderPath);
    // Called for a failed vent rule. The question comes up with the answer already stored for it,
    // or blank if there is none, and names the vent by its pane number.
    m_session.ventRuleCheck([this](const designer::VentRuleFailure& failure) {
        designer::ConstPane vent = std::as_const(m_design).m_oFrozenPanes[failure.pane];
        AnswerRequest request;
        request.kind = "VQ";
        request.question = failure.question;
        const std::string* answer = m_design.m_oVentAnsList.Lookup(failure.question);
        request.answer = answer ? *answer : std::string();
        request.ventNo = std::to_string(vent.paneNumber());
        request.system = m_session.system();
        // Cancelling the question leaves the stored answer alone. Confirming a blank one stores
        // "Not Required", so a blank is never saved from here.
        if (const auto result = AskAnswer(m_docs, request, this))
            m_design.m_oVentAnsList.SetAt(
                failure.question, result->answer.empty() ? std::string("Not Required") : result->answer);
    });
    EndDialog(ui::IDOK);
}

// ---- editing ----------------------------------------------------------------

void CT9Dlg::refreshGeorgian() {
    // An empty message means there is nothing to report; the bars are worked out either way.
    const std::string message = designer::computeGeorgian(m_session);
    if (!message.empty())
        ui::prompter().message(message);
}

// Run after an operation that may have moved or resized parts. The session is refreshed first,
// since the Georgian bars, the property rows and the drawing are all taken from its results. The
// rows are rebuilt, so references into m_rows do not survive this call.
void CT9Dlg::afterEdit() {
    designer::refreshAfterOperation(m_session);
    refreshGeorgian();
    rebuildPropertyList();
    repaint();
}

// Returns true, after telling the user, when brick work has to come off first. Callers test it
// before their operation, so nothing has been changed when it refuses.
bool CT9Dlg::brickWorkBlocks() {
    if (!designer::hasBrickWork(m_design))
        return false;
    ui::prompter().message(designer::kRemoveBrickworkFirst);
    return true;
}

void CT9Dlg::OnBnClickedEqualMullion() {
    // The order matters: the spacing runs just when brick work does not block it, and the refresh
    // just when the spacing reports success.
    if (!brickWorkBlocks() && designer::equaliseMullions(m_session))
        afterEdit();
}

void CT9Dlg::OnBnClickedEqualTransom() {
    if (!brickWorkBlocks() && designer::equaliseTransoms(m_session))
        afterEdit();
}

void CT9Dlg::OnBnClickedOneThirdTransom() {
    if (brickWorkBlocks())
        return;
    const std::string message = designer::oneThirdTransom(m_session);
    if (!message.empty())
        ui::prompter().message(message);
    // Runs after a message as well, so the screen shows whatever state the operation left.
    afterEdit();
}

void CT9Dlg::OnBnClickedTMInput() {
    if (brickWorkBlocks())
        return;
    CTMInputDlg dlg(designer::MemberInput(m_session), this);
    dlg.DoModal();
    // The entries are applied however the dialog was closed; its result is not looked at.
    dlg.input().apply(m_session);
    afterEdit();
}

void CT9Dlg::OnBnClickedSystemNotes() {
    const CSystemObject* system = m_session.system();
    if (!system || system->m_strNotes.empty())
        ui::prompter().message("No System Note present.!!!");
    else
        ui::prompter().message(system->m_strNotes);
}

// The dialog speaks of boxes and the design stores bars, and n bars make n + 1 boxes. Two upright
// bars are shown as 3 boxes across, and 3 boxes are stored as 2 bars again.
void CT9Dlg::OnBnClickedGeorgian() {
    CGeorgianGuideDlg dlg(m_design, this);
    // Stored values are offered just while the bars are on; otherwise the dialog keeps its own
    // starting values.
    if (m_design.m_nGeorgianOn != 0) {
        dlg.m_nWidthBoxes = m_design.m_nGeorgianVBars + 1;
        dlg.m_nHeightBoxes = m_design.m_nGeorgianHBars + 1;
        dlg.m_nThickness = m_design.m_nGeorgianBarThk;
        dlg.m_bFrameOnly = m_design.m_nGeorgianFrameOnly != 0;
        dlg.m_strRefPane = m_design.m_strGeorgianRefPane;
    }
    if (dlg.DoModal() != ui::IDOK)
        return;
    if (dlg.m_bRemove) {
        removeGeorgian();
    } else {
        m_design.m_nGeorgianOn = 1;
        m_design.m_nGeorgianVBars = dlg.m_nWidthBoxes - 1;
        m_design.m_nGeorgianHBars = dlg.m_nHeightBoxes - 1;
        m_design.m_nGeorgianBarThk = dlg.m_nThickness;
        m_design.m_nGeorgianFrameOnly = dlg.m_bFrameOnly ? 1 : 0;
        m_design.m_strGeorgianRefPane = dlg.m_strRefPane;
        // The positions are worked out from the values stored just above, so this has to come
        // after them.
        refreshGeorgian();
    }
    repaint();
}

// Null when there is no order document or the current number is not in it. The order buttons then
// do nothing.
COrderObject* CT9Dlg::currentOrder() {
    if (!m_docs.m_pOrderDoc)
        return nullptr;
    return m_docs.m_pOrderDoc->m_oOrderMap.Lookup(m_docs.m_pOrderDoc->m_strCurrentOrderNo);
}

void CT9Dlg::OnBnClickedWindowAdditional() {
    OpenDesignAdditionalMaterials(m_docs, m_design, this);
}

void CT9Dlg::OnBnClickedOrderAdditional() {
    if (COrderObject* order = currentOrder())
        OpenOrderAdditionalMaterials(m_docs, *order, this);
}

void CT9Dlg::OnBnClickedExternalMat() {
    if (COrderObject* order = currentOrder())
        OpenExternalMaterials(m_docs, *order, this);
}

void CT9Dlg::OnBnClickedAnswerFilter() {
    // Qt has already moved the check box on by itself when clicked arrives. The filter takes its
    // own next step, and the box is then set to match it.
    m_answerFilter = designer::nextAnswerFilter(m_answerFilter);
    // Our own three states: the check box only shows them.
    static constexpr std::array<Qt::CheckState, 3> kShown = {Qt::Unchecked, Qt::Checked,
                                                             Qt::PartiallyChecked};
    // kShown is indexed by the filter's numeric value, so its order has to follow the values of
    // that enum. setCheckState does not emit clicked, so this does not come back here.
    m_pAnswerFilterCheck->setCheckState(kShown[static_cast<std::size_t>(m_answerFilter)]);
    m_pAnswerFilterCheck->setText(designer::answerFilterText(m_answerFilter));
    rebuildPropertyList();
}

void CT9Dlg::connectPropertyList() {
    // Qt starts no editor by itself, so editing begins in startEditing, which checks the kind of
    // row and notes its number.
    m_pPropertyList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pAnswerFilterCheck->setTristate(true);
    connect(m_pPropertyList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { OnClickQlist(m_pPropertyList->indexOfTopLevelItem(item)); });
    connect(m_pPropertyList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        OnDblclkQlist(m_pPropertyList->indexOfTopLevelItem(item));
    });
    connect(m_pPropertyList->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // The row is taken and cleared before the value is saved, because saving rebuilds
                // the list. RevertModelCache is the hint Qt gives when Escape ends the editor, and
                // the typed text is then ignored.
                const int row = m_editRow;
                m_editRow = -1;
                if (row >= 0 && hint != QAbstractItemDelegate::RevertModelCache)
                    OnEndlabeleditQlist(row, m_pPropertyList->itemText(row, kColValue));
            });
    m_pPropertyList->installEventFilter(this);
    // Ticking a note adds its text to the order notes. Unticking does nothing, so text added
    // earlier stays.
    connect(m_pNotesList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && item->checkState(0) == Qt::Checked)
            OnNoteChecked(m_pNotesList->indexOfTopLevelItem(item));
    });
}

// Up and down in the list go on editing on the row they reach.
bool CT9Dlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pPropertyList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int current = m_pPropertyList->indexOfTopLevelItem(m_pPropertyList->currentItem());
        // Down on row 4 aims at row 5 and Up at row 3; any other key gives -1 and starts nothing.
        // `current` is tested as well, because with no current row Down would otherwise aim at row
        // 0.
        const int target = key == Qt::Key_Up ? current - 1 : key == Qt::Key_Down ? current + 1 : -1;
        if (current >= 0 && target >= 0 && target < static_cast<int>(m_rows.size()) &&
            designer::isEditedInPlace(m_rows[static_cast<std::size_t>(target)].kind)) {
            // The key is not used up here: the list still moves its own current row, and the
            // editor opens from the timer afterwards.
            m_pendingEditRow = target;
            m_timers.oneShot(kPropertyTimer, 1);
        }
    }
    return CDialog::eventFilter(watched, event);
}

// Adds the note's description on a new line after the existing text, or as the whole text when the
// notes are empty.
void CT9Dlg::OnNoteChecked(int row) {
    if (row < 0 || row >= m_pNotesList->rowCount())
        return;
    const QString description = platform::fromAnsi(m_pNotesList->itemText(row, 1));
    const QString notes = m_pOrderNotesEdit->toPlainText();
    m_pOrderNotesEdit->setPlainText(notes.isEmpty() ? description : notes + "\r\n" + description);
}

// Opens the editor in the Value column. The row is checked here because calls also come from the
// timer, and by then the list may be shorter or the row of another kind.
void CT9Dlg::startEditing(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) ||
        !designer::isEditedInPlace(m_rows[static_cast<std::size_t>(row)].kind))
        return;
    QTreeWidgetItem* item = m_pPropertyList->topLevelItem(row);
    // editItem opens nothing on an item without this flag, so it is added just before editing.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_pPropertyList->selectRow(row);
    m_pPropertyList->setCurrentItem(item);
    // Tells the closeEditor handler which row the text belongs to; without it the typed value
    // would be dropped.
    m_editRow = row;
    m_pPropertyList->editItem(item, kColValue);
}

void CT9Dlg::OnClickQlist(int row) {
    startEditing(row);
}

void CT9Dlg::OnEndlabeleditQlist(int row, const std::string& text) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    // A copy, not a reference: afterEdit and rebuildPropertyList replace m_rows, and the kind is
    // still needed after that.
    const designer::PropertyRow edited = m_rows[static_cast<std::size_t>(row)];
    const designer::PropertyEditResult result = designer::applyPropertyEdit(m_session, edited.property, text);
    if (!result.message.empty()) {
        ui::prompter().message(result.message);
        // The refused text is still in the cell, and rebuilding puts the stored value back.
        rebuildPropertyList();
        return;
    }
    afterEdit();
    const int next = row + 1;
    // A run of positions can be typed one after another: after row 7 the editor opens on row 8 if
    // both hold positions. The test uses the rebuilt m_rows, and the timer lets the closing editor
    // finish first.
    if (designer::isPositionKind(edited.kind) && next < static_cast<int>(m_rows.size()) &&
        designer::isPositionKind(m_rows[static_cast<std::size_t>(next)].kind)) {
        m_pPropertyList->selectRow(next);
        m_pendingEditRow = next;
        m_timers.oneShot(kPropertyTimer, 1);
    }
}

// Rows edited in place go to startEditing; the others ask through AskAnswer. The first switch
// fills the request from the kind of row and the second stores the result, so a new kind needs a
// case in both.
void CT9Dlg::OnDblclkQlist(int row) {
    using designer::PropertyKind;
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    // A copy, because the rows are rebuilt at the end of this method.
    const designer::PropertyRow r = m_rows[static_cast<std::size_t>(row)];
    if (designer::isEditedInPlace(r.kind)) {
        startEditing(row);
        return;
    }
    AnswerRequest request;
    request.question = r.property;
    request.answer = r.value;
    request.system = m_session.system();
    CMatInLenQObject* inLength = nullptr;
    CMatInPieceQObject* inPiece = nullptr;
    switch (r.kind) {
    case PropertyKind::FixedGlass:
    case PropertyKind::VentGlass:
        request.kind = "FG";
        break;
    case PropertyKind::GeneralAnswer:
        request.kind = "GQ";
        break;
    case PropertyKind::VentAnswer:
        request.kind = "VQ";
        break;
    case PropertyKind::OuterAnswer:
        request.kind = "OQ";
        break;
    case PropertyKind::Colour:
        request.kind = "COL";
        break;
    case PropertyKind::LengthMaterial:
        // The pointer found here is used again to store the result, so a row whose key is no
        // longer in the list stops before anything is asked.
        inLength = m_design.m_oInLenQuestList.Lookup(r.key);
        if (!inLength)
            return;
        request.kind = "MATINLEN";
        request.required = inLength->m_nRequired;
        request.top = inLength->m_nTop;
        request.bottom = inLength->m_nBottom;
        request.left = inLength->m_nLeft;
        request.right = inLength->m_nRight;
        request.size = inLength->m_nSize;
        request.quantity = inLength->m_nQuantity;
        break;
    case PropertyKind::PieceMaterial:
        inPiece = m_design.m_oInPieceQuestList.Lookup(r.key);
        if (!inPiece)
            return;
        request.kind = "MATINPIECE";
        request.required = inPiece->m_nRequired;
        request.quantity = inPiece->m_nQuantity;
        break;
    default:
        return;
    }
    const auto result = AskAnswer(m_docs, request, this);
    // No result means the question was cancelled, and the design is left as it was.
    if (!result)
        return;
    // A blank answer becomes "Default" for the handle and hinge colours and "Not Required" for
    // everything else.
    const bool handleOrHinge = r.property == "HandleColour" || r.property == "HingeColour";
    std::string answer =
        result->answer.empty() ? std::string(handleOrHinge ? "Default" : "Not Required") : result->answer;
    switch (r.kind) {
    case PropertyKind::FixedGlass:
        // The fixed glass also sets the vent glass, replacing a vent glass chosen earlier. To have
        // them differ, the vent glass must be chosen afterwards.
        m_design.m_strDefFixedGlass = answer;
        m_design.m_strDefVentGlass = answer;
        break;
    case PropertyKind::VentGlass:
        m_design.m_strDefVentGlass = answer;
        break;
    case PropertyKind::GeneralAnswer:
        m_design.m_oGenAnsList.SetAt(r.property, answer);
        break;
    case PropertyKind::VentAnswer:
        m_design.m_oVentAnsList.SetAt(r.property, answer);
        break;
    case PropertyKind::OuterAnswer:
        m_design.m_oOuterAnsList.SetAt(r.property, answer);
        break;
    // The two named properties are matched by text, and any other colour row is taken as the hinge
    // colour.
    case PropertyKind::Colour:
        (r.property == "OrderColour"    ? m_design.m_strColour
         : r.property == "HandleColour" ? m_design.m_strHandleColour
                                        : m_design.m_strHingeColour) = answer;
        break;
    case PropertyKind::LengthMaterial:
        inLength->m_nRequired = result->required;
        inLength->m_nTop = result->top;
        inLength->m_nBottom = result->bottom;
        inLength->m_nLeft = result->left;
        inLength->m_nRight = result->right;
        inLength->m_nSize = result->size;
        inLength->m_nQuantity = result->quantity;
        // The answer stands just when the material is required and has somewhere to go: one side
        // set to 1, or a quantity of at least 1. Required 1 with top 1 and quantity 0 keeps it;
        // required 1 with no side and quantity 0 becomes "Not Required".
        if (result->required != 1 || (result->top != 1 && result->bottom != 1 && result->left != 1 &&
                                      result->right != 1 && result->quantity < 1))
            answer = "Not Required";
        inLength->m_strAnswers = answer;
        break;
    case PropertyKind::PieceMaterial:
        inPiece->m_nRequired = result->required;
        inPiece->m_nQuantity = result->quantity;
        // Pieces have no sides, so the quantity alone has to be at least 1.
        if (result->required != 1 || result->quantity < 1)
            answer = "Not Required";
        inPiece->m_strAnswers = answer;
        break;
    default:
        break;
    }
    m_session.updateGlass();
    rebuildPropertyList();
    repaint();
}

// Gives the sequence number of the transom near the point, or 0 for none. Just the height is
// compared, because callers pass a pane that already contains the point: with the bottom edge at
// 400, that leaves 390 to 400. In a pane so low that both edges are near, the top one wins.
std::int32_t CT9Dlg::transomAt(std::size_t pane, QPoint point) const {
    const designer::ConstPane p = std::as_const(m_design).m_oFrozenPanes[pane];
    const auto near = [&](int edge) {
        return point.y() >= edge - kEdgeBand && point.y() <= edge + kEdgeBand;
    };
    // The side must be a member; an edge on the outer frame is no transom, however near the click.
    if (near(p.top()) && p.sideKind(records::T9Side::Top) == designer::kSideMember)
        return p.sideLink(records::T9Side::Top);
    if (near(p.bottom()) && p.sideKind(records::T9Side::Bottom) == designer::kSideMember)
        return p.sideLink(records::T9Side::Bottom);
    return 0;
}

void CT9Dlg::fillChooser(CCashmentCheckDlg& dlg, std::size_t pane, QPoint point) const {
    const designer::ConstPane p = std::as_const(m_design).m_oFrozenPanes[pane];
    // The outer frame counts with its full thickness and anything else with half: 70 gives 70 on a
    // frame side and 35 on a member. An odd 75 is cut to 37, and a side without a member counts as
    // 0.
    const auto thickness = [&](records::T9Side side) {
        const CLengthObject* r = designer::findLengthBySequence(m_design, p.sideLink(side));
        const std::int32_t t = r ? r->m_nThickness : 0;
        return p.sideKind(side) == designer::kSideOuterFrame ? t : t / 2;
    };
    const CSystemObject* system = m_session.system();
    dlg.m_nGlassWidth = p.glassWidth();
    dlg.m_nGlassHeight = p.glassHeight();
    dlg.m_nNominalHeight = p.nominalHeight();
    dlg.m_nLeftThk = thickness(records::T9Side::Left);
    dlg.m_nBottomThk = thickness(records::T9Side::Bottom);
    dlg.m_nDoorId = p.paneNumber();
    dlg.m_bIsDoor = p.paneType() == records::kPaneDoor;
    dlg.m_strCategory = system ? system->m_strCategory : std::string();
    dlg.m_bPivot = m_design.m_nCasementType == designer::kPivot;
    // Without a rebate changer of the clicked pane's kind the system has
    // none to put in.
    const designer::SystemValues& values = m_session.values();
    dlg.m_bNoRebateChanger = (p.ventFlag() == 1 ? values.ventRCWidthThk : values.fixedRCWidthThk) == 0;
    // Offered when the system has a thickness for it above 1 and the click was near a transom of
    // this pane.
    if (system && system->m_dSpTrnThk > 1.0 && transomAt(pane, point) != 0) {
        dlg.m_bSpecialTransom = true;
        // Takes the description of the first entry and stops; an empty list leaves the text as the
        // dialog had it.
        for (const auto& entry : system->m_oInLenList_SpTrnPage) {
            dlg.m_strSpecialTransomText = entry.value->m_strDescription;
            break;
        }
    }
    dlg.m_bAddDoor = m_bAddDoor;
}

void CT9Dlg::runDoorChoice(int choice, std::size_t pane) {
    const bool isDoor = std::as_const(m_design).m_oFrozenPanes[pane].paneType() == records::kPaneDoor;
    if (choice == CCashmentCheckDlg::Choice::kEditDoor) {
        // Editing a pane that is not a door calls nothing and passes false, which just sets the
        // low threshold button again.
        doorsChanged(isDoor && doors().editDoor(pane));
    } else if (isDoor) {
        // "Door" on a door takes it out again.
        doors().removeDoor(pane);
        doorsChanged(true);
    } else {
        doorsChanged(doors().insertDoor(pane));
    }
}

// Carries out the operation chosen for the pane. Cases leave their outcome in `result`, whose
// message is shown at the end if there is one. A cancelled question leaves it empty, and the
// refresh still runs; just an unknown choice returns without one.
void CT9Dlg::runChoice(int choice, std::size_t pane, QPoint point) {
    using Choice = CCashmentCheckDlg::Choice;
    designer::OperationResult result;
    const CSystemObject* system = m_session.system();
    switch (choice) {
    case Choice::kDummyMembers:
        // One menu entry both adds and removes dummy members; dummyToggle decides which from the
        // state of the pane, and the counts are asked for just when adding.
        switch (designer::dummyToggle(m_session, pane)) {
        case designer::DummyToggle::NotAllowed:
            result.message = designer::kDummyNotAllowed;
            break;
        case designer::DummyToggle::AskCounts: {
            CCashmentGrid grid(this);
            if (grid.DoModal() == ui::IDOK)
                result = designer::addDummyMembers(m_session, pane, grid.m_nMullions, grid.m_nTransoms);
            break;
        }
        case designer::DummyToggle::Remove:
            result = designer::removeDummyMembers(m_design, pane);
            break;
        case designer::DummyToggle::Nothing:
            break;
        }
        break;
    case Choice::kRebateChangerSingle:
        result = designer::singleRebateChanger(m_design, pane);
        break;
    case Choice::kDummyCasementSingle:
        result = designer::singleDummyCasement(m_design, pane);
        break;
    case Choice::kRebateChangerMultiple:
        result = designer::multipleRebateChanger(m_design, pane);
        break;
    case Choice::kDummyCasementMultiple:
        result = designer::multipleDummyCasement(m_design);
        break;
    case Choice::kDoor:
    case Choice::kEditDoor:
        // The user is dealing with doors by hand now, so an automatic insertion still waiting on
        // the timer is called off.
        m_bAddDoor = false;
        runDoorChoice(choice, pane);
        break;
    case Choice::kBrickWork:
        // Turning brick work on needs a width and turning it off does not, so the question comes
        // up in one case alone.
        switch (designer::brickWorkAction(m_design, pane)) {
        case designer::BrickWorkAction::NotPossible:
            result.message = designer::kBrickWorkNotPossible;
            break;
        case designer::BrickWorkAction::AskWidth: {
            CBrickWorkWidthDlg width(this);
            if (width.DoModal() == ui::IDOK)
                result = designer::brickWorkOn(m_session, pane, width.m_nWidth);
            break;
        }
        case designer::BrickWorkAction::TurnOff:
            result = designer::brickWorkOff(m_session, pane);
            break;
        }
        break;
    case Choice::kSpecialTransom:
        // Found again from the same click that made fillChooser offer the choice; 0 means no
        // transom, and nothing is changed.
        if (const std::int32_t sequence = transomAt(pane, point)) {
            ui::prompter().message("Update the transome to 100mm");
            m_session.makeSpecialTransom(sequence);
        }
        break;
    case Choice::kFrameTrickleVent:
        // Works as a switch: existing frame vents are removed without a question, and otherwise
        // their number is asked for. The number stays text here and is handed on as typed.
        if (designer::hasFrameTrickleVents(m_design)) {
            result = designer::removeFrameTrickleVents(m_design);
        } else {
            CReferenceDlg input(this);
            input.m_strPrompt = designer::kNumberOfVentsPrompt;
            if (input.DoModal() == ui::IDOK)
                result = designer::addFrameTrickleVents(m_design, system, input.m_strReference);
        }
        break;
    case Choice::kVentTrickleVent:
        result = designer::toggleVentTrickleVent(m_design, system, pane);
        break;
    case Choice::kRestrictor:
        result = designer::toggleRestrictor(m_design, system, pane);
        break;
    default:
        return;
    }
    // A refusal is shown before the refresh, which follows in either case.
    if (!result.message.empty())
        ui::prompter().message(result.message);
    afterEdit();
}
