// Ctrl+C on the calculation page: the inputs and the ten years as the
// window shows them, as tab-separated text and as an HTML table; an input
// with selected text copies that text instead, as any field does.
#include "app_frame.h"
#include "main_window.h"
#include "picture_field.h"
#include "test_support.h"
#include "window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using common::PictureField;
using fernwick::TfrmMain;
using namespace testsupport;

namespace {

void typeKeys(const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

void pressCtrlC()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
}

QList<QStringList> plainRows()
{
    QList<QStringList> rows;
    QString text = QApplication::clipboard()->mimeData()->text();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    for (const QString& line : text.split(QLatin1Char('\n')))
        rows << (line.isEmpty() ? QStringList() : line.split(QLatin1Char('\t')));
    return rows;
}

// The HTML table's rows of cell texts, an empty cell read as no cell.
QList<QStringList> htmlRows()
{
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<t[dh]>(.*?)</t[dh]>"));
    QList<QStringList> rows;
    for (const auto& rowMatch : row.globalMatch(QApplication::clipboard()->mimeData()->html())) {
        QStringList cells;
        for (const auto& cellMatch : cell.globalMatch(rowMatch.captured(1)))
            if (!cellMatch.captured(1).isEmpty())
                cells << cellMatch.captured(1);
        rows << cells;
    }
    return rows;
}

const QStringList kHeadings{"At the end of YEAR:", "Your Investment Will Have Grown To:",
                            "While the Debt You Could Have Paid Off Will Have Grown To:", "For a Difference of:"};

} // namespace

class FernwickClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tableAsTheWindowShowsIt();
    void selectedTextInAnInputIsCopiedAsItIs();
    void editedInputIsRecalculatedFirst();
    void commaDecimalLocale();

private:
    void openWindow();
    // On to "Do the Math!" by its button, then the three inputs, each left by Tab.
    void enterInputs(const QString& keys);
    PictureField* field(const QString& name) const { return window_->findChild<PictureField*>(name); }
    QString shown(const QString& name) const { return field(name)->text().trimmed(); }

    QStringList settingsFiles_;
    MessageRecorder messages_;
    std::unique_ptr<TfrmMain> window_;
};

void FernwickClipboardTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    settingsFiles_ = {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Fernwick.ini")),
                      QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                          .filePath(QStringLiteral("Fernwick.ini"))};
}

void FernwickClipboardTest::init()
{
    for (const QString& path : settingsFiles_)
        QFile::remove(path);
    common::AppFrame::instance().setMessageSeam(&messages_);
    messages_.texts.clear();
    QApplication::clipboard()->setText(QStringLiteral("before"));
}

void FernwickClipboardTest::cleanup()
{
    window_.reset();
    for (const QString& path : settingsFiles_)
        QFile::remove(path);
    common::AppFrame::instance().setLocale(usLocale());
    common::AppFrame::instance().setMessageSeam(nullptr);
}

