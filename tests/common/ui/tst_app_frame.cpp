/*
 * Tests the application frame's error guard and its hint and message helpers. Code run through
 * guard() or a guarded() slot passes any exception it throws to the handler registered with
 * setExceptionHandler for an owner object. The cases cover nested guarded handlers, steps run by
 * runEveryStep, modal windows, and a handler that throws or whose owner is gone, which falls back
 * to a generic message. init gives every test a fresh recording handler and empties the lists, and
 * the frame shows its messages through RecordingSeam, so no box blocks the run unless a test
 * removes the seam. Cleanup destroys the handler's owner and puts the seam back.
 */
#include "app_frame.h"
#include "faults.h"
#include "message_seam.h"
#include "numeric_edit.h"
#include "test_support.h"
#include "window_placement.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using common::AppFrame;

namespace {

// The text shown through the seam when no registered handler reports the error, whether none is
// left or the handler threw.
const QString kGenericMessage = QStringLiteral("An unidentified error has occurred.");

// Records each information text instead of opening a box, so a test can compare what the user
// would have been told.
class RecordingSeam final : public common::MessageSeam {
public:
    void information(QWidget*, const QString& text) override { texts << text; }
    QStringList texts;
};

// What reached the exception handler, in a form that a failed comparison shows.
QString describe(std::exception_ptr error)
{
    // Rethrowing recovers the error's type. The catch clauses are tried in order, so the two
    // specific types must stay ahead of std::exception, and anything that is not a std::exception,
    // such as the int from fail(), becomes "unknown".
    try {
        std::rethrow_exception(error);
    } catch (const common::ArithmeticFault& fault) {
        return QStringLiteral("ArithmeticFault: ") + QString::fromUtf8(fault.what());
    } catch (const common::ConversionError& failure) {
        return QStringLiteral("ConversionError: ") + QString::fromUtf8(failure.what());
    } catch (const std::exception& other) {
        return QStringLiteral("std::exception: ") + QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("unknown");
    }
}

// One kind for each catch clause in describe(), so each reaches a different text.
enum class Failure { Arithmetic, Conversion, Standard, NotAStandardException };

// Every case throws. The throw after the switch covers a value outside the enum, so the function
// never returns normally.
[[noreturn]] void fail(Failure kind)
{
    switch (kind) {
    case Failure::Arithmetic:
        throw common::ArithmeticFault("overflow");
    case Failure::Conversion:
        throw common::ConversionError("not a number");
    case Failure::Standard:
        throw std::runtime_error("disk full");
    case Failure::NotAStandardException:
        throw 42;
    }
    throw std::logic_error("unknown failure kind");
}

// The frame is a singleton shared by every test, so its seam, handler and locale carry over from
// test to test unless init and cleanup reset them.
AppFrame& frame()
{
    return AppFrame::instance();
}

} // namespace

class AppFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void errorInASignalHandlerReachesTheHandlerOnce_data();
    void errorInASignalHandlerReachesTheHandlerOnce();
    void nestedErrorEndsEveryEnclosingHandler_data();
    void nestedErrorEndsEveryEnclosingHandler();
    void nestedErrorNotRethrownIsReportedOnceWhenTheOuterHandlerEnds();
    void errorInAModalWindowIsReportedWhileItIsOpen();
    void everyStepRunsWhateverTheNestedHandlersFind_data();
    void everyStepRunsWhateverTheNestedHandlersFind();
    void failingExceptionHandlerFallsBackToTheGenericMessage_data();
    void failingExceptionHandlerFallsBackToTheGenericMessage();
    void handlerIsRemovedWithItsOwner();
    void destroyingAFormerOwnerKeepsTheCurrentHandler();
    void realInformationBox();

    void longHint_data();
    void longHint();
    void hintFollowsTheMouseAcrossWindows();

