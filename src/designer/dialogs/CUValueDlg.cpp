/*
 * Shows a U-value calculation in three lists, lets the user overwrite its values and sums them
 * again on request. The rows live in m_result, and a list's row number is also the index into the
 * matching vector there, so the lists must keep their insertion order. Frame and glass edits are
 * also written to the design, piece edits are not. The sum reads the piece and glass rows but not
 * the frame rows, so a frame edit reaches the result only after "update all" has copied it to the
 * pieces.
 */
#include "designer/dialogs/CUValueDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CGlassUpdateObject.h"
#include "records/CT9Object.h"
#include "records/CUValueObject.h"
#include "ui_CUValueDlg.h"

namespace {

// Five decimals, for cells and labels alike; the click handlers read these rounded texts back into
// the edits.
std::string five(double v) {
    return platform::Format("%.5f", v);
}

} // namespace

// The design is held by reference and written to by the update handlers, so it must outlive the
// dialog; the inputs are copied.
CUValueDlg::CUValueDlg(CT9Object& design, const designer::UValueInputs& inputs, QWidget* parent)
    : CDialog("CUValueDlg", parent), m_design(design), m_inputs(inputs),
      m_ui(std::make_unique<Ui::CUValueDlg>()) {
    m_ui->setupUi(this);
    m_pFrameList = m_ui->frameList;
    m_pUValueList = m_ui->uValueList;
    m_pGlassList = m_ui->glassList;
    // The update handlers loop over the selected rows, so one pair of values can be given to
    // several rows at once.
    for (ui::CListCtrl* l : {m_pFrameList, m_pUValueList, m_pGlassList})
        l->setMultipleSelection(true);
    m_pFramePsiEdit = m_ui->framePsiEdit;
    m_pFrameUEdit = m_ui->frameUEdit;
    m_pPiecePsiEdit = m_ui->piecePsiEdit;
    m_pPieceUEdit = m_ui->pieceUEdit;
    m_pGlassUEdit = m_ui->glassUEdit;
    m_pTotalArea = m_ui->totalArea;
    m_pCalculatedArea = m_ui->calculatedArea;
    m_pFrameSum = m_ui->frameSum;
    m_pGlassSum = m_ui->glassSum;
    m_pResult = m_ui->resultLabel;
    m_pCalculateBtn = m_ui->calculateBtn;

    connect(m_pFrameList, &QTreeWidget::itemClicked, this, &CUValueDlg::OnClickFrameList);
    connect(m_pGlassList, &QTreeWidget::itemClicked, this, &CUValueDlg::OnClickGlassList);
    connect(m_ui->frameUpdBtn, &QPushButton::clicked, this, &CUValueDlg::OnBnClickedFrameUpd);
    connect(m_ui->updateAllBtn, &QPushButton::clicked, this, &CUValueDlg::OnBnClickedUpdateAll);
    connect(m_ui->uValueUpdBtn, &QPushButton::clicked, this, &CUValueDlg::OnBnClickedUValueUpd);
    connect(m_ui->glassUpdBtn, &QPushButton::clicked, this, &CUValueDlg::OnBnClickedGlassUpd);
    connect(m_pCalculateBtn, &QPushButton::clicked, this, &CUValueDlg::OnBnClickedCalculate);
    connectOk(m_ui->okBtn);
}

CUValueDlg::~CUValueDlg() = default;

bool CUValueDlg::OnInitDialog() {
    // The column order is fixed by its users: showRow writes the cells in this order, and
    // OnClickFrameList reads columns 4 and 5. Column 0 carries the code and stays hidden.
    for (ui::CListCtrl* l : {m_pFrameList, m_pUValueList}) {
        l->addColumn("TypeId", 0);
        l->addColumn("Type", 50);
        l->addColumn("Area", 75);
        l->addColumn("Length", 68);
        l->addColumn("ULineage", 68);
        l->addColumn("UFrame", 68);
        l->setColumnHidden(0, true);
    }
    m_pGlassList->addColumn("GlassId", 0);
    m_pGlassList->addColumn("Glass", 192);
    // The glass value must stay in column 3, which OnClickGlassList reads and OnBnClickedGlassUpd
    // writes.
    m_pGlassList->addColumn("Area", 68);
    m_pGlassList->addColumn("UGlass", 68);
    m_pGlassList->setColumnHidden(0, true);
    // Comes after the columns, since it fills the rows.
    InitUValueDefaults();
    return true;
}

// Expects an empty glass list: its rows are appended without clearing, and their numbers must
// equal the indices in glassRows. DisplayCutArray clears the other two lists itself.
void CUValueDlg::InitUValueDefaults() {
    m_result = designer::calculateUValue(m_design, m_inputs);
    DisplayCutArray();
    for (const designer::UValueGlassRow& g : m_result.glassRows)
        m_pGlassList->insertRow(m_pGlassList->rowCount(),
                                {std::to_string(g.pane), g.text, platform::Format("%0.5f", g.area),
                                 platform::Format("%0.5f", g.uGlass)});
    ui::prompter().message(m_result.text);
}

// Adds the row when the list is still shorter, otherwise overwrites its cells. That lets the first
// fill and the later updates share it, and an update keeps the row in place. Rows must therefore
// be added in rising order without gaps.
void CUValueDlg::showRow(ui::CListCtrl* list, int row, const designer::UValueRow& r) {
    const std::vector<std::string> cells = {platform::Format("%.0f", static_cast<double>(r.code)),
                                            r.name,
                                            five(r.area),
                                            five(r.length),
                                            five(r.psi),
                                            five(r.uFrame)};
    if (row >= list->rowCount())
        list->insertRow(row, cells);
    else
        for (std::size_t c = 0; c < cells.size(); ++c)
            list->setItemText(row, static_cast<int>(c), cells[c]);
}

