#pragma once

#include <QDialog>

namespace common {

// "Read Me": the read-me text of a new version, four fifths of the screen
// in each direction.
class ReadMeWindow : public QDialog {
public:
    ReadMeWindow(const QString& text, QWidget* parent);
};

} // namespace common
