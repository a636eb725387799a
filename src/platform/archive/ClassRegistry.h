#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/archive/CObject.h"

namespace platform {

// Creates records by the class name stored in a file. Every record class has
// schema 1; a file naming another schema or an unknown class is refused.
class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<CObject>()>;

    template <class T>
    void add() {
        addFactory(T::kClassName, [] { return std::unique_ptr<CObject>(new T()); });
    }
    void addFactory(std::string_view className, Factory factory, std::uint16_t schema = 1);

    bool contains(std::string_view className) const;
    std::uint16_t schemaOf(std::string_view className) const;
    // nullptr for an unknown name.
    std::unique_ptr<CObject> create(std::string_view className) const;
    // The factory of a class, nullptr for an unknown name; stable for the
    // registry's life, so a reader can keep it per class index.
    const Factory* factoryOf(std::string_view className) const;

private:
    struct Entry {
        Factory factory;
        std::uint16_t schema;
    };
    std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace platform
