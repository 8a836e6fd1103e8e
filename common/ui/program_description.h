#pragma once

#include "preview_layout.h"
#include "splash_screen.h"
#include "update_settings.h"
#include "web_addresses.h"

#include <QString>

#include <vector>

namespace common {

// A menu entry that opens one of the maker's pages or e-mail addresses.
struct LinkCommand {
    const char* entry; // the entry's object name
    Link link;
};

// Everything that sets one program apart from the other where they share
// the frame: the frame reads it, and neither program repeats the frame's code.
struct ProgramDescription {
    QString name;            // the program's name: it names the user's configuration folder
    QString title;           // the application title: task-bar text, message caption, one-copy lock
    QString version;
    QString compileDate;
    QString mainCaption;     // the main window's caption
    QString helpFile;        // the help file's name in the program folder
    QString helpWindowTitle;
    SplashSettings splash;
    bool singleCopy = false; // a second start brings the running copy to the front and ends
    int hintDelayMs = 0;     // before a tool tip shows
    std::vector<LinkCommand> links;
    PreviewLayout preview;   // the print preview window
    UpdateSettings update;   // the update check and its wizard
};

} // namespace common
