/*
 * Shows one recorded page, scaled, inside a scroll area with a fixed grey margin. `setPage`,
 * `setZoomMode` and resizes all pass through `fitZoom`, which derives `zoom_` from the mode and
 * the area and then calls `updateScrollRanges` to size the bars for the scaled page. `paintEvent`
 * asks `pageOnViewport` where the page lies at the current scroll positions, paints it white and
 * replays the picture, scaled by `zoom_` / 100 and clipped to that rectangle. The page pointer is
 * only borrowed, and the caller keeps it alive while it is shown.
 */
#include "page_view.h"

#include <QPainter>
#include <QPicture>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

constexpr int kMargin = 10; // grey around the page, in pixels at every zoom
const QColor kBackground(128, 128, 128);

} // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::NoFrame);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
}

void PageView::setPage(const QPicture* page, const QSizeF& pageSize)
{
    page_ = page;
    pageSize_ = pageSize;
    fitZoom();
    // Reset only after `fitZoom` has set the new ranges, so that 0 is always in range.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PageView::setZoomMode(ZoomMode mode)
{
    mode_ = mode;
    fitZoom();
    viewport()->update();
}

void PageView::fitZoom()
{
    if (mode_ == ZoomMode::ActualSize || pageSize_.isEmpty()) {
        zoom_ = 100.0;
    } else {
        // The whole area, as it is without scroll bars: a fitted page needs
        // none, except the vertical one when the width fits and the page
        // is then taller than the area.
        const QSize area = maximumViewportSize();
        // Example: area 820 by 600 and page 800 by 1000 give widthFit 1.0 and heightFit 0.58.
        // WholePage then zooms to 58 %.
        const double widthFit = (area.width() - 2 * kMargin) / pageSize_.width();
        const double heightFit = (area.height() - 2 * kMargin) / pageSize_.height();
        if (mode_ == ZoomMode::WholePage) {
            zoom_ = 100.0 * std::min(widthFit, heightFit);
        } else if (widthFit * pageSize_.height() + 2 * kMargin <= area.height()) {
            zoom_ = 100.0 * widthFit;
        } else {
            // The width left beside a 17-pixel bar is 803, giving (803 - 20) / 800, or about 97.9
            // %.
            const int besideBar = area.width() - verticalScrollBar()->sizeHint().width();
            zoom_ = 100.0 * (besideBar - 2 * kMargin) / pageSize_.width();
        }
        // When the area is smaller than the margins, the fit is zero or negative, so the zoom is
        // held at 1 %.
        zoom_ = std::max(zoom_, 1.0);
    }
    updateScrollRanges();
}

void PageView::updateScrollRanges()
{
    // The scroll bars that the page needs, and the view that they leave:
    // one bar can make the other needed.
    const QSize shown = (pageSize_ * zoom_ / 100.0).toSize() + QSize(2 * kMargin, 2 * kMargin);
    const QSize area = maximumViewportSize();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool across = shown.width() > area.width();
    bool down = shown.height() > area.height();
    // Example: a shown size of 820 by 1020 in an 820 by 600 area needs the vertical bar, and the
    // bar's width then leaves 803 < 820, so the horizontal bar is needed too.
    down = down || (across && shown.height() > area.height() - barHeight);
    across = across || (down && shown.width() > area.width() - barWidth);
    const QSize view(area.width() - (down ? barWidth : 0), area.height() - (across ? barHeight : 0));
    horizontalScrollBar()->setRange(0, std::max(0, shown.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, shown.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
}

QRect PageView::pageOnViewport() const
{
    const QSize page = (pageSize_ * zoom_ / 100.0).toSize();
    const QSize view = viewport()->size();
    // A page narrower or shorter than the view is centred in it.
    const int left = page.width() + 2 * kMargin <= view.width() ? (view.width() - page.width()) / 2
                                                                : kMargin - horizontalScrollBar()->value();
    const int top = page.height() + 2 * kMargin <= view.height() ? (view.height() - page.height()) / 2
                                                                 : kMargin - verticalScrollBar()->value();
    return {QPoint(left, top), page};
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), kBackground);
    // With no page, only the grey background is painted.
    if (!page_)
        return;
    const QRect page = pageOnViewport();
    painter.fillRect(page, Qt::white);
    // The clip keeps anything the recording draws beyond the page size from spilling onto the
    // margin.
    painter.setClipRect(page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(page.topLeft());
    painter.scale(zoom_ / 100.0, zoom_ / 100.0);
    painter.drawPicture(0, 0, *page_);
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    fitZoom();
}

} // namespace common
