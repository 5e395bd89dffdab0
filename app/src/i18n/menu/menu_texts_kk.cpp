/*
 * Supplies the Kazakh wording for the menu and purchasing screens: prompts, labels, warnings,
 * statuses and short confirmations. The methods are const and hold no state beyond lookup tables
 * built on first use; those without arguments return fixed wording, the others set names, dates
 * and amounts that arrive ready as text into a sentence. Whole numbers pass through textsCount,
 * and numbers or clock times that need a Kazakh ending go on through kkCase. Codes become words
 * through an if chain or a static table, usually with a fallback for codes not listed. Where
 * Kazakh has no wording of its own, the call is handed to MenuTexts or to the TabroStrings kit for
 * "kk".
 */
#include "i18n/menu/menu_texts_kk.h"

#include "i18n/kk_case.h"
#include "i18n/tabro_strings.h"

// The sample name «Сусындар» is also what categoryHint returns. Each method has its own literal,
// so a new sample has to be entered in both if the empty menu and the category field are to agree.
QString MenuTextsKk::menuEmptyStart() const {
    return QStringLiteral("Мәзір бос. Санаттан бастаңыз, мысалы «Сусындар»");
}
QString MenuTextsKk::addCategoryFirst() const {
    return QStringLiteral("Алдымен санат қосыңыз");
}
QString MenuTextsKk::pickDishText() const {
    return QStringLiteral("Мұнда карточка ашылады: бағалар, техкарта, қоспалар және стоп");
}
// Explains an absence, not an error: semi-finished items are not sold to guests, so the menu
// leaves them out. semiFound gives the other half and names the section where such an item is
// listed.
QString MenuTextsKk::semiNote() const {
    return QStringLiteral("Жартылай фабрикаттар қонаққа сатылмайды, сондықтан «Мәзірде» олар жоқ.");
}
QString MenuTextsKk::nothingFound() const {
    return QStringLiteral("Ештеңе табылмады");
}
QString MenuTextsKk::colDish() const {
    return QStringLiteral("Тағам");
}
QString MenuTextsKk::colPrice() const {
    return QStringLiteral("Баға");
}
QString MenuTextsKk::category() const {
    return QStringLiteral("Санат");
}
// Promises that removal can be reversed through a filter. If removal ever became final, this
// sentence would have to change together with the behaviour.
QString MenuTextsKk::removeSelectedText() const {
    // Neighbouring literals are joined at compile time with nothing between them. The space before
    // the line break is therefore part of the sentence, and without it two words would run
    // together; the same holds for the other split texts.
    return QStringLiteral("Позициялар кассадан, сайттан және қосымшадан жоғалады. Оларды «Жасырылғандар» "
                          "сүзгісінде қайтаруға болады");
}
QString MenuTextsKk::undone() const {
    return QStringLiteral("Кері қайтарылды");
}
// The 30 seconds are part of the literal, with no argument to feed them. stopManyNote names the
// same 30 s beside the word from undo, so a new time limit touches both texts.
QString MenuTextsKk::undo30() const {
    return QStringLiteral("Болдырмау · 30 с");
}
QString MenuTextsKk::noDraftsChosen() const {
    return QStringLiteral("Таңдалған позициялардың техкарта жобалары жоқ");
}
// Reads the same as giveBack but comes from a separate literal, so rewording one leaves the other
// as it is.
QString MenuTextsKk::bulkReturn() const {
    return QStringLiteral("Қайтару");
}
QString MenuTextsKk::bulkChannels() const {
    return QStringLiteral("Арналар");
}
QString MenuTextsKk::undo() const {
    return QStringLiteral("Болдырмау");
}
// Starts in lower case so that it can stand inside a sentence. Passed as the where argument of
// stopped, for example, it gives «Пепперони»: бүкіл желі үшін стопта.
QString MenuTextsKk::forNetwork() const {
    return QStringLiteral("бүкіл желі үшін");
}
// States the rule for a price: whole tenge, not below 0. Zero is inside the rule, while 12.5 and
// -1 are outside it. A price of 0 gets a remark of its own from checkPriceZero, which checksNote
// counts as advice.
QString MenuTextsKk::priceWhole() const {
    return QStringLiteral("Баға: теңгемен бүтін сан, 0-ден кем емес");
}
QString MenuTextsKk::stopChannelHelp() const {
    return QStringLiteral(
        "Барлық жерде: касса, сайт, қосымша және басқалары. Сатуды тек бір арнада тоқтатуға болады");
}
QString MenuTextsKk::reasonForJournal() const {
    return QStringLiteral("Себебі, оны журналда көреді");
}
QString MenuTextsKk::chefIntroShort() const {
    return QStringLiteral("Шеф тексергені жөн жерлер. Жолды тексерілді деп белгілеп, не шешілгенін жазыңыз");
}
// «Өзгерту» is the button word from edit. An approved version stays as it is, so the text sends
// the user to make a new one; recipeImmutableNote states the same rule, and the two texts have to
// stay in step.
QString MenuTextsKk::newVersionNote() const {
    return QStringLiteral("Картаны түзету керек болса, оны «Өзгерту» түймесімен жаңа нұсқа ретінде жасаңыз: "
                          "бекітілген нұсқа өзгермейді");
}
// Tells what is left once a category schedule is gone: its dishes follow the branch's opening
// hours, except those with a schedule of their own, which keep it.
QString MenuTextsKk::removeCategoryText() const {
    return QStringLiteral("Санаттың тағамдары филиал ашық тұрғанда үнемі сатылады. Өз кестесі бар тағамдар "
                          "сол кесте бойынша сатылады.");
}
// A dish without its own schedule falls back to the category's, and to the opening hours if the
// category has none. A dish set for 12:00 to 15:00 in a category set for 10:00 to 18:00 is then
// sold from 10:00 to 18:00.
QString MenuTextsKk::removeDishText() const {
    return QStringLiteral("Тағам филиал ашық тұрғанда үнемі сатылады, ал санатының кестесі берілсе, сол "
                          "кесте бойынша сатылады.");
}
QString MenuTextsKk::seenAtOnce() const {
    return QStringLiteral("Касса, сайт, қосымша және агрегаторлар мұны бірден көреді.");
}
QString MenuTextsKk::noScheduleCategory() const {
    return QStringLiteral("Кестесіз: санаттың тағамдары филиалдың бүкіл жұмыс уақытында сатылады");
}
QString MenuTextsKk::noScheduleDish() const {
    return QStringLiteral("Кестесіз: филиалдың бүкіл жұмыс уақытында сатылады");
}
// The dish's schedule replaces the category's; the two are not combined. A dish set for 08:00 to
// 11:00 in a category set for 12:00 to 15:00 is sold from 08:00 to 11:00.
QString MenuTextsKk::ownDishSchedule() const {
    return QStringLiteral("Тағамның өз кестесі: санат кестесі оған әрекет етпейді");
}
// The words in brackets say whose clock counts: the branch's, which can differ from the clock
// where the user sits.
QString MenuTextsKk::whenSold() const {
    return QStringLiteral("Қашан сатылады (филиал уақыты)");
}
// Refers to the fields labelled by timeTo and timeFrom, the second with a case ending. An end
// earlier than the start means the interval runs into the next day: 22:00-04:00 lasts six hours
// and crosses midnight, which throughMidnight puts in words.
QString MenuTextsKk::intervalHelp() const {
    return QStringLiteral("«Аяқталуы» «Басталуынан» ерте болса, аралық түн ортасы арқылы өтеді, мысалы "
                          "22:00-04:00. Күніне бірнеше аралық керек болса, тағы біреуін қосыңыз");
}
QString MenuTextsKk::outOfScheduleTitle() const {
    return QStringLiteral("Кестеден тыс тағам кассада, сайтта және қосымшада, бүкіл желі үшін");
}
QString MenuTextsKk::outHidden() const {
    return QStringLiteral("Кестеден тыс тағам кассада, сайтта және қосымшада жасырылады");
}
QString MenuTextsKk::everyDay() const {
    return QStringLiteral("Күн сайын");
}
QString MenuTextsKk::timeFrom() const {
    return QStringLiteral("Басталуы");
}
QString MenuTextsKk::description() const {
    return QStringLiteral("Сипаттамасы");
}
QString MenuTextsKk::readOnlyMenu() const {
    return QStringLiteral("Бағаны, фотоны және құрамды бухгалтер немесе иесі өзгертеді");
}
QString MenuTextsKk::productHiddenWarning() const {
    return QStringLiteral("Тағам барлық өлшемімен бірге кассадан, сайттан және қосымшадан жоғалады");
}
QString MenuTextsKk::nameLabel() const {
    return QStringLiteral("Атауы");
}
QString MenuTextsKk::stationHelp() const {
    return QStringLiteral("Тапсырыс асүйде қайда кетеді. Тағамның барлық өлшеміне");
}
// Quotes two labels word for word: the field from whereCooked and the choice from noKitchenShort.
// If either label is reworded, this text would send the user to words that are no longer on the
// screen.
QString MenuTextsKk::stationMissingText() const {
    return QStringLiteral("«Дайындалатын жері» өрісінде станцияны немесе «Асханасыз: тек жинау» тармағын "
                          "таңдаңыз. Сонда тағамның сатылымы сатылым есебінде тиісті цехқа түседі");
}
QString MenuTextsKk::sizesNote() const {
    return QStringLiteral(
        "Баға бүкіл желі бойынша. Қала немесе филиал үшін жеке бағаны өлшем жолында қоюға болады.");
}
QString MenuTextsKk::size() const {
    return QStringLiteral("Өлшемі");
}
// At least one size is needed even for a dish that comes in a single form. The last sample, one
// size without a name, covers that case.
QString MenuTextsKk::noSizesHint() const {
    return QStringLiteral(
        "Әзірге өлшем жоқ. Кемінде біреуін қосыңыз: «30 см», «0,5 л» немесе атаусыз бір өлшем");
}
QString MenuTextsKk::producedSwitch() const {
    return QStringLiteral("Асхана дайындайды (техкарта керек)");
}
QString MenuTextsKk::compositeNote() const {
    return QStringLiteral("Басқа тағамдардан құралған жиынтық: құрамы төменде");
}
// Gives the order of steps for a size made in the kitchen: saving creates the recipe draft,
// approval comes next, and sale is possible after that.
QString MenuTextsKk::newSizeKitchenHelp() const {
    return QStringLiteral(
        "Техкарта жобасы сақтағаннан кейін бірден пайда болады. Оны бекіткеннен кейін сатуға болады");
}
QString MenuTextsKk::newSizeBoughtHelp() const {
    return QStringLiteral("Сатып алынатын тауар, мысалы сусын: техкарта қажет емес");
}
// A bundle is made in two steps, because its contents are entered below after it has been created.
// «Жасау» is the button word from create, so the two have to match.
QString MenuTextsKk::newSizeBundleHelp() const {
    return QStringLiteral("Басқа тағамдардан тұратын сет не комбо: техкартасыз және станциясыз, құрамы "
                          "«Жасау» басылғаннан кейін төменде беріледі");
}
QString MenuTextsKk::priceWholeTenge() const {
    return QStringLiteral("Баға: бүтін теңге саны, мысалы 3290");
}
// Gives the reason a size cannot be sold and two ways out: an approved recipe, or the owner's rule
// that allows sale without one. noRecipeDish quotes the same rule name, so a renamed rule has to
// be changed in both.
QString MenuTextsKk::noValidRecipe() const {
    return QStringLiteral("Әзірге сатуға болмайды: өлшемнің бекітілген техкартасы жоқ. Иесі «Жұмыс "
                          "ережелерінде» «Тағамдарды техкартасыз сату» ережесін қосса, онсыз сатуға болады");
}
// Covers a bundle whose contents have not been entered. componentInactive is for the other
// obstacle, where contents exist but include a dish that is not on sale.
QString MenuTextsKk::compositionRequired() const {
    return QStringLiteral("Әзірге сатуға болмайды: жиынтықтың құрамы берілмеген");
}
QString MenuTextsKk::componentInactive() const {
    return QStringLiteral("Әзірге сатуға болмайды: жиынтықта сатылмайтын тағам бар");
}
// Separates advice from prohibition. The remarks worded by checkCostHigh, checkCostLow and
// checkPriceZero are meant to be read in this light, so their wording should not sound like a
// refusal.
QString MenuTextsKk::checksNote() const {
    return QStringLiteral("Бұл тек кеңес, ештеңеге тыйым салмайды. Шектерді желі «Ережелерде» өзгертеді.");
}
QString MenuTextsKk::photoNone() const {
    return QStringLiteral("Фото жоқ. Қонақ тағам белгісін көреді");
}
QString MenuTextsKk::removePhotoText() const {
    return QStringLiteral("Сайт, қосымша және касса тағам белгісін көрсетеді. Бұрынғы фото тарихта қалады");
}
// photoHelpLines lists the same three formats, so adding or dropping a format means changing both
// texts.
QString MenuTextsKk::notAPhoto() const {
    return QStringLiteral("Бұл фото емес. JPEG, PNG немесе WebP файлын таңдаңыз");
}
// The 10 MB limit is written into the sentence and is not measured here. It has to follow the
// limit used where the file is accepted.
QString MenuTextsKk::photoTooBig() const {
    return QStringLiteral("Фото 10 МБ-тан үлкен. Кішірек файл таңдаңыз");
}
// Covers prices that failed to load, which is different from a price that was not set. The latter
// is worded by noPrice and noPriceNotSelling.
QString MenuTextsKk::pricesNotLoaded() const {
    return QStringLiteral("Бағалар жүктелмеді: бағаны әзірге өзгертуге болмайды");
}
// Quotes the mark exactly as newMark returns it, so a change to the mark has to be repeated here.
QString MenuTextsKk::newMarkNote() const {
    return QStringLiteral("Сайт пен қосымшадағы тағам карточкасында «Жаңа» белгісі");
}
// Having no date means having no end: the mark stays until someone switches it off. newUntilDay
// words the other case, where an end date is set.
QString MenuTextsKk::newUntilNone() const {
    return QStringLiteral("Мерзімсіз: өшіргенше");
}
QString MenuTextsKk::pickDate() const {
    return QStringLiteral("Күнді таңдау");
}
QString MenuTextsKk::stopByBranchesNote() const {
    return QStringLiteral("Стоп себебімен қолмен қойылады және қолмен алынады");
}
QString MenuTextsKk::stopRightsNote() const {
    return QStringLiteral(
        "Стоп-тізімге қоюды және сатылымға қайтаруды қала әкімшісі немесе филиал кассирі жасай алады");
}
QString MenuTextsKk::allBranches() const {
    return QStringLiteral("Барлық филиалдар");
}
// Names one way back from a stop: the dish returns together with its required addon. backByItself
// covers a return once the product is in stock, and stopByBranchesNote a stop that is both set and
// lifted by hand.
QString MenuTextsKk::backWithAddon() const {
    return QStringLiteral("Міндетті қоспамен бірге сатылымға қайтады");
}
QString MenuTextsKk::backByItself() const {
    return QStringLiteral("Өнім қоймада болғанда, сатылымға өзі қайтады");
}
// Sets two orders of precedence. By place, branch beats city and city beats network: with 3000 for
// the network, 3200 for the city and 3500 for the branch, the branch sells at 3500. By channel, a
// price for one channel beats the price for «Барлық жерде», the word from everywhere.
QString MenuTextsKk::priceRules() const {
    return QStringLiteral("Филиал бағасы қала бағасынан, ал қала бағасы желі бағасынан басым. Бір арнаның "
                          "бағасы «Барлық жерде» бағасынан басым. Уақыт филиал сағаты бойынша.");
}
QString MenuTextsKk::pricesChangedBy() const {
    return QStringLiteral("Бағаларды иесі мен бухгалтер-калькулятор өзгертеді");
}
QString MenuTextsKk::noPriceNotSelling() const {
    return QStringLiteral("Баға берілмеген: позиция сатылмайды");
}
// For a branch, city or channel price the way back to the common price is closed for now, and a
// new price is the one change offered. The wording in backToCommonPrice and commonPriceBack
// belongs to aggregator prices, so the texts do not contradict each other.
QString MenuTextsKk::separatePriceNote() const {
    return QStringLiteral("Филиалдың, қаланың немесе арнаның жеке бағасын әзірге алып тастап, жалпы бағаны "
                          "қайтаруға болмайды: тек жаңасын қоюға болады");
}
// The comparison is made within one level. If a city has 3200 for aggregators in common and 3500
// for one of them, that one gets 3500. «Агрегаторлар» is the word channel returns for AGGREGATOR.
QString MenuTextsKk::aggregatorPriceNote() const {
    return QStringLiteral(
        "Агрегатор бағасы сол деңгейдегі «Агрегаторлар» жалпы бағасынан басым: филиал, қала, желі");
}
// Offers two ways to correct a moment that has passed: a later one, or «Бірден», the choice
// labelled by rightAway.
QString MenuTextsKk::pastMoment() const {
    return QStringLiteral("Бұл күн мен уақыт өтіп кетті: алдағы сәтті немесе «Бірден» дегенді таңдаңыз");
}
QString MenuTextsKk::wholeTenge() const {
    return QStringLiteral("Тек бүтін теңге, тиынсыз");
}
QString MenuTextsKk::priceReasonHelp() const {
    return QStringLiteral("Міндетті емес. Бағалар тарихында қалады");
}
// An empty reason passes, and so does one of three letters or more; a reason of one or two letters
// is what this message answers. priceReasonHelp accordingly calls the field optional.
QString MenuTextsKk::reasonTooShort() const {
    return QStringLiteral("Себеп: кемінде 3 әріп немесе бос қалдырыңыз");
}
// A new price is added beside the old one and does not overwrite it. If 3000 is in force and 3290
// is set to start on Monday, 3000 is closed at that moment and keeps its place in the history.
QString MenuTextsKk::oldPricesNote() const {
    return QStringLiteral(
        "Ескі бағалар өзгермейді: жаңа баға қолданыстағысын таңдалған сәттен бастап жабады");
}
QString MenuTextsKk::priceSaved() const {
    return QStringLiteral("Баға сақталды");
}
QString MenuTextsKk::wholeNetwork() const {
    return QStringLiteral("Бүкіл желі");
}
QString MenuTextsKk::reason() const {
    return QStringLiteral("Себебі");
}
QString MenuTextsKk::fromWhen() const {
    return QStringLiteral("Қай сәттен бастап");
}
QString MenuTextsKk::aggregator() const {
    return QStringLiteral("Агрегатор");
}
// One message for two causes: the size itself was taken off sale, or the whole dish is hidden. The
// user has to look at both.
QString MenuTextsKk::notSoldNow() const {
    return QStringLiteral("Өлшем қазір сатылмайды: ол сатылымнан алынған немесе тағам жасырылған");
}
// An order for a hidden dish can still arrive from an aggregator, and the text says that it then
// waits for a member of staff. Precedence runs branch, city, network, as it does for prices in
// priceRules.
QString MenuTextsKk::aggregatorsNote() const {
    return QStringLiteral("Жасырылған тағам агрегатор мәзіріне түспейді, ал оның тапсырысы қызметкерді "
                          "күтеді. Филиал қаладан, қала желіден басым");
}
QString MenuTextsKk::aggregatorsChangedBy() const {
    return QStringLiteral("Көрсетуді бағаларды өзгертетін адам өзгертеді");
}
QString MenuTextsKk::categoryNameHelp() const {
    return QStringLiteral("Бөлім кассада, сайтта және қосымшада осылай аталады");
}
QString MenuTextsKk::categoryHiddenWarning() const {
    return QStringLiteral("Бұл санаттың барлық тағамы кассадан, сайттан және қосымшадан жоғалады");
}
// Smaller numbers come first: of two categories numbered 10 and 20, the one with 10 stands higher.
QString MenuTextsKk::sortOrderHelp() const {
    return QStringLiteral("Сан неғұрлым аз болса, мәзірде соғұрлым жоғары тұрады");
}
QString MenuTextsKk::sortOrderInvalid() const {
    return QStringLiteral("Рет: бүтін сан, мысалы 10");
}
QString MenuTextsKk::categoryOrderNote() const {
    return QStringLiteral(
        "Санатты оң жақтағы тұтқасынан сүйреңіз: касса, сайт және қосымша санаттарды осы ретпен көрсетеді");
}
// Names the order used before anyone drags a dish: by name. Without that sentence an untouched
// list would look as if it had been arranged by hand.
QString MenuTextsKk::dishOrderNote() const {
    return QStringLiteral("Тағамды оң жақтағы тұтқасынан сүйреңіз: касса, сайт және қосымша оны осы ретпен "
                          "көрсетеді. Рет өзгертілмесе, тағамдар атауы бойынша тұрады");
}
QString MenuTextsKk::moveUp() const {
    return QStringLiteral("Жоғары");
}
QString MenuTextsKk::moveDown() const {
    return QStringLiteral("Төмен");
}
// The promise covers the whole category but one branch. A dish of the category that was stopped on
// its own comes back too, while stops in other branches are outside this action.
QString MenuTextsKk::categoryLiftText() const {
    return QStringLiteral("Таңдалған филиалда стопта тұрған санаттың барлық тағамы кассада, сайтта, "
                          "қосымшада және агрегаторларда қайтадан сатылады");
}
// Shows with two values what the minimum does: with 0 the guest may skip the group, with 1 the
// guest has to choose.
QString MenuTextsKk::groupMinHelp() const {
    return QStringLiteral("0: қоспа қалауы бойынша. 1: қонақ міндетті түрде таңдайды");
}
// An empty field means no upper limit. ruleRange words the same case when its max is absent.
QString MenuTextsKk::groupMaxHelp() const {
    return QStringLiteral("Топтан қанша қоспа алуға болады. Бос: шектеусіз");
}
// Equal bounds pass, because the maximum has to be no less than the minimum: 2 and 2 mean exactly
// two, while 3 and 2 bring up this message. The quoted labels are those of groupMax and groupMin,
// the latter with a case ending.
QString MenuTextsKk::groupRuleInvalid() const {
    return QStringLiteral("«Ең көбі» «Ең азынан» кем емес сан болуы керек");
}
// ruleOne and ruleOptional put the two plain rules into words. ruleRange is there for bounds that
// have to be given in numbers.
QString MenuTextsKk::ruleOne() const {
    return QStringLiteral("міндетті түрде біреуі");
}
QString MenuTextsKk::ruleOptional() const {
    return QStringLiteral("міндетті емес, бірнешеуі болады");
}
QString MenuTextsKk::groupHidden() const {
    return QStringLiteral("Топ қоспаларымен бірге алып тасталды");
}
QString MenuTextsKk::emptyGroupHidden() const {
    return QStringLiteral("бос: қонақтар оны көрмейді");
}
// Removal takes the group and its addons away from all dishes but can be reversed. detachGroupText
// describes the narrower act, which concerns a single dish.
QString MenuTextsKk::removeGroupText() const {
    return QStringLiteral("Топ және оның барлық қоспалары ұсынылмайтын болады. Оларды қайтаруға болады: "
                          "тізімнен «Жасырылғандар» таңдаңыз");
}
// Detaching deletes something even though the group stays: the separate prices set for the sizes
// are lost. The text has to mention this, since the rest of it sounds harmless.
QString MenuTextsKk::detachGroupText() const {
    return QStringLiteral("Топтың қоспалары бұл тағаммен ұсынылмайды, өлшемдердің өз бағалары жойылады. Топ "
                          "пен оның қоспалары қалады");
}
QString MenuTextsKk::add() const {
    return QStringLiteral("Қосу");
}
QString MenuTextsKk::create() const {
    return QStringLiteral("Жасау");
}
QString MenuTextsKk::notOffered() const {
    return QStringLiteral("ұсынылмайды");
}
// The Kazakh name may be left empty, and the Russian name is then shown in its place. The field is
// therefore a choice and needs no error text.
QString MenuTextsKk::nameKkHelp() const {
    return QStringLiteral("Сайт пен қосымшаның қазақша нұсқасы үшін. Бос болса, орысша атауы көрсетіледі");
}
QString MenuTextsKk::addonArticleHelp() const {
    return QStringLiteral("Міндетті емес. Желідегі әр қоспада өзінікі");
}
QString MenuTextsKk::addonGroupHelp() const {
    return QStringLiteral("Топ қонақ қанша қоспа таңдайтынын белгілейді");
}
QString MenuTextsKk::addGroupFirst() const {
    return QStringLiteral("Алдымен қоспалар тобын қосыңыз");
}
// The addon's price is added to the dish's price and does not replace it. A dish at 3000 with an
// addon at 150 costs 3150; an addon at 0 leaves it at 3000.
QString MenuTextsKk::addonPriceHelp() const {
    return QStringLiteral("Қоспа тағам бағасына қанша қосады. 0: тегін");
}
QString MenuTextsKk::addonPriceInvalid() const {
    return QStringLiteral("Қоспа бағасы: сан, мысалы 150");
}
QString MenuTextsKk::addonHidden() const {
    return QStringLiteral("Қоспа алып тасталды: ешбір тағамға ұсынылмайды");
}
QString MenuTextsKk::removeAddonText() const {
    return QStringLiteral(
        "Қоспа барлық тағамға ұсынылмайтын болады. Оны қайтаруға болады: тізімнен «Жасырылғандар» таңдаңыз");
}
// An empty size price falls back to the addon's common price. With 150 in common and 200 entered
// for the 35 cm size, that size charges 200 and the sizes left empty charge 150.
QString MenuTextsKk::addonDishesNote() const {
    return QStringLiteral(
        "Қоспа ұсынылатын тағамдарды белгілеңіз. Өлшем бағасы бос болса, қоспаның жалпы бағасы алынады");
}
// The second sentence carries a condition: the dish stays on sale if the addon is not required.
// For a required addon the dish's return is tied to it, as backWithAddon says.
QString MenuTextsKk::addonStopNote() const {
    return QStringLiteral("Қоспа барлық жерде сатылмайды. Қоспа міндетті болмаса, тағам сатылымда қалады.");
}
QString MenuTextsKk::giveBack() const {
    return QStringLiteral("Қайтару");
}
QString MenuTextsKk::article() const {
    return QStringLiteral("Артикул");
}
// The quantity is read in the accounting unit of the stock position. For a position kept in grams,
// 30 means 30 g for each addon sold.
QString MenuTextsKk::addonTakesNote() const {
    return QStringLiteral(
        "Бір қоспаға есептен шығарылатын номенклатура позициялары. Мөлшері позицияның есеп бірлігінде");
}
// An empty list is a valid state: the addon sells and the stock stays untouched. The text is
// therefore a notice, and deltaQtyInvalid is the error for a line that was filled in wrongly.
QString MenuTextsKk::addonTakesNothing() const {
    return QStringLiteral("Әзірге ештеңе жоқ: қоспа сатылады, бірақ қоймадан ештеңе есептен шығарылмайды");
}
// Zero is refused here, unlike in an addon's price, where addonPriceHelp lets 0 mean free. A line
// that takes nothing from stock has no purpose.
QString MenuTextsKk::deltaQtyInvalid() const {
    return QStringLiteral("Позиция мөлшері: нөлден үлкен сан, мысалы 30");
}
// The number of dishes decides what a slot is: one dish is a fixed part, several are a choice, and
// slotFixed and slotChoice describe the two. The extra charge may be below zero, so an option at
// -200 makes the bundle 200 cheaper.
QString MenuTextsKk::compositionNote() const {
    return QStringLiteral("Бір тағамы бар ұяшық әрқашан кіреді, бірнешеуінен қонақ таңдайды. Таңдау үшін "
                          "қосымша төлем жеңілдік те бола алады");
}
QString MenuTextsKk::compositionEmpty() const {
    return QStringLiteral("Құрамы әлі берілмеген: мұндай жиынтық сатылмайды");
}
QString MenuTextsKk::slotNameNeeded() const {
    return QStringLiteral("Әр ұяшыққа ат беріңіз");
}
QString MenuTextsKk::slotFixed() const {
    return QStringLiteral("Әрқашан кіреді");
}
QString MenuTextsKk::slotChoice() const {
    return QStringLiteral("Қонақ таңдайды, белгіленгені әдепкі тұрады");
}
QString MenuTextsKk::noDishesToAdd() const {
    return QStringLiteral("Мәзірде басқа тағам жоқ");
}
QString MenuTextsKk::remove() const {
    return QStringLiteral("Алып тастау");
}
QString MenuTextsKk::byDefault() const {
    return QStringLiteral("Әдепкі");
}
QString MenuTextsKk::packagingNote() const {
    return QStringLiteral("Тапсырыспен бірге қоймадан есептен шығарылады, тағамның техкартасынан бөлек");
}
// One message for two gaps in a line: no packaging chosen, or a count that is not above zero.
QString MenuTextsKk::packagingLineNeeded() const {
    return QStringLiteral("Әр жолда қаптаманы және нөлден көп санды таңдаңыз");
}
QString MenuTextsKk::createRecipe() const {
    return QStringLiteral("Техкарта жасау");
}
QString MenuTextsKk::noRecipeDish() const {
    return QStringLiteral(
        "Әзірге техкарта жоқ: тағам бойынша өнімдер есептен шығарылмайды, өзіндік құны есептелмейді. Желі "
        "«Тағамдарды техкартасыз сату» ережесін қосқан болса ғана тағам техкартасыз сатылады");
}
// Speaks of raw materials and cost but not of sale, because semiNote rules out selling such items
// to guests. noRecipeDish is the counterpart for dishes and does cover sale.
QString MenuTextsKk::noRecipeSemi() const {
    return QStringLiteral("Әзірге техкарта жоқ: онсыз жартылай фабрикатқа қанша шикізат жұмсалатынын және "
                          "оның құнын есептеу мүмкін емес");
}
QString MenuTextsKk::recipeImmutableNote() const {
    return QStringLiteral(
        "Қолданыстағы нұсқа өзгермейді: түзету жобаға енгізіледі, бұрынғы тапсырыстар өз нұсқасын сақтайды.");
}
QString MenuTextsKk::noComposition() const {
    return QStringLiteral("Әзірге жолдар жоқ");
}
// Opens with the words of noComposition and adds the next step, since a draft has a field below
// for its first position.
QString MenuTextsKk::emptyDraftHint() const {
    return QStringLiteral("Әзірге жолдар жоқ. Төмендегі өріске бірінші позицияны қосыңыз");
}
QString MenuTextsKk::actsInNetwork() const {
    return QStringLiteral("бүкіл желіде әрекет етеді");
}
QString MenuTextsKk::actsInCity() const {
    return QStringLiteral("қалада әрекет етеді");
}
QString MenuTextsKk::edit() const {
    return QStringLiteral("Өзгерту");
}
QString MenuTextsKk::colSum() const {
    return QStringLiteral("Сома");
}
QString MenuTextsKk::hideVersions() const {
    return QStringLiteral("Нұсқаларды жасыру");
}
QString MenuTextsKk::compareWithActive() const {
    return QStringLiteral("Қолданыстағымен салыстыру");
}
QString MenuTextsKk::cancelChanges() const {
    return QStringLiteral("Өзгерістерден бас тарту");
}
QString MenuTextsKk::changesCancelled() const {
    return QStringLiteral("Өзгерістерден бас тартылды: бұрынғы нұсқа қолданылады");
}
// The draft moves to the archive, the state recipeStatus words for ARCHIVED, and the version in
// force is left alone. Discarding is thus not a deletion, and the text says so.
QString MenuTextsKk::discardNote() const {
    return QStringLiteral("Жоба мұрағатқа жіберіледі, ештеңе жойылмайды. Қолданыстағы нұсқа өзгермейді");
}
QString MenuTextsKk::submitForApproval() const {
    return QStringLiteral("Бекітуге жіберу");
}
QString MenuTextsKk::returnForRework() const {
    return QStringLiteral("Пысықтауға қайтару");
}
QString MenuTextsKk::approve() const {
    return QStringLiteral("Бекіту");
}
QString MenuTextsKk::approveDraft() const {
    return QStringLiteral("Жобаны бекіту");
}
QString MenuTextsKk::approveNote() const {
    return QStringLiteral(
        "Жаңа нұсқа алдағы сатылымдарға әрекет етеді. Бұрын сатылған тапсырыстар өз өзіндік құнын сақтайды");
}
QString MenuTextsKk::whatChanged() const {
    return QStringLiteral("Не өзгерді және неге");
}
// Asks for at least three letters without allowing an empty field, unlike reasonTooShort, where
// leaving the reason out is fine.
QString MenuTextsKk::approveReasonHelp() const {
    return QStringLiteral("Кемінде 3 әріп. Нұсқалар тарихында қалады");
}
QString MenuTextsKk::effectiveFromLabel() const {
    return QStringLiteral("Қолданылу басы");
}
QString MenuTextsKk::fromNow() const {
    return QStringLiteral("бүгін, осы минуттан");
}
// A start day in the past leads to a second question, worded by recalcQuestion and answered with
// recalc or noRecalc. Days before the open month are refused, in line with recalcNote, where a
// closed month stays as it is. «Бекіту» is the button word from approve.
QString MenuTextsKk::pastDayNote() const {
    return QStringLiteral("Өткен күн: «Бекіту» басқаннан кейін Ovelka осы күннен бастап сатылымдарды қайта "
                          "есептеу керек пе деп сұрайды. Ашық айдан бұрынғы күнді таңдауға болмайды");
}
QString MenuTextsKk::startSellingTooNote() const {
    return QStringLiteral("Өлшем осы себеппен кассада, сайтта және қосымшада пайда болады");
}
// Recalculation reverses the old write-off and enters a new one under the day of the sale. If 200
// g were written off and this version takes 180 g, the 200 g are reversed and 180 g are entered
// for that day.
QString MenuTextsKk::recalcNote() const {
    return QStringLiteral("Бұрынғы есептен шығару сторноланады, жаңасы осы нұсқа бойынша сатылым күнімен "
                          "жүргізіледі. Жабық ай өзгермейді");
}
QString MenuTextsKk::noRecalc() const {
    return QStringLiteral("Қайта есептемеу");
}
QString MenuTextsKk::recalc() const {
    return QStringLiteral("Қайта есептеу");
}
// costByAverageOn repeats this phrase and adds a date, so both need the same change if the way of
// costing is described differently.
QString MenuTextsKk::costByAverage() const {
    return QStringLiteral("жоспарлы өзіндік құн қоймадағы бірлік өзіндік құны бойынша");
}
// The price is missing because nothing of this position has come into stock, not because of a
// failed load. incompleteCost tells what follows for the total when such positions are among the
// lines.
QString MenuTextsKk::noStockPrice() const {
    return QStringLiteral("Баға жоқ: позиция бойынша түсім болмаған");
}
QString MenuTextsKk::incompleteCost() const {
    return QStringLiteral("Барлық позицияның өзіндік құны жоқ: қорытынды толық емес");
}
// Prepares the reader for a gap of 1 tiyn. Three lines of 10.4 tiyn are shown as 10 each and add
// up to 30, while their exact total of 31.2 is shown as 31.
QString MenuTextsKk::roundedNote() const {
    return QStringLiteral(
        "Сомалар тиынға дейін дөңгелектенді: қорытынды жолдар сомасынан 1 тиынға өзгеше болуы мүмкін");
}
QString MenuTextsKk::addProductHelp() const {
    return QStringLiteral(
        "Атауын жаза бастаңыз: номенклатурадан табамыз. Позиция жоқ болса, оны осы жерде жасауға болады");
}
// The 6 is written into the text and not counted from the list. It has to follow the number of
// matches that the list shows.
QString MenuTextsKk::typeMoreLetters() const {
    return QStringLiteral("Алғашқы 6-ы көрсетілді. Көбірек әріп енгізіңіз");
}
// Describes the same four kinds, in the same order, as the table in itemKind. A new kind needs a
// row there and a sentence here.
QString MenuTextsKk::itemKindHelp() const {
    return QStringLiteral(
        "Шикізат: сатып алынатын өнімдер. Жартылай фабрикат: техкарта бойынша өз өндірісіміздің өнімі. "
        "Қаптама тапсырыспен кетеді. Шығын материалдары: қолғап, жуғыш заттар");
}
QString MenuTextsKk::itemKindFixed() const {
    return QStringLiteral("Шикізат жасалып қойған: түрі мен бірлігін енді өзгертуге болмайды");
}
// Stock and recipes are kept in this unit, so it is settled at creation. A 500 entered as grams
// would mean something else if the unit could later become pieces.
QString MenuTextsKk::itemBaseUnitHelp() const {
    return QStringLiteral("Қалдық пен техкарталар осы бірлікте жүреді. Кейін өзгертуге болмайды");
}
QString MenuTextsKk::itemPackageHelp() const {
    return QStringLiteral("Міндетті емес. Жеткізуші қораппен немесе қаппен әкелсе қажет");
}
// Asks for the content of one package in the accounting unit. A bag of 5 kg for a position kept in
// grams gives the sample value 5000.
QString MenuTextsKk::packageFactorRequired() const {
    return QStringLiteral("Бір қаптамада қанша екенін көрсетіңіз, мысалы 5000");
}
// For an item that already exists with another kind or unit. Since neither can be changed, the one
// way out offered is to cancel and create an item under another name.
QString MenuTextsKk::itemAlreadyMade() const {
    return QStringLiteral(
        "Бұл шикізат басқа түрмен немесе бірлікпен жасалып қойған. Олар жоғарыда көрсетілген және енді "
        "өзгермейді. Басқасы керек болса, бас тартып, басқа атаумен шикізат жасаңыз");
}
QString MenuTextsKk::addItem() const {
    return QStringLiteral("Позиция қосу");
}
QString MenuTextsKk::tabSuppliers() const {
    return QStringLiteral("Жеткізушілер");
}
QString MenuTextsKk::needSearchHint() const {
    return QStringLiteral("Позиция, жеткізуші");
}
// A word that stands in place of a number: the position is being counted, so no stock figure is
// given.
QString MenuTextsKk::stockHidden() const {
    return QStringLiteral("түгендеуде");
}
QString MenuTextsKk::noSupplier() const {
    return QStringLiteral("Жеткізуші жоқ");
}
// One draft is made for each pair of supplier and warehouse, so lines for two suppliers and two
// warehouses can yield up to four drafts. Quantities follow the supplier's packages and minimum
// order, and may differ from what the kitchen asked for.
QString MenuTextsKk::makeOrdersNote() const {
    return QStringLiteral("Әр жеткізуші мен қойма үшін бір тапсырыс жобасы жасалады, жеткізуші қаптамасымен "
                          "және оның ең аз тапсырысын ескере отырып");
}
// Gives the order of work for new drafts: check, approve, send. The quoted tab name is the one
// from tabSupplierOrders and has to match it.
QString MenuTextsKk::checkOrdersNote() const {
    return QStringLiteral(
        "Оларды «Жеткізушілерге тапсырыстар» қойындысында тексеріп, бекітіңіз және жеткізушіге жіберіңіз");
}
QString MenuTextsKk::ordersNotMade() const {
    return QStringLiteral("Тапсырыстар жасалмады");
}
QString MenuTextsKk::branch() const {
    return QStringLiteral("Филиал");
}
QString MenuTextsKk::openOrder() const {
    return QStringLiteral("Тапсырысты ашу");
}
QString MenuTextsKk::orderLinesTitle() const {
    return QStringLiteral("Тапсырыс жолдары · жеткізуші қаптамасында");
}
QString MenuTextsKk::orderTotal() const {
    return QStringLiteral("Тапсырыс бағалары бойынша барлығы");
}
QString MenuTextsKk::messageLater() const {
    return QStringLiteral("Мәтін бекітілгеннен кейін пайда болады");
}
QString MenuTextsKk::copied() const {
    return QStringLiteral("Мәтін көшірілді");
}
QString MenuTextsKk::linkCopied() const {
    return QStringLiteral("Сілтеме көшірілді: оны браузерде ашыңыз");
}
// Opening the link is not taken as proof that the message went out. «Жіберілді» is the word
// orderStatus gives for SENT, and the user sets that mark by hand.
QString MenuTextsKk::whatsappNote() const {
    return QStringLiteral("WhatsApp-ты ашу жіберу дегенді білдірмейді: «Жіберілді» белгісін өзіңіз қоясыз");
}
// Closing an order short ends the wait for the rest and leaves the stock as it is, because stock
// moves when a receipt is posted.
QString MenuTextsKk::closeShortNote() const {
    return QStringLiteral("Тапсырыстың қалғаны енді күтілмейді. Қойманы тек өткізілген қабылдау өзгертеді");
}
// Net weight counts and rejected goods do not. If 10 kg net arrive and 1 kg is rejected, the stock
// grows by 9 kg.
QString MenuTextsKk::stockNetNote() const {
    return QStringLiteral(
        "Қойманы тек өткізілген қабылдау таза салмақ бойынша өзгертеді. Ақау қалдыққа кірмейді");
}
QString MenuTextsKk::colOrder() const {
    return QStringLiteral("Тапсырыс");
}
QString MenuTextsKk::colSupplier() const {
    return QStringLiteral("Жеткізуші");
}
QString MenuTextsKk::colWarehouse() const {
    return QStringLiteral("Қойма");
}
QString MenuTextsKk::colStatus() const {
    return QStringLiteral("Мәртебе");
}
QString MenuTextsKk::copy() const {
    return QStringLiteral("Көшіру");
}
QString MenuTextsKk::noSuppliers() const {
    return QStringLiteral("Әзірге жеткізуші жоқ");
}
QString MenuTextsKk::newSupplier() const {
    return QStringLiteral("Жаңа жеткізуші");
}
// For a user who may change suppliers: it points to prices and the journal and says that a change
// is recorded with its reason. suppliersNoteView is for a user without that right and says who
// holds it.
QString MenuTextsKk::suppliersNoteManage() const {
    return QStringLiteral("Жеткізушіні басыңыз: оның позициялары, бағалары және баға журналы. Бағаның әр "
                          "өзгерісі себебімен журналға жазылады");
}
QString MenuTextsKk::suppliersNoteView() const {
    return QStringLiteral(
        "Жеткізушілердің бағасын желі «Жеткізушілер мен бағалар» құқығын берген адамдар өзгертеді");
}
QString MenuTextsKk::supplierNameHelp() const {
    return QStringLiteral("Жеткізушінің жүкқұжатындағыдай");
}
QString MenuTextsKk::leadTimeHelp() const {
    return QStringLiteral("Тапсырыстан жеткізуге дейін неше күн");
}
QString MenuTextsKk::minOrderHelp() const {
    return QStringLiteral("Бұдан аз сомаға жеткізуші әкелмейді");
}
QString MenuTextsKk::paymentDelayDays() const {
    return QStringLiteral("Төлемді кейінге қалдыру, күн");
}
// An empty field is a valid answer and means payment without a delay. paymentDelayValue shows an
// absent value in the same sense.
QString MenuTextsKk::paymentDelayHelp() const {
    return QStringLiteral("Жеткізуден кейін неше күн ішінде төлеуге болады. Бос: кейінге қалдырусыз");
}
// The range is part of the text: 0 to 90 days, where 0 stands for delivery on the day of the
// order. Nothing here checks the number, so the text has to follow the check made elsewhere.
QString MenuTextsKk::missingLeadTime() const {
    return QStringLiteral("Жеткізу мерзімі: 0-ден 90 күнге дейін");
}
QString MenuTextsKk::missingMinOrder() const {
    return QStringLiteral("Ең аз тапсырыс сомасын тексеріңіз");
}
// Answers a number outside 0 to 365. An empty field is not meant by this, since paymentDelayHelp
// gives it a meaning of its own.
QString MenuTextsKk::missingPaymentDelay() const {
    return QStringLiteral("Төлемді кейінге қалдыру: 0-ден 365 күнге дейін");
}
QString MenuTextsKk::supplierNotLoaded() const {
    return QStringLiteral("Жеткізуші жүктелмеді. Байланысты тексеріңіз");
}
QString MenuTextsKk::supplierItems() const {
    return QStringLiteral("Позициялар мен бағалар");
}
QString MenuTextsKk::noSupplierItems() const {
    return QStringLiteral("Әзірге позиция жоқ");
}
QString MenuTextsKk::newSupplierItem() const {
    return QStringLiteral("Жаңа позиция");
}
QString MenuTextsKk::paymentDelay() const {
    return QStringLiteral("Төлемді кейінге қалдыру");
}
QString MenuTextsKk::paymentDelaySaved() const {
    return QStringLiteral("Төлемді кейінге қалдыру сақталды");
}
QString MenuTextsKk::changePrice() const {
    return QStringLiteral("Бағаны өзгерту");
}
QString MenuTextsKk::newPrice() const {
    return QStringLiteral("Жаңа баға, ₸");
}
QString MenuTextsKk::whyPrice() const {
    return QStringLiteral("Баға неге өзгереді");
}
QString MenuTextsKk::ownReason() const {
    return QStringLiteral("Өз себебіңіз");
}
QString MenuTextsKk::savePrice() const {
    return QStringLiteral("Бағаны сақтау");
}
QString MenuTextsKk::missingPrice() const {
    return QStringLiteral("Бағаны жазыңыз");
}
QString MenuTextsKk::missingPriceReason() const {
    return QStringLiteral("Баға неге өзгеретінін таңдаңыз");
}
QString MenuTextsKk::priceJournal() const {
    return QStringLiteral("Баға журналы");
}
QString MenuTextsKk::journalAllItems() const {
    return QStringLiteral("Барлық позициялар");
}
// For a journal with no entries at all. noItemPriceChanges is the version for a single position,
// where other positions may well have changes.
QString MenuTextsKk::noPriceChanges() const {
    return QStringLiteral("Бағалар әлі өзгермеген");
}
QString MenuTextsKk::noItemPriceChanges() const {
    return QStringLiteral("Бұл позицияның бағасы әлі өзгерген жоқ");
}
QString MenuTextsKk::save() const {
    return QStringLiteral("Сақтау");
}
QString MenuTextsKk::addSupplierItem() const {
    return QStringLiteral("Позицияны қосу");
}
QString MenuTextsKk::stockItemHint() const {
    return QStringLiteral("Өнім атауын жаза бастаңыз");
}
QString MenuTextsKk::stockItemFindHelp() const {
    return QStringLiteral("Қоймадан атауы бойынша табамыз");
}
QString MenuTextsKk::otherStockItem() const {
    return QStringLiteral("Басқа позиция");
}
QString MenuTextsKk::itemNameAtSupplier() const {
    return QStringLiteral("Жеткізушідегі атауы");
}
QString MenuTextsKk::purchaseUnit() const {
    return QStringLiteral("Немен әкеледі");
}
QString MenuTextsKk::grossHelp() const {
    return QStringLiteral("Қаптамасымен, тұздығымен, сүйегімен. Міндетті емес");
}
// Net is what one purchase unit adds to the stock. Brine, bone and wrapping belong to the gross
// weight, as grossHelp lists, and have to be left out here.
QString MenuTextsKk::netHelp() const {
    return QStringLiteral("Бір бірліктен қоймаға қанша түседі");
}
// The first price goes into the journal without a reason, while a later change needs one, as
// missingPriceReason asks. The price may also be left out at first and given later.
QString MenuTextsKk::firstPriceHelp() const {
    return QStringLiteral("Алғашқы баға себепсіз баға журналына түседі. Кейін көрсетуге болады");
}
QString MenuTextsKk::missingStockItem() const {
    return QStringLiteral("Қойма позициясын таңдаңыз");
}
QString MenuTextsKk::missingItemName() const {
    return QStringLiteral("Жеткізушідегі атауын жазыңыз");
}
QString MenuTextsKk::missingPurchaseUnit() const {
    return QStringLiteral("Немен әкелетінін таңдаңыз");
}
QString MenuTextsKk::missingNet() const {
    return QStringLiteral("Неттоны жазыңыз");
}
// Net is a part of gross, so it cannot be larger: 5 kg net in 4 kg gross brings up this message,
// while equal weights are not objected to.
QString MenuTextsKk::netAboveGross() const {
    return QStringLiteral("Нетто бруттодан көп: салмағын тексеріңіз");
}
QString MenuTextsKk::missingFirstPrice() const {
    return QStringLiteral("Бағаны тексеріңіз");
}
QString MenuTextsKk::supplierItemAdded() const {
    return QStringLiteral("Позиция қосылды");
}
QString MenuTextsKk::stockItemsNotLoaded() const {
    return QStringLiteral("Қойма позициялары жүктелмеді. Байланысты тексеріңіз");
}
QString MenuTextsKk::receiptLinesTitle() const {
    return QStringLiteral("Жолдар · жеткізуші қаптамасында");
}
QString MenuTextsKk::needExpiry() const {
    return QStringLiteral("жарамдылық мерзімі керек");
}
QString MenuTextsKk::none() const {
    return QStringLiteral("жоқ");
}
QString MenuTextsKk::rejectedLabel() const {
    return QStringLiteral("Ақау, қабылданбады");
}
QString MenuTextsKk::rejectedHelp() const {
    return QStringLiteral("Қалдыққа кірмейді");
}
QString MenuTextsKk::overReason() const {
    return QStringLiteral("Неге тапсырыстан көп");
}
QString MenuTextsKk::lotNo() const {
    return QStringLiteral("Партия нөмірі, бар болса");
}
QString MenuTextsKk::expiryRequired() const {
    return QStringLiteral("Жарамдылық мерзімі: бұл позиция үшін міндетті");
}
// onCheck, receiptReady and steppedBack confirm that a receipt has moved: to checking, on to
// ready, or one step back. receiptStatus has the names of the states themselves.
QString MenuTextsKk::onCheck() const {
    return QStringLiteral("Қабылдау тексеруде");
}
QString MenuTextsKk::receiptReady() const {
    return QStringLiteral("Қабылдау өткізуге дайын");
}
QString MenuTextsKk::steppedBack() const {
    return QStringLiteral("Қабылдау бір қадам артқа қайтарылды");
}
QString MenuTextsKk::confirmReceipt() const {
    return QStringLiteral("Қабылдауды растаңыз");
}
QString MenuTextsKk::post() const {
    return QStringLiteral("Өткізу");
}
QString MenuTextsKk::postReceiptQuestion() const {
    return QStringLiteral("Қабылдауды өткізу керек пе?");
}
// The last warning before a step that cannot be undone by editing. Net goods enter the stock,
// rejected ones stay out, and an error is corrected by a return to the supplier. receiptNote says
// the same for POSTED, so the two have to agree.
QString MenuTextsKk::postReceiptText() const {
    return QStringLiteral("Тауар қоймаға таза салмақ бойынша түседі, ақау қалдыққа кірмейді. Тапсырыспен "
                          "айырмашылықтар жеткізушімен айырмашылыққа айналады. Өткізілген қабылдау "
                          "өзгермейді: қатені жеткізушіге қайтару арқылы түзетеді.");
}
// Three schedule texts put a clock time with its case ending.
QString MenuTextsKk::outShown() const {
    // «бастап» calls for the ablative, so the sample time goes through kkCase with abl. A bare
    // 12:00 would leave the phrase without its ending.
    return QStringLiteral("Кестеден тыс тағам сұр түспен көрінеді: «") +
           kkCase(QStringLiteral("12:00"), KkCase::abl) + QStringLiteral(" бастап қолжетімді»");
}
// Shows the same sample label as outShown, down to the hour. The pieces are built separately, so a
// new sample has to be entered in both. hideOutOfSchedule labels the opposite choice.
QString MenuTextsKk::showGrey() const {
    return QStringLiteral("Сұр түспен көрсету: «") + kkCase(QStringLiteral("12:00"), KkCase::abl) +
           QStringLiteral(" бастап қолжетімді»");
}
QString MenuTextsKk::categoryScheduleIntro() const {
    // The start of the span takes the ablative and the end the dative, which «дейін» requires. The
    // literal with a lone space keeps the two times apart.
    return QStringLiteral("Мысалы: жұмыс күндері ") + kkCase(QStringLiteral("12:00"), KkCase::abl) +
           QStringLiteral(" ") + kkCase(QStringLiteral("15:00"), KkCase::dat) +
           QStringLiteral(
               " дейін бизнес-ланч, таңғы ас, түнгі мәзір. Тағамдар өзі пайда болады және жоғалады");
}

