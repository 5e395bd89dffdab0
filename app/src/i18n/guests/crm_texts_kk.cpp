/*
 * Supplies the Kazakh wording for the guest, segment, campaign and promotion screens. Fixed labels
 * are returned as they are, code methods look a key up in a table built once and fall back to a
 * general phrase or to the code itself, and sentence methods join values that arrive already
 * formatted. Most integer counts go through textsCount, and two sentences pass a value through
 * kkCase because the grammar needs a case ending on it. No method changes the object, so calls may
 * come in any order. Several phrases are repeated or quoted by hand in other methods, so a wording
 * change has to be searched for across the class.
 */
#include "i18n/guests/crm_texts_kk.h"

#include "i18n/kk_case.h"

QString CrmTextsKk::actionColumn() const {
    // QStringLiteral builds the UTF-16 data at compile time, so returning such a label costs no
    // conversion at run time. The Kazakh letters sit directly in the source, so the compiler must
    // read the file in the encoding it is saved in, or the labels turn into garbage.
    return QStringLiteral("Әрекет");
}
QString CrmTextsKk::addresses() const {
    return QStringLiteral("Мекенжайлар");
}
QString CrmTextsKk::allRecognised() const {
    return QStringLiteral("барлығы танылды");
}
QString CrmTextsKk::allSegments() const {
    return QStringLiteral("Барлығы");
}
QString CrmTextsKk::allTime() const {
    return QStringLiteral("барлық уақытта");
}
QString CrmTextsKk::archiveNote() const {
    // The same promise, that imported history stays an archive outside revenue and reports, is
    // also made in importRules and in the order text of guestImportAbout. Keep the three in
    // agreement if the handling of old orders changes.
    return QStringLiteral("Есеп емес, мұрағат: көрсеткіштерге, түсімге және есептерге кірмейді");
}
QString CrmTextsKk::archiveTitle() const {
    // ordersInCard quotes this title word for word inside guillemets to tell the user where to
    // look. Renaming the section here without editing that sentence would send people to a heading
    // that no longer exists.
    return QStringLiteral("Ескі сайттағы тарих");
}
QString CrmTextsKk::avgCheckBySegment() const {
    return QStringLiteral("Сегменттер бойынша орташа чек");
}
QString CrmTextsKk::avgInterval() const {
    return QStringLiteral("Орташа аралық");
}
QString CrmTextsKk::avgIntervalHint() const {
    return QStringLiteral("Бір қонақтың тапсырыстары арасында орта есеппен неше күн өтеді");
}
QString CrmTextsKk::birthDateField() const {
    // The pattern is day, month, year with dots, while dateFormat shows year, month, day with
    // hyphens. The fifth of March 1990 is 05.03.1990 in this field and 1990-03-05 under the other
    // hint, so the two texts can't be exchanged.
    return QStringLiteral("Туған күні, КК.АА.ЖЖЖЖ");
}
QString CrmTextsKk::birthDateFieldHelp() const {
    // Tells the user that an empty field erases the stored date. This is a statement about
    // behaviour, so it has to change together with the way an empty input is handled on saving.
    return QStringLiteral("Қонақтың сөзімен. Бос өріс күнді өшіреді");
}
QString CrmTextsKk::birthDateHint() const {
    // The adjacent literals are joined by the compiler into one string with no line break. The
    // space before the closing quote of the first piece is what separates the words, so keep it
    // when the text is wrapped again.
    return QStringLiteral(
        "Қонақ күнді сайтта немесе қосымшада бір рет көрсетеді. Оны сіз түзете аласыз, өзгеріс журналда "
        "сақталады");
}
QString CrmTextsKk::birthDateNone() const {
    return QStringLiteral("Көрсетілмеген");
}
QString CrmTextsKk::birthDateTitle() const {
    return QStringLiteral("Туған күні");
}
QString CrmTextsKk::birthDateWrong() const {
    return QStringLiteral("Күнді тексеріңіз");
}
QString CrmTextsKk::branchColumn() const {
    return QStringLiteral("Филиал");
}
QString CrmTextsKk::cancelTask() const {
    return QStringLiteral("Бас тарту");
}
QString CrmTextsKk::cancelTaskTitle() const {
    return QStringLiteral("Тапсырмадан бас тарту");
}
QString CrmTextsKk::cityForAddresses() const {
    return QStringLiteral("Қаласы жоқ мекенжайлар үшін қала");
}
QString CrmTextsKk::cohort() const {
    return QStringLiteral("Когорта тобы");
}
QString CrmTextsKk::columnNotRecognised() const {
    return QStringLiteral("танылмады");
}
QString CrmTextsKk::completeTask() const {
    return QStringLiteral("Орындалды");
}
QString CrmTextsKk::consentHistory() const {
    return QStringLiteral("Келісімдер тарихы");
}
QString CrmTextsKk::consentHistoryEmpty() const {
    return QStringLiteral("Әзірге жазба жоқ");
}
QString CrmTextsKk::consents() const {
    return QStringLiteral("Таратылымдарға келісім");
}
QString CrmTextsKk::countErrors() const {
    return QStringLiteral("Қателер");
}
QString CrmTextsKk::countSkip() const {
    return QStringLiteral("Өткізіп жіберу");
}
QString CrmTextsKk::countUnchanged() const {
    return QStringLiteral("Өзгеріссіз");
}
QString CrmTextsKk::countUpdate() const {
    return QStringLiteral("Жаңарту");
}
QString CrmTextsKk::customer() const {
    // Starts with a small letter so it can stand inside a sentence, while guest() gives the same
    // word with a capital for use as a heading or label. Kazakh and Russian letters have separate
    // capital forms, so swapping the two shows at once on screen.
    return QStringLiteral("қонақ");
}
QString CrmTextsKk::customersColumn() const {
    return QStringLiteral("Қонақтар");
}
QString CrmTextsKk::customersWithOrders() const {
    return QStringLiteral("Тапсырысы бар қонақтар");
}
QString CrmTextsKk::customersWithOrdersHint() const {
    // Defines the figure for the reader: a guest counts with a phone number and at least one
    // order. A card with no orders, or orders without a phone, fall outside it, so the sentence
    // must follow any change to the counting rule.
    return QStringLiteral("Телефоны бар және кемінде бір тапсырыс берген қонақтар");
}
QString CrmTextsKk::discountsAndPromotions() const {
    return QStringLiteral("Жеңілдіктер мен акциялар");
}
QString CrmTextsKk::errorRowsNote() const {
    // Explains that rows with errors are skipped while the file as a whole may be loaded again
    // after correction. The promise of no duplicates on a second load is repeated in importIntro.
    return QStringLiteral(
        "Қатесі бар жолдар жүктелмейді: оларды файлда түзетіп, файлды қайта жүктеңіз, қайталанулар "
        "болмайды");
}
QString CrmTextsKk::factAvgInterval() const {
    return QStringLiteral("Орташа аралық, күн");
}
QString CrmTextsKk::factDaysSince() const {
    return QStringLiteral("Соңғысынан бері күн");
}
QString CrmTextsKk::factFirstOrder() const {
    return QStringLiteral("Алғашқы тапсырыс");
}
QString CrmTextsKk::factZone() const {
    return QStringLiteral("Аймақ");
}
QString CrmTextsKk::fileColumns() const {
    return QStringLiteral("Файл бағандары");
}
QString CrmTextsKk::fileLoaded() const {
    return QStringLiteral("Файл жүктелді");
}
QString CrmTextsKk::fileRows() const {
    return QStringLiteral("Файл жолдары");
}
QString CrmTextsKk::guest() const {
    return QStringLiteral("Қонақ");
}
QString CrmTextsKk::hideNote() const {
    return QStringLiteral("Жасыру");
}
QString CrmTextsKk::hideNoteText() const {
    return QStringLiteral("Жазба картадан кетеді, бірақ тарихта себебімен қалады.");
}
QString CrmTextsKk::hideNoteTitle() const {
    return QStringLiteral("Жазбаны жасыру");
}
QString CrmTextsKk::howToLoad() const {
    return QStringLiteral("Қалай жүктеу керек");
}
QString CrmTextsKk::importIntro() const {
    // Walks through the import in the order the user meets it: file, preview, row errors, load. It
    // also says that unrecognised columns are assigned on screen and that loading again makes no
    // duplicate cards, so a change in any of these steps touches this text.
    return QStringLiteral(
        "Ескі сайттағы қонақтар мен олардың тапсырыстары CSV немесе Excel кестесінен жүктеледі: файл, "
        "алдын ала қарау, жолдардағы қателер, жүктеу. Танылмаған бағандар экранда таңдалады. Қайта "
        "жүктеу қайталанатын карталар жасамайды.");
}
QString CrmTextsKk::importRules() const {
    // States the matching rules of the import. The phone number identifies the guest, an existing
    // guest keeps the name already held, addresses are added without repeats, orders go to the
    // archive and bonuses are not carried over. Each clause is a separate promise to check when
    // the import changes.
    return QStringLiteral(
        "Қонақ телефоны бойынша ізделеді: ол бұрыннан болса, Ovelka-дегі аты сақталады, мекенжайлар "
        "қайталанбай қосылады. Тапсырыстар тарихы қонақ картасында мұрағат ретінде сақталады және "
        "түсімге, ОПиУ-ға, қоймаға және көрсеткіштерге кірмейді. Бонустар көшірілмейді.");
}
QString CrmTextsKk::importRulesTitle() const {
    return QStringLiteral("Не көшіріледі");
}
QString CrmTextsKk::lastColumn() const {
    return QStringLiteral("Соңғысы");
}
QString CrmTextsKk::likes() const {
    return QStringLiteral("Не ұнатады");
}
QString CrmTextsKk::mergedCards() const {
    return QStringLiteral("Біріктірілген карталар");
}
QString CrmTextsKk::mergedNotice() const {
    return QStringLiteral("Бұл карта біріктірілген: қорытынды қонақ көрсетілді");
}
QString CrmTextsKk::newGuests() const {
    return QStringLiteral("Жаңа қонақтар");
}
QString CrmTextsKk::newGuestsNote() const {
    return QStringLiteral("телефон бойынша карталар");
}
QString CrmTextsKk::newTaskTitle() const {
    return QStringLiteral("Қонақ бойынша тапсырма");
}
QString CrmTextsKk::noConsent() const {
    return QStringLiteral("жазба жоқ, келісім жоқ");
}
QString CrmTextsKk::noCustomers() const {
    return QStringLiteral("Қонақтар табылмады");
}
QString CrmTextsKk::noData() const {
    return QStringLiteral("деректер жоқ");
}
QString CrmTextsKk::none() const {
    return QStringLiteral("жоқ");
}
QString CrmTextsKk::noName() const {
    // The capital letter makes this usable where a name would stand alone. noNameLower is the same
    // phrase for the middle of a line, so keep the two worded alike.
    return QStringLiteral("Аты жоқ");
}
QString CrmTextsKk::noNameLower() const {
    return QStringLiteral("аты жоқ");
}
QString CrmTextsKk::noNotes() const {
    return QStringLiteral("Жазбалар жоқ");
}
QString CrmTextsKk::noOrdersYet() const {
    return QStringLiteral("тапсырыс болған жоқ");
}
QString CrmTextsKk::noTasks() const {
    return QStringLiteral("Тапсырмалар жоқ");
}
QString CrmTextsKk::note() const {
    return QStringLiteral("Жазба");
}
QString CrmTextsKk::noteDialogTitle() const {
    return QStringLiteral("Қонаққа жазба");
}
QString CrmTextsKk::noteErrors() const {
    return QStringLiteral("жүктелмейді");
}
QString CrmTextsKk::noteHint() const {
    return QStringLiteral("Мысалы, жазбай, қоңырау шалуды сұрайды");
}
QString CrmTextsKk::notes() const {
    return QStringLiteral("Жазбалар");
}
QString CrmTextsKk::noteSkip() const {
    return QStringLiteral("себебі жолда");
}
QString CrmTextsKk::nothingToLoad() const {
    return QStringLiteral("Жүктейтін ештеңе жоқ");
}
QString CrmTextsKk::noUploads() const {
    return QStringLiteral("Файлдар әлі жүктелмеген");
}
QString CrmTextsKk::oldSystem() const {
    return QStringLiteral("ескі жүйе");
}
QString CrmTextsKk::onlyMine() const {
    return QStringLiteral("Тек менікі");
}
QString CrmTextsKk::ordersColumn() const {
    return QStringLiteral("Тапсырыстар");
}
QString CrmTextsKk::ordersInCard() const {
    // The quoted heading is a copy of archiveTitle, typed by hand and not built from the method.
    // Both strings have to be edited together.
    return QStringLiteral("Тапсырыстар қонақ картасының «Ескі сайттағы тарих» бөлімінде көрінеді.");
}
QString CrmTextsKk::otherSegment() const {
    return QStringLiteral("Басқа сегмент");
}
QString CrmTextsKk::ownChannels() const {
    return QStringLiteral("Өз арналары");
}
QString CrmTextsKk::ownChannelsAbout() const {
    // The measure is a share of orders, not of guests, and it leaves aggregators out. The channels
    // in brackets spell out what counts as own, so a new own channel needs adding here too.
    return QStringLiteral(
        "Агрегаторларсыз өз арналары (касса, сайт, қосымша, оператор) арқылы түскен тапсырыстардың "
        "үлесі.");
}
QString CrmTextsKk::phone() const {
    return QStringLiteral("Телефон нөмірі");
}
QString CrmTextsKk::pickAnother() const {
    return QStringLiteral("Басқа файлды таңдау");
}
QString CrmTextsKk::pickFile() const {
    return QStringLiteral("Файлды таңдау");
}
QString CrmTextsKk::reactivation() const {
    return QStringLiteral("Қайта белсендіру");
}
QString CrmTextsKk::reactivationAbout() const {
    // The quoted word is the label of the SLEEPING segment from segment(), in small letters. If
    // that segment is renamed, this explanation should use the new word or readers won't connect
    // the two.
    return QStringLiteral("Кезеңде тапсырыспен оралған «ұйқыдағы» қонақтардың үлесі.");
}
QString CrmTextsKk::recount() const {
    return QStringLiteral("Қайта есептеу");
}
QString CrmTextsKk::recentOrders() const {
    return QStringLiteral("Соңғы тапсырыстар");
}
QString CrmTextsKk::repeatRate() const {
    return QStringLiteral("Қайталама сатып алулар");
}
QString CrmTextsKk::repeatRateAbout() const {
    // The threshold is two orders within the period. With ten guests of whom three ordered twice
    // or more, the share described is 30 percent, and a guest with a single order in the period is
    // not in it.
    return QStringLiteral("Кезеңде екі және одан көп тапсырыс берген қонақтардың үлесі.");
}
QString CrmTextsKk::retention() const {
    return QStringLiteral("Алғашқы тапсырыс айы бойынша қонақтарды ұстап қалу,\u00A0%");
}
QString CrmTextsKk::revenue() const {
    return QStringLiteral("Түсім");
}
QString CrmTextsKk::rfmWindow() const {
    return QStringLiteral("Ескілігі, жиілігі, сомасы, кезеңі");
}
QString CrmTextsKk::rowColumn() const {
    return QStringLiteral("Жол");
}
QString CrmTextsKk::searchHint() const {
    // Mentions that a search needs at least four digits, which searchHintShort leaves out. If the
    // minimum changes, this is the text that carries the number.
    return QStringLiteral("Телефон не аты (4 цифрдан)");
}
QString CrmTextsKk::searchHintShort() const {
    return QStringLiteral("Телефон не аты");
}
QString CrmTextsKk::segmentColumn() const {
    return QStringLiteral("Сегменті");
}
QString CrmTextsKk::setBirthDate() const {
    return QStringLiteral("Көрсету");
}
QString CrmTextsKk::setTask() const {
    return QStringLiteral("Қою");
}
QString CrmTextsKk::skipColumn() const {
    return QStringLiteral("Алмау");
}
QString CrmTextsKk::sortCreated() const {
    return QStringLiteral("Жаңа карталар");
}
QString CrmTextsKk::sortLastOrder() const {
    return QStringLiteral("Соңғы тапсырыс бойынша");
}
QString CrmTextsKk::sortOrders() const {
    return QStringLiteral("Тапсырыс саны бойынша");
}
QString CrmTextsKk::sortRevenue() const {
    return QStringLiteral("Түсім бойынша");
}
QString CrmTextsKk::startTask() const {
    return QStringLiteral("Бастау");
}
QString CrmTextsKk::tabDuplicates() const {
    return QStringLiteral("Қайталанулар");
}
QString CrmTextsKk::tabGuests() const {
    return QStringLiteral("Қонақтар");
}
QString CrmTextsKk::tabImport() const {
    return QStringLiteral("Жүктеу");
}
QString CrmTextsKk::tabSegments() const {
    return QStringLiteral("Сегменттер");
}
QString CrmTextsKk::tabTasks() const {
    return QStringLiteral("Тапсырмалар");
}
QString CrmTextsKk::takeTask() const {
    return QStringLiteral("Өзіме алу");
}
QString CrmTextsKk::takeTaskHint() const {
    return QStringLiteral("Неге аласыз");
}
QString CrmTextsKk::takeTaskTitle() const {
    return QStringLiteral("Тапсырманы өзіме алу");
}
QString CrmTextsKk::task() const {
    return QStringLiteral("Тапсырма");
}
QString CrmTextsKk::taskResult() const {
    return QStringLiteral("Тапсырма нәтижесі");
}
QString CrmTextsKk::taskResultHint() const {
    return QStringLiteral("Не істедіңіз, қонақ не айтты");
}
QString CrmTextsKk::toArchive() const {
    return QStringLiteral("Мұрағатқа");
}
QString CrmTextsKk::toArchiveNote() const {
    return QStringLiteral("жаңа тапсырыстар");
}
QString CrmTextsKk::unchangedNote() const {
    return QStringLiteral("бұрынғыдай қалады");
}
QString CrmTextsKk::unsubscribeAll() const {
    return QStringLiteral("Барлығынан бас тарту");
}
QString CrmTextsKk::updateNote() const {
    return QStringLiteral("жаңарады");
}
QString CrmTextsKk::uploads() const {
    return QStringLiteral("Жүктеулер");
}
QString CrmTextsKk::whatToDo() const {
    return QStringLiteral("Не болады");
}
QString CrmTextsKk::whyOnePerson() const {
    return QStringLiteral("Неге бұл бір қонақ");
}
QString CrmTextsKk::withoutHidden() const {
    return QStringLiteral("Жасырылғандарсыз");
}
QString CrmTextsKk::addGroup() const {
    return QStringLiteral("Топ");
}
QString CrmTextsKk::allConditions() const {
    return QStringLiteral("Барлық шарт бірден");
}
QString CrmTextsKk::anyCondition() const {
    return QStringLiteral("Кемінде бір шарт");
}
QString CrmTextsKk::attributionDays() const {
    return QStringLiteral("Атрибуция кезеңі, күн");
}
QString CrmTextsKk::audience() const {
    return QStringLiteral("Аудитория тобы");
}
QString CrmTextsKk::audienceChannel() const {
    return QStringLiteral("Әсер ету арнасы");
}
QString CrmTextsKk::audienceConsentNote() const {
    // Consent outranks manual choice: the sentence says that even a guest added by hand gets
    // nothing without consent to advertising. Keep that last clause, as users would otherwise
    // expect a manual pick to force the message through.
    return QStringLiteral("Жарнамаға келісімі жоқ адам хабарлама алмайды, қолмен қосылған қонақ та");
}
QString CrmTextsKk::audienceCountFailed() const {
    return QStringLiteral("Санау мүмкін болмады. Қайталап көріңіз");
}
QString CrmTextsKk::audienceGroupsHint() const {
    // Groups may overlap, and the text promises one message per guest in spite of that. Two groups
    // of 10 guests with 3 in common therefore reach 17 people, not 20.
    return QStringLiteral("Бірнеше топқа кіретін қонақ бір хабарлама алады");
}
QString CrmTextsKk::audienceMayChange() const {
    // Warns that the count is taken before sending, so a difference between this number and the
    // final one is expected and not an error.
    return QStringLiteral("Жіберілгенше сан аздап өзгеруі мүмкін");
}
QString CrmTextsKk::audienceNarrowSearch() const {
    // Shown when the list holds just the first matches. The user is asked to refine the search,
    // since the wanted guest may exist beyond the part displayed.
    return QStringLiteral("Алғашқылары көрсетілді. Қажетті қонақты табу үшін іздеуді нақтылаңыз");
}
QString CrmTextsKk::audiencePickGroups() const {
    return QStringLiteral("Кем дегенде бір топты таңдаңыз");
}
QString CrmTextsKk::audiencePickPeople() const {
    return QStringLiteral("Кем дегенде бір қонақты тауып қосыңыз");
}
QString CrmTextsKk::audienceRule() const {
    // Lists two separate grounds for leaving a guest out: no consent for the channel, or too many
    // messages already. They are the same two that exclusion() words, so a third ground would need
    // text in both places.
    return QStringLiteral("Арнаға келісімі жоқ және хабарлама шегінен асқан қонақ аудиторияға кірмейді.");
}
QString CrmTextsKk::audiences() const {
    return QStringLiteral("Аудиториялар");
}
QString CrmTextsKk::audienceStateLater() const {
    // The audienceState methods label the outcome for a person, while audienceLater,
    // audienceNoConsent, audienceTooOften and audienceRemovedByYou word the totals for the same
    // outcomes. A new outcome needs a text on both sides.
    return QStringLiteral("Кейінірек алады");
}
QString CrmTextsKk::audienceStateNoConsent() const {
    return QStringLiteral("Келісімі жоқ");
}
QString CrmTextsKk::audienceStateNow() const {
    return QStringLiteral("Алады");
}
QString CrmTextsKk::audienceStateRemoved() const {
    return QStringLiteral("Сіз алып тастадыңыз");
}
QString CrmTextsKk::audienceStateTooOften() const {
    return QStringLiteral("Тым жиі жазылған");
}
QString CrmTextsKk::bonusDays() const {
    return QStringLiteral("Мерзімі, күн");
}
QString CrmTextsKk::build() const {
    return QStringLiteral("Жинау");
}
QString CrmTextsKk::calculate() const {
    // The word means to compute here, yet accrue(), addBonus() and the EARN row of txType() return
    // the same Kazakh word for crediting bonuses. Keep them as separate methods, because a clearer
    // wording for one meaning would be wrong for the other.
    return QStringLiteral("Есептеу");
}
QString CrmTextsKk::channel() const {
    return QStringLiteral("Арна");
}
QString CrmTextsKk::choose() const {
    return QStringLiteral("таңдаңыз");
}
QString CrmTextsKk::controlGroup() const {
    return QStringLiteral("Бақылау тобы,\u00A0%");
}
QString CrmTextsKk::controlGroupRange() const {
    // The endings on 0 and 50 are fixed to how those numbers are read aloud in Kazakh. Changing a
    // limit may need a different ending as well: 50 takes -ге, whereas 23 in hourRange takes -ке.
    return QStringLiteral("Бақылау тобы, % (0-ден 50-ге дейін)");
}
QString CrmTextsKk::dateFormat() const {
    // Year first with hyphens, unlike the day-first pattern of birthDateField. Pick the hint that
    // matches what the field accepts, since a date typed in the other order would not be read the
    // same way.
    return QStringLiteral("ЖЖЖЖ-АА-КК");
}
QString CrmTextsKk::hourFrom() const {
    // Bastap and deyin are postpositions, so in Kazakh they come after the hour they belong to.
    // That is why the label reads as a tail to the value, and why this text and hourTo can't
    // simply be placed like an English "from" and "to".
    return QStringLiteral("бастап (0-23)");
}
QString CrmTextsKk::hourTo() const {
    return QStringLiteral("дейін (0-23)");
}
QString CrmTextsKk::mySegments() const {
    return QStringLiteral("Менің сегменттерім");
}
QString CrmTextsKk::name() const {
    return QStringLiteral("Атауы");
}
QString CrmTextsKk::newSegment() const {
    return QStringLiteral("Жаңа сегмент");
}
QString CrmTextsKk::noAudiences() const {
    return QStringLiteral("Әзірге аудитория жоқ");
}
QString CrmTextsKk::noControlGroup() const {
    return QStringLiteral("Әсері: бақылау тобы жоқ");
}
QString CrmTextsKk::noMessage() const {
    return QStringLiteral("Хабарламасыз (қоңырау шалу, талдау)");
}
QString CrmTextsKk::noWaTemplates() const {
    // Sends the user to a section by its name, and that name is a copy of tabTemplates. Rename the
    // tab and this sentence has to be edited too.
    return QStringLiteral(
        "Мақұлданған WhatsApp үлгілері жоқ. «Хабарлама мәтіндері» бөлімінде үлгі қосып, Meta мақұлдауын "
        "белгілеңіз");
}
QString CrmTextsKk::number() const {
    return QStringLiteral("сан");
}
QString CrmTextsKk::paramTextHelp() const {
    // Asks for a single line and gives two examples, one of them with a percent sign. The sign is
    // plain text here, as the string is never passed through QString::arg.
    return QStringLiteral("Бір жолмен, мысалы «көктемде» немесе «10%»");
}
QString CrmTextsKk::removeGroup() const {
    return QStringLiteral("Топты алып тастау");
}
QString CrmTextsKk::switchOffHint() const {
    // Switching a template off hides it from new campaigns and messages while those already sent
    // stay in the history. The wording separates this from deletion.
    return QStringLiteral("Үлгі жаңа науқандар мен хабарламаларда ұсынылмайды. Жіберілгендер тарихта қалады");
}
QString CrmTextsKk::systemSegments() const {
    return QStringLiteral("Жүйелік сегменттер");
}
QString CrmTextsKk::tokenBalance() const {
    // The braces are part of the placeholder, and the word inside is Kazakh, so this string is
    // what appears in a message text written in this language. tokensHelp spells the four
    // placeholders out again by hand, so a change here must be made there as well.
    return QStringLiteral("{қалдық}");
}
QString CrmTextsKk::tokenBonus() const {
    return QStringLiteral("{бонус}");
}
QString CrmTextsKk::tokenCode() const {
    return QStringLiteral("{код}");
}
QString CrmTextsKk::tokenName() const {
    return QStringLiteral("{аты}");
}
QString CrmTextsKk::upliftLater() const {
    return QStringLiteral("Әсері екі топта да қонақтар болғанда көрінеді");
}
QString CrmTextsKk::waApproved() const {
    return QStringLiteral("Meta мақұлдады");
}
QString CrmTextsKk::waBodyHelp() const {
    // The double braces are literal text, because nothing formats this string afterwards. The rule
    // it gives is that parameters are numbered in order and may not stand at the very start or end
    // of the body. The method param() writes a slot in the same notation.
    return QStringLiteral(
        "Meta-дағыдай: параметрлер {{1}}, {{2}} ретімен, мәтіннің басында және соңында емес");
}
QString CrmTextsKk::waBodyKkHelp() const {
    return QStringLiteral("Үлгі қазақша да тіркелсе. Параметрлері сол");
}
QString CrmTextsKk::waMissing() const {
    return QStringLiteral("WhatsApp аккаунтында жоқ");
}
QString CrmTextsKk::waNameHelp() const {
    // Names the permitted characters: small Latin letters, digits and the underscore. A name with
    // a space, a capital or a Kazakh letter breaks the rule it describes.
    return QStringLiteral("WhatsApp Manager-дегідей: кіші латын әріптері, сандар және _");
}
QString CrmTextsKk::waNote() const {
    // The name and text entered here have to equal those registered in WhatsApp Manager. The
    // sentence therefore puts registration first and adding the template second, and that order
    // should survive any rewording.
    return QStringLiteral(
        "WhatsApp-қа мейрамхана хабарламасы тек Meta мақұлдаған үлгімен жіберіледі. Үлгіні WhatsApp "
        "Manager-де тіркеп, осында сол атаумен және мәтінмен қосыңыз");
}
QString CrmTextsKk::waNotTemplate() const {
    return QStringLiteral("Meta үлгісі емес, WhatsApp-қа жіберілмейді");
}
QString CrmTextsKk::waPending() const {
    return QStringLiteral("Meta тексеруде");
}
QString CrmTextsKk::waRejected() const {
    return QStringLiteral("Meta мақұлдамады");
}
QString CrmTextsKk::waTemplateHelp() const {
    // Separates two cases: an approved template can open a conversation, while free text is
    // allowed just as a reply within 24 hours. The number is written into the sentence and would
    // need changing here by hand.
    return QStringLiteral(
        "Тек Meta мақұлдаған үлгі. WhatsApp-та еркін мәтін тек қонаққа 24 сағат ішінде жауап ретінде "
        "жіберіледі");
}
QString CrmTextsKk::acceptedOrdersKeep() const {
    // Explains why editing a promotion does not alter past sales: a discount in an order keeps the
    // version of the promotion it was given under. versionNote says the same in a shorter form.
    return QStringLiteral(
        "Қабылданған тапсырыстар өзгермейді: тапсырыстағы әр жеңілдіктің өз акция нұсқасы бар.");
}
QString CrmTextsKk::accrue() const {
    return QStringLiteral("Есептеу");
}
QString CrmTextsKk::adjustReason() const {
    return QStringLiteral("Себебі (өзгерістер тарихында сақталады)");
}
QString CrmTextsKk::allChannels() const {
    // Channel texts describe an empty selection as every channel except orders that come through
    // an aggregator middleman. allChannelsFact words the same rule for a summary line, so the
    // exception has to stay in both.
    return QStringLiteral("делдал арқылы тапсырыстардан басқа барлық арна");
}
QString CrmTextsKk::allChannelsNote() const {
    // An empty selection is not quite the same as choosing everything. Orders arriving through the
    // aggregator middleman are reached by a promotion that names the aggregator channel
    // explicitly, and leaving the list blank does not cover them.
    return QStringLiteral(
        "Ештеңе таңдалмаса: барлық арна. Агрегаторлар делдалы арқылы тапсырыстарға мұндай акция әрекет "
        "етпейді, тек «Агрегатор» арнасы бар акция");
}
QString CrmTextsKk::avgCheck() const {
    return QStringLiteral("Орташа чек");
}
QString CrmTextsKk::bundleNote() const {
    // A bundle takes one of each chosen product and needs at least two products. Choosing a single
    // item therefore does not make a bundle.
    return QStringLiteral("Әрқайсысынан біреу; кемінде екеуін таңдаңыз");
}
QString CrmTextsKk::byCodeNote() const {
    return QStringLiteral("Қонақ акцияны промокодты енгізгенде ғана алады.");
}
QString CrmTextsKk::channelsAllIfNone() const {
    return QStringLiteral("Арналар (ештеңе таңдалмаса: барлығы)");
}
QString CrmTextsKk::cheapestFree() const {
    return QStringLiteral("Сәйкес позициялардың ең арзандары тегін болады.");
}
QString CrmTextsKk::compatibilityGroupHelper() const {
    return QStringLiteral("Бір топтан бір тапсырысқа бір акция");
}
QString CrmTextsKk::conditionsNote() const {
    // In a condition group, no selection means no restriction. A promotion with no days picked
    // runs on all days, not on none.
    return QStringLiteral("Акция қашан іске қосылады. Топта ештеңе таңдалмаса: шектеусіз.");
}
QString CrmTextsKk::createCodePromotionFirst() const {
    return QStringLiteral("Алдымен «Тек промокод бойынша» акциясын жасаңыз");
}
QString CrmTextsKk::discountPercent() const {
    return QStringLiteral("Жеңілдік,\u00A0%");
}
QString CrmTextsKk::discountsColumn() const {
    return QStringLiteral("Жеңілдіктер");
}
QString CrmTextsKk::economicsLater() const {
    return QStringLiteral("Экономикасы әлі есептелмеген");
}
QString CrmTextsKk::enterDiscount() const {
    return QStringLiteral("Жеңілдікті көрсетіңіз");
}
QString CrmTextsKk::exclusiveNote() const {
    // Describes exclusivity from the order's side: once this promotion applies, no other joins it.
    // compatibilityGroupHelper covers the milder rule of one promotion per group in an order.
    return QStringLiteral("Бұл акциямен тапсырысқа басқа акциялар қолданылмайды");
}
QString CrmTextsKk::factBranches() const {
    return QStringLiteral("Филиалдар");
}
QString CrmTextsKk::factDays() const {
    return QStringLiteral("Күндер");
}
QString CrmTextsKk::factGroup() const {
    return QStringLiteral("Топ");
}
QString CrmTextsKk::fillRed() const {
    return QStringLiteral("Қызылмен белгіленген өрістерді толтырыңыз");
}
QString CrmTextsKk::freeDelivery() const {
    return QStringLiteral("Тапсырысты жеткізу тегін.");
}
QString CrmTextsKk::giftHelper() const {
    return QStringLiteral("Себеттегі осы позиция тегін болады");
}
QString CrmTextsKk::grossProfit() const {
    return QStringLiteral("Жалпы пайда");
}
QString CrmTextsKk::groupChars() const {
    return QStringLiteral("Тек әріптер, цифрлар және бос орын");
}
QString CrmTextsKk::happyHours() const {
    // Names both parts that a happy-hours promotion needs, days and hours. Setting one of them
    // leaves the message applicable.
    return QStringLiteral("«Бақытты сағаттар» үшін күндер мен сағаттарды таңдаңыз");
}
QString CrmTextsKk::hourRange() const {
    // The endings on 0 and 23 follow the spoken numerals and are typed by hand. The last hour is
    // 23, not 24, in line with the ranges shown by hourFrom and hourTo.
    return QStringLiteral("0-ден 23-ке дейін");
}
QString CrmTextsKk::nameRequired() const {
    return QStringLiteral("Атауын жазыңыз");
}
QString CrmTextsKk::newVersion() const {
    return QStringLiteral("Жаңа нұсқа");
}
QString CrmTextsKk::noLimit() const {
    // Says that a blank field means no limit. Zero is not mentioned, so don't read the hint as
    // giving zero the same meaning.
    return QStringLiteral("Бос: шектеусіз");
}
QString CrmTextsKk::noRules() const {
    return QStringLiteral("Ережелер жоқ: кешбэк есептелмейді");
}
QString CrmTextsKk::openingBonusNote() const {
    return QStringLiteral(
        "Көшіру күні қонақтың бұрынғы бағдарламада қанша бонусы болды. Карта немесе шот нөміріне бір "
        "рет енгізіледі");
}
QString CrmTextsKk::openingBonusReason() const {
    return QStringLiteral("Қалдық қайдан, мысалы «iiko-дан көшіру 14.12»");
}
QString CrmTextsKk::openingBonusRef() const {
    return QStringLiteral("Ескі жүйедегі карта немесе шот нөмірі");
}
QString CrmTextsKk::otherCategory() const {
    return QStringLiteral("басқа");
}
QString CrmTextsKk::percentKind() const {
    return QStringLiteral("Пайыз");
}
QString CrmTextsKk::post() const {
    return QStringLiteral("Өткізу");
}
QString CrmTextsKk::priorityHelper() const {
    // A larger number goes first: priority 10 is applied before priority 5. The direction needs
    // spelling out because many people read priority 1 as the highest.
    return QStringLiteral("Сан неғұрлым үлкен болса, соғұрлым ертерек");
}
QString CrmTextsKk::priorityLabel() const {
    return QStringLiteral("Басымдық");
}
QString CrmTextsKk::publicNote() const {
    // Three things together make a promotion public: no promo code, no segment and the website
    // channel. Adding a code or a segment is what takes it off the open page according to this
    // text.
    return QStringLiteral(
        "Промокодсыз және сегментсіз «Сайт» арнасына арналған акцияны «Акциялар» бетінде кез келген "
        "қонақ көреді.");
}
QString CrmTextsKk::ruleCode() const {
    return QStringLiteral("Ереже коды латын әріптерімен, мысалы BASE_5");
}
QString CrmTextsKk::statusColumn() const {
    return QStringLiteral("Мәртебесі");
}
QString CrmTextsKk::sumKind() const {
    return QStringLiteral("Сома");
}
QString CrmTextsKk::switchedOff() const {
    // Begins with a space and a middle dot because it is a tail for a name or another label.
    // Appended to a name it reads as one line, while used alone it would start with a stray
    // separator.
    return QStringLiteral(" · өшірулі");
}
QString CrmTextsKk::tabCampaigns() const {
    return QStringLiteral("Науқандар");
}
QString CrmTextsKk::usesTotal() const {
    // The bracketed note gives the meaning of a blank total, matching perGuest for the limit per
    // guest. codeUses displays these two limits differently when they are absent.
    return QStringLiteral("Барлық пайдалану саны (бос: шектеусіз)");
}
QString CrmTextsKk::versionNote() const {
    return QStringLiteral("Жаңа нұсқа: қабылданған тапсырыстар өз нұсқасымен қалады.");
}
QString CrmTextsKk::weekdays() const {
    return QStringLiteral("Апта күндері");
}
QString CrmTextsKk::wholeNumber() const {
    return QStringLiteral("Бүтін сан керек");
}
QString CrmTextsKk::wholeOrder() const {
    return QStringLiteral("Ештеңе таңдалмаса: бүкіл тапсырыс");
}
QString CrmTextsKk::writeOff() const {
    return QStringLiteral("Есептен шығару");
}

