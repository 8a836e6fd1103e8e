/*
 * Runs the growth chart window. It takes its chart view from the loaded chart library and lays it
 * out above Print and Close buttons. ShowProjection computes the chart content, keeps it together
 * with the three inputs, and redraws the view. Print builds the printed report on its first use
 * and copies those kept values into it, so a print matches what the window last showed.
 */
#include "growth_chart_window.h"

#include "app_frame.h"
#include "form_parts.h"
#include "growth_chart_library.h"
#include "growth_chart_report.h"
#include "program.h"
#include "report_printer.h"
#include "results_report.h"
#include "text_formats.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace fernwick {

namespace {

constexpr QSize kFirstSize(720, 520);
// Small enough for a low screen, large enough for every axis text to show.
constexpr QSize kSmallestSize(480, 360);

} // namespace

TfrmGrowthChart::TfrmGrowthChart(const GrowthChartLibrary& library, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint),
      library_(library)
{
    setObjectName(QStringLiteral("frmGrowthChart"));
    setWindowTitle(kGrowthChartName.toString() + QStringLiteral(" - ") + program().title);
    setFont(common::arialFont(11));
    setMinimumSize(kSmallestSize);
    resize(kFirstSize);

    // The view's parent is this window, which owns it; library_ is a reference, so the library
    // object must outlive the window.
    chvGrowth = library_.makeView(this);
    chvGrowth->setFocusPolicy(Qt::NoFocus);
    chvGrowth->setObjectName(QStringLiteral("chvGrowth"));
    // A drawing says nothing to a screen reader; its description does.
    chvGrowth->setAccessibleName(kGrowthChartName.toString());
    btnPrint = new QPushButton(QStringLiteral("&Print..."), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setToolTip(QStringLiteral("Print the chart (Ctrl+P)"));
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setToolTip(QStringLiteral("Close the chart (Esc)"));
    // Enter on the chart's window is no command of its own.
    for (QPushButton* button : {btnPrint, btnClose})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the chart all the height the button row leaves as the window is
    // resized.
    layout->addWidget(chvGrowth, 1);
    layout->addLayout(buttons);

    common::AppFrame& frame = common::AppFrame::instance();
    // One handler, wrapped by the frame's guard, serves both the Print button and the platform's
    // print key sequence.
    const auto print = frame.guarded([this] { Print(); });
    connect(btnPrint, &QPushButton::clicked, this, print);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, print);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

TfrmGrowthChart::~TfrmGrowthChart() = default;

void TfrmGrowthChart::ShowProjection(double cash, double debtInterest, double investmentReturn)
{
    content_ = growthChartContent(cash, debtInterest, investmentReturn, common::AppFrame::instance().locale());
    cash_ = cash;
    debtInterest_ = debtInterest;
    investmentReturn_ = investmentReturn;
    // The accessible description set next carries the content's summary, replacing the previous
    // one on each call.
    library_.show(chvGrowth, content_);
    chvGrowth->setAccessibleDescription(content_.summary);
}

void TfrmGrowthChart::Print()
{
    if (!QRGrowthChart)
        QRGrowthChart = std::make_unique<TQRGrowthChart>(library_);
    TQRGrowthChart& report = *QRGrowthChart;
    common::TQRPrinter& printer = common::TQRPrinter::instance();
    printer.PreviewCaption = program().name;
    printer.ProgressCaption = QStringLiteral("Preview of ") + report.Rep.title;

    const common::LocaleRecord& locale = common::AppFrame::instance().locale();
    // Captions are formatted in the frame's current locale at print time, from the inputs last
    // passed to ShowProjection.
    report.qrlblCash->setCaption(common::currencyText(cash_, locale));
    report.qrlblInterest->setCaption(printedRate(debtInterest_, locale));
    report.qrlblReturn->setCaption(printedRate(investmentReturn_, locale));
    report.chart->setContent(content_);

    report.Rep.preview();
}

} // namespace fernwick
