#pragma once

// What every settings window shares: it is modal, borrows the main window's link, prompter and
// operation tracker, lays its rows out on a grid that keeps the window at its content's size,
// runs one operation at a time, and sets its fixed texts afresh when the language changes.
#include "settings/readouttarget.h"
#include "windowkit/gridrows.h"
#include "windowkit/menuwindows.h"
#include "windowkit/operationscope.h"

#include <QDialog>

#include <utility>

class QEvent;
class QLineEdit;
class QWidget;

namespace velmora {

class SettingsDialog : public QDialog
{
    Q_OBJECT
protected:
    // `caption` is the title until the window's retranslate() sets it.
    SettingsDialog(WindowContext &context, QWidget *parent, const char *name,
                   const QString &caption);

    // Sets the window's fixed texts (title, labels, buttons, list entries, tooltips) in the
    // present language; a window's constructor calls it once its controls are made, and a
    // change of language calls it again.
    virtual void retranslate() {}
    void changeEvent(QEvent *event) override;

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
