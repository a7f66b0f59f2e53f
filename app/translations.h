#pragma once

#include <QLocale>
#include <QTranslator>

// The program's and the toolkit's translations for the user's language,
// installed while this object lives. The languages are taken in the order of
// p_Locale's interface languages (the system's: LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG); English, or none of them translated, leaves the program
// in its own English. The toolkit's dialogs follow the same language list, so
// a language the program lacks still gets the toolkit's own dialogs, and its
// writing direction (a right-to-left language mirrors the form).
class Translations
{
public:
    explicit Translations(const QLocale &p_Locale);
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language the program's own texts are in ("de", "pt_BR"); empty for English.
    QString language() const;

private:
    QTranslator m_Program;
    QTranslator m_Toolkit;
};
