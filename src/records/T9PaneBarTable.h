#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace records {

// Per-pane georgian bar offsets of one direction: up to 20 bars for each of 40
// panes, mm from the pane's glass edge. Files keep only the first 20 panes.
class T9PaneBarTable {
public:
    static constexpr std::size_t kPanes = 40;
    static constexpr std::size_t kStoredPanes = 20;
    static constexpr std::size_t kBars = 20;

    double& offset(std::size_t pane, std::size_t bar) { return m_values.at(index(pane, bar)); }
    double offset(std::size_t pane, std::size_t bar) const { return m_values.at(index(pane, bar)); }

    std::span<double, kPanes * kBars> values() { return m_values; }
    std::span<const double, kPanes * kBars> values() const { return m_values; }
    // The part a file holds, pane after pane.
    std::span<double, kStoredPanes * kBars> stored() {
        return std::span(m_values).first<kStoredPanes * kBars>();
    }

    bool operator==(const T9PaneBarTable&) const = default;

private:
    static std::size_t index(std::size_t pane, std::size_t bar) {
        // A bar index past 20 must not land in the next pane's row.
        return bar < kBars ? pane * kBars + bar : kPanes * kBars;
    }

    std::array<double, kPanes * kBars> m_values{};
};

} // namespace records
