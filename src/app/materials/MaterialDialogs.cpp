/*
 * Runs the material dialogs modally. Each function builds its dialog on the stack, gives it the
 * object to work on and returns what DoModal returns, so all settings must be in place before that
 * last call.
 */
#include "app/materials/MaterialDialogs.h"

#include "app/materials/CAddAdditionalMaterialDlg.h"
#include "app/materials/CExternalMaterialDlg.h"

int OpenOrderAdditionalMaterials(DocumentSet& docs, COrderObject& order, QWidget* parent) {
    CAddAdditionalMaterialDlg dlg(docs, parent);
    dlg.m_nMode = CAddAdditionalMaterialDlg::Mode::Order;
    // Only the address is stored, so the order has to outlive the modal call.
    dlg.m_pOrder = &order;
    return dlg.DoModal();
}

int OpenDesignAdditionalMaterials(DocumentSet& docs, CT9Object& design, QWidget* parent) {
    CAddAdditionalMaterialDlg dlg(docs, parent);
    dlg.m_nMode = CAddAdditionalMaterialDlg::Mode::Design;
    dlg.m_pDesign = &design;
    return dlg.DoModal();
}

int OpenUpdateMaterials(DocumentSet& docs, COrderObject& order, std::vector<std::string> cutCodes,
                        std::vector<std::string> pieceKeys, QWidget* parent) {
    CAddAdditionalMaterialDlg dlg(docs, parent);
    dlg.m_nMode = CAddAdditionalMaterialDlg::Mode::UpdateMaterials;
    dlg.m_pOrder = &order;
    // Both lists are given up here; don't read them after this line.
    dlg.setReportMaterials(std::move(cutCodes), std::move(pieceKeys));
    return dlg.DoModal();
}

int OpenExternalMaterials(DocumentSet& docs, COrderObject& order, QWidget* parent) {
    CExternalMaterialDlg dlg(docs, order, parent);
    return dlg.DoModal();
}
