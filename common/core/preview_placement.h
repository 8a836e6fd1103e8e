#pragma once

#include <QRect>

#include <optional>

namespace common {

// A task bar's screen rectangle the way the desktop reports a docked bar:
// right and bottom are one past the bar, and a bar docked against the top or
// left edge overhangs the screen by its border, so its top and left are
// negative.
struct TaskBarEdges {
    int left;
    int top;
    int right;
    int bottom;
};

// The client area of a full-screen window, and the height of a caption.
struct FullScreenMetrics {
    int clientWidth;
    int clientHeight;
    int captionHeight;
};

// The outer bounds of the preview window for a task bar, or nothing when
// there is no task bar and the window is to be maximised instead. Only a bar
// that overhangs the top-left corner moves the window (below a wide bar,
// right of a tall one); a bar at the bottom or the right leaves it at 0, 0.
std::optional<QRect> previewBounds(const std::optional<TaskBarEdges>& taskBar, const FullScreenMetrics& metrics);

// The task bar of a screen, relative to the screen's top-left corner, from
// the whole screen and the part of it that windows may use: the strip that
// is missing is the bar, docked against the edge it touches. Nothing is
// missing: no task bar.
std::optional<TaskBarEdges> taskBarOf(const QRect& screen, const QRect& available);

// The full-screen metrics of a screen's usable part.
FullScreenMetrics fullScreenMetricsOf(const QRect& available, int captionHeight);

// The left edge of the command buttons, right-aligned against the window's
// outer width: slot 0 is the rightmost button (Close), slot 1 the next
// (Print), slot 2 the set-up button.
int commandButtonLeft(int outerWidth, int slot);

} // namespace common
