// The growth chart window, opened the ways a user opens it, its series
// and axis read back from Qt Charts and compared with the projection, and
// its page printed from the preview to the real print system (the CUPS
// daemon with its cups-pdf queue that ./dev test sets up).
#include "app_frame.h"
#include "growth_chart_window.h"
#include "main_window.h"
#include "picture_field.h"
#include "preview_driver.h"
#include "print_system_support.h"
#include "projection.h"
#include "report_printer.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QAccessible>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <optional>

using common::PictureField;
using fernwick::TfrmGrowthChart;
using fernwick::TfrmMain;
using namespace testsupport;

namespace {

const QString kChartTitle = QStringLiteral("Growth Chart - Fernwick, 1.0.00");

// Types each key into whatever has the focus at that moment, as the keyboard does.
void typeKeys(const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// What the chart draws, read back from its Qt Charts objects.
struct DrawnChart {
    QList<QPointF> investment;
    QList<QPointF> debt;
    QList<double> difference;
    QStringList years;
    QStringList amountLabels;
    QList<double> amountMarks;
    double amountLow = 0;
    double amountHigh = 0;
    QStringList legend;
};

DrawnChart drawnChart(const TfrmGrowthChart& window)
{
    DrawnChart drawn;
    const QChart* chart = window.findChild<QChartView*>()->chart();
    for (QAbstractSeries* series : chart->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            (line->name() == QLatin1String("Investment") ? drawn.investment : drawn.debt) = line->points();
            drawn.legend << line->name();
        } else if (auto* bars = qobject_cast<QBarSeries*>(series)) {
            const QBarSet* set = bars->barSets().constFirst();
            for (int k = 0; k < set->count(); ++k)
                drawn.difference << set->at(k);
            drawn.legend << set->label();
        }
    }
    drawn.years = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).constFirst())->categories();
    auto* amounts = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).constFirst());
    drawn.amountLabels = amounts->categoriesLabels();
    for (const QString& label : drawn.amountLabels)
        drawn.amountMarks << amounts->endValue(label);
    drawn.amountLow = amounts->min();
    drawn.amountHigh = amounts->max();
    return drawn;
}

// How the user asks for the chart.
enum class OpenBy { CtrlG, FileMenuKeys, PopupMenu };

} // namespace

Q_DECLARE_METATYPE(OpenBy)

class FernwickGrowthChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromEveryCommand_data();
    void opensFromEveryCommand();
    void menuEntriesAndKeysDoNotClash();
    void drawsTheProjectionOfTheTypedInputs();
    void followsTheInputsWhileOpenAndWhenOpenedAgain();
    void editedInputIsRecalculatedFirst();
    void printedPageReachesThePrinter();

private:
    void openWindow();
    // On to "Do the Math!" by its button, then the three inputs, each left by Tab.
    void enterInputs(const QString& cash, const QString& interest, const QString& investmentReturn);
    void open(OpenBy how);
    // The main window active again, as a click on it makes it. (A window
    // counts as active for Qt while one of its own windows is, so only the
    // application's active window tells.)
    void backToTheMainWindow();
    TfrmGrowthChart* chartWindow() const { return window_->findChild<TfrmGrowthChart*>(); }
    PictureField* field(const char* name) const { return window_->findChild<PictureField*>(QLatin1String(name)); }

    QStringList settingsFiles_;
    MessageRecorder messages_;
    std::unique_ptr<TfrmMain> window_;
};

void FernwickGrowthChartTest::initTestCase()
{
    // Never the user's own configuration folder.
    QStandardPaths::setTestModeEnabled(true);
    settingsFiles_ = {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Fernwick.ini")),
                      QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                          .filePath(QStringLiteral("Fernwick.ini"))};
}

void FernwickGrowthChartTest::init()
{
    for (const QString& path : settingsFiles_)
        QFile::remove(path);
    common::AppFrame::instance().setMessageSeam(&messages_);
    messages_.texts.clear();
}

void FernwickGrowthChartTest::cleanup()
{
    while (QWidget* open = QApplication::activePopupWidget())
        open->close();
    if (QWidget* open = QApplication::activeModalWidget())
        open->close();
    // Destroyed without closing: the inputs typed here are not saved.
    window_.reset();
    for (const QString& path : settingsFiles_)
        QFile::remove(path);
    common::AppFrame::instance().setMessageSeam(nullptr);
}

void FernwickGrowthChartTest::openWindow()
{
    window_ = std::make_unique<TfrmMain>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void FernwickGrowthChartTest::enterInputs(const QString& cash, const QString& interest, const QString& investmentReturn)
{
    QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("btnForward")), Qt::LeftButton);
    typeKeys(cash + QLatin1Char('\t') + interest + QLatin1Char('\t') + investmentReturn + QLatin1Char('\t'));
}

void FernwickGrowthChartTest::backToTheMainWindow()
{
    window_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
}

