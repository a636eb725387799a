#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QTextDocument>

#include "platform/archive/StringMap.h"

#include "reports/production/WorkOrderPages.h"
#include "reports/view/CReportView.h"

namespace kernel {
class Kernel;
}

namespace reports {

class CachedLookups;
class WorkOrderAccumulators;

// The work order of the current order: for every item one block of
// "WOConcise.rtf" with the item's picture, notes and answers and a summary
// row per take-off component, each item ending a page.
class CWorkOrderCView : public CReportView {
    Q_OBJECT
public:
    explicit CWorkOrderCView(FrameServices& frame, QWidget* parent = nullptr);
    ~CWorkOrderCView() override;

    // Page capacities in lines: the first page of an item, and each further.
    static constexpr int kWindowFirst = 32, kWindowFurther = 65;
    static constexpr int kProductFirst = 50, kProductFurther = 60;
    static constexpr int kVerSldrFirst = 32, kVerSldrFurther = 60;

    // "PDF Save": the work order has nothing to save; the command is served
    // and does nothing.
    void OnPdfSave() {}

    // A folding-door picture widened to twice its width with "Not a Folding
    // Door" beside it, for styles that are not folding doors.
    static QImage NotAFoldingDoorPicture(const QImage& picture);

protected:
    // For reports made of the same item blocks.
    CWorkOrderCView(FrameServices& frame, ReportSettings settings, QWidget* parent);

    COrderObject* reportOrder() override;
    void resetReport() override;
    void fillReport(COrderObject& order) override;
    PageTable buildPageTable() override;
    std::string headerText() const override { return m_strHeader; }

    // A row above this block's "WindowEnd": a text of several lines gives a
    // row per line, the further ones labelled "-".
    void DisplayLine(const std::string& marker, const std::string& text, const std::string& label);
    void Display(const std::string& text, const std::string& label);
    // "WOConcise.rtf", read once per build for every block.
    void loadBlockTemplate();
    // A copy of the block template at the end of the text, `picture` at its
    // "WOPIC"; false without a template.
    bool beginBlock(const QImage& picture);
    // A closing blank row, the markers removed, and the block's page
    // capacities kept for the page table.
    void endBlock(int firstPageLines, int furtherPageLines);

private:
    struct ItemEnd {
        int position;
        int firstPageLines;
        int furtherPageLines;
    };
    void componentRows();
    void windowMaterialRows();
    void productMaterialRows();
    void answerRows(const platform::StringMap& answers);
    QImage systemPicture(const std::string& name) const;

    std::string m_strHeader;
    std::unique_ptr<QTextDocument> m_template;
    std::unique_ptr<CachedLookups> m_lookups;
    std::unique_ptr<kernel::Kernel> m_kernel;
    std::unique_ptr<WorkOrderAccumulators> m_acc;
    std::vector<ItemEnd> m_itemEnds;
    std::vector<std::string> m_messages;
};

} // namespace reports
