#include "engine/Comparison.h"

namespace korvel {

// Placeholder while the arithmetic is written: an empty comparison.
Comparison compareScenarios(const QByteArray&, const std::vector<Scenario>&, const QLocale&) {
    return {};
}

QString scenarioTitle(const Scenario&, const QLocale&) {
    return {};
}

ComparisonTable comparisonTable(const Comparison&, const QLocale&) {
    return {};
}

int lastPaymentOf(const QByteArray&, int fallback) {
    return fallback;
}

}  // namespace korvel
