#pragma once

#include <QLocale>

#include <deque>
#include <utility>

namespace korvel {

// What `make(locale)` gives, worked out once per locale and thread: the texts of a report ask for
// it on every row. A program uses one or two locales, a short list searched in order; a deque, so
// that a value handed out stays where it is when another locale's is added. Each `make` (each
// lambda is a type of its own) keeps a list of its own.
template <typename Make>
const auto& perLocale(const QLocale& locale, Make make) {
    using Value = decltype(make(locale));
    thread_local std::deque<std::pair<QLocale, Value>> known;
    for (const auto& [knownLocale, value] : known) {
        if (knownLocale == locale) return value;
    }
    known.emplace_back(locale, make(locale));
    return known.back().second;
}

}  // namespace korvel