// Returns two separate lines, so the caller decides how to lay them out. The second one promises
// that nothing is cut off: a photo of 1200×800 becomes square with its whole content kept.
QStringList MenuTextsKk::photoHelpLines() const {
    return {QStringLiteral("JPEG, PNG немесе WebP, 800×800 шаршы жақсырақ"),
            QStringLiteral("Ovelka фотоны кеспей, шаршы етеді")};
}

QString MenuTextsKk::allCategories(int count) const {
    return QStringLiteral("Барлық санаттар ") + textsCount(count);
}

// Gives the label for a filter key. The fallback is itself a label, the one tabChefChecks returns,
// so a key without a row reads as the chef's filter; a new filter therefore needs its own row.
QString MenuTextsKk::filterName(const QString& key) const {
    // The table is built on the first call and then shared by later ones. C++ guards the
    // initialisation of such local statics, and as the table is const, later calls just read it.
    static const QHash<QString, QString> table{
        {QStringLiteral("noPhoto"), QStringLiteral("Фото жоқ")},
        {QStringLiteral("noRecipe"), QStringLiteral("Техкарта жоқ")},
        {QStringLiteral("stop"), QStringLiteral("Стопта")},
        {QStringLiteral("noAddons"), QStringLiteral("Қоспасыз")},
        {QStringLiteral("hidden"), QStringLiteral("Жасырылған")},
        {QStringLiteral("notOnWeb"), QStringLiteral("Сайтта жоқ")},
        {QStringLiteral("untranslated"), QStringLiteral("Аудармасыз")},
    };
    return textsLookup(table, key, QStringLiteral("Шеф тексерсін"));
}

