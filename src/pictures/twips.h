#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <QWidget>

namespace velmora {

// Window layouts are given in twips (1440 to the inch); this turns them into pixels with the
// logical DPI of the screen a widget is on, and picks the fonts the layouts name.
class Twips
{
public:
    static constexpr int kPerInch = 1440;

    explicit Twips(const QWidget *widget);
    Twips(int dpiX, int dpiY) : m_dpiX(dpiX), m_dpiY(dpiY) {}

    int x(int twips) const { return toPixels(twips, m_dpiX); }
    int y(int twips) const { return toPixels(twips, m_dpiY); }
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(x(left), y(top), x(width), y(height));
    }

    static int toPixels(int twips, int dpi);

private:
    int m_dpiX;
    int m_dpiY;
};

// A rectangle of a window layout in twips.
struct TwipsRect
{
    int left, top, width, height;
};

// Names a control and puts it at its layout rectangle.
template <typename W> W *place(W *widget, const Twips &twips, const TwipsRect &at, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twips.rect(at.left, at.top, at.width, at.height));
    return widget;
}

// The named family when the system has it, else its metric-compatible substitute, so captions
// laid out for Arial or Times New Roman keep their widths.
QFont designFont(const QString &family, double pointSize);
// A fixed-width font for lists that line up columns of characters.
QFont fixedFont(double pointSize);

} // namespace velmora
