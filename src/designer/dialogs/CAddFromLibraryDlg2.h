/*
 * Declares a paged picker over a CLibraryDoc. Page state, button slots and a timer host sit beside
 * the result, which the caller reads from m_strCode once the dialog has closed with OK.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/ui/CDialog.h"
#include "platform/ui/TimerHost.h"

class CLibraryDoc;
class QComboBox;
class QPushButton;
class QToolButton;

namespace Ui {
class CAddFromLibraryDlg2;
}

// Pages of twelve pictures of the customer library; a picture hands back its
// design's code.
class CAddFromLibraryDlg2 : public ui::CDialog {
    Q_OBJECT
public:
    static constexpr int kPerPage = 12;
    enum TimerId : int { kShowPageTimer = 50 };

    CAddFromLibraryDlg2(const CLibraryDoc& library, std::string libraryFolder, QWidget* parent = nullptr);
    // The Ui type is only forward-declared here, so the destructor must be defined where it is
    // complete.
    ~CAddFromLibraryDlg2() override;

    bool OnInitDialog() override;
    void ShowPage();
    void OnBnClickedPrevious();
    void OnBnClickedNext();
    void OnPicture(int button);

    int page() const { return m_nPage; }
    int pageCount() const { return m_nPages; }
    ui::TimerHost& timers() { return m_timers; }

    // Out with OK: a six-character code.
    std::string m_strCode;

    std::array<QToolButton*, kPerPage> m_pButtons{};
    QPushButton* m_pPreviousButton = nullptr;
    QPushButton* m_pNextButton = nullptr;
    QComboBox* m_pPageCombo = nullptr;

private:
    std::unique_ptr<Ui::CAddFromLibraryDlg2> m_ui;
    // Held by reference, so the library must outlive the dialog.
    const CLibraryDoc& m_library;
    std::string m_strLibraryFolder;
    // Starts at 1 while m_nPages starts at 0.
    int m_nPage = 1;
    int m_nPages = 0;
    ui::TimerHost m_timers;
};
