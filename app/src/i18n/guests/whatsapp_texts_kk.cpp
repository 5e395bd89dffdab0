/*
 * Gives the Kazakh wording for the WhatsApp guest chat and the WhatsApp settings, overriding the
 * WhatsappTexts lookups. Most methods return one fixed phrase; a few join a number, a time or a
 * name into a sentence. The rest turn a code into words through a protected map method that hands
 * back a reference to a constant table built on first use. What an unlisted code yields differs by
 * method: a general phrase, the code itself or an empty string. No call changes anything a later
 * call reads, so order does not matter.
 */
#include "i18n/guests/whatsapp_texts_kk.h"

#include "i18n/tabro_strings.h"

QString WhatsappTextsKk::pickChat() const {
    return QStringLiteral("Чатты таңдаңыз");
}
QString WhatsappTextsKk::pickChatText() const {
    return QStringLiteral("Сол жақта WhatsApp-тағы қонақтармен хат алмасулар. Жаңалары жоғарыда");
}
QString WhatsappTextsKk::noChats() const {
    return QStringLiteral("Хабарлар жоқ");
}
QString WhatsappTextsKk::filterNew() const {
    return QStringLiteral("Жаңалар");
}
QString WhatsappTextsKk::filterResolved() const {
    return QStringLiteral("Шешілгендер");
}
QString WhatsappTextsKk::noCard() const {
    return QStringLiteral("Карточкасы жоқ қонақ");
}
// Same word as the RESOLVED row of _statuses, so the action and the state it names read alike.
// Reword the two together.
QString WhatsappTextsKk::resolve() const {
    return QStringLiteral("Шешілді");
}
QString WhatsappTextsKk::orderHelp() const {
    return QStringLiteral("Құқығыңыз болса, тапсырыста қайтарым жасауға болады");
}
QString WhatsappTextsKk::assignee() const {
    return QStringLiteral("Жауапты");
}
QString WhatsappTextsKk::promoSend() const {
    return QStringLiteral("Промокодты жіберу");
}
QString WhatsappTextsKk::windowClosed() const {
    return QStringLiteral("24 сағаттық терезе жабық");
}
// The template quoted here is the support_reply row of _templateNames. This text, templateNotReady
// and that row must spell it the same, or staff cannot find the template in the list. This text
// fits an approved template; templateNotReady fits one still waiting for approval.
QString WhatsappTextsKk::windowClosedHint() const {
    return QStringLiteral(
        "Қонақ 24 сағаттан бұрын жазған. WhatsApp енді тек мақұлданған «Өтінішке жауап» үлгісіне рұқсат "
        "етеді. Қонақ жауап бергенде, қайтадан кәдімгі мәтінмен жазуға болады");
}
QString WhatsappTextsKk::templateAnswer() const {
    return QStringLiteral("Сіздің жауабыңыз");
}
// Warns before sending that line breaks do not survive inside a template: an answer typed on three
// lines reaches the guest as one run of text.
QString WhatsappTextsKk::templateAnswerHelp() const {
    return QStringLiteral("Қонақ оны үлгінің ішінде, жол ауыстыруларсыз алады");
}
QString WhatsappTextsKk::templatePreview() const {
    return QStringLiteral("Қонақ көреді");
}
QString WhatsappTextsKk::templateSend() const {
    return QStringLiteral("Үлгімен жіберу");
}
QString WhatsappTextsKk::templateNotReady() const {
    return QStringLiteral(
        "Қонақ 24 сағаттан бұрын жазған, ал «Өтінішке жауап» үлгісі WhatsApp жүйесінде әлі мақұлданбаған. "
        "Қонақ қайта жазғанда немесе Meta үлгіні мақұлдағанда жауап беруге болады");
}
QString WhatsappTextsKk::message() const {
    return QStringLiteral("Қонаққа хабарлама");
}
QString WhatsappTextsKk::noQuick() const {
    return QStringLiteral(
        "Жылдам жауаптар жоқ. Оларды иесі «Желі баптаулары» бөліміндегі WhatsApp қойындысында қосады");
}
QString WhatsappTextsKk::bySms() const {
    return QStringLiteral("SMS арқылы");
}
QString WhatsappTextsKk::autoReply() const {
    return QStringLiteral("Автожауап");
}
QString WhatsappTextsKk::review() const {
    return QStringLiteral("Пікір");
}
QString WhatsappTextsKk::number() const {
    return QStringLiteral("WhatsApp нөмірі");
}
QString WhatsappTextsKk::numberNote() const {
    return QStringLiteral("Қонақтар желі хабарламаларын алатын нөмір");
}
// Names two steps in order: save the Meta data, then press the button quoted here. That quote is
// the text of refresh(), which notReadYet quotes too, so a new button label has to reach both
// notes.
QString WhatsappTextsKk::numberUnknown() const {
    return QStringLiteral(
        "Нөмір туралы деректер әзірге жоқ. Meta кабинетіндегі деректерді сақтап, «Жаңарту» түймесін басыңыз");
}
QString WhatsappTextsKk::statusLabel() const {
    return QStringLiteral("Нөмір мәртебесі");
}
QString WhatsappTextsKk::quality() const {
    return QStringLiteral("Нөмір сапасы");
}
QString WhatsappTextsKk::limit() const {
    return QStringLiteral("Тәуліктік лимит");
}
QString WhatsappTextsKk::connected() const {
    return QStringLiteral("Хабарламалар жіберіліп жатыр");
}
// Names the two values a sender needs, the ones labelled by phoneNumberId and accessKey. serverOff
// is a different state: there WhatsApp is not switched on for the system, so filling in these
// fields would not help and the text points to support.
QString WhatsappTextsKk::notConnected() const {
    return QStringLiteral("Хабарламалар жіберілмейді: нөмір ID-і мен қолжетімділік кілті қажет");
}
QString WhatsappTextsKk::serverOff() const {
    return QStringLiteral("Ovelka жүйесінде WhatsApp әлі қосылмаған. Ovelka қолдау қызметіне жазыңыз");
}
QString WhatsappTextsKk::refreshed() const {
    return QStringLiteral("Үлгілер мен нөмір жаңартылды");
}
QString WhatsappTextsKk::ids() const {
    return QStringLiteral("Meta кабинетіндегі деректер");
}
QString WhatsappTextsKk::idsNote() const {
    return QStringLiteral(
        "Оларды WhatsApp Manager ішінде және Meta қосымшасының бетінде көруге болады. Тек сандар");
}
QString WhatsappTextsKk::phoneNumberId() const {
    return QStringLiteral("Нөмір ID-і");
}
QString WhatsappTextsKk::phoneNumberIdHelp() const {
    return QStringLiteral("WhatsApp Manager, «Телефон нөмірлері», нөмір жолы");
}
QString WhatsappTextsKk::wabaId() const {
    return QStringLiteral("WhatsApp аккаунтының ID-і");
}
QString WhatsappTextsKk::wabaIdHelp() const {
    return QStringLiteral("WhatsApp Manager, «Аккаунтқа шолу»");
}
QString WhatsappTextsKk::appId() const {
    return QStringLiteral("Қосымша ID-і");
}
QString WhatsappTextsKk::appIdHelp() const {
    return QStringLiteral("Meta қосымшасының беті, жоғарғы жағында");
}
QString WhatsappTextsKk::onlyDigits() const {
    return QStringLiteral("Тек сандар");
}
// Since the note says keys are not displayed, keySet and keyNotSet describe a key just as given or
// not given, with no room for a part of its value.
QString WhatsappTextsKk::keysNote() const {
    return QStringLiteral("Кілттер тек Ovelka жүйесінде сақталады және мұнда көрсетілмейді. Оларды Ovelka "
                          "қолдау қызметі береді");
}
QString WhatsappTextsKk::accessKey() const {
    return QStringLiteral("Қолжетімділік кілті");
}
QString WhatsappTextsKk::appSecret() const {
    return QStringLiteral("Қосымша құпиясы");
}
QString WhatsappTextsKk::keySet() const {
    return QStringLiteral("Берілген");
}
QString WhatsappTextsKk::codeTitle() const {
    return QStringLiteral("Қонақтардың кіру коды");
}
QString WhatsappTextsKk::codeNote() const {
    return QStringLiteral("Қонақ телефон нөмірі арқылы кіргенде, сайт пен қосымша оған кодты қалай жібереді. "
                          "Таңдау бірден сақталады");
}
QString WhatsappTextsKk::codeWhatsappHint() const {
    return QStringLiteral("Код WhatsApp чатына келеді");
}
QString WhatsappTextsKk::codeSms() const {
    return QStringLiteral("SMS");
}
QString WhatsappTextsKk::codeSmsHint() const {
    return QStringLiteral("Код мәтіндік хабарлама болып келеді");
}
QString WhatsappTextsKk::codeNotConnected() const {
    return QStringLiteral("Қосылмаған");
}
// codeNote says a choice is saved at once, so there is no later save step at which to object. This
// refusal belongs to the moment when the last remaining way is being switched off.
QString WhatsappTextsKk::codeLast() const {
    return QStringLiteral("Кемінде бір тәсіл қалуы керек: әйтпесе қонақ кіре алмайды");
}
QString WhatsappTextsKk::saved() const {
    return QStringLiteral("Сақталды");
}
QString WhatsappTextsKk::replies() const {
    return QStringLiteral("Жауаптар және хабарлама мәртебелері");
}
QString WhatsappTextsKk::repliesNote() const {
    return QStringLiteral(
        "Ovelka қонақтардың жауаптарын алып, хабарламалардың жеткенін білуі үшін Meta қосымшасының бетіне "
        "мекенжай мен тексеру жолын енгізіп, messages өрісіне жазылыңыз");
}
QString WhatsappTextsKk::verifyString() const {
    return QStringLiteral("Тексеру жолы");
}
QString WhatsappTextsKk::verifyAfterSave() const {
    return QStringLiteral("Алғашқы сақтаудан кейін пайда болады");
}
QString WhatsappTextsKk::templates() const {
    return QStringLiteral("Хабарлама үлгілері");
}
QString WhatsappTextsKk::templatesNote() const {
    return QStringLiteral("Үлгілер WhatsApp Manager ішінде Ovelka тізімі бойынша жасалады. Мақұлданбаған "
                          "үлгі жіберілмейді: мүмкін болған жерде хабарлама SMS арқылы кетеді");
}
QString WhatsappTextsKk::notReadYet() const {
    return QStringLiteral("Үлгілер әлі оқылмаған. «Жаңарту» түймесін басыңыз");
}
QString WhatsappTextsKk::otherTemplates() const {
    return QStringLiteral("Аккаунттың басқа үлгілері");
}
QString WhatsappTextsKk::test() const {
    return QStringLiteral("Қосылымды тексеру");
}
// The quoted template is the login_code row of _templateNames. The note describes two outcomes,
// and each has its own result phrase: testSent when a message went out, testChecked when just the
// connection was confirmed. Mixing them up would leave staff waiting for a code that was not sent.
QString WhatsappTextsKk::testNote() const {
    return QStringLiteral("Нөмірге қонақ алатындай тексеру кіру коды келеді. «Кіру коды» үлгісі "
                          "мақұлданғанша, Ovelka желі нөмірін тексереді және ештеңе жібермейді");
}
QString WhatsappTextsKk::testPhone() const {
    return QStringLiteral("Тексеруге арналған нөмір");
}
QString WhatsappTextsKk::testSent() const {
    return QStringLiteral("Хабарлама жіберілді");
}
QString WhatsappTextsKk::testChecked() const {
    return QStringLiteral("Қосылым жұмыс істейді");
}
QString WhatsappTextsKk::testFailed() const {
    return QStringLiteral("Тексеру өтпеді");
}
QString WhatsappTextsKk::quickReplies() const {
    return QStringLiteral("Жылдам жауаптар");
}
QString WhatsappTextsKk::quickRepliesNote() const {
    return QStringLiteral(
        "«Хабарламалар» бөліміне арналған дайындамалар: қызметкер оларды бір басумен қояды");
}
QString WhatsappTextsKk::addQuick() const {
    return QStringLiteral("Жауап қосу");
}
QString WhatsappTextsKk::saveQuick() const {
    return QStringLiteral("Жауаптарды сақтау");
}
QString WhatsappTextsKk::tab() const {
    return QStringLiteral("WhatsApp");
}
QString WhatsappTextsKk::codeWhatsapp() const {
    return QStringLiteral("WhatsApp");
}
QString WhatsappTextsKk::keys() const {
    return QStringLiteral("Кілттер");
}
QString WhatsappTextsKk::keyNotSet() const {
    return QStringLiteral("Берілмеген");
}
QString WhatsappTextsKk::copy() const {
    return QStringLiteral("Көшіру");
}
QString WhatsappTextsKk::copied() const {
    return QStringLiteral("Көшірілді");
}
QString WhatsappTextsKk::address() const {
    return QStringLiteral("Мекенжай");
}
QString WhatsappTextsKk::saveIds() const {
    return QStringLiteral("Сақтау");
}
QString WhatsappTextsKk::refresh() const {
    return QStringLiteral("Жаңарту");
}
QString WhatsappTextsKk::runTest() const {
    return QStringLiteral("Тексеру");
}
QString WhatsappTextsKk::quickName() const {
    return QStringLiteral("Атауы");
}
QString WhatsappTextsKk::quickText() const {
    return QStringLiteral("Мәтін");
}
QString WhatsappTextsKk::quickMenu() const {
    return QStringLiteral("Жылдам жауаптар");
}
QString WhatsappTextsKk::photo() const {
    return QStringLiteral("Фото");
}
QString WhatsappTextsKk::send() const {
    return QStringLiteral("Жіберу");
}
// Matches the IN_WORK row of _statuses, so the filter and the status on the chats it finds use one
// word.
QString WhatsappTextsKk::filterInWork() const {
    return QStringLiteral("Жұмыста");
}
QString WhatsappTextsKk::filterMine() const {
    return QStringLiteral("Менікі");
}
QString WhatsappTextsKk::takeChat() const {
    return QStringLiteral("Өзіме алу");
}
QString WhatsappTextsKk::noAssignee() const {
    return QStringLiteral("Тағайындалмаған");
}
QString WhatsappTextsKk::conversation() const {
    return QStringLiteral("Хат алмасу");
}
QString WhatsappTextsKk::reopen() const {
    return QStringLiteral("Жұмысқа қайтару");
}
QString WhatsappTextsKk::promoCode() const {
    return QStringLiteral("Промокод");
}
QString WhatsappTextsKk::promoTitle() const {
    return QStringLiteral("Промокод бойынша акция");
}
QString WhatsappTextsKk::guest() const {
    return QStringLiteral("Қонақ");
}
// The number stands between the sign and the noun, as Kazakh word order wants: "15" gives «№ 15
// тапсырыс». It arrives as text and is placed as it is.
QString WhatsappTextsKk::orderNo(const QString& number) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" тапсырыс");
}
// The duration is asked from the "kk" strings by name, so its unit words are Kazakh like the
// phrase around them. The result sits in the middle of the sentence, which is why both literals
// carry their own space.
QString WhatsappTextsKk::windowLeft(int minutes) const {
    return QStringLiteral("Терезе тағы ") +
           TabroStrings::forLanguage(QStringLiteral("kk")).duration(minutes) + QStringLiteral(" ашық");
}
// No plural form is chosen: the word after the number stays the same in Kazakh, so 1 gives «1
// жауапсыз» and 5 gives «5 жауапсыз».
QString WhatsappTextsKk::unanswered(int count) const {
    return textsCount(count) + QStringLiteral(" жауапсыз");
}
QString WhatsappTextsKk::checkedAt(const QString& when) const {
    return QStringLiteral("Тексерілді: ") + when;
}
// The opening quote is a single UTF-16 character and the closing one starts the literal after the
// text. Keep them as a pair when rewording: «Сәлем» becomes ««Сәлем» жауабын алып тастау».
QString WhatsappTextsKk::removeQuick(const QString& text) const {
    return u'«' + text + QStringLiteral("» жауабын алып тастау");
}
// A function-local static is built once, on the first call, and C++ makes that first build
// thread-safe. It lives until the program ends, so the returned reference stays valid for callers.
// The other map methods below rely on the same thing; a non-static local here would leave the
// reference dangling.
const TextMap& WhatsappTextsKk::_statuses() const {
    static const TextMap map{
        {u"NEW"_qs, u"Жаңа"_qs},
        {u"IN_WORK"_qs, u"Жұмыста"_qs},
        {u"RESOLVED"_qs, u"Шешілді"_qs},
    };
    return map;
}
// A code outside the three rows gives a phrase saying the status is being clarified, so a new
// status does not put a raw code in front of staff.
QString WhatsappTextsKk::status(const QString& code) const {
    return _statuses().value(code).value_or(QStringLiteral("Мәртебесі нақтылануда"));
}
const TextMap& WhatsappTextsKk::_deliveries() const {
    static const TextMap map{
        {u"SENT"_qs, u"жіберілді"_qs},
        {u"DELIVERED"_qs, u"жеткізілді"_qs},
        {u"READ"_qs, u"оқылды"_qs},
        {u"FAILED"_qs, u"жеткізілмеді"_qs},
    };
    return map;
}
// Both an absent code and an unlisted one end as an empty string, so the caller has nothing to
// draw beside the message. For example, READ gives «оқылды», while nullopt gives "". The optional
// is tested before it is dereferenced.
QString WhatsappTextsKk::delivery(const std::optional<QString>& code) const {
    return code ? _deliveries().value(*code).value_or(QString()) : QString();
}
const TextMap& WhatsappTextsKk::_numberStatuses() const {
    static const TextMap map{
        {u"CONNECTED"_qs, u"Қосылған"_qs},       {u"PENDING"_qs, u"Растауды күтуде"_qs},
        {u"DISCONNECTED"_qs, u"Ажыратылған"_qs}, {u"FLAGGED"_qs, u"Ескертуде"_qs},
        {u"RESTRICTED"_qs, u"Шектелген"_qs},     {u"BANNED"_qs, u"Бұғатталған"_qs},
        {u"MIGRATED"_qs, u"Көшірілген"_qs},
    };
    return map;
}
// An unlisted code is reported as an unknown status. That is deliberately different from
// notConnected, which speaks of missing settings, not of what Meta says about the number.
QString WhatsappTextsKk::numberStatus(const QString& code) const {
    return _numberStatuses().value(code).value_or(QStringLiteral("Мәртебесі белгісіз"));
}
const TextMap& WhatsappTextsKk::_qualityNames() const {
    static const TextMap map{
        {u"GREEN"_qs, u"Жоғары"_qs},
        {u"YELLOW"_qs, u"Орташа"_qs},
        {u"RED"_qs, u"Төмен"_qs},
    };
    return map;
}
// The fallback means «not rated yet», so it also fits a code that stands for a missing rating, not
// just a new one.
QString WhatsappTextsKk::qualityName(const QString& code) const {
    return _qualityNames().value(code).value_or(QStringLiteral("Әлі бағаланбаған"));
}
const TextMap& WhatsappTextsKk::_limitNames() const {
    static const TextMap map{
        {u"TIER_50"_qs, u"50 қонақ"_qs},      {u"TIER_250"_qs, u"250 қонақ"_qs},
        {u"TIER_1K"_qs, u"1 000 қонақ"_qs},   {u"TIER_2K"_qs, u"2 000 қонақ"_qs},
        {u"TIER_10K"_qs, u"10 000 қонақ"_qs}, {u"TIER_100K"_qs, u"100 000 қонақ"_qs},
        {u"TIER_UNLIMITED"_qs, u"Шексіз"_qs},
    };
    return map;
}
QString WhatsappTextsKk::limitName(const std::optional<QString>& code) const {
    // Absent and empty limits are treated alike and must be caught before the lookup: the line
    // below dereferences the optional, and an empty code would otherwise come back as an empty
    // label.
    if (!code || code->isEmpty())
        return QStringLiteral("Meta хабарламайды");
    // An unlisted tier is shown as its own code. TIER_1K gives «1 000 қонақ», while a tier with no
    // row, say TIER_5K, appears as TIER_5K, which still tells staff more than a general phrase.
    return _limitNames().value(*code).value_or(*code);
}
// Keys are template names as the account stores them. Two of these values are quoted inside other
// texts, login_code in testNote and support_reply in the two closed-window texts, so a change here
// has to be carried there.
const TextMap& WhatsappTextsKk::_templateNames() const {
    static const TextMap map{
        {u"login_code"_qs, u"Кіру коды"_qs},
        {u"order_rating_request"_qs, u"Тапсырысты бағалау өтініші"_qs},
        {u"loyalty_points_expiring"_qs, u"Бонустар жақында жойылады"_qs},
        {u"win_back_offer"_qs, u"Кеткендерді жеңілдікпен қайтару"_qs},
        {u"win_back_plain"_qs, u"Кеткендерді қайтару"_qs},
        {u"staff_notification"_qs, u"Қызметкерге хабарлама"_qs},
        {u"support_reply"_qs, u"Өтінішке жауап"_qs},
    };
    return map;
}
// Falls back to the code itself, so a template outside the table is still recognisable by its own
// name.
QString WhatsappTextsKk::templateName(const QString& code) const {
    return _templateNames().value(code).value_or(code);
}
const TextMap& WhatsappTextsKk::_templateStatuses() const {
    static const TextMap map{
        {u"APPROVED"_qs, u"Мақұлданған"_qs},   {u"PENDING"_qs, u"Тексеруде"_qs},
        {u"REJECTED"_qs, u"Қабылданбаған"_qs}, {u"PAUSED"_qs, u"Тоқтатылған"_qs},
        {u"DISABLED"_qs, u"Өшірілген"_qs},     {u"IN_APPEAL"_qs, u"Шағым қаралуда"_qs},
        {u"MISSING"_qs, u"Жасалмаған"_qs},
    };
    return map;
}
// MISSING has its own row, for a template that was not created; a code with no row reads as «not
// in use» instead.
QString WhatsappTextsKk::templateStatus(const QString& code) const {
    return _templateStatuses().value(code).value_or(QStringLiteral("Қолданылмайды"));
}
const TextMap& WhatsappTextsKk::_rejections() const {
    static const TextMap map{
        {u"INVALID_FORMAT"_qs, u"Себебі: пішімі қате"_qs},
        {u"PROMOTIONAL"_qs, u"Себебі: қызметтік үлгідегі жарнама"_qs},
        {u"INCORRECT_CATEGORY"_qs, u"Себебі: санаты қате"_qs},
        {u"ABUSIVE_CONTENT"_qs, u"Себебі: жол берілмейтін мазмұн"_qs},
        {u"SCAM"_qs, u"Себебі: алаяқтыққа ұқсайды"_qs},
        {u"TAG_CONTENT_MISMATCH"_qs, u"Себебі: мәтін санатқа сәйкес емес"_qs},
    };
    return map;
}
// Three results: no reason or an empty one says Meta gave none, a listed reason gives its phrase,
// and an unlisted one is shown after the word for reason, so "OTHER" becomes «Себебі: OTHER». The
// table values already start with that word, so it must not be added to them again.
QString WhatsappTextsKk::rejected(const std::optional<QString>& reason) const {
    if (!reason || reason->isEmpty())
        return QStringLiteral("Meta себебін хабарламады");
    return _rejections().value(*reason).value_or(QStringLiteral("Себебі: ") + *reason);
}
// Both "en" and "en_US" need a row, since the lookup takes the code whole and does not cut off the
// region.
const TextMap& WhatsappTextsKk::_languages() const {
    static const TextMap map{
        {u"ru"_qs, u"орыс тілі"_qs},
        {u"kk"_qs, u"қазақ тілі"_qs},
        {u"en_US"_qs, u"ағылшын тілі"_qs},
        {u"en"_qs, u"ағылшын тілі"_qs},
    };
    return map;
}
QString WhatsappTextsKk::language(const QString& code) const {
    return _languages().value(code).value_or(code);
}

// Texts no screen quotes: worded after the member and the screen that shows it.
QString WhatsappTextsKk::testPhoneHint() const {
    return QStringLiteral("+7 701 123 45 67");
}
