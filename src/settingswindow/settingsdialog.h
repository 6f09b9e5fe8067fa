#pragma once

// What every settings window shares: it is modal, borrows the main window's link, prompter and
// operation tracker, lays its rows out on a grid that keeps the window at its content's size,
// and runs one operation at a time.
#include "settings/readouttarget.h"
#include "windowkit/gridrows.h"
#include "windowkit/menuwindows.h"
#include "windowkit/operationscope.h"

#include <QDialog>

#include <utility>

class QLineEdit;
class QWidget;

namespace velmora {

class SettingsDialog : public QDialog
{
    Q_OBJECT
protected:
    SettingsDialog(WindowContext &context, QWidget *parent, const char *name,
                   const QString &caption);

    // Runs a button's operation, unless one is running already.
    template <typename Operation> void runOperation(Operation &&operation)
    {
        velmora::runOperation(m_context.operations, std::forward<Operation>(operation));
    }

    // The readout of the main window's address box, read afresh for every frame.
    ReadoutTarget mainTarget() const;
    // The readout of this window's own address box, read afresh for every frame.
    ReadoutTarget targetOf(const QLineEdit *box) const;

    WindowContext &m_context;
    // The window's rows; their columns are as wide in every settings window.
    GridRows m_rows;
};

} // namespace velmora