QString CrmTextsKk::segment(const QString& code) const {
    // A static local is built on the first call and reused afterwards, and C++ guarantees that
    // concurrent first calls construct it once. The table is const, so later lookups merely read
    // it. The other code tables below follow the same pattern.
    static const TextMap labels{
        {QStringLiteral("NO_ORDERS"), QStringLiteral("Тапсырыс жоқ")},
        {QStringLiteral("NEW"), QStringLiteral("Жаңа")},
        {QStringLiteral("ACTIVE"), QStringLiteral("Белсенді")},
        {QStringLiteral("SLEEPING"), QStringLiteral("Ұйқыдағы")},
        {QStringLiteral("LOST"), QStringLiteral("Жоғалған")},
        {QStringLiteral("VIP"), QStringLiteral("Ерекше қонақтар")},
        {QStringLiteral("CHURN_RISK"), QStringLiteral("Кету қаупі")},
        {QStringLiteral("PROMO_DEPENDENT"), QStringLiteral("Жеңілдікпен")},
    };
    // An unknown code still produces a readable word, so a segment added elsewhere would appear as
    // "other" until it gets a row here. segmentHint needs a row for the same code, or the label
    // and its explanation will drift apart.
    return labels.value(code).value_or(QStringLiteral("Басқа"));
}
// Holds one explanation for each code that segment() labels, keyed by the same eight codes. The
// descriptions are relative, such as longer than the usual interval, and name no thresholds, so
// tuning the limits does not make them wrong.
QString CrmTextsKk::segmentHint(const QString& code) const {
    static const TextMap hints{
        {QStringLiteral("NO_ORDERS"), QStringLiteral("Картасы бар, бірақ бірде-бір тапсырысы жоқ қонақтар")},
        {QStringLiteral("NEW"), QStringLiteral("Алғашқы тапсырысын жақында берген қонақтар")},
        {QStringLiteral("ACTIVE"), QStringLiteral("Әдеттегі ырғағымен тапсырыс беретін қонақтар")},
        {QStringLiteral("SLEEPING"), QStringLiteral("Әдеттегі аралығынан ұзақ тапсырыс бермеген қонақтар")},
        {QStringLiteral("LOST"), QStringLiteral("Өте ұзақ уақыт тапсырыс бермеген қонақтар")},
        {QStringLiteral("VIP"), QStringLiteral("Түсімі ең көп қонақтар")},
        {QStringLiteral("CHURN_RISK"), QStringLiteral("Сирек тапсырыс бере бастаған қонақтар")},
        {QStringLiteral("PROMO_DEPENDENT"),
         QStringLiteral("Әрдайым дерлік жеңілдікпен немесе акциямен тапсырыс беретін қонақтар")},
    };
    // The fallback is worded to be true of any segment: the guests who were in it on the day of
    // calculation. That lets it stand beside a label for a code the table does not know.
    return hints.value(code).value_or(QStringLiteral("Есептеу күніндегі осы сегменттің қонақтары"));
}
// Also supplies the first half of consentGranted and consentRevoked, so a label changed here
// changes the consent history lines as well.
QString CrmTextsKk::contactChannel(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("SMS"), QStringLiteral("СМС-хабарлама")},
        {QStringLiteral("WHATSAPP"), QStringLiteral("WhatsApp")},
        {QStringLiteral("PUSH"), QStringLiteral("Қосымшадағы хабарландыру")},
        {QStringLiteral("CALL"), QStringLiteral("Қоңырау")},
    };
    return labels.value(code).value_or(QStringLiteral("Басқа арна"));
}
QString CrmTextsKk::consentGranted(const QString& channel) const {
    // Puts the channel name before a colon, which avoids giving it a case ending. WHATSAPP becomes
    // "WhatsApp: келісім берілді", and an unknown channel still yields a full sentence through the
    // fallback of contactChannel.
    return contactChannel(channel) + QStringLiteral(": келісім берілді");
}
QString CrmTextsKk::consentRevoked(const QString& channel) const {
    return contactChannel(channel) + QStringLiteral(": келісім алынды");
}
// These labels start with small letters and answer where or how consent was given, so they read as
// the continuation of a line. Capitals would look wrong in the middle of it.
QString CrmTextsKk::consentSource(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("POS"), QStringLiteral("кассада")},
        {QStringLiteral("OPERATOR"), QStringLiteral("телефон арқылы, оператор")},
        {QStringLiteral("WEB"), QStringLiteral("сайтта")},
        {QStringLiteral("APP"), QStringLiteral("қолданбада")},
        {QStringLiteral("CRM"), QStringLiteral("қонақ карточкасында қолмен")},
        {QStringLiteral("MERGE"), QStringLiteral("карточкаларды біріктіру кезінде")},
    };
    return labels.value(code).value_or(QStringLiteral("басқа дереккөз"));
}
// Codes have meaning within their own method. CALL is an action to carry out here but a channel
// name in contactChannel, and COMPLAINT also appears in autoCause and noteKind with its own
// wording, so the tables shouldn't be merged.
QString CrmTextsKk::taskReason(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("CALL"), QStringLiteral("Қоңырау шалу")},
        {QStringLiteral("CHECK_PROBLEM"), QStringLiteral("Мәселені тексеру")},
        {QStringLiteral("VIP_CONTACT"), QStringLiteral("Ерекше қонақпен байланысу")},
        {QStringLiteral("COMPLAINT"), QStringLiteral("Шағым")},
        {QStringLiteral("SERVICE_RECOVERY"), QStringLiteral("Қызметті қалпына келтіру")},
    };
    return labels.value(code).value_or(QStringLiteral("Басқа"));
}
// The listed causes all open with the same instruction to contact the guest and then give the
// reason after a colon. The fallback keeps the instruction and drops the reason, so an unknown
// cause still tells the employee what to do.
QString CrmTextsKk::autoCause(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("LATE_DELIVERY"), QStringLiteral("Байланысу: жеткізу кешікті")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Байланысу: тапсырыс жойылды")},
        {QStringLiteral("COMPLAINT"), QStringLiteral("Байланысу: шағым")},
        {QStringLiteral("LOW_RATING"), QStringLiteral("Байланысу: төмен баға")},
    };
    return labels.value(code).value_or(QStringLiteral("Қонақпен байланысу"));
}
QString CrmTextsKk::taskStatus(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("OPEN"), QStringLiteral("Ашық")},
        {QStringLiteral("IN_PROGRESS"), QStringLiteral("Орындалуда")},
        {QStringLiteral("DONE"), QStringLiteral("Орындалды")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Жойылды")},
    };
    // An unrecognised status is shown as still being clarified, which avoids claiming that the
    // task is open or finished. campaignStatus uses the same phrase for the same purpose.
    return labels.value(code).value_or(QStringLiteral("Мәртебесі нақтылануда"));
}
QString CrmTextsKk::noteKind(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("NO_SHOW"), QStringLiteral("Тапсырысты алмады")},
        {QStringLiteral("COMPLAINT"), QStringLiteral("Шағым")},
    };
    // Any kind without a row is shown as an ordinary note, the same word that note() returns.
    // Plain notes therefore need no entry of their own.
    return labels.value(code).value_or(QStringLiteral("Жазба"));
}
// The reasons are written in small letters without a full stop, so several can be joined into a
// list and handed to alike(), which adds the heading before them.
QString CrmTextsKk::duplicateReason(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("SAME_NAME"), QStringLiteral("аты бірдей")},
        {QStringLiteral("PHONE_TYPO"), QStringLiteral("телефоны бір цифрмен ерекшеленеді")},
        {QStringLiteral("SAME_ADDRESS"), QStringLiteral("мекенжайы ортақ")},
    };
    return labels.value(code).value_or(QStringLiteral("басқа"));
}
QString CrmTextsKk::guestImportKind(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("GUESTS"), QStringLiteral("Қонақтар")},
        {QStringLiteral("GUEST_ORDERS"), QStringLiteral("Тапсырыстар тарихы")},
    };
    // Falls back to the raw code, unlike most tables here, which use a general phrase. An unknown
    // kind is then visible as its own code on screen. importAction does the same.
    return labels.value(code).value_or(code);
}
// The row actions repeat the words of the count labels: UPDATE, UNCHANGED and SKIP match
// countUpdate, countUnchanged and countSkip. Keep them equal so that a row in the preview can be
// matched to the total above it.
QString CrmTextsKk::importAction(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("CREATE"), QStringLiteral("Жасау")},
        {QStringLiteral("UPDATE"), QStringLiteral("Жаңарту")},
        {QStringLiteral("UNCHANGED"), QStringLiteral("Өзгеріссіз")},
        {QStringLiteral("SKIP"), QStringLiteral("Өткізіп жіберу")},
        {QStringLiteral("ERROR"), QStringLiteral("Қате")},
    };
    return labels.value(code).value_or(code);
}
QString CrmTextsKk::guestImportAbout(const QString& kind) const {
    // Tests for GUESTS and treats every other value as the order history, including an unknown or
    // empty kind. A third kind of file would get the order description until it has its own
    // branch.
    if (kind == QStringLiteral("GUESTS"))
        return QStringLiteral(
            "Телефон, аты, мекенжайлар, алғашқы және соңғы тапсырыс, тапсырыс саны мен сомасы. "
            "Телефоны бірдей карталар біріктіріледі");
    // Lists the columns expected in an order file and repeats the archive promise of archiveNote,
    // since the user reads this before choosing the file.
    return QStringLiteral("Телефон, күні, сомасы және тапсырыс құрамы. Қонақ картасы үшін мұрағат ретінде "
                          "сақталады, есептерге кірмейді");
}

