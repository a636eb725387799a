/*
 * Inserts, edits, converts and removes the door of one pane in the session's design, with the
 * dialogs and messages this needs. Inserting, editing and converting end in the same follow-up,
 * which brings thickness, side links, door bars and glass in line with the door. Inserting or
 * editing can lead on to the low threshold conversion, which in turn opens the editor again for
 * the converted door. Panes are given by index, while doors are found by pane number.
 */
#include "designer/dialogs/DesignerDoors.h"

#include <memory>

#include "designer/dialogs/CDoorOrderParameterPage.h"
#include "designer/dialogs/CDoorOrderSheet.h"
#include "designer/dialogs/CDoorSelectDlg.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSession.h"
#include "designer/operations/DoorOperations.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/ui/Prompter.h"
#include "records/CDoorOrderObject.h"
#include "records/CDoorSystemObject.h"
#include "records/CMatLowThresholdQObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

// An empty type and the text "None" both mean no low threshold.
bool hasLowThreshold(const CDoorOrderObject& door) {
    return !door.m_strLowThresholdType.empty() && door.m_strLowThresholdType != "None";
}

// Compares addresses, not contents, so the door must be the object held by the list and not a
// copy. Empty when it is not there.
std::string keyOf(const CT9Object& design, const CDoorOrderObject* door) {
    for (const auto& entry : design.m_oDoorList)
        if (entry.value.get() == door)
            return entry.key;
    return {};
}

} // namespace

DesignerDoors::DesignerDoors(DocumentSet& docs, DocumentLookups& lookups, DesignSession& session,
                             QWidget* parent)
    : m_docs(docs), m_lookups(lookups), m_session(session), m_parent(parent) {}

// The pane index is not checked here; the callers have done so. The glass is updated last, after
// the bars have been placed.
void DesignerDoors::afterDoorChange(std::size_t pane) {
    m_session.checkThickness();
    m_session.linkSides();
    CT9Object& design = m_session.design();
    if (CDoorOrderObject* door = findDoor(design, design.m_oFrozenPanes[pane].paneNumber()))
        placeDoorBars(m_session, pane, *door);
    m_session.updateGlass();
}

bool DesignerDoors::insertDoor(std::size_t pane) {
    CT9Object& design = m_session.design();
    const CSystemObject* system = m_session.system();
    if (!system || pane >= paneCount(design))
        return false;
    bool found = false;
    // One door system that lists the category is enough. Without a system document none is found,
    // and the message below is shown.
    if (m_docs.m_pSystemDoc)
        for (const auto& entry : m_docs.m_pSystemDoc->m_oDoorSystemMap)
            found = found || doorSystemListsCategory(*entry.value, system->m_strCategory);
    if (!found) {
        ui::prompter().message("Select different system to input the Door.!!");
        return false;
    }
    CDoorSelectDlg select(m_docs, m_lookups, design, pane, system->m_strCategory, m_parent);
    if (select.DoModal() != ui::IDOK)
        return false;
    // The questions that come up while the surrounding materials change are put to the user
    // through this callback.
    updateMaterialAroundDoor(design, pane, select.m_nStyle, *system,
                             [](const char* question) { return ui::prompter().askYesNo(question); });
    afterDoorChange(pane);
    // Looked up by the key the dialog gave back, and only after the follow-up has run; null skips
    // the conversion, but the insertion still counts as done.
    const CDoorOrderObject* door = design.m_oDoorList.Lookup(select.m_strDoorKey);
    if (door && hasLowThreshold(*door) && lowThresholdAllowed(design))
        lowThresholdDoor(pane);
    return true;
}

bool DesignerDoors::editDoor(std::size_t pane, bool lowThresholdConverted) {
    CT9Object& design = m_session.design();
    if (pane >= paneCount(design))
        return false;
    CDoorOrderObject* door = findDoor(design, design.m_oFrozenPanes[pane].paneNumber());
    const CSystemObject* system = m_session.system();
    if (!door || !system)
        return false;
    // Taken while the door is still in the list, because the copy is later stored under the same
    // key.
    const std::string key = keyOf(design, door);
    // The sheet works on a copy, so that Cancel leaves the door as it was.
    auto copy = std::make_unique<CDoorOrderObject>(*door);
    bool changed = false;
    {
        // The sheet refers to the copy, so it is closed off in this block and gone before the copy
        // is moved into the list.
        CDoorOrderSheet sheet(m_docs, m_lookups, *copy, doorPaneValues(design, pane), system->m_strCategory,
                              "Order Parameter Dialog", m_parent);
        sheet.m_pParameterPage->m_bEditMode = true;
        sheet.m_pParameterPage->m_nCillThk = design.m_nCillThk;
        sheet.m_pParameterPage->m_bLowThresholdConverted = lowThresholdConverted;
        if (sheet.DoModal() != ui::IDOK)
            return false;
        // Read here because the page does not outlive the block.
        changed = sheet.m_pParameterPage->m_bLowThresholdChanged;
    }
    // Replaces the entry under the key, so from here on the stored door is used and the earlier
    // pointer no longer.
    CDoorOrderObject& stored = design.m_oDoorList.SetAt(key, std::move(copy));
    afterDoorChange(pane);
    // Converts only when the threshold was changed in the sheet; an edit of other values does not
    // start the conversion again.
    if (changed && hasLowThreshold(stored) && lowThresholdAllowed(design))
        lowThresholdDoor(pane);
    ui::prompter().message("Door details have been reset, Please verify.!!!");
    return true;
}

void DesignerDoors::removeDoor(std::size_t pane) {
    CT9Object& design = m_session.design();
    if (pane >= paneCount(design))
        return;
    // The qualifier is needed: inside the class the plain name finds this method and not the free
    // function.
    designer::removeDoor(design, pane);
    if (design.m_strCutStyle == "FHLM")
        ui::prompter().message("Please manually update the materials that might have changed for door.!!!");
    if (CGlassUpdateObject* glass = design.m_oGlassList.Lookup(std::to_string(pane)))
        glass->m_nChanged = 0;
    m_session.linkSides();
    m_session.updateGlass();
}

bool DesignerDoors::lowThresholdDoor(std::size_t pane) {
    CT9Object& design = m_session.design();
    if (!lowThresholdAllowed(design) || pane >= paneCount(design))
        return false;
    CDoorOrderObject* door = findDoor(design, design.m_oFrozenPanes[pane].paneNumber());
    if (!door)
        return false;
    const CDoorSystemObject* system = m_lookups.GetDoorSystemObject(door->m_strSystem);
    const CMatLowThresholdQObject* threshold = nullptr;
    // The first threshold of the door's type is taken. Without a system or a match the method
    // returns before anything in the design has changed.
    if (system)
        for (const auto& entry : system->m_oLowThresholdList)
            if (!threshold && entry.value->m_strType == door->m_strLowThresholdType)
                threshold = entry.value.get();
    if (!threshold)
        return false;
    ui::prompter().message("Converting to Low Threshold Door.!!!");
    convertToLowThreshold(design, *door, *threshold);
    afterDoorChange(pane);
    // The conversion is already in the design, so Cancel in this sheet does not undo it, and the
    // method returns true either way. The flag tells the parameter page that the door has been
    // converted.
    editDoor(pane, true);
    return true;
}

} // namespace designer
