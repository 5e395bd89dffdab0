/*
 * Supplies the Russian wording for delivery zones: drawing and saving the zone map, zone terms,
 * file import, street renames and the address check. Methods without arguments return one fixed
 * literal; the others join their arguments into a sentence exactly as given, so trimming and
 * number formatting belong to the caller unless a method does them itself. Codes and colours are
 * turned into words through constant tables and _pick. Nothing here changes state, so calls may
 * come in any order. Several sentences quote button captions that other methods return, and those
 * words have to stay equal.
 */
#include "i18n/delivery/delivery_texts.h"

#include "format/display_forms.h"

// A free function, not a member of DeliveryTexts. The level is appended as is after the trailing
// space of the literal, so actsNote("A") ends in "уровень A" and an empty level leaves the
// sentence ending in that space.
QString actsNote(const QString& level) {
    return QStringLiteral("Справочник актов (Q412), уровень ") + level;
}

QString DeliveryTexts::noCityOnMap() const {
    return QStringLiteral("Город филиала на карте ещё не найден. Загрузите файл зон или найдите город на "
                          "карте и поставьте точку филиала");
}

// Quotes two captions: «Новая зона» is the text of newZone(), and «Создать зону» is the beginning
// of createZoneOption(). Rename either one and this hint sends the user to a control with another
// name.
QString DeliveryTexts::noZoneToPick() const {
    return QStringLiteral(
        "В городе филиала нет зоны для этой границы. Отметьте «Создать зону» или нажмите «Новая зона»");
}

QString DeliveryTexts::nameForNewZone() const {
    return QStringLiteral("Укажите название новой зоны");
}

QString DeliveryTexts::saveMapFirst() const {
    return QStringLiteral("Сначала сохраните или отмените изменения карты");
}

QString DeliveryTexts::inactiveZones() const {
    return QStringLiteral("Выключенные зоны");
}

QString DeliveryTexts::zoneOnText() const {
    return QStringLiteral("Зона снова будет работать с прежними границами и условиями.");
}

// Tells the user that switching off is reversible and deletes nothing, which is why the caption
// says "Выключить" here while deleteButton() says "Удалить". Keep the two verbs apart when
// rewording.
QString DeliveryTexts::zoneOffText() const {
    return QStringLiteral("Адреса этой зоны перестанут получать по ней доставку. Зона не удаляется: границы "
                          "и заказы останутся в истории, её можно включить снова.");
}

QString DeliveryTexts::zoneOff() const {
    return QStringLiteral("Выключить зону");
}

// «Новая зона» repeats newZone() word for word; change both together.
QString DeliveryTexts::noZonesYet() const {
    return QStringLiteral("В городе филиала пока нет зон доставки. Нажмите «Новая зона» или загрузите файл "
                          "зон из Яндекс Конструктора");
}

QString DeliveryTexts::undoAll() const {
    return QStringLiteral("Отменить все изменения");
}

QString DeliveryTexts::drawZonePart() const {
    return QStringLiteral("Нарисовать часть зоны");
}

QString DeliveryTexts::removeZonePart() const {
    return QStringLiteral("Убрать часть зоны");
}

QString DeliveryTexts::notDrawn() const {
    return QStringLiteral("Не нарисована на карте");
}

QString DeliveryTexts::viewOnly() const {
    return QStringLiteral("Карту меняют собственник и администратор города; вам: только просмотр");
}

// The quoted button name is the text of branchPointShort(), not the longer branchPointOnMap().
QString DeliveryTexts::noBranchPoint() const {
    return QStringLiteral("Точка филиала не задана: нажмите «Точка филиала» и укажите место на карте");
}

QString DeliveryTexts::bordersHint() const {
    return QStringLiteral("Тяните вершину или точку филиала. Новая вершина: потяните за кружок на середине "
                          "стороны. Удалить вершину: правая кнопка мыши или долгое нажатие");
}

// Covers the same gestures as bordersHint() in fewer words, but names only the long press for
// deleting a vertex, while the long form also mentions the right mouse button. A changed gesture
// has to be changed in both.
QString DeliveryTexts::bordersHintShort() const {
    return QStringLiteral(
        "Тяните вершины и точку филиала. Кружок на стороне: новая вершина. Долгое нажатие: удалить");
}

