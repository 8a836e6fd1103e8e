/*
 * Holds one main window's update check, made when it is first needed and kept for the run, and
 * opens a fresh wizard over it each time.
 */
#include "update_command.h"

#include "program_description.h"
#include "update_wizard.h"
#include "web_file_info.h"

namespace common {

UpdateCommand::UpdateCommand(const ProgramDescription& program, QWidget* mainWindow)
    : program_(program), mainWindow_(mainWindow)
{
}

// The destructor is defined here, where WebFileInfo is a complete type, so the unique_ptr can
// destroy it.
UpdateCommand::~UpdateCommand() = default;

WebFileInfo& UpdateCommand::webFileInfo()
{
    if (!webFileInfo_)
        webFileInfo_ = std::make_unique<WebFileInfo>(program_.update, program_.title, mainWindow_);
    return *webFileInfo_;
}

void UpdateCommand::ShowUpdate()
{
    showUpdateWizard(mainWindow_, program_, webFileInfo());
}

} // namespace common
