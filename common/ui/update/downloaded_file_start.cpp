#include "downloaded_file_start.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QUrl>

namespace common {

namespace {

bool isProgramFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(4);
    return start == QByteArrayLiteral("\x7f" "ELF") || start.startsWith("#!");
}

} // namespace

bool startDownloadedFile(const QString& path, const QString& parameters)
{
    if (!isProgramFile(path))
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    // A download is never runnable by itself: the user's yes to installing
    // it is what makes it so.
    QFile file(path);
    if (!file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser))
        return false;
    return QProcess::startDetached(path, QProcess::splitCommand(parameters));
}

} // namespace common
