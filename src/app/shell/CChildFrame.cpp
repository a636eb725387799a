/*
 * Ties a report view and its document to one MDI window that deletes itself on closing, and finds
 * that window again from the view by climbing its parents.
 */
#include "app/shell/CChildFrame.h"

#include "app/shell/CBrelm2024Doc.h"

CChildFrame::CChildFrame(QWidget* view, std::unique_ptr<CBrelm2024Doc> document, QWidget* parent)
    : QMdiSubWindow(parent), m_pDocument(std::move(document)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Brelm2024"));
    setWidget(view);
}

CChildFrame::~CChildFrame() {
    // The view goes first, as it would before its document is closed.
    delete widget();
    if (m_pDocument)
        m_pDocument->OnCloseDocument();
}

bool CChildFrame::OnCreate() {
    if (!mdiArea())
        return false;
    showMaximized();
    return true;
}

// The search starts at the parent, so a null or parentless view gives null.
CChildFrame* CChildFrame::frameOf(const QWidget* view) {
    for (QWidget* w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CChildFrame*>(w))
            return frame;
    return nullptr;
}
