#pragma once

#include "update_page.h"

#include <QString>

namespace common {

// One program's update check: its own version, its product page and the
// names it reads there, and what the check offers.
struct UpdateSettings {
    QString currentVersion;
    QString productPagePath;  // "/Gildcrest.htm": on the maker's site, or on QUINTMOOR_UPDATE_SITE
    UpdateTags tags;
    bool offersReadMe = false; // before the download question
    // The wizard's texts that differ between the programs.
    QString applicationNameText; // " Gildcrest"
    QString developerText;       // " Quintmoor Software, LLC"
    QString retrieveHint;
    // The product picture beside the wizard's texts, 144 x 155; empty for none.
    QString picture;
};

} // namespace common
