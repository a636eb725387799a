#pragma once

#include <memory>
#include <vector>

#include <QImage>

#include "reports/glass/UValueTable.h"
#include "reports/view/CReportView.h"

class CT9Object;
class QTextDocument;

namespace reports {

// The U-value report: one block per window design of the current order with
// its work-order picture and its table of junction types and glasses.
class CUValueView : public CReportView {
    Q_OBJECT
public:
    explicit CUValueView(FrameServices& frame, QWidget* parent = nullptr);
    ~CUValueView() override;

    // The tables of the designs shown, in key order.
    const std::vector<UValueTable>& tables() const { return m_tables; }

protected:
    CUValueView(FrameServices& frame, const char* blockTemplate, QWidget* parent);
    void resetReport() override;
    void fillReport(COrderObject& order) override;
    PageTable buildPageTable() override;
    // The rows of one design's table and its closing rows, above UVEnd.
    virtual void writeTable(const CT9Object& design, const UValueTable& table);

private:
    const char* m_blockTemplate;
    std::unique_ptr<QTextDocument> m_template;
    std::vector<UValueTable> m_tables;
    std::vector<int> m_blockEnds; // where each block's text ends
};

} // namespace reports
