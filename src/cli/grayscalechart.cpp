// velmora-grayscale-chart: draws the grayscale chart of velmora-cli's "gray --graph" off
// screen. Arguments: instrument type, direction, picture file; standard input: the pixel
// lines "number value" as "gray" prints them. Exit 0 when the picture is written, else 1
// with the reason alone on standard output (standard error may carry the toolkit's notes).
#include "grayscale/grayplot.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // It never shows a window, so it needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 4) {
        err << "usage: velmora-grayscale-chart TYPE DIRECTION FILE < pixel lines\n";
        return 2;
    }
    QTextStream in(stdin);
    QVector<qint16> pixels;
    QString number;
    int value = 0;
    while (!in.atEnd()) {
        in >> number >> value;
        if (in.status() != QTextStream::Ok)
            break;
        pixels.append(static_cast<qint16>(value));
    }
    velmora::GrayData data;
    data.store(pixels);

    // The size the window's chart has when the window opens.
    velmora::GrayPlot plot;
    plot.resize(900, 540);
    plot.draw(data, args.at(2), args.at(1).toInt());
    plot.setHeader(velmora::grayChartTitle(args.at(2)));
    const QString reason = plot.savePicture(args.at(3));
    if (!reason.isEmpty()) {
        QTextStream(stdout) << reason << '\n';
        return 1;
    }
    return 0;
}
