// Twips to pixels and the layouts' fonts.
#include "windowkit/twips.h"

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
    QString chosen = family;
    if (!QFontDatabase::hasFamily(family) && kSubstitutes.contains(family) &&
        QFontDatabase::hasFamily(kSubstitutes.value(family)))
        chosen = kSubstitutes.value(family);
    QFont font(chosen);
    font.setPointSizeF(pointSize);
    return font;
}

QFont fixedFont(double pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    // The system's fixed font need not be of fixed pitch (fontconfig gives Noto Sans Mono, whose
    // wide glyphs make it proportional to Qt); the reading list's columns need one that is.
    if (!QFontInfo(font).fixedPitch()) {
        const QStringList families = QFontDatabase::families();
        for (const QString &family : families) {
            if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isBitmapScalable(family) &&
                QFontDatabase::isSmoothlyScalable(family)) {
                font.setFamily(family);
                break;
            }
        }
    }
    return font;
}

} // namespace velmora
