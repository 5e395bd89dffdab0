/*
 * Holds the Russian wording of branch management, which is also the base that a translation
 * overrides. Fixed texts return a literal, and texts with parameters put names, dates and zones
 * into a sentence as given. Counts pass through textsCount for the number and, where the noun
 * follows it, through plural for the word form. Choices by code look in a constant table and fall
 * back when the code is not there: partTitle and partHint to the staff, zoneName to the zone
 * itself.
 */
#include "i18n/settings/branches_texts.h"

#include "format/display_forms.h"

QString BranchesTexts::newBranch() const {
    return QStringLiteral("Новый филиал");
}
QString BranchesTexts::reopenBranch() const {
    return QStringLiteral("Открыть снова");
}
QString BranchesTexts::closedChip() const {
    return QStringLiteral("Закрыт");
}
QString BranchesTexts::timezone() const {
    return QStringLiteral("Часовой пояс");
}
QString BranchesTexts::closeBranch() const {
    return QStringLiteral("Закрыть филиал");
}
// Together with closeKeeps this promises what closing does: guests and staff lose the branch,
// while order history and past reports stay. Both texts have to change along with that behaviour.
QString BranchesTexts::closeWhat() const {
    return QStringLiteral("Гости перестанут видеть филиал на сайте, в приложении и у агрегаторов, новых "
                          "заказов он не примет. Сотрудники не смогут выбрать его в кассе и приложениях.");
}
QString BranchesTexts::closeKeeps() const {
    return QStringLiteral(
        "История заказов и отчёты за прошлое останутся. Открыть филиал снова можно в любой момент.");
}
QString BranchesTexts::closeReason() const {
    return QStringLiteral("Причина закрытия");
}
QString BranchesTexts::closeReasonMissing() const {
    return QStringLiteral("Напишите причину закрытия");
}
QString BranchesTexts::reopenWhat() const {
    return QStringLiteral("Гости снова увидят филиал и смогут заказать, сотрудники смогут выбрать его.");
}
QString BranchesTexts::renameField() const {
    return QStringLiteral("Название филиала");
}
// Draws the line for a rename: existing documents stay with the branch, and the new name appears
// on new receipts, the site and the apps.
QString BranchesTexts::renameWhat() const {
    return QStringLiteral("Документы, заказы и отчёты останутся за этим филиалом. Новые чеки, сайт и "
                          "приложения покажут новое название.");
}
QString BranchesTexts::renameMissing() const {
    return QStringLiteral("Впишите название филиала");
}
// An unchanged name has its own message, apart from the empty one in renameMissing, so the user
// learns which of the two stops the rename.
QString BranchesTexts::renameSame() const {
    return QStringLiteral("Название не изменилось");
}
QString BranchesTexts::timezoneNew() const {
    return QStringLiteral("Новый часовой пояс");
}
// Ends with a colon because the blockers follow it: busyEdge, busyOrders, busyTills and busyStaff
// start in lower case to read as items of that list.
QString BranchesTexts::timezoneBlockers() const {
    return QStringLiteral("Пояс меняется, когда день филиала закрыт. Сначала завершите:");
}
// A blocker without a number, which is why it is a fixed text while the other busy texts take a
// count.
QString BranchesTexts::busyEdge() const {
    return QStringLiteral("компьютер филиала ещё не передал продажи без интернета");
}
QString BranchesTexts::timezonePreorders() const {
    return QStringLiteral("Предзаказы впереди");
}
QString BranchesTexts::timezoneReason() const {
    return QStringLiteral("Причина смены");
}
QString BranchesTexts::timezoneMissingZone() const {
    return QStringLiteral("Выберите новый пояс");
}
// The missing zone, the unfinished day and the missing reason each have a message. This one points
// back to the list under timezoneBlockers.
QString BranchesTexts::timezoneMissingDay() const {
    return QStringLiteral("Сначала завершите день филиала");
}
QString BranchesTexts::timezoneMissingReason() const {
    return QStringLiteral("Напишите причину смены");
}
QString BranchesTexts::timezoneChange() const {
    return QStringLiteral("Сменить пояс");
}
QString BranchesTexts::nameHelp() const {
    return QStringLiteral("Так филиал видят гости и сотрудники");
}
QString BranchesTexts::nameRequired() const {
    return QStringLiteral("Введите название филиала");
}
// Holds for a city that is already known; for a new one cityNew says that the zone is the
// network's.
QString BranchesTexts::cityHelp() const {
    return QStringLiteral("Часовой пояс берётся из города");
}
QString BranchesTexts::cityRequired() const {
    return QStringLiteral("Введите город");
}
QString BranchesTexts::addressHelp() const {
    return QStringLiteral("Начните вводить, выберите адрес из списка");
}
QString BranchesTexts::addressNoHints() const {
    return QStringLiteral("Для нового города подсказок нет: введите адрес полностью");
}
QString BranchesTexts::copyFrom() const {
    return QStringLiteral("Скопировать настройки из филиала");
}
QString BranchesTexts::copyFromHelp() const {
    return QStringLiteral("Филиал, который работает так же, как будет работать новый");
}
QString BranchesTexts::noCopy() const {
    return QStringLiteral("Не копировать, начать с пустого");
}
// A firm promise to the user: stock, money and orders are not copied, because they are computed
// from documents. The warehouse line of partHint repeats it for stock, so the two have to agree.
QString BranchesTexts::never() const {
    return QStringLiteral(
        "Остатки, деньги и заказы не копируются никогда: они считаются только из документов.");
}
QString BranchesTexts::whoGetsAccess() const {
    return QStringLiteral("Кому дать доступ");
}
QString BranchesTexts::nobodyInBranch() const {
    return QStringLiteral("В филиале нет сотрудников");
}
QString BranchesTexts::summary() const {
    return QStringLiteral("Что будет в новом филиале");
}
// This and the next two are lower-case fragments for the summary of the new branch, not full
// sentences.
QString BranchesTexts::hoursCopied() const {
    return QStringLiteral("часы работы как в образце");
}
QString BranchesTexts::menuOfNetwork() const {
    return QStringLiteral("меню и цены сети");
}
QString BranchesTexts::oneWarehouse() const {
    return QStringLiteral("главный склад");
}
// Names the same starting set as menuOfNetwork and oneWarehouse, so a change to what an empty
// branch starts with touches all three.
QString BranchesTexts::emptyBranch() const {
    return QStringLiteral(
        "Филиал начнётся с меню и цен сети и главного склада. Остальное задаётся в своих разделах.");
}
QString BranchesTexts::zoneNote() const {
    return QStringLiteral("Зону доставки нужно нарисовать на карте после создания.");
}
QString BranchesTexts::create() const {
    return QStringLiteral("Создать филиал");
}
// The currency sign sits in the label, so the field itself can hold a bare number.
QString BranchesTexts::tillFloatLabel() const {
    return QStringLiteral("Размен кассы, ₸");
}
// Empty means that no float is set, which is not the same as zero: tillFloatFormat accepts numbers
// from zero up.
QString BranchesTexts::tillFloatHelp() const {
    return QStringLiteral("Сколько наличных оставлять в кассе на начало смены. Касса покажет его при "
                          "открытии и при закрытии предложит оставить. Пусто: не задан");
}
QString BranchesTexts::tillFloatFormat() const {
    return QStringLiteral("Размен: число от нуля, например 20 000");
}
QString BranchesTexts::nameLabel() const {
    return QStringLiteral("Название");
}
QString BranchesTexts::cityLabel() const {
    return QStringLiteral("Город");
}
QString BranchesTexts::addressLabel() const {
    return QStringLiteral("Адрес");
}
QString BranchesTexts::closeAction() const {
    return QStringLiteral("Закрыть");
}
QString BranchesTexts::rename() const {
    return QStringLiteral("Переименовать");
}
QString BranchesTexts::renameSave() const {
    return QStringLiteral("Сохранить");
}
QString BranchesTexts::timezoneNow(const QString& zone) const {
    return QStringLiteral("Сейчас: ") + zone;
}
QString BranchesTexts::renamed(const QString& name) const {
    return QStringLiteral("Филиал называется «") + name + QStringLiteral("»");
}
QString BranchesTexts::reopened(const QString& name) const {
    return QStringLiteral("Филиал «") + name + QStringLiteral("» снова работает");
}
QString BranchesTexts::closed(const QString& name) const {
    return QStringLiteral("Филиал «") + name + QStringLiteral("» закрыт");
}
// The zone comes last, after the colon, so a long form such as "Алматы (Asia/Almaty)" fits without
// changing the sentence.
QString BranchesTexts::timezoneChanged(const QString& name, const QString& zone) const {
    return QStringLiteral("Филиал «") + name + QStringLiteral("» работает по часам: ") + zone;
}
QString BranchesTexts::closeTitle(const QString& name) const {
    return QStringLiteral("Закрыть филиал «") + name + QStringLiteral("»?");
}
QString BranchesTexts::reopenTitle(const QString& name) const {
    return QStringLiteral("Открыть филиал «") + name + QStringLiteral("» снова?");
}
QString BranchesTexts::renameTitle(const QString& name) const {
    return QStringLiteral("Новое название филиала «") + name + QStringLiteral("»");
}
QString BranchesTexts::timezoneTitle(const QString& name) const {
    return QStringLiteral("Часовой пояс филиала «") + name + QStringLiteral("»");
}
// Both labels are printed whatever arrives, so an empty reason would leave "Причина: " with
// nothing after it.
QString BranchesTexts::closedSince(const QString& date, const QString& reason) const {
    return QStringLiteral("Закрыт ") + date + QStringLiteral(". Причина: ") + reason;
}
// The order numbers are optional: with "14, 15" a count of 2 reads "заказы в работе (2): № 14,
// 15", and with an empty string it stops after the bracket.
QString BranchesTexts::busyOrders(int count, const QString& numbers) const {
    const QString head = QStringLiteral("заказы в работе (") + textsCount(count) + u')';
    return numbers.isEmpty() ? head : head + QStringLiteral(": № ") + numbers;
}
// With the count in brackets after a plural noun, the wording fits 1 as well as 5, so no plural
// form is chosen here or in busyStaff.
QString BranchesTexts::busyTills(int count) const {
    return QStringLiteral("открытые смены кассы (") + textsCount(count) + u')';
}
QString BranchesTexts::busyStaff(int count) const {
    return QStringLiteral("сотрудники на смене (") + textsCount(count) + u')';
}
// Shows one preorder on both clocks. Number "31", before "12:00" and after "13:00" give "№ 31:
// 12:00, по новым часам 13:00".
QString BranchesTexts::timezonePreorder(const QString& number, const QString& before,
                                        const QString& after) const {
    return QStringLiteral("№ ") + number + QStringLiteral(": ") + before +
           QStringLiteral(", по новым часам ") + after;
}
QString BranchesTexts::cityPick(const QString& city) const {
    return QStringLiteral("Это «") + city + QStringLiteral("»");
}
// The sentence names the known city first and the typed one last, the reverse of the parameters.
// Typed "Алмата" with similar "Алматы" suggests «Алматы» and warns that «Алмата» would become a
// new city. Swapping the arguments still compiles but turns the advice around.
QString BranchesTexts::citySimilar(const QString& typed, const QString& similar) const {
    return QStringLiteral("Похоже на «") + similar +
           QStringLiteral("». Если это он, выберите его, иначе появится новый город «") + typed +
           QStringLiteral("»");
}
// Tells the user where the zone comes from when the city is new, since there is no known city to
// take it from.
QString BranchesTexts::cityNew(const QString& city) const {
    return QStringLiteral("Новый город «") + city + QStringLiteral("»: часовой пояс как у сети");
}
QString BranchesTexts::created(const QString& name) const {
    return QStringLiteral("Филиал «") + name + QStringLiteral("» создан");
}
// The three forms are for one, for a few and for many, in that order: 1 блюдо, 2 блюда, 5 блюд. In
// Russian 21 takes the first form again and 11 the third, so comparing the count with 1 would not
// be enough.
QString BranchesTexts::dishes(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("блюдо"), QStringLiteral("блюда"), QStringLiteral("блюд"));
}
QString BranchesTexts::warehouses(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("склад"), QStringLiteral("склада"), QStringLiteral("складов"));
}
QString BranchesTexts::stations(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("станция"), QStringLiteral("станции"), QStringLiteral("станций"));
}
// "оплаты" stays outside plural because it does not change with the number: 1 способ оплаты, 3
// способа оплаты, 5 способов оплаты.
QString BranchesTexts::paymentTypes(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("способ"), QStringLiteral("способа"), QStringLiteral("способов")) +
           QStringLiteral(" оплаты");
}
// The noun is in the genitive after "для", so the few and many forms coincide and the same word is
// passed twice: 3 and 5 both take "человек".
QString BranchesTexts::people(int count) const {
    // Only the one form differs: "для 21 человека", "для 5 человек".
    return QStringLiteral("доступ для ") + textsCount(count) + u' ' +
           plural(count, QStringLiteral("человека"), QStringLiteral("человек"), QStringLiteral("человек"));
}
// The verb is plural for any count because the printers are part of its subject, so just the word
// for the screen varies.
QString BranchesTexts::screensNote(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("экран"), QStringLiteral("экрана"), QStringLiteral("экранов")) +
           QStringLiteral(" и принтеры подключаются на месте: код выдаётся в разделе «Устройства».");
}
// Warns that copied branch recipes arrive as drafts and wait for approval in the new kitchen, so
// the count is not a number of recipes ready for use.
QString BranchesTexts::recipesNote(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("техкарта"), QStringLiteral("техкарты"), QStringLiteral("техкарт")) +
           QStringLiteral(" филиала придут черновиками: их утверждают на новой кухне.");
}
// The codes are the same five as in partHint and in BRANCHES_TEXTS_CHOICES; a new part needs an
// entry in all three places.
QString BranchesTexts::partTitle(const QString& code) const {
    static const TextMap titles{
        {QStringLiteral("menu"), QStringLiteral("Меню и цены")},
        {QStringLiteral("warehouses"), QStringLiteral("Склады")},
        {QStringLiteral("stations"), QStringLiteral("Станции кухни, принтеры и экраны")},
        {QStringLiteral("hours"), QStringLiteral("Часы работы")},
        {QStringLiteral("payments"), QStringLiteral("Способы оплаты и чеки")},
    };
    // A miss is not reported: a mistyped code such as "menus" also reads "Сотрудники", just like
    // "staff".
    return titles.value(code).value_or(QStringLiteral("Сотрудники"));
}
// Uses the same fallback as partTitle, so for an unlisted code the title and the hint both speak
// of the staff and stay a matching pair.
QString BranchesTexts::partHint(const QString& code) const {
    static const TextMap hints{
        {QStringLiteral("menu"), QStringLiteral("Блюда, размеры, добавки, цены филиала")},
        {QStringLiteral("warehouses"), QStringLiteral("Склады и минимальные остатки, без остатков")},
        {QStringLiteral("stations"), QStringLiteral("Подключить устройства нужно будет на месте")},
        {QStringLiteral("hours"), QStringLiteral("По дням недели и праздники")},
        {QStringLiteral("payments"), QStringLiteral("Касса и настройки чека")},
    };
    return hints.value(code).value_or(QStringLiteral("Доступ к новому филиалу для выбранных людей"));
}
// "Asia/Oral" is in the table and gives "Уральск (Asia/Oral)"; "Asia/Tokyo" is not and comes back
// unchanged, so the user still sees which zone is meant.
QString BranchesTexts::zoneName(const QString& zone) const {
    // Keys are full zone names and have to match exactly; a zone added here gets its city without
    // any other change in this method.
    static const TextMap cities{
        {QStringLiteral("Asia/Almaty"), QStringLiteral("Алматы")},
        {QStringLiteral("Asia/Qostanay"), QStringLiteral("Костанай")},
        {QStringLiteral("Asia/Aqtobe"), QStringLiteral("Актобе")},
        {QStringLiteral("Asia/Aqtau"), QStringLiteral("Актау")},
        {QStringLiteral("Asia/Atyrau"), QStringLiteral("Атырау")},
        {QStringLiteral("Asia/Oral"), QStringLiteral("Уральск")},
        {QStringLiteral("Asia/Qyzylorda"), QStringLiteral("Кызылорда")},
        {QStringLiteral("Asia/Tashkent"), QStringLiteral("Ташкент")},
        {QStringLiteral("Asia/Bishkek"), QStringLiteral("Бишкек")},
        {QStringLiteral("Europe/Moscow"), QStringLiteral("Москва")},
        {QStringLiteral("Asia/Omsk"), QStringLiteral("Омск")},
        {QStringLiteral("Asia/Novosibirsk"), QStringLiteral("Новосибирск")},
    };
    return _zoneName(cities, zone).value_or(zone);
}
// The table is a parameter so that a translation can pass its own city names and keep the same
// layout. Returning nothing for a miss leaves the fallback to the caller; zoneName uses the bare
// zone.
std::optional<QString> BranchesTexts::_zoneName(const TextMap& cities, const QString& zone) {
    const std::optional<QString> city = cities.value(zone);
    // The optional may be dereferenced below only because a miss has already returned here.
    if (!city)
        return std::nullopt;
    return *city + QStringLiteral(" (") + zone + u')';
}
