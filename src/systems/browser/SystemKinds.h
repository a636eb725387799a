#pragma once

#include <array>
#include <string>
#include <vector>

namespace systems {

// The product kinds of the system document, in the browser's tab order.
enum class SystemKind { Shopfront, Door, FoldingDoor, SecGlz, VerSldr, Patio };

inline constexpr std::array<SystemKind, 6> kAllSystemKinds = {SystemKind::Shopfront,   SystemKind::Door,
                                                              SystemKind::FoldingDoor, SystemKind::SecGlz,
                                                              SystemKind::VerSldr,     SystemKind::Patio};

struct SystemColumn {
    const char* heading;
    int width;
};

// What tells one kind's browser page from another's: the pages are alike in
// everything else.
struct SystemPageTable {
    SystemKind kind;
    const char* title;
    // The kind the name dialog checks a copy's name against.
    const char* copyKind;
    // Picture files of the kind are this prefix, the key and ".bmp".
    const char* picturePrefix;
    // The labour dialog's mode (1 to 6).
    int labourMode;
    std::vector<SystemColumn> columns;
};

const SystemPageTable& systemPageTable(SystemKind kind);

// The labour dialog holds at most this many values.
inline constexpr std::size_t kLabourCount = 11;
using LabourValues = std::array<double, kLabourCount>;

// The labels of the labour rows a mode shows, in row order; empty for a mode
// outside 1 to 6.
const std::vector<std::string>& labourLabels(int mode);

} // namespace systems
