// The written file's line.
#include "windowkit/writtenfileline.h"

#include "link/filequestion.h"

#include <QPalette>

namespace velmora {

WrittenFileLine::WrittenFileLine(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("WrittenFile"));
    setReadOnly(true);
    setFrame(false);
    QPalette shade = palette();
    shade.setColor(QPalette::Base, Qt::transparent);
    setPalette(shade);
    // Tab passes over the line, but a click still lets the user select and copy the path.
    setFocusPolicy(Qt::ClickFocus);
    setToolTip(QStringLiteral("The file this window wrote last"));
    hide();
}

void WrittenFileLine::showFile(const QString &path)
{
    // An empty path leaves the line as it was, still naming the last file written.
    if (path.isEmpty())
        return;
    setText(wroteFileText(path));
    // setText() leaves the cursor at the end, which would scroll a long text to its tail.
    setCursorPosition(0);
    show();
}

} // namespace velmora
