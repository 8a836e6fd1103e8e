#pragma once

#include "locale_record.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as the text a reader is handed (invalid UTF-8 turns
// into replacement characters, as it does for a file or the clipboard).
inline QString fuzzText(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A point-decimal and a comma-decimal locale, made once: the readers'
// rules differ most between these two.
inline const std::array<common::LocaleRecord, 2>& fuzzLocales()
{
    static const std::array<common::LocaleRecord, 2> locales{
        common::localeRecordFor("en_US"), common::localeRecordFor("de_DE")};
    return locales;
}

// A folder for the files the file readers are handed, made once.
inline QString fuzzFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}
