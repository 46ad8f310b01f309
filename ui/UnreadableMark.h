#ifndef GRAVIK_UI_UNREADABLEMARK_H
#define GRAVIK_UI_UNREADABLEMARK_H

class wxTextCtrl;

// Marks a field whose text is no number by the program's one number rule: light red under dark
// text, with a tooltip that says what to type. An empty field is no fault. The mark goes once
// the field holds a number again, or nothing.
void MarkUnreadable(wxTextCtrl* field);

#endif // GRAVIK_UI_UNREADABLEMARK_H