// Takes the number shown as an integer and the total as ready text, so one is formatted here and
// the other by the caller. The scope is a code, not a label: NETWORK and CITY are recognised, and
// any other value is worded as a branch.
QString CrmTextsKk::customersShown(int shown, const QString& total, const QString& scope,
                                   const QString& date) const {
    // The scope word in the genitive leads the Kazakh sentence.
    const QString scopeWord = scope == QStringLiteral("NETWORK") ? QStringLiteral("Желінің")
                              : scope == QStringLiteral("CITY")  ? QStringLiteral("Қаланың")
                                                                 : QStringLiteral("Филиалдың");
    // Kazakh puts the owner first, so the total comes before the number shown, the reverse of the
    // parameter order. For CITY, a total of "120" and 50 shown, the parts run: the city's, 120, of
    // its guests, 50 shown, then the date of the data.
    return scopeWord + u' ' + total + QStringLiteral(" қонағының ") + textsCount(shown) +
           QStringLiteral(" көрсетілді · деректер ") + date + QStringLiteral(" күнгі");
}
QString CrmTextsKk::ordersCount(const QString& count) const {
    // The label stands before a colon and the number after it. This pattern recurs in many methods
    // because the noun then needs no agreement with the number and the number needs no case
    // ending.
    return QStringLiteral("Тапсырыстар: ") + count;
}
QString CrmTextsKk::lastOrderOn(const QString& date) const {
    // Same text as archiveLast. The two serve different lines, so check both when the wording is
    // changed.
    return QStringLiteral("соңғысы ") + date;
}
QString CrmTextsKk::guestSince(const QString& date) const {
    // Opens with a separator, so it is meant to follow other text on the line. The no-break space
    // after the colon holds the date to its label when the line wraps.
    return QStringLiteral(" · тіркелген күні:\u00A0") + date;
}
QString CrmTextsKk::rfm(const std::optional<QString>& recency, const QString& frequency,
                        const QString& amount) const {
    // Joins the three figures in a fixed order: days since the last order, number of orders,
    // amount. The units for days and orders are added here, while the amount is expected to bring
    // its own currency sign if it needs one.
    return QStringLiteral("Соңғы тапсырыстан бері ") + recency.value_or(QStringLiteral("жоқ")) +
           QStringLiteral(" күн · жиілігі ") + frequency + QStringLiteral(" тапсырыс · сомасы ") + amount;
}
QString CrmTextsKk::consentSince(const QString& date) const {
    return QStringLiteral("келісім берілген күні: ") + date;
}
QString CrmTextsKk::policyAccepted(const std::optional<QString>& date) const {
    // Without a date the sentence shortens to the bare fact that the policy was accepted. Testing
    // the optional first also means that it is dereferenced further down just when it holds a
    // value.
    if (!date)
        return QStringLiteral("Саясат қабылданды");
    return *date + QStringLiteral(" саясаты қабылданды");
}
QString CrmTextsKk::archiveCount(int count) const {
    // Passes the integer through textsCount, whereas archiveOrders takes a number that is already
    // text. Check the parameter type before moving a call from one to the other, so a count isn't
    // formatted twice.
    return QStringLiteral("Мұрағаттағы барлық тапсырыс: ") + textsCount(count);
}
QString CrmTextsKk::archiveOrders(const QString& count) const {
    return QStringLiteral("тапсырыстар ") + count;
}
QString CrmTextsKk::archiveTotal(const QString& amount) const {
    // One of several small-letter pieces, along with archiveOrders, archiveFirst and archiveLast,
    // that describe the archived history. None brings a separator, so whoever joins them must add
    // it.
    return QStringLiteral("сомасы ") + amount;
}
QString CrmTextsKk::archiveFirst(const QString& date) const {
    return QStringLiteral("алғашқысы ") + date;
}
QString CrmTextsKk::complaints(int count) const {
    return QStringLiteral("Шағымдар: ") + textsCount(count);
}
QString CrmTextsKk::noShows(int count) const {
    return QStringLiteral("Тапсырысты алмады: ") + textsCount(count);
}
QString CrmTextsKk::hiddenOn(const QString& date, const QString& reason) const {
    // The reason is appended exactly as it was entered, after the date and a colon. Simple joining
    // leaves any percent sign in it alone, where QString::arg could mistake something like %1 for
    // a placeholder.
    return QStringLiteral("Жасырылды, ") + date + QStringLiteral(": ") + reason;
}
QString CrmTextsKk::showHidden(int count) const {
    // The opening bracket is at the end of the literal and the closing one is a single character
    // added after the number. Change them as a pair.
    return QStringLiteral("Жасырылғандарды көрсету (") + textsCount(count) + u')';
}
QString CrmTextsKk::taskDue(const QString& assignee, const QString& date) const {
    // The person comes first and has no label, and the due date follows after a middle dot. An
    // empty assignee would leave the line starting with the separator.
    return assignee + QStringLiteral(" · мерзімі: ") + date;
}
QString CrmTextsKk::result(const QString& result) const {
    return QStringLiteral("Нәтижесі: ") + result;
}
QString CrmTextsKk::alike(const QString& reasons) const {
    // Expects a finished list of reasons, in the small-letter form that duplicateReason gives, and
    // adds just the heading.
    return QStringLiteral("Ұқсастығы: ") + reasons;
}
QString CrmTextsKk::duplicateSide(const QString& orders, const QString& date) const {
    return QStringLiteral("Тапсырыстар ") + orders + QStringLiteral(" · соңғысы ") + date;
}
QString CrmTextsKk::keepMerge(const QString& kept, const QString& merged) const {
    // Kazakh verbs follow their object, so each name stands before its action: first the card to
    // keep, then the card to be merged. Both parameters are strings, and swapping them compiles
    // without a warning but tells the user the opposite.
    return kept + QStringLiteral(" қалдыру, ") + merged + QStringLiteral(" біріктіру");
}
QString CrmTextsKk::newDuplicates(const QString& count) const {
    return QStringLiteral("Жаңа ықтимал қайталанулар: ") + count;
}
QString CrmTextsKk::rows(int count) const {
    // A noun stays in the singular after a numeral in Kazakh, so 1 and 25 take the same word and
    // no plural rule is needed. loadRows and moreRows build on this method and inherit any change.
    return textsCount(count) + QStringLiteral(" жол");
}
QString CrmTextsKk::loadRows(int count) const {
    return QStringLiteral("Жүктеу: ") + rows(count);
}
QString CrmTextsKk::moreRows(int count) const {
    // Counts the rows beyond those displayed and assures the user that they load in the same way.
    // The number passed in is the remainder, not the size of the file: with 200 rows and 50 shown
    // it is 150.
    return QStringLiteral("Тағы ") + rows(count) + QStringLiteral(": олар да осылай жүктеледі");
}
QString CrmTextsKk::rowError(const QString& row, const QString& errors) const {
    // The hyphen turns the number into an ordinal. "5-жол" is the fifth row, while "5 жол", as
    // rows() writes it, is five rows, so the hyphen can't be replaced by a space.
    return row + QStringLiteral("-жол: ") + errors;
}
QString CrmTextsKk::notLoaded(const QString& names) const {
    return QStringLiteral("Жүктелмейді: ") + names;
}
QString CrmTextsKk::notRecognised(int count) const {
    // The word before the colon is the one columnNotRecognised shows beside a column, which lets
    // the user match this total to the marked columns.
    return QStringLiteral("танылмады: ") + textsCount(count);
}
QString CrmTextsKk::loadedCounts(const QString& created, const QString& updated,
                                 const QString& unchanged) const {
    // Begins with a capital and ends with a full stop, so another sentence such as notLoadedErrors
    // can follow it. uploadCounts carries the first two figures in small letters with no stop, for
    // use inside a line.
    return QStringLiteral("Жасалды ") + created + QStringLiteral(", жаңартылды ") + updated +
           QStringLiteral(", өзгеріссіз ") + unchanged + u'.';
}
QString CrmTextsKk::uploadCounts(const QString& created, const QString& updated) const {
    return QStringLiteral("жасалды ") + created + QStringLiteral(", жаңартылды ") + updated;
}
QString CrmTextsKk::uploadErrors(const QString& count) const {
    return QStringLiteral("Қателер: ") + count;
}
QString CrmTextsKk::dashboardPeriod(const QString& from, const QString& to, const QString& date) const {
    // Labels are placed before the dates so that the dates need no case endings. All three
    // parameters are strings and only their order tells them apart: start, end, then the day the
    // figures were calculated.
    return QStringLiteral("Кезең басы ") + from + QStringLiteral(", соңы ") + to +
           QStringLiteral(" · көрсеткіштер ") + date + QStringLiteral(" күнгі");
}
QString CrmTextsKk::ltvTitle(const QString& days) const {
    // The length of the window is a parameter and not part of the wording, so the same title
    // serves different windows. With "90" it speaks of a guest's 90-day value, and ltvAbout should
    // be given the same number.
    return QStringLiteral("Қонақтың ") + days + QStringLiteral(" күндік құндылығы");
}
QString CrmTextsKk::ltvAbout(const QString& days) const {
    return QStringLiteral("Бір қонақ ") + days + QStringLiteral(" күнде орта есеппен қанша түсім әкеледі");
}
QString CrmTextsKk::ltvNote(const QString& margin, const QString& guests) const {
    // Both values are inserted as they come. The method adds no percent or currency sign to the
    // margin, so the unit has to be part of the text passed in.
    return QStringLiteral("маржа ") + margin + QStringLiteral(" · қонақтар ") + guests;
}
QString CrmTextsKk::howCounted(const QString& about, const QString& method) const {
    // Two line breaks leave an empty line between what the figure means and how it is calculated.
    // A single break would run the two paragraphs together.
    return about + QStringLiteral("\n\nҚалай есептеледі: ") + method;
}
QString CrmTextsKk::ofTotal(const QString& part, const QString& whole) const {
    // The whole is printed first, in the ablative case, and the part after it, which is how Kazakh
    // says "3 out of 10". The ending depends on how the number is read, so kkCase supplies it, and
    // a fixed suffix would be wrong for many numbers.
    return kkCase(whole, KkCase::abl) + u' ' + part;
}
QString CrmTextsKk::avgCheckRow(const QString& segment, const QString& check, const QString& orders) const {
    return segment + QStringLiteral(": ") + check + QStringLiteral(" · тапсырыстар ") + orders;
}
QString CrmTextsKk::monthIndex(int n) const {
    // Joining a character with a QString gives text, so the letter is followed by the number. The
    // result of textsCount has to be a string for this, because a char16_t added to an integer
    // would be plain arithmetic. The letter is Cyrillic, though it looks like the Latin one.
    return u'А' + textsCount(n);
}
QString CrmTextsKk::daysValue(const QString& days) const {
    // For a number that is already text. days() and windowDays() take integers and format them in
    // their own ways.
    return days + QStringLiteral(" күн");
}
QString CrmTextsKk::archiveLast(const QString& date) const {
    return QStringLiteral("соңғысы ") + date;
}
QString CrmTextsKk::policyOf(const QString& date) const {
    return date + QStringLiteral(" саясаты");
}
QString CrmTextsKk::dueDate(const QString& date) const {
    return QStringLiteral("Мерзімі: ") + date;
}
QString CrmTextsKk::fileNotRead(const QString& name) const {
    // The noun for file follows the quoted name and carries the case ending. The name itself can
    // then be inserted unchanged, whatever its last letter, which is why the quotes and the noun
    // belong together.
    return u'«' + name + QStringLiteral("» файлы оқылмады");
}
QString CrmTextsKk::headerRow(const QString& row) const {
    // The locative ending is attached to the word for row, not to the number, so one spelling fits
    // all row numbers. "3" gives "тақырыптар 3-жолда".
    return QStringLiteral("тақырыптар ") + row + QStringLiteral("-жолда");
}
QString CrmTextsKk::row(const QString& row) const {
    return row + QStringLiteral("-жол");
}
QString CrmTextsKk::errorsInRows(int count) const {
    return QStringLiteral("Жолдардағы қателер: ") + textsCount(count);
}
QString CrmTextsKk::andMoreBelow(int count) const {
    // The count is of errors left out of the short list, and the text points to the full row list
    // below. The layout therefore has to keep that list under this line.
    return QStringLiteral("Тағы ") + textsCount(count) + QStringLiteral(": олар төмендегі жолдар тізімінде");
}
QString CrmTextsKk::notLoadedErrors(const QString& count) const {
    // Closed with a full stop so that it can follow loadedCounts as a second sentence in the same
    // message.
    return QStringLiteral("Қатесі бар жолдар жүктелмеді: ") + count + u'.';
}
QString CrmTextsKk::templateSaved(const QString& name) const {
    // The part after the colon tells the user what comes next: fill in the saved template, then
    // choose the file. It follows the order of the work, so keep both steps.
    return u'«' + name + QStringLiteral("» үлгісі сақталды: оны толтырып, файлды таңдаңыз");
}

