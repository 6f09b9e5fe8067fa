// Fetching the stored records of a readout's ring, one frame per record, into a new file.
#include "autoread/recorddownload.h"

#include "autoread/recordfile.h"
#include "link/link.h"
#include "link/numbers.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "ops/filereplace.h"
#include "ops/messagetext.h"
#include "ops/portcheck.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTime>

#include <memory>

namespace velmora {

namespace {

// A four-character counter field as a whole number; missing characters read 0. Held within
// what four digits write (-999..9999): a garbled field such as "1e20" must not overflow the int.
int counterValue(const QString &field)
{
    const double value = roundHalfEven(leadingNumber(field));
    return value < -999 ? -999 : value > 9999 ? 9999 : static_cast<int>(value);
}

QString slotText(int slot)
{
    return QStringLiteral("%1").arg(slot, 4, 10, QLatin1Char('0'));
}

QString receivedText(int received)
{
    return QCoreApplication::translate("RecordDownload", "%1 records have been received.")
        .arg(received);
}

// `doing` names the failed step and the file as %1 ("Cannot write %1").
QString fileErrorText(const QString &doing, const QString &path, const QString &reason,
                      int received)
{
    QStringList lines{doing.arg(printableFileText(path)), reason};
    if (received >= 0)
        lines << receivedText(received);
    return joinLines(lines);
}

// Why counters are no ring, with the three fields as they came.
QString refusedCountersText(const QString &reply, const RecordCounters &counters)
{
    const char *const reason =
        counters.ringSize == 0  ? QT_TRANSLATE_NOOP("RecordDownload", "the ring size is 0")
        : counters.ringSize < 0 ? QT_TRANSLATE_NOOP("RecordDownload", "the ring size is negative")
        : counters.first < 0 ? QT_TRANSLATE_NOOP("RecordDownload", "the first counter is negative")
                             : QT_TRANSLATE_NOOP("RecordDownload", "the end counter is negative");
    return QCoreApplication::translate("RecordDownload",
                                       "Record counters received: ring size \"%1\", first "
                                       "\"%2\", end \"%3\" (refused: %4).")
        .arg(printableReplyText(commands::readRecordCounters(reply).ringSize),
             printableReplyText(commands::readRecordCounters(reply).first),
             printableReplyText(commands::readRecordCounters(reply).end),
             QCoreApplication::translate("RecordDownload", reason));
}

DownloadResult download(Link &link, const QString &addressText, Prompter &prompter,
                        const DownloadHooks &hooks, bool withZ)
{
    DownloadResult result;
    if (!requireOpenPort(link, prompter)) {
        result.outcome = DownloadOutcome::PortClosed;
        return result;
    }
    if (!requireAddress(addressText, prompter)) {
        result.outcome = DownloadOutcome::AddressError;
        return result;
    }

    const Exchange query = runFrame(link, addressText, commands::queryRecordCounters());
    requireReply(query, prompter);
    const RecordCounters counters = countersFromReply(query.reply);
    if (counters.end == counters.first) {
        prompter.message(translated("RecordDownload", kNoDataText));
        result.outcome = DownloadOutcome::NoData;
        return result;
    }
    // The slot is the counter modulo the ring size: without a ring (or with counters no ring
    // has) nothing can be fetched.
    if (counters.ringSize <= 0 || counters.first < 0 || counters.end < 0) {
        if (query.replied())
            prompter.message(
                joinLines({commErrorText(), refusedCountersText(query.reply, counters)}));
        result.outcome = DownloadOutcome::BadCounters;
        return result;
    }
    // A ring that wrapped is taken as full.
    const int end =
        counters.end < counters.first ? counters.first + counters.ringSize : counters.end;
    result.total = end - counters.first;

    std::unique_ptr<RecordFile> file;
    QString path;
    if (!hooks.record) {
        const ChosenFile chosen = hooks.fileName ? hooks.fileName() : ChosenFile();
        path = chosen.path;
        if (path.isEmpty() || !replaceExistingFile(chosen, prompter)) {
            // A file that could not be deleted was named in a message already.
            result.outcome = DownloadOutcome::NoFile;
            return result;
        }
        file = makeRecordFile(path);
        if (!file->create(path, withZ)) {
            prompter.message(
                fileErrorText(QCoreApplication::translate("RecordDownload", "Cannot create %1"),
                              path, file->reason(), -1));
            result.outcome = DownloadOutcome::FileError;
            return result;
        }
        result.path = path;
    }

    QElapsedTimer clock;
    clock.start();
    const auto report = [&](const QString &text) {
        result.labelText = text;
        if (hooks.progress)
            hooks.progress({result.total, result.received, text, clock.elapsed()});
    };
    result.outcome = DownloadOutcome::Done;
    for (int counter = counters.first; counter < end; ++counter) {
        // One yield per record, so the window repaints; user input stays held back (only a
        // Cancel that reaches the download sets its stop request).
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (hooks.stopRequested && hooks.stopRequested()) {
            report(downloadStoppedText(result.total, result.received));
            result.outcome = DownloadOutcome::Stopped;
            break;
        }
        const int slot = counter % counters.ringSize;
        const SettingFrame frame = commands::fetchRecord(slot, withZ);
        Exchange fetch = runFrame(link, addressText, frame);
        // The first record tells whether the readout is of the type chosen, before anything is
        // stored: a three-direction readout answers a frame for X and Y alone with 57
        // characters, of which the frame takes 41 that do not end the line.
        if (counter == counters.first)
            replyEndsAtItsLength(link, frame, fetch);
        if (!fetch.replied()) {
            QStringList lines{QCoreApplication::translate("RecordDownload",
                                                          "%1 records have been received, "
                                                          "Comm Error")
                                  .arg(result.received)};
            if (!fetch.typeHint.isEmpty())
                lines << fetch.typeHint;
            prompter.message(joinLines(lines));
            result.outcome = DownloadOutcome::RecordMissing;
            break;
        }
        // Storing the record and showing the progress run inside the next frame's lead-in.
        link.startLeadIn();
        const commands::RecordReply record = commands::readRecord(fetch.reply, withZ);
        if (!record.time.isValid()) {
            prompter.message(joinLines(
                {QCoreApplication::translate(
                     "RecordDownload", "The record in slot %1 has no valid date and time (\"%2\").")
                     .arg(slotText(slot), printableReplyText(record.timeField)),
                 receivedText(result.received)}));
            result.outcome = DownloadOutcome::BadRecord;
            break;
        }
        // On disk before the next frame goes out, so a fault on the line or a crash in the
        // next exchange keeps every record received.
        if (hooks.record) {
            QString reason;
            if (!hooks.record(record, &reason)) {
                prompter.message(joinLines({reason, receivedText(result.received)}));
                result.outcome = DownloadOutcome::FileError;
                break;
            }
        } else {
            QList<float> values;
            for (const QString &field : record.values)
                values << static_cast<float>(leadingNumber(field));
            if (!file->add(record.time, values)) {
                prompter.message(
                    fileErrorText(QCoreApplication::translate("RecordDownload", "Cannot write %1"),
                                  path, file->reason(), result.received));
                result.outcome = DownloadOutcome::FileError;
                // The file keeps the records stored before, but it is not the download written
                // whole: it is not named as written.
                result.path.clear();
                break;
            }
        }
        ++result.received;
        report(downloadProgressText(result.total, result.received));
    }
    if (file)
        file->close();
    return result;
}

} // namespace

RecordCounters countersFromReply(const QString &reply)
{
    const commands::RecordCountersReply fields = commands::readRecordCounters(reply);
    return {counterValue(fields.ringSize), counterValue(fields.first), counterValue(fields.end)};
}

QString downloadProgressText(int total, int received)
{
    return QCoreApplication::translate("RecordDownload",
                                       "Total %1 records. %2 records have been received.")
        .arg(total)
        .arg(received);
}

QString downloadStoppedText(int total, int received)
{
    return QCoreApplication::translate("RecordDownload", "%1 Download cancelled.")
        .arg(downloadProgressText(total, received));
}

QString downloadClosedText(const DownloadResult &result)
{
    if (result.path.isEmpty())
        return QString();
    return QCoreApplication::translate("RecordDownload",
                                       "Download cancelled as the window closed: %1 of %2 "
                                       "records are kept in %3.")
        .arg(result.received)
        .arg(result.total)
        .arg(fullPathText(result.path));
}

QString remainingTimeText(qint64 elapsedMs, int received, int total)
{
    if (received <= 0 || elapsedMs < 0 || total < received)
        return QString();
    const qint64 leftMs = elapsedMs * (total - received) / received;
    const qint64 seconds = (leftMs + 999) / 1000;
    return QCoreApplication::translate("RecordDownload", "%1:%2 left")
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

DownloadResult DownloadRecordsXY(Link &link, const QString &addressText, Prompter &prompter,
                                 const DownloadHooks &hooks)
{
    return download(link, addressText, prompter, hooks, false);
}

DownloadResult DownloadRecordsXYZ(Link &link, const QString &addressText, Prompter &prompter,
                                  const DownloadHooks &hooks)
{
    return download(link, addressText, prompter, hooks, true);
}

DownloadResult downloadRecords(Link &link, const Instrument &instrument, const QString &addressText,
                               Prompter &prompter, const DownloadHooks &hooks)
{
    return instrument.hasZ() ? DownloadRecordsXYZ(link, addressText, prompter, hooks)
                             : DownloadRecordsXY(link, addressText, prompter, hooks);
}

} // namespace velmora
