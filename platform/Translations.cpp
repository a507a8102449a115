#include "platform/Translations.h"

#include "platform/SystemLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace korvel {

namespace {

// The translations are built into the programs, so a build folder's binaries find them as the
// installed ones do.
constexpr const char* kProgramTranslations = ":/i18n";

struct Translators {
    QTranslator program;
    QTranslator qt;
    bool loaded = false;
    bool installed = false;
};

Translators& translators() {
    static Translators t;
    return t;
}

// The locale of the messages names no language (unset, C, POSIX, C.UTF-8): LANGUAGE is not read
// then, as the C library does not read it, and the texts stay in English.
bool messagesInTheCLocale() {
    QString messages = qEnvironmentVariable("LC_ALL");
    if (messages.isEmpty()) messages = qEnvironmentVariable("LC_MESSAGES");
    if (messages.isEmpty()) messages = qEnvironmentVariable("LANG");
    return messages.isEmpty() || messages == u"C" || messages == u"POSIX" ||
           messages.startsWith(u"C.");
}

// The first of the user's languages that is English or has a translation decides.
void load(Translators& t) {
    t.loaded = true;
    if (messagesInTheCLocale() || QLocale::system().language() == QLocale::C) return;
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C) return;
        if (t.program.load(language, QStringLiteral("korvel"), QStringLiteral("_"),
                           QString::fromLatin1(kProgramTranslations))) {
            (void)t.qt.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

Translators& loadedTranslators() {
    Translators& t = translators();
    if (!t.loaded) load(t);
    return t;
}

}  // namespace

void installTranslations() {
    Translators& t = loadedTranslators();
    if (t.installed) return;
    t.installed = true;
    if (!t.program.isEmpty()) QCoreApplication::installTranslator(&t.program);
    if (!t.qt.isEmpty()) QCoreApplication::installTranslator(&t.qt);
}

QString translatedText(const char* context, const char* source) {
    if (QCoreApplication::instance()) return QCoreApplication::translate(context, source);
    const QString text = loadedTranslators().program.translate(context, source);
    return text.isNull() ? QString::fromUtf8(source) : text;
}

QString withLocaleCurrency(QString text, const QLocale& locale) {
    static const QString dollars = QStringLiteral("($)");
    if (!text.contains(dollars)) return text;
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (symbol.isEmpty()) return text;
    return text.replace(dollars, u'(' + symbol + u')');
}

QString shownText(const char* context, const char* source) {
    return withLocaleCurrency(translatedText(context, source), systemLocale());
}

}  // namespace korvel
