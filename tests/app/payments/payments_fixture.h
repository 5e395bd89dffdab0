/*
 * Turns short argument lists into the JSON a server would send, feeds it to a fake server and
 * opens the correction dialog on it. The free functions build on each other: payments go into an
 * order, types into the types answer, and CorrectionWindow takes both. Its constructor registers
 * the answers first and opens the dialog last. After that a test waits for ready(), fills the
 * lines by their zero-based number and reads missing().
 */
#pragma once
// Orders with correctable payments, payment types and slip photos for the payments tests, and
// the order card's window with the correction dialog opened over it.

#include "../common/booked_dialog_window.h"
#include "../reports/reports_fixture.h"
#include "async/shared_task.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/payments/payment_correction_dialog.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

inline const QString kCorrection = u"/api/v1/orders/o1/payment-corrections"_s;
inline const QString kTypes = u"/api/v1/payment-types"_s;

// The method alone decides kind and provider: CASH gives CASH and cash, KASPI gives CARD and
// manual-kaspi, and HALYK, like anything else, gives CARD and manual-card.
inline QJsonObject payment(const QString& id, const QString& method, const QString& amount,
                           const QString& typeId = {}, const QJsonObject& extra = {}) {
    const bool cash = method == u"CASH";
    QJsonObject out{{"id", id},
                    {"method", method},
                    {"kind", cash ? "CASH" : "CARD"},
                    {"provider", cash ? "cash" : (method == u"KASPI" ? "manual-kaspi" : "manual-card")},
                    {"status", "SUCCEEDED"},
                    {"amount", amount},
                    {"refunded", "0.00"}};
    if (!typeId.isEmpty())
        out.insert("paymentTypeId", typeId);
    // Runs last, so a key in extra replaces the default of the same name, such as status or
    // refunded.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

inline QJsonObject orderWith(const QJsonArray& payments) {
    return {{"id", "o1"}, {"number", 52}, {"status", "COMPLETED"}, {"payments", payments}};
}

// One cash payment of 5 000 ₸ recorded under the cash type.
inline QJsonObject cashOrder() {
    return orderWith(
        {payment(u"p1"_s, u"CASH"_s, u"5000.00"_s, u"t-cash"_s, {{"paymentTypeName", "Наличные"}})});
}

inline QJsonObject type(const QString& id, const QString& name, const QString& kind, const QString& method,
                        const QJsonValue& active = QJsonValue(true)) {
    QJsonObject out{{"id", id}, {"name", name}, {"kind", kind}, {"method", method}};
    // An undefined value leaves the key out altogether, which is a different answer from active
    // being false.
    if (!active.isUndefined())
        out.insert("active", active);
    return out;
}

// Offered: cash, Kaspi, Halyk; not offered: an inactive card and an online type.
inline QJsonObject typesAnswer() {
    return {{"items", QJsonArray{type(u"t-cash"_s, u"Наличные"_s, u"CASH"_s, u"CASH"_s),
                                 type(u"t-kaspi"_s, u"Kaspi QR"_s, u"CARD"_s, u"KASPI"_s),
                                 type(u"t-halyk"_s, u"Терминал Halyk"_s, u"CARD"_s, u"HALYK"_s),
                                 type(u"t-old"_s, u"Старый терминал"_s, u"CARD"_s, u"CARD"_s, false),
                                 type(u"t-site"_s, u"Сайт"_s, u"ONLINE"_s, u"ONLINE"_s)}}};
}

inline QJsonObject correctionAnswer() {
    return {{"id", "pc-1"}, {"number", 17}};
}

// JPEG is lossy, so a test that compares colours after decoding has to allow for a small shift.
inline QByteArray jpegOf(const QColor& colour, int width = 30, int height = 40) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A window with the dialog opened over it through openPaymentCorrection.
struct CorrectionWindow : BookedDialogWindow<PaymentCorrectionDialog, PaymentCorrectionDone> {
    explicit CorrectionWindow(const QJsonObject& order,
                              const FakeResponse& types = FakeResponse::json(typesAnswer()),
                              int width = 900)
        : BookedDialogWindow(reportsFixture({u"order.payment.correct"_s}), kCorrection, u"correctSubmit"_s) {
        // Both answers are in place before open(), so a request made while the dialog opens
        // already finds its route.
        f->server.on("GET", kTypes, types);
        f->server.on("POST", kCorrection, FakeResponse::json(correctionAnswer()));
        open(QSize(width, 1000), [&order](QWidget* window, BusinessController& c, PageRefresh refresh) {
            return openPaymentCorrection(window, c, Order::fromJson(order), std::move(refresh));
        });
    }
    // Opened with its types read.
    bool ready() const { return dialog() && dialog()->paymentTypes().has_value(); }
    std::optional<QString> missing() const { return submit()->params().missing; }
    // Picks the offered type of that id in the line, or none with an empty id.
    void pick(int line, const QString& typeId) const {
        auto* select = need<TabroSelect>(u"correctWay-"_s + QString::number(line));
        // The index found in paymentTypes() is used as the combo's row, so the two must keep the
        // same order: t-halyk, third in the sample answer, is row 2.
        int index = -1;
        // Dereferences the optional, so ready() must hold before a test picks.
        const QList<PaymentType> types = *dialog()->paymentTypes();
        for (int i = 0; i < types.size(); ++i)
            if (types.at(i).id == typeId)
                index = i;
        // An unknown id fails the test here, but QVERIFY2 returns only from this helper and the
        // caller runs on. An empty id passes and leaves the combo as it was.
        QVERIFY2(index >= 0 || typeId.isEmpty(), qPrintable(typeId));
        // As the user picks: the choice reports only what was activated.
        if (index >= 0) {
            select->combo()->setCurrentIndex(index);
            Q_EMIT select->combo()->activated(index);
        }
    }
    // The two-argument type() is the harness's inherited helper; the free type() above builds JSON
    // and needs at least four arguments.
    void amount(int line, const QString& text) const {
        type(u"correctAmount-"_s + QString::number(line), text);
    }
    void addLine() const { press(u"correctAddWay"_s); }
};
