// The settings windows' shared frame.
#include "settings/settingsdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

namespace {

// Column widths in average character widths: rows in nested groups line up with the rest.
constexpr int kLabelChars = 22;
constexpr int kBoxChars = 12;
constexpr int kButtonChars = 9;

} // namespace

SettingsDialog::SettingsDialog(WindowContext &context, QWidget *parent, const char *name,
                               const QString &caption)
    : QDialog(parent), m_context(context), m_grid(new QGridLayout(this))
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setModal(true);
    m_grid->setSizeConstraint(QLayout::SetFixedSize);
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

QLabel *SettingsDialog::label(const char *name, const QString &caption, QWidget *parent)
{
    auto *widget = new QLabel(caption, parent ? parent : this);
    widget->setObjectName(QLatin1String(name));
    widget->setFixedWidth(fontMetrics().averageCharWidth() * kLabelChars);
    return widget;
}

QLineEdit *SettingsDialog::box(const char *name, QWidget *parent)
{
    auto *widget = new QLineEdit(parent ? parent : this);
    widget->setObjectName(QLatin1String(name));
    widget->setFixedWidth(fontMetrics().averageCharWidth() * kBoxChars);
    return widget;
}

QPushButton *SettingsDialog::button(const char *name, const QString &caption, QWidget *parent)
{
    auto *widget = new QPushButton(caption, parent ? parent : this);
    widget->setObjectName(QLatin1String(name));
    widget->setAutoDefault(false);
    widget->setFixedWidth(fontMetrics().averageCharWidth() * kButtonChars + 16);
    return widget;
}

} // namespace velmora
