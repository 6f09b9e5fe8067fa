#pragma once

// What every settings window shares: it is modal, borrows the main window's link, prompter and
// operation tracker, lays its rows out on a grid that keeps the window at its content's size,
// and runs one operation at a time.
#include "settings/readouttarget.h"
#include "windowkit/menuwindows.h"
#include "windowkit/operationscope.h"

#include <QDialog>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora {

class SettingsDialog : public QDialog
{
    Q_OBJECT
protected:
    SettingsDialog(WindowContext &context, QWidget *parent, const char *name,
                   const QString &caption);

    // Runs a button's operation, unless one is running already (a click that got through
    // while an exchange waits starts nothing).
    template <typename Operation> void runOperation(Operation operation)
    {
        if (m_context.operations.busy())
            return;
        OperationScope scope(m_context.operations);
        operation();
    }

    // The readout of the main window's address box, read afresh for every frame.
    ReadoutTarget mainTarget() const;
    // The readout of this window's own address box, read afresh for every frame.
    ReadoutTarget targetOf(const QLineEdit *box) const;

    // Named controls, sized to the grid's columns.
    QLabel *label(const char *name, const QString &caption, QWidget *parent = nullptr);
    QLineEdit *box(const char *name, QWidget *parent = nullptr);
    QPushButton *button(const char *name, const QString &caption, QWidget *parent = nullptr);

    WindowContext &m_context;
    QGridLayout *m_grid;
};

} // namespace velmora
