#include "core/files/JsonEnvelope.h"

#include "core/files/FileFaults.h"

#include <nlohmann/json.hpp>

#include <string>

namespace
{

// Builds the document as the JSON library's own parser does, and gives up at the first value
// beyond the envelope's count or depth. The library's parser callback could count them too, but
// the parser that calls it looks through a list again at the end of each object in it: a list of a
// hundred thousand points took 16 s, and a file made for it would take many minutes.
template <class Json>
class GuardedBuilder
{
public:
    using String = typename Json::string_t;

    GuardedBuilder(const JsonEnvelope& envelope, Json& root)
        : m_envelope(envelope),
          m_builder(root, false)
    {
    }

    // Why the text was given up; empty when it was read, or when it is no JSON.
    const wxString& Fault() const { return m_fault; }

    bool null() { return Counted() && m_builder.null(); }
    bool boolean(bool value) { return Counted() && m_builder.boolean(value); }
    bool number_integer(typename Json::number_integer_t value)
    {
        return Counted() && m_builder.number_integer(value);
    }
    bool number_unsigned(typename Json::number_unsigned_t value)
    {
        return Counted() && m_builder.number_unsigned(value);
    }
    bool number_float(typename Json::number_float_t value, const String& text)
    {
        return Counted() && m_builder.number_float(value, text);
    }
    bool string(String& value) { return Counted() && m_builder.string(value); }
    bool binary(typename Json::binary_t& value) { return Counted() && m_builder.binary(value); }
    bool start_object(std::size_t size) { return Opened() && m_builder.start_object(size); }
    bool key(String& key) { return m_builder.key(key); }
    bool end_object()
    {
        --m_open;
        return m_builder.end_object();
    }
    bool start_array(std::size_t size) { return Opened() && m_builder.start_array(size); }
    bool end_array()
    {
        --m_open;
        return m_builder.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error)
    {
        return m_builder.parse_error(position, token, error);
    }

private:
    // Whether the value that starts now is within the envelope.
    bool Counted()
    {
        if (++m_values > m_envelope.mostValues)
            m_fault = kFileTooLarge;
        else if (m_open > m_envelope.mostDepth)
            m_fault = kFileMisshapen;
        return m_fault.empty();
    }

    bool Opened()
    {
        if (!Counted())
            return false;
        ++m_open;
        return true;
    }

    const JsonEnvelope& m_envelope;
    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    std::size_t m_values = 0;
    int m_open = 0;
    wxString m_fault;
};

} // namespace

template <class Json>
JsonEnvelopeRead<Json> ReadJsonEnvelope(const JsonEnvelope& envelope, std::string_view text)
{
    JsonEnvelopeRead<Json> read;
    if (text.size() > envelope.mostBytes)
    {
        read.fault = kFileTooLarge;
        return read;
    }
    Json root;
    GuardedBuilder<Json> builder(envelope, root);
    if (!Json::sax_parse(text.begin(), text.end(), &builder))
    {
        read.fault = builder.Fault().empty() ? wxString(kFileNotJson) : builder.Fault();
        return read;
    }

    const auto format = root.find("format");
    if (!root.is_object() ||
        (envelope.format && (format == root.end() || *format != envelope.format)))
    {
        read.fault = wxString(L"plik nie jest ") + envelope.what + L" programu Gravik";
        return read;
    }
    if (envelope.format)
    {
        const auto version = root.find("version");
        if (version == root.end() || !version->is_number_integer() || *version < 1 ||
            *version > envelope.version)
        {
            read.fault = kFileVersionUnknown;
            return read;
        }
        read.version = version->template get<int>();
    }
    read.root = std::move(root);
    return read;
}

template JsonEnvelopeRead<nlohmann::json> ReadJsonEnvelope(const JsonEnvelope&, std::string_view);
template JsonEnvelopeRead<nlohmann::ordered_json> ReadJsonEnvelope(const JsonEnvelope&,
                                                                   std::string_view);
