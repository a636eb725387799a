/*
 * Checks a typed name against the names already held for one kind of record and hands it back once
 * it is free. OnInitDialog reads m_strKind and m_strName, so both must be set before the dialog
 * opens. OnOK asks nameInUseMessage for a refusal text and closes only when that text is empty.
 */
#include "databases/CSystemNameDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "documents/DocumentLookups.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "ui_CSystemNameDlg.h"

namespace {
// Shared by the captions and the uniqueness check, so the two cannot disagree about which kind is
// a category.
constexpr const char* kCategoryKind = "SLRC";
}

CSystemNameDlg::CSystemNameDlg(const DocumentLookups& lookups, QWidget* parent)
    : CDialog("CSystemNameDlg", parent), m_ui(std::make_unique<Ui::CSystemNameDlg>()), m_lookups(lookups) {
    m_ui->setupUi(this);
    m_pNameLabel = m_ui->nameLabel;
    m_pNameEdit = m_ui->nameEdit;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connectButtons(m_ui->buttonBox);
}

CSystemNameDlg::~CSystemNameDlg() = default;

bool CSystemNameDlg::OnInitDialog() {
    if (m_strKind == kCategoryKind) {
        m_pNameLabel->setText(QStringLiteral("Category :"));
        setWindowTitle(QStringLiteral("Category Name"));
    }
    m_pNameEdit->setText(platform::fromAnsi(m_strName));
    return true;
}

// Each kind has its own lookup, so "A1" may be taken for "D" and still be free for "VS".
std::string CSystemNameDlg::nameInUseMessage(const std::string& name) const {
    bool taken = false;
    if (m_strKind == "P")
        taken = m_lookups.GetPSystemObject(name) != nullptr;
    else if (m_strKind == "VS")
        taken = m_lookups.GetVSSystemObject(name) != nullptr;
    else if (m_strKind == "SG")
        taken = m_lookups.GetSGSystemObject(name) != nullptr;
    else if (m_strKind == "FD")
        taken = m_lookups.GetFDSystemObject(name) != nullptr;
    else if (m_strKind == "D")
        taken = m_lookups.GetDoorSystemObject(name) != nullptr;
    else if (m_strKind == "SF")
        taken = m_lookups.GetSystemObject(name) != nullptr;
    else if (m_strKind == kCategoryKind)
        return m_lookups.StyleLengthCategoryExist(name) ? "Category Name not unique.!!!" : "";
    return taken ? "System Name not unique.!!!" : "";
}

void CSystemNameDlg::OnOK() {
    const std::string name = platform::toAnsi(m_pNameEdit->text());
    if (name.empty()) {
        ui::prompter().message("Enter System Name");
        return;
    }
    if (const std::string refusal = nameInUseMessage(name); !refusal.empty()) {
        ui::prompter().message(refusal);
        return;
    }
    // Written only after both checks, so a refusal or Cancel leaves the caller's name as it was.
    m_strName = name;
    CDialog::OnOK();
}
