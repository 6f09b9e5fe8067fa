// The tool's memory between starts.
#include "mainwindow/windowmemory.h"

#include <QUrl>

namespace velmora {

namespace {

// These names are what is stored: with a changed one, the value kept under the old name is no
// longer found.
const QString kPort = QStringLiteral("main/port");
const QString kType = QStringLiteral("main/instrumentType");
const QString kAddress = QStringLiteral("main/address");
const QString kLanguage = QStringLiteral("main/language");

// A port's name as one key: a path's slashes would otherwise make groups of its parts.
QString echoKey(const QString &port)
{
    // "/dev/ttyUSB0" becomes "echo/%2Fdev%2FttyUSB0", while "COM3" stays readable. The encoded
    // name is plain ASCII, so fromLatin1() loses nothing.
    return QStringLiteral("echo/") + QString::fromLatin1(QUrl::toPercentEncoding(port));
}

QString geometryKey(const QString &window)
{
    return QStringLiteral("geometry/") + window;
}

QString folderKey(const QString &dialog)
{
    return QStringLiteral("folders/") + dialog;
}

} // namespace

// Takes ownership of the settings, which must not be null: every getter and setter uses them
// unchecked.
WindowMemory::WindowMemory(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings)) {}

// The platform's own store for the current user, such as the registry on Windows.
std::unique_ptr<QSettings> WindowMemory::userSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("velmora"), QStringLiteral("velmora"));
}

QString WindowMemory::port() const
{
    return m_settings->value(kPort).toString();
}

void WindowMemory::setPort(const QString &name)
{
    m_settings->setValue(kPort, name);
}

int WindowMemory::instrumentType() const
{
    const int type = m_settings->value(kType).toInt();
    // Checked on reading, since setInstrumentType() stores any number: 1 to 4 pass, while 5, a
    // missing entry or text that is no number gives 0.
    return type >= 1 && type <= 4 ? type : 0;
}

void WindowMemory::setInstrumentType(int type)
{
    m_settings->setValue(kType, type);
}

QString WindowMemory::address() const
{
    return m_settings->value(kAddress).toString();
}

void WindowMemory::setAddress(const QString &text)
{
    m_settings->setValue(kAddress, text);
}

// False both for a port stored as off and for one never stored; knowsEchoes() tells the two apart.
bool WindowMemory::echoes(const QString &port) const
{
    return !port.isEmpty() && m_settings->value(echoKey(port), false).toBool();
}

bool WindowMemory::knowsEchoes(const QString &port) const
{
    return !port.isEmpty() && m_settings->contains(echoKey(port));
}

void WindowMemory::setEchoes(const QString &port, bool on)
{
    // Without a name the key would be a bare "echo/" belonging to no port, so nothing is stored.
    if (!port.isEmpty())
        m_settings->setValue(echoKey(port), on);
}

QByteArray WindowMemory::geometry(const QString &window) const
{
    // Empty when nothing was stored for this window.
    return m_settings->value(geometryKey(window)).toByteArray();
}

void WindowMemory::setGeometry(const QString &window, const QByteArray &geometry)
{
    m_settings->setValue(geometryKey(window), geometry);
}

QString WindowMemory::folder(const QString &dialog) const
{
    return m_settings->value(folderKey(dialog)).toString();
}

void WindowMemory::setFolder(const QString &dialog, const QString &folder)
{
    m_settings->setValue(folderKey(dialog), folder);
}

Language WindowMemory::language() const
{
    // A missing or unknown name falls back to Original.
    return languageNamed(m_settings->value(kLanguage).toString()).value_or(Language::Original);
}

void WindowMemory::setLanguage(Language language)
{
    m_settings->setValue(kLanguage, languageName(language));
}

} // namespace velmora
