#pragma once
// The register with its quick entry over the fake server: a financing category beside the usual
// ones, open items of two suppliers, and helpers that pick a side, fill the form and read what
// was posted.

#include "register_fixture.h"
#include "ui/finance/registers/register_quick_entry.h"
#include "widgets/context_menu.h"

#include <QCheckBox>
#include <QLineEdit>

namespace quick {
using namespace reg;

inline QString postPath(const QString& account = QStringLiteral("b1")) {
    return b + QStringLiteral("/financial-accounts/") + account + QStringLiteral("/register-entries");
}

inline QString openItemsPath(const QString& supplier) {
    return b + QStringLiteral("/supplier-debts/") + supplier + QStringLiteral("/open-items");
}

inline QJsonObject openItem(const QString& id, const char* remaining, const char* kind = "DOCUMENT",
                            const QJsonObject& more = {}) {
    QJsonObject item{{"id", id}, {"kind", kind}, {"title", QString(u"Накладная "_qs + id)},
                     {"date", "2026-03-01"}, {"remaining", remaining}};
    for (auto it = more.begin(); it != more.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

// sup1: an opening-debt line of 30, then documents of 50 and 40; sup3: 80, 50, 60.
inline void quickRoutes(FakeServer& s) {
    QJsonArray withFinancing = categories();
    withFinancing.append(QJsonObject{{"id", "c8"}, {"name", "Кредит банка"}, {"kind", "FINANCING"}, {"active", true}});
    s.on("GET", b + "/management-categories", items(withFinancing));
    s.on("GET", openItemsPath(u"sup1"_qs),
         FakeResponse::json(QJsonObject{
             {"name", "Алма Фуд"},
             {"items", QJsonArray{openItem(u"o1"_qs, "30.00", "OPENING", {{"title", "Долг на начало"}}),
                                  openItem(u"d1"_qs, "50.00", "DOCUMENT", {{"externalNo", "А-12"}}),
                                  openItem(u"d2"_qs, "40.00")}}}));
    s.on("GET", openItemsPath(u"sup3"_qs),
         FakeResponse::json(QJsonObject{{"items", QJsonArray{openItem(u"x1"_qs, "80.00"), openItem(u"x2"_qs, "50.00"),
                                                             openItem(u"x3"_qs, "60.00")}}}));
    s.on("POST", postPath(), FakeResponse::json(QJsonObject{{"id", "t-new"}, {"kind", "EXPENSE"}}));
}

// Both money rights, and one that lists the suppliers.
inline const QStringList kAll = kBoth + QStringList{QStringLiteral("pnl.view")};

struct QuickPage : RegisterPage {
    explicit QuickPage(const QStringList& rights = kAll, int width = 1280,
                       const std::function<void(FakeServer&)>& more = {},
                       QJsonObject account = acc::account("b1", "BANK", "1000.00", {{"name", "Расчётный счёт"}}))
        : RegisterPage(
              rights, width,
              [more](FakeServer& s) {
                  quickRoutes(s);
                  if (more)
                      more(s);
              },
              std::move(account)) {}

    std::optional<RegisterSide> side(const QString& id) const {
        if (screen && screen->sides())
            for (const RegisterSide& each : *screen->sides())
                if (each.id == id)
                    return each;
        return std::nullopt;
    }
    // Picks the side as the picker would, and waits for a supplier's open items.
    bool pick(const QString& id) {
        const std::optional<RegisterSide> found = side(id);
        if (!found)
            return false;
        screen->_setSide(*found);
        if (found->type != u"SUPPLIER"_s)
            return true;
        return tabroWaitFor([this] { return screen && screen->openItems().has_value(); }, 30000);
    }
    // Puts the text into the field as a paste the formatter does not see would.
    void fill(const QString& key, const QString& text) {
        auto* field = find<QLineEdit>(key);
        QVERIFY2(field, qPrintable(key));
        field->setText(text);
    }
    QCheckBox* invoice(const QString& id) const { return find<QCheckBox>(u"quickInvoice-"_s + id); }
    QList<FakeRequest> posts() const { return f->server.requests("POST", postPath()); }
    QJsonObject lastPost() const {
        const QList<FakeRequest> all = posts();
        return all.isEmpty() ? QJsonObject() : all.last().json().toObject();
    }
    QString line(const QString& key) const {
        auto* label = find<QLabel>(key);
        return label && label->isVisibleTo(window.get()) ? label->text() : QString();
    }
};

inline const AccountantTexts& accountant() {
    return stringsFor(u"ru"_qs).accountant();
}

} // namespace quick
