#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace fernwick {

// What the disk says about the two places the settings file can live.
struct SettingsFacts {
    QString besideProgram;  // the file in the program folder
    QString inConfigFolder; // the file in the user's configuration folder
    // When each file was last written; nullopt when there is no file.
    std::optional<QDateTime> besideProgramModified;
    std::optional<QDateTime> inConfigFolderModified;
    // The file beside the program can be replaced, or there is none and its
    // folder takes new files.
    bool besideProgramWritable = false;
};

// The file to read the last values from (a missing one reads as zeros) and
// the files to try, in turn, when saving them.
struct SettingsFiles {
    QString readFrom;
    std::vector<QString> saveTo;
};

// Reads the file the program saved last, so that a portable copy in a
// read-only folder starts from the file beside it until it has saved once
// to the configuration folder. Saves beside the program only when that file
// can be written; the configuration folder is always the last resort.
SettingsFiles chooseSettingsFiles(const SettingsFacts& facts);

// An installed copy keeps its settings in the user's configuration folder
// alone and never writes beside itself, even for a user (root) who could:
// its folder belongs to the system and is replaced by the next upgrade.
SettingsFiles installedCopySettingsFiles(const QString& configFolder);

// Looks at the settings file in both folders.
SettingsFacts settingsFactsOnDisk(const QString& programFolder, const QString& configFolder);

// A portable copy keeps its settings beside itself where it can; an
// installed one (a build with PORTABLE_COPY off, as the Debian package is)
// only in the configuration folder.
enum class CopyKind { Portable, Installed };

// What this program was built as.
CopyKind builtCopyKind();

// The settings files of this program for this user.
SettingsFiles settingsFilesFor(const QString& programFolder, CopyKind kind = builtCopyKind());

} // namespace fernwick