private:
    void installRecordingHandler();

    // Installed as the frame's seam in initTestCase and again in cleanup, because
    // realInformationBox removes it.
    RecordingSeam seam_;
    QStringList reported_;
    // The recording handler lives as long as this object: resetting it removes the handler, as
    // handlerIsRemovedWithItsOwner checks.
    std::unique_ptr<QObject> handlerOwner_;
};

void AppFrameTest::initTestCase()
{
    // A fixed locale keeps formatted numbers, such as the 12.50 compared in the modal-window test,
    // independent of the machine's settings.
    frame().setLocale(testsupport::usLocale());
    frame().setMessageSeam(&seam_);
}

void AppFrameTest::init()
{
    seam_.texts.clear();
    reported_.clear();
    installRecordingHandler();
}

void AppFrameTest::cleanup()
{
    // Destroying the owner first removes this test's handler before the next init installs a fresh
    // one.
    handlerOwner_.reset();
    frame().setMessageSeam(&seam_);
}

void AppFrameTest::cleanupTestCase()
{
    // The frame outlives the test object, so it must not keep a pointer to seam_ after the object
    // is gone.
    frame().setMessageSeam(nullptr);
}

void AppFrameTest::everyStepRunsWhateverTheNestedHandlersFind_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QStringList>("expectedReports");
    // A fault that remains after the last step is not reported and does not end the handler, so
    // "after the steps" is still recorded. A conversion error is reported once and stops the
    // handler before that line.
    QTest::newRow("an arithmetic fault is the state being replaced") << Failure::Arithmetic << QStringList();
    QTest::newRow("any other error still reaches the user, once")
        << Failure::Conversion << QStringList{QStringLiteral("ConversionError: not a number")};
}

void AppFrameTest::everyStepRunsWhateverTheNestedHandlersFind()
{
    QFETCH(Failure, failure);

    // Each of the first two steps writes a field whose change handler fails.
    common::NumericEdit first(2);
    common::NumericEdit second(2);
    for (common::NumericEdit* field : {&first, &second})
        connect(field, &common::NumericEdit::changed, &frame(), frame().guarded([failure] { fail(failure); }));

    QStringList steps;
    frame().guard([&] {
        frame().runEveryStep({
            [&] { steps << QStringLiteral("first"); first.setValue(1); },
            [&] { steps << QStringLiteral("second"); second.setValue(2); },
            [&] { steps << QStringLiteral("last"); },
        });
        steps << QStringLiteral("after the steps");
    });

    // The first three entries prove that all three steps ran even though the first two set off
    // failing handlers. A fourth entry is checked separately below.
    QCOMPARE(steps.mid(0, 3), QStringList({"first", "second", "last"}));
    QFETCH(QStringList, expectedReports);
    // A remaining error ends the handler after the last step, as any error does.
    QCOMPARE(steps.contains(QStringLiteral("after the steps")), expectedReports.isEmpty());
    QCOMPARE(reported_, expectedReports);
}

void AppFrameTest::installRecordingHandler()
{
    handlerOwner_ = std::make_unique<QObject>();
    // The lambda captures this, so the handler must go before the test object does, which
    // cleanup's reset makes sure of.
    frame().setExceptionHandler(handlerOwner_.get(), [this](std::exception_ptr error) {
        reported_ << describe(error);
    });
}

void AppFrameTest::errorInASignalHandlerReachesTheHandlerOnce_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("expected");

    QTest::newRow("arithmetic fault") << Failure::Arithmetic << "ArithmeticFault: overflow";
    QTest::newRow("conversion error") << Failure::Conversion << "ConversionError: not a number";
    QTest::newRow("other standard exception") << Failure::Standard << "std::exception: disk full";
    QTest::newRow("not a standard exception") << Failure::NotAStandardException << "unknown";
}

