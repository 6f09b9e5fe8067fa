// The picture of the compare and restore window for docs/snapshot.md: a file saved from a
// readout, two of its settings changed since, opened beside it; saved as PNG.
// Usage: snapshot-screenshots OUTPUT_DIR
#include "snapshot/comparerestore.h"
#include "snapshot/snapshotfile.h"

#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace velmora;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshot-screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    DialogFixture<CompareRestore> f({5}, 1, QStringLiteral("5"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("readout-5.json"));
    QString reason;
    const std::optional<Snapshot> saved = readSnapshot(f.sim.link, "5", f.prompter);
    if (!saved || !writeSnapshotFile(path, *saved, &reason))
        return 1;
    f.readout(5)->setOffset(sim::Axis::X, 1.5);
    f.readout(5)->setInverted(sim::Axis::Y, true);
    f.readout(5)->setClock(QDateTime::currentDateTime().addSecs(-12));
    f.window.openFile(path);
    f.window.show();
    // Let the window manager map and paint it before it is grabbed.
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    const QString picture = out.filePath(QStringLiteral("snapshot-compare.png"));
    const bool ok = f.window.grab().save(picture);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(picture));
    return ok ? 0 : 1;
}
