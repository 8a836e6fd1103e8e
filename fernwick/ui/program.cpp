/*
 * Builds the fixed description that the shared interface code reads for this program: its names
 * and title, help file, splash screen, print-preview button layout, which menu items open which
 * link, and what the update check compares and shows. The version text is written once and copied
 * into the title, main caption, splash label, preview caption and the update check's current
 * version, so a single edit changes all five.
 */
#include "program.h"

using namespace std::chrono_literals;

namespace fernwick {

// Returns a function-local static that is built on the first call only. Every later call returns
// the same object, and the language runs that first build exactly once even when calls race.
const common::ProgramDescription& program()
{
    using common::Link;
    const QString version = QStringLiteral("1.0.00");
    // Designated initialisers must name the members in their declared order, and any member not
    // named keeps its default. Two menu items, ContactTechSupport1 and mnuHelpSupport, open the
    // same support link.
    static const common::ProgramDescription description{
        // The title carries the version; the name does not, so that the
        // saved values in the configuration folder survive an update.
        .name = QStringLiteral("Fernwick"),
        .title = QStringLiteral("Fernwick, ") + version,
        .version = version,
        .compileDate = QStringLiteral("February 8, 2000"),
        .mainCaption = QStringLiteral("Fernwick, ") + version,
        .helpFile = QStringLiteral("Fernwick.hlp"),
        .helpWindowTitle = QStringLiteral("Fernwick Help"),
        .splash = {
            .picture = QStringLiteral("fernwick"),
            .clientSize = {330, 182},
            .picturePosition = {10, 5},
            .versionLabel = version,
            .interval = 4500ms,
        },
        .singleCopy = false,
        .hintDelayMs = 300,
        .links = {
            {"mnuInternetWebHome", Link::Home},
            {"mnuInternetWebFreeware", Link::Freeware},
            {"SuggestionBox1", Link::Suggest},
            {"SendSuggestions1", Link::EmailSuggest},
            {"ContactTechSupport1", Link::EmailSupport},
            {"mnuInternetDownloadOxbrindle", Link::Oxbrindle},
            {"mnuInternetDownloadMarrowby", Link::Marrowby},
            {"mnuInternetDownloadBrackenly", Link::BrackenlySetup},
            {"mnuHelpSupport", Link::EmailSupport},
        },
        .preview = {
            .caption = QStringLiteral("Print Preview - Fernwick, ") + version,
            .designClientHeight = 30,
            .prevLeft = 115, .nextLeft = 155, .pageButtonWidth = 39,
            .zoomOutLeft = 241, .zoom100Left = 326, .zoomInLeft = 411, .zoomButtonWidth = 84,
            .printerSetup = false,
        },
        // fernwick reads its author from the "name" line and follows no
        // redirect; it offers no read-me.
        .update = {
            .currentVersion = version,
            .productPagePath = QStringLiteral("/Fernwick.htm"),
            .tags = {
                .redirect = {},
                .author = QStringLiteral("name"),
                .authorEmail = {},
            },
            .offersReadMe = false,
            .applicationNameText = QStringLiteral(" Fernwick"),
            .developerText = QStringLiteral(" Quintmoor Software"),
            .retrieveHint = QStringLiteral("Retrieve Update"),
            .picture = QStringLiteral("fernwick-emblem"),
        },
    };
    return description;
}

} // namespace fernwick
