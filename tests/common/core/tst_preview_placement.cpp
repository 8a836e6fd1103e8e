/*
 * Checks the geometry helpers of a preview window: where the window goes beside a task bar, how a
 * task bar's edges are found from a screen's full and available areas, and where the command
 * buttons sit. Each check is a data-driven QTest slot whose _data partner fills columns that
 * QFETCH reads back by name, so column names and types in both must match. With the fixed 1024 by
 * 768 screen and the shared metrics, every bounds row that places the window expects a 1024 by 740
 * rectangle beside the bar.
 */
#include "preview_placement.h"

#include <QTest>

using common::FullScreenMetrics;
using common::TaskBarEdges;

// QTest columns can hold only types known to the meta-type system, so both optionals are declared
// here. An empty optional stands for no task bar, or for a maximised window.
Q_DECLARE_METATYPE(std::optional<TaskBarEdges>)
Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

// A 1024 x 768 desktop with a 28-pixel bar at the bottom, the usual case.
constexpr TaskBarEdges kBottomBar{-2, 740, 1026, 770};
constexpr FullScreenMetrics kMetrics{1024, 722, 18};

// This compares all four edges and serves the QVERIFY in taskBarFromScreenAreas.
bool operator==(const TaskBarEdges& a, const TaskBarEdges& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

class PreviewPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void bounds_data();
    void bounds();
    void taskBarFromScreenAreas_data();
    void taskBarFromScreenAreas();
    void desktopBarsGiveTheScreenLessTheBar_data();
    void desktopBarsGiveTheScreenLessTheBar();
    void commandButtonsAreRightAligned_data();
    void commandButtonsAreRightAligned();
};

// The window moves only when the bar overhangs both the top and the left edge. It then starts
// below a wide bar or right of a tall one; for example, {-2, -2, 60, 770} puts its left at 60.
// Bars at the bottom or right, or touching only one edge, leave it at the origin.
void PreviewPlacementTest::bounds_data()
{
    QTest::addColumn<std::optional<TaskBarEdges>>("taskBar");
    QTest::addColumn<std::optional<QRect>>("bounds");

    QTest::newRow("bar at the bottom") << std::optional(kBottomBar) << std::optional(QRect(0, 0, 1024, 740));
    QTest::newRow("bar at the top") << std::optional(TaskBarEdges{-2, -2, 1026, 30})
                                    << std::optional(QRect(0, 30, 1024, 740));
    QTest::newRow("bar at the left") << std::optional(TaskBarEdges{-2, -2, 60, 770})
                                     << std::optional(QRect(60, 0, 1024, 740));
    QTest::newRow("bar at the right") << std::optional(TaskBarEdges{964, -2, 1026, 770})
                                      << std::optional(QRect(0, 0, 1024, 740));
    // Only a bar overhanging both the top and the left edge moves the window.
    QTest::newRow("top negative, left at 0") << std::optional(TaskBarEdges{0, -2, 1024, 30})
                                             << std::optional(QRect(0, 0, 1024, 740));
    QTest::newRow("left negative, top at 0") << std::optional(TaskBarEdges{-2, 0, 60, 768})
                                             << std::optional(QRect(0, 0, 1024, 740));
    // A square bar counts as a tall one.
    QTest::newRow("square bar at the corner") << std::optional(TaskBarEdges{-2, -2, 40, 40})
                                              << std::optional(QRect(40, 0, 1024, 740));
    // With no bar there are no bounds, and the window is maximised instead.
    QTest::newRow("no task bar: maximise") << std::optional<TaskBarEdges>() << std::optional<QRect>();
}

void PreviewPlacementTest::bounds()
{
    QFETCH(std::optional<TaskBarEdges>, taskBar);
    QFETCH(std::optional<QRect>, bounds);

    // std::optional's operator== compares presence first and then the rectangles.
    QCOMPARE(common::previewBounds(taskBar, kMetrics), bounds);
}

// The found bar reaches 2 pixels past the screen on its three outer sides, in screen-relative
// coordinates. A bottom area of 740 of 768 rows gives {-2, 740, 1026, 770}, since 1024 + 2 = 1026
// and 768 + 2 = 770.
void PreviewPlacementTest::taskBarFromScreenAreas_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<std::optional<TaskBarEdges>>("taskBar");

    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("bottom") << screen << QRect(0, 0, 1024, 740) << std::optional(kBottomBar);
    QTest::newRow("top") << screen << QRect(0, 30, 1024, 738) << std::optional(TaskBarEdges{-2, -2, 1026, 30});
    QTest::newRow("left") << screen << QRect(60, 0, 964, 768) << std::optional(TaskBarEdges{-2, -2, 60, 770});
    QTest::newRow("right") << screen << QRect(0, 0, 964, 768) << std::optional(TaskBarEdges{964, -2, 1026, 770});
    // An available area equal to the whole screen means there is no bar.
    QTest::newRow("none") << screen << screen << std::optional<TaskBarEdges>();
    // A second screen right of the first: the bar is found relative to it.
    QTest::newRow("top of a second screen") << QRect(1024, 0, 800, 600) << QRect(1024, 24, 800, 576)
                                            << std::optional(TaskBarEdges{-2, -2, 802, 24});
}

void PreviewPlacementTest::taskBarFromScreenAreas()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(std::optional<TaskBarEdges>, taskBar);

    const std::optional<TaskBarEdges> found = common::taskBarOf(screen, available);
    // A failed QCOMPARE returns from the slot, so the dereference below runs only when both
    // optionals hold a value.
    QCOMPARE(found.has_value(), taskBar.has_value());
    if (found)
        QVERIFY(*found == *taskBar);
}

void PreviewPlacementTest::desktopBarsGiveTheScreenLessTheBar_data()
{
    QTest::addColumn<QRect>("available");

    QTest::newRow("bottom") << QRect(0, 0, 1024, 740);
    QTest::newRow("top") << QRect(0, 30, 1024, 738);
    QTest::newRow("left") << QRect(60, 0, 964, 768);
    QTest::newRow("right") << QRect(0, 0, 964, 768);
}

// Round trip: the bar found from an available area, with metrics derived from that same area, must
// give that area back as the window on each of the four sides.
void PreviewPlacementTest::desktopBarsGiveTheScreenLessTheBar()
{
    QFETCH(QRect, available);

    const QRect screen(0, 0, 1024, 768);
    const std::optional<QRect> bounds =
        common::previewBounds(common::taskBarOf(screen, available), common::fullScreenMetricsOf(available, 22));
    QCOMPARE(bounds, std::optional(available));
}

// Slot 0 ends 76 pixels short of the outer right edge (1024 - 76 = 948, 630 - 76 = 554), and each
// further slot sits 68 pixels more to the left (948, 880, 812).
void PreviewPlacementTest::commandButtonsAreRightAligned_data()
{
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("left");

    QTest::newRow("Close") << 1024 << 0 << 948;
    QTest::newRow("Print") << 1024 << 1 << 880;
    QTest::newRow("Setup") << 1024 << 2 << 812;
    QTest::newRow("Close, design width") << 630 << 0 << 554;
}

void PreviewPlacementTest::commandButtonsAreRightAligned()
{
    QFETCH(int, outerWidth);
    QFETCH(int, slot);
    QFETCH(int, left);

    QCOMPARE(common::commandButtonLeft(outerWidth, slot), left);
}

// The placement helpers need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(PreviewPlacementTest)
#include "tst_preview_placement.moc"
