#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QPoint>

#include "designer/canvas/DesignDrawList.h"
#include "designer/dialogs/DesignerDoors.h"
#include "designer/model/DesignSession.h"
#include "designer/operations/PropertyRows.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/TimerHost.h"

class CCashmentCheckDlg;
class COrderObject;
class CT9Object;
class DesignCanvas;
class DocumentLookups;
class DocumentSet;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CT9Dlg;
}

// The window designer ("Select Design"): works a design out the first time it
// opens, draws it, and keeps every derived table of the record in step while
// the user edits it. The caller owns the design and stores it back after the
// dialog; every way of leaving (OK, Escape, the close box) runs the OK
// sequence, which writes the two work-order pictures and checks the vents.
// Only when no shopfront system exists at all does it end as cancelled, the
// design unchanged.
class CT9Dlg : public ui::CDialog {
    Q_OBJECT
public:
    enum TimerId : int { kPropertyTimer = 50, kAddDoorTimer = 90 };
    enum Column : int { kColValue = 0, kColProperty };

    CT9Dlg(DocumentSet& docs, DocumentLookups& lookups, CT9Object& design, QWidget* parent = nullptr);
    ~CT9Dlg() override;

    // ---- inputs ------------------------------------------------------------
    bool m_bOpenedFromOrder = true;
    // The item number, "Win No" of the drawing header.
    std::string m_strItemKey;
    // Set when the order dialog opened the designer to add a door.
    bool m_bAddDoor = false;
    // For the caption.
    std::string m_strOrderNo;
    std::string m_strCustomer;
    std::string m_strOrderReference;

    bool OnInitDialog() override;
    void OnOK() override;
    // Escape and the close box leave as OK does.
    void OnCancel() override;

    void Initialise();
    void OnFreezebtn();
    // "Change": the basic parameters and the full recalculation.
    void OnChangeBasicParam();
    void OnBnClickedCheckWindow();
    void OnBnClickedFrameMat();
    void OnBnClickedUpdateGlass();
    void OnBnClickedLowThresDoorBtn();
    void OnBnClickedUValue();

    // Mouse actions in dialog client pixels.
    void OnLButtonDown(QPoint point);
    void OnLButtonDblClk(QPoint point);
    void OnRButtonDown(QPoint point);
    void OnTimer(int id);

    // ---- editing -------------------------------------------------------------
    void OnBnClickedEqualMullion();
    void OnBnClickedEqualTransom();
    void OnBnClickedOneThirdTransom();
    void OnBnClickedTMInput();
    void OnBnClickedSystemNotes();
    void OnBnClickedGeorgian();
    void OnBnClickedWindowAdditional();
    void OnBnClickedOrderAdditional();
    void OnBnClickedExternalMat();
    void OnBnClickedAnswerFilter();
    // Property list rows, as the list numbers them.
    void OnClickQlist(int row);
    void OnDblclkQlist(int row);
    void OnEndlabeleditQlist(int row, const std::string& text);
    void OnNoteChecked(int row);
    // Carries out a choice of the operation chooser on pane `pane`; `point`
    // is where the right click fell.
    void runChoice(int choice, std::size_t pane, QPoint point);
    const std::vector<designer::PropertyRow>& propertyRows() const { return m_rows; }
    designer::AnswerFilter answerFilter() const { return m_answerFilter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    designer::DisplayMode displayMode() const { return m_mode; }
    // As the four check boxes do it.
    void OnDisplayModeClicked(designer::DisplayMode mode, bool checked);
    designer::DrawList drawList() const;
    designer::DesignSession& session() { return m_session; }
    ui::TimerHost& timers() { return m_timers; }

    // ---- controls ------------------------------------------------------------
    DesignCanvas* m_pCanvas = nullptr;
    ui::CListCtrl* m_pPropertyList = nullptr;
    ui::CListCtrl* m_pNotesList = nullptr;
    QPlainTextEdit* m_pOrderNotesEdit = nullptr;
    QCheckBox* m_pAnswerFilterCheck = nullptr;
    std::array<QCheckBox*, 4> m_pModeChecks{};
    QPushButton* m_pChangeBtn = nullptr;
    QPushButton* m_pCheckWindowBtn = nullptr;
    QPushButton* m_pFrameMatBtn = nullptr;
    QPushButton* m_pLowThresholdBtn = nullptr;
    QPushButton* m_pUpdateGlassBtn = nullptr;
    QPushButton* m_pOkBtn = nullptr;

private:
    // The OK sequence; ends the dialog with IDOK.
    void finish();
    // Leaves without the OK sequence, as cancelled.
    void leaveUnchanged();
    void rebuildPropertyList();
    void InitialiseNotesList();
    void showModeChecks();
    void repaint();
    // After a member's materials may have changed: thickness check, side
    // links and, when the materials changed, no vent keeps dummy members.
    void afterMemberMaterials(bool changed);
    // The first frozen pane whose rectangle holds the point.
    std::optional<std::size_t> paneAt(QPoint point) const;
    void removeGeorgian();
    // Clears the georgian positions and places the bars again when on.
    void refreshGeorgian();
    // After an editing operation: records, links, glass, list and drawing.
    void afterEdit();
    // Refused while brick work exists.
    bool brickWorkBlocks();
    void startEditing(int row);
    void runDoorChoice(int choice, std::size_t pane);
    void fillChooser(CCashmentCheckDlg& dlg, std::size_t pane, QPoint point) const;
    // The sequence number of the transom within the edge band of the pane
    // side at `point`; 0 for none.
    std::int32_t transomAt(std::size_t pane, QPoint point) const;
    void connectPropertyList();
    COrderObject* currentOrder();
    designer::DesignerDoors doors();
    // After a door operation: "Low Threshold" follows the design; a change
    // is shown.
    void doorsChanged(bool changed);

    DocumentSet& m_docs;
    DocumentLookups& m_lookups;
    CT9Object& m_design;
    designer::DesignSession m_session;
    std::unique_ptr<Ui::CT9Dlg> m_ui;
    ui::TimerHost m_timers;
    designer::DisplayMode m_mode = designer::DisplayMode::DisplayAll;
    bool m_leaving = false;
    std::vector<designer::PropertyRow> m_rows;
    designer::AnswerFilter m_answerFilter = designer::AnswerFilter::HideNotRequired;
    int m_editRow = -1;
    int m_pendingEditRow = -1;
};
