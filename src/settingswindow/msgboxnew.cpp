// The result box.
#include "settingswindow/msgboxnew.h"

#include "windowkit/gridrows.h"
#include "windowkit/modaldialog.h"
#include "windowkit/tooltips.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace velmora {

// Shows two lines of result text in a modal box that "OK" closes. showResult() builds the box on
// the stack, stores the lines and runs it; the show event then copies them into the labels through
// Form_Load().
msgboxnew::msgboxnew(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("msgboxnew"));
    setModal(true);
    GridRows rows(this);
    rows.row().make(Label1, "Label1");
    rows.row().make(Label2, "Label2");
    rows.row().make(Command1, "Command1", 1, Qt::AlignHCenter);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &msgboxnew::Command1_Click);
    retranslate();
}

void msgboxnew::retranslate()
{
    setWindowTitle(tr("Set Result"));
    Command1->setText(tr("OK"));
    giveTooltips(this, {{"Command1", tr("Close the result")}});
}

void msgboxnew::changeEvent(QEvent *event)
{
    // Only the title, button and tooltip are translated again; the result lines keep the language
    // they were made in.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void msgboxnew::showEvent(QShowEvent *event)
{
    // The labels are filled before the base class handles the event. Lines changed while the box
    // is open stay unseen until Form_Load() runs again.
    Form_Load();
    QDialog::showEvent(event);
}

void msgboxnew::Form_Load()
{
    Label1->setText(Line1);
    Label2->setText(Line2);
}

void msgboxnew::Command1_Click()
{
    close();
}

void msgboxnew::showResult(QWidget *parent, const QString &line1, const QString &line2)
{
    msgboxnew box(parent);
    box.Line1 = line1;
    box.Line2 = line2;
    execModal(box);
}

} // namespace velmora