void FernwickGrowthChartTest::open(OpenBy how)
{
    switch (how) {
    case OpenBy::CtrlG:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        break;
    case OpenBy::FileMenuKeys:
        QTest::keyClick(window_.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_C);
        break;
    case OpenBy::PopupMenu: {
        // The right button opens the popup menu and waits in it: the key comes from a timer.
        QTimer chooser;
        connect(&chooser, &QTimer::timeout, this, [&chooser] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                chooser.stop();
                QTest::keyClick(popup, Qt::Key_C);
            }
        });
        chooser.start(10);
        // Through the window, as the desktop delivers it: Qt turns the press into the menu's event.
        QWidget* band = window_->findChild<QWidget*>(QStringLiteral("Panel2"));
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {},
                          band->mapTo(window_.get(), QPoint(5, band->height() - 5)));
        QVERIFY2(!chooser.isActive(), "the popup menu did not open");
        break;
    }
    }
}

void FernwickGrowthChartTest::opensFromEveryCommand_data()
{
    QTest::addColumn<OpenBy>("how");
    QTest::newRow("Ctrl+G") << OpenBy::CtrlG;
    QTest::newRow("File menu, Alt+F then C") << OpenBy::FileMenuKeys;
    QTest::newRow("popup menu, C") << OpenBy::PopupMenu;
}

void FernwickGrowthChartTest::opensFromEveryCommand()
{
    QFETCH(OpenBy, how);
    openWindow();
    enterInputs(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));

    open(how);
    TfrmGrowthChart* chart = chartWindow();
    QVERIFY(chart);
    QTRY_COMPARE(QApplication::activeWindow(), chart);
    QCOMPARE(chart->windowTitle(), kChartTitle);
    QCOMPARE(drawnChart(*chart).debt.constLast().y(), fernwick::ProjectPayVsInvest(1000, 18, 7).back().Debt);

    // Asked for again: the same window comes to the front, no second one.
    backToTheMainWindow();
    open(how);
    QTRY_COMPARE(QApplication::activeWindow(), chart);
    QCOMPARE(window_->findChildren<TfrmGrowthChart*>().size(), 1);

    QTest::keyClick(chart, Qt::Key_Escape);
    QVERIFY(!chart->isVisible());
    QVERIFY(messages_.texts.isEmpty());
}

void FernwickGrowthChartTest::menuEntriesAndKeysDoNotClash()
{
    openWindow();
    const auto* fileEntry = window_->findChild<QAction*>(QStringLiteral("mnuFileGrowthChart"));
    const auto* popupEntry = window_->findChild<QAction*>(QStringLiteral("mnuPopGrowthChart"));
    for (const QAction* entry : {fileEntry, popupEntry}) {
        QCOMPARE(entry->text(), QStringLiteral("Growth &Chart ..."));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QVERIFY(entry->isEnabled());
    }
    // Within each menu every underlined letter chooses one entry only.
    for (const char* name : {"File1", "mnuPop"}) {
        QStringList letters;
        for (const QAction* entry : window_->findChild<QMenu*>(QLatin1String(name))->actions()) {
            const qsizetype amp = entry->text().indexOf(QLatin1Char('&'));
            if (amp >= 0 && entry->isVisible())
                letters << entry->text().mid(amp + 1, 1).toUpper();
        }
        const qsizetype entries = letters.size();
        letters.removeDuplicates();
        QVERIFY2(letters.size() == entries, name);
    }
    // Ctrl+G belongs to no other entry of the menu bar.
    int withCtrlG = 0;
    for (const QAction* entry : window_->menuBar()->findChildren<QAction*>())
        withCtrlG += entry->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_G);
    QCOMPARE(withCtrlG, 1);
}

