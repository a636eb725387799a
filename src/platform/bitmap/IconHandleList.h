#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QIcon>

namespace platform::bitmap {

// The icons a page or dialog made for its list control, kept until the list
// is rebuilt or the page closes (PictureReleaseMemory).
class IconHandleList {
public:
    // The picture "<name>.bmp" in `folder` as an icon, kept in the list: the
    // exact file name first, else one differing only in letter case. The
    // name is cleaned as every name from user text is. A null icon (and
    // nothing kept) when there is no such file or it is no picture we read.
    QIcon load(const std::string& folder, const std::string& name);
    // Keeps an icon made elsewhere.
    void add(const QIcon& icon) { m_icons.push_back(icon); }

    const std::vector<QIcon>& icons() const { return m_icons; }
    std::size_t size() const { return m_icons.size(); }
    bool empty() const { return m_icons.empty(); }
    void clear() { m_icons.clear(); }

private:
    std::vector<QIcon> m_icons;
};

// Lets go of every icon in the list and empties it.
void PictureReleaseMemory(IconHandleList& list);

} // namespace platform::bitmap
