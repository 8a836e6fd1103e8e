#pragma once

// Drives the modal windows that a call opens, the way a user would: each
// step waits for the window with its caption to be the active modal one,
// then acts on it (keys, clicks). A modal window that no step expects is
// closed at once and noted, so a run never hangs on a forgotten dialog.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace testsupport {

class ModalScript {
public:
    using Action = std::function<void(QWidget*)>;

    // Windows that come and go by themselves while work runs.
    explicit ModalScript(QStringList passing = {QStringLiteral("Please Wait"), QStringLiteral("Download Progress")})
        : passing_(std::move(passing))
    {
        QApplication::instance()->installEventFilter(&shown_);
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }

    ModalScript& then(const QString& caption, Action action)
    {
        steps_.push_back({caption, std::move(action)});
        return *this;
    }

    bool finished() const { return next_ == steps_.size(); }
    // The caption of every dialog window shown, in order.
    QStringList& seen = shown_.captions;
    QStringList unexpected;

private:
    struct Step {
        QString caption;
        Action action;
    };

    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // An action that waits runs the event loop, and with it this timer.
        if (acting_ || !modal || !modal->isVisible())
            return;
        // A button pressed by its accelerator clicks a moment later.
        if (modal == actedOn_.data())
            return;
        if (next_ < steps_.size() && modal->windowTitle() == steps_[next_].caption) {
            const Action action = steps_[next_++].action;
            acting_ = true;
            // Keys reach a window's accelerators only when it is active;
            // where the platform never says so, the keys go all the same.
            modal->activateWindow();
            static_cast<void>(QTest::qWaitForWindowActive(modal, 1000));
            action(modal);
            acting_ = false;
            actedOn_ = modal;
            return;
        }
        if (passing_.contains(modal->windowTitle()))
            return;
        unexpected << modal->windowTitle();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    }

    // Even a window that comes and goes between two ticks is seen.
    class ShownDialogs : public QObject {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->isWidgetType()) {
                const auto* widget = static_cast<QWidget*>(watched);
                if (widget->isWindow() && widget->windowType() == Qt::Dialog)
                    captions << widget->windowTitle();
            }
            return false;
        }
        QStringList captions;
    };

    ShownDialogs shown_;
    QStringList passing_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool acting_ = false;
    QPointer<QWidget> actedOn_;
    QTimer timer_;
};

} // namespace testsupport
