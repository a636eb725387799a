#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/ui/CDialog.h"
#include "platform/ui/TimerHost.h"

class DocumentSet;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class CViewLibraryDlg;
}

// Both libraries by section, with a page of nine pictures from the selected
// item on. In choose mode a picture hands back its code: six characters for
// the customer library, "D" and six for the default one.
class CViewLibraryDlg : public ui::CDialog {
    Q_OBJECT
public:
    static constexpr int kPerPage = 9;
    enum TimerId : int { kDisplayTimer = 50 };

    CViewLibraryDlg(DocumentSet& docs, bool choose, QWidget* parent = nullptr);
    ~CViewLibraryDlg() override;

    bool OnInitDialog() override;
    void Initialise();
    void DisplaySF();
    void OnBnClickedNext();
    void OnBnClickedCreateNew();
    void OnPicture(int button);

    ui::TimerHost& timers() { return m_timers; }
    // The item whose text is `text`, or null.
    QTreeWidgetItem* findItem(const std::string& text) const;

    // Out with OK.
    std::string m_strCode;

    QTreeWidget* m_pTree = nullptr;
    std::array<QToolButton*, kPerPage> m_pButtons{};
    QPushButton* m_pNextButton = nullptr;
    QPushButton* m_pCreateButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;

private:
    std::unique_ptr<Ui::CViewLibraryDlg> m_ui;
    DocumentSet& m_docs;
    bool m_bChoose;
    ui::TimerHost m_timers;
};
