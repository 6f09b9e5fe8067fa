#pragma once

// A recording prompter that notes what a window's box holds at the moment a message or result
// box is shown (both are modal, so that is what the technician sees beside it).
#include "recordingprompter.h"

#include <QLineEdit>
#include <QPointer>

struct BoxWatcher : RecordingPrompter
{
    using RecordingPrompter::RecordingPrompter;

    void message(const QString &text, const QString &title = velmora::kAppTitle) override
    {
        note();
        RecordingPrompter::message(text, title);
    }
    void result(const QString &line1, const QString &line2) override
    {
        note();
        RecordingPrompter::result(line1, line2);
    }
    void note() { seen << (box ? box->text() : QStringLiteral("<no box>")); }

    QPointer<QLineEdit> box;
    // The box's text at each message and result box, in order.
    QStringList seen;
};
