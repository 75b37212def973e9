#pragma once

#include "texts/Phrase.h"

// The texts that the web page window, the version check and the download window write as they work.
namespace motrane::online_texts {

// Web page window.
extern const Phrase kDefinitionCaption;  // followed by the word and a closing double quote
extern const Phrase kSearchingStatus;    // followed by the word and kSearchingStatusEnd
extern const Phrase kSearchingStatusEnd;
extern const Phrase kHelpCaption;
extern const Phrase kHelpPage;  // the help page's file in the folder Aide
// What the simple browser says once it asked the system's browser to open a page.
extern const Phrase kBrowserOpened;
extern const Phrase kNoBrowser;
// The page shown for a site that cannot be reached (%1: the site), and its address's label.
extern const Phrase kSiteUnreachable;
extern const Phrase kUnreachableAddress;
// Saving the page shown: the dialog, its file kinds, and the failures.
extern const Phrase kSavePageTitle;
extern const Phrase kSavePageFilter;
extern const Phrase kSavePageFailedTitle;
extern const Phrase kSavePageNotCreated;  // %1: the file
extern const Phrase kPageNotDownloaded;
extern const Phrase kPageNotDownloadedTitle;

// The menu that a newer version adds to the main window.
extern const Phrase kNewVersionMenu;
extern const Phrase kDownloadNewVersion;  // followed by the version
extern const Phrase kDownloadCaption;     // followed by the version

// Download window.
extern const Phrase kDownloadButton;
extern const Phrase kCancelButton;
extern const Phrase kDownloadInProgress;
extern const Phrase kDownloadIncomplete;
extern const Phrase kDownloadComplete;
extern const Phrase kDownloadFailed;
extern const Phrase kDownloadFailedTitle;
extern const Phrase kInstallerQuestion;  // %1: the file, %2: its folder
extern const Phrase kInstallerTitle;
extern const Phrase kInstallerNotOpened;

// Progress labels: the label, the size unit, the word before the rate.
extern const Phrase kQuantityLabel;
extern const Phrase kElapsedLabel;
extern const Phrase kRemainingLabel;
extern const Phrase kByteUnit;
extern const Phrase kRateLink;

}  // namespace motrane::online_texts
