#include "core/balance/BalanceLink.h"

#include "calc/Numbers.h"
#include "core/balance/LineSplitter.h"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <thread>

namespace
{

// How long a port that went away rests before it is opened again.
constexpr std::chrono::seconds kRetryEvery(1);

} // namespace

// The open port and the thread that reads it. Everything here after the thread starts runs on
// that thread; the owner only posts work to it and, to end, stops it and joins.
struct BalanceLink::Port
{
    Port(const BalanceLink& link, const BalanceLinkSettings& settings)
        : link(link),
          settings(settings)
    {
    }

    ~Port()
    {
        io.stop();
        if (thread.joinable())
            thread.join();
    }

    // Opens the port and sets it up: what went wrong and whether the port itself could not be
    // opened or only its settings were refused.
    struct Opening
    {
        std::error_code error;
        bool settingsRefused = false;
        explicit operator bool() const { return !error; }
    };

    Opening OpenSerial()
    {
        using Base = asio::serial_port_base;
        const bool sevenBits =
            settings.framing == Framing::Bits7O1 || settings.framing == Framing::Bits7E1;
        const Base::parity::type parity = settings.framing == Framing::Bits8N1 ? Base::parity::none
                                          : settings.framing == Framing::Bits7O1
                                              ? Base::parity::odd
                                              : Base::parity::even;
        Opening opening;
        serial.open(settings.port, opening.error);
        if (opening.error)
            return opening;
        std::error_code& error = opening.error;
        serial.set_option(Base::baud_rate(settings.speed), error);
        if (!error)
            serial.set_option(Base::character_size(sevenBits ? 7 : 8), error);
        if (!error)
            serial.set_option(Base::parity(parity), error);
        if (!error)
            serial.set_option(Base::stop_bits(Base::stop_bits::one), error);
        if (!error)
            serial.set_option(Base::flow_control(Base::flow_control::none), error);
        if (error)
        {
            opening.settingsRefused = true;
            std::error_code ignored;
            serial.close(ignored);
        }
        return opening;
    }

    void Start()
    {
        Read();
        thread = std::thread([this] { io.run(); });
    }

    void Read()
    {
        serial.async_read_some(asio::buffer(buffer), [this](std::error_code error, std::size_t n) {
            // A port that is gone reads as an error or, as a pseudo-terminal whose other end
            // closed does, as zero bytes: both are a lost balance, never a quiet one.
            if (error || n == 0)
            {
                Lose();
                return;
            }
            for (const std::string& line : splitter.Feed(std::string_view(buffer.data(), n)))
                link.m_onLine(line);
            Read();
        });
    }

    void Lose()
    {
        std::error_code ignored;
        serial.close(ignored);
        splitter = LineSplitter();
        link.m_onState(LinkState::Lost);
        Retry();
    }

    void Retry()
    {
        retry.expires_after(kRetryEvery);
        retry.async_wait([this](std::error_code error) {
            if (error)
                return;
            if (!OpenSerial())
            {
                Retry();
                return;
            }
            link.m_onState(LinkState::Connected);
            Read();
        });
    }

    void Send(const std::string& bytes)
    {
        asio::post(io, [this, bytes] {
            if (!serial.is_open())
                return;
            // A failed write needs nothing here: the read that follows finds the port gone.
            std::error_code ignored;
            asio::write(serial, asio::buffer(bytes), ignored);
        });
    }

    const BalanceLink& link;
    const BalanceLinkSettings settings;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    asio::serial_port serial{io};
    asio::steady_timer retry{io};
    std::array<char, 256> buffer{};
    LineSplitter splitter;
    std::thread thread;
};

BalanceLink::BalanceLink(LineHandler onLine, StateHandler onState)
    : m_onLine(std::move(onLine)),
      m_onState(std::move(onState))
{
}

BalanceLink::~BalanceLink() = default;

bool BalanceLink::Open(const BalanceLinkSettings& settings, wxString& reason)
{
    Close();
    auto port = std::make_unique<Port>(*this, settings);
    const Port::Opening opening = port->OpenSerial();
    if (!opening)
    {
        reason = opening.settingsRefused
                     ? L"Port " + wxString::FromUTF8(settings.port) + L" nie przyjmuje ustawień " +
                           FormatInt(long(settings.speed)) + " " +
                           wxString(std::string(FramingName(settings.framing))) + "."
                     : PortOpenFault(settings.port, opening.error.value(), opening.error.message());
        return false;
    }
    port->Start();
    m_port = std::move(port);
    return true;
}

void BalanceLink::Close()
{
    m_port.reset();
}

void BalanceLink::Send(const std::string& bytes)
{
    if (m_port)
        m_port->Send(bytes);
}