QString DeliveryTexts::branchPointHint() const {
    return QStringLiteral("Нажмите на карту, где находится филиал");
}

QString DeliveryTexts::saveMap() const {
    return QStringLiteral("Сохранить карту");
}

QString DeliveryTexts::mapIsSaved() const {
    return QStringLiteral("Карта сохранена");
}

QString DeliveryTexts::branchPointOnMap() const {
    return QStringLiteral("Точка филиала на карте");
}

QString DeliveryTexts::branchPointShort() const {
    return QStringLiteral("Точка филиала");
}

QString DeliveryTexts::importFile() const {
    return QStringLiteral("Импорт файла");
}

QString DeliveryTexts::importShort() const {
    return QStringLiteral("Импорт");
}

// Equal to moveBorders() in Russian, since the phrase is already short. They stay two methods
// because the Kazakh texts differ between them.
QString DeliveryTexts::moveBordersShort() const {
    return QStringLiteral("Двигать границы");
}

QString DeliveryTexts::moveBorders() const {
    return QStringLiteral("Двигать границы");
}

// Promises four things at once: steps can be undone and redone until saving, a reason is asked for
// on saving, old borders are kept for old orders, and accepted orders keep their terms. A change
// to any of these behaviours makes this text untrue.
QString DeliveryTexts::unsavedText() const {
    return QStringLiteral(
        "Шаги можно отменить и вернуть до сохранения. При сохранении спросим причину; прежние границы "
        "останутся в истории для старых заказов, условия в уже принятых заказах не меняются");
}

QString DeliveryTexts::unsavedTitle() const {
    return QStringLiteral("Есть несохранённые изменения");
}

QString DeliveryTexts::dontSave() const {
    return QStringLiteral("Не сохранять");
}

QString DeliveryTexts::stay() const {
    return QStringLiteral("Остаться");
}

QString DeliveryTexts::leaveLoses() const {
    return QStringLiteral("Если уйти без сохранения, изменения зон пропадут");
}

QString DeliveryTexts::saveMapQuestion() const {
    return QStringLiteral("Сохранить изменения карты?");
}

QString DeliveryTexts::branchPointSaved() const {
    return QStringLiteral("Точка филиала сохранена");
}

// Says more than mapIsSaved(): it adds that the former borders were kept in history, so it fits
// only a save that really changed borders.
QString DeliveryTexts::mapSaved() const {
    return QStringLiteral("Карта сохранена, прежние границы остались в истории");
}

QString DeliveryTexts::saveZoneMap() const {
    return QStringLiteral("Сохранить карту зон");
}

// For a crossing met while drawing: the user is told to take back the last point. The same rule
// has other wording in selfCrossingUndone(), where the step has already been reverted, in
// vertexStays(), where a deletion was refused, and in fileBorderCrosses(), where the file has to
// be corrected.
QString DeliveryTexts::selfCrossingDraw() const {
    return QStringLiteral(
        "Граница зоны не может пересекать сама себя: уберите последнюю точку и поставьте иначе");
}

// Three is the least number of points that encloses an area. This is the drawing case;
// threeVerticesLeft() states the same minimum for deleting, where a triangle can't lose a vertex.
QString DeliveryTexts::threePoints() const {
    return QStringLiteral("Часть зоны: нужно не меньше трёх точек");
}

// Worded as an outcome, "the vertex stayed", so it is true only after the deletion has been
// refused.
QString DeliveryTexts::vertexStays() const {
    return QStringLiteral("Без этой вершины граница пересечёт сама себя. Вершина осталась");
}

// Explains the effect of a deletion: with vertices A, B, C in a row, removing B leaves the
// straight side A to C. That new side is what may cross another one and lead to vertexStays().
QString DeliveryTexts::deleteVertexText() const {
    return QStringLiteral("Граница пройдёт напрямую между соседними вершинами");
}

QString DeliveryTexts::deleteVertexQuestion() const {
    return QStringLiteral("Удалить вершину?");
}

