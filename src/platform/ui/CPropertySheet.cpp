/*
 * Runs a tabbed dialog by keeping the tab bar and the widget stack in step with m_active, the
 * index of the current page, which is -1 until a page is entered. Tab clicks and SetActivePage
 * both end in switchTo, which asks the old page to leave and the new one to enter before m_active
 * changes. OK and Apply share applyShownPages, while Cancel resets the shown pages itself. A page
 * has the same index in m_pages, the tabs and the stack, which AddPage ensures by appending to all
 * three.
 */
#include "platform/ui/CPropertySheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/CPropertyPage.h"

namespace ui {

CPropertySheet::CPropertySheet(std::string_view dialogClassName, const QString& caption, QWidget* parent,
                               int selectPage)
    : CDialog(dialogClassName, parent), m_tabs(new QTabBar(this)), m_stack(new QStackedWidget(this)),
      m_buttonRow(new QHBoxLayout), m_ok(new QPushButton(tr("OK"), this)),
      m_cancel(new QPushButton(tr("Cancel"), this)), m_apply(new QPushButton(tr("&Apply"), this)),
      m_startPage(selectPage) {
    setWindowTitle(caption);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setExpanding(false);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setDrawBase(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);
    m_buttonRow->addStretch(1);
    m_buttonRow->addWidget(m_ok);
    m_buttonRow->addWidget(m_cancel);
    m_buttonRow->addWidget(m_apply);
    layout->addLayout(m_buttonRow);

    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_cancel->setAutoDefault(false);
    m_apply->setAutoDefault(false);
    m_apply->setEnabled(false);
    connectOk(m_ok);
    connectCancel(m_cancel);
    connect(m_apply, &QPushButton::clicked, this, [this] { OnApplyNow(); });
    connect(m_tabs, &QTabBar::currentChanged, this, &CPropertySheet::onTabChanged);
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* page) {
    page->m_sheet = this;
    m_pages.push_back(page);
    m_stack->addWidget(page);
    // A QTabBar makes its first tab current and emits currentChanged for it. Unblocked, that would
    // reach switchTo and initialise the page while the sheet is still being filled, before
    // OnInitDialog has picked the start page.
    const QSignalBlocker block(m_tabs);
    m_tabs->addTab(page->GetTitle());
    m_tabs->setCurrentIndex(m_active < 0 ? 0 : m_active);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(m_active);
}

bool CPropertySheet::SetActivePage(int index) {
    if (!GetPage(index))
        return false;
    return switchTo(index);
}

bool CPropertySheet::SetActivePage(CPropertyPage* page) {
    return SetActivePage(GetPageIndex(page));
}

QPushButton* CPropertySheet::addButton(const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setAutoDefault(false);
    // The position of OK is looked up on each call, so added buttons keep their order: the first
    // goes in at 1, after the stretch, and moves OK to 2, where the second then goes.
    m_buttonRow->insertWidget(m_buttonRow->indexOf(m_ok), button);
    return button;
}

bool CPropertySheet::OnInitDialog() {
    if (m_pages.empty())
        return true;
    // A start page outside the list falls back to the first page.
    const int start = GetPage(m_startPage) ? m_startPage : 0;
    // Without a current page there is nothing to leave; a start page that
    // refuses is shown anyway, as there is no other to fall back on.
    m_pages[static_cast<size_t>(start)]->activate();
    m_active = start;
    m_stack->setCurrentIndex(start);
    {
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(start);
    }
    m_pages[static_cast<size_t>(start)]->OnShowWindow(true);
    return true;
}

void CPropertySheet::OnOK() {
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnKillActive())
        return;
    if (!applyShownPages())
        return;
    EndDialog(IDOK);
}

// Only the current page can veto the cancel, and it is asked before the first OnReset, so a
// refusal leaves every page untouched.
void CPropertySheet::OnCancel() {
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnQueryCancel())
        return;
    for (CPropertyPage* page : m_pages)
        if (page->wasShown())
            page->OnReset();
    EndDialog(IDCANCEL);
}

bool CPropertySheet::OnApplyNow() {
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnKillActive())
        return false;
    if (!applyShownPages())
        return false;
    // The page stays current, so it is entered again as after a new showing.
    if (active)
        active->OnSetActive();
    return true;
}

// Stops at the first refusal. With pages 0, 1 and 2 shown and 1 refusing, 0 has already been
// applied, 1 is brought forward if it is not current, and 2 is not asked.
bool CPropertySheet::applyShownPages() {
    for (CPropertyPage* page : m_pages) {
        if (!page->wasShown())
            continue;
        if (!page->OnApply()) {
            if (page != GetActivePage())
                switchTo(GetPageIndex(page));
            return false;
        }
        // Cleared here as well because an OnApply override need not reach the base OnOK, which
        // clears it by default. Writing the field directly leaves the Apply button to the single
        // update after the loop.
        page->m_modified = false;
    }
    pageModifiedChanged();
    return true;
}

void CPropertySheet::pageTitleChanged(CPropertyPage* page) {
    const int index = GetPageIndex(page);
    if (index >= 0)
        m_tabs->setTabText(index, page->GetTitle());
}

void CPropertySheet::pageModifiedChanged() {
    m_apply->setEnabled(std::any_of(m_pages.begin(), m_pages.end(),
                                    [](const CPropertyPage* page) { return page->isModified(); }));
}

void CPropertySheet::onTabChanged(int index) {
    if (!switchTo(index)) {
        // The tab bar has already moved; put it back on the page still shown.
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(m_active);
    }
}

// The order matters: the old page is asked first, so its refusal leaves the new page
// uninitialised, and m_active and the stack change only after both have agreed. Choosing the
// current page again succeeds without calling either hook.
bool CPropertySheet::switchTo(int index) {
    if (index == m_active)
        return true;
    CPropertyPage* from = GetActivePage();
    CPropertyPage* to = GetPage(index);
    if (!to)
        return false;
    if (from && !from->OnKillActive())
        return false;
    if (!to->activate())
        return false;
    m_active = index;
    m_stack->setCurrentIndex(index);
    {
        // When a tab click led here the bar is already on this index, but after SetActivePage or a
        // refused apply it is not. Blocking the signal keeps this move from coming back through
        // onTabChanged.
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    if (from)
        from->OnShowWindow(false);
    to->OnShowWindow(true);
    return true;
}

} // namespace ui
