#pragma once

#include <string>
#include <vector>

class COrderObject;
class CT9Object;
class DocumentSet;
class QWidget;

// What the main frame, the order item list, the designer and the quotation
// view call to open the material dialogs. Each returns DoModal's result
// (ui::IDOK when the record was written).

// The order's extra materials in length and in pieces.
int OpenOrderAdditionalMaterials(DocumentSet& docs, COrderObject& order, QWidget* parent = nullptr);
// A window design's additional materials.
int OpenDesignAdditionalMaterials(DocumentSet& docs, CT9Object& design, QWidget* parent = nullptr);
// The quotation's "&Update Materials": the order's extra materials, picked
// from the report's materials only (the codes of its cut accumulators in map
// order, the keys of its piece map).
int OpenUpdateMaterials(DocumentSet& docs, COrderObject& order, std::vector<std::string> cutCodes,
                        std::vector<std::string> pieceKeys, QWidget* parent = nullptr);
// The order's external materials and the common list of the system document.
int OpenExternalMaterials(DocumentSet& docs, COrderObject& order, QWidget* parent = nullptr);
