#ifndef GRAVIK_CORE_JSONWRITER_H
#define GRAVIK_CORE_JSONWRITER_H

#include <wx/string.h>

#include <string>
#include <vector>

// Writes JSON text straight into one string, laid out as the JSON library lays out a document
// dumped with one tab a level (and read back by it): a long day's calibration is written at every
// change, and building the library's document first took most of that time. Strings are UTF-8,
// unescaped but for what JSON requires; a text that is no valid Unicode is written as the library
// writes it, with replacement characters.
class JsonWriter
{
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // The next value's key, in an object.
    void Key(const char* key);
    void Value(const wxString& text);
    void Value(const char* text);
    void Value(int number);
    // The shortest text that reads back as `number` exactly; null for one JSON cannot hold.
    void Value(double number);
    void Null();
    // A key and its value, in an object.
    template <class T>
    void Member(const char* key, const T& value)
    {
        Key(key);
        Value(value);
    }

    // The text written, ended by a line break.
    [[nodiscard]] std::string Finish();

private:
    void Separate();
    void Open(char bracket);
    void Close(char bracket);
    void Quoted(const std::string& utf8);

    std::string m_text;
    // For each level open, whether it holds a value yet.
    std::vector<bool> m_filled;
    bool m_afterKey = false;
};

#endif // GRAVIK_CORE_JSONWRITER_H
