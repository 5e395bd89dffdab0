#pragma once
// The till approvals page and the payment types tab over the fake server: a user of the sample
// network (Достык, r2, chosen) with the rights given, requests and PIN states built per test.

#include "../finance_pages/pages_fixture.h"
#include "ui/payments/payment_types_screen.h"
#include "ui/payments/till_approvals_screen.h"
#include "widgets/components.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using Obj = QJsonObject;
using Arr = QJsonArray;

inline const QString kRequests = kApi + u"/approval-requests"_s;
inline const QString kPins = kApi + u"/restaurants/r2/approval-pins"_s;
inline const QString kClear = kApi + u"/restaurants/r2/approval-pins/clear-pause"_s;

inline Obj request(const QString& id, const QString& kind, const QString& status = u"PENDING"_s,
                   const Obj& extra = {}) {
    Obj out{{"id", id},
            {"kind", kind},
            {"status", status},
            {"restaurantName", "Достык"},
            {"reason", "Гость просит"},
            {"requestedByName", "Аружан"},
            {"createdAt", "2023-11-10T06:30:00Z"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

inline Obj noPins() {
    return Obj{{"withoutPin", Arr{}}, {"pausedCashiers", Arr{}}};
}

// The pending list, the unfiltered list and the PIN state as the server answers them.
inline void approvalRoutes(FakeServer& s, const Arr& pending, const Arr& all, const Obj& pins = noPins()) {
    s.on("GET", kRequests, FakeResponse::json(items(all)));
    s.on("GET", kRequests + u"?status=PENDING"_s, FakeResponse::json(items(pending)));
    s.on("GET", kPins, FakeResponse::json(pins));
}

inline const QStringList kApprover{u"operation.approve"_s};

struct TillPage {
    PageFixture x;
    TillApprovalsScreen* screen = nullptr;

    explicit TillPage(const std::function<void(FakeServer&)>& routes, const QStringList& rights = kApprover,
                      int width = 1000)
        : x(rights, routes) {
        screen = x.open<TillApprovalsScreen>(width);
    }
    void loaded() const { QTRY_VERIFY(screen->pending().has_value()); }
    // The ids of the pending cards, in order.
    QStringList cards() const {
        QStringList out;
        QWidget* box = x.find(u"tillApprovals"_s);
        if (!box)
            return out;
        for (QObject* child : box->children())
            if (auto* card = qobject_cast<TabroCard*>(child); card && !card->isHidden())
                out << card->objectName().mid(QStringLiteral("approval-").size());
        return out;
    }
    // The answered rows, in order.
    QList<TillAnswerRow> answers() const { return x.find<TillAnswerRows>(u"recentApprovals"_s)->rows(); }
    QStringList answerIds() const {
        QStringList out;
        for (const TillAnswerRow& row : answers())
            out << row.id;
        return out;
    }
    QString title(const QString& id) const {
        QWidget* card = x.find(u"approval-"_s + id);
        const auto* label = card ? card->findChild<QLabel*>(u"approvalTitle"_s) : nullptr;
        return label ? label->text() : u"-"_s;
    }
    // A pending card's lines under the title, the grey one last.
    QStringList lines(const QString& id) const {
        QStringList out;
        QWidget* card = x.find(u"approval-"_s + id);
        if (card)
            for (const QLabel* label : card->findChildren<QLabel*>())
                if (label->objectName() == u"approvalLine" || label->objectName() == u"approvalWho")
                    out << label->text();
        return out;
    }
    QString noticeText(const QString& key) const {
        QWidget* notice = x.find(key);
        if (!notice)
            return u"-"_s;
        QStringList texts;
        for (const QLabel* label : notice->findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->pixmap().isNull())
                texts << label->text();
        return texts.join(u" | "_s);
    }
    bool enabled(const QString& key) const {
        auto* button = x.find<TabroButton>(key);
        return button && button->face()->isEnabled();
    }
    // One period of the quiet reload, as the timer would end it.
    void tick() const { QMetaObject::invokeMethod(screen->pollTimer(), "timeout"); }
    int gets(const QString& path) const { return x.f->server.count("GET", path); }
    int posts(const QString& path) const { return x.f->server.count("POST", path); }
};

// Answers the reason dialog open now; none goes back. False when confirm stays disabled.
inline bool answerReason(const PageFixture& x, const std::optional<QString>& reason) {
    if (!tabroWaitFor([&x] { return x.find<QLineEdit>(u"reason"_s) != nullptr; }, kTabroTestWaitMs))
        return false;
    if (!reason) {
        pressControl(x.find(u"reasonBack"_s));
    } else {
        x.find<QLineEdit>(u"reason"_s)->setText(*reason);
        QAbstractButton* confirm = x.button(u"confirmReason"_s);
        if (!confirm->isEnabled())
            return false;
        confirm->click();
    }
    return tabroWaitFor([&x] { return x.find<QLineEdit>(u"reason"_s) == nullptr; }, kTabroTestWaitMs);
}
