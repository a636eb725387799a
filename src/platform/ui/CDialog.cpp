/*
 * Runs a modal dialog whose buttons and Qt closing calls lead through the overridable OnOK and
 * OnCancel to EndDialog. DoModal runs OnInitDialog the first time only, then leaves the dialog to
 * the current DialogDriver if there is one, otherwise to Qt's own loop.
 */
#include "platform/ui/CDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <utility>

#include "platform/ui/DialogDriver.h"

namespace ui {

CDialog::CDialog(std::string_view dialogClassName, QWidget* parent)
    : QDialog(parent), m_className(dialogClassName) {}

int CDialog::DoModal() {
    if (!m_initialised) {
        m_initialised = true;
        m_inInit = true;
        OnInitDialog();
        m_inInit = false;
        // The dialog counts as initialised even when it ended here, so another DoModal skips
        // OnInitDialog and goes on to show it.
        if (m_endedInInit)
            return *std::exchange(m_endedInInit, std::nullopt);
    }
    if (DialogDriver* driver = DialogDriver::current())
        return driver->runModal(*this);
    return exec();
}

void CDialog::EndDialog(int result) {
    // Before exec() has started there is no loop to end; exec() would reset
    // the result and wait for a close that never comes.
    if (m_inInit) {
        m_endedInInit = result;
        return;
    }
    // Calling accept() or reject() here instead would lead back through OnOK or OnCancel to
    // EndDialog without end.
    QDialog::done(result);
}

bool CDialog::OnInitDialog() {
    return true;
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::connectOk(QAbstractButton* button) {
    connect(button, &QAbstractButton::clicked, this, [this] { OnOK(); });
}

void CDialog::connectCancel(QAbstractButton* button) {
    connect(button, &QAbstractButton::clicked, this, [this] { OnCancel(); });
}

void CDialog::connectButtons(QDialogButtonBox* box) {
    connect(box, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(box, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
}

void CDialog::accept() {
    OnOK();
}

void CDialog::reject() {
    OnCancel();
}

} // namespace ui
