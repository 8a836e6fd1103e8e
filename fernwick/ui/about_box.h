#pragma once

#include "about_box_shell.h"

class QLabel;

namespace common {
class LinkLabel;
}

namespace fernwick {

// The about box: product name, version, compile date, the maker's notice,
// a link to the maker's home page and the product picture. A fixed window
// without a close box; OK (or Escape) closes it.
class TAboutBox : public common::AboutBoxShell {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

private:
    // Sets the texts, once per window.
    void FormCreate();

    QLabel* Image2;
    QLabel* Label13;
    QLabel* Label2;
    QLabel* lblVersion;
    QLabel* Label6;
    QLabel* lblDate;
    QLabel* lblCopyright;
    QLabel* Label5;
    QLabel* Label1;
    common::LinkLabel* OvcURL1;
};

} // namespace fernwick
