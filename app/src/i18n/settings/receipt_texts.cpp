/*
 * Holds the Russian wording of the receipt layout page: fixed labels, hints and warnings, captions
 * built around a name or a number, and readable names for layout codes. The methods are const and
 * work from their literals and their argument, so no call depends on an earlier one. Code lookups
 * keep their table in a function-local static and resolve an unlisted code in one of two ways: by
 * returning the code itself, or by returning the text of the default choice. Several sentences
 * quote labels that other methods return, so a renamed label has to be followed through the file.
 */
#include "i18n/settings/receipt_texts.h"

#include "i18n/common/text_map.h"

QString ReceiptTexts::tab() const {
    return QStringLiteral("Чеки");
}
QString ReceiptTexts::intro() const {
    return QStringLiteral("Здесь настраивается, как печатаются чеки: какие строки есть на чеке, в каком "
                          "порядке и каким шрифтом. Справа сразу видно, как чек выйдет на ленте.");
}
QString ReceiptTexts::forWhom() const {
    return QStringLiteral("Для кого");
}
QString ReceiptTexts::guest() const {
    return QStringLiteral("Чек гостя");
}
QString ReceiptTexts::kitchen() const {
    return QStringLiteral("Кухонный чек");
}
QString ReceiptTexts::notice() const {
    return QStringLiteral("Отмена и переделка");
}
// Names the parts that the guest receipt keeps in every layout and the ones a training order
// drops. This is plain prose with no link to block(), so a change in the printing rules has to be
// carried over here by hand.
QString ReceiptTexts::guestReceiptNote() const {
    return QStringLiteral("Печатается гостю на кассе и на принтере чеков. Продавец, позиции, итого, оплаты и "
                          "«Не является фискальным чеком» есть на чеке всегда. На учебном заказе нет "
                          "продавца, логотипа, своего текста и QR-кода.");
}
QString ReceiptTexts::kitchenNote() const {
    return QStringLiteral("Печатается на кухне и у сборщика, когда заказ уходит в работу. Одинаково для "
                          "принтера со станцией и без неё.");
}
QString ReceiptTexts::noticeNote() const {
    return QStringLiteral(
        "Короткий чек «ОТМЕНА» или «ПЕРЕДЕЛКА» на кухонные принтеры: что и почему, без денег и телефона.");
}
QString ReceiptTexts::forNetwork() const {
    return QStringLiteral("Для всей сети");
}
QString ReceiptTexts::own() const {
    return QStringLiteral("Здесь свой вариант чека.");
}
QString ReceiptTexts::readOnly() const {
    return QStringLiteral("Менять чек может тот, кто настраивает устройства и станции.");
}
QString ReceiptTexts::readOnlyGuest() const {
    return QStringLiteral("Менять чек гостя может владелец сети или тот, кому доступны настройки сети.");
}
QString ReceiptTexts::reset() const {
    return QStringLiteral("Убрать свой вариант");
}
QString ReceiptTexts::resetTitle() const {
    return QStringLiteral("Убрать свой вариант?");
}
// Lists the levels from nearest to farthest: station, branch, network, then the default.
// inherited() describes the same chain one level at a time, so the two have to agree.
QString ReceiptTexts::resetText() const {
    return QStringLiteral(
        "Здесь снова будет печататься чек уровня выше: станции, филиала, сети или как по умолчанию.");
}
QString ReceiptTexts::resetDone() const {
    return QStringLiteral("Свой вариант убран");
}
QString ReceiptTexts::lines() const {
    return QStringLiteral("Строки чека");
}
QString ReceiptTexts::linesNote() const {
    return QStringLiteral(
        "Перетащите строку за значок слева, чтобы поменять порядок. Нажмите на строку, чтобы выбрать шрифт.");
}
QString ReceiptTexts::add() const {
    return QStringLiteral("Добавить строку");
}
QString ReceiptTexts::edit() const {
    return QStringLiteral("Настроить строку");
}
QString ReceiptTexts::required() const {
    return QStringLiteral("Обязательная");
}
QString ReceiptTexts::requiredNote() const {
    return QStringLiteral(
        "Без этой строки чек не печатается: её можно передвинуть и изменить, но не убрать.");
}
QString ReceiptTexts::guestNote() const {
    return QStringLiteral("Данные гостя. Включайте, только если они нужны кухне или сборщику.");
}
QString ReceiptTexts::bonusNote() const {
    return QStringLiteral(
        "Печатается, если гость копит бонусы: сколько списано, начислено и сколько на счёте.");
}
QString ReceiptTexts::size() const {
    return QStringLiteral("Размер");
}
QString ReceiptTexts::align() const {
    return QStringLiteral("Выравнивание");
}
QString ReceiptTexts::bold() const {
    return QStringLiteral("Жирный");
}
QString ReceiptTexts::inverse() const {
    return QStringLiteral("Белым по чёрному");
}
QString ReceiptTexts::after() const {
    return QStringLiteral("После строки");
}
QString ReceiptTexts::qrSize() const {
    return QStringLiteral("Размер кода");
}
QString ReceiptTexts::qrText() const {
    return QStringLiteral("Ссылка для QR-кода");
}
// A bare link scheme rather than a word, so it reads the same in any language.
QString ReceiptTexts::qrHint() const {
    return QStringLiteral("https://");
}
QString ReceiptTexts::qrNote() const {
    return QStringLiteral("Например, страница отзыва или сайт. Гость наведёт камеру телефона и откроет её.");
}
QString ReceiptTexts::textKkNote() const {
    return QStringLiteral("Пусто: казахский принтер напечатает русский текст");
}
QString ReceiptTexts::logoNote() const {
    return QStringLiteral(
        "Сам логотип загружается в разделе «Фирменный стиль». Здесь только его место на чеке.");
}
QString ReceiptTexts::noLogo() const {
    return QStringLiteral("Логотип ещё не загружен: на чеке его пока не будет.");
}
QString ReceiptTexts::underItem() const {
    return QStringLiteral("Под каждой позицией");
}
QString ReceiptTexts::modifiersOffTitle() const {
    return QStringLiteral("Убрать добавки и «без» с кухонного чека?");
}
// Spells out the consequence of hiding add-ons and exclusions, since a guest's allergy may depend
// on that line. It also quotes the button text that save() returns, so the two must keep the same
// word.
QString ReceiptTexts::modifiersOffText() const {
    return QStringLiteral("Кухня перестанет видеть на чеке добавки и исключения: «Без лука», «+ Сырный "
                          "бортик». Гость с аллергией может получить блюдо с тем, что он просил убрать. "
                          "После «Сохранить» изменение попадёт в журнал событий.");
}
QString ReceiptTexts::modifiersOffAction() const {
    return QStringLiteral("Убрать с чека");
}
QString ReceiptTexts::paper() const {
    return QStringLiteral("Лента");
}
QString ReceiptTexts::mm58() const {
    return QStringLiteral("58 мм");
}
QString ReceiptTexts::mm80() const {
    return QStringLiteral("80 мм");
}
QString ReceiptTexts::copies() const {
    return QStringLiteral("Копий");
}
QString ReceiptTexts::copiesPrinter() const {
    return QStringLiteral("Как у принтера");
}
QString ReceiptTexts::cut() const {
    return QStringLiteral("Отрез");
}
QString ReceiptTexts::feed() const {
    return QStringLiteral("Пустых строк перед отрезом");
}
QString ReceiptTexts::previewNote() const {
    return QStringLiteral("Пример заказа на ленте");
}
QString ReceiptTexts::previewFailed() const {
    return QStringLiteral("Не удалось показать чек. Проверьте связь");
}
QString ReceiptTexts::inRussian() const {
    return QStringLiteral("Русский");
}
QString ReceiptTexts::fillSeller() const {
    return QStringLiteral("Заполнить реквизиты");
}
QString ReceiptTexts::saved() const {
    return QStringLiteral("Чек сохранён");
}
QString ReceiptTexts::undo() const {
    return QStringLiteral("Отменить изменения");
}
// Quotes the line name exactly as block() returns it for "QR", so the user can find the line the
// message is about; rename both together.
QString ReceiptTexts::qrEmpty() const {
    return QStringLiteral("Впишите ссылку для QR-кода или уберите строку «QR-код»");
}
// The quoted «Свой текст» is the name block() gives to "TEXT" and has to follow it.
QString ReceiptTexts::textEmpty() const {
    return QStringLiteral("Впишите текст или уберите строку «Свой текст»");
}
QString ReceiptTexts::linkTitle() const {
    return QStringLiteral("Кухонный чек станций");
}
QString ReceiptTexts::linkText() const {
    return QStringLiteral("Что печатается на кухонном чеке и каким шрифтом, настраивается в разделе «Чеки»: "
                          "для всей сети, для филиала, для станции или для отдельного принтера.");
}
QString ReceiptTexts::guestLinkText() const {
    return QStringLiteral("Что печатается на чеке гостя, в каком порядке и каким шрифтом, настраивается в "
                          "разделе «Чеки»: логотип, свой текст сверху и снизу, QR-код, бонусы и другое. Там "
                          "же сразу видно, как чек выйдет на ленте.");
}
// The section name «Чеки» here, in linkText() and in guestLinkText() is the label that tab()
// returns; change all four together, or the links will point to a name the user cannot find.
QString ReceiptTexts::linkButton() const {
    return QStringLiteral("Настроить в разделе «Чеки»");
}
QString ReceiptTexts::removeLine() const {
    return QStringLiteral("Убрать строку");
}
QString ReceiptTexts::text() const {
    return QStringLiteral("Текст");
}
QString ReceiptTexts::textKk() const {
    return QStringLiteral("Текст на казахском");
}
QString ReceiptTexts::previewTitle() const {
    return QStringLiteral("Как напечатается");
}
// Stays in Kazakh within the Russian set: each of the two preview languages is named in itself,
// and inRussian() is the other.
QString ReceiptTexts::inKazakh() const {
    return QStringLiteral("Қазақша");
}
// Has the same words as guest() but is a separate text, so rewording one leaves the other as it
// was.
QString ReceiptTexts::guestTitle() const {
    return QStringLiteral("Чек гостя");
}
QString ReceiptTexts::save() const {
    return QStringLiteral("Сохранить");
}
// The name is appended as given after a noun in its base form, so it needs no inflection: "Центр"
// gives «Филиал Центр». An empty name leaves the noun with a trailing space. forStation() and
// forPrinter() are built the same way.
QString ReceiptTexts::forBranch(const QString& name) const {
    return QStringLiteral("Филиал ") + name;
}
QString ReceiptTexts::forStation(const QString& name) const {
    return QStringLiteral("Станция ") + name;
}
QString ReceiptTexts::forPrinter(const QString& name) const {
    return QStringLiteral("Принтер ") + name;
}
// Putting the count after a colon lets the noun keep one form for 1, 2 or 5 copies, where Russian
// would otherwise need three.
QString ReceiptTexts::previewCopies(int count) const {
    return QStringLiteral("Копий: ") + textsCount(count);
}
// The word «филиала» carries the case, so the branch name goes in unchanged. The spaces around the
// name live inside the two literals; dropping one would run the name into its neighbour.
QString ReceiptTexts::sellerMissing(const QString& branch) const {
    return QStringLiteral("У филиала ") + branch +
           QStringLiteral(" не заполнены реквизиты продавца: чек гостя выйдет без юрлица и БИН");
}
QString ReceiptTexts::sellerFilled(const QString& branch) const {
    return QStringLiteral("Реквизиты продавца филиала ") + branch + QStringLiteral(" заполнены");
}
// A line kind missing from the table comes back as its own code, so a new kind "TIPS" would show
// as TIPS rather than under a wrong label. The keys match the codes listed for block in
// RECEIPT_TEXTS_CHOICES; an entry added here belongs there too, or the tests' walk will not reach
// it.
QString ReceiptTexts::block(const QString& code) const {
    // Built on the first call and reused by later ones; the language guards this initialisation
    // against concurrent first calls. Mind the near twins: "DISCOUNTS" is the breakdown by name,
    // "DISCOUNT" the total.
    static const TextMap blocks{
        {QStringLiteral("BRANCH"), QStringLiteral("Название филиала")},
        {QStringLiteral("STATION"), QStringLiteral("Станция")},
        {QStringLiteral("NUMBER"), QStringLiteral("Номер заказа")},
        {QStringLiteral("TYPE"), QStringLiteral("Тип заказа")},
        {QStringLiteral("PREORDER"), QStringLiteral("Предзаказ «к 18:30»")},
        {QStringLiteral("CREATED_AT"), QStringLiteral("Время заказа")},
        {QStringLiteral("READY_BY"), QStringLiteral("«Готово к»")},
        {QStringLiteral("TABLE"), QStringLiteral("Стол")},
        {QStringLiteral("PAID"), QStringLiteral("Оплачен или нет")},
        {QStringLiteral("GUEST_NAME"), QStringLiteral("Имя гостя")},
        {QStringLiteral("GUEST_PHONE"), QStringLiteral("Телефон гостя")},
        {QStringLiteral("ADDRESS"), QStringLiteral("Адрес доставки")},
        {QStringLiteral("COURIER"), QStringLiteral("Курьер")},
        {QStringLiteral("ITEMS"), QStringLiteral("Позиции")},
        {QStringLiteral("ORDER_COMMENT"), QStringLiteral("Комментарий к заказу")},
        {QStringLiteral("TEXT"), QStringLiteral("Свой текст")},
        {QStringLiteral("NOTICE"), QStringLiteral("«ОТМЕНА» или «ПЕРЕДЕЛКА»")},
        {QStringLiteral("REASON"), QStringLiteral("Причина")},
        {QStringLiteral("LOGO"), QStringLiteral("Логотип")},
        {QStringLiteral("SELLER"), QStringLiteral("Продавец и реквизиты")},
        {QStringLiteral("SUBTOTAL"), QStringLiteral("Подытог")},
        {QStringLiteral("DISCOUNTS"), QStringLiteral("Скидки и акции по названиям")},
        {QStringLiteral("DISCOUNT"), QStringLiteral("Скидка всего")},
        {QStringLiteral("DELIVERY_FEE"), QStringLiteral("Доставка")},
        {QStringLiteral("TOTAL"), QStringLiteral("Итого")},
        {QStringLiteral("PAYMENTS"), QStringLiteral("Оплаты и сдача")},
        {QStringLiteral("DUE"), QStringLiteral("Осталось оплатить")},
        {QStringLiteral("BONUS"), QStringLiteral("Бонусы")},
        {QStringLiteral("CASHIER"), QStringLiteral("Кассир")},
        {QStringLiteral("QR"), QStringLiteral("QR-код")},
        {QStringLiteral("NOT_FISCAL"), QStringLiteral("«Не является фискальным чеком»")},
    };
    return blocks.value(code).value_or(code);
}
// Names a text size. The ordinary size has no entry of its own and comes from the fallback, so an
// unknown or empty code also reads «Обычный».
QString ReceiptTexts::sizeName(const QString& code) const {
    static const TextMap sizes{
        {QStringLiteral("TALL"), QStringLiteral("Высокий")},
        {QStringLiteral("WIDE"), QStringLiteral("Широкий")},
        {QStringLiteral("BIG"), QStringLiteral("Крупный")},
    };
    return sizes.value(code).value_or(QStringLiteral("Обычный"));
}
// Takes the same codes as sizeName() but words them as steps of one scale: "TALL" is «Высокий» for
// text and «Средний» for a QR code. The tables therefore cannot be merged.
QString ReceiptTexts::qrSizeName(const QString& code) const {
    static const TextMap sizes{
        {QStringLiteral("TALL"), QStringLiteral("Средний")},
        {QStringLiteral("WIDE"), QStringLiteral("Большой")},
        {QStringLiteral("BIG"), QStringLiteral("Самый большой")},
    };
    return sizes.value(code).value_or(QStringLiteral("Маленький"));
}
// Left alignment is the fallback: "CENTER" gives «По центру», and a code outside the table gives
// «Слева».
QString ReceiptTexts::alignName(const QString& code) const {
    static const TextMap aligns{
        {QStringLiteral("CENTER"), QStringLiteral("По центру")},
        {QStringLiteral("RIGHT"), QStringLiteral("Справа")},
    };
    return aligns.value(code).value_or(QStringLiteral("Слева"));
}
// Names what follows a line on the receipt. No separator is the fallback, so an empty code reads
// «Ничего».
QString ReceiptTexts::afterName(const QString& code) const {
    static const TextMap afters{
        {QStringLiteral("LINE"), QStringLiteral("Линия")},
        {QStringLiteral("DOUBLE"), QStringLiteral("Двойная линия")},
        {QStringLiteral("BLANK"), QStringLiteral("Пустая строка")},
    };
    return afters.value(code).value_or(QStringLiteral("Ничего"));
}
// Here "NONE" is a listed choice meaning no cut, not the fallback. An empty or unknown code reads
// as a partial cut, so the two must not be confused.
QString ReceiptTexts::cutName(const QString& code) const {
    static const TextMap cuts{
        {QStringLiteral("FULL"), QStringLiteral("Полный")},
        {QStringLiteral("NONE"), QStringLiteral("Без отреза")},
    };
    return cuts.value(code).value_or(QStringLiteral("Частичный"));
}
// Falls back to the code itself, like block(), because there is no default detail whose name could
// stand in for an unknown one.
QString ReceiptTexts::detail(const QString& code) const {
    static const TextMap details{
        {QStringLiteral("MODIFIERS"), QStringLiteral("Добавки и «без»")},
        {QStringLiteral("COMPONENTS"), QStringLiteral("Состав набора")},
        {QStringLiteral("ITEM_COMMENT"), QStringLiteral("Комментарий к позиции")},
    };
    return details.value(code).value_or(code);
}
// Explains whose layout is in force at a place that has no variant of its own. The code
// "RESTAURANT" is worded as the branch, in line with the rest of the page.
QString ReceiptTexts::inherited(const QString& level) const {
    static const TextMap levels{
        {QStringLiteral("NETWORK"),
         QStringLiteral("Здесь печатается чек сети. Измените и сохраните, и здесь будет свой вариант.")},
        {QStringLiteral("RESTAURANT"),
         QStringLiteral("Здесь печатается чек филиала. Измените и сохраните, и здесь будет свой вариант.")},
        {QStringLiteral("STATION"),
         QStringLiteral("Здесь печатается чек станции. Измените и сохраните, и здесь будет свой вариант.")},
    };
    // Reached for the default layout and for any level without an entry, so a new level needs its
    // own line above, or it will be described as the default.
    return levels.value(level).value_or(QStringLiteral(
        "Здесь печатается чек как в Ovelka по умолчанию. Измените и сохраните, и здесь будет свой вариант."));
}
