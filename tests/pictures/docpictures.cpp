// Pictures of the settings windows for the documentation: opens each window over the
// in-process simulated bus, for the instrument types whose rows differ, and saves it as PNG.
// Usage: settings-screenshots OUTPUT_DIR
#include "link/link.h"
#include "settings/form2.h"
#include "settings/form4.h"
#include "settings/form51.h"
#include "settings/form52.h"
#include "settings/form6.h"
#include "settings/msgboxnew.h"
#include "settings/settime.h"
#include "settings/setwire.h"

#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

using namespace velmora;

namespace {

bool save(QWidget &window, const QString &path)
{
    window.show();
    // Let the window manager map and paint it before it is grabbed.
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    window.close();
    return ok;
}

template <typename Window> bool shoot(const QString &path, int type)
{
    DialogFixture<Window> f({5}, type, QStringLiteral("5"));
    return save(f.window, path);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings-screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString edition = isUserEdition() ? QStringLiteral("user") : QStringLiteral("factory");
    bool ok = shoot<Form2>(out.filePath("settings-form2.png"), 1);
    ok &= shoot<SetWire>(out.filePath("settings-setwire-" + edition + ".png"), 1);
    for (int type : {1, 3, 4}) {
        const QString suffix = QStringLiteral("-type%1.png").arg(type);
        ok &= shoot<Form51>(out.filePath("settings-form51" + suffix), type);
        ok &= shoot<Form52>(out.filePath("settings-form52" + suffix), type);
        ok &= shoot<Form4>(out.filePath("settings-form4" + suffix), type);
    }
    ok &= shoot<SetTime>(out.filePath("settings-settime.png"), 1);
    ok &= shoot<Form6>(out.filePath("settings-form6.png"), 1);
    msgboxnew box;
    box.Line1 = QStringLiteral("The reference of X-Direction is +1.50000!");
    box.Line2 = QStringLiteral("The current value without reference is 10!");
    ok &= save(box, out.filePath("settings-msgboxnew.png"));
    return ok ? 0 : 1;
}
