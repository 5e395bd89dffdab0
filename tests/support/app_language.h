#pragma once
// A change of language in a test, as the user makes it: the app's texts in that language and
// the change told to every window; Russian again once the returned guard goes, whether the test
// passed or not.

#include "i18n/common/strings.h"
#include "widgets/kit_control.h"

#include <QScopeGuard>
#include <QString>
#include <QTest>

#include <initializer_list>
#include <utility>

[[nodiscard]] inline auto switchAppLanguage(const QString& code) {
    setAppStrings(stringsFor(code));
    tabroAnnounceLanguage();
    return qScopeGuard([] {
        setAppStrings(stringsFor(QStringLiteral("ru")));
        tabroAnnounceLanguage();
    });
}

// The app's texts in that language until the guard goes, then Russian again: for pictures taken
// in one language, where no window is told of the change.
[[nodiscard]] inline auto appTextsIn(const QString& code) {
    setAppStrings(stringsFor(code));
    return qScopeGuard([] { setAppStrings(stringsFor(QStringLiteral("ru"))); });
}

// A picture gallery's rows, read with QFETCH as "dark" and "language": each named "light" or
// "dark", and the language after it where it is not Russian ("dark kk").
inline void themeLanguageRows(std::initializer_list<std::pair<bool, const char*>> rows) {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("language");
    for (const auto& [dark, language] : rows) {
        const QString code = QString::fromLatin1(language);
        const QString name = QLatin1String(dark ? "dark" : "light") +
                             (code == QLatin1String("ru") ? QString() : QLatin1Char(' ') + code);
        QTest::newRow(qPrintable(name)) << dark << code;
    }
}
