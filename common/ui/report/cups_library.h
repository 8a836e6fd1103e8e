#pragma once

#include <cups/cups.h>

namespace common {

// The part of libcups that printing uses, loaded at the first print. Linked
// to the program instead, libcups would load and initialise its TLS,
// Kerberos and service-discovery libraries at every start, some ten
// milliseconds before the window shows, for a command most runs never use.
struct CupsLibrary {
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsFreeDests) freeDests;
    decltype(&::cupsAddOption) addOption;
    decltype(&::cupsFreeOptions) freeOptions;
    decltype(&::cupsCreateJob) createJob;
    decltype(&::cupsStartDocument) startDocument;
    decltype(&::cupsWriteRequestData) writeRequestData;
    decltype(&::cupsFinishDocument) finishDocument;
    decltype(&::cupsCancelJob2) cancelJob;
    decltype(&::cupsLastError) lastError;
    decltype(&::cupsLastErrorString) lastErrorString;

    // Loads the library on first use. Throws std::runtime_error when it is
    // not installed.
    static const CupsLibrary& get();
};

} // namespace common