// Answers a search that hit a semi-finished item, which the menu does not list. The quoted branch
// of the section is the word from semisTitle.
QString MenuTextsKk::semiFound(const QString& name) const {
    return QStringLiteral("«") + name +
           QStringLiteral(
               "» жартылай фабрикаты: «Тауарлар мен қоймалар» бөлімінде, «Жартылай фабрикаттар» тармағында");
}
QString MenuTextsKk::offeredShort(int count) const {
    return QStringLiteral("өлшем: ") + textsCount(count);
}
// Joins number and status with a dot: "3" and "жоба" give 3-нұсқа · жоба. versionHead builds the
// same text, so the pattern has to be changed in both.
QString MenuTextsKk::versionNote(const QString& versionNo, const QString& status) const {
    return versionNo + QStringLiteral("-нұсқа · ") + status;
}
// Lists the sizes with commas: "30 см" and "35 см" give техкартасыз: 30 см, 35 см. An empty list
// would leave the heading with nothing after it, so the call makes sense for one size or more.
QString MenuTextsKk::withoutRecipe(const QStringList& sizes) const {
    return QStringLiteral("техкартасыз: ") + sizes.join(QStringLiteral(", "));
}

// Names one dish and counts the rest. With "Кетчуп", 2 and "Соустар" it begins «Кетчуп» және тағы
// 2; others is the number besides the named dish, not the total.
QString MenuTextsKk::addonsHintText(const QString& name, int others, const QString& category) const {
    return QStringLiteral("«") + name + QStringLiteral("»") +
           (others < 1 ? QString() : QStringLiteral(" және тағы ") + textsCount(others)) +
           QStringLiteral(" бөлек тағам ретінде сатылады: қонақтар сайт пен қолданбада «") + category +
           QStringLiteral("» санатын көреді.");
}
QString MenuTextsKk::addonsHintAnswered(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("»: кеңес желіде енді ешкімге көрсетілмейді");
}
QString MenuTextsKk::addonsHintOffDone(const QString& name, const QString& where) const {
    return QStringLiteral("«") + name + QStringLiteral("»: сайт пен қолданбадан алынды ") + where;
}

