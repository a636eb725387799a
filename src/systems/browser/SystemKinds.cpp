/*
 * Supplies the fixed data that sets the kinds apart: the page tables, looked up by kind, and the
 * labour labels, looked up by the mode stored in those tables. Both functions return references to
 * static data, which stay good for the rest of the run.
 */
#include "systems/browser/SystemKinds.h"

namespace systems {

namespace {

// The order must match the texts that rowOf builds in SystemCatalogue.cpp.
const std::vector<SystemColumn> kProductColumns = {
    {"Ref No.", 50}, {"Def", 40}, {"System Name", 230}, {"Display Name", 230}, {"System Notes", 250}};

} // namespace

const SystemPageTable& systemPageTable(SystemKind kind) {
    // The entries must stand in the order of the SystemKind enumerators, since the kind's number
    // is used as the index: Door is 1 and finds the second entry. The table is built on the first
    // call and copies kProductColumns, which must be set up by then.
    static const std::array<SystemPageTable, 6> tables = {{
        {SystemKind::Shopfront,
         "Window / Shopfront System",
         "SF",
         "SysPic",
         1,
         {{"Ref No.", 50},
          {"Def", 30},
          {"System Name", 230},
          {"Display Name", 230},
          {"Category", 80},
          {"Fix Type", 60},
          {"Type", 70},
          {"System Notes", 250}}},
        {SystemKind::Door, "Door System", "D", "SFDrSysPic", 2, kProductColumns},
        {SystemKind::FoldingDoor, "Folding Door System", "FD", "FDSysPic", 3, kProductColumns},
        {SystemKind::SecGlz, "Horizontal Slider System", "SG", "SGSysPic", 4, kProductColumns},
        {SystemKind::VerSldr, "Vertical Slider System", "VS", "VSSysPic", 5, kProductColumns},
        {SystemKind::Patio, "Patio System", "P", "PSysPic", 6, kProductColumns},
    }};
    return tables[static_cast<std::size_t>(kind)];
}

const std::vector<std::string>& labourLabels(int mode) {
    // An empty list to refer to for an unknown mode, as the function returns a reference. The
    // other lists must agree in length and order with labourFields in SystemCatalogue.cpp, or a
    // price would appear under the wrong label.
    static const std::vector<std::string> none;
    static const std::vector<std::string> shopfront = {
        "Outer Labour : ",    "Vent Labour : ",      "Dummy Vent Labour : ",   "RC Labour : ",
        "PT Labour : ",       "Vent Bead Labour : ", "FG Bead Labour : ",      "Mullion Labour : ",
        "Transome Labour : ", "Cill Labour : ",      "RC Z Transome Labour : "};
    static const std::vector<std::string> door = {
        "Single Door Labour : ", "Single Door with MidRail Labour : ", "Double Door Labour : ",
        "Double Door with MidRail Labour : "};
    static const std::vector<std::string> foldingDoor = {
        "Outer Labour : ", "Cill Labour : ", "Panel Labour : ", "SL Labour : ",
        "L Labour : ",     "E Labour : ",    "DL Labour : ",    "ML Labour : "};
    static const std::vector<std::string> slider = {
        "Outer Labour : ", "Cill Labour : ", "Panel Labour : ", "I Labour : ",
        "L Labour : ",     "I2 Labour : ",   "ML Labour : "};
    static const std::vector<std::string> verSldr = {"Outer Labour : ", "Panel Labour : ", "Cill Labour : "};
    switch (mode) {
    case 1:
        return shopfront;
    case 2:
        return door;
    case 3:
        return foldingDoor;
    // Both slider modes show the same seven rows, because their records share sliderLabourFields.
    case 4:
    case 6:
        return slider;
    case 5:
        return verSldr;
    default:
        return none;
    }
}

} // namespace systems
