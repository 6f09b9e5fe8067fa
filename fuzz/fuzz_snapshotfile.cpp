// The settings file reader on any text: it never fails other than by refusing, with a reason;
// a file it takes holds only entries of its type with values their set operations take, and
// a file of the latest format written out again reads back the same (and is then written
// byte for byte as before). The first byte picks the reply escape instead: its
// text is printable ASCII and its reverse gives the reply back.
#include "fuzzcheck.h"
#include "link/printable.h"
#include "snapshot/snapshotfile.h"

using namespace velmora;

namespace {

bool printable(const QString &text)
{
    return printableReplyText(text) == text;
}

void checkEscape(const QString &reply)
{
    const QString escaped = escapedReplyText(reply);
    FUZZ_CHECK(printable(escaped), reply);
    FUZZ_CHECK(unescapedReplyText(escaped) == std::optional<QString>(reply), reply);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] == 'E') {
        checkEscape(fuzzText(data + 1, size - 1));
        return 0;
    }
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    const SnapshotLoad load = parseSnapshot(json);
    if (!load.snapshot) {
        FUZZ_CHECK(!load.problem.isEmpty(), QString::fromLatin1(json));
        return 0;
    }
    const Snapshot &snapshot = *load.snapshot;
    const Instrument instrument{snapshot.instrumentType};
    FUZZ_CHECK(snapshot.instrumentType >= 1 && snapshot.instrumentType <= 4,
               QString::number(snapshot.instrumentType));
    for (const SnapshotEntry &entry : snapshot.entries) {
        FUZZ_CHECK(typeHas(instrument, entry.id), settingInfo(entry.id).name);
        if (!entry.failed)
            FUZZ_CHECK(!refusedValue(entry.id, entry.value), entry.value);
    }
    // A file of the first format is read, never written again as it was.
    if (snapshot.formatVersion != Snapshot::kFormatVersion)
        return 0;
    const QByteArray written = snapshotJson(snapshot);
    const SnapshotLoad again = parseSnapshot(written);
    FUZZ_CHECK(again.snapshot, again.problem);
    FUZZ_CHECK(again.snapshot->entries.size() == snapshot.entries.size(), QString());
    for (qsizetype i = 0; i < snapshot.entries.size(); ++i) {
        const SnapshotEntry &a = snapshot.entries.at(i);
        const SnapshotEntry &b = again.snapshot->entries.at(i);
        FUZZ_CHECK(a.id == b.id && a.value == b.value && a.failed == b.failed &&
                       a.message == b.message && a.autoReading == b.autoReading,
                   settingInfo(a.id).name);
    }
    FUZZ_CHECK(snapshotJson(*again.snapshot) == written, QString::fromUtf8(written));
    return 0;
}
