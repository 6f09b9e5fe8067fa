// Finding the source of a text made with its values, and translating it with them.
#include "ops/formattedtranslation.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

// Turns each source into an anchored pattern: the fixed words are escaped and each placeholder
// becomes a capture. Both the context and the sources are kept as pointers, so the strings must
// outlive this object.
FormattedTranslation::FormattedTranslation(const char *context, const QList<const char *> &sources)
    : m_context(context)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    QList<const char *> longestFirst = sources;
    // shown() takes the first pattern that matches, so a short, general source must not come
    // before a more specific one. Sources of equal length keep the order given.
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const char *a, const char *b) { return qstrlen(a) > qstrlen(b); });
    for (const char *source : longestFirst) {
        const QString text = QString::fromUtf8(source);
        QString pattern = QStringLiteral("^");
        QList<int> placeholders;
        qsizetype from = 0;
        for (const QRegularExpressionMatch &m : placeholder.globalMatch(text)) {
            // In "short reply: %1 of %2 characters" the first match spans 13 to 15: the 13
            // characters before it are escaped, and the next piece, " of ", starts at 15.
            pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from)) +
                       QStringLiteral("(.*?)");
            placeholders.append(m.captured(1).toInt());
            from = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(from)) + QStringLiteral("$");
        m_sources.push_back(
            {source, QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption),
             placeholders});
    }
}

QString FormattedTranslation::shown(const QString &text) const
{
    for (const Source &source : m_sources) {
        const QRegularExpressionMatch match = source.pattern.match(text);
        if (!match.hasMatch())
            continue;
        // The values in the order of their placeholders' numbers, given at once so that a value
        // holding "%1" stays as it is.
        QList<std::pair<int, QString>> values;
        // Capture 0 is the whole text, so the value of placeholder i is capture i + 1.
        for (int i = 0; i < source.placeholders.size(); ++i)
            values.append({source.placeholders.at(i), match.captured(i + 1)});
        // arg() fills the lowest number first. For "%2 of %1" and the text "18 of 29", the
        // captures 18 and 29 are reordered to 29, 18, so %1 gets 29 again.
        std::sort(values.begin(), values.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        // Looked up on each call, so a language applied later takes effect without rebuilding the
        // patterns.
        const QString translation = QCoreApplication::translate(m_context, source.source);
        switch (values.size()) {
        case 0:
            return translation;
        case 1:
            return translation.arg(values.at(0).second);
        case 2:
            return translation.arg(values.at(0).second, values.at(1).second);
        default:
            return translation.arg(values.at(0).second, values.at(1).second, values.at(2).second);
        }
    }
    return text;
}

} // namespace velmora
