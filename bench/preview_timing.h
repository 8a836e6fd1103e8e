#pragma once

// Timing the way from a print command to the preview window's first paint
// of the page, and the generation of a report's page written as PDF.

#include "app_frame.h"
#include "page_output.h"
#include "report_element.h"
#include "report_printer.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace benchsupport {

// Notes the moment the preview's page area first paints, and closes the
// preview then, so that the print command returns.
class PreviewPaintWatch : public QObject {
public:
    PreviewPaintWatch() { qApp->installEventFilter(this); }
    ~PreviewPaintWatch() override { qApp->removeEventFilter(this); }

    qint64 paintedAtNs = -1;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && paintedAtNs < 0) {
            auto* area = qobject_cast<QAbstractScrollArea*>(watched->parent());
            if (area && area->objectName() == QLatin1String("QRPreview1") && watched == area->viewport()) {
                paintedAtNs = clock.nsecsElapsed();
                auto* preview = qobject_cast<QDialog*>(area->window());
                QTimer::singleShot(0, preview, [preview] { preview->close(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// One click on the print command per iteration, timed to the preview's
// first paint of the page.
inline void timePrintCommandToPreviewPainted(benchmark::State& state, QAbstractButton* printCommand)
{
    for (auto _ : state) {
        PreviewPaintWatch watch;
        watch.clock.start();
        QTest::mouseClick(printCommand, Qt::LeftButton);
        if (watch.paintedAtNs < 0) {
            state.SkipWithError("the preview never painted its page");
            return;
        }
        state.SetIterationTime(double(watch.paintedAtNs) / 1e9);
    }
}

// Generates the report's pages and writes them as a PDF file, per iteration.
template <class Report>
void timeReportPageAsPdf(benchmark::State& state, Report& report)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const QPageLayout paper = common::TQRPrinter::instance().pageLayout();
    for (auto _ : state) {
        const common::PrintContext context{QDateTime::currentDateTime(), common::AppFrame::instance().locale()};
        common::writePagesToPdf(report.Rep.generate(paper, context), path);
    }
}

} // namespace benchsupport