// The keys are field names in camel case, not the capital-letter codes used by the tables above.
// They have to match the names used in the segment rules letter for letter.
QString CrmTextsKk::condition(const QString& field) const {
    static const TextMap labels{
        {QStringLiteral("city"), QStringLiteral("Негізгі қала")},
        {QStringLiteral("daysSinceLastOrder"), QStringLiteral("Тапсырыссыз күндер")},
        {QStringLiteral("ordersCount"), QStringLiteral("Тапсырыс саны")},
        {QStringLiteral("revenue"), QStringLiteral("Түсім")},
        {QStringLiteral("avgCheck"), QStringLiteral("Орташа чек")},
        {QStringLiteral("lastOrderDate"), QStringLiteral("Соңғы тапсырыс күні")},
        {QStringLiteral("channel"), QStringLiteral("Тапсырыс арнасы")},
        {QStringLiteral("category"), QStringLiteral("Тапсырыс берген санат")},
        {QStringLiteral("orderWeekday"), QStringLiteral("Тапсырыстың апта күні")},
        {QStringLiteral("orderHour"), QStringLiteral("Тапсырыс сағаты")},
        {QStringLiteral("usedDiscount"), QStringLiteral("Жеңілдікті пайдаланған")},
        {QStringLiteral("systemSegment"), QStringLiteral("Жүйелік сегмент")},
        {QStringLiteral("consent"), QStringLiteral("Арнаға келісім")},
    };
    // An unknown field is labelled simply as a condition, the same word as conditionLabel, so the
    // rule row still has a caption.
    return labels.value(field).value_or(QStringLiteral("Шарт"));
}
QString CrmTextsKk::discountKind(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("MANUAL"), QStringLiteral("Қолмен жеңілдік")},
        {QStringLiteral("PROMOTION"), QStringLiteral("Акция бойынша")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатордың жеңілдігі")},
    };
    // Unlike a neutral "other", this fallback names a definite source, the loyalty program. A new
    // kind of discount would be shown under that name until it receives its own row.
    return labels.value(code).value_or(QStringLiteral("Адалдық бағдарламасы"));
}
QString CrmTextsKk::group(const QString& code) const {
    // Only CONTROL is compared and any other value is worded as the group that gets the message.
    // audienceGroup and campaignGroup take their heading from here.
    return code == QStringLiteral("CONTROL") ? QStringLiteral("Бақылау тобы")
                                             : QStringLiteral("Әсер ету тобы");
}
QString CrmTextsKk::exclusion(const QString& reason, const QString& count) const {
    // The brackets around the choice are needed because + binds more tightly than ?:. Without them
    // the count would be joined to the second phrase alone and be lost for NO_CONSENT. With them,
    // NO_CONSENT and "12" give "келісімсіз 12".
    return (reason == QStringLiteral("NO_CONSENT") ? QStringLiteral("келісімсіз")
                                                   : QStringLiteral("хабарлама шегінен тыс")) +
           u' ' + count;
}
// Shares the code CANCELLED with taskStatus but covers the life of a campaign, from draft through
// sending to sent. Codes from one method shouldn't be passed to the other.
QString CrmTextsKk::campaignStatus(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("SENDING"), QStringLiteral("Жіберілуде")},
        {QStringLiteral("SENT"), QStringLiteral("Жіберілді")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Жойылды")},
    };
    return labels.value(code).value_or(QStringLiteral("Мәртебесі нақтылануда"));
}
QString CrmTextsKk::offer(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("PROMO_CODE"), QStringLiteral("Промокод беру")},
        {QStringLiteral("BONUS"), QStringLiteral("Бонустар")},
    };
    // Reads as having no offer, so a campaign without one needs no row of its own. An unlisted
    // offer type would be described in the same way, which is why a new type needs a row here.
    return labels.value(code).value_or(QStringLiteral("Ұсыныссыз"));
}
QString CrmTextsKk::paramValue(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("NAME"), QStringLiteral("Қонақтың аты")},
        {QStringLiteral("BONUS"), QStringLiteral("Ұсыныс бонустары")},
        {QStringLiteral("BALANCE"), QStringLiteral("Бонус балансы")},
        {QStringLiteral("CODE"), QStringLiteral("Ұсыныс промокоды")},
    };
    // Anything but the four known sources is treated as text typed by the user. The phrase is the
    // same as ownText, so change the two together.
    return labels.value(code).value_or(QStringLiteral("Өз мәтініңіз"));
}
QString CrmTextsKk::templateKind(const QString& code) const {
    // A template is service or marketing, and SERVICE is the single value tested. An unknown kind
    // is therefore labelled as marketing.
    return code == QStringLiteral("SERVICE") ? QStringLiteral("Қызметтік") : QStringLiteral("Маркетингтік");
}

