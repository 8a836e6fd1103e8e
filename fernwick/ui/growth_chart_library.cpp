/*
 * Loads the chart library and caches the table of functions it returns. It tries the file beside
 * the program first, then the path the build put it at, and asks whichever loaded for its entry
 * function. On failure, failure receives the loader's message and null is returned; because
 * nothing is cached then, a later call tries again.
 */
#include "growth_chart_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace fernwick {

const GrowthChartLibrary* loadGrowthChartLibrary(QString& failure)
{
    using Entry = const GrowthChartLibrary* (*)();
    static const GrowthChartLibrary* loaded = nullptr;
    if (loaded)
        return loaded;
    static QLibrary library;
    for (const QString& path :
         {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(FERNWICK_GROWTH_CHART_FILE)),
          QStringLiteral(FERNWICK_GROWTH_CHART_BUILT)}) {
        library.setFileName(path);
        if (library.load())
            break;
    }
    if (const auto entry = reinterpret_cast<Entry>(library.resolve("fernwickGrowthChartLibrary")))
        loaded = entry();
    else
        failure = QStringLiteral("The program's chart library could not be loaded: %1").arg(library.errorString());
    return loaded;
}

} // namespace fernwick
