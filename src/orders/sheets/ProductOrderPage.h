#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orders/sheets/ItemBinding.h"
#include "orders/sheets/ItemSheetTable.h"
#include "platform/ui/CPropertyPage.h"

class DocumentSet;
class QComboBox;
class QLineEdit;
class QTreeWidgetItem;

namespace kernel {
class Kernel;
class Lookups;
} // namespace kernel

namespace Ui {
class ProductOrderPage;
}

namespace orders {

// The one page of a product item's sheet (patio door, horizontal slider,
// vertical slider, folding door): system, sizes, glass, cill, colours, notes
// and the answers. The product's differences come from its table and its
// binding. Answers, mullions and questions change in the record as they are
// edited; the other fields reach it only when the sheet is confirmed.
class ProductOrderPage : public ui::CPropertyPage {
    Q_OBJECT
public:
    enum QuestionColumn : int { kValueColumn = 0, kPropertyColumn };

    ProductOrderPage(const ItemSheetTable& table, ItemBinding& binding, DocumentSet& docs,
                     const kernel::Lookups& lookups, kernel::Kernel& kernel, std::string designTitle);
    ~ProductOrderPage() override;

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnOK() override;

    // The handlers, by their controls.
    void OnCbnSelchangeSystem();
    void OnCbnSelChangeOpdSystemDispName();
    void OnEnKillfocusOpdWidth();
    void OnEnKillfocusOpdHeight();
    void OnSelChangeCillCombo();
    void OnBnClickedOverideDefaultChk();
    void OnBnClickedEqGlassChk();
    void OnCbnSelchangeVSGlassCombo();
    void OnCbnSelChangeMidRailCombo();
    void UpdateSystemCombo();
    void OnDisplayAllClicked();
    void OnQuestionDoubleClicked(int row);

    const ItemFields& fields() const { return m_fields; }
    // The built-in style picture shown, as a picture id of the kernel.
    int stylePictureId() const { return m_stylePictureId; }
    const SystemChoice* chosenSystem() const;
    Ui::ProductOrderPage& form() { return *m_ui; }

private:
    void fillColours();
    void fillMaterials();
    void offerSystems(bool filterByCategories);
    void selectSystemByName(const std::string& name);
    void chooseSystem(int offeredIndex);
    void takeSystemDefaults(const SystemChoice& system);
    void clearMullions();
    void FillQuestionList();
    void FillNotesList();
    void showStylePicture();
    void showSystemPicture();
    void showFields();
    // Reads every shown number; false after the message for the first bad one.
    bool readFields();
    void applyEqualGlass();
    double glassWeightOf(const std::string& glass) const;
    void applyValueEdit(QTreeWidgetItem* item);
    bool isFoldingDoor() const { return m_table.product == ItemProduct::FoldingDoor; }
    bool isVerSldr() const { return m_table.product == ItemProduct::VerSldr; }

    std::unique_ptr<Ui::ProductOrderPage> m_ui;
    const ItemSheetTable& m_table;
    ItemBinding& m_binding;
    DocumentSet& m_docs;
    const kernel::Lookups& m_lookups;
    kernel::Kernel& m_kernel;
    std::string m_designTitle;
    ItemFields m_fields;
    ItemLive m_live;
    std::vector<SystemChoice> m_systems;
    std::vector<int> m_offered; // indexes into m_systems, in the boxes' order after the empty entry
    int m_chosen = -1;          // index into m_systems
    int m_stylePictureId = 0;
    bool m_filling = false;
};

} // namespace orders