void FernwickGrowthChartTest::drawsTheProjectionOfTheTypedInputs()
{
    openWindow();
    enterInputs(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    open(OpenBy::CtrlG);
    QVERIFY(chartWindow());

    const DrawnChart drawn = drawnChart(*chartWindow());
    const auto years = fernwick::ProjectPayVsInvest(1000, 18, 7);
    QCOMPARE(drawn.investment.size(), 11);
    QCOMPARE(drawn.debt.size(), 11);
    QCOMPARE(drawn.difference.size(), 11);
    QCOMPARE(drawn.investment[0], QPointF(0, 1000));
    QCOMPARE(drawn.debt[0], QPointF(0, 1000));
    QCOMPARE(drawn.difference[0], 0.0);
    for (int year = 1; year <= 10; ++year) {
        const fernwick::PayVsInvestYear& row = years[std::size_t(year - 1)];
        const QByteArray where = "year " + QByteArray::number(year);
        QVERIFY2(drawn.investment[year] == QPointF(year, row.Investment), where);
        QVERIFY2(drawn.debt[year] == QPointF(year, row.Debt), where);
        QVERIFY2(drawn.difference[year] == row.Difference, where);
    }
    QCOMPARE(drawn.years, QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(drawn.amountLabels,
             QStringList({"($4,000.00)", "($2,000.00)", "$0.00", "$2,000.00", "$4,000.00", "$6,000.00"}));
    QCOMPARE(drawn.amountMarks, QList<double>({-4000, -2000, 0, 2000, 4000, 6000}));
    QCOMPARE(drawn.amountLow, -4000.0);
    QCOMPARE(drawn.amountHigh, 6000.0);
    QCOMPARE(drawn.legend, QStringList({"Difference", "Investment", "Debt"}));

    // What a screen reader says of the drawing.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(
        chartWindow()->findChild<QWidget*>(QStringLiteral("chvGrowth")));
    QVERIFY(chart);
    QCOMPARE(chart->text(QAccessible::Name), "Growth Chart");
    QCOMPARE(chart->text(QAccessible::Description),
             "Over 10 years the investment goes from $1,000.00 to $1,967.15 and the debt from $1,000.00 to "
             "$5,233.84.");
}

void FernwickGrowthChartTest::followsTheInputsWhileOpenAndWhenOpenedAgain()
{
    openWindow();
    enterInputs(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    open(OpenBy::CtrlG);
    TfrmGrowthChart* chart = chartWindow();
    QVERIFY(chart);

    // A new cash amount, left by Tab in the main window: the open chart follows.
    backToTheMainWindow();
    field("edtCash")->setFocus(Qt::TabFocusReason);
    typeKeys(QStringLiteral("2000\t"));
    QCOMPARE(drawnChart(*chart).investment[1], QPointF(1, 2140));

    // Reset: every amount is zero, the chart too.
    QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("btnReset")), Qt::LeftButton);
    QCOMPARE(drawnChart(*chart).debt.constLast(), QPointF(10, 0));
    QCOMPARE(drawnChart(*chart).amountLabels, QStringList({"$0.00", "$0.01"}));

    // Closed, then opened again after new inputs: it shows them.
    QTest::keyClick(chart, Qt::Key_Escape);
    QVERIFY(!chart->isVisible());
    backToTheMainWindow();
    typeKeys(QStringLiteral("500\t4\t9\t"));
    open(OpenBy::CtrlG);
    QVERIFY(chart->isVisible());
    const DrawnChart drawn = drawnChart(*chart);
    QCOMPARE(drawn.investment[0], QPointF(0, 500));
    QCOMPARE(drawn.debt[1].y(), fernwick::ProjectPayVsInvest(500, 4, 9)[0].Debt);
    QVERIFY(messages_.texts.isEmpty());
}

void FernwickGrowthChartTest::editedInputIsRecalculatedFirst()
{
    openWindow();
    enterInputs(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    // Typed but not left: the chart and the table both take the new amount.
    field("edtCash")->setFocus(Qt::TabFocusReason);
    typeKeys(QStringLiteral("3000"));
    open(OpenBy::CtrlG);
    QVERIFY(chartWindow());
    QCOMPARE(drawnChart(*chartWindow()).investment[1], QPointF(1, 3210));
    QCOMPARE(field("edtInvestment1")->text().trimmed(), QStringLiteral("$3,210.00"));
}

void FernwickGrowthChartTest::printedPageReachesThePrinter()
{
    const QString problem = printSystemProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    useDefaultPrinter(common::TQRPrinter::instance().printer());
    openWindow();
    enterInputs(QStringLiteral("1000"), QStringLiteral("18"), QStringLiteral("7"));
    open(OpenBy::CtrlG);
    TfrmGrowthChart* chart = chartWindow();
    QVERIFY(chart);
    QTRY_COMPARE(QApplication::activeWindow(), chart);

    const int before = newestJobId();
    QString caption;
    PreviewDriver driver([&caption](QDialog& preview) {
        caption = preview.windowTitle();
        pressOnPreview(preview, Qt::ALT | Qt::Key_P);
    });
    driver.start();
    QTest::keyClick(chart, Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(!driver.timedOut(), "the preview was left open");
    QVERIFY(driver.reached);
    QVERIFY2(!driver.leftOpen, "a successful print closes the preview");
    QCOMPARE(caption, QStringLiteral("Print Preview - Fernwick, 1.0.00"));
    QVERIFY(messages_.texts.isEmpty());

    QString jobProblem;
    const std::optional<PrintJob> job = onlyJobCompletedAfter(before, jobProblem);
    QVERIFY2(job, qPrintable(jobProblem));
    QCOMPARE(job->title, QStringLiteral("Fernwick Growth Chart"));

    // The page as the program submitted it: the inputs, the legend, both
    // axes in currency and years, the footer.
    const QString text = pdfText(spooledDocument(job->id));
    for (const char* expected : {"Growth Chart", "Cash You Have Available to Pay or Invest:", "$1,000.00", "18.000%",
                                 "7.000%", "Investment", "Debt", "Difference", "Year", "($4,000.00)", "$0.00",
                                 "$6,000.00", "10", "Fernwick, 1.0.00", "Printed at", "www.quintmoor.example"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);

    const QString printed = cupsPdfOutput(job->id);
    QVERIFY2(!printed.isEmpty(), qPrintable(cupsPdfFolder()));
    QCOMPARE(pdfInfo(printed).pages, 1);
}

QTEST_MAIN(FernwickGrowthChartTest)
#include "tst_fernwick_growth_chart.moc"
