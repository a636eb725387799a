/*
 * Edits one library design through a grid model that this dialog feeds with clicks, parameters and
 * loaded designs, and paints after each change. The radio buttons set the grid's mode, which
 * decides what a click means; LibraryGrid does the work and reports back whether to repaint or to
 * show a message. Saving builds a new library object from the grid, writes its picture file, puts
 * the object into the library map and stores the library document. Load and save do nothing while
 * no library document is open.
 */
#include "designer/dialogs/CCreateDesignDlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "designer/canvas/LibraryGridPainter.h"
#include "designer/dialogs/CAddFromLibraryDlg2.h"
#include "designer/dialogs/CGenParamDlg.h"
#include "designer/dialogs/CSaveLibraryDlg.h"
#include "designer/model/DesignPanes.h"
#include "documents/DocumentSet.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/PathNames.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "ui_CCreateDesignDlg.h"

using designer::LibraryGrid;

CCreateDesignDlg::CCreateDesignDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CCreateDesignDlg", parent), m_ui(std::make_unique<Ui::CCreateDesignDlg>()), m_docs(docs) {
    m_ui->setupUi(this);
    // The same two constants go to the grid in OnInitDialog, so mouse positions can be passed to
    // it without scaling.
    setFixedSize(kClientWidth, kClientHeight);
    m_pMullionRadio = m_ui->mullionRadio;
    m_pTransomRadio = m_ui->transomRadio;
    m_pCashmentRadio = m_ui->cashmentRadio;
    m_pGeneralButton = m_ui->generalButton;
    m_pLoadButton = m_ui->loadButton;
    m_pSaveButton = m_ui->saveButton;
    m_pCloseButton = m_ui->closeButton;
    const auto mode = [this](QRadioButton* radio, LibraryGrid::Mode m) {
        connect(radio, &QRadioButton::toggled, this, [this, m](bool on) {
            // toggled also fires for the button that goes off; without this test that signal could
            // put the old mode back.
            if (on)
                m_grid.m_mode = m;
        });
    };
    mode(m_pMullionRadio, LibraryGrid::Mode::MSection);
    mode(m_pTransomRadio, LibraryGrid::Mode::TSection);
    mode(m_pCashmentRadio, LibraryGrid::Mode::Cashment);
    connect(m_pGeneralButton, &QPushButton::clicked, this, [this] { OnBnClickedGeneral(); });
    connect(m_pLoadButton, &QPushButton::clicked, this, [this] { OnBnClickedLoad(); });
    connect(m_pSaveButton, &QPushButton::clicked, this, [this] { OnSaveBtn(); });
    connect(m_pCloseButton, &QPushButton::clicked, this, [this] { EndDialog(ui::IDOK); });
}

CCreateDesignDlg::~CCreateDesignDlg() = default;

bool CCreateDesignDlg::OnInitDialog() {
    m_pMullionRadio->setChecked(true);
    // Set directly as well, because toggled stays silent if the radio button was already checked.
    m_grid.m_mode = LibraryGrid::Mode::MSection;
    m_grid.setClientSize(kClientWidth, kClientHeight);
    m_grid.Initialise();
    return true;
}

void CCreateDesignDlg::OnBnClickedGeneral() {
    CGenParamDlg dlg(this);
    dlg.m_nWidth = m_grid.m_nWidth;
    dlg.m_nHeight = m_grid.m_nHeight;
    dlg.m_nMullions = m_grid.m_nMullions;
    dlg.m_nTransoms = m_grid.m_nTransoms;
    dlg.m_nCill = m_grid.m_nCill;
    dlg.m_strColour = m_grid.m_strColour;
    // The grid takes the values only after OK, so a cancelled parameter dialog leaves the drawing
    // as it was.
    if (dlg.DoModal() != ui::IDOK)
        return;
    m_grid.m_nWidth = dlg.m_nWidth;
    m_grid.m_nHeight = dlg.m_nHeight;
    m_grid.m_nMullions = dlg.m_nMullions;
    m_grid.m_nTransoms = dlg.m_nTransoms;
    m_grid.m_nCill = dlg.m_nCill;
    m_grid.m_strColour = dlg.m_strColour;
    m_grid.Initialise();
    update();
}

