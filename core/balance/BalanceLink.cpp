#include "core/balance/BalanceLink.h"

#include "calc/Numbers.h"
#include "core/balance/DiscardUnsent.h"
#include "core/balance/LineSplitter.h"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <thread>
#include <utility>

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

    // Nothing on the thread waits on the port, so it stops at once; what the port never took is
    // thrown away, or closing it would wait for it.
    ~Port()
    {
        io.stop();
        if (thread.joinable())
            thread.join();
        ClosePort();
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

    // Reads the open port, or waits for the port that could not be opened.
    void Start()
    {
        if (serial.is_open())
            Read();
        else
            Retry();
        thread = std::thread([this] { io.run(); });
    }

    void ClosePort()
    {
        if (!serial.is_open())
            return;
        DiscardUnsent(serial.native_handle());
        std::error_code ignored;
        serial.close(ignored);
    }

    void Read()
    {
        serial.async_read_some(asio::buffer(buffer), [this](std::error_code error, std::size_t n) {
            // Only a send given up cancels a read, and the port is still there.
            if (error == asio::error::operation_aborted)
            {
                Read();
                return;
            }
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
        ClosePort();
        unsent.clear();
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
            unsent += bytes;
            if (sending.empty())
                Write();
        });
    }

    // Writes all that waits to be sent, within the send limit.
    void Write()
    {
        sending = std::exchange(unsent, {});
        asio::async_write(serial, asio::buffer(sending),
                          [this](std::error_code error, std::size_t) {
                              sendLimit.expires_at(asio::steady_timer::time_point::max());
                              sending.clear();
                              // A send given up, or a port gone, which the read finds: nothing is
                              // left to send.
                              if (error)
                                  unsent.clear();
                              else if (!unsent.empty())
                                  Write();
                          });
        sendLimit.expires_after(link.m_sendLimit);
        sendLimit.async_wait([this](std::error_code error) {
            // The limit of a write that ended meanwhile was moved away; a port gone meanwhile is
            // the read's to tell of.
            if (error || sendLimit.expiry() > asio::steady_timer::clock_type::now() ||
                !serial.is_open())
                return;
            GiveUpSending();
        });
    }

    // The port takes nothing: what it holds is thrown away, and the write waiting on it ended
    // (cancelling it cancels the read too, which starts again).
    void GiveUpSending()
    {
        unsent.clear();
        DiscardUnsent(serial.native_handle());
        std::error_code ignored;
        serial.cancel(ignored);
        link.m_onState(LinkState::Stalled);
    }

    const BalanceLink& link;
    const BalanceLinkSettings settings;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    asio::serial_port serial{io};
    asio::steady_timer retry{io};
    std::array<char, 256> buffer{};
    LineSplitter splitter;
    // What is being written, and what waits for that write to end.
    std::string sending;
    std::string unsent;
    asio::steady_timer sendLimit{io};
    std::thread thread;
};

BalanceLink::BalanceLink(LineHandler onLine, StateHandler onState,
                         std::chrono::milliseconds sendLimit)
    : m_onLine(std::move(onLine)),
      m_onState(std::move(onState)),
      m_sendLimit(sendLimit)
{
}

BalanceLink::~BalanceLink() = default;

bool BalanceLink::Open(const BalanceLinkSettings& settings, wxString& reason)
{
    return Start(settings, reason, false);
}

bool BalanceLink::OpenOrAwait(const BalanceLinkSettings& settings, wxString& reason)
{
    return Start(settings, reason, true);
}

bool BalanceLink::Start(const BalanceLinkSettings& settings, wxString& reason, bool await)
{
    Close();
    auto port = std::make_unique<Port>(*this, settings);
    const Port::Opening opening = port->OpenSerial();
    if (!opening)
        reason = opening.settingsRefused
                     ? L"Port " + wxString::FromUTF8(settings.port) + L" nie przyjmuje ustawień " +
                           FormatInt(long(settings.speed)) + " " +
                           wxString(std::string(FramingName(settings.framing))) + "."
                     : PortOpenFault(settings.port, opening.error.value(), opening.error.message());
    if (!opening && !await)
        return false;
    port->Start();
    m_port = std::move(port);
    return bool(opening);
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
