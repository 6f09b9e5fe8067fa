#pragma once

// A translator for the window tests that marks every text it is asked for ("«Save Graph»"), so
// a test sees which texts go through translation and that a language change reaches them
// without any translation file. Installing and removing it sends the language change to every
// widget, as installing a real translator does.
#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

class MarkingTranslator : public QTranslator
{
public:
    static QString marked(const QString &source) { return QStringLiteral("«%1»").arg(source); }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        return marked(QString::fromUtf8(source));
    }
};

// The marking translator, installed for the scope; the language change the windows get posted
// is delivered before the constructor and the destructor return.
struct MarkedTexts
{
    MarkedTexts()
    {
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~MarkedTexts()
    {
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    MarkedTexts(const MarkedTexts &) = delete;
    MarkedTexts &operator=(const MarkedTexts &) = delete;

    MarkingTranslator translator;
};
