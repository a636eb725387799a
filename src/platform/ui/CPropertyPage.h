#pragma once

#include <QString>
#include <QWidget>

namespace ui {

class CPropertySheet;

// One tab of a CPropertySheet, with the class library's life: OnInitDialog
// runs once, the first time the page is shown (a page that is never shown is
// never initialised), OnSetActive each time it becomes the current page and
// OnKillActive each time the sheet wants to leave it; returning false from
// OnKillActive keeps the page current (a value the user must correct). At the
// sheet's OK, OnApply runs for every page that was shown (by default it runs
// OnOK); at Cancel, OnReset runs for them (by default OnCancel). Pages never
// shown see none of these.
class CPropertyPage : public QWidget {
    Q_OBJECT
public:
    explicit CPropertyPage(const QString& title, QWidget* parent = nullptr);

    const QString& GetTitle() const { return m_title; }
    void SetTitle(const QString& title);

    // The sheet the page was added to, or nullptr.
    CPropertySheet* GetParentSheet() const { return m_sheet; }
    // True once the page has been shown (and so initialised).
    bool wasShown() const { return m_shown; }

    virtual bool OnInitDialog();
    virtual bool OnSetActive();
    virtual bool OnKillActive();
    virtual bool OnApply();
    virtual void OnReset();
    virtual void OnOK();
    virtual void OnCancel();
    // Asked before the sheet is cancelled; false keeps it open.
    virtual bool OnQueryCancel();
    // Called when the page becomes visible (true) or is hidden (false).
    virtual void OnShowWindow(bool show);

    // Marks the page as changed, which enables the sheet's Apply button.
    void SetModified(bool modified = true);
    bool isModified() const { return m_modified; }

private:
    friend class CPropertySheet;
    // Runs OnInitDialog on the first call; false when the page refused to
    // become active.
    bool activate();

    QString m_title;
    CPropertySheet* m_sheet = nullptr;
    bool m_shown = false;
    bool m_modified = false;
};

} // namespace ui
