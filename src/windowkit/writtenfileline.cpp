// The written file's line.
#include "windowkit/writtenfileline.h"

#include "link/filequestion.h"

#include <QEvent>
#include <QPalette>

namespace velmora {

WrittenFileLine::WrittenFileLine(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("WrittenFile"));
    setReadOnly(true);
    setFrame(false);
    QPalette shade = palette();
    // Base is the background of a line edit; transparent lets the window's own colour show
    // through.
    shade.setColor(QPalette::Base, Qt::transparent);
    setPalette(shade);
    // Keeps the line out of the Tab order, while a click still gives it focus for selecting and
    // copying.
    setFocusPolicy(Qt::ClickFocus);
    retranslate();
    hide();
}

void WrittenFileLine::retranslate()
{
    setToolTip(m_pathAsTip && !text().isEmpty() ? text() : tr("The file this window wrote last"));
}

void WrittenFileLine::showPathAsTip()
{
    // Only sets the flag: the tip itself changes at the next showFile or language change.
    m_pathAsTip = true;
}

void WrittenFileLine::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLineEdit::changeEvent(event);
}

void WrittenFileLine::showFile(const QString &path)
{
    if (path.isEmpty())
        return;
    setText(wroteFileText(path));
    // setText leaves the cursor at the end, which would scroll a long path's start out of view.
    setCursorPosition(0);
    if (m_pathAsTip)
        setToolTip(text());
    show();
}

} // namespace velmora