void AppFrameTest::errorInASignalHandlerReachesTheHandlerOnce()
{
    QFETCH(Failure, failure);
    QFETCH(QString, expected);

    // Delivered by Qt's signal machinery: an exception that escaped the guard
    // would unwind through Qt's frames and end the test program.
    QPushButton button;
    int runs = 0;
    connect(&button, &QPushButton::clicked, &frame(), frame().guarded([&] {
        ++runs;
        fail(failure);
    }));

    button.click();
    // One run shows the failing handler is not retried. The empty seam shows that the registered
    // handler reported the error, not a box.
    QCOMPARE(runs, 1);
    QCOMPARE(reported_, QStringList{expected});
    QVERIFY(seam_.texts.isEmpty());

    // A second click shows the guard still works after an error: it reports the same failure
    // again.
    button.click();
    QCOMPARE(reported_, QStringList({expected, expected}));
}

void AppFrameTest::nestedErrorEndsEveryEnclosingHandler_data()
{
    QTest::addColumn<int>("levels");

    QTest::newRow("a handler inside the outer one") << 1;
    QTest::newRow("two handlers deep") << 2;
    QTest::newRow("three handlers deep") << 3;
}

void AppFrameTest::nestedErrorEndsEveryEnclosingHandler()
{
    QFETCH(int, levels);

    // Handler k writes field k, whose change runs handler k + 1 from inside
    // the signal; the innermost handler finds an overflow.
    std::vector<std::unique_ptr<common::NumericEdit>> fields;
    // One handler per field, plus the innermost one, which fails instead of writing.
    std::vector<std::function<void()>> handlers(std::size_t(levels) + 1);
    QStringList steps;
    for (int k = 0; k < levels; ++k) {
        fields.push_back(std::make_unique<common::NumericEdit>(2));
        // k is captured by value because the loop variable changes. steps and fields are captured
        // by reference and outlive every call.
        handlers[std::size_t(k)] = [&, k] {
            steps << QStringLiteral("%1 writes").arg(k);
            fields[std::size_t(k)]->setValue(1.0 + k);
            steps << QStringLiteral("%1 goes on").arg(k);
        };
    }
    handlers.back() = [&] {
        steps << QStringLiteral("%1 fails").arg(levels);
        fail(Failure::Arithmetic);
    };
    // Field k's change runs handler k + 1. For example, with 2 levels: handler 0 writes field 0,
    // handler 1 runs and writes field 1, and handler 2 fails.
    for (int k = 0; k < levels; ++k)
        connect(fields[std::size_t(k)].get(), &common::NumericEdit::changed, &frame(),
                frame().guarded(handlers[std::size_t(k) + 1]));

    // The outermost handler runs through guard() directly, not through a signal.
    frame().guard(handlers.front());

    QStringList expectedSteps;
    for (int k = 0; k < levels; ++k)
        expectedSteps << QStringLiteral("%1 writes").arg(k);
    expectedSteps << QStringLiteral("%1 fails").arg(levels);
    // Every "goes on" entry is absent, so the error ended each enclosing handler right after its
    // write, and only one report was made.
    QCOMPARE(steps, expectedSteps);
    QCOMPARE(reported_, QStringList{QStringLiteral("ArithmeticFault: overflow")});
    QVERIFY(seam_.texts.isEmpty());

    // Nothing is left behind for a later handler to trip over.
    common::NumericEdit unrelated(2);
    bool laterHandlerFinished = false;
    frame().guard([&] {
        unrelated.setValue(5.0);
        laterHandlerFinished = true;
    });
    QVERIFY(laterHandlerFinished);
    QCOMPARE(reported_.size(), 1);
}

void AppFrameTest::nestedErrorNotRethrownIsReportedOnceWhenTheOuterHandlerEnds()
{
    // A plain line edit knows nothing of parked errors: the outer handler's
    // code goes on, and the error still reaches the user when it ends.
    QLineEdit plain;
    // Unlike the NumericEdit fields above, a write to this field does not end the outer handler
    // when its slot fails.
    connect(&plain, &QLineEdit::textChanged, &frame(), frame().guarded([] { fail(Failure::Conversion); }));

    qsizetype reportsDuringOuter = -1;
    bool outerFinished = false;
    frame().guard([&] {
        plain.setText(QStringLiteral("x"));
        reportsDuringOuter = reported_.size();
        outerFinished = true;
    });

    QVERIFY(outerFinished);
    // Zero reports while the outer handler ran shows the error was held until the outer handler
    // finished, then reported once.
    QCOMPARE(reportsDuringOuter, 0);
    QCOMPARE(reported_, QStringList{QStringLiteral("ConversionError: not a number")});
    QVERIFY(seam_.texts.isEmpty());
}

