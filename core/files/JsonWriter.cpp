/*
 * Emits JSON piece by piece into one string, with no document tree behind it. Keys and values pass
 * through Separate, which decides from the innermost open level and the after-key mark whether a
 * comma, a line break and tabs are due. Callers must pair each Begin with its End and follow each
 * key with one value. Finish comes last, as it moves the text out.
 */
#include "core/files/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace
{

// Whether `text` is valid UTF-8: what the JSON library writes as it stands.
bool IsUtf8(const std::string& text)
{
    std::size_t follow = 0;
    unsigned long code = 0;
    unsigned long least = 0;
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (follow > 0)
        {
            if ((byte & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (byte & 0x3F);
            // Judged once the last byte is in: C0 80 gives 0, below the least of 0x80 for two
            // bytes, and ED A0 80 gives the surrogate 0xD800; both are refused.
            if (--follow == 0 &&
                (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
                return false;
            continue;
        }
        if (byte < 0x80)
            continue;
        if ((byte & 0xE0) == 0xC0)
            follow = 1, code = byte & 0x1F, least = 0x80;
        else if ((byte & 0xF0) == 0xE0)
            follow = 2, code = byte & 0x0F, least = 0x800;
        else if ((byte & 0xF8) == 0xF0)
            follow = 3, code = byte & 0x07, least = 0x10000;
        else
            return false;
    }
    // A text that stops in the middle of a character is invalid too.
    return follow == 0;
}

} // namespace

void JsonWriter::Separate()
{
    if (m_afterKey)
    {
        m_afterKey = false;
        return;
    }
    // The root value has no level around it, so nothing goes before it.
    if (m_filled.empty())
        return;
    if (m_filled.back())
        m_text += ',';
    m_text += '\n';
    m_text.append(m_filled.size(), '\t');
    m_filled.back() = true;
}

void JsonWriter::Open(char bracket)
{
    Separate();
    m_text += bracket;
    m_filled.push_back(false);
}

void JsonWriter::Close(char bracket)
{
    // An empty level closes on its own line, as "[]". The level is popped first, so the bracket
    // stands one tab left of the contents.
    const bool filled = m_filled.back();
    m_filled.pop_back();
    if (filled)
    {
        m_text += '\n';
        m_text.append(m_filled.size(), '\t');
    }
    m_text += bracket;
}

void JsonWriter::Key(const char* key)
{
    Separate();
    Quoted(key);
    m_text += ": ";
    m_afterKey = true;
}

void JsonWriter::Value(const wxString& text)
{
    Separate();
    Quoted(text.utf8_string());
}

void JsonWriter::Value(const char* text)
{
    Separate();
    Quoted(text);
}

void JsonWriter::Value(int number)
{
    Separate();
    m_text += std::to_string(number);
}

void JsonWriter::Value(double number)
{
    // Tested before Separate, since Null calls it too and a second call would add a stray comma.
    if (!std::isfinite(number))
    {
        Null();
        return;
    }
    Separate();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    m_text.append(buffer, result.ptr);
}

void JsonWriter::Null()
{
    Separate();
    m_text += "null";
}

void JsonWriter::Quoted(const std::string& utf8)
{
    // The library's dump brings its own quotes, so this path adds none.
    if (!IsUtf8(utf8))
    {
        m_text +=
            nlohmann::json(utf8).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    m_text += '"';
    for (const char c : utf8)
    {
        switch (c)
        {
        case '"':
            m_text += "\\\"";
            break;
        case '\\':
            m_text += "\\\\";
            break;
        case '\b':
            m_text += "\\b";
            break;
        case '\f':
            m_text += "\\f";
            break;
        case '\n':
            m_text += "\\n";
            break;
        case '\r':
            m_text += "\\r";
            break;
        case '\t':
            m_text += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                m_text += escaped;
            }
            else
                m_text += c;
        }
    }
    m_text += '"';
}

std::string JsonWriter::Finish()
{
    m_text += '\n';
    return std::move(m_text);
}
