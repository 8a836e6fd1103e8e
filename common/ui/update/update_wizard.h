#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace common {

struct ProgramDescription;
class WebFileInfo;

// The update wizard: the program's own version and compile date, the
// newest version that the maker's product page names, whether it is newer,
// and a button that downloads and starts it. The network work is the main
// window's WebFileInfo's; the wizard asks it once per opening. A fixed
// window without a close box: "Close Update Wizard" (or Escape) closes it.
class TfrmUpdate : public QDialog {
    Q_OBJECT

public:
    TfrmUpdate(QWidget* parent, const ProgramDescription& program, WebFileInfo& webFileInfo);

    // Asks for the product page's information and shows it; a failure is
    // told in a message and leaves the design texts.
    void CheckUpdate();
    // Whether the version shown as the newest on the server is newer than the program's.
    bool IsUpdateAvailable() const;
    // Downloads and starts the newer version, when information was fetched.
    void RetrieveUpdate();
    void CloseUpdateCenter();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The program's version and compile date.
    void FormCreate();

    const ProgramDescription& program_;
    WebFileInfo& webFileInfo_;
    bool checkStarted_ = false;

    QFrame* Panel1;
    QLabel* Image1;
    QLabel* Label7;
    QLabel* Label1;
    QLabel* lblApplicationName;
    QLabel* Label2;
    QLabel* lblDeveloper;
    QLabel* Label8;
    QLabel* lblCurrentVersion;
    QLabel* Label10;
    QLabel* lblCurrentCompileDate;
    QLabel* lblUpdateStatus;
    QLabel* Label4;
    QLabel* lblVersion;
    QLabel* Label3;
    QLabel* lblDate;
    QPushButton* btnRetrieveUpdate;
    QPushButton* btnClose;
};

// Opens a new wizard modally, centred on the screen, and destroys it once it
// has closed, also when an error ends it: each opening starts afresh.
void showUpdateWizard(QWidget* owner, const ProgramDescription& program, WebFileInfo& webFileInfo);

} // namespace common