QString DeliveryTexts::threeVerticesLeft() const {
    return QStringLiteral("В части зоны должно остаться не меньше трёх вершин");
}

QString DeliveryTexts::selfCrossingUndone() const {
    return QStringLiteral("Граница зоны не может пересекать сама себя. Шаг отменён");
}

QString DeliveryTexts::pointMoved() const {
    return QStringLiteral("Точка перенесена");
}

// "От неё" refers to the branch point named in moveBranchPointQuestion(), so this sentence has to
// be read after that question. It also warns that the move is not stored until the map is saved.
QString DeliveryTexts::moveBranchPointText() const {
    return QStringLiteral("От неё считается путь курьера и центр карты. Точка сохранится вместе с картой");
}

QString DeliveryTexts::moveBranchPointQuestion() const {
    return QStringLiteral("Перенести точку филиала сюда?");
}

QString DeliveryTexts::undo() const {
    return QStringLiteral("Отменить");
}

QString DeliveryTexts::newZone() const {
    return QStringLiteral("Новая зона");
}

QString DeliveryTexts::zoneName() const {
    return QStringLiteral("Название зоны");
}

QString DeliveryTexts::zonesAndTerms() const {
    return QStringLiteral("Зоны и условия");
}

QString DeliveryTexts::editZoneTerms() const {
    return QStringLiteral("Изменить условия зоны");
}

QString DeliveryTexts::addressCheck() const {
    return QStringLiteral("Проверка адресов");
}

QString DeliveryTexts::zoneColor() const {
    return QStringLiteral("Цвет на карте");
}

// Follows the pattern of the other input errors, field name, colon, what to enter, so the message
// still makes sense when shown away from its field.
QString DeliveryTexts::zoneNameNeeded() const {
    return QStringLiteral("Название зоны: введите название");
}

QString DeliveryTexts::zoneNameHint() const {
    return QStringLiteral("Например, Центр");
}

// An empty field means that delivery is always paid. Zero is not a way to say that, because
// freeFromNeeded() asks for a sum above zero.
QString DeliveryTexts::freeFromHelp() const {
    return QStringLiteral("Сумма заказа, с которой доставка бесплатная. Пусто: доставка всегда платная");
}

QString DeliveryTexts::freeFromLabel() const {
    return QStringLiteral("Бесплатная доставка от, ₸");
}

// Empty has a different meaning in each field: here the network-wide minimum applies, in
// promisedHelp() the internal target is used, and in freeFromHelp() there is no free delivery at
// all.
QString DeliveryTexts::minOrderHelp() const {
    return QStringLiteral("Пусто: общий для сети");
}

// "Мин." with a capital and a full stop is short for minimum; "мин" in targetLabel() and
// promisedLabel() means minutes.
QString DeliveryTexts::minOrderLabel() const {
    return QStringLiteral("Мин. заказ, ₸");
}

// "По ней" is feminine because it refers to "цель" in targetLabel(); read alone it has nothing to
// point to.
QString DeliveryTexts::targetHelp() const {
    return QStringLiteral("По ней диспетчерская и отчёты курьеров");
}

QString DeliveryTexts::targetLabel() const {
    return QStringLiteral("Внутренняя цель, мин");
}

QString DeliveryTexts::promisedHelp() const {
    return QStringLiteral("Пусто: как внутренняя цель");
}

QString DeliveryTexts::promisedLabel() const {
    return QStringLiteral("Обещано гостю, мин");
}

QString DeliveryTexts::feeLabel() const {
    return QStringLiteral("Стоимость доставки, ₸");
}

QString DeliveryTexts::internalTarget() const {
    return QStringLiteral("Внутренняя цель");
}

// Unlike minOrderNeeded() and feeNeeded(), which just ask for a sum, this one demands more than
// zero. The wording therefore leaves zero open for a fee or a minimum order but not for the free
// delivery sum.
QString DeliveryTexts::freeFromNeeded() const {
    return QStringLiteral("Бесплатная доставка: введите сумму больше нуля");
}

QString DeliveryTexts::minOrderNeeded() const {
    return QStringLiteral("Мин. заказ: введите сумму");
}

