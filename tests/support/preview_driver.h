#pragma once

// Driving the modal print preview that a main window's print command opens:
// the user's steps run once the preview is the active window, and a timer of
// last resort closes whatever modal window is left, so that no test hangs.

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace testsupport {

class PreviewDriver : public QObject {
public:
    // `steps` gets the preview window; it may leave it open.
    explicit PreviewDriver(std::function<void(QDialog&)> steps) : steps_(std::move(steps))
    {
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!preview || preview->objectName() != QLatin1String("frmPreview") || !preview->isActiveWindow())
                return;
            poll_.stop();
            reached = true;
            steps_(*preview);
            if (preview->isVisible()) {
                leftOpen = true;
                caption = preview->windowTitle();
                preview->close();
            }
        });
        rescue_.setSingleShot(true);
        connect(&rescue_, &QTimer::timeout, this, [] {
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    }

    // Call right before the command that opens the preview.
    void start()
    {
        poll_.start();
        rescue_.start(40000);
    }

    bool timedOut() const { return !rescue_.isActive(); }

    bool reached = false;
    bool leftOpen = false;
    QString caption; // of a preview left open

private:
    std::function<void(QDialog&)> steps_;
    QTimer poll_;
    QTimer rescue_;
};

// A key on the preview; an accelerator presses its button and clicks it a
// moment later, so wait for every button to be up again.
inline void pressOnPreview(QDialog& preview, QKeyCombination key)
{
    QTest::keyClick(&preview, key.key(), key.keyboardModifiers());
    const QList<QToolButton*> buttons = preview.findChildren<QToolButton*>();
    QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(), [](QToolButton* b) { return b->isDown(); }));
}

} // namespace testsupport
