#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

class QAbstractButton;
class QDialogButtonBox;

namespace ui {

// Results of DoModal and of the prompter's questions, with the class
// library's values.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// A modal dialog with the class library's life: the subclass builds its
// widgets in its constructor, OnInitDialog fills them once before the first
// showing, and every way of closing goes through OnOK or OnCancel, which end
// the dialog with EndDialog. Escape and the window's close box run OnCancel, so
// a dialog that must not be cancelled overrides it and stays open. Enter
// presses the default button, if there is one, and nothing else.
class CDialog : public QDialog {
    Q_OBJECT
public:
    // The class name identifies the dialog to the test driver.
    explicit CDialog(std::string_view dialogClassName, QWidget* parent = nullptr);

    // Shows the dialog modally and returns the value given to EndDialog
    // (IDOK or IDCANCEL unless the dialog chose another).
    int DoModal();
    // Closes the dialog with this result. Called from OnInitDialog, the
    // dialog is never shown and DoModal returns the result at once.
    void EndDialog(int result);

    // Runs once, on the first DoModal, after the widgets exist and before
    // the dialog is shown. The result is kept for the class library's shape;
    // focus follows the tab order either way.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    const std::string& dialogClassName() const { return m_className; }

    // Buttons that run OnOK and OnCancel.
    void connectOk(QAbstractButton* button);
    void connectCancel(QAbstractButton* button);
    // The box's accepting buttons run OnOK, its rejecting ones OnCancel.
    void connectButtons(QDialogButtonBox* box);

    // Qt's own ways of closing (Escape, the close box, a form's
    // accepted/rejected connections) are routed through OnOK and OnCancel.
    void accept() override;
    void reject() override;

private:
    std::string m_className;
    bool m_initialised = false;
    bool m_inInit = false;
    std::optional<int> m_endedInInit;
};

} // namespace ui
