#include "designer/dialogs/CT9Dlg.h"

#include <utility>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "designer/canvas/DesignCanvas.h"
#include "designer/canvas/WorkOrderPictures.h"
#include "designer/dialogs/AnswerDialog.h"
#include "designer/dialogs/CBasicParamDlg.h"
#include "designer/dialogs/CDefGlassUpdateDlg.h"
#include "designer/dialogs/CShopFrontMaterialDlg.h"
#include "designer/dialogs/CUValueDlg.h"
#include "designer/dialogs/DesignerDoors.h"
#include "designer/model/DesignMembers.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignVocabulary.h"
#include "designer/model/UValueCalculation.h"
#include "designer/operations/DoorOperations.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CLengthObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "ui_CT9Dlg.h"

using designer::DesignSession;
using designer::DisplayMode;

namespace {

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

    // The editing operations behind these controls come with the editing
    // of designs; until then they are shown but cannot be used.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui->equalMullionBtn, m_ui->equalTransomBtn, m_ui->oneThirdTransomBtn, m_ui->tmInputBtn,
             m_ui->systemNotesBtn, m_ui->lowThresholdBtn, m_ui->georgianBtn, m_ui->windowAdditionalBtn,
             m_ui->orderAdditionalBtn, m_ui->externalMatBtn, m_ui->answerFilterCheck, m_ui->notesList})
        w->setEnabled(false);

    m_pCanvas->setSource([this] { return drawList(); });
    connect(m_pCanvas, &DesignCanvas::leftPressed, this, &CT9Dlg::OnLButtonDown);
    connect(m_pCanvas, &DesignCanvas::leftDoubleClicked, this, &CT9Dlg::OnLButtonDblClk);
    connect(m_pCanvas, &DesignCanvas::rightPressed, this, &CT9Dlg::OnRButtonDown);
    for (std::size_t i = 0; i < kModes.size(); ++i)
        connect(m_pModeChecks[i], &QCheckBox::clicked, this,
                [this, i](bool checked) { OnDisplayModeClicked(kModes[i], checked); });
    connect(m_pChangeBtn, &QPushButton::clicked, this, &CT9Dlg::OnChangeBasicParam);
    connect(m_pCheckWindowBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedCheckWindow);
    connect(m_pFrameMatBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedFrameMat);
    connect(m_pUpdateGlassBtn, &QPushButton::clicked, this, &CT9Dlg::OnBnClickedUpdateGlass);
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
    if (m_leaving)
        return true;
    InitialiseNotesList();
    m_pOrderNotesEdit->setPlainText(platform::fromAnsi(m_design.m_strOrderNotes));
    if (m_bAddDoor)
        m_timers.oneShot(kAddDoorTimer, 1);
    return true;
}

void CT9Dlg::Initialise() {
    OnFreezebtn();
}

void CT9Dlg::OnFreezebtn() {
    const DesignSession::OpenResult result = m_session.open();
    if (result.system == DesignSession::SystemStatus::NoSystems) {
        ui::prompter().message("Please Create System First.!!!");
        leaveUnchanged();
        return;
    }
    m_pChangeBtn->setEnabled(result.changeEnabled);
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

void CT9Dlg::removeGeorgian() {
    m_design.m_nGeorgianOn = 0;
    m_design.m_nGeorgianVBars = 0;
    m_design.m_nGeorgianHBars = 0;
    m_design.m_nGeorgianFrameOnly = 0;
    m_design.m_strGeorgianRefPane.clear();
    m_design.m_oGeorgianVBars = {};
    m_design.m_oGeorgianHBars = {};
    m_design.m_oPaneGeorgianV = {};
    m_design.m_oPaneGeorgianH = {};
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
            result.openBasicParams = result.openBasicParams || opened.openBasicParams;
        }
        m_pOrderNotesEdit->setPlainText(platform::fromAnsi(m_design.m_strOrderNotes));
        m_pLowThresholdBtn->setEnabled(false);
        rebuildPropertyList();
        repaint();
        if (result.system == DesignSession::SystemStatus::Missing) {
            ui::prompter().message(DesignSession::kSystemNotFound);
            if (!accepted)
                return;
            continue;
        }
        if ((result.sizeRefused || result.openBasicParams) && accepted)
            continue;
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

void CT9Dlg::afterMemberMaterials(bool changed) {
    m_session.checkThickness();
    m_session.linkSides();
    if (changed) {
        const std::size_t n = designer::paneCount(m_design);
        for (std::size_t i = 0; i < n; ++i) {
            designer::Pane p = m_design.m_oFrozenPanes[i];
            if (p.ventFlag() != 1)
                continue;
            if (p.paneType() == records::kPaneVentDummyMembers)
                p.paneType() = records::kPanePlain;
            else if (p.paneType() == records::kPaneVentRebateChangerDummy)
                p.paneType() = records::kPaneVentRebateChanger;
            else
                continue;
            p.dummyMullionCount() = 0;
            p.dummyTransomCount() = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                p.dummyMullionPos(k) = 0;
                p.dummyTransomPos(k) = 0;
                p.ventDummyMullionPos(k) = 0;
                p.ventDummyTransomPos(k) = 0;
            }
        }
    }
    m_session.updateGlass();
    rebuildPropertyList();
    repaint();
}

void CT9Dlg::OnBnClickedFrameMat() {
    CShopFrontMaterialDlg dlg(m_docs, m_design, this);
    dlg.DoModal();
    afterMemberMaterials(dlg.m_bChanged);
}

