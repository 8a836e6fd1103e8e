// The settings file, as edited by hand or by another tool, and a name and
// value written into it: the input's first three lines are the section, the
// key and the value, the rest is the file. A value that is written is read
// back as written (trimmed), from the file saved.
#include "fuzz_input.h"
#include "profile_file.h"

#include <QFile>

#include <cstdlib>
#include <stdexcept>

namespace {

QByteArray nextLine(QByteArray& input)
{
    const qsizetype end = input.indexOf('\n');
    const QByteArray line = end < 0 ? input : input.left(end);
    input.remove(0, end < 0 ? input.size() : end + 1);
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString section = QString::fromUtf8(nextLine(input));
    const QString key = QString::fromUtf8(nextLine(input));
    const QString value = QString::fromUtf8(nextLine(input));

    const QString path = fuzzFolder() + QStringLiteral("/Fuzz.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(input);
    }
    common::ProfileFile profile(path);
    profile.readString(section, key, QString());
    try {
        profile.writeString(section, key, value);
    } catch (const std::invalid_argument&) {
        return 0; // refused, as a name or value that could not be read back must be
    }
    profile.save();
    if (common::ProfileFile(path).readString(section, key, QStringLiteral("(missing)")) != value.trimmed())
        std::abort();
    return 0;
}
