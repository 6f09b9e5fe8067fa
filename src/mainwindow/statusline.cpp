// The texts of the main window's status line.
#include "mainwindow/statusline.h"

#include "link/filequestion.h"
#include "windowkit/writtenfileline.h"

#include <QFrame>
#include <QLabel>
#include <QStatusBar>
#include <QStringList>

namespace velmora {

namespace {

// Builds the status line as one label of joined texts, with a separate line beside it for the last
// file written. show keeps a copy of the facts it is given, and retranslate runs show on that
// copy, so a language change needs no new facts from the caller. showWritten works apart from
// those facts and brings up the dividing rule with the first file.
QString readingsText(StatusFacts::Readings readings)
{
    switch (readings) {
    case StatusFacts::Readings::Running:
        return StatusLine::tr("Readings running");
    case StatusFacts::Readings::Paused:
        return StatusLine::tr("Readings paused while a window is open");
    case StatusFacts::Readings::Stopped:
        break;
    }
    return StatusLine::tr("Readings stopped");
}

} // namespace

StatusLine::StatusLine(QStatusBar &bar)
    : m_label(new QLabel(&bar)), m_written(new WrittenFileLine(&bar)),
      m_writtenRule(new QFrame(&bar))
{
    m_label->setObjectName(QStringLiteral("StatusLine"));
    m_writtenRule->setFrameShape(QFrame::VLine);
    m_writtenRule->setFrameShadow(QFrame::Sunken);
    m_writtenRule->hide();
    bar.addWidget(m_label);
    bar.addWidget(m_writtenRule);
    // The stretch of 1 gives this line the width the label leaves over.
    bar.addWidget(m_written, 1);
    bar.setSizeGripEnabled(false);
}

void StatusLine::show(const StatusFacts &facts)
{
    m_facts = facts;
    const QString parts[] = {
        tr("Port: %1 %2")
            .arg(facts.port.isEmpty() ? QStringLiteral("-") : facts.port,
                 facts.portOpen ? tr("open") : tr("closed")),
        tr("Address: %1").arg(facts.address),
        tr("Type %1").arg(facts.instrumentType),
        readingsText(facts.readings),
        !facts.logPath.isEmpty() ? tr("Log: %1").arg(fullPathText(facts.logPath)) : tr("Log: off"),
    };
    // With port COM3 open, address 5, type 1, readings running and no log this gives "Port: COM3
    // open   |   Address: 5   |   Type 1   |   Readings running   |   Log: off".
    const QStringList texts(std::begin(parts), std::end(parts));
    m_label->setText(texts.join(QStringLiteral("   |   ")));
}

void StatusLine::retranslate()
{
    show(m_facts);
}

void StatusLine::showWritten(const QString &path)
{
    if (path.isEmpty())
        return;
    // The line shows what room the window leaves; its tip the whole of it.
    m_written->showPathAsTip();
    m_written->showFile(path);
    m_writtenRule->show();
}

} // namespace velmora
