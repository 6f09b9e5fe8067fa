#pragma once

// The names of the protocol's commands as the bus traffic shows them ("value query X/Y",
// "offset set Z", "record 0012", "gray line X"), found from a frame's body beside the catalogue
// that builds them.
#include <QString>

namespace velmora::commands {

// The name of the command whose body (what follows ":" and the address) is `body`; "" for a
// body of no known command.
QString commandName(const QString &body);

// The name of the command a whole frame (":" + address + body + CR LF) carries.
QString frameCommandName(const QString &frame);

} // namespace velmora::commands
