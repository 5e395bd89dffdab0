/*
 * Supplies Kazakh captions for approving drafts and for the codes of orders, deliveries, payments
 * and similar records. A code lookup goes first to the shared kit strings when the code is an
 * order source, and otherwise to a table held here. The approval methods return fixed phrases or
 * join them with formatted counts. Nothing is kept between calls except the two lists that the
 * lookup builds on first use.
 */
#include "i18n/control_texts_kk.h"

#include "i18n/tabro_strings_kk.h"
#include "i18n/text_map.h"

// Both counts go through textsCount so that they share one number format. A zero is still written
// out: 12 approved and 0 failed keeps the second half of the line.
QString ControlTextsKk::approveReport(int approved, int failed) const {
    return QStringLiteral("Бекітілді: ") + textsCount(approved) + QStringLiteral(", өтпеді: ") +
           textsCount(failed);
}

// An unknown code gives an empty optional, not the code itself, so the caller can tell a missing
// caption from a real one and choose its own fallback.
std::optional<QString> ControlTextsKk::value(const QString& code) const {
    // The order sources read as the kit names them.
    static const QStringList kitSources{QStringLiteral("POS"),        QStringLiteral("OPERATOR"),
                                        QStringLiteral("WEB"),        QStringLiteral("APP"),
                                        QStringLiteral("AGGREGATOR"), QStringLiteral("KIOSK")};
    // This test has to come before the table: none of the six source codes has a row there, so
    // without it KIOSK would end up with no caption. PARTNER_SITE is not in the list and takes its
    // caption from the table.
    if (kitSources.contains(code))
        return TabroStringsKk().orderSource(code);
    // One flat table serves several kinds of code, so a code used by two kinds can have just one
    // wording here.
    static const TextMap captions{
        {QStringLiteral("P1"), QStringLiteral("Шұғыл")},
        {QStringLiteral("P2"), QStringLiteral("Маңызды")},
        {QStringLiteral("P3"), QStringLiteral("Әдеттегі")},
        {QStringLiteral("FIXED"), QStringLiteral("Түзетілді")},
        {QStringLiteral("EXPLAINED"), QStringLiteral("Себебі табылды")},
        {QStringLiteral("FALSE_ALARM"), QStringLiteral("Жалған дабыл")},
        {QStringLiteral("AUTO_CLEARED"), QStringLiteral("Көзі жапты")},
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("NEW"), QStringLiteral("Жаңа")},
        {QStringLiteral("ACCEPTED"), QStringLiteral("Қабылданды")},
        {QStringLiteral("SCHEDULED"), QStringLiteral("Алдын ала тапсырыс")},
        {QStringLiteral("SENT_TO_PRODUCTION"), QStringLiteral("Асханада")},
        {QStringLiteral("COOKING"), QStringLiteral("Дайындалуда")},
        {QStringLiteral("ASSEMBLING"), QStringLiteral("Жиналуда")},
        {QStringLiteral("READY_FOR_PICKUP"), QStringLiteral("Беруге дайын")},
        {QStringLiteral("PICKED_UP"), QStringLiteral("Алып кетті")},
        {QStringLiteral("ON_THE_WAY"), QStringLiteral("Жолда")},
        {QStringLiteral("DELIVERED"), QStringLiteral("Жеткізілді")},
        {QStringLiteral("COMPLETED"), QStringLiteral("Берілді")},
        {QStringLiteral("RETURNED"), QStringLiteral("Қайтарылды")},
        {QStringLiteral("ASSIGNED"), QStringLiteral("Курьерге тағайындалды")},
        {QStringLiteral("HANDOVER"), QStringLiteral("Басқа курьерге берілуде")},
        {QStringLiteral("NOT_DELIVERED"), QStringLiteral("Жеткізілмеді")},
        {QStringLiteral("IN_PROGRESS"), QStringLiteral("Орындалуда")},
        {QStringLiteral("DONE"), QStringLiteral("Орындалды")},
        {QStringLiteral("RESOLVED"), QStringLiteral("Жабылды")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Жеткізу")},
        {QStringLiteral("PICKUP"), QStringLiteral("Өзі алып кету")},
        {QStringLiteral("DINE_IN"), QStringLiteral("Залда")},
        {QStringLiteral("TAKEAWAY"), QStringLiteral("Өзімен бірге")},
        {QStringLiteral("PARTNER_SITE"), QStringLiteral("Өз сайты")},
        {QStringLiteral("CASH"), QStringLiteral("Қолма-қол ақша")},
        {QStringLiteral("CARD"), QStringLiteral("Карта")},
        {QStringLiteral("KASPI_QR"), QStringLiteral("Kaspi QR")},
        {QStringLiteral("IN"), QStringLiteral("Кіріс")},
        {QStringLiteral("OUT"), QStringLiteral("Шығыс")},
    };
    // COOKING gives Дайындалуда; CANCELLED has no row and gives an empty result.
    return captions.value(code);
}

QString ControlTextsKk::approveSelected() const {
    return QStringLiteral("Таңдалғандарды бекіту");
}
QString ControlTextsKk::approveAllDrafts() const {
    return QStringLiteral("Барлық жобаларды бекіту");
}
QString ControlTextsKk::approveTitle() const {
    return QStringLiteral("Техкарталарды бекіту");
}
// Tells the user the approval order, semi-finished items before dishes. It is wording and enforces
// nothing, so it has to follow any change to that order.
QString ControlTextsKk::approveNote() const {
    return QStringLiteral("Барлығына бір себеп. Алдымен жартылай фабрикаттар, содан кейін тағамдар бекітіледі");
}