void CUValueDlg::DisplayCutArray() {
    // Emptying both lists first makes showRow insert, so no rows of a longer earlier result
    // remain.
    m_pUValueList->removeAllRows();
    m_pFrameList->removeAllRows();
    for (std::size_t i = 0; i < m_result.pieceRows.size(); ++i)
        showRow(m_pUValueList, static_cast<int>(i), m_result.pieceRows[i]);
    for (std::size_t i = 0; i < m_result.frameRows.size(); ++i)
        showRow(m_pFrameList, static_cast<int>(i), m_result.frameRows[i]);
    m_pTotalArea->setText(platform::fromAnsi(five(m_result.totalArea())));
    m_pCalculatedArea->setText(platform::fromAnsi(five(m_result.calculatedArea())));
}

void CUValueDlg::OnClickFrameList() {
    const int row = m_pFrameList->firstSelectedRow();
    if (row < 0)
        return;
    // The edits take the cell text, not the stored number. A value of 0.123456 is shown as
    // 0.12346, and pressing update then stores 0.12346.
    m_pFramePsiEdit->setText(platform::fromAnsi(m_pFrameList->itemText(row, 4)));
    m_pFrameUEdit->setText(platform::fromAnsi(m_pFrameList->itemText(row, 5)));
}

void CUValueDlg::OnClickGlassList() {
    const int row = m_pGlassList->firstSelectedRow();
    if (row >= 0)
        m_pGlassUEdit->setText(platform::fromAnsi(m_pGlassList->itemText(row, 3)));
}

void CUValueDlg::OnBnClickedFrameUpd() {
    const double psi = m_pFramePsiEdit->text().toDouble();
    const double u = m_pFrameUEdit->text().toDouble();
    for (const int row : m_pFrameList->selectedRows()) {
        designer::UValueRow& r = m_result.frameRows[static_cast<std::size_t>(row)];
        r.psi = psi;
        r.uFrame = u;
        showRow(m_pFrameList, row, r);
        // The design's table is matched by name, so a row without one changes only in m_result and
        // on screen.
        if (r.name.empty())
            continue;
        CUValueObject* stored = nullptr;
        // The first entry with the name wins; later ones with the same condition stay unchanged.
        for (const auto& entry : m_design.m_oUValueList)
            if (!stored && entry.value->m_strCondition == r.name)
                stored = entry.value.get();
        // A junction the design had no row for gets one, so that the values
        // given here are kept.
        if (!stored) {
            auto added = std::make_unique<CUValueObject>();
            added->m_strCondition = r.name;
            // The counter is raised before use: at 7 the new key is "8" and the counter stays at
            // 8. The list takes ownership, and stored points at the object it now holds.
            stored =
                &m_design.m_oUValueList.SetAt(std::to_string(++m_design.m_nUValueCounter), std::move(added));
        }
        stored->m_dUFrame = u;
        stored->m_dULineage = psi;
        r.missing = false;
    }
}

// Copies the junction values to the pieces with the same code. The inner loop does not stop at a
// match, so with two frame rows of one code the later one counts. A piece without a match keeps
// its values. Values set piece by piece are overwritten where a code matches.
void CUValueDlg::OnBnClickedUpdateAll() {
    for (std::size_t i = 0; i < m_result.pieceRows.size(); ++i) {
        designer::UValueRow& piece = m_result.pieceRows[i];
        for (const designer::UValueRow& frame : m_result.frameRows)
            if (frame.code == piece.code) {
                piece.psi = frame.psi;
                piece.uFrame = frame.uFrame;
            }
        showRow(m_pUValueList, static_cast<int>(i), piece);
    }
}

// Changes single pieces for the next calculation only; the design's table is not touched.
void CUValueDlg::OnBnClickedUValueUpd() {
    const double psi = m_pPiecePsiEdit->text().toDouble();
    const double u = m_pPieceUEdit->text().toDouble();
    for (const int row : m_pUValueList->selectedRows()) {
        designer::UValueRow& r = m_result.pieceRows[static_cast<std::size_t>(row)];
        r.psi = psi;
        r.uFrame = u;
        showRow(m_pUValueList, row, r);
    }
}

void CUValueDlg::OnBnClickedGlassUpd() {
    const double u = m_pGlassUEdit->text().toDouble();
    for (const int row : m_pGlassList->selectedRows()) {
        designer::UValueGlassRow& g = m_result.glassRows[static_cast<std::size_t>(row)];
        g.uGlass = u;
        m_pGlassList->setItemText(row, 3, platform::Format("%0.5f", u));
        // The records are keyed by the pane number as text, 3 as "3". A pane without a record
        // changes only in m_result, which the calculation uses.
        if (CGlassUpdateObject* record = m_design.m_oGlassList.Lookup(std::to_string(g.pane)))
            record->m_dUGlass = u;
    }
}

void CUValueDlg::OnBnClickedCalculate() {
    const designer::UValueSums sums =
        designer::sumUValue(m_result.pieceRows, m_result.glassRows, m_result.calculatedArea());
    // Both partial sums are shown even when no U-value can be given.
    m_pFrameSum->setText(platform::fromAnsi(five(sums.frame)));
    m_pGlassSum->setText(platform::fromAnsi(five(sums.glass)));
    if (!sums.uValue) {
        // Cleared so that the result of an earlier calculation does not stand beside the new sums.
        m_pResult->clear();
        ui::prompter().message("The Calculated Area is 0: no U Value can be calculated.!!");
        return;
    }
    m_pResult->setText(platform::fromAnsi(five(*sums.uValue)));
}
