#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "designer/operations/DoorOperations.h"
#include "platform/ui/CDialog.h"

class CT9Object;
class DocumentLookups;
class DocumentSet;
class QToolButton;

namespace Ui {
class CDoorSelectDlg;
}

// "Select Door Dialog.": one picture button per door style. A style opens
// the door sheet on a new door for the pane; its OK stores the door in the
// design under the next door number and ends this dialog with OK, its
// Cancel leaves no door behind and ends this dialog cancelled.
class CDoorSelectDlg : public ui::CDialog {
    Q_OBJECT
public:
    CDoorSelectDlg(DocumentSet& docs, DocumentLookups& lookups, CT9Object& design, std::size_t pane,
                   std::string windowCategory, QWidget* parent = nullptr);
    ~CDoorSelectDlg() override;

    // Style n for button n.
    void OnButton(std::int32_t style);

    // After OK: the style chosen and the key of the new door.
    std::int32_t m_nStyle = 0;
    std::string m_strDoorKey;

    std::array<QToolButton*, 16> m_pStyleButtons{};

private:
    DocumentSet& m_docs;
    DocumentLookups& m_lookups;
    CT9Object& m_design;
    std::size_t m_pane;
    std::string m_strWindowCategory;
    std::unique_ptr<Ui::CDoorSelectDlg> m_ui;
};