void CT9Dlg::OnBnClickedUpdateGlass() {
    CDefGlassUpdateDlg dlg(m_docs, m_lookups, m_design, this);
    dlg.DoModal();
    repaint();
}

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
    case designer::kTiltAndTurn:
        p.openingType() =
            type == designer::kOpenTiltTurnLeft ? designer::kOpenTiltTurnRight : designer::kOpenTiltTurnLeft;
        break;
    case designer::kPivot:
        p.openingType() = type == designer::kOpenPivotHorizontal ? designer::kOpenPivotVertical
                                                                 : designer::kOpenPivotHorizontal;
        break;
    case designer::kTopSwing:
        p.openingType() = designer::kOpenTopSwing;
        break;
    default:
        p.openingType() = (type + 1) % 4;
        break;
    }
    repaint();
}

void CT9Dlg::OnLButtonDblClk(QPoint point) {
    if (m_design.m_nFrozen == 0)
        return;
    const std::size_t n = designer::paneCount(m_design);
    const auto near = [&](int value, int edge) {
        return value >= edge - kEdgeBand && value <= edge + kEdgeBand;
    };
    const auto within = [](int value, int from, int to) { return value >= from && value <= to; };
    for (std::size_t i = 0; i < n; ++i) {
        designer::ConstPane p = std::as_const(m_design).m_oFrozenPanes[i];
        std::optional<records::T9Side> side;
        const bool alongY = within(point.y(), p.top(), p.bottom());
        const bool alongX = within(point.x(), p.left(), p.right());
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

void CT9Dlg::OnRButtonDown(QPoint) {
    // The operation chooser comes with the editing operations.
}

void CT9Dlg::OnTimer(int id) {
    if (id == kAddDoorTimer && m_bAddDoor) {
        // A door added from the order's item list goes into the first pane.
        m_bAddDoor = false;
        if (designer::paneCount(m_design) > 0 &&
            std::as_const(m_design).m_oFrozenPanes[0].paneType() != records::kPaneDoor)
            doorsChanged(doors().insertDoor(0));
    }
}

designer::DesignerDoors CT9Dlg::doors() {
    return designer::DesignerDoors(m_docs, m_lookups, m_session, this);
}

void CT9Dlg::doorsChanged(bool changed) {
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

void CT9Dlg::OnDisplayModeClicked(DisplayMode mode, bool checked) {
    if (checked)
        m_mode = mode;
    else
        m_mode = mode == DisplayMode::DisplayAll ? DisplayMode::RemoveFrame : DisplayMode::DisplayAll;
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
    m_pCanvas->update();
}

void CT9Dlg::rebuildPropertyList() {
    m_pPropertyList->removeAllRows();
    const auto row = [&](const std::string& value, const std::string& property) {
        m_pPropertyList->insertRow(m_pPropertyList->rowCount(), {value, property});
    };
    const designer::EffectiveSize size = m_session.size();
    row(std::to_string(size.width), "Width");
    row(std::to_string(size.height - m_design.m_nCillThk), "Height");
    row(std::to_string(m_design.m_nCillThk), "Cill");
    row(m_design.m_strReference, "Window Reference");
    row(std::to_string(m_design.m_nQuantity), "Quantity");
    row(m_design.m_strColour, "OrderColour");
    row(m_design.m_strHandleColour, "HandleColour");
    row(m_design.m_strHingeColour, "HingeColour");
    row("", "*");
    row(platform::Format("%.f", m_design.m_dAddLabour), "Additional Labour");
    row("", "*");
    const std::size_t m = designer::mullionSectionCount(m_design);
    for (std::size_t i = 0; i < m; ++i) {
        auto s = m_design.m_oMullionSections[i];
        row(std::to_string(s.position()), designer::mullionPositionLabel(s.memberNumber()));
    }
    const std::size_t t = designer::transomSectionCount(m_design);
    for (std::size_t i = 0; i < t; ++i) {
        auto s = m_design.m_oTransomSections[i];
        row(std::to_string(s.position()), designer::transomDropLabel(s.memberNumber()));
    }
    row(m_design.m_strDefFixedGlass, "Fixed Glass");
    row(m_design.m_strDefVentGlass, "Vent Glass");
    for (const designer::DoorRow& door : designer::doorPropertyRows(m_design))
        row(door.value, door.label);
}

void CT9Dlg::InitialiseNotesList() {
    m_pNotesList->removeAllRows();
    if (!m_docs.m_pSystemDoc)
        return;
    for (const auto& [note, description] : m_docs.m_pSystemDoc->m_oCommonNotesMap)
        m_pNotesList->insertRow(m_pNotesList->rowCount(), {note, description});
}

void CT9Dlg::leaveUnchanged() {
    m_leaving = true;
    EndDialog(ui::IDCANCEL);
}

void CT9Dlg::OnOK() {
    finish();
}

void CT9Dlg::OnCancel() {
    finish();
}

void CT9Dlg::finish() {
    if (m_leaving)
        return;
    m_leaving = true;
    m_design.m_strOrderNotes = platform::toAnsi(m_pOrderNotesEdit->toPlainText());
    designer::writeWorkOrderPictures(m_design, designer::drawContextFor(m_session.system(), m_strItemKey),
                                     m_docs.m_strOrderPath);
    m_session.ventRuleCheck([this](const designer::VentRuleFailure& failure) {
        designer::ConstPane vent = std::as_const(m_design).m_oFrozenPanes[failure.pane];
        AnswerRequest request;
        request.kind = "VQ";
        request.question = failure.question;
        const std::string* answer = m_design.m_oVentAnsList.Lookup(failure.question);
        request.answer = answer ? *answer : std::string();
        request.ventNo = std::to_string(vent.paneNumber());
        request.system = m_session.system();
        if (const auto result = AskAnswer(m_docs, request, this))
            m_design.m_oVentAnsList.SetAt(
                failure.question, result->answer.empty() ? std::string("Not Required") : result->answer);
    });
    EndDialog(ui::IDOK);
}