void AppFrameTest::errorInAModalWindowIsReportedWhileItIsOpen()
{
    // A handler opens a modal window; the window's own handlers run in its
    // event loop, not nested in the opening handler. An error there must be
    // shown while the window stays open, and must not turn up again later
    // in an unrelated step.
    QDialog dialog;
    // The dialog owns the button and deletes it.
    auto* failing = new QPushButton(QStringLiteral("Convert"), &dialog);
    common::NumericEdit handedTo(2);
    (new QVBoxLayout(&dialog))->addWidget(failing);
    connect(failing, &QPushButton::clicked, &frame(), frame().guarded([] { fail(Failure::Conversion); }));

    qsizetype reportsWhileOpen = -1;
    bool handedOver = false;
    bool openerFinished = false;
    // A zero timer fires inside dialog.exec()'s own loop, so the click happens while the opener's
    // guard is still running.
    QTimer::singleShot(0, &dialog, [&] {
        failing->click();
        reportsWhileOpen = reported_.size();
        // A new guarded step after the error completes, which shows the earlier error was not held
        // over to surface in it.
        frame().guard([&] {
            handedTo.setValue(12.5);
            handedOver = true;
        });
        dialog.accept();
    });
    frame().guard([&] {
        dialog.exec();
        openerFinished = true;
    });

    QCOMPARE(reportsWhileOpen, 1);
    QVERIFY(handedOver);
    QCOMPARE(handedTo.text(), QStringLiteral("12.50"));
    QVERIFY(openerFinished);
    QCOMPARE(reported_, QStringList{QStringLiteral("ConversionError: not a number")});
}

void AppFrameTest::failingExceptionHandlerFallsBackToTheGenericMessage_data()
{
    QTest::addColumn<Failure>("handlerFailure");

    QTest::newRow("handler throws a standard exception") << Failure::Standard;
    QTest::newRow("handler throws something else") << Failure::NotAStandardException;
}

void AppFrameTest::failingExceptionHandlerFallsBackToTheGenericMessage()
{
    QFETCH(Failure, handlerFailure);

    QObject owner;
    int handlerRuns = 0;
    // This handler replaces the recording one; the recording one's owner is left untouched.
    frame().setExceptionHandler(&owner, [&](std::exception_ptr) {
        ++handlerRuns;
        fail(handlerFailure);
    });

    frame().guard([] { fail(Failure::Arithmetic); });

    // One run shows a throwing handler is not called again for its own error; the user gets the
    // generic message instead.
    QCOMPARE(handlerRuns, 1);
    QCOMPARE(seam_.texts, QStringList{kGenericMessage});
}

void AppFrameTest::handlerIsRemovedWithItsOwner()
{
    // With the owner gone no handler is left, so the error reaches the user only as the generic
    // message.
    handlerOwner_.reset();

    frame().guard([] { fail(Failure::Arithmetic); });

    QVERIFY(reported_.isEmpty());
    QCOMPARE(seam_.texts, QStringList{kGenericMessage});
}

void AppFrameTest::destroyingAFormerOwnerKeepsTheCurrentHandler()
{
    // The old owner is kept alive past the new handler's installation. Destroying it afterwards
    // must not remove the handler that replaced it.
    auto formerOwner = std::move(handlerOwner_);
    installRecordingHandler();
    formerOwner.reset();

    frame().guard([] { fail(Failure::Standard); });

    QCOMPARE(reported_, QStringList{QStringLiteral("std::exception: disk full")});
    QVERIFY(seam_.texts.isEmpty());
}

