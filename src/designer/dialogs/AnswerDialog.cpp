/*
 * Wraps the answer dialog in a plain function call: the request is copied into the dialog's
 * members, the dialog runs, and its members are copied out into a result.
 */
#include "designer/dialogs/AnswerDialog.h"

#include "designer/dialogs/CT9QADlg.h"

std::optional<AnswerResult> AskAnswer(DocumentSet& docs, const AnswerRequest& request, QWidget* parent) {
    CT9QADlg dlg(parent);
    dlg.m_strKind = request.kind;
    dlg.m_strQuestion = request.question;
    dlg.m_strAnswer = request.answer;
    dlg.m_strVentNo = request.ventNo;
    dlg.m_nDoorFlag = request.doorFlag;
    dlg.m_pSystem = request.system;
    dlg.m_pDoorSystem = request.doorSystem;
    dlg.m_pSGSystem = request.sgSystem;
    dlg.m_pPSystem = request.patioSystem;
    dlg.m_pVSSystem = request.vsSystem;
    // The dialog holds the document set and the systems by pointer, so they must outlive the modal
    // run.
    dlg.m_pDocs = &docs;
    dlg.m_nRequired = request.required;
    dlg.m_nQuantity = request.quantity;
    dlg.m_nSize = request.size;
    dlg.m_nTop = request.top;
    dlg.m_nBottom = request.bottom;
    dlg.m_nLeft = request.left;
    dlg.m_nRight = request.right;
    // Any outcome but OK drops what was entered, and the caller keeps its old values.
    if (dlg.DoModal() != ui::IDOK)
        return std::nullopt;
    AnswerResult result;
    result.answer = dlg.m_strAnswer;
    result.required = dlg.m_nRequired;
    result.quantity = dlg.m_nQuantity;
    result.size = dlg.m_nSize;
    result.top = dlg.m_nTop;
    result.bottom = dlg.m_nBottom;
    result.left = dlg.m_nLeft;
    result.right = dlg.m_nRight;
    return result;
}
