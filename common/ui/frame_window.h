#pragma once

#include "menu_table.h"
#include "program_description.h"

#include <QMainWindow>

#include <exception>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QStatusBar;

namespace common {

class HelpViewer;
class TfrmPreview;

// The part of a main window that both programs share: the window's look,
// its menus built from tables, the help window, the printer set-up, the
// application-wide error, hint and activation handlers, the company name
// that opens the about box and the popup menu. Each program's main window
// derives from it and adds its calculator.
class FrameWindow : public QMainWindow {
    Q_OBJECT

public:
    ~FrameWindow() override;

    const ProgramDescription& program() const { return program_; }
    // The folder of the running program, ending in '/'.
    QString programFolder() const { return programFolder_; }

    // Every error that escapes a handler ends here.
    virtual void AppOnException(std::exception_ptr error) = 0;
    // Brings the program's active window to the front when the program is
    // activated again.
    void ApplicationActivate();
    // The long part of the hint under the mouse, in the status bar.
    void DisplayHint(const QString& hint);

signals:
    // The end of every recalculation, nested ones included.
    void recalculated();

protected:
    FrameWindow(const ProgramDescription& program, QWidget* parent);

    // Building the window.
    QStatusBar* makeStatusBar(const char* name);
    void buildMenus(std::initializer_list<MenuRow> menuBar, const char* popupName, std::initializer_list<MenuRow> popup);
    // The menu entries that open the maker's pages, from the program's table.
    void connectLinks();
    // A click on the company name runs `showAbout`; the hand pointer says so.
    void opensAboutBox(QLabel* companyName, std::function<void()> showAbout);

    // Steps of the window's creation: the program folder and the help file
    // in it; then the application-wide handlers and the hint delay.
    void findProgramFolder();
    void installApplicationHandlers();

    HelpViewer& help() { return *help_; }
    // The report printer's preview handler: shows the pages it has just
    // generated in the preview window, modally, and returns when the window
    // has closed. Installed by installPreviewHandler, a step of FormCreate.
    void MyPreview();
    void installPreviewHandler();
    // The printer set-up dialog; the printer chosen there prints the reports.
    void showPrinterSetup();
    // The program's own focus move: it runs the exit handler of the control
    // that loses the focus, and selects the whole text of an entry field, as
    // entering it by the keyboard does, even when it already had the focus.
    void moveFocus(QWidget* control);

    // Runs once, whichever way the window is closed.
    virtual void FormClose() = 0;

    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ProgramDescription& program_;
    QString programFolder_;
    std::unique_ptr<HelpViewer> help_;
    // Made on the first preview: most runs never print.
    TfrmPreview* preview_ = nullptr;
    bool previewHandlerInstalled_ = false;
    QMenu* popup_ = nullptr;
    QLabel* companyName_ = nullptr;
    std::function<void()> showAbout_;
};

} // namespace common
