#pragma once

// The one way velmora-cli refuses a malformed command line: status 2, nothing on standard output
// and its usage on standard error. The cli tests' tables of refused arguments check each row so.
#include "clirun.h"

#include <QByteArray>
#include <QtTest>

// Empty when `outcome` is a usage error; otherwise what differs, for the failure message.
inline QByteArray notAUsageError(const CliOutcome &outcome)
{
    if (outcome.exitCode != 2)
        return "exit status " + QByteArray::number(outcome.exitCode) +
               ", not 2; standard error: " + outcome.err.toUtf8();
    if (!outcome.out.isEmpty())
        return "standard output is not empty: " + outcome.out.toUtf8();
    if (!outcome.err.contains(QStringLiteral("usage: velmora-cli")))
        return "no usage on standard error: " + outcome.err.toUtf8();
    return {};
}

#define VERIFY_USAGE_ERROR(outcome)                                                                \
    do {                                                                                           \
        const QByteArray whyNot = notAUsageError(outcome);                                         \
        QVERIFY2(whyNot.isEmpty(), whyNot.constData());                                            \
    } while (false)
