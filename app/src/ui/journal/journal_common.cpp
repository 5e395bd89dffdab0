#include "ui/journal/journal_common.h"

#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "widgets/controls.h"
#include "theme/tabro_theme.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

JournalHistorySection::JournalHistorySection(BusinessController&, QString objectType, QString objectId,
                                             QWidget* parent)
    : TabroControl(parent) {
    setObjectName(QStringLiteral("journalHistory-") + objectType + u'-' + objectId);
}

bool JournalHistorySection::shown(const BusinessController&, const QString&) {
    return false;
}

void showObjectHistory(QWidget* context, BusinessController& controller, const QString& objectType,
                       const QString& objectId) {
    const JournalTexts& t = Strings::of(context).journal();
    const QColor text = TabroTheme::of(context).neutrals.text;
    const QColor muted = TabroTheme::of(context).neutrals.muted;
    const QString title = t.history();
    const QString note = t.historyNote();
    const QString empty = t.historyEmpty();
    const QString closeLabel = TabroStrings::of(context).close();
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context,
        [text, muted, title, note, empty, closeLabel, c, objectType, objectId](TabroRoute* opened) -> QWidget* {
            auto* body = new QWidget;
            body->setObjectName(QStringLiteral("objectHistory-") + objectType + u'-' + objectId);
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(24, 20, 24, 20);
            column->setSpacing(8);
            column->addWidget(tabroPlainLabel(title, 18, 600, text, QStringLiteral("objectHistoryTitle")));
            column->addWidget(tabroPlainLabel(note, 13, 400, muted));
            column->addWidget(new JournalHistorySection(*c, objectType, objectId, body));
            column->addWidget(tabroPlainLabel(empty, 14, 400, muted));
            auto* close = new QPushButton(closeLabel, body);
            close->setObjectName(QStringLiteral("objectHistoryClose"));
            close->setProperty("kind", QStringLiteral("text"));
            QObject::connect(close, &QPushButton::clicked, opened, [opened] { opened->dismiss(); });
            column->addWidget(close, 0, Qt::AlignRight);
            return body;
        },
        480);
    if (route)
        route->setObjectName(QStringLiteral("objectHistoryDialog"));
}
