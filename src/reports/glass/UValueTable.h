#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "designer/model/UValueCalculation.h"

class CT9Object;
class DocumentLookups;

namespace reports {

// One row of a design's U-value table: a junction type of its frame or a
// glass of its panes.
struct stUValueStruct {
    std::string id;          // the junction code, or the pane index + 99
    std::string name;        // the junction name, the glass, or "Door Glass"
    std::string pictureName; // frame rows: the design's picture of the junction
    bool glass = false;
    double area = 0;   // A, m²
    double u = 0;      // W/(m²·K)
    double length = 0; // l, m
    double psi = 0;    // W/(m·K)
    double au() const { return area * u; }
    double lpsi() const { return length * psi; }
    double heatLoss() const { return au() + lpsi(); }
};

struct UValueTable {
    static constexpr std::size_t kMaxRows = 150;
    std::vector<stUValueStruct> rows;
    double totalArea = 0;
    double totalHeatLoss = 0;
    // Total heat loss over total area; 0 for a design without area.
    double uWindow() const { return totalArea > 0 ? totalHeatLoss / totalArea : 0.0; }
};

// The designer's calculation of the design, its frame pieces gathered per
// junction type and its panes per glass.
UValueTable uValueTable(const CT9Object& design, const designer::UValueInputs& inputs);

// The inputs the designer hands its U-value dialog, from the design's
// system; none when the system is not there.
std::optional<designer::UValueInputs> reportUValueInputs(const DocumentLookups& lookups,
                                                         const CT9Object& design);

} // namespace reports
