#pragma once

#include <memory>

#include <QMdiSubWindow>

class CBrelm2024Doc;

// The window of one report: it carries the report's view and its (empty)
// carrier document, and always opens maximised. Closing it deletes it, the
// view and the document.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // Takes ownership of `view` and `document`.
    CChildFrame(QWidget* view, std::unique_ptr<CBrelm2024Doc> document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    // Shows the frame maximised; the frame must already be in its MDI area.
    bool OnCreate();
    // What a report view calls to close its own window.
    void OnClose() { close(); }

    CBrelm2024Doc* document() const { return m_pDocument.get(); }
    QWidget* view() const { return widget(); }

    // The report window holding `view`, or null.
    static CChildFrame* frameOf(const QWidget* view);

private:
    std::unique_ptr<CBrelm2024Doc> m_pDocument;
};
