/*
 * Keeps class factories in a map ordered by name, so a loader can turn a stored class name into a
 * new record; the look-ups answer an unknown name with a plain value instead of throwing.
 */
#include "platform/archive/ClassRegistry.h"

namespace platform {

void ClassRegistry::addFactory(std::string_view className, Factory factory, std::uint16_t schema) {
    m_entries.insert_or_assign(std::string(className), Entry{std::move(factory), schema});
}

bool ClassRegistry::contains(std::string_view className) const {
    return m_entries.find(className) != m_entries.end();
}

std::uint16_t ClassRegistry::schemaOf(std::string_view className) const {
    auto it = m_entries.find(className);
    return it == m_entries.end() ? 0 : it->second.schema;
}

std::unique_ptr<CObject> ClassRegistry::create(std::string_view className) const {
    auto it = m_entries.find(className);
    return it == m_entries.end() ? nullptr : it->second.factory();
}

} // namespace platform

namespace platform {

const ClassRegistry::Factory* ClassRegistry::factoryOf(std::string_view className) const {
    auto it = m_entries.find(className);
    // Map nodes stay put when other classes are added, so this address remains valid.
    return it == m_entries.end() ? nullptr : &it->second.factory;
}

} // namespace platform
