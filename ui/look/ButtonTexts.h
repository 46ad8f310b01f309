#ifndef GRAVIK_UI_BUTTONTEXTS_H
#define GRAVIK_UI_BUTTONTEXTS_H

// The words of the buttons that several windows have, so that one does the same under the same
// word everywhere.
inline constexpr wchar_t kSaveButton[] = L"Zapisz";
inline constexpr wchar_t kCancelButton[] = L"Anuluj";
inline constexpr wchar_t kCloseButton[] = L"Zamknij";
inline constexpr wchar_t kNextButton[] = L"Dalej";
inline constexpr wchar_t kBackButton[] = L"Wstecz";

#endif // GRAVIK_UI_BUTTONTEXTS_H
