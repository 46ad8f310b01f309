#ifndef GRAVIK_TESTS_SCREENSHOTS_PICTURES_H
#define GRAVIK_TESTS_SCREENSHOTS_PICTURES_H

// The pictures that the screenshot tool takes, each of windows of its own, closed after it.

class PictureFolder;

// The main window's pages, with what they warn of and refuse, and what it opens over itself:
// page-*, reading-dialog, message-box and standards-library.
void TakeMainWindowPictures(const PictureFolder& folder);

// The calibration data dialog, the standard dialog, the report window and the lab's components
// with their dialog, each on its own: calibration-data-dialog, weight-dialog, report-window,
// components-panel and component-dialog.
void TakeWindowPictures(const PictureFolder& folder);

#endif
