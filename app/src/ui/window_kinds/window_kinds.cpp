#include "ui/window_kinds/window_kinds.h"

#include "i18n/strings.h"
#include "ui/shell/stand_in_page.h"

WindowSpec problemWindow(QString id, QString title) {
    return WindowSpec{.kind = QStringLiteral("PROBLEM"),
                      .ref = QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("title"), title}},
                      .title = title,
                      .page = [title, id](QWidget* window) -> QWidget* {
                          // Stands in for the problem card until its screen comes.
                          auto* page = new StandInPage(title.isEmpty() ? id : title, window);
                          page->setObjectName(QStringLiteral("problemWindow-") + id);
                          return page;
                      }};
}

WindowSpec suppliersWindow() {
    const QString title = appStrings().suppliers().groupHeading();
    return WindowSpec{.kind = QStringLiteral("SUPPLIERS"),
                      .title = title,
                      .heightShare = 0.85,
                      .page = [title](QWidget* window) -> QWidget* {
                          auto* page = new StandInPage(title, window);
                          page->setObjectName(QStringLiteral("suppliersWindow"));
                          return page;
                      }};
}

WindowKinds windowKinds(BusinessController&) {
    WindowKinds kinds;
    kinds.insert(QStringLiteral("PROBLEM"), [](const QJsonObject& ref) {
        const QJsonValue id = ref.value(u"id");
        const QString idText = id.isString()   ? id.toString()
                               : id.isDouble() ? QString::number(id.toInteger())
                                               : QString();
        return problemWindow(idText, ref.value(u"title").toString());
    });
    kinds.insert(QStringLiteral("SUPPLIERS"), [](const QJsonObject&) { return suppliersWindow(); });
    return kinds;
}
