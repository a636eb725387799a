/*
 * Copies the mullion and transom positions out of the session, lets them be changed by list index,
 * and hands the moved ones back. The constructor takes the copies and the limits once, so a later
 * change to the session is not seen here. The design stays untouched until apply, which finds what
 * to move by comparing positions with their originals.
 */
#include "designer/operations/MemberInput.h"

#include "designer/model/DesignSections.h"
#include "designer/model/DesignSession.h"
#include "platform/text/Format.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

std::vector<MemberInput::Member> members(const records::T9SectionTable& table) {
    std::vector<MemberInput::Member> out;
    const std::size_t n = sectionCount(table);
    // Position and original start out equal, so a member left alone is skipped by apply.
    for (std::size_t i = 0; i < n; ++i)
        out.push_back({table[i].memberNumber(), table[i].position(), table[i].position()});
    return out;
}

bool update(std::vector<MemberInput::Member>& list, const std::vector<std::size_t>& indices,
            std::int32_t value, std::int32_t extent) {
    // Both limits are exclusive: with an extent of 1200 the values 1 to 1199 pass. A refused value
    // leaves the whole list as it was.
    if (value <= 0 || value >= extent)
        return false;
    // Indices past the end are skipped without affecting the result, which reports on the value
    // alone.
    for (const std::size_t i : indices)
        if (i < list.size())
            list[i].position = value;
    return true;
}

} // namespace

MemberInput::MemberInput(const DesignSession& session)
    : m_mullions(members(session.design().m_oMullionSections)),
      m_transoms(members(session.design().m_oTransomSections)), m_width(session.size().width),
      m_height(session.size().height - session.design().m_nCillThk) {}

std::string MemberInput::mullionText(const Member& m) {
    return platform::Format("Mullion %d : %d", m.number, m.position);
}

std::string MemberInput::transomText(const Member& m) {
    return platform::Format("Transome %d : %d", m.number, m.position);
}

bool MemberInput::updateMullions(const std::vector<std::size_t>& indices, std::int32_t value) {
    return update(m_mullions, indices, value, m_width);
}

bool MemberInput::updateTransoms(const std::vector<std::size_t>& indices, std::int32_t value) {
    return update(m_transoms, indices, value, m_height);
}

bool MemberInput::mirrorMullion(std::size_t index, std::int32_t value) {
    if (index >= m_mullions.size() || value <= 0 || value >= m_width)
        return false;
    m_mullions[index].position = value;
    // With four mullions and a width of 1200, setting index 1 to 400 puts index 2 at 800.
    m_mullions[m_mullions.size() - 1 - index].position = m_width - value;
    return true;
}

void MemberInput::apply(DesignSession& session) const {
    // The originals are not refreshed here, so a second call asks the session for the same moves
    // again.
    for (const Member& m : m_mullions)
        if (m.position != m.original)
            session.moveMullion(m.number, m.position);
    for (const Member& m : m_transoms)
        if (m.position != m.original)
            session.moveTransom(m.number, m.position);
}

} // namespace designer