QString DeliveryTexts::feeNeeded() const {
    return QStringLiteral("Стоимость доставки: введите сумму");
}

QString DeliveryTexts::freeFrom() const {
    return QStringLiteral("Бесплатная доставка");
}

// Lower case and masculine, to agree with "заказ" when it stands as the value beside minOrder().
QString DeliveryTexts::minOrderCommon() const {
    return QStringLiteral("общий");
}

QString DeliveryTexts::minOrder() const {
    return QStringLiteral("Мин. заказ");
}

QString DeliveryTexts::target() const {
    return QStringLiteral("Цель");
}

// Neuter, for values without a particular noun. The target is feminine in Russian and has its own
// form in targetNotSet().
QString DeliveryTexts::notSet() const {
    return QStringLiteral("не задано");
}

QString DeliveryTexts::promisedToGuest() const {
    return QStringLiteral("Обещано гостю");
}

QString DeliveryTexts::zoneUnknown() const {
    return QStringLiteral("Зона не определена: выберите");
}

// States the rule in two steps. With zones at 500 and 700 the address gets the one at 500; with
// two zones at 500 the upper one in the list wins. List order therefore matters only between equal
// fees. zoneOrderHelp() tells the same rule for an address where zones meet.
QString DeliveryTexts::zoneOrder() const {
    return QStringLiteral("Адрес, попавший в несколько зон, получает более дешёвую. При одинаковой "
                          "стоимости: ту, что выше в списке");
}

QString DeliveryTexts::zoneOrderHelp() const {
    return QStringLiteral(
        "Адрес на стыке зон получает более дешёвую. При одинаковой стоимости: ту, что выше в списке");
}

QString DeliveryTexts::howAddressGetsZone() const {
    return QStringLiteral("Как адрес получает зону");
}

QString DeliveryTexts::zoneOrderSaved() const {
    return QStringLiteral("Порядок зон сохранён");
}

QString DeliveryTexts::orderReason() const {
    return QStringLiteral("Почему меняете порядок");
}

QString DeliveryTexts::zoneOrderButton() const {
    return QStringLiteral("Порядок зон");
}

// Describes matching by name or colour. The polygon's colour can be put into words with
// colorName().
QString DeliveryTexts::fileMatching() const {
    return QStringLiteral("Зоны подбираются по названию или цвету полигона. Если такой зоны ещё нет, её "
                          "можно создать прямо из файла");
}

QString DeliveryTexts::fileText() const {
    return QStringLiteral("Текст файла зон");
}

QString DeliveryTexts::orPaste() const {
    return QStringLiteral("Или вставьте содержимое файла:");
}

// Lists three accepted extensions, while the caption in pickFile() names only two of them to stay
// short.
QString DeliveryTexts::notZoneFile() const {
    return QStringLiteral("Это не файл зон. Выберите файл .kml, .geojson или .json");
}

QString DeliveryTexts::pickFile() const {
    return QStringLiteral("Выбрать файл .geojson / .kml");
}

QString DeliveryTexts::importTitle() const {
    return QStringLiteral("Импорт зон из файла");
}

QString DeliveryTexts::apply() const {
    return QStringLiteral("Применить");
}

// Makes clear that import replaces borders zone by zone and leaves the branch's other zones alone.
// «Сохранить карту» is the text of saveMap(), and history is written only after that button.
QString DeliveryTexts::fileZonesReplace() const {
    return QStringLiteral("Отмеченные заменят границы только своих зон, другие зоны филиала останутся. "
                          "Прежние границы сохранятся в истории после «Сохранить карту»");
}

QString DeliveryTexts::fileZones() const {
    return QStringLiteral("Зоны из файла");
}

QString DeliveryTexts::pickFileZone() const {
    return QStringLiteral("Отметьте хотя бы одну зону из файла и выберите, какой зоне она соответствует");
}

QString DeliveryTexts::noZonesInFile() const {
    return QStringLiteral("В файле нет зон");
}

