#pragma once

#include <string_view>

namespace platform {

class CArchive;

// The base of every record. A record class declares
//   static constexpr const char* kClassName = "CFooObject";
// returns it from GetClassName() and is registered with a ClassRegistry so
// that loading can create it by name.
class CObject {
public:
    virtual ~CObject() = default;
    virtual std::string_view GetClassName() const = 0;
    virtual void Serialize(CArchive& ar) = 0;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Saves writing the same two lines in every record.
#define BRELM_RECORD(ClassName)                                              \
public:                                                                      \
    static constexpr const char* kClassName = #ClassName;                   \
    std::string_view GetClassName() const override { return kClassName; }   \
    void Serialize(platform::CArchive& ar) override;

} // namespace platform
