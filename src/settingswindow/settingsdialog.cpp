// The settings windows' shared frame.
#include "settingswindow/settingsdialog.h"

#include <QEvent>
#include <QLineEdit>

namespace velmora {

namespace {

// Column widths in average character widths: rows in nested groups line up with the rest.
constexpr ColumnWidths kColumns{22, 12, 9};

} // namespace

SettingsDialog::SettingsDialog(WindowContext &context, QWidget *parent, const char *name,
                               const QString &caption)
    : QDialog(parent), m_context(context), m_rows(this, kColumns)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setModal(true);
}

void SettingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

ReadoutTarget SettingsDialog::mainTarget() const
{
    return ReadoutTarget(m_context.link, m_context.mainAddress, m_context.prompter);
}

ReadoutTarget SettingsDialog::targetOf(const QLineEdit *box) const
{
    return ReadoutTarget(m_context.link, AddressSource([box] { return box->text(); }),
                         m_context.prompter);
}

} // namespace velmora