QString MenuTextsKk::pickOnScreen(int count) const {
    return QStringLiteral("экранда ") + textsCount(count);
}
QString MenuTextsKk::pickAllByFilter(int count) const {
    return QStringLiteral("Сүзгі бойынша бәрін таңдау: ") + textsCount(count);
}
// Builds the wording of a choice from a channel name and a flag: "Сайт" with false gives Сайт:
// сатпау.
QString MenuTextsKk::channelSell(const QString& channel, bool sell) const {
    return channel + QStringLiteral(": ") + (sell ? QStringLiteral("сату") : QStringLiteral("сатпау"));
}
QString MenuTextsKk::attachGroupItem(const QString& group) const {
    return QStringLiteral("«") + group + QStringLiteral("» байланыстыру");
}
QString MenuTextsKk::detachGroupItem(const QString& group) const {
    return QStringLiteral("«") + group + QStringLiteral("» ажырату");
}
QString MenuTextsKk::removeSelected(int count) const {
    return QStringLiteral("Мәзірден алып тастау: ") + textsCount(count);
}
QString MenuTextsKk::stopManyTitle(int count) const {
    return QStringLiteral("Стоп-тізімге: ") + textsCount(count) + QStringLiteral(" тағам");
}
// Joins the branch names with commas and then names two ways back: the label from bulkStopOff, or
// undo within 30 s. An empty list would leave a bare full stop after the heading, so at least one
// branch is expected.
QString MenuTextsKk::stopManyNote(const QStringList& branches) const {
    return QStringLiteral("Филиалдар: ") + branches.join(QStringLiteral(", ")) +
           QStringLiteral(". «Стоп-тізімнен алу» немесе 30 с ішінде «Болдырмау» арқылы қайтаруға болады.");
}
// Reports a stop for several dishes or its lifting. With 3, false and "бүкіл желі үшін" it reads 3
// тағам: бүкіл желі үшін стопта; where has to arrive as a finished phrase.
QString MenuTextsKk::stoppedMany(int count, bool lifted, const QString& where) const {
    return dishesCount(count) + QStringLiteral(": ") + where + QStringLiteral(" ") +
           (lifted ? QStringLiteral("стоптан алынды") : QStringLiteral("стопта"));
}
// The channel name is put in lower case because it stands in mid-sentence. toLower works on the
// whole name and not just on its first letter. Here the place comes before the channel, while
// channelSwitched has them the other way round.
QString MenuTextsKk::channelMany(int count, const QString& channel, bool on, const QString& where) const {
    return dishesCount(count) + QStringLiteral(": ") + where + QStringLiteral(" ") + channel.toLower() +
           QStringLiteral(" ") + (on ? QStringLiteral("қосылды") : QStringLiteral("өшірілді"));
}
QString MenuTextsKk::attachedMany(int count, const QString& group) const {
    return QStringLiteral("«") + group + QStringLiteral("» байланыстырылды: ") + dishesCount(count);
}
QString MenuTextsKk::detachedMany(int count, const QString& group) const {
    return QStringLiteral("«") + group + QStringLiteral("» ажыратылды: ") + dishesCount(count);
}
QString MenuTextsKk::movedMany(int count, const QString& category) const {
    return dishesCount(count) + QStringLiteral(" «") + category + QStringLiteral("» санатына ауыстырылды");
}
QString MenuTextsKk::shownMany(int count) const {
    return dishesCount(count) + QStringLiteral(" мәзірге қайтты");
}
QString MenuTextsKk::hiddenMany(int count) const {
    return dishesCount(count) + QStringLiteral(" мәзірден алынды");
}
// The shared counter for the messages about several dishes, such as movedMany and hiddenMany.
// Kazakh keeps the noun in the singular after a number, so 1 and 25 both take «тағам» and no
// plural form has to be chosen.
QString MenuTextsKk::dishesCount(int count) const {
    return textsCount(count) + QStringLiteral(" тағам");
}
QString MenuTextsKk::selectedCount(int count) const {
    return QStringLiteral("Таңдалды: ") + textsCount(count);
}

QString MenuTextsKk::stopTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("»: стоп-тізімге қою");
}
// The count is the number of branches, not of dishes. A stop reaches the till, the site, the app
// and the aggregators there at once, and the same button takes it back.
QString MenuTextsKk::stopScopeNote(int count) const {
    return QStringLiteral("Кассада, сайтта, қосымшада және агрегаторларда, ") + textsCount(count) +
           QStringLiteral(" филиалда. Сол түймемен қайтаруға болады.");
}
// The version of stoppedMany for one dish, with the name in place of the count. The flag tells
// whether the stop was lifted, so true gives «стоптан алынды» and false «стопта».
QString MenuTextsKk::stopped(const QString& name, bool lifted, const QString& where) const {
    return QStringLiteral("«") + name + QStringLiteral("»: ") + where + QStringLiteral(" ") +
           (lifted ? QStringLiteral("стоптан алынды") : QStringLiteral("стопта"));
}
QString MenuTextsKk::unstopTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» сатылымға қайтару");
}
// Promises a return to sale just where the dish is not switched off. Lifting a stop leaves a
// channel that was switched off as it is.
QString MenuTextsKk::unstopText(int count) const {
    return QStringLiteral("Стоп ") + textsCount(count) +
           QStringLiteral(" филиалда алынады: тағам өшірілмеген барлық жерде қайта сатылады.");
}
// The ablative ending follows the total's last spoken word (5-тен 2, 6-дан 2).
QString MenuTextsKk::stopShort(int stopped, int total) const {
    // With a single place, or with all of them stopped, numbers add nothing: 1 of 1 and 5 of 5
    // both give «Стопта». 2 of 5 goes on to the numbered form, total first.
    if (total < 2 || stopped == total)
        return QStringLiteral("Стопта");
    return kkCase(textsCount(total), KkCase::abl) + u' ' + textsCount(stopped);
}
// Reports a channel switch for one dish: «Пепперони», "Сайт", false and "бүкіл желі үшін" give
// «Пепперони»: сайт бүкіл желі үшін өшірілді.
QString MenuTextsKk::channelSwitched(const QString& name, const QString& channel, bool on,
                                     const QString& where) const {
    return QStringLiteral("«") + name + QStringLiteral("»: ") + channel.toLower() + QStringLiteral(" ") +
           where + QStringLiteral(" ") + (on ? QStringLiteral("қосылды") : QStringLiteral("өшірілді"));
}

// Kazakh has its own words for two channels; the others are the kit's order source words.
QString MenuTextsKk::channel(const QString& code) const {
    if (code == u"OPERATOR")
        return QStringLiteral("Телефон операторы");
    if (code == u"AGGREGATOR")
        return QStringLiteral("Агрегаторлар");
    // The language is fixed to "kk" here, whatever language the rest of the program has set,
    // because this class gives Kazakh wording.
    return TabroStrings::forLanguage(QStringLiteral("kk")).orderSource(code);
}

QString MenuTextsKk::channelOn(const QString& channel) const {
    return channel + QStringLiteral(": сатылады");
}
QString MenuTextsKk::channelOff(const QString& channel) const {
    return channel + QStringLiteral(": сатылмайды");
}
// The arguments come as off, total, but the sentence needs the total first. offInPart has the same
// order of arguments and words, without the channel name in front.
QString MenuTextsKk::channelOffIn(const QString& channel, int off, int total) const {
    return channel + QStringLiteral(": ") + textsCount(total) + QStringLiteral(" филиалдың ") +
           textsCount(off) + QStringLiteral("-інде сатылмайды");
}
QString MenuTextsKk::forBranch(const QString& branch) const {
    return QStringLiteral("«") + branch + QStringLiteral("» филиалында");
}
// An empty city gives an empty string, so the caller gets no stray «қаласында» without a name
// before it. A city such as "Алматы" gives Алматы қаласында.
QString MenuTextsKk::forCity(const QString& city) const {
    if (city.isEmpty())
        return QString();
    return city + QStringLiteral(" қаласында");
}

// Asks what to do with branches that have their own price when a higher level changes. With "Желі
// бағасы" and 3 it says that the network price changes and 3 branches keep theirs. The answers are
// labelled by priceEverywhere and priceKeepOwn.
QString MenuTextsKk::priceChangeText(const QString& level, int count) const {
    return level + QStringLiteral(" өзгереді. ") + textsCount(count) +
           QStringLiteral(" филиалда өз бағасы бар, онда ол өзгермейді. Барлық жерде бірдей ету керек пе?");
}
QString MenuTextsKk::ownPriceIn(int count) const {
    return textsCount(count) + QStringLiteral(" филиалда өз бағасы");
}
// Names the level a price belongs to. CITY and RESTAURANT are tested, and whatever else arrives
// reads as the network price, so a new level needs its own test above the last return.
QString MenuTextsKk::priceOfLevel(const QString& scope) const {
    if (scope == u"CITY")
        return QStringLiteral("Қала бағасы");
    if (scope == u"RESTAURANT")
        return QStringLiteral("Филиал бағасы");
    return QStringLiteral("Желі бағасы");
}
QString MenuTextsKk::priceFrom(const QString& price) const {
    return price + QStringLiteral(" бастап");
}
QString MenuTextsKk::branchPrice(const QString& branch, const QString& price) const {
    // The MenuTexts:: in front is essential: a plain branchPrice would call this same method again
    // without end.
    return MenuTexts::branchPrice(branch, price);
}

QString MenuTextsKk::onlyChannel(const QString& channel) const {
    return QStringLiteral("Тек: ") + channel;
}
// Two codes are tested and the third reason, packaging that ran out, is the last return. A further
// reason needs a test of its own, or it would read as missing packaging.
QString MenuTextsKk::stopReason(const QString& code) const {
    if (code == u"NO_PRODUCT")
        return QStringLiteral("Өнім жоқ");
    if (code == u"EQUIPMENT")
        return QStringLiteral("Жабдық бұзылды");
    return QStringLiteral("Қаптама таусылды");
}
QString MenuTextsKk::decision(const QString& text) const {
    return QStringLiteral("Шешім: ") + text;
}
QString MenuTextsKk::rowOf(const QString& no) const {
    return no + QStringLiteral("-жол");
}

QString MenuTextsKk::categoryScheduleActs(const QString& category) const {
    return QStringLiteral("«") + category + QStringLiteral("» санатының кестесі әрекет етеді");
}
// Limits a schedule to the channels listed; the closing sentence says that the others sell without
// one. The channels arrive as one ready string and are not joined here.
QString MenuTextsKk::whereChannels(const QString& channels) const {
    return QStringLiteral("Қай жерде: ") + channels + QStringLiteral(". Басқа арналарда кестесіз");
}
QString MenuTextsKk::unavailable(const QString& when) const {
    return QStringLiteral("Қолжетімсіз · ") + when;
}

QString MenuTextsKk::inKazakh(const QString& text) const {
    return QStringLiteral("қазақша: ") + text;
}
QString MenuTextsKk::removeDishTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» мәзірден алып тасталсын ба?");
}
QString MenuTextsKk::stationOf(const QString& station) const {
    return QStringLiteral("дайындалатын жері: ") + station;
}
QString MenuTextsKk::recipeOf(const QString& size) const {
    return size + QStringLiteral(" техкартасы");
}
QString MenuTextsKk::startSellingTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» сатуды бастау");
}
// Takes an item off sale across the whole network. stopTitle is for the stop list, which can be
// limited to some branches.
QString MenuTextsKk::stopSellingTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» бүкіл желіде сатылымнан алу");
}

QString MenuTextsKk::checkCostHigh(const QString& percent, const QString& size) const {
    // U+00A0 is a space that does not break, so the number and its percent sign stay on one line.
    // percent has to arrive without a sign, since the literal brings it. The ending about the size
    // comes from _ofSize, as in the two checks that follow.
    return QStringLiteral("Өзіндік құны бағаның ") + percent + QStringLiteral("\u00A0%-ынан көп") +
           _ofSize(size);
}
QString MenuTextsKk::checkCostLow(const QString& percent, const QString& size) const {
    return QStringLiteral("Өзіндік құны бағаның ") + percent + QStringLiteral("\u00A0%-ынан аз") +
           _ofSize(size);
}
// A price of 0 is allowed by priceWhole, so this is a remark that asks for a second look and not
// an error.
QString MenuTextsKk::checkPriceZero(const QString& size) const {
    return QStringLiteral("Бағасы 0 ₸") + _ofSize(size);
}

QString MenuTextsKk::removePhotoTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» фотосын алып тастау керек пе?");
}
// «қоса алғанда» makes the day itself count: the mark is still shown on the date given and goes
// after it, by the branch's clock.
QString MenuTextsKk::newUntilDay(const QString& date) const {
    return date + QStringLiteral(" қоса алғанда, филиал уақыты бойынша");
}
QString MenuTextsKk::stopWhere(const QString& where) const {
    return QStringLiteral("Стоп-тізім · ") + where;
}
QString MenuTextsKk::stoppedInBranches(int count) const {
    return textsCount(count) + QStringLiteral(" филиалда стопта");
}
QString MenuTextsKk::onlyIn(const QString& channel) const {
    return QStringLiteral("тек ") + channel;
}
// The time follows a colon, so it needs no case ending and can be used as it arrives. startsAt,
// actsSince and since are built the same way.
QString MenuTextsKk::manualSince(const QString& where, const QString& time) const {
    return QStringLiteral("Қолмен, ") + where + QStringLiteral(", басталуы: ") + time;
}
QString MenuTextsKk::notSoldHere(const QString& where) const {
    return QStringLiteral("Бұл филиалда сатылмайды (") + where + QStringLiteral(")");
}
// addonStoppedToast gives the same wording for an addon from its own literal, so the two have to
// be reworded together.
QString MenuTextsKk::stoppedToast(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» стоп-тізімде");
}
QString MenuTextsKk::backOnSale(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» қайта сатылуда");
}
QString MenuTextsKk::reasonOf(const QString& reason) const {
    return QStringLiteral("Себебі: ") + reason;
}

