#pragma once

#include <string>

namespace kernel {

// The look-ups over the documents that the kernel needs. The main frame
// answers them from the documents it owns; tests answer them from a table.
class Lookups {
public:
    virtual ~Lookups() = default;

    // Weight per metre (per square metre for glass) of the first material
    // with this code; 0.0 when no material has it.
    virtual double GetMaterialWeight(const std::string& code) const = 0;
};

} // namespace kernel