void CCreateDesignDlg::OnBnClickedLoad() {
    if (!m_docs.m_pLibraryDoc)
        return;
    CAddFromLibraryDlg2 dlg(*m_docs.m_pLibraryDoc, m_docs.m_strLibraryPath, this);
    if (dlg.DoModal() != ui::IDOK)
        return;
    // A code that is not in the map leaves the present grid untouched.
    if (const CLibraryObject* design = m_docs.m_pLibraryDoc->m_oDesignMap.Lookup(dlg.m_strCode)) {
        m_grid.Load(design->m_oDesign);
        update();
    }
}

QImage CCreateDesignDlg::drawingAreaPicture() const {
    const records::T9Rect& area = m_grid.m_rcArea;
    // At least one pixel each way, as a QPainter cannot draw on an empty image. An area of 770 by
    // 525 pixels gives an image of that size.
    QImage image(std::max(1, area.right() - area.left()), std::max(1, area.bottom() - area.top()),
                 QImage::Format_RGB32);
    image.fill(palette().window().color());
    QPainter p(&image);
    // Moves the corner of the drawing area to the image's origin: with the area at 15, 15, that
    // point lands on 0, 0. The painter routine is the one used on screen, so both pictures agree.
    p.translate(-area.left(), -area.top());
    designer::paintLibraryGrid(p, m_grid);
    return image;
}

void CCreateDesignDlg::OnSaveBtn() {
    if (!m_docs.m_pLibraryDoc)
        return;
    CLibraryDoc& library = *m_docs.m_pLibraryDoc;
    const std::int32_t section = m_grid.ProposedSection();
    // Must come before paneCount() below, which counts the panes for the proposed number.
    m_grid.EnsurePanes();
    CSaveLibraryDlg dlg(library, m_docs.m_strLibraryPath, this);
    // The precision pads with zeros: section 3 becomes "03", and 4 panes become "004".
    dlg.m_strSection = platform::Format("%.2d", section);
    dlg.m_strNumber = platform::Format("%.3d", static_cast<int>(designer::paneCount(m_grid.design())));
    if (dlg.DoModal() != ui::IDOK)
        return;

    // Nothing in the library is touched before this point, so a cancelled save dialog changes no
    // entry and writes no file.
    auto saved = std::make_unique<CLibraryObject>();
    m_grid.FillDesign(saved->m_oDesign);
    saved->m_strPicture = "LIB" + dlg.m_strCode;
    saved->m_strDescription = dlg.m_strDescription;
    m_strSavedCode = dlg.m_strCode;
    ++library.m_nLastDesignNo;

    update();
    // A code is six characters of the boxes; cleaned all the same, as it
    // names a file.
    const std::string picture =
        m_docs.m_strLibraryPath + platform::files::cleanFileName(saved->m_strPicture) + ".bmp";
    platform::bitmap::WriteDIB(
        picture, platform::bitmap::DDBToDIB(drawingAreaPicture(), platform::bitmap::BI_RGB, nullptr));

    // Removing first lets a design saved under a code already in use take the place of the old
    // one. SetAt takes over the object, so saved must not be used after it; the picture name is
    // built earlier for that reason.
    library.m_oDesignMap.RemoveKey(dlg.m_strCode);
    library.m_oDesignMap.SetAt(dlg.m_strCode, std::move(saved));
    m_docs.SaveLibraryDocument();
    EndDialog(ui::IDOK);
}

void CCreateDesignDlg::OnLButtonDown(int x, int y) {
    switch (m_grid.FindNearest(x, y)) {
    case LibraryGrid::Click::RemoveCashmentFirst:
        ui::prompter().message(LibraryGrid::kRemoveCashmentFirst);
        break;
    case LibraryGrid::Click::Changed:
        update();
        break;
    default:
        break;
    }
}

void CCreateDesignDlg::paintEvent(QPaintEvent* event) {
    // The base paints first, so that the grid ends up on top.
    CDialog::paintEvent(event);
    QPainter p(this);
    designer::paintLibraryGrid(p, m_grid);
}

void CCreateDesignDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint().x(), event->position().toPoint().y());
    CDialog::mousePressEvent(event);
}