QString MenuTextsKk::cityNamed(const QString& city) const {
    return city + QStringLiteral(" қаласы");
}
QString MenuTextsKk::onlyBranch(const QString& branch) const {
    return QStringLiteral("Тек «") + branch + QStringLiteral("» филиалы");
}
// The first of four texts for the life of a price or setting: not yet started, in force with no
// end, in force with an end, and ended. startsAt, actsSince, actsFromTo and actedUntil are chosen
// by the caller; no dates are compared here.
QString MenuTextsKk::startsAt(const QString& from) const {
    return QStringLiteral("Әрекет ете бастайды: ") + from;
}
QString MenuTextsKk::actsSince(const QString& from) const {
    return QStringLiteral("Әрекет етеді. Басталуы: ") + from;
}
QString MenuTextsKk::actsFromTo(const QString& from, const QString& to) const {
    return QStringLiteral("Әрекет етеді. Басталуы: ") + from + QStringLiteral(", аяқталуы: ") + to;
}
QString MenuTextsKk::actedUntil(const QString& to) const {
    return QStringLiteral("Әрекет етуі аяқталды: ") + to;
}

QString MenuTextsKk::guestPaysNow(const QString& branch) const {
    return QStringLiteral("«") + branch + QStringLiteral("» филиалында қонақ қазір не төлейді");
}
QString MenuTextsKk::offInBranch(const QString& branch, const QString& channels) const {
    return branch + QStringLiteral(": сатылмайды: ") + channels;
}
QString MenuTextsKk::offInPart(int off, int total) const {
    return textsCount(total) + QStringLiteral(" филиалдың ") + textsCount(off) +
           QStringLiteral("-інде сатылмайды");
}
QString MenuTextsKk::otherwiseIn(int count) const {
    return textsCount(count) + QStringLiteral(" филиалда басқаша");
}
QString MenuTextsKk::showAt(const QString& value) const {
    return QStringLiteral("Көрсету: ") + value;
}
// Says that a value is not set here but taken from a higher level, whose name goes between the
// quotes. setHere is the wording for a value given at this level.
QString MenuTextsKk::asAbove(const QString& level) const {
    return QStringLiteral("«") + level + QStringLiteral("» деңгейіндегідей");
}

QString MenuTextsKk::categoryDishes(int count) const {
    return QStringLiteral("Санат · тағам: ") + textsCount(count);
}
QString MenuTextsKk::removeCategoryTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» санатын мәзірден алып тастау керек пе?");
}
QString MenuTextsKk::categoryLiftTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» санатын толығымен сатуға қайтару керек пе?");
}
// Takes stopped before total but prints the total first: 3, 12 and "Орталық" give «Орталық»
// филиалында стопта: 12 ішінен 3. Mixing up the two numbers would still compile.
QString MenuTextsKk::categoryStoppedCount(int stopped, int total, const QString& branch) const {
    return QStringLiteral("«") + branch + QStringLiteral("» филиалында стопта: ") + textsCount(total) +
           QStringLiteral(" ішінен ") + textsCount(stopped);
}
// Used in place of categoryStoppedCount when nothing is on stop, so that the user reads a plain
// statement and not a count of 0.
QString MenuTextsKk::categoryNothingStopped(const QString& branch) const {
    return QStringLiteral("«") + branch + QStringLiteral("» филиалында санаттың барлық тағамы сатылымда");
}
QString MenuTextsKk::categoryStoppedToast(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» санаты стопта");
}
QString MenuTextsKk::categoryBackToast(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» санаты қайтадан сатылуда");
}
// Words the bounds of an addon group. The lower bound takes the ablative and the upper one the
// dative, each through kkCase. Nothing compares the two numbers, so a valid pair is expected.
QString MenuTextsKk::ruleRange(int min, std::optional<int> max) const {
    const QString from = kkCase(textsCount(min), KkCase::abl);
    // This return has to come before max is read, because an absent value must not be
    // dereferenced. No max means that there is no upper limit.
    if (!max)
        return from + QStringLiteral(" бастап, шектеусіз");
    return from + QStringLiteral(" ") + kkCase(textsCount(*max), KkCase::dat) + QStringLiteral(" дейін");
}
QString MenuTextsKk::removeGroupTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» тобын алып тастау керек пе?");
}
// Points to a handle on the left, while categoryOrderNote and dishOrderNote speak of one on the
// right. The text has to follow the place of the handle on the screen.
QString MenuTextsKk::dishGroupsNote(int count) const {
    return textsCount(count) + QStringLiteral(" топ · ретін сол жақтағы тұтқа өзгертеді");
}
QString MenuTextsKk::detachGroupTitle(const QString& group) const {
    return QStringLiteral("«") + group + QStringLiteral("» тағамнан ажыратылсын ба?");
}
QString MenuTextsKk::addonPriceForSize(const QString& size) const {
    return size + QStringLiteral(" өлшеміне қоспа бағасы");
}
QString MenuTextsKk::removeAddonTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» қоспасын алып тастау керек пе?");
}
// Zero gets a phrase of its own, "nowhere", in place of a count. 4 goes on to the second return
// and gives тағам: 4.
QString MenuTextsKk::addonDishesCount(int count) const {
    if (count == 0)
        return QStringLiteral("еш жерде");
    return QStringLiteral("тағам: ") + textsCount(count);
}
QString MenuTextsKk::addonStoppedToast(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» стоп-тізімде");
}
// Describes a quantity that applies to one size and differs from the rest: "Ірімшік", "50 г" and
// "35 см" give Ірімшік: 50 г тек «35 см» үшін.
QString MenuTextsKk::deltaForSize(const QString& item, const QString& qty, const QString& size) const {
    return item + QStringLiteral(": ") + qty + QStringLiteral(" тек «") + size + QStringLiteral("» үшін");
}
QString MenuTextsKk::slotEmpty(const QString& slot) const {
    return QStringLiteral("«") + slot + QStringLiteral("» ұяшығында бірде-бір тағам жоқ");
}

QString MenuTextsKk::checkSmallQty(const QString& qty, const QString& unit) const {
    return qty + QStringLiteral(" ") + unit + QStringLiteral(" кем: мөлшерін тексеріңіз");
}
QString MenuTextsKk::pendingLineHint(const QString& unit) const {
    return QStringLiteral("жалпы салмағын ") + unit + QStringLiteral(" есебімен енгізіңіз");
}
QString MenuTextsKk::chefChecksOnCard(int count) const {
    return QStringLiteral("Шеф тексерсін: ") + textsCount(count);
}
QString MenuTextsKk::actsInBranch(const QString& branch) const {
    return branch + QStringLiteral(" филиалында әрекет етеді");
}
QString MenuTextsKk::versionsCount(int count) const {
    return QStringLiteral("Нұсқалар: ") + textsCount(count);
}
// The same pattern in both languages.
QString MenuTextsKk::statusOfVersion(const QString& status, const QString& versionNo) const {
    return MenuTexts::statusOfVersion(status, versionNo);
}

// Words the state of a recipe version in lower case, because it follows a number, as in
// versionHead. orderStatus has capitals and other words for the codes DRAFT and APPROVED, so the
// two tables cannot be merged.
QString MenuTextsKk::recipeStatus(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("DRAFT"), QStringLiteral("жоба")},
        {QStringLiteral("ON_REVIEW"), QStringLiteral("бекітуде")},
        {QStringLiteral("APPROVED"), QStringLiteral("бекітілді")},
        {QStringLiteral("ACTIVE"), QStringLiteral("әрекет етеді")},
        {QStringLiteral("ARCHIVED"), QStringLiteral("мұрағатта")},
    };
    return textsLookup(table, code, QStringLiteral("мәртебесі нақтылануда"));
}

QString MenuTextsKk::madeBy(const QString& name) const {
    return QStringLiteral("жасаған: ") + name;
}
QString MenuTextsKk::approvedBy(const QString& name, const QString& when) const {
    return QStringLiteral("бекіткен: ") + name + QStringLiteral(", ") + when;
}
// «бастап» takes the ablative and «дейін» the dative, but no endings are added here. Both dates
// therefore have to arrive with their endings.
QString MenuTextsKk::versionFromTo(const QString& from, const QString& to) const {
    return from + QStringLiteral(" бастап ") + to + QStringLiteral(" дейін қолданылды");
}
QString MenuTextsKk::changesSince(const QString& versionNo) const {
    return versionNo + QStringLiteral("-нұсқамен салыстырғанда не өзгерді");
}
QString MenuTextsKk::compareAdded(const QString& item, const QString& qty) const {
    return item + QStringLiteral(": қосылды, ") + qty;
}
QString MenuTextsKk::compareRemoved(const QString& item) const {
    return item + QStringLiteral(": алып тасталды");
}
// One line of a comparison between versions: "Ұн", "100 г" and "120 г" give Ұн: 100 г болған, 120
// г болды. compareAdded and compareRemoved cover items found in one version and not in the other.
QString MenuTextsKk::compareChanged(const QString& item, const QString& before, const QString& after) const {
    return item + QStringLiteral(": ") + before + QStringLiteral(" болған, ") + after +
           QStringLiteral(" болды");
}
QString MenuTextsKk::compareCost(const QString& before, const QString& after,
                                 const std::optional<QString>& percent) const {
    // Without a percentage the bracket vanishes altogether. With "+5" it gives (+5 %); the sign of
    // the change has to be in the argument, because none is added here.
    const QString share = percent ? QStringLiteral(" (") + *percent + QStringLiteral(" %)") : QString();
    return QStringLiteral("Өзіндік құны: ") + before + QStringLiteral(" болған, ") + after +
           QStringLiteral(" болды") + share;
}
QString MenuTextsKk::versionOf(const QString& no) const {
    return no + QStringLiteral("-нұсқа");
}
QString MenuTextsKk::versionHead(const QString& no, const QString& status) const {
    return no + QStringLiteral("-нұсқа · ") + status;
}
QString MenuTextsKk::since(const QString& date) const {
    return QStringLiteral("басталуы: ") + date;
}
QString MenuTextsKk::wasOf(const QString& value) const {
    return QStringLiteral("бұрын ") + value;
}

QString MenuTextsKk::draftCreated(const QString& versionNo) const {
    return versionNo +
           QStringLiteral("-нұсқаның жобасы жасалды: соны түзетіңіз, қолданыстағы нұсқа өзгермейді");
}
// Two version numbers stand side by side and are easily swapped: the draft's comes first, then the
// one it is based on. "4" and "3" read as the draft of version 4 with changes to version 3.
QString MenuTextsKk::draftOfVersion(const QString& draftNo, const QString& baseNo) const {
    return draftNo + QStringLiteral("-нұсқаның жобасы: ") + baseNo + QStringLiteral("-нұсқаға өзгерістер");
}
QString MenuTextsKk::changedLines(int count) const {
    return QStringLiteral("Өзгерген жол: ") + textsCount(count);
}
QString MenuTextsKk::approveVersion(const QString& versionNo) const {
    return versionNo + QStringLiteral("-нұсқаны бекіту");
}
// The date names a day that is already taken by another version. The user is asked for a later
// day, so the date itself is not a valid choice.
QString MenuTextsKk::dayBeforeActive(const QString& date) const {
    return QStringLiteral("Бұл күні басқа нұсқа қолданылады: ") + date +
           QStringLiteral(" күнінен кейінгі күнді таңдаңыз");
}
// The count is the first argument, but the date opens the sentence. It stands before «бастап», so
// it has to arrive with its ablative ending.
QString MenuTextsKk::recalcQuestion(int count, const QString& date) const {
    return date + QStringLiteral(" бастап ") + textsCount(count) +
           QStringLiteral(" сатылымды қайта есептеу керек пе?");
}
QString MenuTextsKk::recalcCost(const QString& before, const QString& after) const {
    return QStringLiteral("Өзіндік құн: болды ") + before + QStringLiteral(", болады ") + after;
}
// Counts the sales within the recalculation that had no recipe. For these nothing was written off
// before, so the recalculation adds a write-off and does not replace one.
QString MenuTextsKk::recalcWithoutRecipe(int count) const {
    return QStringLiteral("Оның ішінде технологиялық картасыз: ") + textsCount(count) +
           QStringLiteral(", олар бойынша есептен шығару пайда болады");
}
QString MenuTextsKk::recalcDone(int count) const {
    return QStringLiteral("Нұсқа бекітілді, қайта есептелген сатылымдар: ") + textsCount(count);
}
QString MenuTextsKk::costByAverageOn(const QString& date) const {
    return QStringLiteral("жоспарлы өзіндік құн қоймадағы бірлік өзіндік құны бойынша, ") + date;
}

QString MenuTextsKk::createItemNamed(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» шикізатын жасау");
}
// Asks how much of the accounting unit is in one package: "Қорап" and "г" give Қорап: қанша г.
// packageFactorHelp gives the matching sample.
QString MenuTextsKk::packageFactor(const QString& package, const QString& unit) const {
    return package + QStringLiteral(": қанша ") + unit;
}
QString MenuTextsKk::packageFactorHelp(const QString& unit) const {
    return unit + QStringLiteral(" есебіндегі сан, мысалы 5000");
}
// Unlike the status tables, this one falls back to an empty string, so an unlisted kind shows as
// blank and not as a wrong word.
QString MenuTextsKk::itemKind(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("RAW"), QStringLiteral("Шикізат")},
        {QStringLiteral("SEMI_FINISHED"), QStringLiteral("Жартылай фабрикат")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Қаптама")},
        {QStringLiteral("CONSUMABLE"), QStringLiteral("Шығын материалдары")},
    };
    return textsLookup(table, code, QString());
}
// Grams and millilitres are tested, and the last return stands for pieces. Another unit needs a
// test above it, or it would be shown as pieces.
QString MenuTextsKk::unitName(const QString& code) const {
    if (code == u"g")
        return QStringLiteral("Грамм");
    if (code == u"ml")
        return QStringLiteral("Миллилитр");
    return QStringLiteral("Дана");
}

// The time of the last update is optional. If it is absent, the dot and the word for "updated" go
// with it, so the subtitle ends after the first part; the brackets keep the choice separate from
// the + before it.
QString MenuTextsKk::needSubtitle(const std::optional<QString>& updated) const {
    return QStringLiteral("Филиалдарыңыздағы асханалардың өтінімдері") +
           (updated ? QStringLiteral(" · жаңартылды: ") + *updated : QString());
}
QString MenuTextsKk::stockOf(const QString& branch, const QString& stock) const {
    return branch + QStringLiteral(" · қалдық ") + stock;
}
QString MenuTextsKk::linesShort(int count) const {
    return textsCount(count) + QStringLiteral(" жол");
}
QString MenuTextsKk::arrives(const QString& date) const {
    return QStringLiteral("жеткізілуі: ") + date;
}
QString MenuTextsKk::moreOrders(int count) const {
    return QStringLiteral("тағы ") + textsCount(count) + QStringLiteral(" · барлық тапсырыс");
}
// Both arguments are plain counts, lines first and suppliers second. 12 and 3 give Таңдалған жол:
// 12 · жеткізуші: 3; the compiler would not notice them swapped.
QString MenuTextsKk::selectedSummary(int lines, int suppliers) const {
    return QStringLiteral("Таңдалған жол: ") + textsCount(lines) + QStringLiteral(" · жеткізуші: ") +
           textsCount(suppliers);
}
QString MenuTextsKk::makeOrders(int count) const {
    return QStringLiteral("Тапсырыс жасау (") + textsCount(count) + QStringLiteral(")");
}
QString MenuTextsKk::draftsMade(int count) const {
    return QStringLiteral("Жасалған тапсырыс жобалары: ") + textsCount(count);
}
QString MenuTextsKk::lineSkipped(const QString& name) const {
    return QStringLiteral("Жол кірмеді: ") + name;
}