// Import alone saves nothing, so the message sends the user on to «Сохранить карту», the caption
// of saveMap().
QString DeliveryTexts::fileZonesApplied() const {
    return QStringLiteral("Зоны из файла подставлены. Проверьте и нажмите «Сохранить карту»");
}

// The 10 МБ is typed into the sentence, unlike the limit passed to fileBorderTooDetailed().
// Changing the size limit means editing this text and the Kazakh one by hand.
QString DeliveryTexts::zoneFileTooLarge() const {
    return QStringLiteral("Файл больше 10 МБ: это не похоже на файл зон. Выберите другой файл");
}

QString DeliveryTexts::fileBorderCrosses() const {
    return QStringLiteral(
        "Граница в файле пересекает сама себя: такую зону не подставить. Исправьте её в файле");
}

QString DeliveryTexts::decisionDate() const {
    return QStringLiteral("Дата решения");
}

QString DeliveryTexts::decisionNumber() const {
    return QStringLiteral("Номер решения (если есть)");
}

QString DeliveryTexts::sourceHint() const {
    return QStringLiteral("Решение маслихата");
}

QString DeliveryTexts::sourceUrl() const {
    return QStringLiteral("Ссылка на источник");
}

QString DeliveryTexts::newName() const {
    return QStringLiteral("Текущее официальное название");
}

// The street type is part of the name because one city can have an улица and a переулок with the
// same name; without it the pair could attach to the other street.
QString DeliveryTexts::streetKindHint() const {
    return QStringLiteral(
        "Укажите тип: «улица», «переулок», «проспект»: иначе пара может взять улицу другого типа");
}

QString DeliveryTexts::oldName() const {
    return QStringLiteral("Старое название с типом улицы");
}

QString DeliveryTexts::suggestedTitle() const {
    return QStringLiteral(
        "Пары из актов, которых в городе сейчас нет (например, отозванные): проверьте и добавьте");
}

QString DeliveryTexts::noPairs() const {
    return QStringLiteral("Пока ни одной пары");
}

QString DeliveryTexts::noMapStreets() const {
    return QStringLiteral("Улицы города с карты ещё не загружены: сборка карты делает это раз в месяц");
}

QString DeliveryTexts::renamesIntro() const {
    return QStringLiteral("Поиск адреса находит дом по старому названию улицы и показывает текущее. Пара "
                          "записывается только с источником: решение акимата или маслихата, публикация.");
}

// A pair can't be edited, so correcting one means revoking it and recording a new one. The text
// also warns that addresses merged by the pair become separate again.
QString DeliveryTexts::revokeNote() const {
    return QStringLiteral(
        "Пару нельзя изменить: только отозвать. Адреса, объединённые ею, снова станут отдельными.");
}

QString DeliveryTexts::renamesTitle() const {
    return QStringLiteral("Улица называлась раньше");
}

QString DeliveryTexts::add() const {
    return QStringLiteral("Добавить");
}

QString DeliveryTexts::notLoaded() const {
    return QStringLiteral("Не загрузилось. Повторить");
}

QString DeliveryTexts::linkCopied() const {
    return QStringLiteral("Ссылка скопирована");
}

QString DeliveryTexts::noCheckYet() const {
    return QStringLiteral("Проверки ещё не было: она идёт после ежемесячной сборки карты");
}

QString DeliveryTexts::zonesTitle() const {
    return QStringLiteral("Зоны доставки");
}

QString DeliveryTexts::moveButton() const {
    return QStringLiteral("Перенести");
}

QString DeliveryTexts::deleteButton() const {
    return QStringLiteral("Удалить");
}

QString DeliveryTexts::whatChanged() const {
    return QStringLiteral("Что изменилось и почему");
}

QString DeliveryTexts::removePoint() const {
    return QStringLiteral("Убрать точку");
}

QString DeliveryTexts::noneLower() const {
    return QStringLiteral("нет");
}

QString DeliveryTexts::parseButton() const {
    return QStringLiteral("Разобрать");
}

QString DeliveryTexts::changeReason() const {
    return QStringLiteral("Причина изменения");
}

QString DeliveryTexts::createButton() const {
    return QStringLiteral("Создать");
}

