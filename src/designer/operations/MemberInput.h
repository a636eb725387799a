#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace designer {

class DesignSession;

// The member input dialog's working copy of the mullion and transom
// positions. Values are kept inside the sight extents (W' and H' - cill):
// a value of 0 or below, or at or past the extent, is ignored.
class MemberInput {
public:
    struct Member {
        std::int32_t number = 0;
        std::int32_t position = 0;
        std::int32_t original = 0;
    };

    explicit MemberInput(const DesignSession& session);

    const std::vector<Member>& mullions() const { return m_mullions; }
    const std::vector<Member>& transoms() const { return m_transoms; }
    // "Mullion %d : %d", "Transome %d : %d".
    static std::string mullionText(const Member& m);
    static std::string transomText(const Member& m);

    // Each listed index takes the value; false when the value was ignored.
    bool updateMullions(const std::vector<std::size_t>& indices, std::int32_t value);
    bool updateTransoms(const std::vector<std::size_t>& indices, std::int32_t value);
    // Mullion `index` takes the value and the one as far from the other end
    // takes its mirror, W' - value.
    bool mirrorMullion(std::size_t index, std::int32_t value);

    // Moves every member whose position changed, mullions first.
    void apply(DesignSession& session) const;

private:
    std::vector<Member> m_mullions;
    std::vector<Member> m_transoms;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
};

} // namespace designer
