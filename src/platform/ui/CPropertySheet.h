#pragma once

#include <QString>
#include <string_view>
#include <vector>

#include "platform/ui/CDialog.h"

class QPushButton;
class QStackedWidget;
class QTabBar;
class QHBoxLayout;

namespace ui {

class CPropertyPage;

// A modal dialog of tabbed pages with OK, Cancel and Apply, run through
// CDialog::DoModal so that tests can script it by its class name. Before the
// current tab changes the sheet asks the page it leaves (OnKillActive), and a
// refusal keeps that page current. OK asks the current page the same, then
// applies every page that was shown, in tab order; a page that refuses to
// apply becomes current and the sheet stays open. Cancel resets every page
// that was shown. Tabs that do not fit in one row scroll.
class CPropertySheet : public CDialog {
    Q_OBJECT
public:
    CPropertySheet(std::string_view dialogClassName, const QString& caption, QWidget* parent = nullptr,
                   int selectPage = 0);
    ~CPropertySheet() override;

    // The page becomes a child of the sheet; pages show in the order added.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    // Leaves the current page (which may refuse) and shows the other one;
    // false when either page refused or the index is out of range.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage* page);

    // The three buttons of the sheet, for subclasses that hide Apply or put
    // their own buttons beside them (addButton).
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* applyButton() const { return m_apply; }
    // A further button in the row, left of OK.
    QPushButton* addButton(const QString& text);
    QTabBar* tabBar() const { return m_tabs; }

    // Shows the page chosen at construction (running its first
    // initialisation); subclasses that override it call it.
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The Apply button: applies every shown page and keeps the sheet open.
    virtual bool OnApplyNow();

private:
    friend class CPropertyPage;
    void pageTitleChanged(CPropertyPage* page);
    void pageModifiedChanged();
    void onTabChanged(int index);
    bool switchTo(int index);
    bool applyShownPages();

    std::vector<CPropertyPage*> m_pages;
    QTabBar* m_tabs;
    QStackedWidget* m_stack;
    QHBoxLayout* m_buttonRow;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_apply;
    int m_active = -1;
    int m_startPage;
};

} // namespace ui
