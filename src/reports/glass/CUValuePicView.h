#pragma once

#include "reports/glass/CUValueView.h"

namespace reports {

// The U-value report with a picture of each junction type beside its
// figures.
class CUValuePicView : public CUValueView {
    Q_OBJECT
public:
    explicit CUValuePicView(FrameServices& frame, QWidget* parent = nullptr);

    // The cell of one row: its picture at half size, the figures to its
    // right. A row without a picture file gets the built-in one.
    QImage rowPicture(const stUValueStruct& row) const;

protected:
    void writeTable(const CT9Object& design, const UValueTable& table) override;
};

} // namespace reports
