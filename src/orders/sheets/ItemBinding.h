#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"

class CMatInLenQObject;
class CMatInPieceQObject;
class MaterialQuestions;
struct AnswerRequest;

namespace orders {

// One system of the item's product as the item page offers it.
struct SystemChoice {
    std::string name;
    std::string displayName;
    std::string picture;      // file in the System folder
    std::string stylePicture; // the file it names for the item's style; may be empty
    std::string styleFlag;    // "Yes", "No" or empty when the system has none for the style
    bool isDefault = false;
    std::string panelGlass;
    std::string outerCutting;
    std::string openInOut, threshold, roller;
    double topRail = 0.0, bottomRail = 0.0, midRail = 0.0;
    const MaterialQuestions* questions = nullptr;
    const platform::StringMap* ventQuestions = nullptr;
    const platform::StringMap* outerQuestions = nullptr;
    const void* record = nullptr;
};

// The values the page holds until the sheet is confirmed.
struct ItemFields {
    std::string system, colour, reference, handleColour, hingeColour, glass, cillMaterial, notes;
    std::string outerCutting, midRail;
    std::int32_t width = 0, height = 0, quantity = 1, labour = 0, cillThk = 0, drop = 0;
    std::int32_t topRail = 0, bottomRail = 0, midRailThk = 0;
    double cillWidthAdd = 0.0, glassWeight = 0.0, midRailFromBottom = 0.0;
    bool equalGlass = false, weightOverride = false;
};

// The parts of the record the page changes as they are edited.
struct ItemLive {
    platform::StringMap* genAnswers = nullptr;
    platform::StringMap* genAnswers2 = nullptr;
    platform::StringMap* ventAnswers = nullptr;
    platform::StringMap* outerAnswers = nullptr;
    platform::RecordMap<CMatInPieceQObject>* pieceQuestions = nullptr;
    platform::RecordMap<CMatInLenQObject>* lenQuestions = nullptr;
    std::array<double, 9>* mullionPos = nullptr; // null: no mullions
    std::array<double, 9>* paneWidth = nullptr;
    double* addLabour = nullptr;
    std::int32_t* sysFlag1 = nullptr;
    std::int32_t* sysFlag2 = nullptr;
    std::string styleCode;
};

// What the item page needs of one product's record, systems and kernel
// computations; one implementation per product.
class ItemBinding {
public:
    virtual ~ItemBinding() = default;
    virtual std::vector<SystemChoice> systems() const = 0;
    virtual ItemFields load() const = 0;
    virtual void store(const ItemFields& fields) = 0;
    virtual ItemLive live() = 0;
    // The default mullion positions and pane widths for the width.
    virtual void defaultMullions(const SystemChoice&, double /*width*/) {}
    // The drop that gives both sashes the same glass.
    virtual double equalGlassDrop(const SystemChoice&, double /*height*/) const { return 0.0; }
    // Puts the system into the request the product's way.
    virtual void setAnswerSystem(AnswerRequest& request, const SystemChoice& system) const = 0;
};

} // namespace orders
