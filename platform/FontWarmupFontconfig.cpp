/*
 * Loads fontconfig on a side thread, which then blocks until it is told whether to list the fonts
 * too. Two one-shot signals order the work: configured_ says that FcInit and the generic family's
 * lookup are done, and list_ carries the answer back, true from listFontsBeside or false from
 * join. Once join has answered, a later request for the list has no effect.
 */
#include "platform/FontWarmup.h"

#include "platform/SideThread.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <utility>

namespace korvel {

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

Pattern familyPattern(const QString& family) {
    Pattern pattern(FcPatternCreate(), &FcPatternDestroy);
    const QByteArray name = family.toUtf8();
    if (pattern)
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.data()));
    return pattern;
}

QString resolve(const QString& family) {
    const Pattern pattern = familyPattern(family);
    if (!pattern) return QString();
    // FcFontMatch expects both substitutions to have been applied: the configuration's aliases
    // first, then defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
    FcChar8* matched = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch)
        return QString();
    // The string belongs to `match`, so it is copied out before the pattern is destroyed.
    return QString::fromUtf8(reinterpret_cast<const char*>(matched));
}

}  // namespace

// Qt's font database starts from the default configuration FcInit leaves; parsing the
// configuration files is most of the work of a first font lookup, and listing the fonts most of
// the rest.
FontWarmup::FontWarmup(QString generic) : generic_(std::move(generic)) {
    std::promise<void> configured;
    configured_ = configured.get_future();
    thread_ = startBeside(
        [this, configured = std::move(configured), list = list_.get_future()]() mutable {
            FcInit();
            if (!generic_.isEmpty()) genericResolved_ = resolve(generic_);
            // Signalled only after genericResolved_ is written, so whoever has waited may read it
            // without a lock.
            configured.set_value();
            if (list.get()) QFontDatabase::families();
        });
}

void FontWarmup::waitForConfiguration() {
    if (configured_.valid()) configured_.wait();
}

void FontWarmup::listFontsBeside() {
    waitForConfiguration();
    if (listAnswered_) return;
    listAnswered_ = true;
    list_.set_value(true);
}

QString FontWarmup::resolvedFamily(const QString& family) {
    waitForConfiguration();
    if (!generic_.isEmpty() && family == generic_) return genericResolved_;
    return resolve(family);
}

// FcFontList returns only fonts that have the family, whereas FcFontMatch offers a nearest font
// for an unknown name too.
bool FontWarmup::carries(const QString& family) {
    waitForConfiguration();
    const Pattern pattern = familyPattern(family);
    if (!pattern) return false;
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> properties(
        FcObjectSetBuild(FC_FAMILY, nullptr), &FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), properties.get()), &FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

void FontWarmup::resolveApplicationFont() {
    QFont font = QGuiApplication::font();
    const QStringList families = font.families();
    if (families.size() != 1) return;
    const QString& family = families.first();
    // Qt tries the family's substitutes first: one that a font carries is the one it finds.
    QString resolved;
    for (const QString& substitute : QFont::substitutes(family)) {
        if (carries(substitute)) {
            resolved = substitute;
            break;
        }
    }
    if (resolved.isEmpty()) resolved = resolvedFamily(family);
    // With no substitute carried, "Sans Serif" resolved to "DejaVu Sans" is replaced; "dejavu
    // sans" resolved to "DejaVu Sans" differs only in case and stays.
    if (resolved.isEmpty() || resolved.compare(family, Qt::CaseInsensitive) == 0) return;
    font.setFamilies({resolved});
    QGuiApplication::setFont(font);
}

void FontWarmup::join() {
    // The thread waits in list.get(), so joining without an answer would hang. A promise takes one
    // value only, hence the flag, which also lets the destructor call this again.
    if (!listAnswered_) {
        listAnswered_ = true;
        list_.set_value(false);
    }
    if (thread_.joinable()) thread_.join();
}

}  // namespace korvel
