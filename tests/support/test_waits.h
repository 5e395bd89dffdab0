#pragma once
// The waits of every test: the sanitizer builds run slowly on a machine busy with other builds,
// and Qt's five seconds are too short there. A wait that is met returns at once; only a failing
// one takes the longer time.

#include <QTest>

inline constexpr int kTabroTestWaitMs = 30000;

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, kTabroTestWaitMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, kTabroTestWaitMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, kTabroTestWaitMs)
