/*
 * Works out a screen's task bar from the strip missing between the whole screen and its usable
 * part. From that bar and the full-screen metrics it places the preview window, and it places the
 * window's command buttons from the right edge.
 */
#include "preview_placement.h"

namespace common {

namespace {

// How far a docked bar reaches past the screen's edges.
constexpr int kDockedBarOverhang = 2;

} // namespace

std::optional<QRect> previewBounds(const std::optional<TaskBarEdges>& taskBar, const FullScreenMetrics& metrics)
{
    if (!taskBar)
        return std::nullopt;
    QRect bounds(0, 0, metrics.clientWidth, metrics.clientHeight + metrics.captionHeight);
    // A 1920 x 1080 screen with its top 40 taken gives {-2, -2, 1922, 40}. Its bottom, 40, is
    // below its right, 1922, so the window moves down by 40.
    if (taskBar->top < 0 && taskBar->left < 0) {
        if (taskBar->bottom < taskBar->right)
            bounds.moveTop(taskBar->bottom);
        else
            bounds.moveLeft(taskBar->right);
    }
    return bounds;
}

std::optional<TaskBarEdges> taskBarOf(const QRect& screen, const QRect& available)
{
    if (available == screen)
        return std::nullopt;
    // In screen-relative coordinates, right and bottom one past the edge.
    const QRect usable = available.translated(-screen.topLeft());
    const int width = screen.width();
    const int height = screen.height();
    const int out = kDockedBarOverhang;
    // The edges are tried top, left, bottom in turn; any other difference counts as a bar on the
    // right.
    if (usable.top() > 0)
        return TaskBarEdges{-out, -out, width + out, usable.top()};
    if (usable.left() > 0)
        return TaskBarEdges{-out, -out, usable.left(), height + out};
    // QRect's bottom() is the last row, so +1 is one past it.
    if (usable.bottom() + 1 < height)
        return TaskBarEdges{-out, usable.bottom() + 1, width + out, height + out};
    return TaskBarEdges{usable.right() + 1, -out, width + out, height + out};
}

FullScreenMetrics fullScreenMetricsOf(const QRect& available, int captionHeight)
{
    return {available.width(), available.height() - captionHeight, captionHeight};
}

int commandButtonLeft(int outerWidth, int slot)
{
    constexpr int closeFromRight = 76;
    constexpr int buttonPitch = 68;
    // An outer width of 800 puts slot 1 at 800 - 76 - 68 = 656.
    return outerWidth - closeFromRight - slot * buttonPitch;
}

} // namespace common
