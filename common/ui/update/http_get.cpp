/*
 * Finds the network library's single entry and makes each request through it. loadMaker tries the
 * library beside the program, then the build's path, and resolves the exported maker. makeHttpGet
 * hands back the request as an owned pointer, or null with failure set.
 */
#include "http_get.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace common {

namespace {

using HttpGetMaker = HttpGet* (*)(const QUrl&);

// Beside the program first, then where the build put it.
HttpGetMaker loadMaker(QString& failure)
{
    // The maker is cached only once it resolves. A failed load leaves it null, so the next request
    // tries both paths again and writes failure anew.
    static HttpGetMaker maker = nullptr;
    if (maker)
        return maker;
    static QLibrary library;
    for (const QString& path : {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QUINTMOOR_HTTP_FILE)),
                                QStringLiteral(QUINTMOOR_HTTP_BUILT)}) {
        library.setFileName(path);
        if (library.load())
            break;
    }
    maker = reinterpret_cast<HttpGetMaker>(library.resolve("quintmoorMakeHttpGet"));
    if (!maker)
        failure = QStringLiteral("The program's network library could not be loaded: %1").arg(library.errorString());
    return maker;
}

} // namespace

std::unique_ptr<HttpGet> makeHttpGet(const QUrl& address, QString& failure)
{
    const HttpGetMaker maker = loadMaker(failure);
    return std::unique_ptr<HttpGet>(maker ? maker(address) : nullptr);
}

} // namespace common
