#include "engine/Currency.h"

#include <gtest/gtest.h>

TEST(Currency, Placeholder) { EXPECT_EQ(korvel::Currency::fromUnits(1).raw(), 10000); }