// Means a higher place in the zone list, which by the rule in zoneOrder() also means winning a tie
// between equal fees.
QString DeliveryTexts::moveUp() const {
    return QStringLiteral("Выше");
}

QString DeliveryTexts::moveDown() const {
    return QStringLiteral("Ниже");
}

QString DeliveryTexts::switchReason() const {
    return QStringLiteral("Причина");
}

QString DeliveryTexts::revokeRename() const {
    return QStringLiteral("Отозвать");
}

QString DeliveryTexts::sourceLabel() const {
    return QStringLiteral("Источник");
}

// Year, month, day with hyphens. The letters are the Russian initials of those words, so this is a
// hint to read and not a format string for parsing.
QString DeliveryTexts::dateHint() const {
    return QStringLiteral("ГГГГ-ММ-ДД");
}

QString DeliveryTexts::recordButton() const {
    return QStringLiteral("Записать");
}

QString DeliveryTexts::checkAll() const {
    return QStringLiteral("Все");
}

// Counterpart of undo(). unsavedText() uses the same two verbs, "отменить" and "вернуть", so the
// sentence and the buttons explain each other.
QString DeliveryTexts::redo() const {
    return QStringLiteral("Вернуть");
}

QString DeliveryTexts::switchOn() const {
    return QStringLiteral("Включить");
}

QString DeliveryTexts::targetNotSet() const {
    return QStringLiteral("не задана");
}

// Prints n unchanged: zonePart(2) gives "Часть зоны 2" and zonePart(0) gives "Часть зоны 0". A
// caller holding a zero-based index has to add one first.
QString DeliveryTexts::zonePart(int n) const {
    return u"Часть зоны "_qs + QString::number(n);
}

// The count comes after a colon, so the noun needs no agreement with it: "точек: 1" and "точек: 5"
// both read correctly, where "1 точек" would not.
QString DeliveryTexts::drawHint(const QString& zoneName, int points) const {
    return zoneName + u": нажимайте на карту по границе зоны, точек: "_qs + QString::number(points);
}

QString DeliveryTexts::zoneCreated(const QString& name) const {
    return u"Зона «"_qs + name + u"» создана. Нарисуйте её границы или загрузите файл зон"_qs;
}

QString DeliveryTexts::zoneOnTitle(const QString& name) const {
    return u"Включить зону «"_qs + name + u"»?"_qs;
}

QString DeliveryTexts::zoneOffTitle(const QString& name) const {
    return u"Выключить зону «"_qs + name + u"»?"_qs;
}

QString DeliveryTexts::zoneOnDone(const QString& name) const {
    return u"Зона «"_qs + name + u"» снова работает"_qs;
}

QString DeliveryTexts::zoneOffDone(const QString& name) const {
    return u"Зона «"_qs + name + u"» выключена"_qs;
}

// Appends no currency sign; any unit has to be part of value already.
QString DeliveryTexts::fromAmount(const QString& value) const {
    return u"от "_qs + value;
}

QString DeliveryTexts::zoneTermsTitle(const QString& name) const {
    return u"Условия зоны: "_qs + name;
}

QString DeliveryTexts::zoneTermsChanged(const QString& name) const {
    return u"Условия зоны «"_qs + name + u"» изменены"_qs;
}

QString DeliveryTexts::wholeMinutes(const QString& field) const {
    return u"«"_qs + field + u"»: целое число минут"_qs;
}

// Gives a colour a name a person can read out. A colour outside the table is shown by its code,
// for example "Цвет #000000".
QString DeliveryTexts::colorName(const QString& hex) const {
    // Built on the first call and reused afterwards; C++ makes that first initialisation safe
    // between threads. Keys carry the leading # and capital hex digits, so a new entry should be
    // written the same way.
    static const TextMap map{
        {u"#56DB40"_qs, u"Зелёный"_qs}, {u"#1E98FF"_qs, u"Голубой"_qs}, {u"#B51EFF"_qs, u"Фиолетовый"_qs},
        {u"#F371D1"_qs, u"Розовый"_qs}, {u"#ED4543"_qs, u"Красный"_qs}, {u"#FF931E"_qs, u"Оранжевый"_qs},
        {u"#FFD21E"_qs, u"Жёлтый"_qs},  {u"#177BC9"_qs, u"Синий"_qs},   {u"#1BAD03"_qs, u"Тёмно-зелёный"_qs},
        {u"#595959"_qs, u"Серый"_qs},
    };
    return _pick(map, hex, u"Цвет "_qs + hex);
}

