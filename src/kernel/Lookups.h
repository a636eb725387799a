#pragma once

#include <string>

#include "kernel/ColouredMaterial.h"

namespace kernel {

// The look-ups over the documents that the kernel needs. The main frame
// answers them from the documents it owns; tests answer them from a table.
class Lookups {
public:
    virtual ~Lookups() = default;

    // Weight per metre (per square metre for glass) of the first material
    // with this code; 0.0 when no material has it.
    virtual double GetMaterialWeight(const std::string& code) const = 0;

    // The first material with this code in the colour asked, with all the
    // values a take-off accumulator keeps. An empty `code` in the result means
    // the take-off must count the material as missing, also when `found`.
    virtual ColouredMaterial GetColouredMaterial(const std::string& code,
                                                 const std::string& colour) const = 0;
};

} // namespace kernel
