#include "designer/dialogs/CUValueDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CGlassUpdateObject.h"
#include "records/CT9Object.h"
#include "records/CUValueObject.h"

namespace {

std::string five(double v) {
    return platform::Format("%.5f", v);
}

QPushButton* button(const char* text, QWidget* parent, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

CUValueDlg::CUValueDlg(CT9Object& design, const designer::UValueInputs& inputs, QWidget* parent)
    : CDialog("CUValueDlg", parent), m_design(design), m_inputs(inputs) {
    setWindowTitle("U Value");
    auto* layout = new QGridLayout(this);
    const auto list = [&](const char* name) {
        auto* l = new ui::CListCtrl(this);
        l->setObjectName(name);
        l->setMultipleSelection(true);
        l->setMinimumSize(420, 150);
        return l;
    };
    const auto edit = [&](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaximumWidth(90);
        return e;
    };
    m_pFrameList = list("frameList");
    m_pUValueList = list("uValueList");
    m_pGlassList = list("glassList");
    m_pFramePsiEdit = edit("framePsiEdit");
    m_pFrameUEdit = edit("frameUEdit");
    m_pPiecePsiEdit = edit("piecePsiEdit");
    m_pPieceUEdit = edit("pieceUEdit");
    m_pGlassUEdit = edit("glassUEdit");

    const auto side = [&](std::initializer_list<std::pair<const char*, QWidget*>> rows) {
        auto* box = new QGridLayout;
        int r = 0;
        for (const auto& [label, w] : rows) {
            if (label)
                box->addWidget(new QLabel(label, this), r, 0);
            box->addWidget(w, r++, 1);
        }
        box->setRowStretch(r, 1);
        return box;
    };
    auto* frameUpd = button("<< &Frame Upd", this, "frameUpdBtn");
    auto* updateAll = button("Update All", this, "updateAllBtn");
    auto* pieceUpd = button("<< &UValue Upd", this, "uValueUpdBtn");
    auto* glassUpd = button("<< &Glass Upd", this, "glassUpdBtn");
    m_pCalculateBtn = button("Calculate", this, "calculateBtn");
    auto* ok = button("OK", this, "okBtn");

    layout->addWidget(new QLabel("Frame", this), 0, 0);
    layout->addWidget(m_pFrameList, 1, 0);
    layout->addLayout(side({{"Lineage : ", m_pFramePsiEdit},
                            {"U Factor : ", m_pFrameUEdit},
                            {nullptr, frameUpd},
                            {nullptr, updateAll}}),
                      1, 1);
    layout->addWidget(new QLabel("U VALUE", this), 2, 0);
    layout->addWidget(m_pUValueList, 3, 0);
    layout->addLayout(
        side({{"Lineage : ", m_pPiecePsiEdit}, {"U Factor : ", m_pPieceUEdit}, {nullptr, pieceUpd}}), 3, 1);
    layout->addWidget(new QLabel("Glass", this), 4, 0);
    layout->addWidget(m_pGlassList, 5, 0);
    layout->addLayout(side({{"U Factor : ", m_pGlassUEdit}, {nullptr, glassUpd}}), 5, 1);

    m_pTotalArea = new QLabel(this);
    m_pCalculatedArea = new QLabel(this);
    m_pFrameSum = new QLabel(this);
    m_pGlassSum = new QLabel(this);
    m_pResult = new QLabel(this);
    m_pResult->setObjectName("resultLabel");
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel("Total Area : ", this));
    totals->addWidget(m_pTotalArea);
    totals->addWidget(new QLabel("Calculated Area : ", this));
    totals->addWidget(m_pCalculatedArea);
    totals->addWidget(new QLabel("Frame : ", this));
    totals->addWidget(m_pFrameSum);
    totals->addWidget(new QLabel("Glass : ", this));
    totals->addWidget(m_pGlassSum);
    totals->addWidget(m_pCalculateBtn);
    totals->addWidget(m_pResult);
    totals->addStretch(1);
    totals->addWidget(ok);
    layout->addLayout(totals, 6, 0, 1, 2);

    connect(m_pFrameList, &QTreeWidget::itemClicked, this, &CUValueDlg::OnClickFrameList);
    connect(m_pGlassList, &QTreeWidget::itemClicked, this, &CUValueDlg::OnClickGlassList);
    connect(frameUpd, &QPushButton::clicked, this, &CUValueDlg::OnBnClickedFrameUpd);
    connect(updateAll, &QPushButton::clicked, this, &CUValueDlg::OnBnClickedUpdateAll);
    connect(pieceUpd, &QPushButton::clicked, this, &CUValueDlg::OnBnClickedUValueUpd);
    connect(glassUpd, &QPushButton::clicked, this, &CUValueDlg::OnBnClickedGlassUpd);
    connect(m_pCalculateBtn, &QPushButton::clicked, this, &CUValueDlg::OnBnClickedCalculate);
    connectOk(ok);
}

CUValueDlg::~CUValueDlg() = default;

bool CUValueDlg::OnInitDialog() {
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
    m_pGlassList->addColumn("Area", 68);
    m_pGlassList->addColumn("UGlass", 68);
    m_pGlassList->setColumnHidden(0, true);
    InitUValueDefaults();
    return true;
}

void CUValueDlg::InitUValueDefaults() {
    m_result = designer::calculateUValue(m_design, m_inputs);
    DisplayCutArray();
    for (const designer::UValueGlassRow& g : m_result.glassRows)
        m_pGlassList->insertRow(m_pGlassList->rowCount(),
                                {std::to_string(g.pane), g.text, platform::Format("%0.5f", g.area),
                                 platform::Format("%0.5f", g.uGlass)});
    ui::prompter().message(m_result.text);
}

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
        if (r.name.empty())
            continue;
        CUValueObject* stored = nullptr;
        for (const auto& entry : m_design.m_oUValueList)
            if (!stored && entry.value->m_strCondition == r.name)
                stored = entry.value.get();
        // A junction the design had no row for gets one, so that the values
        // given here are kept.
        if (!stored) {
            auto added = std::make_unique<CUValueObject>();
            added->m_strCondition = r.name;
            stored =
                &m_design.m_oUValueList.SetAt(std::to_string(++m_design.m_nUValueCounter), std::move(added));
        }
        stored->m_dUFrame = u;
        stored->m_dULineage = psi;
        r.missing = false;
    }
}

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
        if (CGlassUpdateObject* record = m_design.m_oGlassList.Lookup(std::to_string(g.pane)))
            record->m_dUGlass = u;
    }
}

void CUValueDlg::OnBnClickedCalculate() {
    const designer::UValueSums sums =
        designer::sumUValue(m_result.pieceRows, m_result.glassRows, m_result.calculatedArea());
    m_pFrameSum->setText(platform::fromAnsi(five(sums.frame)));
    m_pGlassSum->setText(platform::fromAnsi(five(sums.glass)));
    if (!sums.uValue) {
        m_pResult->clear();
        ui::prompter().message("The Calculated Area is 0: no U Value can be calculated.!!");
        return;
    }
    m_pResult->setText(platform::fromAnsi(five(*sums.uValue)));
}
