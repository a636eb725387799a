/*
 * Offers sixteen door styles as picture buttons and turns the clicked one into a new door record
 * for one pane. The record is started from the pane's values, edited in a modal door sheet, and
 * handed to the design's door list only if that sheet ends with OK. The caller then reads the
 * style and the door's key from the dialog.
 */
#include "designer/dialogs/CDoorSelectDlg.h"

#include <memory>

#include <QGridLayout>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include "designer/canvas/DoorPictures.h"
#include "designer/dialogs/CDoorOrderSheet.h"
#include "designer/model/DesignPanes.h"
#include "platform/text/Ansi.h"
#include "records/CDoorOrderObject.h"
#include "records/CT9Object.h"
#include "ui_CDoorSelectDlg.h"

CDoorSelectDlg::CDoorSelectDlg(DocumentSet& docs, DocumentLookups& lookups, CT9Object& design,
                               std::size_t pane, std::string windowCategory, QWidget* parent)
    : CDialog("CDoorSelectDlg", parent), m_docs(docs), m_lookups(lookups), m_design(design), m_pane(pane),
      m_strWindowCategory(std::move(windowCategory)), m_ui(std::make_unique<Ui::CDoorSelectDlg>()) {
    m_ui->setupUi(this);
    for (std::int32_t style = 1; style <= 16; ++style) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString("styleButton%1").arg(style));
        const QImage picture = designer::DoorPictures::Style(style);
        b->setIcon(QIcon(QPixmap::fromImage(picture)));
        b->setIconSize(picture.size());
        b->setToolTip(platform::fromAnsi(designer::doorStyleText(style)));
        // Styles count from 1, but grid cells and the button array count from 0, four to a row:
        // style 6 gives 5, so row 1, column 1.
        m_ui->styleGrid->addWidget(b, (style - 1) / 4, (style - 1) % 4);
        connect(b, &QToolButton::clicked, this, [this, style] { OnButton(style); });
        m_pStyleButtons[static_cast<std::size_t>(style - 1)] = b;
    }
    connectCancel(m_ui->cancelButton);
}

CDoorSelectDlg::~CDoorSelectDlg() = default;

void CDoorSelectDlg::OnButton(std::int32_t style) {
    auto door = std::make_unique<CDoorOrderObject>();
    const designer::DoorPaneValues pane = designer::doorPaneValues(m_design, m_pane);
    designer::startDoor(*door, style, pane, m_design.m_nQuantity);
    int result = ui::IDCANCEL;
    {
        // The inner block destroys the sheet, whose page refers to the record, before the record
        // is dropped or moved.
        CDoorOrderSheet sheet(m_docs, m_lookups, *door, pane, m_strWindowCategory,
                              "Door Order Parameter Dialog", this);
        result = sheet.DoModal();
    }
    if (result != ui::IDOK) {
        // The new door is dropped; nothing of it reaches the design.
        EndDialog(ui::IDCANCEL);
        return;
    }
    // Counting up only after OK keeps a cancelled door from using up a key. Key and door number
    // differ: with the counter at 4 and pane number 2, the door is stored under "5" with number
    // "2".
    ++m_design.m_nDoorCounter;
    door->m_strDoorNo = std::to_string(m_design.m_oFrozenPanes[m_pane].paneNumber());
    m_strDoorKey = std::to_string(m_design.m_nDoorCounter);
    m_design.m_oDoorList.SetAt(m_strDoorKey, std::move(door));
    m_nStyle = style;
    EndDialog(ui::IDOK);
}
