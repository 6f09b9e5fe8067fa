// The help window: the help file in a read-only box and the button that closes it.
#include "mainwindow/form3.h"

#include "ops/helptext.h"
#include "ops/messagetext.h"
#include "pictures/twips.h"
#include "windowkit/tooltips.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace velmora {

namespace {

constexpr int kInnerWidth = 8850;
constexpr int kInnerHeight = 6510;
constexpr int kMargin = 180;
constexpr int kButtonWidth = 1545;
constexpr int kButtonHeight = 420;

} // namespace

Form3::Form3(QWidget *parent, const QString &helpPath)
    : QDialog(parent), m_helpPath(helpPath.isEmpty() ? helpFilePath() : helpPath)
{
    setObjectName(QStringLiteral("Form3"));
    setFont(designFont(QStringLiteral("Times New Roman"), 9));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(designFont(QStringLiteral("Times New Roman"), 12));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(designFont(QStringLiteral("Times New Roman"), 14.25));
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    retranslate();

    const Twips twips(this);
    Command1->resize(twips.x(kButtonWidth), twips.y(kButtonHeight));
    resize(twips.x(kInnerWidth), twips.y(kInnerHeight));
    // The first resize event comes only when the window is shown; the text is there before.
    Form_Resize();
}

void Form3::retranslate()
{
    setWindowTitle(tr("Help"));
    Command1->setText(tr("Quit"));
    giveTooltips(this, {
                           {"Text1", tr("How to use this program")},
                           {"Command1", tr("Close the help")},
                       });
}

void Form3::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void Form3::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void Form3::Form_Resize()
{
    const Twips twips(this);
    // Below the size the margins need, the box and the button shrink to nothing and stay put
    // rather than taking a negative size.
    Text1->setGeometry(twips.x(kMargin), twips.y(kMargin), qMax(0, width() - twips.x(2 * kMargin)),
                       qMax(0, height() - twips.y(1000)));
    Command1->move(qMax(0, (width() - Command1->width()) / 2),
                   Text1->y() + Text1->height() + twips.y(kMargin));

    // The file is read afresh on every resize, so an edited help file shows without a restart.
    Text1->setPlainText(terminalLines(loadHelpText(m_helpPath)));
    Text1->verticalScrollBar()->setValue(0);
}

void Form3::Command1_Click()
{
    close();
}

} // namespace velmora