QString CrmTextsKk::customersCount(const QString& size) const {
    return QStringLiteral("Қонақтар: ") + size;
}
QString CrmTextsKk::forDays(int days) const {
    // The parameter has the same name as the method and hides it, so this-> is required. Without
    // it the compiler would try to call the integer. Removing either would mean renaming the
    // other.
    return QStringLiteral("соңғы ") + this->days(days);
}
QString CrmTextsKk::days(int days) const {
    // Formats through textsCount and adds the singular noun, which fits any number in Kazakh.
    // forDays puts a word for "last" in front of this result.
    return textsCount(days) + QStringLiteral(" күн");
}
QString CrmTextsKk::dataAsOf(const QString& date) const {
    // Matches the closing words of customersShown, so that the date of the data reads alike on
    // different screens.
    return QStringLiteral("деректер ") + date + QStringLiteral(" күнгі");
}
QString CrmTextsKk::audienceOf(const QString& name) const {
    return u'«' + name + QStringLiteral("» аудиториясы");
}
QString CrmTextsKk::audienceLine(const QString& date, const QString& treatment,
                                 const QString& control) const {
    // The two group sizes are labelled with the words that group() uses in its headings, here in
    // small letters since they stand inside the line.
    return date + QStringLiteral(" · әсер ету тобы ") + treatment + QStringLiteral(" · бақылау тобы ") +
           control;
}
QString CrmTextsKk::attributionUntil(const QString& days, const QString& date, bool open) const {
    // The remark that the period is still running is added when open is true. Otherwise an empty
    // QString is joined, which adds nothing, and the line equals that of campaignAttribution for
    // the same values. The brackets keep the choice apart from the joining before it.
    return QStringLiteral("Атрибуция кезеңі ") + days + QStringLiteral(" күн, мерзімі: ") + date +
           (open ? QStringLiteral(" (әлі жүріп жатыр)") : QString());
}
QString CrmTextsKk::audienceGroup(const QString& group, const QString& guests, const QString& buyers,
                                  const QString& conversion, const QString& revenue,
                                  const QString& margin) const {
    // Here group is the parameter holding a code, so the method is reached through this->. The
    // percent sign after the conversion is added in the text: pass "5", not "5%". For CONTROL,
    // "100" guests and "5" buyers, the line opens "Бақылау тобы: 100 қонақ, 5 сатып алды (5%)".
    return this->group(group) + QStringLiteral(": ") + guests + QStringLiteral(" қонақ, ") + buyers +
           QStringLiteral(" сатып алды (") + conversion + QStringLiteral("%), түсім ") + revenue +
           QStringLiteral(", маржа ") + margin;
}
QString CrmTextsKk::excluded(const QString& list) const {
    // Adds only the heading. The list should arrive joined and in small letters, as exclusion()
    // words its entries.
    return QStringLiteral("Кірмегендер: ") + list;
}
QString CrmTextsKk::uplift(const QString& points, const QString& revenue) const {
    // The unit is percentage points, not percent: a conversion of 7% against 5% in the control
    // group is a difference of 2 points. The strings are inserted as given, so a plus or minus
    // sign has to be in them already.
    return QStringLiteral("Бақылау тобымен салыстырғандағы әсері: конверсия ") + points +
           QStringLiteral(" п. т., бір қонаққа түсім ") + revenue;
}
QString CrmTextsKk::audienceSummaryGroups(int groups) const {
    // One group is written as a word, and every other number, zero included, takes the
    // label-and-number form. With two groups the second line gives the plural label followed by
    // the count.
    if (groups == 1)
        return QStringLiteral("Бір топ");
    return QStringLiteral("Топтар: ") + textsCount(groups);
}
QString CrmTextsKk::audienceSummaryPeople(int guests) const {
    return QStringLiteral("Таңдалған қонақтар: ") + textsCount(guests);
}
QString CrmTextsKk::audienceSummaryHand(int added, int removed) const {
    // The prefixes follow the order of the counts, added before removed, and each ends with a
    // space because the number comes directly after it. Keep both the order and the spaces.
    return _handParts(added, removed, QStringLiteral("қосылды "), QStringLiteral("алынды "));
}
QString CrmTextsKk::audienceAddedCount(int count) const {
    // This count covers manual additions, while audienceSummaryHand reports additions and removals
    // together. Both use the same Kazakh verb for adding.
    return QStringLiteral("Қолмен қосылды: ") + textsCount(count);
}
QString CrmTextsKk::audienceWillReceive(int count) const {
    return QStringLiteral("Алады: ") + textsCount(count);
}
QString CrmTextsKk::audienceWontReceive(int count) const {
    return QStringLiteral("Алмайды: ") + textsCount(count);
}
QString CrmTextsKk::peopleWillReceive(int count) const {
    // Forwards to audienceWillReceive, so the two can't drift apart. peopleWontReceive does the
    // same with its counterpart. Edit the wording in the audience methods.
    return audienceWillReceive(count);
}
QString CrmTextsKk::peopleWontReceive(int count) const {
    return audienceWontReceive(count);
}
QString CrmTextsKk::audienceLater(int count) const {
    // The opening words mean "of these", so the number is a part of those who will receive the
    // message and must not be added to audienceWillReceive. With 100 recipients of whom 20 get it
    // later, the total remains 100.
    return QStringLiteral("Оның ішінде кейінірек, рұқсат етілген уақыттың басында: ") + textsCount(count);
}
QString CrmTextsKk::audienceControl(int count) const {
    // Says outright that these guests are not sent anything. They are held back for comparison,
    // which differs from being refused for lack of consent or for too many messages.
    return QStringLiteral("Бақылау тобы, оларға жібермейміз: ") + textsCount(count);
}
QString CrmTextsKk::audienceNoConsent(int count) const {
    // Starts with a small letter, as do audienceTooOften and audienceRemovedByYou, so that they
    // can be listed as reasons under a heading about those who won't receive the message.
    return QStringLiteral("жарнамаға келісімі жоқ: ") + textsCount(count);
}
QString CrmTextsKk::audienceTooOften(int count) const {
    return QStringLiteral("оларға жақында тым жиі жазылған: ") + textsCount(count);
}
QString CrmTextsKk::audienceRemovedByYou(int count) const {
    return QStringLiteral("сіз алып тастадыңыз: ") + textsCount(count);
}
QString CrmTextsKk::campaignLine(const QString& treatment, const QString& control,
                                 const QString& offer) const {
    // The offer arrives as finished text and closes the line. campaignBonus can extend such an
    // offer with an amount and a term.
    return QStringLiteral("Алады ") + treatment + QStringLiteral(" · бақылау тобы ") + control +
           QStringLiteral(" · ") + offer;
}
QString CrmTextsKk::campaignBonus(const QString& amount, const QString& days) const {
    // Starts with a space because it is glued to the name of an offer. After the BONUS label of
    // offer(), "500" and "30" give "Бонустар 500, 30 күнге".
    return u' ' + amount + QStringLiteral(", ") + days + QStringLiteral(" күнге");
}
QString CrmTextsKk::campaignAudience(const QString& treatment, const QString& control) const {
    return QStringLiteral("Аудитория: ") + treatment + QStringLiteral(" қонақ алады, ") + control +
           QStringLiteral(" қонақ бақылау тобында");
}
QString CrmTextsKk::campaignSent(const QString& sent, const QString& deferred, const QString& skipped) const {
    // Deferred and skipped are separate figures: the first group is still to be sent to, the
    // second is passed over. The three strings have to be given in that order.
    return QStringLiteral("Жіберілді ") + sent + QStringLiteral(", кейінге қалдырылды ") + deferred +
           QStringLiteral(", өткізіп жіберілді ") + skipped;
}
QString CrmTextsKk::campaignAttribution(const QString& days, const QString& date) const {
    // Same wording as attributionUntil without the remark about a period still running. Change
    // both if the sentence is reworded.
    return QStringLiteral("Атрибуция кезеңі ") + days + QStringLiteral(" күн, мерзімі: ") + date;
}
QString CrmTextsKk::campaignGroup(const QString& group, const QString& guests) const {
    // The code in the parameter hides the method of the same name, so the label is fetched through
    // this->. A middle dot follows it here, where audienceGroup uses a colon.
    return this->group(group) + QStringLiteral(" · ") + guests + QStringLiteral(" қонақ");
}
QString CrmTextsKk::campaignGroupLine(const CampaignGroupFigures& figures) const {
    // The labels carry no field names, so their order is what ties them to the figures: buyers,
    // orders, revenue, gross profit, average check, repeats, discounts, bonuses. The first has no
    // separator and the others begin with one. Adding a figure means adding a label at the same
    // position.
    return _recordLine(figures, {QStringLiteral("Сатып алды "), QStringLiteral(" · тапсырыстар "),
                                 QStringLiteral(" · түсім "), QStringLiteral(" · жалпы пайда "),
                                 QStringLiteral(" · орташа чек "), QStringLiteral(" · қайталап "),
                                 QStringLiteral(" · жеңілдіктер "), QStringLiteral(" · бонуспен ")});
}
QString CrmTextsKk::campaignMessages(const CampaignMessageFigures& counts) const {
    // Seven labels follow the message from sent, delivered and opened to link visits, then
    // deferred, skipped and failed. They depend on position in the same way as in
    // campaignGroupLine, and a swapped pair would show right numbers under wrong words.
    return _messageCounts(counts,
                          {QStringLiteral("Хабарламалар: жіберілді "), QStringLiteral(" · жеткізілді "),
                           QStringLiteral(" · ашылды "), QStringLiteral(" · сілтеме арқылы кіргендер "),
                           QStringLiteral(" · кейінге қалдырылды "), QStringLiteral(" · өткізіп жіберілді "),
                           QStringLiteral(" · қателер ")});
}
QString CrmTextsKk::conversionUplift(const QString& points) const {
    // The unit for percentage points is added here, so points should be a bare number with its
    // sign. uplift shows the same measure together with revenue per guest.
    return QStringLiteral("Конверсияға әсері: ") + points + QStringLiteral(" п. т.");
}
QString CrmTextsKk::stopCampaign(const QString& name) const {
    // The quoted name stands before the verb as Kazakh word order requires. Building the text from
    // a separate stop label followed by the name would reverse it.
    return u'«' + name + QStringLiteral("» тоқтату");
}
QString CrmTextsKk::switchOffTemplate(const QString& name) const {
    return u'«' + name + QStringLiteral("» үлгісін өшіру");
}
QString CrmTextsKk::param(int slot) const {
    // The braces are joined around the number as ordinary text. Slot 1 is meant to look like
    // {{1}}, the form used in the template body and described by waBodyHelp, so that the user can
    // find the place it refers to.
    return QStringLiteral("{{") + textsCount(slot) + QStringLiteral("}} параметрі");
}
QString CrmTextsKk::valueSlot(int slot) const {
    // The hyphen makes the number an ordinal, so slot 2 reads as the second value and not as two
    // values.
    return textsCount(slot) + QStringLiteral("-мән");
}
QString CrmTextsKk::tokensHelp(bool loyaltyOn) const {
    // With loyalty off, the placeholders for the bonus and the balance are left out, as there is
    // nothing to fill them with, and the name and code remain. The spellings are copies of
    // tokenName, tokenBonus, tokenBalance and tokenCode.
    return loyaltyOn ? QStringLiteral("Алмастырулар: {аты}, {бонус}, {қалдық}, {код}")
                     : QStringLiteral("Алмастырулар: {аты}, {код}");
}

