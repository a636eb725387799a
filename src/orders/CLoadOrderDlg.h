#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CDialog.h"

class COrderDoc;
class COrderObject;
class DocumentSet;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kernel {
class Kernel;
}
namespace ui {
class CListCtrl;
}
namespace Ui {
class CLoadOrderDlg;
}

// The orders of the current order file. In load mode OK makes the first
// selected order current, "Merge Orders" chooses the orders of the merged
// quotation instead; in delete mode OK deletes the selected orders. The two
// archive modes list the archive (copy back from it) or move the chosen
// orders into it; the transfers themselves are in OrderTransfer.
class CLoadOrderDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum class Mode { Load, Delete, CopyFromArchive, ArchiveSelected };

    // List columns.
    enum Column : int {
        kOrderNoColumn,
        kCustomerColumn,
        kReferenceColumn,
        kDateColumn,
        kStatusColumn,
        kColourColumn,
        kItemsColumn,
        kCustomerNoteColumn,
        kReportNoteColumn,
    };

    // The merge list of the order document holds this many orders.
    static constexpr int kMaxMergeOrders = 100;

    CLoadOrderDlg(DocumentSet& docs, const kernel::Kernel& kernel, Mode mode = Mode::Load,
                  QWidget* parent = nullptr);
    ~CLoadOrderDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    // Refills the list; an empty filter keeps every order.
    void InitializeReport(const std::string& filter);

    void OnBnClickedFilter();
    void OnHeadingClicked(int column);
    void OnBnClickedUpdateStatus();
    void OnBnClickedMergeOrders();
    // "Copy Order", or "Archive Orders" in archive-selected mode.
    void OnBnClickedCopyOrder();
    void OnBnClickedExport();
    void OnBnClickedSendToSwitch();

    // True when "Merge Orders" closed the dialog.
    bool mergeChosen() const { return m_bMerge; }
    // The sort direction the next reference sort uses.
    bool sortAscending() const { return m_bAscending; }

    ui::CListCtrl* m_pList = nullptr;
    QLineEdit* m_pFilterEdit = nullptr;
    QPushButton* m_pFilterButton = nullptr;
    QPushButton* m_pUpdateStatusButton = nullptr;
    QPushButton* m_pMergeButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pExportButton = nullptr;
    QPushButton* m_pSendButton = nullptr;
    QLabel* m_pProcessingLabel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRow(const std::string& key, const COrderObject& order);
    void deleteSelectedOrders();
    std::vector<std::string> selectedKeys() const;
    // "Processing..Please Wait.!!!" while `work` runs, hidden however it ends.
    void whileProcessing(const std::function<void()>& work);
    const COrderDoc* listedDocument() const;

    std::unique_ptr<Ui::CLoadOrderDlg> m_ui;
    DocumentSet& m_docs;
    const kernel::Kernel& m_kernel;
    Mode m_mode;
    bool m_bMerge = false;
    bool m_bAscending = true;
    // The filter the list was last filled with.
    std::string m_strFilter;
};