QString DeliveryTexts::inFile(const QString& name) const {
    return u"В файле: "_qs + name;
}

// The name goes in quotes after a fixed noun, so it never has to be declined, whatever the user
// called the zone.
QString DeliveryTexts::createZoneOption(const QString& name) const {
    return u"Создать зону «"_qs + name + u"»"_qs;
}

QString DeliveryTexts::feeForNewZone(const QString& name) const {
    return u"Укажите стоимость доставки для зоны «"_qs + name + u"»"_qs;
}

// The limit is a parameter, so the sentence follows the value the caller enforces. It passes
// through grouped(), unlike the small counts elsewhere that use QString::number, which adds no
// digit separators.
QString DeliveryTexts::fileBorderTooDetailed(qint64 limit) const {
    return u"В границе из файла больше "_qs + grouped(limit) +
           u" точек: такую зону не подставить. Упростите её в файле"_qs;
}

QString DeliveryTexts::zonesCreated(int count) const {
    return u"Создано новых зон: "_qs + QString::number(count);
}

QString DeliveryTexts::branchPointFromFile(const std::optional<QString>& name) const {
    const QString caption = u"Поставить точку филиала из файла"_qs;
    // The name is optional and may also be empty; both cases give the bare caption without a
    // dangling colon. The test for a value comes first, because reading an empty optional is
    // undefined behaviour.
    return name && !name->isEmpty() ? caption + u": "_qs + *name : caption;
}

// The shared form of a rename, old name first. recorded() and revokeTitle() are built on it, so a
// change here shows in both, and swapped arguments would reverse the meaning without any error.
QString DeliveryTexts::renamePair(const QString& oldName, const QString& newName) const {
    return oldName + u" · теперь "_qs + newName;
}

QString DeliveryTexts::recorded(const QString& oldName, const QString& newName) const {
    return u"Записано: "_qs + renamePair(oldName, newName);
}

// Wraps the whole pair in one set of quotes: for names A and B the result is "Отозвать «A · теперь
// B»".
QString DeliveryTexts::revokeTitle(const QString& oldName, const QString& newName) const {
    return u"Отозвать «"_qs + renamePair(oldName, newName) + u"»"_qs;
}

QString DeliveryTexts::revokedBecause(const QString& reason) const {
    return u"отозвано: "_qs + reason;
}

QString DeliveryTexts::suggestedLine(const QString& sourceTitle, const QString& decidedOn,
                                     const QString& level) const {
    return sourceTitle + u", "_qs + decidedOn + u" · уровень "_qs + level;
}

// Compares a recorded rename with the street names found on the map. Two of the results ask the
// user to act: correct the name in OpenStreetMap, or check that two names belong to one street.
QString DeliveryTexts::mapState(const QString& code) const {
    static const TextMap map{
        {u"NEW_ON_MAP"_qs, u"на карте: новое название"_qs},
        {u"OLD_ON_MAP"_qs, u"на карте ещё старое название: поправьте в OpenStreetMap"_qs},
        {u"BOTH_ON_MAP"_qs, u"на карте есть улицы с обоими названиями: проверьте, что это одна улица"_qs},
        {u"NEITHER"_qs, u"такой улицы на карте нет"_qs},
    };
    // An unknown code gets an empty text instead of the raw code, unlike colorName() and
    // checkKind(), which have visible fallbacks.
    return _pick(map, code, QString());
}

// All three figures arrive as finished text and the share is not worked out here, so they have to
// agree beforehand: "190", "200" and "95" give "190 из 200 домов: 95%". The percent sign is added
// here and must not be in the argument.
QString DeliveryTexts::foundShare(const QString& found, const QString& houses, const QString& percent) const {
    return u"Найдено на месте: "_qs + found + u" из "_qs + houses + u" домов: "_qs + percent + u'%';
}

