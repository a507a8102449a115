// Writes a template with each ⟦CONTEXT|SOURCE|ARG…⟧ replaced by SOURCE's translation in CONTEXT,
// as a shipped .qm file gives it, its %1, %2… filled with the ARGs in order (an ARG may be such a
// text itself) and an ARG "n=N" giving the count of a text with %n. The expected output of a run in
// another language is then written once, in English, and read from the translation the program
// loads, never restated.
//   korvel_translated_template QM_FILE CURRENCY_SIGN [--quoted] < TEMPLATE > TEXT
// --quoted escapes each text as the script's output writes a caption (\\, \"); CURRENCY_SIGN
// stands for the "$" of a "($)" in a text, as the locale's captions show it. A text the .qm does
// not translate is an error: exit 1, naming it.

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <optional>

namespace {

constexpr char16_t kOpen = u'⟦';
constexpr char16_t kClose = u'⟧';

struct Expander {
    QTranslator translator;
    QString sign;
    QStringList missing;

    // The text from `at` (just after an opening bracket) to its closing bracket, expanded;
    // `at` ends after that bracket.
    QString expand(const QString& in, qsizetype& at) {
        QStringList fields{QString()};
        while (at < in.size() && in[at] != kClose) {
            if (in[at] == kOpen) {
                ++at;
                fields.back() += expand(in, at);
            } else if (in[at] == u'|') {
                fields.append(QString());
                ++at;
            } else {
                fields.back() += in[at++];
            }
        }
        ++at;
        if (fields.size() < 2) {
            missing << QStringLiteral("a text without a context: ") + fields.join(u'|');
            return QString();
        }
        std::optional<int> count;
        QStringList args;
        for (qsizetype i = 2; i < fields.size(); ++i) {
            if (fields[i].startsWith(u"n="))
                count = fields[i].mid(2).toInt();
            else
                args << fields[i];
        }
        const QByteArray context = fields[0].toUtf8(), source = fields[1].toUtf8();
        QString text = translator.translate(context.constData(), source.constData(), nullptr,
                                            count.value_or(-1));
        if (text.isEmpty()) {
            missing << QStringLiteral("[%1] %2").arg(fields[0], fields[1]);
            return fields[1];
        }
        if (count) text.replace(QStringLiteral("%n"), QString::number(*count));
        for (const QString& arg : args)
            text = text.arg(arg);
        return text.replace(QStringLiteral("($)"), u'(' + sign + u')');
    }
};

QString escaped(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fputs("usage: korvel_translated_template QM_FILE CURRENCY_SIGN [--quoted]\n", stderr);
        return 2;
    }
    Expander expander;
    if (!expander.translator.load(args[1])) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(args[1]));
        return 2;
    }
    expander.sign = args[2];
    const bool quoted = args.size() > 3 && args[3] == u"--quoted";

    QFile input;
    (void)input.open(stdin, QIODevice::ReadOnly);
    const QString in = QString::fromUtf8(input.readAll());
    QString out;
    for (qsizetype at = 0; at < in.size();) {
        if (in[at] != kOpen) {
            out += in[at++];
            continue;
        }
        ++at;
        const QString text = expander.expand(in, at);
        out += quoted ? escaped(text) : text;
    }
    for (const QString& text : expander.missing)
        std::fprintf(stderr, "not translated: %s\n", qPrintable(text));
    QTextStream(stdout) << out;
    return expander.missing.isEmpty() ? 0 : 1;
}
