#include "last_values.h"

#include "faults.h"
#include "profile_file.h"
#include "text_formats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>
#include <vector>

namespace fernwick {

namespace {

const QString kMissingValueText = QStringLiteral("0");

struct KeyText {
    QStringView key;
    QString text;
};

// All texts are made before any file is touched, so a value that cannot be
// stored changes nothing. They come in the order the keys are written.
std::vector<KeyText> textsToWrite(const LastValuesToSave& values, const common::LocaleRecord& locale)
{
    std::vector<KeyText> texts;
    const auto add = [&](QStringView key, const std::optional<double>& value) {
        if (value)
            texts.push_back({key, common::generalNumberText(common::checkedAmount(*value), locale)});
    };
    add(kCashKey, values.cash);
    add(kInterestKey, values.interest);
    add(kReturnKey, values.investmentReturn);
    return texts;
}

void writeTexts(const QString& iniPath, const std::vector<KeyText>& texts)
{
    if (texts.empty())
        return;
    common::ProfileFile file(iniPath);
    for (const KeyText& keyText : texts)
        file.writeString(kLastValuesSection, keyText.key, keyText.text);
    file.save();
}

// Replaces target, in one step, with what source holds. A source that is
// gone or cannot be read has nothing to hand over; target then keeps its own.
void carryContents(const QString& source, const QString& target)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = from.readAll();
    if (from.error() != QFileDevice::NoError)
        return;

    QSaveFile to(target);
    // Flushed before the commit, which would otherwise rename a file cut
    // short by a full disk over the old one.
    if (!to.open(QIODevice::WriteOnly) || to.write(content) != content.size() || !to.flush() || !to.commit())
        throw common::ProfileWriteError(QStringLiteral("Cannot save the settings file \"%1\": %2")
                                            .arg(QDir::toNativeSeparators(target), to.errorString())
                                            .toStdString());
}

} // namespace

LastValues readLastValues(const QString& iniPath, const common::LocaleRecord& locale)
{
    const common::ProfileFile file(iniPath);
    const auto valueOf = [&](QStringView key) {
        return common::parseNumberText(file.readString(kLastValuesSection, key, kMissingValueText), locale);
    };
    // A braced list is evaluated left to right: Cash, Interest, Return.
    return LastValues{valueOf(kCashKey), valueOf(kInterestKey), valueOf(kReturnKey)};
}

void saveLastValues(const QString& iniPath, const LastValuesToSave& values, const common::LocaleRecord& locale)
{
    writeTexts(iniPath, textsToWrite(values, locale));
}

void saveLastValues(const SettingsFiles& files, const LastValuesToSave& values, const common::LocaleRecord& locale)
{
    const std::vector<KeyText> texts = textsToWrite(values, locale);
    if (texts.empty())
        return;

    std::exception_ptr lastFailure;
    for (const QString& target : files.saveTo) {
        try {
            // The configuration folder may not have been made yet.
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (target != files.readFrom)
                carryContents(files.readFrom, target);
            writeTexts(target, texts);
            return;
        } catch (const common::ProfileWriteError&) {
            lastFailure = std::current_exception();
        }
    }
    if (!lastFailure)
        throw common::ProfileWriteError("No settings file to save the last values in");
    std::rethrow_exception(lastFailure);
}

} // namespace fernwick
