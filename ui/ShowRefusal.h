#ifndef GRAVIK_UI_SHOWREFUSAL_H
#define GRAVIK_UI_SHOWREFUSAL_H

struct Refusal;

// Tells the user why a check refused what they asked for, in the refusal's own message box.
void ShowRefusal(const Refusal& refusal);

#endif // GRAVIK_UI_SHOWREFUSAL_H
