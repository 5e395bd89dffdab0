/*
 * Holds the Russian wording of the WhatsApp chat and settings screens. Fixed texts return one
 * literal each, texts with parameters join a literal with the caller's value, and choices by code
 * look the code up in a map and fall back when it is not listed. The lookups reach their map
 * through a virtual method, so the words come from the map of the object's own class, while the
 * fallback comes from the method body that runs. Nothing is stored between calls except the maps,
 * each built on first use. Several texts quote a button or template named by another method here,
 * so those pairs have to change together.
 */
#include "i18n/guests/whatsapp_texts.h"

#include "i18n/tabro_strings.h"

QString WhatsappTexts::pickChat() const {
    return QStringLiteral("Выберите чат");
}
// Promises that the chats stand on the left with the newest on top, so it has to follow the screen
// if the layout or the sort order changes.
QString WhatsappTexts::pickChatText() const {
    return QStringLiteral("Слева переписки с гостями в WhatsApp. Новые сверху");
}
QString WhatsappTexts::noChats() const {
    return QStringLiteral("Сообщений нет");
}
// Plural, since it names a group of chats; the state of a single chat is the singular "Новый" in
// _statuses. The two are separate literals, and changing one leaves the other as it was.
QString WhatsappTexts::filterNew() const {
    return QStringLiteral("Новые");
}
QString WhatsappTexts::filterResolved() const {
    return QStringLiteral("Решённые");
}
QString WhatsappTexts::noCard() const {
    return QStringLiteral("Гость без карточки");
}
// The same word as RESOLVED in _statuses, kept as a separate text: rewording the state there does
// not reword this one.
QString WhatsappTexts::resolve() const {
    return QStringLiteral("Решён");
}
QString WhatsappTexts::orderHelp() const {
    return QStringLiteral("В заказе можно сделать возврат, если у вас есть это право");
}
QString WhatsappTexts::assignee() const {
    return QStringLiteral("Ответственный");
}
QString WhatsappTexts::promoSend() const {
    return QStringLiteral("Отправить промокод");
}
QString WhatsappTexts::windowClosed() const {
    return QStringLiteral("Окно 24 часа закрыто");
}
QString WhatsappTexts::windowClosedHint() const {
    // Adjacent literals are joined with nothing between them, so a piece that breaks off in
    // mid-sentence must keep its trailing space. The template name quoted here is the one
    // _templateNames gives for support_reply; rename both together, or staff will look for a
    // template that the settings list under another name.
    return QStringLiteral(
        "Гость писал больше 24 часов назад. WhatsApp разрешает теперь только одобренный шаблон «Ответ на "
        "обращение». Когда гость ответит, можно снова писать обычным текстом");
}
QString WhatsappTexts::templateAnswer() const {
    return QStringLiteral("Ваш ответ");
}
// Tells the writer beforehand that line breaks do not survive: the answer is put inside the
// template's text, not sent as a message of its own.
QString WhatsappTexts::templateAnswerHelp() const {
    return QStringLiteral("Гость получит его внутри шаблона, без переносов строк");
}
QString WhatsappTexts::templatePreview() const {
    return QStringLiteral("Гость увидит");
}
QString WhatsappTexts::templateSend() const {
    return QStringLiteral("Отправить шаблоном");
}
// The counterpart of windowClosedHint for when the template is not approved yet. It names the two
// ways out, the guest writing again or Meta approving the template, and quotes the same
// support_reply name.
QString WhatsappTexts::templateNotReady() const {
    return QStringLiteral("Гость писал больше 24 часов назад, а шаблон «Ответ на обращение» ещё не одобрен в "
                          "WhatsApp. Ответить можно, когда гость напишет снова или Meta одобрит шаблон");
}
QString WhatsappTexts::message() const {
    return QStringLiteral("Сообщение гостю");
}
// Leads the reader to the settings tab by its label, so the last word has to stay equal to what
// tab() returns.
QString WhatsappTexts::noQuick() const {
    return QStringLiteral(
        "Быстрых ответов нет. Собственник добавляет их в «Настройки сети», вкладка WhatsApp");
}
// Starts in lower case, as the delivery texts do, so that it reads as part of a line and not as a
// heading.
QString WhatsappTexts::bySms() const {
    return QStringLiteral("по SMS");
}
QString WhatsappTexts::autoReply() const {
    return QStringLiteral("Автоответ");
}
QString WhatsappTexts::review() const {
    return QStringLiteral("Отзыв");
}
QString WhatsappTexts::number() const {
    return QStringLiteral("Номер WhatsApp");
}
QString WhatsappTexts::numberNote() const {
    return QStringLiteral("Номер, с которого гости получают сообщения сети");
}
// Quotes the button label from refresh(); a new label there needs the same change here and in
// notReadYet.
QString WhatsappTexts::numberUnknown() const {
    return QStringLiteral("Данных о номере пока нет. Сохраните данные из кабинета Meta и нажмите «Обновить»");
}
QString WhatsappTexts::statusLabel() const {
    return QStringLiteral("Статус номера");
}
QString WhatsappTexts::quality() const {
    return QStringLiteral("Качество номера");
}
QString WhatsappTexts::limit() const {
    return QStringLiteral("Лимит в сутки");
}
QString WhatsappTexts::connected() const {
    return QStringLiteral("Сообщения уходят");
}
// Names the two values that sending needs; their own labels are phoneNumberId and accessKey.
QString WhatsappTexts::notConnected() const {
    return QStringLiteral("Сообщения не уходят: нужны ID номера и ключ доступа");
}
QString WhatsappTexts::serverOff() const {
    return QStringLiteral("WhatsApp в Ovelka пока не включён. Напишите в поддержку Ovelka");
}
QString WhatsappTexts::refreshed() const {
    return QStringLiteral("Шаблоны и номер обновлены");
}
QString WhatsappTexts::ids() const {
    return QStringLiteral("Данные из кабинета Meta");
}
// Ends with the same digits-only rule that onlyDigits states alone, so the two have to agree if
// the accepted format changes.
QString WhatsappTexts::idsNote() const {
    return QStringLiteral("Их видно в WhatsApp Manager и на странице приложения Meta. Только цифры");
}
QString WhatsappTexts::phoneNumberId() const {
    return QStringLiteral("ID номера");
}
// The quoted section name belongs to WhatsApp Manager, not to this program: it follows Meta's
// wording, as the one in wabaIdHelp does.
QString WhatsappTexts::phoneNumberIdHelp() const {
    return QStringLiteral("WhatsApp Manager, «Номера телефонов», строка номера");
}
QString WhatsappTexts::wabaId() const {
    return QStringLiteral("ID аккаунта WhatsApp");
}
QString WhatsappTexts::wabaIdHelp() const {
    return QStringLiteral("WhatsApp Manager, «Обзор аккаунта»");
}
QString WhatsappTexts::appId() const {
    return QStringLiteral("ID приложения");
}
QString WhatsappTexts::appIdHelp() const {
    return QStringLiteral("Страница приложения Meta, вверху");
}
QString WhatsappTexts::onlyDigits() const {
    return QStringLiteral("Только цифры");
}
// Since the key values are not shown, keySet and keyNotSet can only say whether a key is present.
QString WhatsappTexts::keysNote() const {
    return QStringLiteral(
        "Ключи хранятся только в Ovelka и здесь не показываются. Их задаёт поддержка Ovelka");
}
QString WhatsappTexts::accessKey() const {
    return QStringLiteral("Ключ доступа");
}
QString WhatsappTexts::appSecret() const {
    return QStringLiteral("Секрет приложения");
}
QString WhatsappTexts::keySet() const {
    return QStringLiteral("Задан");
}
QString WhatsappTexts::codeTitle() const {
    return QStringLiteral("Код входа гостей");
}
// Says that a choice is stored at once, which holds only while the sign-in code options work
// without a save button of their own.
QString WhatsappTexts::codeNote() const {
    return QStringLiteral("Как сайт и приложение присылают гостю код, когда он входит по номеру телефона. "
                          "Выбор сохраняется сразу");
}
QString WhatsappTexts::codeWhatsappHint() const {
    return QStringLiteral("Код приходит в чат WhatsApp");
}
QString WhatsappTexts::codeSms() const {
    return QStringLiteral("SMS");
}
QString WhatsappTexts::codeSmsHint() const {
    return QStringLiteral("Код приходит текстовым сообщением");
}
QString WhatsappTexts::codeNotConnected() const {
    return QStringLiteral("Не подключён");
}
// Explains why the last remaining way of sending the code cannot be switched off: with none left,
// a guest could not sign in by phone number.
QString WhatsappTexts::codeLast() const {
    return QStringLiteral("Хотя бы один способ должен остаться: иначе гость не сможет войти");
}
QString WhatsappTexts::saved() const {
    return QStringLiteral("Сохранено");
}
QString WhatsappTexts::replies() const {
    return QStringLiteral("Ответы и статусы сообщений");
}
// The word messages is the name of a webhook field at Meta, so it stays in English in any
// language; a translated name could not be found on Meta's page.
QString WhatsappTexts::repliesNote() const {
    return QStringLiteral("Чтобы Ovelka получал ответы гостей и узнавал, дошли ли сообщения, впишите адрес и "
                          "проверочную строку на странице приложения Meta и подпишитесь на поле messages");
}
QString WhatsappTexts::verifyString() const {
    return QStringLiteral("Проверочная строка");
}
QString WhatsappTexts::verifyAfterSave() const {
    return QStringLiteral("Появится после первого сохранения");
}
QString WhatsappTexts::templates() const {
    return QStringLiteral("Шаблоны сообщений");
}
// Describes a rule of sending, not only of wording: an unapproved template is replaced by SMS
// where that is possible, so the text must change if that fallback does.
QString WhatsappTexts::templatesNote() const {
    return QStringLiteral("Шаблоны создаются в WhatsApp Manager по списку Ovelka. Неодобренный шаблон не "
                          "отправляется: сообщение уходит по SMS, где это возможно");
}
QString WhatsappTexts::notReadYet() const {
    return QStringLiteral("Шаблоны ещё не прочитаны. Нажмите «Обновить»");
}
QString WhatsappTexts::otherTemplates() const {
    return QStringLiteral("Другие шаблоны аккаунта");
}
QString WhatsappTexts::test() const {
    return QStringLiteral("Проверить подключение");
}
// Announces two different good outcomes: testSent fits the case where a code went out, testChecked
// the case where only the number was checked because the template is not approved. The quoted
// template name is the login_code entry of _templateNames and has to match it.
QString WhatsappTexts::testNote() const {
    return QStringLiteral("На номер придёт проверочный код входа, как его получает гость. Пока шаблон «Код "
                          "входа» не одобрен, Ovelka проверит номер сети и ничего не отправит");
}
QString WhatsappTexts::testPhone() const {
    return QStringLiteral("Номер для проверки");
}
QString WhatsappTexts::testSent() const {
    return QStringLiteral("Сообщение отправлено");
}
QString WhatsappTexts::testChecked() const {
    return QStringLiteral("Подключение работает");
}
QString WhatsappTexts::testFailed() const {
    return QStringLiteral("Проверка не прошла");
}
QString WhatsappTexts::quickReplies() const {
    return QStringLiteral("Быстрые ответы");
}
QString WhatsappTexts::quickRepliesNote() const {
    return QStringLiteral("Заготовки для «Сообщений»: сотрудник вставляет их одним нажатием");
}
QString WhatsappTexts::addQuick() const {
    return QStringLiteral("Добавить ответ");
}
QString WhatsappTexts::saveQuick() const {
    return QStringLiteral("Сохранить ответы");
}
QString WhatsappTexts::tab() const {
    return QStringLiteral("WhatsApp");
}
// The same word as tab(), but a separate text: this one names a way to receive the code, next to
// codeSms, so either can change without the other.
QString WhatsappTexts::codeWhatsapp() const {
    return QStringLiteral("WhatsApp");
}
QString WhatsappTexts::keys() const {
    return QStringLiteral("Ключи");
}
QString WhatsappTexts::keyNotSet() const {
    return QStringLiteral("Не задан");
}
QString WhatsappTexts::copy() const {
    return QStringLiteral("Скопировать");
}
QString WhatsappTexts::copied() const {
    return QStringLiteral("Скопировано");
}
QString WhatsappTexts::address() const {
    return QStringLiteral("Адрес");
}
QString WhatsappTexts::saveIds() const {
    return QStringLiteral("Сохранить");
}
QString WhatsappTexts::refresh() const {
    return QStringLiteral("Обновить");
}
QString WhatsappTexts::runTest() const {
    return QStringLiteral("Проверить");
}
QString WhatsappTexts::quickName() const {
    return QStringLiteral("Название");
}
QString WhatsappTexts::quickText() const {
    return QStringLiteral("Текст");
}
// Equal to quickReplies today; as a separate member it can be shortened for the menu without
// touching the settings heading.
QString WhatsappTexts::quickMenu() const {
    return QStringLiteral("Быстрые ответы");
}
QString WhatsappTexts::photo() const {
    return QStringLiteral("Фото");
}
QString WhatsappTexts::send() const {
    return QStringLiteral("Отправить");
}
// The same words as IN_WORK in _statuses, so the filter and the state of a chat read alike as long
// as both literals are changed together.
QString WhatsappTexts::filterInWork() const {
    return QStringLiteral("В работе");
}
QString WhatsappTexts::filterMine() const {
    return QStringLiteral("Мои");
}
QString WhatsappTexts::takeChat() const {
    return QStringLiteral("Взять себе");
}
QString WhatsappTexts::noAssignee() const {
    return QStringLiteral("Не назначен");
}
QString WhatsappTexts::conversation() const {
    return QStringLiteral("Переписка");
}
QString WhatsappTexts::reopen() const {
    return QStringLiteral("Вернуть в работу");
}
QString WhatsappTexts::promoCode() const {
    return QStringLiteral("Промокод");
}
QString WhatsappTexts::promoTitle() const {
    return QStringLiteral("Акция по промокоду");
}
QString WhatsappTexts::guest() const {
    return QStringLiteral("Гость");
}
// The number is text and is appended unchanged, so leading zeros stay: "007" gives "Заказ № 007".
QString WhatsappTexts::orderNo(const QString& number) const {
    return QStringLiteral("Заказ № ") + number;
}
QString WhatsappTexts::windowLeft(int minutes) const {
    // The duration is asked for in Russian by name and not in the current language, because it
    // finishes a Russian sentence; otherwise the line could mix two languages. The minutes are
    // passed on with no range check here, so zero or a negative value is left to duration.
    return QStringLiteral("Окно открыто ещё ") +
           TabroStrings::forLanguage(QStringLiteral("ru")).duration(minutes);
}
// The wording of the number comes from textsCount; only the ending is added here, and its leading
// space is what separates the two.
QString WhatsappTexts::unanswered(int count) const {
    return textsCount(count) + QStringLiteral(" без ответа");
}
// The moment arrives already formatted as text; nothing here parses it or checks that it is not
// empty. With an empty value the line ends after the space.
QString WhatsappTexts::checkedAt(const QString& when) const {
    return QStringLiteral("Проверено ") + when;
}
// The closing quote is a single UTF-16 character added after the reply, matching the opening one
// at the end of the first literal. The reply is neither shortened nor escaped, so a long one gives
// an equally long label.
QString WhatsappTexts::removeQuick(const QString& text) const {
    return QStringLiteral("Убрать ответ «") + text + u'»';
}
const TextMap& WhatsappTexts::_statuses() const {
    // A local static is built once, on the first call, and lives until the program ends, which is
    // what lets the method return a reference. A plain local map would leave the caller with a
    // dangling one. The other maps below rely on the same rule.
    static const TextMap map{
        {u"NEW"_qs, u"Новый"_qs},
        {u"IN_WORK"_qs, u"В работе"_qs},
        {u"RESOLVED"_qs, u"Решён"_qs},
    };
    return map;
}
// An unlisted code gives a neutral phrase, so a state added on the server does not show up as raw
// English. The comparison is exact: "NEW" gives "Новый", while "new" or an empty code gives
// "Статус уточняется".
QString WhatsappTexts::status(const QString& code) const {
    return _statuses().value(code).value_or(QStringLiteral("Статус уточняется"));
}
// Lower-case words, unlike the chat states above, because they describe a message and do not stand
// as a heading.
const TextMap& WhatsappTexts::_deliveries() const {
    static const TextMap map{
        {u"SENT"_qs, u"отправлено"_qs},
        {u"DELIVERED"_qs, u"доставлено"_qs},
        {u"READ"_qs, u"прочитано"_qs},
        {u"FAILED"_qs, u"не доставлено"_qs},
    };
    return map;
}
QString WhatsappTexts::delivery(const std::optional<QString>& code) const {
    // The code is read only after the check that it is present. An absent code, an empty one and
    // an unlisted one all end in an empty string, so the caller gets no text rather than a guess:
    // "READ" gives "прочитано", "QUEUED" gives "".
    return code ? _deliveries().value(*code).value_or(QString()) : QString();
}
// States of the sending number itself. PENDING and DISCONNECTED here are separate from the
// template states, where PENDING reads "На проверке", so the two maps cannot be merged.
const TextMap& WhatsappTexts::_numberStatuses() const {
    static const TextMap map{
        {u"CONNECTED"_qs, u"Подключён"_qs},   {u"PENDING"_qs, u"Ждёт подтверждения"_qs},
        {u"DISCONNECTED"_qs, u"Отключён"_qs}, {u"FLAGGED"_qs, u"Под предупреждением"_qs},
        {u"RESTRICTED"_qs, u"Ограничен"_qs},  {u"BANNED"_qs, u"Заблокирован"_qs},
        {u"MIGRATED"_qs, u"Перенесён"_qs},
    };
    return map;
}
// Unlike limitName, this hides an unknown code behind a general phrase; a new state at Meta needs
// an entry in the map before it can be told apart on screen.
QString WhatsappTexts::numberStatus(const QString& code) const {
    return _numberStatuses().value(code).value_or(QStringLiteral("Статус неизвестен"));
}
const TextMap& WhatsappTexts::_qualityNames() const {
    static const TextMap map{
        {u"GREEN"_qs, u"Высокое"_qs},
        {u"YELLOW"_qs, u"Среднее"_qs},
        {u"RED"_qs, u"Низкое"_qs},
    };
    return map;
}
// The fallback says there is no rating yet, and it answers for any code outside the three colours,
// an empty one included.
QString WhatsappTexts::qualityName(const QString& code) const {
    return _qualityNames().value(code).value_or(QStringLiteral("Ещё нет оценки"));
}
// The figures are written out in the words, not worked out from the code, so a new tier needs its
// own entry: "TIER_2K" is found as a whole string, and its digits are never read.
const TextMap& WhatsappTexts::_limitNames() const {
    static const TextMap map{
        {u"TIER_50"_qs, u"50 гостей"_qs},         {u"TIER_250"_qs, u"250 гостей"_qs},
        {u"TIER_1K"_qs, u"1 000 гостей"_qs},      {u"TIER_2K"_qs, u"2 000 гостей"_qs},
        {u"TIER_10K"_qs, u"10 000 гостей"_qs},    {u"TIER_100K"_qs, u"100 000 гостей"_qs},
        {u"TIER_UNLIMITED"_qs, u"Без лимита"_qs},
    };
    return map;
}
QString WhatsappTexts::limitName(const std::optional<QString>& code) const {
    // The emptiness test has to come second, since it reads the value that the first test proves
    // present. Without it an empty code would miss the map and come back as an empty label.
    if (!code || code->isEmpty())
        return QStringLiteral("Meta не сообщает");
    // An unlisted tier is shown as it came, since the raw code still tells the reader something:
    // "TIER_1K" gives "1 000 гостей", "TIER_5K" gives "TIER_5K".
    return _limitNames().value(*code).value_or(*code);
}
// The keys are template names and have to match them letter for letter, in lower case. The words
// for login_code and support_reply are also quoted in testNote, windowClosedHint and
// templateNotReady.
const TextMap& WhatsappTexts::_templateNames() const {
    static const TextMap map{
        {u"login_code"_qs, u"Код входа"_qs},
        {u"order_rating_request"_qs, u"Просьба оценить заказ"_qs},
        {u"loyalty_points_expiring"_qs, u"Бонусы скоро сгорят"_qs},
        {u"win_back_offer"_qs, u"Вернуть ушедших, со скидкой"_qs},
        {u"win_back_plain"_qs, u"Вернуть ушедших"_qs},
        {u"staff_notification"_qs, u"Уведомление сотруднику"_qs},
        {u"support_reply"_qs, u"Ответ на обращение"_qs},
    };
    return map;
}
// Any other name comes back unchanged, which suits templates that the account holds beyond the
// listed ones: "summer_sale" stays "summer_sale".
QString WhatsappTexts::templateName(const QString& code) const {
    return _templateNames().value(code).value_or(code);
}
// MISSING stands for a template that has not been created. It needs its entry, because without one
// it would get the fallback "Не используется", which says something else.
const TextMap& WhatsappTexts::_templateStatuses() const {
    static const TextMap map{
        {u"APPROVED"_qs, u"Одобрен"_qs},  {u"PENDING"_qs, u"На проверке"_qs},
        {u"REJECTED"_qs, u"Отклонён"_qs}, {u"PAUSED"_qs, u"Приостановлен"_qs},
        {u"DISABLED"_qs, u"Отключён"_qs}, {u"IN_APPEAL"_qs, u"Обжалуется"_qs},
        {u"MISSING"_qs, u"Не создан"_qs},
    };
    return map;
}
// The fallback covers every state outside the map, so a new one reads as "Не используется" until
// it is listed.
QString WhatsappTexts::templateStatus(const QString& code) const {
    return _templateStatuses().value(code).value_or(QStringLiteral("Не используется"));
}
// Each phrase carries its own "Причина: " at the start, because rejected returns a found phrase as
// it is and adds the prefix only to unknown codes.
const TextMap& WhatsappTexts::_rejections() const {
    static const TextMap map{
        {u"INVALID_FORMAT"_qs, u"Причина: неверный формат"_qs},
        {u"PROMOTIONAL"_qs, u"Причина: реклама в служебном шаблоне"_qs},
        {u"INCORRECT_CATEGORY"_qs, u"Причина: неверная категория"_qs},
        {u"ABUSIVE_CONTENT"_qs, u"Причина: недопустимое содержание"_qs},
        {u"SCAM"_qs, u"Причина: похоже на мошенничество"_qs},
        {u"TAG_CONTENT_MISMATCH"_qs, u"Причина: текст не подходит к категории"_qs},
    };
    return map;
}
QString WhatsappTexts::rejected(const std::optional<QString>& reason) const {
    // No reason and an empty reason are the same to the reader, and both are caught before the
    // lookup; otherwise an empty one would end as a bare "Причина: " with nothing after it.
    if (!reason || reason->isEmpty())
        return QStringLiteral("Причину Meta не сообщила");
    // A known code gives its phrase, "INVALID_FORMAT" giving "Причина: неверный формат"; an
    // unknown one keeps the raw code after the prefix, so "OTHER_RULE" gives "Причина:
    // OTHER_RULE". The fallback is put together before value_or picks, even when the code is
    // found.
    return _rejections().value(*reason).value_or(QStringLiteral("Причина: ") + *reason);
}
// Whole codes are compared, with no cutting at the underscore, so en and en_US need an entry each
// although they share one word. Under the same rule "en_GB" is not found and language returns it
// as it is.
const TextMap& WhatsappTexts::_languages() const {
    static const TextMap map{
        {u"ru"_qs, u"русский"_qs},
        {u"kk"_qs, u"казахский"_qs},
        {u"en_US"_qs, u"английский"_qs},
        {u"en"_qs, u"английский"_qs},
    };
    return map;
}
QString WhatsappTexts::language(const QString& code) const {
    return _languages().value(code).value_or(code);
}

// Texts no screen quotes: worded after the member and the screen that shows it.
QString WhatsappTexts::testPhoneHint() const {
    // A sample that shows the shape of a number with its country code; it is text to display and
    // is not used as a number to send to.
    return QStringLiteral("+7 701 123 45 67");
}
