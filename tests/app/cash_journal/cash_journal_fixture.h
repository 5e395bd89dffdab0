#pragma once
// The cash journal's tests: a signed-in state over the fake server (branches r1 and r2 in
// Asia/Almaty, r3 in Asia/Aqtobe at UTC+5, the finance clock on 20 December 2026), operations
// made to order, and the journal page or a card alone in a shown window.

#include "../till/till_windows_fixture.h"
#include "ui/finance/till/cash_journal_screen.h"
#include "ui/finance/till/cash_operation_card.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QUrlQuery>

namespace cj {

using namespace till;

inline const QString kOps = b + "/cash-operations";

inline QString checksPath(const QString& id) {
    return kOps + "/" + id + "/checks";
}

// An operation of branch r1; extra members replace or add to it.
inline QJsonObject operation(const QString& id, const QJsonObject& extra = {}) {
    QJsonObject op{{"id", id},
                   {"typeName", "Хозрасходы"},
                   {"occurredAt", "2026-12-19T06:15:00Z"},
                   {"restaurantId", "r1"},
                   {"restaurantName", "Абая"},
                   {"createdByName", "Тулегенова Жанар Ержановна"},
                   {"status", "POSTED"},
                   {"direction", "OUT"},
                   {"amount", "12500.00"},
                   {"transactionType", "EXPENSE"},
                   {"photoRequired", false}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        op.insert(it.key(), it.value());
    return op;
}

inline QJsonObject check(const QString& id, const QString& status, const QString& comment = {}) {
    QJsonObject c{{"id", id}, {"status", status}, {"createdByName", "Сарсенова Айгерим"},
                  {"createdAt", "2026-12-19T09:00:00Z"}};
    if (!comment.isEmpty())
        c.insert("comment", comment);
    return c;
}

// A visible control anywhere: dialogs stand over the window.
inline QWidget* anywhere(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QWidget* w : top->findChildren<QWidget*>(name))
            if (w->isVisible())
                return w;
    return nullptr;
}
inline bool enabledAnywhere(const QString& name) {
    auto* button = qobject_cast<TabroButton*>(anywhere(name));
    return button && bool(button->params().action);
}

// A pick in a kit drop-down, as the user makes it.
inline void pick(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// The journal page over the fake server, its list answered with the given operations.
struct Journal {
    Signed s;
    CashJournalScreen* page = nullptr;
    Journal(const QStringList& rights, const QJsonArray& items, int width = 1280) : s(rights) {
        s.server().on("GET", kOps, FakeResponse::json(list(items)));
        page = s.show(new CashJournalScreen(s.c()), {width, 800});
    }
    bool loaded() { return tabroWaitFor([this] { return page->items().has_value(); }, kTabroTestWaitMs); }
    QList<FakeRequest> reads() const { return const_cast<Signed&>(s).server().requests("GET", kOps); }
    QUrlQuery lastQuery() const { return reads().isEmpty() ? QUrlQuery() : reads().last().query; }
    // The row with its texts made, as a paint would make them.
    const CashJournalRow* row(const QString& key) {
        const CashJournalRow* found = page->rows()->row(key);
        return found ? &cashJournalMade(*found) : nullptr;
    }
    void tap(const QString& key) {
        CashJournalRows* rows = page->rows();
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(key).center());
    }
    void submitNumber(const QString& text) {
        auto* field = s.ui.need<QLineEdit>("cjNumber");
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

// A card alone, what it hands the journal kept.
struct Card {
    Signed s;
    CashJournalCard* card = nullptr;
    QList<CashOperation> changed;
    int reloads = 0;
    int refreshed = 0;
    Card(const QStringList& rights, const QJsonObject& op, int width = 900) : s(rights) {
        card = s.show(new CashJournalCard(s.c(), CashJournalCardParams{.operation = CashOperation::fromJson(op),
                                                                         .onChanged =
                                                                             [this](const CashOperation& o) {
                                                                                 changed.append(o);
                                                                                 card->setOperation(o);
                                                                             },
                                                                         .onReload = [this] { ++reloads; },
                                                                         .refresh =
                                                                             [this] {
                                                                                 ++refreshed;
                                                                                 return doneTask();
                                                                             }}),
                      {width, 900});
    }
};

} // namespace cj
