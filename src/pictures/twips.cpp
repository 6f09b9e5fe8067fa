// Twips to pixels and the layouts' fonts.
#include "pictures/twips.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QWidget>

namespace velmora {

Twips::Twips(const QWidget *widget) : m_dpiX(widget->logicalDpiX()), m_dpiY(widget->logicalDpiY())
{
}

int Twips::toPixels(int twips, int dpi)
{
    return (twips * dpi + kPerInch / 2) / kPerInch;
}

QFont designFont(const QString &family, double pointSize)
{
    static const QHash<QString, QString> kSubstitutes{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
    };
    // Asking the font database for a family it lacks makes the system resolve the name
    // afresh each time (milliseconds at start-up): each family is looked up once.
    static QHash<QString, QString> chosenFor;
    auto chosen = chosenFor.constFind(family);
    if (chosen == chosenFor.constEnd()) {
        QString name = family;
        if (!QFontDatabase::hasFamily(family) && kSubstitutes.contains(family) &&
            QFontDatabase::hasFamily(kSubstitutes.value(family)))
            name = kSubstitutes.value(family);
        chosen = chosenFor.insert(family, name);
    }
    QFont font(*chosen);
    font.setPointSizeF(pointSize);
    return font;
}

QFont fixedFont(double pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    if (QFontInfo(font).fixedPitch())
        return font;
    // Some systems name a family as their fixed font whose metrics are not all of one width;
    // the columns of the reading list need one that is.
    for (const QString &family :
         {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
          QStringLiteral("Courier New"), QStringLiteral("Monospace")}) {
        QFont candidate(family);
        candidate.setStyleHint(QFont::Monospace);
        candidate.setPointSizeF(pointSize);
        if (QFontDatabase::hasFamily(family) && QFontInfo(candidate).fixedPitch())
            return candidate;
    }
    return font;
}

} // namespace velmora