void FernwickClipboardTest::openWindow()
{
    window_ = std::make_unique<TfrmMain>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void FernwickClipboardTest::enterInputs(const QString& keys)
{
    QTest::mouseClick(window_->findChild<QToolButton*>(QStringLiteral("btnForward")), Qt::LeftButton);
    typeKeys(keys);
}

void FernwickClipboardTest::tableAsTheWindowShowsIt()
{
    openWindow();
    // The introduction page has no table: the clipboard keeps what it had.
    pressCtrlC();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    enterInputs(QStringLiteral("1000\t18\t7\t"));
    pressCtrlC();

    const QList<QStringList> rows = plainRows();
    QCOMPARE(rows.size(), 15);
    QCOMPARE(rows[0], QStringList({"Cash You Have Available to Pay or Invest", "$1,000.00"}));
    QCOMPARE(rows[1], QStringList({"Annual Interest on Your Debt", "18.0000"}));
    QCOMPARE(rows[2], QStringList({"Expected Annual Return of Your Investment", "7.0000"}));
    QCOMPARE(rows[3], QStringList());
    QCOMPARE(rows[4], kHeadings);
    QCOMPARE(rows[5], QStringList({"1", "$1,070.00", "$1,180.00", "-$110.00"}));
    QCOMPARE(rows[14], QStringList({"10", "$1,967.15", "$5,233.84", "-$3,266.68"}));
    for (int year = 1; year <= 10; ++year) {
        const QString k = QString::number(year);
        QCOMPARE(rows[4 + year], QStringList({k, shown("edtInvestment" + k), shown("edtDebt" + k),
                                              shown("edtDifference" + k)}));
    }
    // The HTML table holds the same rows, the headings as header cells.
    QCOMPARE(htmlRows(), rows);
    QVERIFY(QApplication::clipboard()->mimeData()->html().contains(
        QStringLiteral("<th>At the end of YEAR:</th>")));
    QVERIFY(messages_.texts.isEmpty());
}

void FernwickClipboardTest::selectedTextInAnInputIsCopiedAsItIs()
{
    openWindow();
    enterInputs(QStringLiteral("1000\t18\t7"));
    // Back to the debt interest: entering a field selects its whole value,
    // which the user did not choose, so the key still copies the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    auto* interest = field(QStringLiteral("edtDebtInterest"));
    QCOMPARE(QApplication::focusWidget(), interest);
    QVERIFY(interest->hasSelectedText());
    pressCtrlC();
    QCOMPARE(plainRows().size(), 15);
    QCOMPARE(plainRows()[1], QStringList({"Annual Interest on Your Debt", "18.0000"}));

    // A selection made with Shift and the arrows is the field's to copy.
    QTest::keyClick(interest, Qt::Key_Home);
    QTest::keyClick(interest, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(interest, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(interest->hasSelectedText());
    pressCtrlC();
    QCOMPARE(QApplication::clipboard()->text(), interest->selectedText());
    QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());

    // So is all of it, chosen with Ctrl+A.
    QTest::keyClick(interest, Qt::Key_A, Qt::ControlModifier);
    pressCtrlC();
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("18.0000")));
    QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());

    // Nothing selected: the key is the page's again.
    QTest::keyClick(interest, Qt::Key_End);
    pressCtrlC();
    QCOMPARE(plainRows().size(), 15);

    // Leaving and coming back by Tab selects the value anew, not by the user.
    QTest::keyClick(interest, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(interest, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), interest);
    QVERIFY(interest->hasSelectedText());
    pressCtrlC();
    QCOMPARE(plainRows().size(), 15);
}

void FernwickClipboardTest::editedInputIsRecalculatedFirst()
{
    openWindow();
    enterInputs(QStringLiteral("1000\t18\t7\t"));
    field(QStringLiteral("edtCash"))->setFocus(Qt::TabFocusReason);
    field(QStringLiteral("edtCash"))->selectAll();
    // Typed but not left: the copied table is worked out from it, and so is the window's.
    typeKeys(QStringLiteral("2000"));
    pressCtrlC();
    const QList<QStringList> rows = plainRows();
    QCOMPARE(rows[0], QStringList({"Cash You Have Available to Pay or Invest", "$2,000.00"}));
    QCOMPARE(rows[5], QStringList({"1", "$2,140.00", "$2,360.00", "-$220.00"}));
    QCOMPARE(shown(QStringLiteral("edtInvestment1")), QStringLiteral("$2,140.00"));
}

void FernwickClipboardTest::commaDecimalLocale()
{
    common::AppFrame::instance().setLocale(germanLocale());
    openWindow();
    enterInputs(QStringLiteral("1000\t18,5\t7\t"));
    pressCtrlC();
    const QList<QStringList> rows = plainRows();
    QCOMPARE(rows[0], QStringList({"Cash You Have Available to Pay or Invest", QString::fromUtf8("€1.000,00")}));
    QCOMPARE(rows[1], QStringList({"Annual Interest on Your Debt", "18,5000"}));
    QCOMPARE(rows[5], QString::fromUtf8("1 €1.070,00 €1.185,00 -€115,00").split(QLatin1Char(' ')));
    QCOMPARE(rows[14][0], QStringLiteral("10"));
    QCOMPARE(rows[14][1], shown(QStringLiteral("edtInvestment10")));
    QCOMPARE(htmlRows(), rows);
}

QTEST_MAIN(FernwickClipboardTest)
#include "tst_fernwick_clipboard.moc"
