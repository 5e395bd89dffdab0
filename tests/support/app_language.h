#pragma once
// A change of language in a test, as the user makes it: the app's texts in that language and
// the change told to every window; Russian again once the returned guard goes, whether the test
// passed or not.

#include "i18n/common/strings.h"
#include "widgets/kit_control.h"

#include <QScopeGuard>
#include <QString>

[[nodiscard]] inline auto switchAppLanguage(const QString& code) {
    setAppStrings(stringsFor(code));
    tabroAnnounceLanguage();
    return qScopeGuard([] {
        setAppStrings(stringsFor(QStringLiteral("ru")));
        tabroAnnounceLanguage();
    });
}
