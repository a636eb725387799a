#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/Lookups.h"
#include "kernel/TakeOffMaps.h"
#include "platform/archive/RecordMap.h"
#include "records/CGlassStorageObject.h"
#include "records/CLabourStorageObject.h"
#include "reports/common/takeoff/TakeOffSink.h"

namespace reports {

// One material bought in apart for the order (the priced reports' extra
// material records).
struct ExtraMaterial {
    std::string code;
    std::string description;
    std::string unit;
    std::int32_t quantity = 0;
    double unitPrice = 0.0;
};

// The priced reports' adders and accumulators: lengths and pieces per
// coloured material for the order and for the current item, labour per name,
// glass per type and the extra materials. Materials are resolved in the
// item's colour, or in the override colour when the report sets one.
class PricedAccumulators : public TakeOffSink {
public:
    // `overrideColour` empty: each item's own colour.
    PricedAccumulators(const kernel::Lookups& lookups, std::string overrideColour = {});

    void beginItem(const TakeOffItem& item) override;
    const TakeOffItem& currentItem() const override { return m_item; }
    void addLength(const std::string& code, double length, std::int32_t count) override;
    void addPieces(const std::string& code, double count, const std::string& key) override;
    void addLabour(const std::string& name, double rate, std::int32_t count,
                   const std::string& unit) override;
    void addGlass(const std::string& code, double width, double height, std::int32_t count,
                  const std::string& label, double minimumArea) override;
    void addExtraMaterial(const std::string& code, std::int32_t quantity) override;
    bool hasLengthMaterial(const std::string& code) const override;
    std::vector<std::int32_t> currentItemCuts(const std::string& code) const override;
    std::int32_t currentItemPieces(const std::string& code) const override;
    kernel::CutMap& itemCutMap() override { return m_itemCuts; }
    kernel::PieceMap& itemPieceMap() override { return m_itemPieces; }
    kernel::CutMap* orderCutMap() override { return &m_cuts; }
    kernel::PieceMap* orderPieceMap() override { return &m_pieces; }
    std::string& problems() override { return m_problems; }

    const std::string& colour() const override { return m_colour; }

    kernel::CutMap m_cuts;
    kernel::PieceMap m_pieces;
    kernel::CutMap m_itemCuts;
    kernel::PieceMap m_itemPieces;
    platform::RecordMap<CLabourStorageObject> m_labour;
    platform::RecordMap<CGlassStorageObject> m_glass;
    std::vector<ExtraMaterial> m_extraMaterials;
    std::string m_problems;

private:
    void addPiecesIn(const std::string& code, double count, const std::string& key, std::string colour);
    std::size_t itemStart(const CCuttingObject& cuts) const;

    const kernel::Lookups& m_lookups;
    std::string m_overrideColour;
    TakeOffItem m_item;
    std::string m_colour = "White";
    // Where each material's cuts stood when the current item began: the
    // kernel's product adders add without the item's stamps.
    std::vector<std::pair<const CCuttingObject*, std::size_t>> m_itemStarts;
};

} // namespace reports
