#pragma once

#include <QLocale>
#include <QString>

namespace korvel {

// Installs the program's translation for the user's language (LANGUAGE, else LC_MESSAGES, as Qt
// reads them) and Qt's own, so that its dialogs speak the same language. English, the language of
// the source texts, and the C locale load none. Call once the application object exists.
void installTranslations();

// A source text as the user reads it: translated in `context`. Works before the application
// object exists too, for the help a program prints without starting Qt.
QString translatedText(const char* context, const char* source);

// A caption or heading as shown: a "($)" in it names the currency of `locale`, which keeps "($)"
// in en_US and the C locale's stand-in. Files keep "($)" whatever the locale.
QString withLocaleCurrency(QString text, const QLocale& locale);

// Both of the above, under the locale the program follows.
QString shownText(const char* context, const char* source);

}  // namespace korvel
