/*
 * Resolves the libcups entry points at run time, once. get keeps the table in a function-local
 * static, which load fills. load opens the library and throws std::runtime_error with Qt's error
 * text when the library or any one symbol cannot be found.
 */
#include "cups_library.h"

#include <QLibrary>

#include <stdexcept>

namespace common {

namespace {

template <class Function>
void resolve(QLibrary& library, Function& function, const char* name)
{
    // The cast gives the untyped address from QLibrary the libcups signature declared for that
    // member.
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        throw std::runtime_error(library.errorString().toStdString());
}

CupsLibrary load()
{
    // Never unloaded: libcups keeps its connection to the server per thread.
    static QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load())
        throw std::runtime_error(library.errorString().toStdString());
    CupsLibrary cups{};
    resolve(library, cups.getNamedDest, "cupsGetNamedDest");
    resolve(library, cups.freeDests, "cupsFreeDests");
    resolve(library, cups.addOption, "cupsAddOption");
    resolve(library, cups.freeOptions, "cupsFreeOptions");
    resolve(library, cups.createJob, "cupsCreateJob");
    resolve(library, cups.startDocument, "cupsStartDocument");
    resolve(library, cups.writeRequestData, "cupsWriteRequestData");
    resolve(library, cups.finishDocument, "cupsFinishDocument");
    resolve(library, cups.cancelJob, "cupsCancelJob2");
    resolve(library, cups.lastError, "cupsLastError");
    resolve(library, cups.lastErrorString, "cupsLastErrorString");
    return cups;
}

} // namespace

const CupsLibrary& CupsLibrary::get()
{
    // If load throws, the static stays uninitialised, and the next call tries again.
    static const CupsLibrary cups = load();
    return cups;
}

} // namespace common
