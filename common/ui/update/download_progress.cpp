/*
 * A download-progress dialog of fixed size, centred on the primary screen, with a heading, a bar,
 * a received-bytes line and Cancel. The update code feeds it counts through showReceived. Cancel
 * and Escape both go through reject, which only emits cancelRequested and does not close the
 * dialog, so whoever runs the download decides when it goes.
 */
#include "download_progress.h"

#include "update_page.h"
#include "update_windows_font.h"
#include "window_placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace common {

TWebDlProgress::TWebDlProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Download Progress"));
    setFont(updateWindowsFont());
    setFixedSize(272, 123);
    setCursor(Qt::WaitCursor);

    auto* heading = new QLabel(QStringLiteral("Downloading Update"), this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(2, 10, 268, 18);

    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setGeometry(36, 40, 200, 14);

    received_ = new QLabel(this);
    received_->setObjectName(QStringLiteral("lblReceived"));
    received_->setAlignment(Qt::AlignCenter);
    received_->setGeometry(2, 60, 268, 22);

    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(102, 94, 68, 22);
    connect(cancel, &QPushButton::clicked, this, &TWebDlProgress::reject);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(centredOnScreen(screen->geometry().size(), size()));
}

void TWebDlProgress::showReceived(qint64 received, qint64 length)
{
    // Without an announced length there is no share to show, only the count.
    if (length < 0) {
        received_->setText(QStringLiteral("%1 bytes received.").arg(groupedByteCount(received)));
        return;
    }
    received_->setText(
        QStringLiteral("%1 of %2 bytes received.").arg(groupedByteCount(received), groupedByteCount(length)));
    // A length of zero shows the count line but gives no share, so the division below never sees a
    // zero divisor.
    if (length > 0) {
        // For example, 1536 received of 4096 gives 153600 / 4096 = 37. The bar only moves forward
        // and is held at 100, so a server that sends more than it announced cannot push it past
        // full.
        const int percent = static_cast<int>(received * 100 / length);
        if (percent > bar_->value())
            bar_->setValue(qMin(percent, 100));
    }
}

void TWebDlProgress::reject()
{
    emit cancelRequested();
}

} // namespace common
