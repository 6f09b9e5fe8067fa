// The progress line of a long command.
#include "cli/progressline.h"

#include "autoread/recorddownload.h"

#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace velmora::cli {

// On a terminal show() rewrites one line, remembering its width and that it is open until end()
// closes it; elsewhere it appends whole lines and remembers the last tenth written.
bool standardErrorIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

QString ProgressLine::rateText(int done, int total, qint64 elapsedMs)
{
    // Keeps the division below from a zero time; 250 items in 20000 ms give 12.5 records/s.
    if (done <= 0 || elapsedMs <= 0)
        return QString();
    const double perSecond = done * 1000.0 / double(elapsedMs);
    QString text = QStringLiteral("%1 records/s").arg(perSecond, 0, 'f', 1);
    const QString left = remainingTimeText(elapsedMs, done, total);
    if (!left.isEmpty() && done < total)
        text += QStringLiteral(", ") + left;
    return text;
}

void ProgressLine::show(const QString &text, int done, int total, qint64 elapsedMs, bool last)
{
    if (!m_terminal) {
        // 45 of 200 is tenth 2, skipped if 2 was already written; 64 bits keep the product from
        // overflowing.
        const int tenth = total > 0 ? int(qint64(done) * 10 / total) : 0;
        if (!last && done < total && tenth <= m_tenth)
            return;
        m_tenth = tenth;
        m_err << text << '\n';
        m_err.flush();
        return;
    }
    QString line = text;
    const QString rate = rateText(done, total, elapsedMs);
    if (!rate.isEmpty())
        line += QStringLiteral("  ") + rate;
    // Blanks over what a longer line before left standing.
    const qsizetype width = line.size();
    if (width < m_shownWidth)
        line += QString(m_shownWidth - width, QLatin1Char(' '));
    // Kept without the blanks: 34 characters after 40 get 6 blanks, and the next line is measured
    // against 34.
    m_shownWidth = width;
    m_err << '\r' << line;
    m_open = true;
    if (last)
        end();
    m_err.flush();
}

void ProgressLine::end()
{
    // Repeated calls, the destructor's included, add no empty line.
    if (!m_open)
        return;
    m_err << '\n';
    m_err.flush();
    m_open = false;
    m_shownWidth = 0;
}

} // namespace velmora::cli