// The PERCENT label has the same no-break space as discountPercent. N_PLUS_M shows 2+1 as an
// example of the type, while nPlusM writes the actual numbers of a given promotion.
QString CrmTextsKk::mechanic(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("PERCENT"), QStringLiteral("Жеңілдік,\u00A0%")},
        {QStringLiteral("FIXED"), QStringLiteral("Сомамен жеңілдік")},
        {QStringLiteral("N_PLUS_M"), QStringLiteral("Санына сыйлық (2+1)")},
        {QStringLiteral("GIFT"), QStringLiteral("Сыйлық")},
        {QStringLiteral("FREE_DELIVERY"), QStringLiteral("Тегін жеткізу")},
        {QStringLiteral("THRESHOLD"), QStringLiteral("Сомадан бастап жеңілдік")},
        {QStringLiteral("BUNDLE"), QStringLiteral("Жиынтық / комбо")},
    };
    return labels.value(code).value_or(QStringLiteral("Басқа акция"));
}
QString CrmTextsKk::phase(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("running"), QStringLiteral("Жүріп жатыр")},
        {QStringLiteral("planned"), QStringLiteral("Жоспарланған")},
    };
    // Whatever is neither running nor planned is worded as finished. A further phase would be
    // shown as finished too until it has a row, so this table and the one in phaseFilter must grow
    // together.
    return labels.value(code).value_or(QStringLiteral("Аяқталды"));
}
QString CrmTextsKk::phaseFilter(const std::optional<QString>& code) const {
    // No code stands for the filter that shows everything. It is handled before the table because
    // an empty optional has no key to look up, and the dereference below relies on this return.
    if (!code)
        return QStringLiteral("Барлығы");
    static const TextMap labels{
        {QStringLiteral("running"), QStringLiteral("Жүріп жатқандар")},
        {QStringLiteral("planned"), QStringLiteral("Жоспарланғандар")},
    };
    // These are plural forms for a filter over many promotions, where phase() describes a single
    // one. The fallback again means finished.
    return labels.value(*code).value_or(QStringLiteral("Аяқталғандар"));
}
QString CrmTextsKk::economicsPeriod(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("month"), QStringLiteral("осы айда")},
        {QStringLiteral("previousMonth"), QStringLiteral("өткен айда")},
    };
    // Any other period code reads as all time, in the same words as allTime. The phrases start
    // with small letters because economics, discountsFor and promotionsSummary insert them after
    // their own opening words.
    return labels.value(code).value_or(QStringLiteral("барлық уақытта"));
}
// EARN and SPEND use the words of accrue and writeOff, so that a button and the entry it leads to
// in the bonus history carry the same term.
QString CrmTextsKk::txType(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("EARN"), QStringLiteral("Есептеу")},
        {QStringLiteral("SPEND"), QStringLiteral("Есептен шығару")},
        {QStringLiteral("EXPIRE"), QStringLiteral("Мерзімі өтуі")},
        {QStringLiteral("ADJUSTMENT"), QStringLiteral("Түзету")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Сторно операциясы")},
        {QStringLiteral("OPENING"), QStringLiteral("Қалдықты көшіру")},
    };
    return labels.value(code).value_or(QStringLiteral("Басқа операция"));
}
// Labels the origin of a bonus entry, where txType names the kind of entry. They are in small
// letters because they add detail to a line, and the code MERGE is worded differently from its row
// in consentSource.
QString CrmTextsKk::txSource(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("ORDER"), QStringLiteral("тапсырыс")},
        {QStringLiteral("REFUND"), QStringLiteral("қайтару")},
        {QStringLiteral("CAMPAIGN"), QStringLiteral("науқан")},
        {QStringLiteral("ADMIN"), QStringLiteral("қолмен")},
        {QStringLiteral("MIGRATION"), QStringLiteral("Foodpicasso")},
        {QStringLiteral("MERGE"), QStringLiteral("біріктіру")},
        {QStringLiteral("SYSTEM"), QStringLiteral("жүйе")},
    };
    return labels.value(code).value_or(QStringLiteral("басқа"));
}
QString CrmTextsKk::yes(bool value) const {
    return value ? QStringLiteral("иә") : QStringLiteral("жоқ");
}

