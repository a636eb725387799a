#pragma once

#include <memory>
#include <string>

#include "designer/model/LibraryGrid.h"
#include "platform/ui/CDialog.h"

class DocumentSet;
class QRadioButton;
class QPushButton;

namespace Ui {
class CCreateDesignDlg;
}

// The library editor: a grid drawn from mullion lines, transom lines and
// vents by clicks, saved into the customer library with its picture. The
// dialog keeps one size, so that its drawing area (the client area less 15 px
// at left, top and right and 100 px at the bottom) and thereby the pixels
// stored with a design are the same on every screen.
class CCreateDesignDlg : public ui::CDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 800;
    static constexpr int kClientHeight = 640;

    explicit CCreateDesignDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CCreateDesignDlg() override;

    bool OnInitDialog() override;
    void OnBnClickedGeneral();
    void OnBnClickedLoad();
    void OnSaveBtn();
    // A click at client coordinates, as the mouse gives it.
    void OnLButtonDown(int x, int y);

    // The drawing area as drawn, for the library picture.
    QImage drawingAreaPicture() const;

    designer::LibraryGrid& grid() { return m_grid; }
    // The code of the design saved last; empty when none was.
    std::string m_strSavedCode;

    QRadioButton* m_pMullionRadio = nullptr;
    QRadioButton* m_pTransomRadio = nullptr;
    QRadioButton* m_pCashmentRadio = nullptr;
    QPushButton* m_pGeneralButton = nullptr;
    QPushButton* m_pLoadButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::CCreateDesignDlg> m_ui;
    DocumentSet& m_docs;
    designer::LibraryGrid m_grid;
};
