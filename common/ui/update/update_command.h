#pragma once

#include <memory>

class QWidget;

namespace common {

struct ProgramDescription;
class WebFileInfo;

// A main window's update command: the window's update check, made at its
// first use (most runs never check), and a new wizard for every opening.
class UpdateCommand {
public:
    UpdateCommand(const ProgramDescription& program, QWidget* mainWindow);
    ~UpdateCommand();
    UpdateCommand(const UpdateCommand&) = delete;
    UpdateCommand& operator=(const UpdateCommand&) = delete;

    // Opens the wizard modally and returns when it has closed.
    void ShowUpdate();
    // The update check that the wizard asks; its results last for the run.
    WebFileInfo& webFileInfo();

private:
    const ProgramDescription& program_;
    QWidget* mainWindow_;
    std::unique_ptr<WebFileInfo> webFileInfo_;
};

} // namespace common
