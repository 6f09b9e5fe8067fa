#pragma once

// What the committed translation files (translations/velmora_<language>.ts) say, for the tests
// that expect a text as a language shows it.
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <optional>

// The whole text of the element the reader stands at: a character that XML cannot carry (a
// carriage return) stands in a Linguist file as <byte value="xd"/>.
inline QString linguistElementText(QXmlStreamReader &xml)
{
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            if (xml.name() == QLatin1String("byte")) {
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                text += QChar(value.startsWith(QLatin1Char('x')) ? value.mid(1).toInt(nullptr, 16)
                                                                 : value.toInt());
            }
            break;
        case QXmlStreamReader::EndElement:
            if (xml.name() != QLatin1String("byte"))
                return text;
            break;
        default:
            break;
        }
    }
    return text;
}

inline QString committedTranslationFile(const QString &language)
{
    return QStringLiteral(VELMORA_TRANSLATIONS_DIR "/velmora_") + language + QStringLiteral(".ts");
}

// The finished translation of `source` (in any context, or only in `context` when given);
// nothing when the file does not hold it.
inline std::optional<QString> committedTranslation(const QString &language, const QString &source,
                                                   const QString &context = QString())
{
    QFile file(committedTranslationFile(language));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    QString contextName;
    QString messageSource;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            contextName = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            messageSource = linguistElementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = linguistElementText(xml);
            if (finished && messageSource == source &&
                (context.isEmpty() || context == contextName))
                return text;
        }
    }
    return std::nullopt;
}

// Whether the file holds any text of `context` (a window whose texts are translated).
inline bool committedContext(const QString &language, const QString &context)
{
    QFile file(committedTranslationFile(language));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("name") && xml.readElementText() == context)
            return true;
    }
    return false;
}

// Whether `text` holds a Chinese character.
inline bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    return false;
}
