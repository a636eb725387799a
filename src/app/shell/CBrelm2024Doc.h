#pragma once

namespace platform {
class CArchive;
}

// The document behind every report window. The reports build their text from
// the open documents each time, so this one holds nothing and writes nothing.
class CBrelm2024Doc {
public:
    CBrelm2024Doc() = default;
    CBrelm2024Doc(const CBrelm2024Doc&) = delete;
    CBrelm2024Doc& operator=(const CBrelm2024Doc&) = delete;

    bool OnNewDocument() { return true; }
    void OnCloseDocument() {}
    void Serialize(platform::CArchive&) {}
};