// Gives the words for a purchase order, with capitals, since they stand by themselves. A code
// without a row is shown as a status still being clarified, so a new state does not leave a gap.
QString MenuTextsKk::orderStatus(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("APPROVED"), QStringLiteral("Бекітілді")},
        {QStringLiteral("SENT"), QStringLiteral("Жіберілді")},
        {QStringLiteral("CONFIRMED"), QStringLiteral("Расталды")},
        {QStringLiteral("PARTIALLY_RECEIVED"), QStringLiteral("Ішінара қабылданды")},
        {QStringLiteral("RECEIVED"), QStringLiteral("Қабылданды")},
        {QStringLiteral("CLOSED_SHORT"), QStringLiteral("Толық жеткізілмей жабылды")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Жойылды")},
    };
    return textsLookup(table, code, QStringLiteral("Мәртебесі нақтылануда"));
}
QString MenuTextsKk::orderTitle(const QString& no) const {
    return QStringLiteral("Жеткізушіге тапсырыс: ") + no;
}
QString MenuTextsKk::warehouseOf(const QString& warehouse) const {
    return QStringLiteral("қойма: ") + warehouse;
}
QString MenuTextsKk::expectedOf(const QString& date) const {
    return QStringLiteral("күтілген уақыты: ") + date;
}
QString MenuTextsKk::lineFacts(const QString& unit, const QString& ordered, const QString& received) const {
    return unit + QStringLiteral(" · тапсырыс: ") + ordered + QStringLiteral(" · қабылданды: ") + received;
}
QString MenuTextsKk::waiting(const QString& qty) const {
    return QStringLiteral("Күтеміз: ") + qty;
}
// Two warnings have their own wording, and others share a general sentence. An unknown warning is
// thus still seen by the user, though without its cause.
QString MenuTextsKk::orderWarning(const QString& code) const {
    if (code == u"BELOW_MIN_ORDER_AMOUNT")
        return QStringLiteral("Сома жеткізушінің ең аз тапсырысынан төмен");
    if (code == u"NO_PRICE")
        return QStringLiteral("Кейбір жолдардың бағасы жоқ");
    return QStringLiteral("Тапсырысқа ескерту бар");
}
// The last return means "other" and also takes codes that have no test above it. A new way of
// sending works without a change here but is shown under that word.
QString MenuTextsKk::sendChannel(const QString& code) const {
    if (code == u"WHATSAPP")
        return QStringLiteral("WhatsApp");
    if (code == u"PHONE")
        return QStringLiteral("Телефонмен");
    if (code == u"EMAIL")
        return QStringLiteral("Электрондық поштамен");
    if (code == u"IN_PERSON")
        return QStringLiteral("Жеке өзі");
    return QStringLiteral("Басқа");
}
QString MenuTextsKk::receiptAt(const QString& date) const {
    return QStringLiteral("Қабылдау ") + date;
}

QString MenuTextsKk::minOrder(const QString& amount) const {
    return QStringLiteral("ең аз тапсырыс ") + amount;
}
QString MenuTextsKk::leadTime(const QString& days) const {
    return days + QStringLiteral(" күнде жеткізеді");
}
// An absent value and "0" are not the same here: absent gives the phrase for no delay, while "0"
// gives 0 күн.
QString MenuTextsKk::paymentDelayValue(const std::optional<QString>& days) const {
    if (!days)
        return QStringLiteral("Кейінге қалдырусыз");
    return *days + QStringLiteral(" күн");
}
// Without a package there is nothing to relate the price to, so it is returned as it came. With
// "4500 ₸" and "box" the result is қорап үшін 4500 ₸, where perUnit supplies the word.
QString MenuTextsKk::priceOf(const QString& price, const std::optional<QString>& package) const {
    if (!package)
        return price;
    return perUnit(*package) + QStringLiteral(" үшін ") + price;
}
// The six package words are Kazakh's own; units are the kit's unit words.
QString MenuTextsKk::perUnit(const QString& package) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("box"), QStringLiteral("қорап")},
        {QStringLiteral("jar"), QStringLiteral("құты")},
        {QStringLiteral("bag"), QStringLiteral("қап")},
        {QStringLiteral("bucket"), QStringLiteral("шелек")},
        {QStringLiteral("pack"), QStringLiteral("қаптама")},
        {QStringLiteral("bottle"), QStringLiteral("бөтелке")},
        {QStringLiteral("g"), QStringLiteral("г")},
        {QStringLiteral("kg"), QStringLiteral("кг")},
        {QStringLiteral("ml"), QStringLiteral("мл")},
        {QStringLiteral("l"), QStringLiteral("л")},
        {QStringLiteral("pcs"), QStringLiteral("дана")},
    };
    // This list decides which words come from the table. A new package needs an entry here and a
    // row there: without the entry the code goes to the kit, and without the row value returns an
    // empty string.
    static const QStringList packages{u"box"_qs,    u"jar"_qs,  u"bag"_qs,
                                      u"bucket"_qs, u"pack"_qs, u"bottle"_qs};
    if (packages.contains(package))
        return table.value(package);
    return TabroStrings::forLanguage(QStringLiteral("kk")).unit(package);
}
// Names the reason for a supplier's price change. Codes other than the three tested read as
// "other".
QString MenuTextsKk::priceReason(const QString& code) const {
    if (code == u"SUPPLIER_RAISED")
        return QStringLiteral("Жеткізуші бағаны көтерді");
    if (code == u"NEW_CONTRACT")
        return QStringLiteral("Жаңа шарт");
    if (code == u"INPUT_ERROR")
        return QStringLiteral("Енгізу қатесі");
    return QStringLiteral("Басқа");
}
// Words a journal entry. Without an earlier price it is the product's first one; otherwise both
// prices are given, and an absent new price reads as «бағасыз». "Ұн", "900 ₸" and "950 ₸" give Ұн:
// бұрын 900 ₸, қазір 950 ₸.
QString MenuTextsKk::priceChange(const QString& product, const std::optional<QString>& before,
                                 const std::optional<QString>& after) const {
    if (!before)
        return product + QStringLiteral(": алғашқы баға ") + after.value_or(QString());
    return product + QStringLiteral(": бұрын ") + *before + QStringLiteral(", қазір ") +
           after.value_or(QStringLiteral("бағасыз"));
}
// Net and gross labels read the same in both languages.
QString MenuTextsKk::packageGross(const QString& unit) const {
    return MenuTexts::packageGross(unit);
}
QString MenuTextsKk::packageNet(const QString& unit) const {
    return MenuTexts::packageNet(unit);
}
// Takes a package code and has perUnit translate it, so "box" gives 1 қорап үшін баға, ₸. Without
// a package the label asks for the price alone.
QString MenuTextsKk::firstPrice(const std::optional<QString>& package) const {
    if (!package)
        return QStringLiteral("Бағасы, ₸");
    return QStringLiteral("1 ") + perUnit(*package) + QStringLiteral(" үшін баға, ₸");
}
// Expects the package as a finished word, because nothing translates it here. "қорап" and "5 кг"
// give 1 қорап = қоймаға 5 кг, while the code "box" would be printed as it is. pricePer works the
// same way.
QString MenuTextsKk::packageToStock(const QString& package, const QString& qty) const {
    return QStringLiteral("1 ") + package + QStringLiteral(" = қоймаға ") + qty;
}

QString MenuTextsKk::receiptTitle(const QString& no) const {
    return no + QStringLiteral(" тапсырысы бойынша қабылдау");
}
// Lists the receipt's states in working order: draft, checking, ready, posted, with cancelled
// beside them. The code for ready has the same wording as the button readyToPost.
QString MenuTextsKk::receiptStatus(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("CHECKING"), QStringLiteral("Тексерілуде")},
        {QStringLiteral("READY_TO_POST"), QStringLiteral("Өткізуге дайын")},
        {QStringLiteral("POSTED"), QStringLiteral("Өткізілді")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Жойылды")},
    };
    return textsLookup(table, code, QStringLiteral("Мәртебесі нақтылануда"));
}
// Tells what to do, or what to expect, in a given state. CANCELLED has a word in receiptStatus but
// no row here, and the optional result lets a state go without a note.
std::optional<QString> MenuTextsKk::receiptNote(const QString& status) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("DRAFT"), QStringLiteral("Жолды басып, қанша әкелінгенін, ақауды және жарамдылық "
                                                 "мерзімін көрсетіңіз. Жоба қойманы өзгертпейді")},
        {QStringLiteral("CHECKING"),
         QStringLiteral("Жолдарды тексеріңіз. Кірісті өткізу құқығы бар адам ғана өткізе алады")},
        {QStringLiteral("READY_TO_POST"),
         QStringLiteral("Бәрі тексерілді. Өткізгеннен кейін тауар қоймаға түседі")},
        {QStringLiteral("POSTED"), QStringLiteral("Қабылдау өткізілді және өзгермейді. Тауарды қоймада "
                                                  "жеткізушіге қайтару арқылы қайтаруға болады")},
    };
    return textsFind(table, status);
}
QString MenuTextsKk::rejectOf(const QString& qty) const {
    return QStringLiteral("Ақау: ") + qty;
}
// The lower-case counterpart of rejectOf, without the colon, so that it can follow other words in
// a line.
QString MenuTextsKk::rejectedQty(const QString& qty) const {
    return QStringLiteral("ақау ") + qty;
}
QString MenuTextsKk::priceIs(const QString& price) const {
    return QStringLiteral("Бағасы ") + price;
}
QString MenuTextsKk::toStock(const QString& package, const QString& item) const {
    return package + QStringLiteral(" · қоймаға: ") + item;
}
QString MenuTextsKk::goodUntil(const QString& date) const {
    return QStringLiteral("жарамдылық мерзімі: ") + date;
}
QString MenuTextsKk::pricePer(const QString& package) const {
    return QStringLiteral("1 ") + package + QStringLiteral(" бағасы, ₸");
}
QString MenuTextsKk::orderedOf(const QString& qty) const {
    return QStringLiteral("тапсырыс: ") + qty;
}
QString MenuTextsKk::unitOf(const QString& package) const {
    return QStringLiteral("Өлшем бірлігі: ") + package;
}
QString MenuTextsKk::lastReceipt(const QString& date, const std::optional<QString>& supplier,
                                 const std::optional<QString>& price) const {
    // Supplier and price are added independently, each with its own separator, so an absent one
    // leaves no stray comma or colon. With a price and no supplier the line runs from the date
    // straight to the colon.
    return QStringLiteral("Өткен кіріс ") + date + (supplier ? QStringLiteral(", ") + *supplier : QString()) +
           (price ? QStringLiteral(": ") + *price : QString());
}

