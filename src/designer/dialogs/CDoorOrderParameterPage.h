#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "designer/operations/DoorOperations.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/TimerHost.h"

class CDoorOrderObject;
class CDoorSystemObject;
class DocumentLookups;
class DocumentSet;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CDoorOrderParameterPage;
}

// "Order Parameters": the door's system, size, rails, sections, overlaps,
// low threshold, colours, glass, notes and the answers to its system's
// questions. Works on the record it is given; the sheet's OK writes the
// controls back into it.
class CDoorOrderParameterPage : public ui::CPropertyPage {
    Q_OBJECT
public:
    enum TimerId : int { kLowThresholdTimer = 50 };

    CDoorOrderParameterPage(DocumentSet& docs, DocumentLookups& lookups, CDoorOrderObject& door,
                            const designer::DoorPaneValues& pane, std::string windowCategory,
                            QWidget* parent = nullptr);
    ~CDoorOrderParameterPage() override;

    // Edit mode: the door already stands in the design.
    bool m_bEditMode = false;
    std::int32_t m_nCillThk = 0;
    // Set before the sheet runs when the door was just made a low-threshold
    // door; the page then allows for the threshold's frame.
    bool m_bLowThresholdConverted = false;
    // Set when the user chose another low threshold in edit mode.
    bool m_bLowThresholdChanged = false;

    bool OnInitDialog() override;
    void OnOK() override;

    void OnSelchangeSystem(int index);
    void OnSelchangeSystemDisp(int index);
    void OnUnequalDoor(bool checked);
    void OnMidRailOverride(bool checked);
    void OnDefaultOverride(bool checked);
    void OnSelchangeLowThreshold(int index);
    void OnDblclkQuestion(int row);
    void OnAnswerFilter();
    void OnTimer(int id);
    ui::TimerHost& timers() { return m_timers; }

    // ---- controls ------------------------------------------------------------
    QComboBox* m_pSystemCombo = nullptr;
    QComboBox* m_pSystemDispCombo = nullptr;
    QLabel* m_pSystemPicture = nullptr;
    QLabel* m_pStylePicture = nullptr;
    QLabel* m_pStyleText = nullptr;
    QLabel* m_pOpeningText = nullptr;
    QCheckBox* m_pUnequalCheck = nullptr;
    QCheckBox* m_pMidRailOverrideCheck = nullptr;
    QCheckBox* m_pDefaultOverrideCheck = nullptr;
    QLineEdit* m_pWidthEdit = nullptr;
    QLineEdit* m_pHeightEdit = nullptr;
    QLineEdit* m_pWidthFromLeftEdit = nullptr;
    QLineEdit* m_pMidRailFromBottomEdit = nullptr;
    QLineEdit* m_pRightVEdit = nullptr;
    QLineEdit* m_pLeftVEdit = nullptr;
    QLineEdit* m_pBottomHEdit = nullptr;
    QLineEdit* m_pTopHEdit = nullptr;
    QLineEdit* m_pBottomRailEdit = nullptr;
    QLineEdit* m_pMidRailEdit = nullptr;
    QLineEdit* m_pTopRailEdit = nullptr;
    QLineEdit* m_pQuantityEdit = nullptr;
    QLineEdit* m_pLabourEdit = nullptr;
    QLineEdit* m_pTopOverlapEdit = nullptr;
    QLineEdit* m_pBottomOverlapEdit = nullptr;
    QLineEdit* m_pLeftOverlapEdit = nullptr;
    QLineEdit* m_pRightOverlapEdit = nullptr;
    QLineEdit* m_pLsSsOverlapEdit = nullptr;
    QComboBox* m_pLowThresholdCombo = nullptr;
    QLineEdit* m_pFrameThicknessEdit = nullptr;
    QLineEdit* m_pFrameAdjEdit = nullptr;
    QLineEdit* m_pNotesEdit = nullptr;
    QComboBox* m_pGlassCombo = nullptr;
    QComboBox* m_pDoorTypeCombo = nullptr;
    QComboBox* m_pFixTypeCombo = nullptr;
    QComboBox* m_pColourCombo = nullptr;
    QComboBox* m_pHandleColourCombo = nullptr;
    QComboBox* m_pHingeColourCombo = nullptr;
    QCheckBox* m_pAnswerFilterCheck = nullptr;
    ui::CListCtrl* m_pQuestionList = nullptr;

private:
    void showRecord();
    void fillSystems();
    void chooseSystem(const CDoorSystemObject* system);
    void fillQuestions();
    void enableByStyle();
    void setReadOnly(QLineEdit* edit, bool readOnly);
    void updateOkButton();
    std::int32_t readInt(QLineEdit* edit) const;
    void cancelSheet();

    DocumentSet& m_docs;
    DocumentLookups& m_lookups;
    CDoorOrderObject& m_door;
    designer::DoorPaneValues m_pane;
    std::string m_strWindowCategory;
    std::vector<const CDoorSystemObject*> m_systems;
    ui::TimerHost m_timers;
    // The answer filter's three states, as the designer's list has them.
    int m_nFilter = 0;
    bool m_bSyncing = false;
    std::unique_ptr<Ui::CDoorOrderParameterPage> m_ui;
};
