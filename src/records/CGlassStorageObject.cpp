/*
 * Collects the panes of one glass type up to a fixed cap; a refused pane is reported through the
 * false return and a note in the caller's problem text.
 */
#include "records/CGlassStorageObject.h"

#include <utility>

#include "platform/text/Format.h"
#include "records/TakeOffSupport.h"

void CGlassStorageObject::Serialize(platform::CArchive&) {}

bool CGlassStorageObject::AddPane(std::int32_t width, std::int32_t height, std::int32_t quantity,
                                  std::int32_t itemNo, std::string label, std::string itemRef,
                                  double minimumArea, std::string_view glassName, std::string& problems) {
    // With 2999 panes stored one more is still taken. From 3000 on the call stops here, so a
    // refused pane does not raise the largest minimum area either.
    if (m_aPanes.size() >= kMaxPanes) {
        records::appendProblemOnce(problems, "\nMORE THAN 3000 PANES OF : " + std::string(glassName) +
                                                 " : IGNORING THE REST.. Report INCORRECT\n");
        return false;
    }
    m_aPanes.push_back(GlassPane{platform::Format("%d * %d", width, height), width, height, quantity, itemNo,
                                 std::move(label), std::move(itemRef)});
    if (minimumArea > m_dLargestMinArea)
        m_dLargestMinArea = minimumArea;
    return true;
}