// Worded here, not quoted: for a language review.
QString MenuTextsKk::findInMenu() const {
    return QStringLiteral("Тағамды, қоспаны, кодты табу");
}
QString MenuTextsKk::dishesTitle() const {
    return QStringLiteral("Тағамдар");
}
QString MenuTextsKk::menuWord() const {
    return QStringLiteral("Мәзір");
}
QString MenuTextsKk::loadingMenu() const {
    return QStringLiteral("Мәзір жүктелуде");
}
QString MenuTextsKk::menuEmpty() const {
    return QStringLiteral("Мәзір бос");
}
QString MenuTextsKk::noDishes() const {
    return QStringLiteral("Әзірге тағам жоқ");
}
QString MenuTextsKk::noGroups() const {
    return QStringLiteral("Әзірге қоспалар тобы жоқ");
}
QString MenuTextsKk::expandAll() const {
    return QStringLiteral("Барлығын ашу");
}
QString MenuTextsKk::collapseAll() const {
    return QStringLiteral("Барлығын жию");
}
QString MenuTextsKk::newDish() const {
    return QStringLiteral("Жаңа тағам");
}
QString MenuTextsKk::newCategory() const {
    return QStringLiteral("Жаңа санат");
}
QString MenuTextsKk::pickDishTitle() const {
    return QStringLiteral("Тағамды немесе қоспаны таңдаңыз");
}
QString MenuTextsKk::checksWithoutCard() const {
    return QStringLiteral("Мәзірде карточкасы жоқ");
}
// The same word as notOffered, kept as a separate literal. A change to one does not reach the
// other.
QString MenuTextsKk::notOfferedShort() const {
    return QStringLiteral("ұсынылмайды");
}
QString MenuTextsKk::hiddenShort() const {
    return QStringLiteral("жасырылған");
}
QString MenuTextsKk::notSavedYet() const {
    return QStringLiteral("әлі сақталмаған");
}
QString MenuTextsKk::cardNotLoaded() const {
    return QStringLiteral("карта жүктелмеді");
}
QString MenuTextsKk::tabAddons() const {
    return QStringLiteral("Қоспалар");
}
// filterName returns the same words as its fallback, so the tab and the filter have to be renamed
// together.
QString MenuTextsKk::tabChefChecks() const {
    return QStringLiteral("Шеф тексерсін");
}
QString MenuTextsKk::toCheck() const {
    return QStringLiteral("Тексеру");
}
QString MenuTextsKk::colWhereSold() const {
    return QStringLiteral("Қайда сатылады");
}
QString MenuTextsKk::colStop() const {
    return QStringLiteral("Стоп-тізім");
}
QString MenuTextsKk::dishWord() const {
    return QStringLiteral("Тағам");
}
QString MenuTextsKk::search() const {
    return QStringLiteral("Іздеу");
}
QString MenuTextsKk::addonGroupAction() const {
    return QStringLiteral("Қоспалар тобы");
}
QString MenuTextsKk::semisTitle() const {
    return QStringLiteral("Жартылай фабрикаттар");
}
QString MenuTextsKk::markNoStation() const {
    return QStringLiteral("Цех көрсетілмеген");
}
// The mark on a dish and the "untranslated" filter in filterName read alike, which lets the user
// link the two. The same goes for markNoRecipe and noPhotoMark with their filters.
QString MenuTextsKk::markUntranslated() const {
    return QStringLiteral("Аудармасыз");
}
QString MenuTextsKk::markNoSizes() const {
    return QStringLiteral("Өлшем жоқ");
}
QString MenuTextsKk::noPhotoMark() const {
    return QStringLiteral("Фото жоқ");
}
QString MenuTextsKk::notSelling() const {
    return QStringLiteral("Сатылмайды");
}
QString MenuTextsKk::onSale() const {
    return QStringLiteral("Сатылымда");
}
QString MenuTextsKk::statusHidden() const {
    return QStringLiteral("Жасырылған");
}
QString MenuTextsKk::noProduct() const {
    return QStringLiteral("Өнім жоқ");
}
QString MenuTextsKk::outOfSchedule() const {
    return QStringLiteral("Кестеден тыс");
}
QString MenuTextsKk::photoMissing() const {
    return QStringLiteral("Фото жүктелмеген");
}
QString MenuTextsKk::noPhotoHint() const {
    return QStringLiteral("Фото жоқ");
}
QString MenuTextsKk::markNoRecipe() const {
    return QStringLiteral("Техкарта жоқ");
}
QString MenuTextsKk::addonsLike() const {
    return QStringLiteral("қоспаларға ұқсайды");
}
// Asks whether some dishes are really addons. addonsHintDishes and addonsHintOff label the two
// answers, and addonsHintAnswered and addonsHintOffDone confirm what came of them.
QString MenuTextsKk::addonsHintTitle() const {
    return QStringLiteral("Бұлар тағам емес, қоспалар ма?");
}
QString MenuTextsKk::addonsHintDishes() const {
    return QStringLiteral("Бұлар тағамдар");
}
QString MenuTextsKk::addonsHintOff() const {
    return QStringLiteral("Сайт пен қолданбадан алып тастау");
}
// stopManyNote quotes this label as a way to lift a stop, so a new wording has to be carried over
// there.
QString MenuTextsKk::bulkStopOff() const {
    return QStringLiteral("Стоп-тізімнен алу");
}
QString MenuTextsKk::select() const {
    return QStringLiteral("Таңдау");
}
QString MenuTextsKk::selectDone() const {
    return QStringLiteral("Дайын");
}
QString MenuTextsKk::bulkRemove() const {
    return QStringLiteral("Мәзірден алып тастау");
}
QString MenuTextsKk::bulkStop() const {
    return QStringLiteral("Стоп-тізімге");
}
// Repeats the words of the question in priceChangeText, so that the button reads as the answer
// "yes". priceKeepOwn is the answer that leaves the branches' own prices alone.
QString MenuTextsKk::priceEverywhere() const {
    return QStringLiteral("Барлық жерде бірдей ету");
}
QString MenuTextsKk::priceKeepOwn() const {
    return QStringLiteral("Олардың бағасын қалдыру");
}
QString MenuTextsKk::whereToStop() const {
    return QStringLiteral("Қай жерде тоқтату");
}
QString MenuTextsKk::stopSizes() const {
    return QStringLiteral("Қай өлшемдер");
}
QString MenuTextsKk::stopBranches() const {
    return QStringLiteral("Қай филиалдарда");
}
QString MenuTextsKk::putOnStop() const {
    return QStringLiteral("Стоп-тізімге қою");
}
QString MenuTextsKk::reasonOwnWords() const {
    return QStringLiteral("Өз сөзіңізбен себебі");
}
// A sample of a reason in the user's own words, shown to suggest the style. It is not one of the
// reasons that stopReason knows by code.
QString MenuTextsKk::reasonOwnHint() const {
    return QStringLiteral("Қамыр таусылды");
}
QString MenuTextsKk::nothingToCheck() const {
    return QStringLiteral("Тексеретін ештеңе жоқ");
}
QString MenuTextsKk::nothingChecked() const {
    return QStringLiteral("Әзірге тексерілгені жоқ");
}
QString MenuTextsKk::wholeCard() const {
    return QStringLiteral("Бүкіл карта");
}
QString MenuTextsKk::checked() const {
    return QStringLiteral("Тексерілді");
}
QString MenuTextsKk::checkedByChef() const {
    return QStringLiteral("Шеф тексерді");
}
QString MenuTextsKk::whatDecided() const {
    return QStringLiteral("Не шешілді");
}
QString MenuTextsKk::markedChecked() const {
    return QStringLiteral("Белгіленді: тексерілді");
}
QString MenuTextsKk::checkedHistoryNote() const {
    return QStringLiteral("Бұрын не тексерілді және не шешілді");
}
QString MenuTextsKk::schedule() const {
    return QStringLiteral("Кесте");
}
QString MenuTextsKk::setSchedule() const {
    return QStringLiteral("Кесте беру");
}
QString MenuTextsKk::ownSchedule() const {
    return QStringLiteral("Өз кестесі");
}
QString MenuTextsKk::removeSchedule() const {
    return QStringLiteral("Кестені алып тастау");
}
QString MenuTextsKk::removeScheduleQuestion() const {
    return QStringLiteral("Кестені алып тастау керек пе?");
}
QString MenuTextsKk::loadingSchedule() const {
    return QStringLiteral("Кесте жүктелуде");
}
QString MenuTextsKk::availableNow() const {
    return QStringLiteral("Қазір қолжетімді");
}
QString MenuTextsKk::interval() const {
    return QStringLiteral("Аралық");
}
QString MenuTextsKk::removeInterval() const {
    return QStringLiteral("Аралықты алып тастау");
}
QString MenuTextsKk::timeTo() const {
    return QStringLiteral("Аяқталуы");
}
QString MenuTextsKk::throughMidnight() const {
    return QStringLiteral("түн ортасы арқылы");
}
// One of two ways to treat a dish outside its schedule; showGrey labels the other. outHidden and
// outShown describe what each choice leads to.
QString MenuTextsKk::hideOutOfSchedule() const {
    return QStringLiteral("Жасыру");
}
QString MenuTextsKk::whereActs() const {
    return QStringLiteral("Қай жерде әрекет етеді");
}
QString MenuTextsKk::removeShort() const {
    return QStringLiteral("Алып тастау");
}
QString MenuTextsKk::newDishNote() const {
    return QStringLiteral("Атауын енгізіп, өлшем мен баға қосыңыз");
}
QString MenuTextsKk::createDish() const {
    return QStringLiteral("Тағам жасау");
}
QString MenuTextsKk::editMain() const {
    return QStringLiteral("Атауы, санаты және сипаттамасы");
}
QString MenuTextsKk::dishNameRequired() const {
    return QStringLiteral("Тағам атауын енгізіңіз");
}
QString MenuTextsKk::dishNameHelp() const {
    return QStringLiteral("Қонаққа арналған мәзірдегідей, мысалы «Пепперони»");
}
QString MenuTextsKk::descriptionHelp() const {
    return QStringLiteral("Қонақ үшін, бос қалдыруға болады");
}
QString MenuTextsKk::descriptionKk() const {
    return QStringLiteral("Сипаттамасы (қаз.)");
}
QString MenuTextsKk::categoryHelp() const {
    return QStringLiteral("Тағам мәзірдің қай бөлімінде тұрады");
}
QString MenuTextsKk::inMenu() const {
    return QStringLiteral("Мәзірде");
}
QString MenuTextsKk::collapse() const {
    return QStringLiteral("Жию");
}
QString MenuTextsKk::productHidden() const {
    return QStringLiteral("Жасырылған: мәзірде көрсетілмейді");
}
QString MenuTextsKk::removeFromMenu() const {
    return QStringLiteral("Мәзірден алып тастау");
}
QString MenuTextsKk::returnToMenu() const {
    return QStringLiteral("Мәзірге қайтару");
}
// stationMissingText quotes this field label, so the two have to stay the same.
QString MenuTextsKk::whereCooked() const {
    return QStringLiteral("Дайындалатын жері");
}
QString MenuTextsKk::chooseWhereCooked() const {
    return QStringLiteral("Станцияны немесе «Асханасыз: тек жинау» тармағын таңдаңыз");
}
// The choice for dishes that are assembled without a kitchen. chooseWhereCooked and
// stationMissingText both quote it, which makes three places to change.
QString MenuTextsKk::noKitchenShort() const {
    return QStringLiteral("Асханасыз: тек жинау");
}
QString MenuTextsKk::stationMissingTitle() const {
    return QStringLiteral("Тағам қайда дайындалатыны көрсетілмеген");
}
QString MenuTextsKk::sizesAndPrices() const {
    return QStringLiteral("Өлшемдер мен бағалар");
}
QString MenuTextsKk::sizeHint() const {
    return QStringLiteral("Мысалы, 35 см");
}
QString MenuTextsKk::sizeHelp() const {
    return QStringLiteral("Мысалы 35 см немесе 0,5 л. Бос қалдыруға болады");
}
QString MenuTextsKk::sizeKk() const {
    return QStringLiteral("Өлшемі қазақша");
}
QString MenuTextsKk::sizeDetails() const {
    return QStringLiteral("Атауы, жеке бағалары және сатылымы");
}
QString MenuTextsKk::sizeNameHelp() const {
    return QStringLiteral("Позиция кассада және чекте осылай көрінеді");
}
QString MenuTextsKk::nameAtTill() const {
    return QStringLiteral("Кассадағы және чектегі атауы");
}
QString MenuTextsKk::nameAtTillKk() const {
    return QStringLiteral("Қазақша атауы");
}
QString MenuTextsKk::priceHint() const {
    return QStringLiteral("баға");
}
// Heads a choice of three ways to sell a size: cookedShort, boughtShort and bundleShort.
// newSizeKitchenHelp, newSizeBoughtHelp and newSizeBundleHelp explain them in the same order.
QString MenuTextsKk::howSold() const {
    return QStringLiteral("Қалай сатылады");
}
QString MenuTextsKk::cookedShort() const {
    return QStringLiteral("Технологиялық карта бойынша");
}
QString MenuTextsKk::boughtShort() const {
    return QStringLiteral("Сатып алынатын, техкартасыз");
}
QString MenuTextsKk::bundleShort() const {
    return QStringLiteral("Жиынтық");
}
QString MenuTextsKk::byRecipe() const {
    return QStringLiteral("Техкарта бойынша сатылады");
}
QString MenuTextsKk::boughtNoRecipe() const {
    return QStringLiteral("Техкартасыз: сатып алынатын тауар");
}
QString MenuTextsKk::removeSize() const {
    return QStringLiteral("Өлшемді алып тастау");
}
// Speaks of the whole network, since this is not a stop in one branch; removeSize is the short
// form without that reach.
QString MenuTextsKk::removeSizeFromSale() const {
    return QStringLiteral("Өлшемді бүкіл желіде сатылымнан алу");
}
QString MenuTextsKk::noPrice() const {
    return QStringLiteral("Баға берілмеген");
}
// The lower-case form of noPrice, for use inside a line. Both have to be changed if the wording
// changes.
QString MenuTextsKk::noPriceLower() const {
    return QStringLiteral("баға берілмеген");
}
QString MenuTextsKk::costColumn() const {
    return QStringLiteral("Өзіндік құны");
}
QString MenuTextsKk::marginColumn() const {
    return QStringLiteral("Маржасы");
}
QString MenuTextsKk::startSelling() const {
    return QStringLiteral("Сатуды бастау");
}
QString MenuTextsKk::startSellingHint() const {
    return QStringLiteral("Неге, мысалы «Жаңа»");
}
QString MenuTextsKk::stopSellingHint() const {
    return QStringLiteral("Неге, мысалы «Мәзірден алынды»");
}
QString MenuTextsKk::checksTitle() const {
    return QStringLiteral("Тексеріңіз");
}
QString MenuTextsKk::photoFromSite() const {
    return QStringLiteral("Сайттағы, қосымшадағы және кассадағы фото");
}
QString MenuTextsKk::uploadPhoto() const {
    return QStringLiteral("Фото жүктеу");
}
QString MenuTextsKk::replacePhoto() const {
    return QStringLiteral("Фотоны ауыстыру");
}
QString MenuTextsKk::removePhoto() const {
    return QStringLiteral("Фотоны алып тастау");
}
QString MenuTextsKk::photoUploaded() const {
    return QStringLiteral("Фото сақталды");
}
QString MenuTextsKk::photoRemoved() const {
    return QStringLiteral("Фото алып тасталды");
}
QString MenuTextsKk::newMark() const {
    return QStringLiteral("Жаңа");
}
QString MenuTextsKk::newUntil() const {
    return QStringLiteral("Көрсету мерзімі");
}
QString MenuTextsKk::newUntilClear() const {
    return QStringLiteral("Мерзімсіз");
}
QString MenuTextsKk::stopByBranches() const {
    return QStringLiteral("Филиалдар бойынша стоп");
}
QString MenuTextsKk::everywhereLower() const {
    return QStringLiteral("барлық жерде");
}
// Completes reasonOf when no reason is known: Себебі: көрсетілмеген. The lower case fits the place
// after the colon.
QString MenuTextsKk::reasonNotGiven() const {
    return QStringLiteral("көрсетілмеген");
}
QString MenuTextsKk::pricesOfSize() const {
    return QStringLiteral("Өлшем бағалары");
}
QString MenuTextsKk::addPrice() const {
    return QStringLiteral("Баға қосу");
}
QString MenuTextsKk::separatePrice() const {
    return QStringLiteral("Жеке баға");
}
QString MenuTextsKk::forWhom() const {
    return QStringLiteral("Кім үшін");
}
QString MenuTextsKk::whereSold() const {
    return QStringLiteral("Қайда сатылады");
}
// Heads the choice that applies to all channels. priceRules quotes it when it says that a price
// for one channel wins over it; everywhereLower is the form for use within a sentence.
QString MenuTextsKk::everywhere() const {
    return QStringLiteral("Барлық жерде");
}
QString MenuTextsKk::priceChannelChoice() const {
    return QStringLiteral("Бір сату арнасы немесе бәрі бірден");
}
// Widens the choice on purpose: the price may be set for a city or branch other than the one
// selected above. Without this hint the user could take the selection above for a limit.
QString MenuTextsKk::priceScopeChoice() const {
    return QStringLiteral("Желінің кез келген қаласы немесе филиалы, тек жоғарыда таңдалғаны емес");
}
QString MenuTextsKk::priceAggregatorChoice() const {
    return QStringLiteral("Wolt, Glovo немесе басқа агрегатор үшін жеке баға");
}
QString MenuTextsKk::allAggregators() const {
    return QStringLiteral("Барлық агрегатор: жалпы баға");
}
QString MenuTextsKk::allCityBranches() const {
    return QStringLiteral("Қаланың барлық филиалы");
}
QString MenuTextsKk::otherCity() const {
    return QStringLiteral("Басқа қала");
}
QString MenuTextsKk::otherBranch() const {
    return QStringLiteral("Басқа филиал");
}
QString MenuTextsKk::cityOfBranch() const {
    return QStringLiteral("Филиал қаласы");
}
QString MenuTextsKk::fromDateTime() const {
    return QStringLiteral("Филиалдың күні мен уақытынан бастап");
}
// pastMoment quotes this word as the way out when the chosen time has passed, so the two have to
// match.
QString MenuTextsKk::rightAway() const {
    return QStringLiteral("Бірден");
}
QString MenuTextsKk::priceReasonHint() const {
    return QStringLiteral("Жаңа прайс");
}
QString MenuTextsKk::backToCommonPrice() const {
    return QStringLiteral("Жалпы бағаны қайтару");
}
// Confirms the outcome of backToCommonPrice. It speaks of an aggregator price, the one kind for
// which these texts offer a way back.
QString MenuTextsKk::commonPriceBack() const {
    return QStringLiteral("Агрегатор бағасы енді әрекет етпейді");
}
QString MenuTextsKk::guestPaysFailed() const {
    return QStringLiteral("Бағаларды білу мүмкін болмады");
}
QString MenuTextsKk::notShownAt() const {
    return QStringLiteral("Жасырылған");
}
QString MenuTextsKk::aggregatorsTitle() const {
    return QStringLiteral("Агрегаторларда көрсету");
}
QString MenuTextsKk::aggregatorsLevel() const {
    return QStringLiteral("Деңгей");
}
QString MenuTextsKk::aggregatorsLevelHelp() const {
    return QStringLiteral("Бүкіл желі, қала немесе бір филиал");
}
// The state when no level has set anything: the dish is shown. Hiding therefore takes a deliberate
// setting, and resetToAbove labels the way to drop it.
QString MenuTextsKk::shownByDefault() const {
    return QStringLiteral("Әдепкі бойынша: көрсетіледі");
}
QString MenuTextsKk::setHere() const {
    return QStringLiteral("Осы деңгейде берілген");
}
QString MenuTextsKk::resetToAbove() const {
    return QStringLiteral("Жоғарғы деңгейдегідей");
}
QString MenuTextsKk::createCategory() const {
    return QStringLiteral("Санат жасау");
}
QString MenuTextsKk::categoryNameRequired() const {
    return QStringLiteral("Санат атауын енгізіңіз");
}
QString MenuTextsKk::categoryHint() const {
    return QStringLiteral("Сусындар");
}
QString MenuTextsKk::hiddenInMenu() const {
    return QStringLiteral("Жасырылған: мәзірде көрсетілмейді");
}
QString MenuTextsKk::sortOrder() const {
    return QStringLiteral("Рет");
}
QString MenuTextsKk::categoryOrder() const {
    return QStringLiteral("Санаттар реті");
}
QString MenuTextsKk::dishOrder() const {
    return QStringLiteral("Тағамдар реті");
}
QString MenuTextsKk::newCardNote() const {
    return QStringLiteral("Атауын енгізіңіз");
}
QString MenuTextsKk::categoryStopHeader() const {
    return QStringLiteral("Санат бойынша стоп-тізім");
}
QString MenuTextsKk::categoryStopAll() const {
    return QStringLiteral("Бүкіл санатты стоп-тізімге қою");
}
QString MenuTextsKk::categoryLift() const {
    return QStringLiteral("Бүкіл санатты стоп-тізімнен алу");
}
QString MenuTextsKk::newAddonGroup() const {
    return QStringLiteral("Жаңа қоспалар тобы");
}
QString MenuTextsKk::createGroup() const {
    return QStringLiteral("Топ жасау");
}
QString MenuTextsKk::addonGroupWord() const {
    return QStringLiteral("Қоспалар тобы");
}
QString MenuTextsKk::groupNameLabel() const {
    return QStringLiteral("Атауы, оны қонақ көреді");
}
QString MenuTextsKk::groupNameHelp() const {
    return QStringLiteral("Тағам карточкасындағы қоспалардың үстіндегі тақырып");
}
QString MenuTextsKk::groupNameRequired() const {
    return QStringLiteral("Топ атауын енгізіңіз");
}
QString MenuTextsKk::defaultGroupName() const {
    return QStringLiteral("Қосымша");
}
// groupRuleInvalid quotes this label and groupMax, this one with a case ending attached, so a
// change here also affects that ending.
QString MenuTextsKk::groupMin() const {
    return QStringLiteral("Ең азы");
}
QString MenuTextsKk::groupMax() const {
    return QStringLiteral("Ең көбі");
}
QString MenuTextsKk::requiredOne() const {
    return QStringLiteral("Міндетті түрде біреуін таңдау");
}
// Begins with "otherwise" and so makes sense just after requiredOne, as the description of what
// holds when that choice is off.
QString MenuTextsKk::optionalSeveral() const {
    return QStringLiteral("Әйтпесе: міндетті емес, бірнешеуі болады");
}
QString MenuTextsKk::groupEmpty() const {
    return QStringLiteral("Топта әзірге қоспа жоқ");
}
QString MenuTextsKk::removeGroup() const {
    return QStringLiteral("Топты алып тастау");
}
QString MenuTextsKk::noDishGroups() const {
    return QStringLiteral("Тағамның қоспалары жоқ");
}
QString MenuTextsKk::openGroupCard() const {
    return QStringLiteral("Топты ашу");
}
QString MenuTextsKk::detachGroup() const {
    return QStringLiteral("Ажырату");
}
QString MenuTextsKk::addAddon() const {
    return QStringLiteral("Қоспа қосу");
}
QString MenuTextsKk::newAddonTitle() const {
    return QStringLiteral("Жаңа қоспа");
}
QString MenuTextsKk::createAddon() const {
    return QStringLiteral("Қоспа жасау");
}
QString MenuTextsKk::addon() const {
    return QStringLiteral("Қоспа");
}
QString MenuTextsKk::addonNameHelp() const {
    return QStringLiteral("Қонақ көретіндей, мысалы «Халапеньо бұрышы»");
}
QString MenuTextsKk::addonNameRequired() const {
    return QStringLiteral("Қоспа атауын енгізіңіз");
}
QString MenuTextsKk::nameKk() const {
    return QStringLiteral("Атауы (қаз.)");
}
QString MenuTextsKk::priceTenge() const {
    return QStringLiteral("Бағасы, ₸");
}
QString MenuTextsKk::removeAddon() const {
    return QStringLiteral("Қоспаны алып тастау");
}
QString MenuTextsKk::addonDishes() const {
    return QStringLiteral("Қай тағамдарға");
}
QString MenuTextsKk::findDish() const {
    return QStringLiteral("Тағамды табу");
}
QString MenuTextsKk::markStop() const {
    return QStringLiteral("Стопқа");
}
QString MenuTextsKk::addonTakes() const {
    return QStringLiteral("Не есептен шығарылады");
}
QString MenuTextsKk::product() const {
    return QStringLiteral("Шикізат пен ЖФ");
}
QString MenuTextsKk::removeFromComposition() const {
    return QStringLiteral("Жолды алып тастау");
}
// A general phrase that stands in when a position's own name is not at hand.
QString MenuTextsKk::unknownItem() const {
    return QStringLiteral("Номенклатура позициясы");
}
QString MenuTextsKk::compositionTitle() const {
    return QStringLiteral("Құрамы");
}
QString MenuTextsKk::addSlot() const {
    return QStringLiteral("Ұяшық қосу");
}
QString MenuTextsKk::removeSlot() const {
    return QStringLiteral("Ұяшықты алып тастау");
}
QString MenuTextsKk::slotName() const {
    return QStringLiteral("Ұяшық");
}
QString MenuTextsKk::slotNameHint() const {
    return QStringLiteral("Мысалы «Таңдаулы пицца»");
}
QString MenuTextsKk::slotQty() const {
    return QStringLiteral("Қанша");
}
QString MenuTextsKk::addOption() const {
    return QStringLiteral("Ұяшыққа тағам қосу");
}
QString MenuTextsKk::extraCharge() const {
    return QStringLiteral("Қосымша төлем");
}
QString MenuTextsKk::saveComposition() const {
    return QStringLiteral("Құрамын сақтау");
}
QString MenuTextsKk::compositionSaved() const {
    return QStringLiteral("Құрамы сақталды");
}
QString MenuTextsKk::packagingTitle() const {
    return QStringLiteral("Тапсырыс түрі бойынша қаптама");
}
QString MenuTextsKk::packagingNone() const {
    return QStringLiteral("Қаптама берілмеген");
}
QString MenuTextsKk::packagingItem() const {
    return QStringLiteral("Қаптама");
}
QString MenuTextsKk::addPackaging() const {
    return QStringLiteral("Қаптама қосу");
}
QString MenuTextsKk::savePackaging() const {
    return QStringLiteral("Қаптаманы сақтау");
}
QString MenuTextsKk::packagingSaved() const {
    return QStringLiteral("Қаптама сақталды");
}
QString MenuTextsKk::qtyLabel() const {
    return QStringLiteral("Саны");
}
QString MenuTextsKk::piecesQty() const {
    return QStringLiteral("Саны, дана");
}
QString MenuTextsKk::net() const {
    return QStringLiteral("Таза салмақ");
}
QString MenuTextsKk::gross() const {
    return QStringLiteral("Жалпы салмақ");
}
QString MenuTextsKk::recipe() const {
    return QStringLiteral("Технологиялық карта");
}
QString MenuTextsKk::noChangesYet() const {
    return QStringLiteral("Әзірге өзгеріс жоқ");
}
QString MenuTextsKk::showChanges() const {
    return QStringLiteral("Өзгерістерді көрсету");
}
QString MenuTextsKk::hideChanges() const {
    return QStringLiteral("Өзгерістерді жасыру");
}
QString MenuTextsKk::changesCancelledReason() const {
    return QStringLiteral("Өзгерістерден бас тартылды");
}
QString MenuTextsKk::discardDraft() const {
    return QStringLiteral("Жобаны тастау");
}
QString MenuTextsKk::draftSubmitted() const {
    return QStringLiteral("Жоба бекітуге жіберілді");
}
QString MenuTextsKk::pickDay() const {
    return QStringLiteral("Күнді таңдау");
}
// Offers to open sales together with the approval. startSellingTooNote adds that the reason given
// for the approval is then used for the sale as well.
QString MenuTextsKk::startSellingToo() const {
    return QStringLiteral("Сатуды бірден бастау");
}
QString MenuTextsKk::versionApproved() const {
    return QStringLiteral("Нұсқа бекітілді");
}
QString MenuTextsKk::totalPerPortion() const {
    return QStringLiteral("Бір порцияға барлығы");
}
QString MenuTextsKk::output() const {
    return QStringLiteral("Шығымы");
}
QString MenuTextsKk::packagingCost() const {
    return QStringLiteral("Қаптама және шығын материалдары");
}
QString MenuTextsKk::products() const {
    return QStringLiteral("Өнімдер");
}
QString MenuTextsKk::createAndUse() const {
    return QStringLiteral("Жасап, қою");
}
QString MenuTextsKk::itemNameHelp() const {
    return QStringLiteral("Жеткізушінің жүкқұжатындағыдай, мысалы «Кептірілген райхан»");
}
QString MenuTextsKk::itemNameRequired() const {
    return QStringLiteral("Позиция атауын енгізіңіз");
}
QString MenuTextsKk::itemGroupHelp() const {
    return QStringLiteral("Қойма тізімдеріндегі рет үшін");
}
QString MenuTextsKk::itemPackage() const {
    return QStringLiteral("Жеткізуші өлшемі");
}
QString MenuTextsKk::noPackage() const {
    return QStringLiteral("Өлшемсіз");
}
QString MenuTextsKk::newItemTitle() const {
    return QStringLiteral("Жаңа шикізат");
}
QString MenuTextsKk::kind() const {
    return QStringLiteral("Түрі");
}
QString MenuTextsKk::baseUnit() const {
    return QStringLiteral("Есеп бірлігі");
}
QString MenuTextsKk::tabNeed() const {
    return QStringLiteral("Қажеттілік");
}
QString MenuTextsKk::tabSupplierOrders() const {
    return QStringLiteral("Жеткізушілерге тапсырыстар");
}
QString MenuTextsKk::kitchenRequest() const {
    return QStringLiteral("Асхана өтінімі");
}
QString MenuTextsKk::requested() const {
    return QStringLiteral("Сұралды");
}
QString MenuTextsKk::dailyUse() const {
    return QStringLiteral("Күнделікті шығыс");
}
QString MenuTextsKk::noSupplierChosen() const {
    return QStringLiteral("Жеткізуші таңдалмаған");
}
// metricLines, metricOnWay, metricChoose and metricNone are captions without a number. They start
// in lower case because they are read after a figure, as in 12 асхана өтінімдеріндегі жол.
QString MenuTextsKk::metricLines() const {
    return QStringLiteral("асхана өтінімдеріндегі жол");
}
QString MenuTextsKk::metricOnWay() const {
    return QStringLiteral("позиция жолда");
}
QString MenuTextsKk::metricChoose() const {
    return QStringLiteral("жеткізушіні таңдау керек");
}
QString MenuTextsKk::metricNone() const {
    return QStringLiteral("жеткізушісіз");
}
QString MenuTextsKk::awaitedTitle() const {
    return QStringLiteral("Тапсырыстар бойынша күтілуде");
}
QString MenuTextsKk::noOpenOrders() const {
    return QStringLiteral("Ашық тапсырыс жоқ");
}
QString MenuTextsKk::noRequests() const {
    return QStringLiteral("Асхана өтінімі жоқ");
}
QString MenuTextsKk::colStock() const {
    return QStringLiteral("Қалдық");
}
QString MenuTextsKk::onTheWay() const {
    return QStringLiteral("Жолда");
}
QString MenuTextsKk::chooseSupplier() const {
    return QStringLiteral("Жеткізушіні таңдаңыз");
}
QString MenuTextsKk::noOrders() const {
    return QStringLiteral("Жеткізушілерге әзірге тапсырыс жоқ");
}
QString MenuTextsKk::awaited() const {
    return QStringLiteral("Күтеміз");
}
QString MenuTextsKk::item() const {
    return QStringLiteral("Атауы");
}
QString MenuTextsKk::ordered() const {
    return QStringLiteral("Тапсырыс");
}
QString MenuTextsKk::orderApproved() const {
    return QStringLiteral("Тапсырыс бекітілді");
}
QString MenuTextsKk::markSent() const {
    return QStringLiteral("Жіберілді деп белгілеу");
}
QString MenuTextsKk::howSent() const {
    return QStringLiteral("Тапсырыс жеткізушіге қалай жіберілді");
}
// Words the user's mark, not a sending done by the program, in keeping with whatsappNote.
// markedConfirmed does the same for the supplier's answer.
QString MenuTextsKk::markedSent() const {
    return QStringLiteral("Белгіленді: тапсырыс жіберілді");
}
QString MenuTextsKk::supplierConfirmed() const {
    return QStringLiteral("Жеткізуші растады");
}
QString MenuTextsKk::markedConfirmed() const {
    return QStringLiteral("Белгіленді: жеткізуші растады");
}
QString MenuTextsKk::messageTitle() const {
    return QStringLiteral("Жеткізушіге арналған мәтін");
}
QString MenuTextsKk::whatsappLink() const {
    return QStringLiteral("WhatsApp сілтемесі");
}
QString MenuTextsKk::cancelOrder() const {
    return QStringLiteral("Тапсырыстан бас тарту");
}
QString MenuTextsKk::orderCancelled() const {
    return QStringLiteral("Тапсырыстан бас тартылды");
}
// Ends an order that came in part, while cancelOrder calls the order off. closeShortNote explains
// that the rest is then no longer awaited.
QString MenuTextsKk::closeShort() const {
    return QStringLiteral("Толық жеткізілмей жабу");
}
QString MenuTextsKk::closedShort() const {
    return QStringLiteral("Тапсырыс толық жеткізілмей жабылды");
}
QString MenuTextsKk::orderReceipts() const {
    return QStringLiteral("Тапсырыс бойынша қабылдаулар");
}
QString MenuTextsKk::receiveDelivery() const {
    return QStringLiteral("Жеткізілімді қабылдау");
}
// For a receipt that has been started, while receiveDelivery begins a new one. Choosing the right
// label keeps the user from starting a second receipt for the same delivery.
QString MenuTextsKk::continueReceipt() const {
    return QStringLiteral("Қабылдауды жалғастыру");
}
// The same word priceChange uses for an absent new price, but from its own literal.
QString MenuTextsKk::noPriceShort() const {
    return QStringLiteral("бағасыз");
}
QString MenuTextsKk::package() const {
    return QStringLiteral("Қаптама");
}
QString MenuTextsKk::colReceived() const {
    return QStringLiteral("Қабылданды");
}
QString MenuTextsKk::colChange() const {
    return QStringLiteral("Өзгеріс");
}
QString MenuTextsKk::history() const {
    return QStringLiteral("Оқиғалар тарихы");
}
QString MenuTextsKk::createSupplier() const {
    return QStringLiteral("Жеткізуші жасау");
}
QString MenuTextsKk::contactName() const {
    return QStringLiteral("Байланыс тұлғасы");
}
// The sample format appears again in whatsappHelp, missingPhone and missingWhatsapp. If another
// format is accepted, all four texts have to change.
QString MenuTextsKk::phoneHelp() const {
    return QStringLiteral("+7 701 123 45 67 пішімінде");
}
QString MenuTextsKk::supplierWhatsapp() const {
    return QStringLiteral("WhatsApp");
}
QString MenuTextsKk::whatsappHelp() const {
    return QStringLiteral("Тапсырыс мәтіні осында жіберіледі. +7 701 123 45 67 пішімінде");
}
QString MenuTextsKk::leadTimeDays() const {
    return QStringLiteral("Жеткізу мерзімі, күн");
}
QString MenuTextsKk::minOrderAmount() const {
    return QStringLiteral("Ең аз тапсырыс, ₸");
}
QString MenuTextsKk::missingSupplierName() const {
    return QStringLiteral("Жеткізуші атауын жазыңыз");
}
QString MenuTextsKk::missingPhone() const {
    return QStringLiteral("Телефон +7 701 123 45 67 пішімінде");
}
QString MenuTextsKk::missingWhatsapp() const {
    return QStringLiteral("WhatsApp +7 701 123 45 67 пішімінде");
}
QString MenuTextsKk::supplierCreated() const {
    return QStringLiteral("Жеткізуші жасалды");
}
QString MenuTextsKk::supplierName() const {
    return QStringLiteral("Жеткізуші атауы");
}
QString MenuTextsKk::phone() const {
    return QStringLiteral("Телефон");
}
QString MenuTextsKk::itemColumn() const {
    return QStringLiteral("Позиция");
}
QString MenuTextsKk::missingReason() const {
    return QStringLiteral("Себебін жазыңыз");
}
QString MenuTextsKk::stockItem() const {
    return QStringLiteral("Қойма позициясы");
}
QString MenuTextsKk::receiptHead() const {
    return QStringLiteral("Жеткізілімді қабылдау");
}
QString MenuTextsKk::loadingReceipt() const {
    return QStringLiteral("Қабылдау жүктелуде");
}
QString MenuTextsKk::readyReason() const {
    return QStringLiteral("Растау себебі");
}
QString MenuTextsKk::acceptedAt() const {
    return QStringLiteral("Қабылданған уақыты");
}
QString MenuTextsKk::postedAt() const {
    return QStringLiteral("Өткізілген уақыты");
}
QString MenuTextsKk::cancelReason() const {
    return QStringLiteral("Бас тарту себебі");
}
QString MenuTextsKk::brought() const {
    return QStringLiteral("Әкелінді");
}
QString MenuTextsKk::difference() const {
    return QStringLiteral("Айырмашылық");
}
QString MenuTextsKk::rejected() const {
    return QStringLiteral("Ақау");
}
QString MenuTextsKk::expiry() const {
    return QStringLiteral("Жарамдылық мерзімі");
}
// A shorter form of needExpiry that leaves out what the term refers to, so it is clear just beside
// the goods or the date field.
QString MenuTextsKk::needExpiryShort() const {
    return QStringLiteral("мерзім керек");
}
QString MenuTextsKk::receivedLabel() const {
    return QStringLiteral("Әкелініп, қабылданды");
}
QString MenuTextsKk::rejectWhat() const {
    return QStringLiteral("Ақаумен не істеу керек");
}
QString MenuTextsKk::pickExpiryDate() const {
    return QStringLiteral("Жарамдылық мерзімінің күнін таңдаңыз");
}
// sendToCheck, readyToPost and stepBack label the moves between the states in receiptStatus. The
// first two lead forward, from draft to checking and on to ready; the third goes back one state.
QString MenuTextsKk::sendToCheck() const {
    return QStringLiteral("Тексеруге жіберу");
}
QString MenuTextsKk::readyToPost() const {
    return QStringLiteral("Өткізуге дайын");
}
QString MenuTextsKk::stepBack() const {
    return QStringLiteral("Бір қадам артқа қайтару");
}
QString MenuTextsKk::receiptPosted() const {
    return QStringLiteral("Қабылдау өткізілді");
}
QString MenuTextsKk::stockIncome() const {
    return QStringLiteral("Қоймадағы кіріс");
}
QString MenuTextsKk::cancelReceipt() const {
    return QStringLiteral("Қабылдаудан бас тарту");
}
QString MenuTextsKk::cancelAction() const {
    return QStringLiteral("Бас тарту");
}
// Both bounds matter: the number has to be whole and start from 1, so 0 and 1.5 are refused. A
// slot with nothing in it would not be part of the bundle.
QString MenuTextsKk::slotQtyNeeded() const {
    return QStringLiteral("Әр слотта санын көрсетіңіз: 1-ден бастап бүтін сан");
}
QString MenuTextsKk::addonReplacesRequired() const {
    return QStringLiteral("Қоспа техкартада нені алмастыратынын таңдаңыз");
}
QString MenuTextsKk::bulkHide() const {
    return QStringLiteral("Алып тастау");
}
QString MenuTextsKk::bulkStopOn() const {
    return QStringLiteral("Стоп-тізімге қою");
}
// Word for word the same as chooseSupplier, from a separate literal, so both have to be changed
// together.
QString MenuTextsKk::chooseSupplierHint() const {
    return QStringLiteral("Жеткізушіні таңдаңыз");
}
QString MenuTextsKk::openMadeOrder() const {
    return QStringLiteral("Тапсырысты ашу");
}
QString MenuTextsKk::colBranch() const {
    return QStringLiteral("Филиал");
}
QString MenuTextsKk::colOnWay() const {
    return QStringLiteral("Жолда");
}
QString MenuTextsKk::orderColumn() const {
    return QStringLiteral("Тапсырыс");
}
QString MenuTextsKk::supplierLabel() const {
    return QStringLiteral("Жеткізуші");
}
QString MenuTextsKk::warehouseLabel() const {
    return QStringLiteral("Қойма");
}
QString MenuTextsKk::statusColumn() const {
    return QStringLiteral("Мәртебе");
}
QString MenuTextsKk::sumColumn() const {
    return QStringLiteral("Сома");
}
// Says "no price" as a statement of its own, while noPriceShort is an adjective-like form meaning
// "without a price". They are not interchangeable inside a sentence.
QString MenuTextsKk::withoutPrice() const {
    return QStringLiteral("баға жоқ");
}
QString MenuTextsKk::packageColumn() const {
    return QStringLiteral("Қаптама");
}
QString MenuTextsKk::receivedColumn() const {
    return QStringLiteral("Қабылданды");
}
QString MenuTextsKk::priceColumn() const {
    return QStringLiteral("Баға");
}
QString MenuTextsKk::copyText() const {
    return QStringLiteral("Көшіру");
}
QString MenuTextsKk::historyTitle() const {
    return QStringLiteral("Тарих");
}
QString MenuTextsKk::changeEvent() const {
    return QStringLiteral("Өзгеріс");
}
QString MenuTextsKk::noPurchaseOrders() const {
    return QStringLiteral("Әзірге тапсырыс жоқ");
}
// With the receipts unknown, the text holds back both receiving and cancelling until a refresh.
// Otherwise the user could cancel an order that already has goods received, or start a second
// receipt. reloadOrder labels the refresh.
QString MenuTextsKk::receiptsNotLoaded() const {
    return QStringLiteral("Тапсырыс бойынша қабылдаулар жүктелмеді: қабылдау мен бас тартуды жаңартқаннан кейін таңдауға болады");
}
// Reports a failed load, which must not be taken for an empty list; noOpenOrders is the text for
// there being no open orders.
QString MenuTextsKk::awaitedNotLoaded() const {
    return QStringLiteral("Жолдағы тапсырыстар жүктелмеді");
}
QString MenuTextsKk::reloadOrder() const {
    return QStringLiteral("Жаңарту");
}
