#pragma once

#include <QAbstractScrollArea>
#include <QSizeF>

class QPicture;

namespace common {

// How a page view sizes its page.
enum class ZoomMode { WholePage, ActualSize, PageWidth };

// A scrolling view of one report page: the page's recording replayed at the
// zoom, so that text and lines are as sharp as at actual size, on white,
// with a grey margin around it. At 100 % one report unit is one pixel.
// The view never takes the keyboard focus: its window scrolls it.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent);

    // The page on display (nullptr: none), in report units. Both scroll
    // positions go back to 0.
    void setPage(const QPicture* page, const QSizeF& pageSize);

    // A fitting mode keeps fitting when the view is resized.
    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return mode_; }
    // The magnification in per cent; 100 is actual size.
    double zoom() const { return zoom_; }

    // Where the page is drawn on the viewport at the current scroll positions.
    QRect pageOnViewport() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitZoom();
    void updateScrollRanges();

    const QPicture* page_ = nullptr;
    QSizeF pageSize_;
    ZoomMode mode_ = ZoomMode::ActualSize;
    double zoom_ = 100.0;
};

} // namespace common
