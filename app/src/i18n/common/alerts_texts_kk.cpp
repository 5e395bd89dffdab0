#include "i18n/common/alerts_texts_kk.h"

QString AlertsTextsKk::bell() const {
    return QStringLiteral("Хабарландырулар");
}
QString AlertsTextsKk::readAll() const {
    return QStringLiteral("Барлығын оқу");
}
QString AlertsTextsKk::empty() const {
    return QStringLiteral("Жаңа хабарландыру жоқ");
}
QString AlertsTextsKk::settings() const {
    return QStringLiteral("Хабарландыру баптаулары");
}
QString AlertsTextsKk::whatAndWhere() const {
    return QStringLiteral("Не және қайда келеді");
}
QString AlertsTextsKk::kinds() const {
    return QStringLiteral("Түрлері");
}
QString AlertsTextsKk::kindsHint() const {
    return QStringLiteral("Тапсырыстың күшін жою және нашар пікір әрқашан келеді, тыныш сағаттарда да");
}
QString AlertsTextsKk::always() const {
    return QStringLiteral("Әрқашан");
}
QString AlertsTextsKk::where() const {
    return QStringLiteral("Қайда");
}
QString AlertsTextsKk::branchesLabel() const {
    return QStringLiteral("Филиалдар");
}
QString AlertsTextsKk::branchesHint() const {
    return QStringLiteral("Қай филиалдар туралы жіберу");
}
QString AlertsTextsKk::allBranches() const {
    return QStringLiteral("Барлық филиалдар");
}
QString AlertsTextsKk::quiet() const {
    return QStringLiteral("Тыныш сағаттар");
}
QString AlertsTextsKk::quietHint() const {
    return QStringLiteral("Филиал уақытымен. Бұл сағаттарда хабарландырулар олардың соңын күтеді, күшін "
                          "жою мен нашар пікір бірден келеді");
}
QString AlertsTextsKk::quietFrom() const {
    return QStringLiteral("Бастап");
}
QString AlertsTextsKk::quietTo() const {
    return QStringLiteral("Дейін");
}
QString AlertsTextsKk::quietFormat() const {
    return QStringLiteral("Уақыт СС:ММ түрінде, мысалы 23:00");
}
QString AlertsTextsKk::save() const {
    return QStringLiteral("Сақтау");
}
QString AlertsTextsKk::unsaved() const {
    return QStringLiteral("Өзгерістер сақталмады");
}
QString AlertsTextsKk::received() const {
    return QStringLiteral("Алынды");
}
QString AlertsTextsKk::saved() const {
    return QStringLiteral("Хабарландыру баптаулары сақталды");
}
QString AlertsTextsKk::panelTitle() const {
    return QStringLiteral("Хабарландырулар");
}
QString AlertsTextsKk::bellUnread(int count) const {
    return QStringLiteral("Хабарландырулар, жаңалары: ") + textsCount(count);
}
QString AlertsTextsKk::channelHint(const QString& code) const {
    if (code == u"BUSINESS")
        return QStringLiteral("Zorizezo ішіндегі қоңырау");
    if (code == u"STAFF")
        return QStringLiteral("Staff ішіндегі «Хабарландырулар» карточкасы");
    return QStringLiteral("Қызметкер карточкасындағы телефонға хабар");
}
