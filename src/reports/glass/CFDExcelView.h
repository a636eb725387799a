#pragma once

#include <string>

#include "reports/production/CWorkOrderCView.h"

class CFoldingDoorOrderObject;
class CFoldingDoorSystemObject;

namespace spreadsheet {
class Workbook;
}

namespace reports {

// The folding doors of the current order as one workbook for the workshop:
// per door a copy of its style's sheet from its system's template workbook
// ("<Reports folder><system>.xlsm"), filled with the door's sizes and
// take-off values, and a work-order block in the view's text. The workbook is
// saved in the Excel folder and opened in the desktop's spreadsheet program.
class CFDExcelView : public CWorkOrderCView {
    Q_OBJECT
public:
    explicit CFDExcelView(FrameServices& frame, QWidget* parent = nullptr);

    // "Ord_<order>_<customer>.xlsx" with what a file name cannot hold made
    // safe, on Windows as here.
    static std::string WorkbookFileName(const std::string& orderNo, const std::string& customer);
    // The template's path; empty when the system name cannot name a file of
    // the Reports folder (a separator, "..").
    std::string TemplatePath(const std::string& system) const;
    // Where the last build saved its workbook; empty when saving failed.
    const std::string& savedWorkbook() const { return m_strSaved; }

protected:
    void fillReport(COrderObject& order) override;

private:
    // The door's rows of the text and, when `book` is given, its cells on
    // the first sheet.
    void DoorLines(const COrderObject& order, const CFoldingDoorOrderObject& door,
                   const CFoldingDoorSystemObject* system, spreadsheet::Workbook* book);
    void NoteRows(const std::string& note);

    std::string m_strSaved;
};

} // namespace reports
