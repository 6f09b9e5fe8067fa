#pragma once

// What the line showed about the last text sent, as the failure that follows it explains it:
// a disturbed echo, or a reply where the echo was due, replaces the failure's own text (the
// reply was never the fault), an echo that nobody takes off adds the way to take it off.
#include "link/translated.h"
#include <QString>

namespace velmora {

class Link;

// The setting that has the link take the echo off.
inline const QString kEchoSettingText =
    QStringLiteral(QT_TRANSLATE_NOOP("LineNote", "The converter echoes what it sends"));
// In the language chosen.
inline QString echoSettingText()
{
    return translated("LineNote", kEchoSettingText);
}
inline const QString kLineDisturbedText = QStringLiteral(QT_TRANSLATE_NOOP(
    "LineNote", "The line was disturbed while sending: a character came back different."));
// In the language chosen.
inline QString lineDisturbedText()
{
    return translated("LineNote", kLineDisturbedText);
}
inline const QString kNoEchoText = QStringLiteral(QT_TRANSLATE_NOOP(
    "LineNote",
    "No echo came back: the converter does not echo; turn off 'The converter echoes what it "
    "sends'"));
// In the language chosen.
inline QString noEchoText()
{
    return translated("LineNote", kNoEchoText);
}
inline const QString kEchoSeenText = QStringLiteral(QT_TRANSLATE_NOOP(
    "LineNote",
    "The converter echoes what is sent: turn on 'The converter echoes what it sends'."));
// In the language chosen.
inline QString echoSeenText()
{
    return translated("LineNote", kEchoSeenText);
}

// The failure text as the line explains it; the text itself when the line showed nothing.
QString withLineNote(const Link &link, const QString &failure);

// Whether the line showed something about the last text sent.
bool hasLineNote(const Link &link);

} // namespace velmora
