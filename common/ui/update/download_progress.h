#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace common {

// "Download Progress": the bytes received of the length the server
// announced, a bar that never moves back, and Cancel (Escape too).
class TWebDlProgress : public QDialog {
    Q_OBJECT

public:
    explicit TWebDlProgress(QWidget* parent);

    // `length` < 0: the server announced none.
    void showReceived(qint64 received, qint64 length);

    // Cancel, the button or Escape.
    void reject() override;

signals:
    void cancelRequested();

private:
    QProgressBar* bar_;
    QLabel* received_;
};

} // namespace common
