// The result box.
#include "settings/msgboxnew.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

// Shows two lines of text in a modal box with an OK button. showResult makes the box, stores the
// lines and runs it; the labels receive them in showEvent, so the lines must be set before the box
// is shown.
msgboxnew::msgboxnew(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("msgboxnew"));
    setWindowTitle(QStringLiteral("Set Result"));
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    // Keeps the box at the size its labels need, also when their texts arrive after construction.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &msgboxnew::Command1_Click);
}

void msgboxnew::showEvent(QShowEvent *event)
{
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
    // Blocks until the box is closed, so the local object lives as long as it is on screen.
    box.exec();
}

} // namespace velmora
