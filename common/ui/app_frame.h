#pragma once

#include "locale_record.h"

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>

class QWidget;

namespace common {

class MessageSeam;

// The one application object that both programs share: their regional
// settings, the application-wide error, hint and activation events, and the
// guard that every event handler runs through.
//
// Handlers nest: a result field written by one handler runs another handler
// from inside Qt's signal delivery. An exception must never unwind through
// Qt's frames, so the guard catches everything; a nested handler's error is
// parked here. A handler makes every change that can run other handlers (a
// field's new value, a focus move, a checked button, a page switch) through
// change(), which rethrows the parked error right after the change, so that
// it ends the outer handler too. Only the outermost guard reports, exactly
// once.
class AppFrame : public QObject {
    Q_OBJECT

public:
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    static AppFrame& instance();

    void guard(const std::function<void()>& handler);

    // A slot that runs `handler` through the guard, for connect().
    template <class Handler>
    auto guarded(Handler handler)
    {
        return [this, handler](auto&&...) { guard(handler); };
    }

    // Makes a change that may run nested handlers, then rethrows the first
    // error that one of them raised: the one way for a handler to change
    // what other handlers watch.
    template <class Change>
    void change(Change&& makeChange)
    {
        makeChange();
        rethrowPending();
    }

    // Runs every step even when the handlers that a step runs fail on the
    // state the earlier steps are replacing: an arithmetic fault raised
    // inside a step ends no step. Any other error is rethrown once every
    // step has run.
    void runEveryStep(std::initializer_list<std::function<void()>> steps);

    // The main window's handler for every error that escapes a handler.
    // Removed again when `owner` is destroyed.
    void setExceptionHandler(QObject* owner, ExceptionHandler handler);

    const LocaleRecord& locale() const { return locale_; }
    void setLocale(const LocaleRecord& locale) { locale_ = locale; }

    void showInformation(QWidget* parent, const QString& text);
    // The message for every error that is not an arithmetic fault.
    void showUnidentifiedError(QWidget* parent);
    // nullptr returns to the real message boxes.
    void setMessageSeam(MessageSeam* seam) { seam_ = seam; }
    // The message boxes in use: the real ones or a test's seam.
    MessageSeam& messages();

    // Delay before a tool tip shows.
    void setHintDelay(int milliseconds);

signals:
    // The hint under the mouse changed (empty when it left a control with one).
    void hintChanged(const QString& hint);
    // The program became the active application again.
    void activated();

private:
    AppFrame();
    void rethrowPending();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void report(std::exception_ptr error);

    LocaleRecord locale_;
    MessageSeam* seam_ = nullptr;
    ExceptionHandler exceptionHandler_;
    QObject* exceptionHandlerOwner_ = nullptr;
    int depth_ = 0;
    int loopLevel_ = 0; // the event loop that the outermost guard runs in
    std::exception_ptr pending_;
};

// An arithmetic fault: an amount beyond the range of a double.
bool isArithmeticFault(std::exception_ptr error);

// The long part of a hint: the text after a '|', or the whole hint.
QString longHint(const QString& hint);

} // namespace common
