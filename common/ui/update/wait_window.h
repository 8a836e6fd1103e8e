#pragma once

#include <QDialog>

class QWidget;

namespace common {

// "Please Wait" with one line saying what is being fetched. It has no close
// box and ignores Escape: it goes when its request has completed.
class WaitWindow : public QDialog {
public:
    WaitWindow(const QString& text, QWidget* parent);

    void reject() override {}
};

} // namespace common
