#pragma once

#include "page_view.h"
#include "preview_layout.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QToolButton;

namespace common {

enum class PreviewPicture;

// The print preview: the pages that the report printer has just generated,
// paged through, zoomed and printed unchanged. One instance lives for the
// whole run and is shown again for every preview.
class TfrmPreview : public QDialog {
    Q_OBJECT

public:
    TfrmPreview(PreviewLayout layout, QWidget* parent);

    // Shows the generated report and returns when the window has closed:
    // what each main window's preview handler does.
    void ShowModal();

    // The page on display, 1 to the page count.
    int PageNumber() const { return pageNumber_; }
    PageView& QRPreview1() const { return *preview_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Every way of closing ends here: Close, a successful print, the close box.
    void done(int result) override;

private:
    QToolButton* addButton(const char* name, int left, int width, const QString& caption, const QString& hint,
                           PreviewPicture picture, void (TfrmPreview::*click)());

    void FormShow();
    void FormActivate();
    void FormClose();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void scrollBy(int dx, int dy);

    void bbPrevClick();
    void bbNextClick();
    void bbZoomOutClick();
    void bbZoom100Click();
    void bbZoomInClick();
    void bbSetupClick();
    void bbPrintClick();
    void bbCloseClick();

    // Shows page `number` if it is another page of the report; the label
    // and the page buttons follow the page on display.
    void setPageNumber(int number);
    // Of the three zoom buttons, the one for the mode on display is disabled.
    void setZoomMode(ZoomMode mode);

    PreviewLayout layout_;
    int pageNumber_ = 1;
    QFrame* panel_;
    QLabel* pageLabel_;
    QToolButton* bbPrev_;
    QToolButton* bbNext_;
    QToolButton* bbZoomOut_;
    QToolButton* bbZoom100_;
    QToolButton* bbZoomIn_;
    QToolButton* bbSetup_ = nullptr;
    QToolButton* bbPrint_;
    QToolButton* bbClose_;
    PageView* preview_;
};

} // namespace common
