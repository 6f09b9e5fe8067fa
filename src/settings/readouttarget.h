#pragma once

// The readout a settings window talks to: the link, the address box (read afresh for every
// frame) and the prompter, with the steps every button of these windows shares: check the
// port and the address, send a frame, take its reply, test its echo, show the outcome.
#include "ops/exchange.h"

#include <QString>

#include <functional>
#include <optional>

namespace velmora {

class Link;
class Prompter;

// The text of an address box at the moment a frame is built.
using AddressSource = std::function<QString()>;

class ReadoutTarget
{
public:
    ReadoutTarget(Link &link, AddressSource address, Prompter &prompter)
        : m_link(link), m_address(std::move(address)), m_prompter(prompter)
    {
    }
    // A target whose address text does not change.
    ReadoutTarget(Link &link, const QString &address, Prompter &prompter)
        : ReadoutTarget(link, AddressSource([address] { return address; }), prompter)
    {
    }

    Link &link() const { return m_link; }
    Prompter &prompter() const { return m_prompter; }
    // The address box's text now.
    QString address() const { return m_address ? m_address() : QString(); }

    // Checks that the port is open and that the address box holds 1..249 now, showing the
    // check's message otherwise ("CommPort not Opened", "Address Error"); true when it may send.
    bool ready() const;
    // Sends one frame after the checks; nothing when a check refused.
    std::optional<Exchange> run(const SettingFrame &frame) const;
    // A set: "Set OK!", "Set Failed!" or "Comm Error" (or a check's message); true for "Set OK!".
    bool set(const SettingFrame &frame) const;
    // A query: its reply when it arrived in full, otherwise "Comm Error" (or a check's message)
    // and nothing.
    std::optional<QString> query(const SettingFrame &frame) const;

private:
    Link &m_link;
    AddressSource m_address;
    Prompter &m_prompter;
};

} // namespace velmora
