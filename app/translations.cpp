#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::Translations(const QLocale &p_Locale)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString toolkitFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString toolkitFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    for (QString language : p_Locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // The program's source language, or the C locale: nothing further down the list applies.
        if (language.startsWith(QLatin1String("en")) || language == QLatin1String("C"))
            break;
        // load() tries "pt_BR", then "pt".
        if (m_Program.isEmpty())
            (void)m_Program.load(QStringLiteral("quillbay_") + language,
                                 QStringLiteral(":/translations"));
        if (m_Toolkit.isEmpty())
            (void)m_Toolkit.load(QStringLiteral("qtbase_") + language, toolkitFolder);
    }
    if (!m_Toolkit.isEmpty())
        QCoreApplication::installTranslator(&m_Toolkit);
    if (!m_Program.isEmpty())
        QCoreApplication::installTranslator(&m_Program);
}

QString Translations::language() const
{
    return m_Program.language();
}
