#ifndef GRAVIK_APP_REPORTSFOLDER_H
#define GRAVIK_APP_REPORTSFOLDER_H

// The one argument the program understands: the Windows Start menu entry passes it so that the
// reports gather in the user's documents instead of wherever the entry starts the program.
inline constexpr char kReportsInDocumentsOption[] = "--documents";

// Makes the folder "Gravik" in the user's documents folder (the home folder where the desktop
// names none) if it is missing and makes it the working directory, where the report is written.
// Returns false, leaving the working directory as it was, when it can be neither made nor entered.
bool EnterReportsFolder();

#endif
