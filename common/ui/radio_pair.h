#pragma once

class QRadioButton;

namespace common {

// Two radio buttons that make one choice, such as "$" or "%".
//
// An arrow key checks the other button without moving the focus itself, so
// that the handler of the switch decides where the focus goes (Qt would
// move it onto the newly checked button after that handler has run, and
// what the user typed next would be lost); the focus follows the check only
// when the handler leaves it where it was.
//
// Tab into the pair always lands on its checked button, also after the
// program checked the other one.
void makeRadioPair(QRadioButton* first, QRadioButton* second);

} // namespace common
