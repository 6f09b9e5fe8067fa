#pragma once

// The download of a readout's stored records into a new file: the counter query, the file
// question, one fetch per record, each record on disk as it arrives, and the progress text.
// No widgets: the window and velmora-cli share it.
#include "link/filequestion.h"
#include "link/instrument.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace velmora {

class Link;
class Prompter;
namespace commands {
struct RecordReply;
}

// As it stands; shown translated (context "RecordDownload").
inline const QString kNoDataText = QStringLiteral(QT_TRANSLATE_NOOP("RecordDownload", "No Data"));

// The counters of the readout's record ring, as the counter query reports them.
struct RecordCounters
{
    int ringSize = 0;
    int first = 0;
    int end = 0;
};
// The counters in a reply to the counter query; what did not arrive reads 0.
RecordCounters countersFromReply(const QString &reply);

// "Total 5 records. 2 records have been received."
QString downloadProgressText(int total, int received);
// The label's text after Cancel: the progress text and that the download was stopped.
QString downloadStoppedText(int total, int received);
// Time left, from the time the records so far took ("2:27 left"); "" before the first.
QString remainingTimeText(qint64 elapsedMs, int received, int total);

struct DownloadProgress
{
    int total = 0;
    int received = 0;
    // What the window's progress label shows.
    QString labelText;
    // Time since the first fetch went out.
    qint64 elapsedMs = 0;
};

struct DownloadHooks
{
    // The new file; an empty path when the technician cancels.
    std::function<ChosenFile()> fileName;
    // Called after each stored record, and once when a download is stopped.
    std::function<void(const DownloadProgress &)> progress;
    // Asked after each stored record: true stops before the next fetch.
    std::function<bool()> stopRequested;
    // Where the records go instead of a file (the station collector's database): told of each
    // record as the readout sent it, and true once it is stored; false stops the download as a
    // file that cannot be written does, with the reason given. When set, no file is asked for.
    std::function<bool(const commands::RecordReply &record, QString *reason)> record;
};

enum class DownloadOutcome {
    PortClosed,    // "CommPort not Opened"
    AddressError,  // "Address Error": nothing sent
    BadCounters,   // "Comm Error" and the counters: they cannot describe a ring
    NoData,        // "No Data"
    NoFile,        // the file question cancelled, or the overwrite question answered No
    FileError,     // the file could not be replaced, created or written (message names it)
    RecordMissing, // "<n> records have been received, Comm Error"
    BadRecord,     // a record whose date or time is not one (message names its slot)
    Stopped,       // Cancel pressed: every record received is in the file
    Done           // every record is in the file
};

struct DownloadResult
{
    DownloadOutcome outcome = DownloadOutcome::PortClosed;
    int total = 0;
    int received = 0;
    // The file written, "" when none was made or a write to it failed (the message of the
    // failure names it).
    QString path;
    // What the progress label shows at the end ("" when no record was fetched).
    QString labelText;
};

// The message after the window was closed during a download: how many records the file
// kept ("Download cancelled as the window closed: 3 of 30 records are kept in FILE."); ""
// when no file holds them (a failure has said why already).
QString downloadClosedText(const DownloadResult &result);

// The two variants: x and y per record, or x, y, z1 and z2 for the three-direction instrument.
DownloadResult DownloadRecordsXY(Link &link, const QString &addressText, Prompter &prompter,
                                 const DownloadHooks &hooks);
DownloadResult DownloadRecordsXYZ(Link &link, const QString &addressText, Prompter &prompter,
                                  const DownloadHooks &hooks);
// The variant of the instrument type.
DownloadResult downloadRecords(Link &link, const Instrument &instrument, const QString &addressText,
                               Prompter &prompter, const DownloadHooks &hooks);

} // namespace velmora
