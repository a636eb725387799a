/*
 * Supplies the default answers to a sheet's page events, and passes title and modified changes on
 * to the sheet once AddPage has linked the two.
 */
#include "platform/ui/CPropertyPage.h"

#include "platform/ui/CPropertySheet.h"

namespace ui {

CPropertyPage::CPropertyPage(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {}

void CPropertyPage::SetTitle(const QString& title) {
    m_title = title;
    if (m_sheet)
        m_sheet->pageTitleChanged(this);
}

bool CPropertyPage::OnInitDialog() {
    return true;
}

bool CPropertyPage::OnSetActive() {
    return true;
}

bool CPropertyPage::OnKillActive() {
    return true;
}

bool CPropertyPage::OnApply() {
    OnOK();
    return true;
}

void CPropertyPage::OnReset() {
    OnCancel();
}

void CPropertyPage::OnOK() {
    m_modified = false;
}

void CPropertyPage::OnCancel() {}

bool CPropertyPage::OnQueryCancel() {
    return true;
}

void CPropertyPage::OnShowWindow(bool) {}

void CPropertyPage::SetModified(bool modified) {
    m_modified = modified;
    if (m_sheet)
        m_sheet->pageModifiedChanged();
}

// The flag is set before OnInitDialog runs, so a nested call cannot initialise the page twice.
// Only OnSetActive decides the result; what OnInitDialog returns is not used.
bool CPropertyPage::activate() {
    if (!m_shown) {
        m_shown = true;
        OnInitDialog();
    }
    return OnSetActive();
}

} // namespace ui
