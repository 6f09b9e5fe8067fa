#pragma once

// A text kept in its original words with its values already in (a verdict of the bus traffic,
// "short reply: 18 of 29 characters"), shown in the language chosen: the source it was made
// from is found by its fixed words, and its translation gets the same values.
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <vector>

namespace velmora {

class FormattedTranslation
{
public:
    // The sources (with %1, %2 where the values go) as the translation files hold them under
    // `context`; a longer source is tried before a shorter one.
    FormattedTranslation(const char *context, const QList<const char *> &sources);

    // The text in the language chosen; a text made from none of the sources stays as it is.
    QString shown(const QString &text) const;

private:
    struct Source
    {
        const char *source;
        QRegularExpression pattern;
        // The number of the placeholder each captured value fills, in the order captured.
        QList<int> placeholders;
    };
    const char *m_context;
    std::vector<Source> m_sources;
};

} // namespace velmora
