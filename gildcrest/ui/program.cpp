/*
 * Builds the program's description on the first call and hands out a reference to that one object.
 * The version string is written once and copied into the main caption, the preview caption and the
 * update check's current version, so all three always agree.
 */
#include "program.h"

#include "maker.h"

using namespace std::chrono_literals;

namespace gildcrest {

// Every call returns the same object, so callers may keep the reference for the rest of the run.
const common::ProgramDescription& program()
{
    using common::Link;
    // This local is only read while the static below is first built; changing it changes every
    // caption and the update check together.
    const QString version = QStringLiteral("1.0.03");
    // A function-local static is initialised once, even if the first calls race. The link table
    // maps object names to link kinds, and two of its names lead to EmailSupport.
    static const common::ProgramDescription description{
        .name = QStringLiteral("Gildcrest"),
        .title = QStringLiteral("Gildcrest"),
        .version = version,
        .compileDate = QStringLiteral("July 25, 2000"),
        .mainCaption = QStringLiteral("Gildcrest, ") + version,
        .helpFile = QStringLiteral("Gildcrest.hlp"),
        .helpWindowTitle = QStringLiteral("Gildcrest Help"),
        .splash = {
            .picture = QStringLiteral("gildcrest"),
            .clientSize = {313, 175},
            .picturePosition = {1, 1},
            .versionLabel = {},
            .interval = 5000ms,
        },
        .singleCopy = true,
        .hintDelayMs = 500,
        .links = {
            {"mnuInternetWebHome", Link::Home},
            {"mnuInternetWebSoftware", Link::Freeware},
            {"mnuInternetWebSuggest", Link::Suggest},
            {"mnuInternetEmailSuggest", Link::EmailSuggest},
            {"mnuInternetEmailSupport", Link::EmailSupport},
            {"Oxbrindle1", Link::Oxbrindle},
            {"mnuDownloadPellavine", Link::Pellavine},
            {"Marrowby1", Link::Marrowby},
            {"Brackenly1", Link::Brackenly},
            {"mnuHelpEmailSupport", Link::EmailSupport},
        },
        .preview = {
            .caption = QStringLiteral("Print Preview - Gildcrest, ") + version,
            .designClientHeight = 29,
            .prevLeft = 99, .nextLeft = 133, .pageButtonWidth = 33,
            .zoomOutLeft = 177, .zoom100Left = 259, .zoomInLeft = 341, .zoomButtonWidth = 81,
            .printerSetup = true,
        },
        .update = {
            .currentVersion = version,
            .productPagePath = QStringLiteral("/Gildcrest.htm"),
            .tags = {
                .redirect = QStringLiteral("redirect"),
                .author = QStringLiteral("author"),
                .authorEmail = QStringLiteral("email"),
            },
            .offersReadMe = true,
            .applicationNameText = QStringLiteral(" Gildcrest"),
            .developerText = QLatin1Char(' ') + QString::fromUtf16(common::kMakerName),
            .retrieveHint = QStringLiteral(" Retrieve Update ..."),
            .picture = QStringLiteral("gildcrest-emblem"),
        },
    };
    return description;
}

} // namespace gildcrest