// The verdict comes only from passed; percent is the threshold to print and is not compared with
// anything. Failure is written with capital НЕ so that it stands out from the otherwise identical
// word.
QString DeliveryTexts::threshold(const QString& percent, bool passed) const {
    return u"порог "_qs + percent + u"%: "_qs + (passed ? u"пройден"_qs : u"НЕ пройден"_qs);
}

QString DeliveryTexts::tolerance(const QString& meters) const {
    return u"допуск "_qs + meters + u" м"_qs;
}

QString DeliveryTexts::osmData(const QString& build) const {
    return u"данные OpenStreetMap от "_qs + build;
}

QString DeliveryTexts::earlier(const QString& build, const QString& percent) const {
    return u"раньше "_qs + build + u": "_qs + percent + u'%';
}

// Both numbers are printed as given, so the caller decides whether there is anything more to show:
// moreIssues(20, 57) gives "Ещё (показано 20 из 57)".
QString DeliveryTexts::moreIssues(int shown, int total) const {
    return u"Ещё (показано "_qs + QString::number(shown) + u" из "_qs + QString::number(total) + u')';
}

QString DeliveryTexts::query(const QString& text) const {
    return u"запрос: «"_qs + text + u"»"_qs;
}

// Turns an address check code into a short heading. "addr:street" is the OpenStreetMap tag key and
// stays untranslated, because the user has to find it under that name in the map data.
QString DeliveryTexts::checkKind(const QString& code) const {
    static const TextMap map{
        {u"NOT_FOUND"_qs, u"Не найден по адресу"_qs},
        {u"FOUND_ELSEWHERE"_qs, u"Найден не там"_qs},
        {u"AMBIGUOUS"_qs, u"Улица подходит к нескольким"_qs},
        {u"STREET_SPELLING"_qs, u"addr:street записан иначе, чем улица"_qs},
        {u"STREET_UNKNOWN"_qs, u"addr:street не совпадает ни с одной улицей"_qs},
        {u"NO_STREET"_qs, u"Нет addr:street"_qs},
        {u"HOUSE_UNREADABLE"_qs, u"Номер дома не читается"_qs},
        {u"DUPLICATE"_qs, u"Один адрес у двух объектов"_qs},
        {u"NAMESAKES"_qs, u"Две улицы с одним именем"_qs},
        {u"KNOWN_ADDRESS"_qs, u"Известный адрес не найден"_qs},
        {u"BASE_NOT_IN_OSM"_qs, u"Наша точка: дома нет в OSM"_qs},
        {u"BASE_FAR_FROM_OSM"_qs, u"Наша точка далеко от дома OSM"_qs},
        {u"POINT_PICKED"_qs, u"Адрес и на лишнем объекте: поиск берёт дом"_qs},
        {u"POINT_UNCERTAIN"_qs, u"Адрес в нескольких местах: просит отметить дом на карте"_qs},
    };
    // A code added elsewhere but not in this table appears as "Другое", so the list stays readable
    // but the reason is lost until an entry is added here and in the Kazakh table.
    return _pick(map, code, u"Другое"_qs);
}

QString DeliveryTexts::meters(const QString& distance) const {
    return distance + u" м"_qs;
}

// The first argument goes before the colon and the second after it, although both are called
// value: labelValue("A", "B") gives "A: B".
QString DeliveryTexts::labelValue(const QString& value, const QString& value2) const {
    return value + u": "_qs + value2;
}

// Worded here, in the register of the texts above; kept together for a language review.
QString DeliveryTexts::newNameHint() const {
    return QStringLiteral("улица Кабанбай батыра");
}

QString DeliveryTexts::oldNameHint() const {
    return QStringLiteral("улица Калинина");
}

QString DeliveryTexts::copyOsmLink() const {
    return QStringLiteral("Скопировать ссылку на openstreetmap.org");
}

QString DeliveryTexts::branchWithoutCity() const {
    return QStringLiteral("У филиала не указан город");
}

QString DeliveryTexts::reloadList() const {
    return QStringLiteral("Обновить");
}