QString CrmTextsKk::percentOff(const QString& percent) const {
    // Adds the percent sign with a no-break space before it, so the argument must be the bare
    // number. "10" gives a discount of 10 % that cannot be split at the end of a line.
    return QStringLiteral("Жеңілдік ") + percent + QStringLiteral("\u00A0%");
}
QString CrmTextsKk::amountOff(const QString& amount) const {
    return QStringLiteral("Жеңілдік ") + amount;
}
QString CrmTextsKk::nPlusM(const QString& n, const QString& m) const {
    // The plus is a character placed between two strings and nothing is added up: "2" and "1" give
    // 2+1, not 3.
    return QStringLiteral("Санына сыйлық ") + n + u'+' + m;
}
QString CrmTextsKk::fromSum(const QString& amount) const {
    // The postposition for "starting from" requires the ablative, so the ending has to be put on
    // the amount itself. It depends on the sound at the end of the amount, which is why kkCase is
    // used and not a fixed suffix.
    return kkCase(amount, KkCase::abl) + QStringLiteral(" бастап");
}
QString CrmTextsKk::categoriesCount(int count) const {
    return QStringLiteral("санаттар: ") + textsCount(count);
}
QString CrmTextsKk::groupNamed(const QString& group) const {
    return QStringLiteral("топ ") + group;
}
QString CrmTextsKk::priority(const QString& priority) const {
    return QStringLiteral("басымдық ") + priority;
}
QString CrmTextsKk::segmentQuoted(const QString& label) const {
    return u'«' + label + QStringLiteral("» сегменті");
}
QString CrmTextsKk::period(const QString& from, const std::optional<QString>& to) const {
    // The end date is optional. When it is absent an empty string is joined and the line stops
    // after the start date, with no trailing comma, because the comma belongs to the optional
    // piece.
    return QStringLiteral("Басталуы: ") + from + (to ? QStringLiteral(", аяқталуы: ") + *to : QString());
}
QString CrmTextsKk::sourceVersion(const QString& name, int version) const {
    // The hyphen after the number marks an ordinal, so 3 reads as the third version. This method
    // formats an integer, while versionPeriod and ruleVersion receive the version as text.
    return u'«' + name + QStringLiteral("» · ") + textsCount(version) + QStringLiteral("-нұсқа");
}
QString CrmTextsKk::versionPeriod(const QString& version, const QString& period) const {
    return version + QStringLiteral("-нұсқа · ") + period;
}
QString CrmTextsKk::economics(const QString& period) const {
    return QStringLiteral("Экономикасы ") + period;
}
QString CrmTextsKk::discountsFor(const QString& period) const {
    return QStringLiteral("Жеңілдіктер ") + period;
}
QString CrmTextsKk::discountsValue(const QString& amount) const {
    return QStringLiteral("Жеңілдіктер: ") + amount;
}
QString CrmTextsKk::promotionsSummary(const QString& period, const QString& total,
                                      const QString& orders) const {
    // The period is expected in the small-letter form given by economicsPeriod, as it stands in
    // mid-sentence. The total is a sum of discounts and the last value counts orders, so the two
    // strings must not be swapped.
    return QStringLiteral("Акциялар бойынша жеңілдіктер ") + period + QStringLiteral(": ") + total +
           QStringLiteral(" · акциясы бар тапсырыстар ") + orders;
}
QString CrmTextsKk::archiveNamed(const QString& name) const {
    // In spite of its name, the text speaks of finishing the promotion. The wording about moving
    // something to the archive is in toArchiveNamed, so choose between them by the text and not by
    // the name.
    return QStringLiteral("Аяқтау: ") + name;
}
QString CrmTextsKk::toArchiveNamed(const QString& name) const {
    return QStringLiteral("Мұрағатқа: ") + name;
}
QString CrmTextsKk::ruleVersion(const QString& version, const QString& date) const {
    return version + QStringLiteral("-нұсқа, күшіне енген күні: ") + date;
}
QString CrmTextsKk::codeUses(const QString& used, const std::optional<QString>& total,
                             const std::optional<QString>& perGuest,
                             const std::optional<QString>& until) const {
    // The absent values are treated differently. No total drops the slash part, no limit per guest
    // is written out as unlimited, and no end date drops the last piece. With "3" used, a total of
    // "10" and nothing else, the line is "Пайдаланылды: 3 / 10 · бір қонаққа шектеусіз".
    return QStringLiteral("Пайдаланылды: ") + used + (total ? QStringLiteral(" / ") + *total : QString()) +
           QStringLiteral(" · бір қонаққа ") + perGuest.value_or(QStringLiteral("шектеусіз")) +
           (until ? QStringLiteral(" · мерзімі: ") + *until : QString());
}
QString CrmTextsKk::codesCreated(int count) const {
    return QStringLiteral("Жасалған кодтар: ") + textsCount(count);
}
QString CrmTextsKk::switchOffCode(const QString& code) const {
    // The code is written without quotation marks, unlike the names in switchOffTemplate and
    // stopCampaign. It still stands before the verb, as the word order requires.
    return code + QStringLiteral(" өшіру");
}
QString CrmTextsKk::balance(const QString& balance, const QString& available) const {
    // Two different sums are shown: the whole balance and the part that can be used now. Both are
    // strings, so the order of the arguments alone keeps them apart.
    return QStringLiteral("Қалдық ") + balance + QStringLiteral(" · қолжетімді ") + available;
}
QString CrmTextsKk::expires(const QString& amount, const QString& date) const {
    // The date is printed before the amount although the amount is the first parameter. Callers
    // should follow the signature and not the order seen on screen.
    return QStringLiteral("Мерзімі өтеді: ") + date + QStringLiteral(", ") + amount;
}
QString CrmTextsKk::sendCampaignQuestion(const QString& name, const QString& treatment) const {
    // Repeats the number of recipients inside the question, so the user sees how many people will
    // be reached before confirming. The name is in quotes and the verb follows it.
    return QStringLiteral("«") + name + QStringLiteral("» жіберілсін бе? Хабарды алатын қонақтар: ") + treatment;
}