void AppFrameTest::realInformationBox()
{
    // Errors are reported while the main window is active; its frame is
    // what the box gets from the window manager.
    QWidget mainWindow;
    mainWindow.setGeometry(50, 50, 300, 200);
    mainWindow.show();
    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    // With no seam, the frame opens a real QMessageBox.
    frame().setMessageSeam(nullptr);

    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
        QRect frame;
    } seen;
    // The box is modal: the timer reads it and closes it from inside its loop.
    QTimer closer;
    // showInformation blocks in the box's modal loop, so a repeating timer has to read and close
    // the box from inside it.
    connect(&closer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer can fire before the box exists; it then waits for the next tick.
        if (!box)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->buttons().size(), box->frameGeometry()};
        box->button(QMessageBox::Ok)->click();
    });
    closer.start(10);

    frame().showInformation(nullptr, QStringLiteral("First line\n\rSecond line"));
    closer.stop();

    QCOMPARE(seen.title, QStringLiteral("Information"));
    // The carriage return after the line break is dropped from the shown text.
    QCOMPARE(seen.text, QStringLiteral("First line\nSecond line"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, 1);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The box is centred on the primary screen, judged by its frame geometry.
    QCOMPARE(seen.frame.topLeft(), common::centredOnScreen(screen, seen.frame.size()));
}

void AppFrameTest::longHint_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("expected");

    // Only the first bar splits a hint. The long part is the text after it, or the whole hint when
    // there is no bar, so "Short only|" gives an empty hint.
    QTest::newRow("short and long") << "Print|Print the profit chart" << "Print the profit chart";
    QTest::newRow("no bar") << "Print the chart" << "Print the chart";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("empty short part") << "|Long only" << "Long only";
    QTest::newRow("empty long part") << "Short only|" << "";
    QTest::newRow("bar inside the long part") << "Choose|either a|b" << "either a|b";
}

void AppFrameTest::longHint()
{
    QFETCH(QString, hint);
    QFETCH(QString, expected);

    QCOMPARE(common::longHint(hint), expected);
}

void AppFrameTest::hintFollowsTheMouseAcrossWindows()
{
    QSignalSpy hints(&frame(), &AppFrame::hintChanged);

    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 300, 200);
    auto* withHint = new QPushButton(QStringLiteral("Print"), &mainWindow);
    withHint->setGeometry(10, 10, 80, 30);
    withHint->setStatusTip(QStringLiteral("Print|Print the profit chart"));
    auto* withoutHint = new QPushButton(QStringLiteral("Other"), &mainWindow);
    withoutHint->setGeometry(10, 100, 80, 30);

    QWidget secondWindow;
    secondWindow.setGeometry(400, 0, 300, 200);
    auto* inSecond = new QPushButton(QStringLiteral("Close"), &secondWindow);
    inSecond->setGeometry(10, 10, 80, 30);
    inSecond->setStatusTip(QStringLiteral("Close this window"));

    mainWindow.show();
    secondWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    QVERIFY(QTest::qWaitForWindowExposed(&secondWindow));
    // Clearing drops any signals sent while the windows were shown, so the counts below start from
    // the mouse moves.
    hints.clear();

    QTest::mouseMove(withHint);
    // Mouse events arrive through the event loop, hence QTRY.
    QTRY_COMPARE(hints.size(), 1);
    // The signal carries the whole status tip, bar included; splitting it is left to longHint.
    QCOMPARE(hints.at(0).at(0).toString(), QStringLiteral("Print|Print the profit chart"));

    // Leaving a control with a hint clears it; one without a hint adds nothing.
    QTest::mouseMove(withoutHint);
    QTRY_COMPARE(hints.size(), 2);
    QCOMPARE(hints.at(1).at(0).toString(), QString());

    QTest::mouseMove(inSecond);
    QTRY_COMPARE(hints.size(), 3);
    QCOMPARE(hints.at(2).at(0).toString(), QStringLiteral("Close this window"));
}

QTEST_MAIN(AppFrameTest)
#include "tst_app_frame.moc"
