#pragma once

// Saving a readout's settings to a file, as "Save All Settings..." and `snapshot save` do.
#include "link/filequestion.h"
#include "link/instrument.h"

#include <QString>

namespace velmora {

class Link;
class Prompter;

enum class SaveOutcome {
    NotSent,     // a check refused; nothing read or written
    Declined,    // the existing file is kept
    WriteFailed, // the file could not be written
    Incomplete,  // written, but some settings could not be read
    Done,
};

// The outcomes after which the file holds the settings read: all of them, or all but some.
inline bool wroteSettingsFile(SaveOutcome outcome)
{
    return outcome == SaveOutcome::Incomplete || outcome == SaveOutcome::Done;
}

// Asks before replacing an existing file (unless the file dialog asked it), reads every setting,
// writes the file and says so; each setting that could not be read is named with its message.
SaveOutcome saveSnapshot(Link &link, const Instrument &instrument, const QString &addressText,
                         const ChosenFile &file, Prompter &prompter);

} // namespace velmora
