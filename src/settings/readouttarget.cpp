// The shared steps of the settings windows' buttons.
#include "settings/readouttarget.h"

#include "link/link.h"
#include "link/prompter.h"
#include "ops/portcheck.h"

namespace velmora {

bool ReadoutTarget::ready() const
{
    return readyToSend(m_link, address(), m_prompter);
}

std::optional<Exchange> ReadoutTarget::run(const SettingFrame &frame) const
{
    // The box is read once per frame: the checks and the frame see the same text.
    const QString text = address();
    if (!readyToSend(m_link, text, m_prompter))
        return std::nullopt;
    return runFrame(m_link, text, frame);
}

bool ReadoutTarget::set(const SettingFrame &frame) const
{
    const std::optional<Exchange> exchange = run(frame);
    return exchange && reportSet(*exchange, m_prompter);
}

std::optional<QString> ReadoutTarget::query(const SettingFrame &frame) const
{
    const std::optional<Exchange> exchange = run(frame);
    if (!exchange || !requireReply(*exchange, m_prompter))
        return std::nullopt;
    return exchange->reply;
}

} // namespace velmora
