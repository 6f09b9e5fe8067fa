#pragma once

// The windows the main window's menus open, and what each gets when it opens: the link it
// borrows, the instrument type chosen, the prompter for its messages, the program's operation
// tracker, the main window's address box, the direction its menu entry named and where it names the
// files it wrote. Every subsystem registers its openers in the running program through a
// WindowRegistrar, so no subsystem needs the main window's headers.
#include "link/instrument.h"
#include "windowkit/modaldialog.h"

#include <QString>

#include <functional>

class QWidget;

namespace velmora {

class Link;
class OperationTracker;
class Prompter;

enum class MenuWindow {
    ChangeAddress,
    WireSetting,
    Offset,
    Reference,
    InvertSwap,
    Clock,
    AutomaticReading,
    GrayScale,
    Calibration,
    StitchingLocation,
    SaveAllSettings,
    CompareRestoreSettings,
    ServiceReport,
};

struct WindowContext
{
    Link &link;
    // The main window's instrument type: it cannot change while its window is open.
    Instrument instrument;
    Prompter &prompter;
    OperationTracker &operations;
    // The text of the main window's address box (`TestNo`) at the moment of the call.
    std::function<QString()> mainAddress;
    // Told when a readout took a new address, so the main window's address box and CCD list
    // stop naming the old one; none where nothing shows them.
    std::function<void(int oldAddress, int newAddress)> addressChanged = {};
    // The direction the menu entry named ("X", "Y", "Z", "Z1", "Z2"), for the windows that work
    // on one; "" for the others.
    QString direction = {};
    // Told of each file the window wrote, with its path, so the main window names it in its
    // status line; none for a window opened on its own, which names the file itself only.
    std::function<void(const QString &path)> fileWritten = {};

    // Passes a written file on to `fileWritten`, where there is one; an empty path is no file.
    void tellWritten(const QString &path) const
    {
        if (fileWritten && !path.isEmpty())
            fileWritten(path);
    }
};

// Opens the window modally over `parent` and returns when it is closed.
using WindowOpener = std::function<void(QWidget *parent, WindowContext &context)>;
using WindowRegistrar = std::function<void(MenuWindow window, WindowOpener opener)>;

// The opener of a window class built from (context, parent): each opening builds the window
// afresh and runs it modally; nothing is kept between openings.
template <typename Window> WindowOpener opener()
{
    return [](QWidget *parent, WindowContext &context) {
        Window window(context, parent);
        execModal(window);
    };
}

} // namespace velmora
