// Charts to PNG, JPEG and PDF files.
#include "pictures/chartpicture.h"

#include "link/regularfile.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QImageWriter>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace velmora {

namespace {

// Renders a chart, with an optional note in its top left corner, to a PNG, JPEG or PDF file.
// writeChartPicture opens a QSaveFile, lets writePdf or writeImage write into it, and commits only
// when neither the writer nor the file reports an error. It returns an empty string on success and
// the reason otherwise.
constexpr int kJpegQuality = 90;
constexpr double kNotePoints = 7;

void drawNote(QPainter &painter, const QRect &area, const QFont &chartFont, const QString &note)
{
    if (note.isEmpty())
        return;
    QFont small = chartFont;
    small.setPointSizeF(kNotePoints);
    painter.setFont(small);
    painter.setPen(QColor(64, 64, 64));
    painter.drawText(area.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, note);
}

QString reasonOf(const QSaveFile &file, const QString &writerReason)
{
    // The file's own error comes first, as it tells more about the cause than the writer's general
    // message.
    return file.error() != QFileDevice::NoError ? file.errorString() : writerReason;
}

// A page the chart's size, drawn in the chart's own pixels, so lines and type keep the sizes
// they have on screen.
bool writePdf(QCustomPlot &chart, QSaveFile &file, const QSize &size, const QString &note)
{
    QPdfWriter writer(&file);
    const int dpi = chart.logicalDpiX() > 0 ? chart.logicalDpiX() : 96;
    writer.setResolution(dpi);
    writer.setPageMargins(QMarginsF());
    // Converts pixels to points of 1/72 inch: 960 pixels at 96 dpi make 720 points, which the
    // writer's resolution turns back into 960 units. ExactMatch keeps the page from snapping to a
    // standard size close by.
    writer.setPageSize(
        QPageSize(QSizeF(size) * 72.0 / dpi, QPageSize::Point, QString(), QPageSize::ExactMatch));
    QCPPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    chart.toPainter(&painter, size.width(), size.height());
    drawNote(painter, QRect(QPoint(), size), chart.font(), note);
    // Ending the painter finishes the document, so its result decides success too.
    return painter.end();
}

bool writeImage(QCustomPlot &chart, QSaveFile &file, const QSize &size, const QString &note,
                bool png, QString *reason)
{
    QImage picture = chart.toPixmap(size.width(), size.height()).toImage();
    {
        // The inner block ends this painter before the picture is encoded.
        QPainter painter(&picture);
        drawNote(painter, picture.rect(), chart.font(), note);
    }
    QImageWriter writer(&file, png ? "png" : "jpg");
    if (!png)
        writer.setQuality(kJpegQuality);
    if (writer.write(picture))
        return true;
    *reason = writer.errorString();
    return false;
}

} // namespace

PictureFormat pictureFormatFor(const QString &path, bool pdfOffered)
{
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return PictureFormat::Png;
    if (pdfOffered && path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return PictureFormat::Pdf;
    // Any other ending gives JPEG, including ".pdf" when PDF is not offered.
    return PictureFormat::Jpeg;
}

void useFileNumbers(QCustomPlot &chart)
{
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    chart.setLocale(numbers);
}

QString writeChartPicture(QCustomPlot &chart, const QString &path, PictureFormat format,
                          const QString &note, QSize size)
{
    if (size.isEmpty())
        size = chart.size();
    // The new picture takes the old file's place by its name: a device, a FIFO or a socket
    // there is refused, never replaced.
    if (const QString problem = writableTargetProblem(path); !problem.isEmpty())
        return problem;
    // Written beside the old file and put in its place only when complete, so a failed write
    // never leaves a picture that looks saved.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString reason =
        QCoreApplication::translate("ChartPicture", "the picture could not be written");
    const bool written =
        format == PictureFormat::Pdf
            ? writePdf(chart, file, size, note)
            : writeImage(chart, file, size, note, format == PictureFormat::Png, &reason);
    if (!written || file.error() != QFileDevice::NoError) {
        const QString why = reasonOf(file, reason);
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace velmora
