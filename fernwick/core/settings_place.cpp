#include "settings_place.h"

#include "last_values.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace fernwick {

namespace {

std::optional<QDateTime> modifiedTimeOf(const QFileInfo& file)
{
    // Anything but a file at the path (a folder, say) holds no settings.
    if (!file.isFile())
        return std::nullopt;
    return file.lastModified();
}

bool canBeWritten(const QFileInfo& file)
{
    if (file.exists())
        return file.isFile() && file.isWritable();
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace

SettingsFiles chooseSettingsFiles(const SettingsFacts& facts)
{
    // The program writes to the configuration folder only when it cannot
    // write beside itself, so from then on that file holds the latest values,
    // unless the file beside the program was changed after it.
    const bool configFileIsLatest =
        facts.inConfigFolderModified
        && (!facts.besideProgramModified || *facts.besideProgramModified <= *facts.inConfigFolderModified);

    SettingsFiles files{configFileIsLatest ? facts.inConfigFolder : facts.besideProgram, {}};
    if (facts.besideProgramWritable)
        files.saveTo.push_back(facts.besideProgram);
    files.saveTo.push_back(facts.inConfigFolder);
    return files;
}

SettingsFiles installedCopySettingsFiles(const QString& configFolder)
{
    const QString file = QDir(configFolder).filePath(kSettingsFileName.toString());
    return SettingsFiles{file, {file}};
}

SettingsFacts settingsFactsOnDisk(const QString& programFolder, const QString& configFolder)
{
    const QFileInfo beside(QDir(programFolder).filePath(kSettingsFileName.toString()));
    const QFileInfo inConfig(QDir(configFolder).filePath(kSettingsFileName.toString()));
    return SettingsFacts{
        .besideProgram = beside.filePath(),
        .inConfigFolder = inConfig.filePath(),
        .besideProgramModified = modifiedTimeOf(beside),
        .inConfigFolderModified = modifiedTimeOf(inConfig),
        .besideProgramWritable = canBeWritten(beside),
    };
}

CopyKind builtCopyKind()
{
#ifdef FERNWICK_INSTALLED_COPY
    return CopyKind::Installed;
#else
    return CopyKind::Portable;
#endif
}

SettingsFiles settingsFilesFor(const QString& programFolder, CopyKind kind)
{
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (kind == CopyKind::Installed)
        return installedCopySettingsFiles(configFolder);
    return chooseSettingsFiles(settingsFactsOnDisk(programFolder, configFolder));
}

} // namespace fernwick
