#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QIcon>
#include <QWidget>

#include "platform/bitmap/IconHandleList.h"
#include "platform/ui/TimerHost.h"

class CMaterialDoc;
class CMaterialObject;
class QComboBox;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CMaterialListPicker;
}

// The complete material list with its category box and "&Sort", shared by
// every window that picks materials into lists of materials in length or in
// pieces. The picker owns the complete list only; each window keeps its own
// target lists and appends what pickFor() hands it.
//
// The list is filled by timer 50 right after the picker is first shown, so a
// window opens at once even on a large database.
class CMaterialListPicker : public QWidget {
    Q_OBJECT
public:
    // Columns of the complete list.
    enum Column : int {
        kColCode = 0,
        kColThickness,
        kColDesc,
        kColPicture,
        kColCategory,
        kColInternalCategory,
        kColMatInLen,
        kColBarLength,
    };
    // The kind of list a material goes to; the "MatInLen" text it needs.
    enum class Kind { InLength, InPieces };

    static constexpr int kFillTimer = 50;

    // One material as taken from a row of the complete list.
    struct Picked {
        std::string code;
        std::string description;
        std::string picture;
        std::string category;
        QIcon icon;
    };

    explicit CMaterialListPicker(QWidget* parent = nullptr);
    ~CMaterialListPicker() override;

    // Must be called before the picker is shown. `materialFolder` ends with
    // the separator and holds the icons "<picture>.bmp".
    void setMaterials(const CMaterialDoc* doc, std::string materialFolder);
    // Restricts the list to the materials of a report: first the material of
    // each code of `cutCodes` (in that order; the first database material of
    // that code), then in key order the database materials whose code is one
    // of `pieceKeys`.
    void setReportMaterials(std::vector<std::string> cutCodes, std::vector<std::string> pieceKeys);

    // Fills the list and the category box now (timer 50's work). A second
    // call rebuilds the list and leaves the box alone.
    void fillList();
    // "&Sort": the materials of the box's category first, then the others,
    // each in the list's source order. Nothing when the box is empty.
    void OnSortbutton();

    // The materials that one press of an "in Length >>" or "in Pieces >>"
    // button adds: the first selected row, unless it is of the other kind
    // (refused silently); a "KOLV" kit gives its members instead. A member of
    // the wrong kind shows "Error in KOLV material.!!!" and is left out, one
    // not in the list is left out silently. Empty without a selection.
    std::vector<Picked> pickFor(Kind kind) const;
    // Whether the first selected row is of that kind (false without one).
    bool acceptsSelected(Kind kind) const;

    // The first selected row's "InLenDef" text, empty without a selection.
    std::string selectedBarLength() const;

    // Lets go of the list's icons (also done when the list is rebuilt and
    // when the picker is destroyed).
    void PictureReleaseMemory();
    const platform::bitmap::IconHandleList& icons() const { return m_icons; }

    ui::CListCtrl* list() const { return m_pList; }
    QComboBox* categoryBox() const { return m_pCategoryCombo; }
    QPushButton* sortButton() const { return m_pSortButton; }
    ui::TimerHost& timers() { return m_timers; }
    bool isFilled() const { return m_filled; }

signals:
    // A click on a row of the complete list.
    void materialClicked(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<const CMaterialObject*> sourceMaterials() const;
    void rebuild(const std::vector<const CMaterialObject*>& materials);
    Picked pickedFromRow(int row) const;
    int findCodeNoCase(const std::string& code) const;

    std::unique_ptr<Ui::CMaterialListPicker> m_ui;
    ui::CListCtrl* m_pList = nullptr;
    QComboBox* m_pCategoryCombo = nullptr;
    QPushButton* m_pSortButton = nullptr;

    const CMaterialDoc* m_pDoc = nullptr;
    std::string m_strMaterialFolder;
    bool m_bReportMode = false;
    std::vector<std::string> m_cutCodes;
    std::vector<std::string> m_pieceKeys;

    platform::bitmap::IconHandleList m_icons;
    ui::TimerHost m_timers;
    bool m_shownOnce = false;
    bool m_filled = false;
};