// Texts no screen quotes: worded after the member and the screen that shows it.
QString CrmTextsKk::allGuests() const {
    return QStringLiteral("Барлық қонақ");
}
QString CrmTextsKk::assignee() const {
    // assigneeLabel returns the same word. Look at both when the term for the responsible employee
    // changes, or one screen will keep the old one.
    return QStringLiteral("Жауапты");
}
QString CrmTextsKk::differentPeople() const {
    return QStringLiteral("Әртүрлі адамдар");
}
QString CrmTextsKk::differentPeopleTitle() const {
    return QStringLiteral("Бұл әртүрлі клиенттер");
}
QString CrmTextsKk::dontLoad() const {
    return QStringLiteral("Жүктемеу");
}
QString CrmTextsKk::editBirthDate() const {
    return QStringLiteral("Туған күнді өзгерту");
}
QString CrmTextsKk::factAvgCheck() const {
    return QStringLiteral("Орташа чек");
}
QString CrmTextsKk::factBranch() const {
    return QStringLiteral("Филиал");
}
QString CrmTextsKk::factChannel() const {
    return QStringLiteral("Арна");
}
QString CrmTextsKk::factCity() const {
    return QStringLiteral("Қала");
}
QString CrmTextsKk::factLastOrder() const {
    return QStringLiteral("Соңғы тапсырыс");
}
QString CrmTextsKk::factOrders() const {
    return QStringLiteral("Тапсырыстар");
}
QString CrmTextsKk::factRevenue() const {
    return QStringLiteral("Түсім");
}
QString CrmTextsKk::favoriteAddons() const {
    return QStringLiteral("Сүйікті қоспалар");
}
QString CrmTextsKk::favoriteItems() const {
    return QStringLiteral("Сүйікті тағамдар");
}
QString CrmTextsKk::fileSource() const {
    return QStringLiteral("Файл қайдан");
}
QString CrmTextsKk::findDuplicates() const {
    return QStringLiteral("Қайталануларды табу");
}
QString CrmTextsKk::keepLeft() const {
    return QStringLiteral("Сол жақтағыны қалдыру");
}
QString CrmTextsKk::keepRight() const {
    return QStringLiteral("Оң жақтағыны қалдыру");
}
QString CrmTextsKk::noDuplicates() const {
    return QStringLiteral("Ықтимал қайталанулар жоқ");
}
QString CrmTextsKk::otherSystem() const {
    return QStringLiteral("Басқа жүйе");
}
QString CrmTextsKk::recalculate() const {
    // recount returns the same text, so a new wording for one button should be considered for the
    // other.
    return QStringLiteral("Қайта есептеу");
}
QString CrmTextsKk::saveBirthDate() const {
    return QStringLiteral("Күнді сақтау");
}
QString CrmTextsKk::taskReasonLabel() const {
    return QStringLiteral("Себебі");
}
QString CrmTextsKk::tasksSection() const {
    return QStringLiteral("Қонақ бойынша тапсырмалар");
}
QString CrmTextsKk::whatColumn() const {
    return QStringLiteral("Бағанда не бар");
}
QString CrmTextsKk::add() const {
    return QStringLiteral("Қосу");
}
QString CrmTextsKk::audienceAddTitle() const {
    return QStringLiteral("Топтарға адам қосу");
}
QString CrmTextsKk::audienceAll() const {
    return QStringLiteral("Барлық қонаққа");
}
QString CrmTextsKk::audienceAllGuests() const {
    // The phrase for all guests includes the condition that they have given consent. audienceAll
    // leaves it out, so this is the text to use where the limit has to be visible.
    return QStringLiteral("Келісімі бар барлық қонақ");
}
QString CrmTextsKk::audienceCounting() const {
    return QStringLiteral("Санап жатырмыз");
}
QString CrmTextsKk::audienceEmptyList() const {
    return QStringLiteral("Ешкім жоқ");
}
QString CrmTextsKk::audienceFind() const {
    return QStringLiteral("Қонақтың аты не телефоны");
}
QString CrmTextsKk::audienceGroups() const {
    return QStringLiteral("Топтар");
}
QString CrmTextsKk::audienceManual() const {
    return QStringLiteral("қолмен қосылған");
}
QString CrmTextsKk::audiencePeople() const {
    return QStringLiteral("Адамдарды таңдау");
}
QString CrmTextsKk::audiencePickPeopleTitle() const {
    return QStringLiteral("Кімге жіберу: қонақтарды табыңыз");
}
QString CrmTextsKk::audienceTitle() const {
    return QStringLiteral("Кімге жіберу");
}
QString CrmTextsKk::buildAudience() const {
    return QStringLiteral("Аудиторияны жинау");
}
QString CrmTextsKk::campaign() const {
    return QStringLiteral("Науқан");
}
QString CrmTextsKk::conditionLabel() const {
    return QStringLiteral("Шарт");
}
QString CrmTextsKk::done() const {
    return QStringLiteral("Дайын");
}
QString CrmTextsKk::kind() const {
    return QStringLiteral("Түрі");
}
QString CrmTextsKk::markApproved() const {
    return QStringLiteral("Мақұлдауды белгілеу");
}
QString CrmTextsKk::messageTemplate() const {
    return QStringLiteral("Хабарлама үлгісі");
}
QString CrmTextsKk::noCampaigns() const {
    return QStringLiteral("Науқан жоқ");
}
QString CrmTextsKk::noTemplates() const {
    return QStringLiteral("Үлгілер жоқ");
}
QString CrmTextsKk::offerLabel() const {
    return QStringLiteral("Ұсыныс");
}
QString CrmTextsKk::ownText() const {
    return QStringLiteral("Өз мәтініңіз");
}
QString CrmTextsKk::paramText() const {
    return QStringLiteral("Параметр мәтіні");
}
QString CrmTextsKk::pick() const {
    return QStringLiteral("Таңдау");
}
QString CrmTextsKk::promoCode() const {
    return QStringLiteral("Промокоды");
}
QString CrmTextsKk::pushTitle() const {
    return QStringLiteral("Хабарландыру тақырыбы");
}
QString CrmTextsKk::removeCondition() const {
    return QStringLiteral("Шартты алып тастау");
}
QString CrmTextsKk::send() const {
    return QStringLiteral("Жіберу");
}
QString CrmTextsKk::stop() const {
    return QStringLiteral("Тоқтату");
}
QString CrmTextsKk::templateLabel() const {
    return QStringLiteral("Үлгі");
}
QString CrmTextsKk::templateText() const {
    return QStringLiteral("Үлгі мәтіні");
}
QString CrmTextsKk::text() const {
    return QStringLiteral("Мәтін");
}
QString CrmTextsKk::toWhom() const {
    return QStringLiteral("Кімге");
}
QString CrmTextsKk::waBodyKk() const {
    return QStringLiteral("Қазақша мәтін");
}
QString CrmTextsKk::waBodyRu() const {
    return QStringLiteral("Орысша мәтін");
}
QString CrmTextsKk::waName() const {
    return QStringLiteral("WhatsApp Manager-дегі атауы");
}
QString CrmTextsKk::addPromoCode() const {
    return QStringLiteral("Промокод қосу");
}
QString CrmTextsKk::allChannelsFact() const {
    // Short form of allChannels for a summary of the promotion. It has to keep the exception for
    // orders through the middleman, since a bare "all" would promise more than allChannelsNote
    // allows.
    return QStringLiteral("делдал арқылы тапсырыстардан басқасы барлығы");
}
QString CrmTextsKk::allLower() const {
    return QStringLiteral("барлығы");
}
QString CrmTextsKk::allowed() const {
    // Works with notAllowed as a pair of values placed after a label, which is why both start with
    // small letters.
    return QStringLiteral("болады");
}
QString CrmTextsKk::banner() const {
    return QStringLiteral("Баннер суреті");
}
QString CrmTextsKk::batch() const {
    return QStringLiteral("Бір реттік кодтар топтамасы");
}
QString CrmTextsKk::bonusAmount() const {
    return QStringLiteral("Бонустар");
}
QString CrmTextsKk::bonuses() const {
    return QStringLiteral("Бонустар");
}
QString CrmTextsKk::bonusPerOrder() const {
    return QStringLiteral("Тапсырысқа бонус");
}
QString CrmTextsKk::bonusSpend() const {
    return QStringLiteral("Бонуспен төлеу");
}
QString CrmTextsKk::bonusSwitch() const {
    return QStringLiteral("Бонустармен төлеуге болады");
}
QString CrmTextsKk::bundlePrice() const {
    // The currency sign is in the label, which leaves the field for a plain number.
    // fromOrderTenge, discountTenge and minCheck follow the same habit.
    return QStringLiteral("Жиынтық бағасы, ₸");
}
QString CrmTextsKk::bundleProducts() const {
    return QStringLiteral("Жиынтық тауарлары");
}
QString CrmTextsKk::buyN() const {
    // N is the number to buy, and getMFree uses M for the number given free. For a 2+1 offer the
    // fields hold 2 and 1, which nPlusM then joins with a plus sign.
    return QStringLiteral("N сатып ал");
}
QString CrmTextsKk::byCode() const {
    return QStringLiteral("промокод бойынша");
}
QString CrmTextsKk::cashbackRule() const {
    return QStringLiteral("Кешбэк ережесі");
}
QString CrmTextsKk::categories() const {
    return QStringLiteral("Санаттар");
}
QString CrmTextsKk::channels() const {
    return QStringLiteral("Арналар");
}
QString CrmTextsKk::chooseGift() const {
    return QStringLiteral("Сыйлықты таңдаңыз");
}
QString CrmTextsKk::code() const {
    return QStringLiteral("Коды");
}
QString CrmTextsKk::codeNeeded() const {
    return QStringLiteral("Промокод керек");
}
QString CrmTextsKk::codeNotNeeded() const {
    return QStringLiteral("Промокодсыз");
}
QString CrmTextsKk::codesCount() const {
    return QStringLiteral("Неше код");
}
QString CrmTextsKk::compatibility() const {
    return QStringLiteral("Үйлесімділік");
}
QString CrmTextsKk::compatibilityGroup() const {
    return QStringLiteral("Үйлесімділік тобы");
}
QString CrmTextsKk::compatibilityNote() const {
    return QStringLiteral("Акция басқа акциялармен және жеңілдіктермен қалай үйлеседі.");
}
QString CrmTextsKk::compatibleWithOthers() const {
    return QStringLiteral("Басқа акциялармен үйлеседі");
}
QString CrmTextsKk::conditions() const {
    return QStringLiteral("Шарттар");
}
QString CrmTextsKk::create() const {
    return QStringLiteral("Жасау");
}
QString CrmTextsKk::discountCost() const {
    return QStringLiteral("Жеңілдіктер құны");
}
QString CrmTextsKk::discountTenge() const {
    return QStringLiteral("Жеңілдік, ₸");
}
QString CrmTextsKk::factCode() const {
    return QStringLiteral("Промокоды");
}
QString CrmTextsKk::factHours() const {
    return QStringLiteral("Сағаттар");
}
QString CrmTextsKk::factMinCheck() const {
    return QStringLiteral("Ең аз чек");
}
QString CrmTextsKk::factPriority() const {
    return QStringLiteral("Басымдығы");
}
QString CrmTextsKk::factSegment() const {
    return QStringLiteral("Қонақтар сегменті");
}
QString CrmTextsKk::finish() const {
    return QStringLiteral("Аяқтау");
}
QString CrmTextsKk::fromHour() const {
    return QStringLiteral("Сағаттан бастап");
}
QString CrmTextsKk::fromOrderSum() const {
    // Marks the minimum order sum as optional. fromOrderTenge asks for the same kind of sum
    // without that note, so it suits a place where the sum is part of the offer itself.
    return QStringLiteral("Тапсырыс сомасынан бастап (міндетті емес)");
}
QString CrmTextsKk::fromOrderTenge() const {
    return QStringLiteral("Тапсырыс сомасынан бастап, ₸");
}
QString CrmTextsKk::getMFree() const {
    return QStringLiteral("M тегін ал");
}
QString CrmTextsKk::gift() const {
    return QStringLiteral("Сыйлық");
}
QString CrmTextsKk::guestSegment() const {
    return QStringLiteral("Қонақтар сегменті");
}
QString CrmTextsKk::addBonus() const {
    // Identical to accrue, as deductBonus is to writeOff. A change of bonus terms has to cover
    // both pairs and the matching rows of txType.
    return QStringLiteral("Есептеу");
}
QString CrmTextsKk::campaigns() const {
    return QStringLiteral("Науқандар");
}
QString CrmTextsKk::deductBonus() const {
    return QStringLiteral("Есептен шығару");
}
QString CrmTextsKk::postLabel() const {
    return QStringLiteral("Өткізу");
}
QString CrmTextsKk::bonusPosted() const {
    return QStringLiteral("Бонустар өткізілді");
}
QString CrmTextsKk::manualBonusTitle() const {
    return QStringLiteral("Бонустар қолмен");
}
QString CrmTextsKk::manually() const {
    return QStringLiteral("Қолмен");
}
QString CrmTextsKk::mechanicLabel() const {
    return QStringLiteral("Механикасы");
}
QString CrmTextsKk::minCheck() const {
    return QStringLiteral("Ең аз чек, ₸");
}
QString CrmTextsKk::newPromotion() const {
    return QStringLiteral("Жаңа акция");
}
QString CrmTextsKk::newPromotionVersion() const {
    return QStringLiteral("Акцияның жаңа нұсқасы");
}
QString CrmTextsKk::templateCreated() const {
    return QStringLiteral("Үлгі жасалды");
}
QString CrmTextsKk::approvalMarked() const {
    return QStringLiteral("Мақұлдау белгіленді");
}
QString CrmTextsKk::templateSwitchedOff() const {
    return QStringLiteral("Үлгі өшірілді");
}
QString CrmTextsKk::codeSwitchedOff() const {
    return QStringLiteral("Промокод өшірілді");
}
QString CrmTextsKk::noCodes() const {
    return QStringLiteral("Промокодтар жоқ");
}
QString CrmTextsKk::noPromotions() const {
    return QStringLiteral("Акция жоқ");
}
QString CrmTextsKk::notAllowed() const {
    return QStringLiteral("болмайды");
}
QString CrmTextsKk::oneCode() const {
    return QStringLiteral("Бір код");
}
QString CrmTextsKk::onlyByCode() const {
    return QStringLiteral("Тек промокод бойынша");
}
QString CrmTextsKk::onlyOne() const {
    return QStringLiteral("Тек біреуі");
}
QString CrmTextsKk::openingBonus() const {
    return QStringLiteral("Ескі жүйедегі қалдық");
}
QString CrmTextsKk::ordersWithPromotion() const {
    return QStringLiteral("Акциясы бар тапсырыстар");
}
QString CrmTextsKk::otherBranch() const {
    return QStringLiteral("басқа филиал");
}
QString CrmTextsKk::percentOfOrder() const {
    return QStringLiteral("Тапсырыстан пайыз");
}
QString CrmTextsKk::perCustomer() const {
    return QStringLiteral("Бір клиентке неше рет");
}
QString CrmTextsKk::perGuest() const {
    // Says that a blank field means no limit, a remark that timesPerGuest and perCustomer do not
    // carry. Use this one where the field may be left empty.
    return QStringLiteral("Бір қонаққа рет саны (бос: шектеусіз)");
}
QString CrmTextsKk::promoCodesUsed() const {
    return QStringLiteral("Пайдаланылған промокодтар");
}
QString CrmTextsKk::promoCodeTitle() const {
    return QStringLiteral("Промокод");
}
QString CrmTextsKk::promotion() const {
    return QStringLiteral("Акция атауы");
}
QString CrmTextsKk::promotionNote() const {
    return QStringLiteral("Кассир, қонақ және есептер оны осылай көреді.");
}
QString CrmTextsKk::rule() const {
    return QStringLiteral("Ереже");
}
QString CrmTextsKk::saveVersion() const {
    return QStringLiteral("Нұсқаны сақтау");
}
QString CrmTextsKk::switchOff() const {
    return QStringLiteral("Өшіру");
}
QString CrmTextsKk::tabProgram() const {
    return QStringLiteral("Бағдарлама");
}
QString CrmTextsKk::tabPromoCodes() const {
    return QStringLiteral("Промокодтар");
}
QString CrmTextsKk::tabPromotions() const {
    return QStringLiteral("Акциялар");
}
QString CrmTextsKk::tabTemplates() const {
    // noWaTemplates quotes this tab name inside its instruction. Change the two together so that
    // the user can still find the section.
    return QStringLiteral("Хабарлама мәтіндері");
}
QString CrmTextsKk::timesPerGuest() const {
    return QStringLiteral("Бір қонаққа неше рет");
}
QString CrmTextsKk::toHour() const {
    return QStringLiteral("Сағатқа дейін");
}
QString CrmTextsKk::usesTotalFact() const {
    return QStringLiteral("Барлық пайдалану");
}
QString CrmTextsKk::whoGets() const {
    return QStringLiteral("Кім алады");
}
QString CrmTextsKk::withManual() const {
    return QStringLiteral("Қолмен жеңілдіктермен");
}
QString CrmTextsKk::withManualSwitch() const {
    return QStringLiteral("Кассирдің қолмен жеңілдігімен бірге");
}
QString CrmTextsKk::cardProducts() const {
    return QStringLiteral("Тауарлар");
}
QString CrmTextsKk::cardModifiers() const {
    return QStringLiteral("Қоспалар");
}
QString CrmTextsKk::cardCity() const {
    return QStringLiteral("Қала");
}
QString CrmTextsKk::cardBranch() const {
    return QStringLiteral("Филиал");
}
QString CrmTextsKk::cardEdit() const {
    return QStringLiteral("Өзгерту");
}
QString CrmTextsKk::cardSave() const {
    return QStringLiteral("Сақтау");
}
QString CrmTextsKk::reasonLabel() const {
    return QStringLiteral("Себеп");
}
QString CrmTextsKk::taskWhat() const {
    return QStringLiteral("Не істеу керек");
}
QString CrmTextsKk::assigneeLabel() const {
    return QStringLiteral("Жауапты");
}
QString CrmTextsKk::cardTasks() const {
    return QStringLiteral("Тапсырмалар");
}
QString CrmTextsKk::windowDays(int days) const {
    // QString::number writes plain digits without separators, so 1000 comes out as "1000 күн".
    // days() produces the same sentence through textsCount, and the two may differ in how they
    // write large numbers.
    return QString::number(days) + QStringLiteral(" күн");
}
QString CrmTextsKk::unsubscribeAllText() const {
    // Makes two points before the user confirms: the refusal covers all channels at once, and
    // consent can be given again later.
    return QStringLiteral(
        "Қонақ барлық арналар бойынша таратуларды алмайды. Келісімді кейін қайта беруге болады.");
}
QString CrmTextsKk::addCondition() const {
    // The word is the bare noun for a condition, the same as conditionLabel and the fallback of
    // condition(). A rewording of one should take the others into account. addGroup is built the
    // same way with the word for a group.
    return QStringLiteral("Шарт");
}
QString CrmTextsKk::remove() const {
    return QStringLiteral("Алып тастау");
}
QString CrmTextsKk::nameLabel() const {
    return QStringLiteral("Атауы");
}
QString CrmTextsKk::kindPercent() const {
    // Repeats percentKind, as kindAmount repeats sumKind. If the names of the two discount kinds
    // change, all four methods need the new words.
    return QStringLiteral("Пайыз");
}
QString CrmTextsKk::kindAmount() const {
    return QStringLiteral("Сома");
}
QString CrmTextsKk::versionSaved() const {
    return QStringLiteral("Бағдарламаның жаңа нұсқасы сақталды");
}
QString CrmTextsKk::ruleCreated() const {
    return QStringLiteral("Ереже құрылды");
}
QString CrmTextsKk::ruleArchived() const {
    return QStringLiteral("Ереже мұрағатта");
}
QString CrmTextsKk::returnLabel() const {
    return QStringLiteral("Қайтару");
}
