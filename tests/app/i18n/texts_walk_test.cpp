// One walk over every fixed text of the catalogue root and of each group it hands out, and over
// the code maps and text lists of the groups that list them: a text is never empty, its Kazakh form is its
// own, no typing fault slipped in, and a map has the same codes in the same order in both languages.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"

#include <QSet>
#include <QTest>

#include <initializer_list>
#include <optional>
#include <tuple>
#include <vector>

namespace {
// The staff group's choice maps are its own business; the walk reads them through a subclass.
template <class Texts> struct StaffMaps : Texts {
// The using-declaration makes a protected member of Texts public here, because a struct's members
// are public by default. It works for protected members only: naming a private one would not
// compile. The list hands over pairs, and the choice half is dropped since only the map is needed.
#define STAFF_MAP_USE(choice, map) using Texts::map;
    STAFF_TEXTS_MAPS(STAFF_MAP_USE)
#undef STAFF_MAP_USE
};

// The sites and WhatsApp groups keep their code maps to themselves too.
template <class Texts> struct SitesMaps : Texts {
#define SITES_MAP_USE(choice, map) using Texts::map;
    SITES_TEXTS_MAPS(SITES_MAP_USE)
#undef SITES_MAP_USE
};
// Each group has a template of its own because its list macro names the members to expose, and a
// using-declaration for a member the base class lacks does not compile.
template <class Texts> struct WhatsappMaps : Texts {
#define WHATSAPP_MAP_USE(choice, map) using Texts::map;
    WHATSAPP_TEXTS_MAPS(WHATSAPP_MAP_USE)
#undef WHATSAPP_MAP_USE
};

// One text in both languages. Group and name joined by a dot make the key that the exception
// tables below are searched by, so renaming a getter or a text changes its key and its entry there
// must follow.
struct FixedText {
    QString group;
    QString name;
    QString ru;
    QString kk;
};

// One code map in both languages. The pointers own nothing: they refer to maps held by the
// catalogue or by the static objects in allCodeMaps, which must live as long as the entry is used.
struct CodeMap {
    QString group;
    QString name;
    const TextMap* ru;
    const TextMap* kk;
};

// Gathers the maps by expanding each group's list macro with a macro that pushes one entry, so a
// map added to a group's list is walked with no change here. The addresses are used after the
// function returns, so the getters have to return references to lasting maps, not temporaries.
std::vector<CodeMap> allCodeMaps() {
    std::vector<CodeMap> out;
    const Strings& ru = stringsFor(u"ru"_qs);
    const Strings& kk = stringsFor(u"kk"_qs);
// The names are the identifiers themselves, turned into strings. GROUP_MAP(accountant, kinds)
// gives the group "accountant" and the name "kinds", and with the code REVERSAL the walk arrives
// at the key "accountant.kinds.REVERSAL".
#define GROUP_MAP(getter, name)                                                                              \
    out.push_back({QStringLiteral(#getter), QStringLiteral(#name), &ru.getter().name(), &kk.getter().name()});
// A group's list passes on only the map's name, so these wrappers fix the getter. Macros are
// expanded where they are used, which is why GROUP_MAP has to stay defined until the last list
// that goes through it has been expanded.
#define CASH_DESK_MAP(name) GROUP_MAP(cashDesk, name)
#define EMPLOYEE_DEBT_MAP(name) GROUP_MAP(employeeDebts, name)
#define ACCOUNTANT_MAP(name) GROUP_MAP(accountant, name)
#define FINANCE_MAP(name) GROUP_MAP(finance, name)
    CASH_DESK_TEXTS_MAPS(CASH_DESK_MAP)
    EMPLOYEE_DEBT_TEXTS_MAPS(EMPLOYEE_DEBT_MAP)
    ACCOUNTANT_TEXTS_MAPS(ACCOUNTANT_MAP)
    FINANCE_TEXTS_MAPS(FINANCE_MAP)
#undef FINANCE_MAP
#define CONTROL_MAP(lookup, table)                                                                           \
    out.push_back({u"control"_qs, QStringLiteral(#lookup), &ru.control().table(), &kk.control().table()});
    CONTROL_TEXTS_MAPS(CONTROL_MAP)
#undef CONTROL_MAP
#undef ACCOUNTANT_MAP
    static const StaffMaps<StaffTexts> staffRu;
    // Static, like the Russian object above, because the returned entries point into its maps; an
    // ordinary local would be destroyed on return and leave them dangling. The objects are built
    // here since the maps can be reached only through the subclass.
    static const StaffMaps<StaffTextsKk> staffKk;
// The address comes from the map but the name from the choice, so keys and failure messages carry
// the name of the lookup and not that of the table behind it.
#define STAFF_MAP(choice, map)                                                                               \
    out.push_back({u"staff"_qs, QStringLiteral(#choice), &staffRu.map(), &staffKk.map()});
    STAFF_TEXTS_MAPS(STAFF_MAP)
#undef STAFF_MAP
    static const SitesMaps<SitesTexts> sitesRu;
    static const SitesMaps<SitesTextsKk> sitesKk;
#define SITES_MAP(choice, map)                                                                               \
    out.push_back({u"sites"_qs, QStringLiteral(#choice), &sitesRu.map(), &sitesKk.map()});
    SITES_TEXTS_MAPS(SITES_MAP)
#undef SITES_MAP
    static const WhatsappMaps<WhatsappTexts> whatsappRu;
    static const WhatsappMaps<WhatsappTextsKk> whatsappKk;
#define WHATSAPP_MAP(choice, map)                                                                            \
    out.push_back({u"whatsapp"_qs, QStringLiteral(#choice), &whatsappRu.map(), &whatsappKk.map()});
    WHATSAPP_TEXTS_MAPS(WHATSAPP_MAP)
#undef WHATSAPP_MAP
#undef EMPLOYEE_DEBT_MAP
#undef CASH_DESK_MAP
#undef GROUP_MAP
    return out;
}

// Maps from a code to a title and its description.
struct PairMap {
    // As with CodeMap, the pointers own nothing and the maps must outlive the entry. The walk
    // splits each code of such a map into two fixed texts, one for the title and one for the
    // description.
    QString group;
    QString name;
    const TextPairMap* ru;
    const TextPairMap* kk;
};

std::vector<PairMap> allPairMaps() {
    std::vector<PairMap> out;
    const Strings& ru = stringsFor(u"ru"_qs);
    const Strings& kk = stringsFor(u"kk"_qs);
#define FINANCE_PAIR_MAP(name)                                                                               \
    out.push_back({u"finance"_qs, QStringLiteral(#name), &ru.finance().name(), &kk.finance().name()});
    FINANCE_TEXTS_PAIR_MAPS(FINANCE_PAIR_MAP)
#undef FINANCE_PAIR_MAP
    return out;
}

// A list has no codes, so its texts are known by position, and ru and kk must match item by item.
// The lists are held by value because some are put together here from calls and have no lasting
// object to point to.
struct TextList {
    QString group;
    QString name;
    QStringList ru;
    QStringList kk;
};

// Gathers lists from three sources: list macros, getters named by hand, and calls repeated over
// months, goals or modes whose results are collected into one list. A list outside the macros is
// walked only if it is added here.
std::vector<TextList> allTextLists() {
    std::vector<TextList> out;
    const Strings& ru = stringsFor(u"ru"_qs);
    const Strings& kk = stringsFor(u"kk"_qs);
    out.push_back({u"accountant"_qs, u"weekdays"_qs, ru.accountant().weekdays(), kk.accountant().weekdays()});
#define FINANCE_LIST(name)                                                                                   \
    out.push_back({u"finance"_qs, QStringLiteral(#name), ru.finance().name(), kk.finance().name()});
    FINANCE_TEXTS_LISTS(FINANCE_LIST)
#undef FINANCE_LIST
    out.push_back({u"staff"_qs, u"nextCard"_qs, ru.staff().nextCard(), kk.staff().nextCard()});
    out.push_back({u"staff"_qs, u"nextInvite"_qs, ru.staff().nextInvite(), kk.staff().nextInvite()});
    out.push_back({u"staff"_qs, u"dataPolicyItems"_qs, ru.staff().dataPolicyItems(), kk.staff().dataPolicyItems()});
    // The mapping table's last caption stands over its action column and is empty on purpose.
    QStringList headRu = ru.sites().mappingHead();
    // Both heads are copies, so dropping the caption leaves the catalogue as it was. One caption
    // goes from each language, so a difference in length between the two still shows in the size
    // check. The head must not be empty, as removeLast needs an item to remove.
    QStringList headKk = kk.sites().mappingHead();
    headRu.removeLast();
    headKk.removeLast();
    out.push_back({u"sites"_qs, u"mappingHead"_qs, headRu, headKk});
    TextList monthNames{u"bonus"_qs, u"monthName"_qs, {}, {}};
    TextList monthTitles{u"bonus"_qs, u"monthTitle"_qs, {}, {}};
    // Months count from 1 and so do the item numbers in the keys, so the number in a failure
    // message is the month itself: "bonus.monthName.3" comes from monthName(3).
    for (int month = 1; month <= 12; ++month) {
        monthNames.ru.append(ru.bonus().monthName(month));
        monthNames.kk.append(kk.bonus().monthName(month));
        // Both languages get the same year and month, so a title that comes out equal in both has
        // no Kazakh wording of its own.
        monthTitles.ru.append(ru.bonus().monthTitle(2025, month));
        monthTitles.kk.append(kk.bonus().monthTitle(2025, month));
    }
    out.push_back(monthNames);
    out.push_back(monthTitles);
#define REPORTS_LIST(name)                                                                                   \
    out.push_back({u"reports"_qs, QStringLiteral(#name), ru.reports().name(), kk.reports().name()});
    REPORTS_TEXTS_LISTS(REPORTS_LIST)
#undef REPORTS_LIST
    TextList monthShort{u"reports"_qs, u"monthShort"_qs, {}, {}};
    for (int month = 1; month <= 12; ++month) {
        monthShort.ru.append(ru.reports().monthShort(month));
        monthShort.kk.append(kk.reports().monthShort(month));
    }
    out.push_back(monthShort);
    // The goals' examples: only the goals that have one.
    TextList goalExamples{u"reports"_qs, u"goalExample"_qs, {}, {}};
    // The keys name the goals but the walk numbers the texts, so this order is what decodes a
    // failure: "reports.goalExample.4" is the example of abcAPct.
    for (const QString& key :
         {u"foodCostTargetMinPct"_qs, u"foodCostTargetMaxPct"_qs, u"laborTargetMinPct"_qs, u"abcAPct"_qs,
          u"abcBPct"_qs, u"hintMinEffect"_qs, u"repeatDays"_qs, u"xyzXPct"_qs, u"xyzYPct"_qs}) {
        // A goal without an example gives an empty text here and is not skipped. Both lists so
        // keep their nine places, and the walk reports the missing example as "empty".
        goalExamples.ru.append(ru.reports().goalExample(key).value_or(QString()));
        goalExamples.kk.append(kk.reports().goalExample(key).value_or(QString()));
    }
    out.push_back(goalExamples);
    // Each mode makes an entry of its own with the mode in its name, so the second line for MIXED
    // is walked as "settings.kitchenModeHow.MIXED.2".
    for (const QString& mode : {u"PRINT_ONLY"_qs, u"MIXED"_qs, u"KDS"_qs})
        out.push_back({u"settings"_qs, u"kitchenModeHow."_qs + mode, ru.settings().kitchenModeHow(mode),
                       kk.settings().kitchenModeHow(mode)});
    return out;
}

// A choice by code: the texts of its listed codes and of a code it does not list, in both languages.
struct CodeChoice {
    // The lists codes, ru and kk run in parallel: index i is the same code in all three. The walk
    // reads them by that index without a check, so they must have equal lengths, which codeChoice
    // ensures by adding one text to each language per code.
    QString group;
    QString name;
    QStringList codes;
    QStringList ru;
    QStringList kk;
    // What the choice gives for a code it does not know. It is not walked for typing faults; it
    // serves to tell a listed code that has a text from one that fell through to the fallback.
    QString ruOther;
    QString kkOther;
};

// This must not become a real code of any choice. If it did, the fallback would equal that code's
// own text and the test for distinct texts would fail.
const QString kUnlistedCode = u"NOT_A_LISTED_CODE"_qs;

// A choice that may give no text is walked as giving an empty one, which the walk refuses for a listed code.
inline QString choiceText(const QString& text) {
    // Some choices return a QString and others an optional one. The two overloads let codeChoice
    // treat both alike, since the compiler picks by the return type of the member called.
    return text;
}
inline QString choiceText(const std::optional<QString>& text) {
    // For the unlisted code an empty result is acceptable: it simply counts as one more distinct
    // text beside the listed ones.
    return text.value_or(QString());
}

// Calls one member on both catalogues, first with the unlisted code and then with each listed one.
// Texts is deduced from ru and from kk, so both must have the same static type. A pointer to a
// virtual member calls the override of the object it is applied to, so a single pointer can serve
// both languages.
template <class Texts, class Choice>
CodeChoice codeChoice(const QString& group, const QString& name, const QStringList& codes, const Texts& ru,
                      const Texts& kk, Choice choice) {
    CodeChoice out{group,
                   name,
                   codes,
                   {},
                   {},
                   choiceText((ru.*choice)(kUnlistedCode)),
                   choiceText((kk.*choice)(kUnlistedCode))};
    for (const QString& code : codes) {
        out.ru.append(choiceText((ru.*choice)(code)));
        out.kk.append(choiceText((kk.*choice)(code)));
    }
    return out;
}

std::vector<CodeChoice> allCodeChoices() {
    std::vector<CodeChoice> out;
    const Strings& ru = stringsFor(u"ru"_qs);
    const Strings& kk = stringsFor(u"kk"_qs);
// The codes arrive as the variable arguments and become the QStringList, so a choice can list any
// number of them. The address &Texts::name must have one meaning: for an overloaded member the
// compiler could not deduce Choice, which is why forLevel is added by hand with a cast.
#define GROUP_CHOICE(getter, Texts, name, ...)                                                               \
    out.push_back(codeChoice(QStringLiteral(#getter), QStringLiteral(#name), QStringList{__VA_ARGS__},       \
                             ru.getter(), kk.getter(), &Texts::name));
#define CRM_CHOICE(name, ...) GROUP_CHOICE(crm, CrmTexts, name, __VA_ARGS__)
#define BONUS_CHOICE(name, ...) GROUP_CHOICE(bonus, BonusTexts, name, __VA_ARGS__)
    CRM_TEXTS_CHOICES(CRM_CHOICE)
    BONUS_TEXTS_CHOICES(BONUS_CHOICE)
#define DELIVERY_CHOICE(name, ...) GROUP_CHOICE(delivery, DeliveryTexts, name, __VA_ARGS__)
    DELIVERY_TEXTS_CHOICES(DELIVERY_CHOICE)
#undef DELIVERY_CHOICE
#define JOURNAL_CHOICE(name, ...) GROUP_CHOICE(journal, JournalTexts, name, __VA_ARGS__)
    JOURNAL_TEXTS_CHOICES(JOURNAL_CHOICE)
#undef JOURNAL_CHOICE
#undef BONUS_CHOICE
#define REPORTS_CHOICE(name, ...) GROUP_CHOICE(reports, ReportsTexts, name, __VA_ARGS__)
    REPORTS_TEXTS_CHOICES(REPORTS_CHOICE)
#undef REPORTS_CHOICE
#define CONTROL_CHOICE(name, ...) GROUP_CHOICE(control, ControlTexts, name, __VA_ARGS__)
    CONTROL_TEXTS_CHOICES(CONTROL_CHOICE)
#undef CONTROL_CHOICE
#define ALERTS_CHOICE(name, ...) GROUP_CHOICE(alerts, AlertsTexts, name, __VA_ARGS__)
    ALERTS_TEXTS_CHOICES(ALERTS_CHOICE)
#undef ALERTS_CHOICE
#undef CRM_CHOICE
    {
#define SETTINGS_CHOICE(name, ...) GROUP_CHOICE(settings, SettingsTexts, name, __VA_ARGS__)
        SETTINGS_TEXTS_CHOICES(SETTINGS_CHOICE)
#undef SETTINGS_CHOICE
#define RECEIPT_CHOICE(name, ...) GROUP_CHOICE(receipts, ReceiptTexts, name, __VA_ARGS__)
#define BRANCHES_CHOICE(name, ...) GROUP_CHOICE(branches, BranchesTexts, name, __VA_ARGS__)
        RECEIPT_TEXTS_CHOICES(RECEIPT_CHOICE)
        BRANCHES_TEXTS_CHOICES(BRANCHES_CHOICE)
#undef BRANCHES_CHOICE
#undef RECEIPT_CHOICE
        // forLevel has a function value beside it, so its member is named by its type.
        out.push_back(codeChoice(u"settings"_qs, u"forLevel"_qs, {u"NETWORK"_qs, u"CITY"_qs}, ru.settings(),
                                 kk.settings(),
                                 static_cast<QString (SettingsTexts::*)(const QString&) const>(&SettingsTexts::forLevel)));
    }
#undef GROUP_CHOICE
    return out;
}

// A fixed text by name; the walk reads each through a table of members, which compiles far faster
// than a call written out per text.
template <class Texts> struct FixedMember {
    // Points to a string literal made from the member's name, which lives as long as the program,
    // so the table can hold a bare pointer.
    const char* name;
    // The type admits only const members without arguments. A text that takes values cannot stand
    // in this table and needs a test of its own.
    QString (Texts::*text)() const;
};

// Each table row gives one FixedText, by calling the same member on the Russian and on the Kazakh
// object. Callers name Texts explicitly, so both objects are read through that class and the rows
// must be members of it.
template <class Texts>
void walkFixed(std::vector<FixedText>& out, const QString& group, const Texts& ru, const Texts& kk,
               std::initializer_list<FixedMember<Texts>> members) {
    for (const FixedMember<Texts>& member : members)
        out.push_back({group, QString::fromLatin1(member.name), (ru.*member.text)(), (kk.*member.text)()});
}

// Flattens every source into one list, so the test needs a single loop and one form of key. Codes
// and positions are taken from the Russian side, and whatever the Kazakh side lacks is filled with
// an empty text. Such a gap then fails as "empty" under its exact key, and nothing is dropped
// silently.
std::vector<FixedText> allFixedTexts() {
    std::vector<FixedText> out;
    const Strings& ru = stringsFor(u"ru"_qs);
    const Strings& kk = stringsFor(u"kk"_qs);
// Texts here is the alias declared in the block where the list is expanded, so one macro serves
// every class. In the root block FIXED_MEMBER(profile) becomes the row {"profile",
// &Strings::profile}.
#define FIXED_MEMBER(name) {#name, &Texts::name},
    {
        using Texts = Strings;
        walkFixed<Strings>(out, u"root"_qs, ru, kk, {STRINGS_FIXED(FIXED_MEMBER)});
    }
// The argument fixed is itself the name of a list macro, which the preprocessor expands with
// FIXED_MEMBER once it has been put in place. The braces keep each group's Texts alias apart from
// the next one's. Kk is part of the list's row but not needed, as kk.getter() already leads to the
// Kazakh object.
#define GROUP_WALK(getter, Ru, Kk, fixed)                                                                    \
    {                                                                                                        \
        using Texts = Ru;                                                                                    \
        walkFixed<Ru>(out, QStringLiteral(#getter), ru.getter(), kk.getter(), {fixed(FIXED_MEMBER)});        \
    }
    STRINGS_GROUPS(GROUP_WALK)
#undef GROUP_WALK
#undef FIXED_MEMBER
    for (const CodeMap& map : allCodeMaps()) {
        // Only the Russian codes are visited, so a code that stands in the Kazakh map alone does
        // not show here; codeMapsHaveTheSameCodesInBothLanguages finds that one.
        for (const auto& [code, text] : *map.ru)
            out.push_back({map.group, map.name + u'.' + code, text, map.kk->value(code).value_or(QString())});
    }
    for (const PairMap& map : allPairMaps()) {
        for (const auto& [code, texts] : *map.ru) {
            // A code missing from the Kazakh map gives a blank pair, so both its title and its
            // description are reported as empty.
            const auto kkTexts = map.kk->value(code).value_or(TextPairMap::Texts{});
            out.push_back({map.group, map.name + u'.' + code + u".title"_qs, texts.title, kkTexts.title});
            out.push_back({map.group, map.name + u'.' + code + u".description"_qs, texts.description,
                           kkTexts.description});
        }
    }
    for (const CodeChoice& choice : allCodeChoices()) {
        // Only the listed codes are walked. The fallback texts stay out, as they may rightly be
        // empty.
        for (qsizetype i = 0; i < choice.codes.size(); ++i)
            out.push_back({choice.group, choice.name + u'.' + choice.codes[i], choice.ru[i], choice.kk[i]});
    }
    for (const TextList& list : allTextLists()) {
        // Positions are shown from 1, so index 0 of cjExcelHead is the key
        // "finance.cjExcelHead.1". The Kazakh item is read with value(), which gives an empty text
        // past the end, where the index operator would be out of range if that list were shorter.
        for (qsizetype i = 0; i < list.ru.size(); ++i)
            out.push_back(
                {list.group, list.name + u'.' + QString::number(i + 1), list.ru[i], list.kk.value(i)});
    }
    return out;
}

// Texts that read the same in both languages, each with its reason. The cash desk's whoWhen, a plain
// join of its two values, reads the same too; it takes arguments, so the cash desk texts test holds it.
// So do the finance numberOf and cjNo, "№ " and the number, which the till texts test holds.
const QHash<QString, QString>& sameInBoth() {
    // Built once on the first call and returned by reference, as the walk asks it for every text.
    // The code uses only the keys; the reasons are for the reader. An entry binds both ways: its
    // text must exist, and must really be equal in both languages.
    static const QHash<QString, QString> reasons{
        {u"root.profile"_qs, u"the account entry is \"Профиль\" in both languages"_qs},
        {u"root.branchWord"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"docs.colNo"_qs, u"the number sign"_qs},
        {u"docs.excel"_qs, u"a product name"_qs},
        {u"items.barcode"_qs, u"\"Штрихкод\" is the Kazakh word too"_qs},
        {u"items.newItemButton"_qs, u"\"Позиция\" is the Kazakh word too"_qs},
        {u"menu.aggregator"_qs, u"\"Агрегатор\" is the Kazakh word too"_qs},
        {u"menu.article"_qs, u"\"Артикул\" is the Kazakh word too"_qs},
        {u"menu.supplierWhatsapp"_qs, u"a product name"_qs},
        {u"menu.branch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"menu.colBranch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"menu.phone"_qs, u"\"Телефон\" is the Kazakh word too"_qs},
        {u"menu.itemColumn"_qs, u"\"Позиция\" is the Kazakh word too"_qs},
        {u"goods.secItems"_qs, u"\"Номенклатура\" is the Kazakh word too"_qs},
        {u"goods.groupItems"_qs, u"\"Номенклатура\" is the Kazakh word too"_qs},
        {u"goods.colArticle"_qs, u"\"Артикул\" is the Kazakh word too"_qs},
        {u"goods.excel"_qs, u"a product name"_qs},
        {u"suppliers.colAdvance"_qs, u"\"Аванс\" is the Kazakh word too"_qs},
        {u"suppliers.printSenderCode"_qs, u"the bank code КОд of a payment order"_qs},
        {u"suppliers.printBeneficiaryCode"_qs, u"the bank code КБе of a payment order"_qs},
        {u"suppliers.printBeneficiary"_qs, u"\"Бенефициар\" is the Kazakh word too"_qs},
        {u"suppliers.detailsBank"_qs, u"\"Банк\" is the Kazakh word too"_qs},
        {u"suppliers.excel"_qs, u"a product name"_qs},
        {u"suppliers.colBranch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"suppliers.phoneLabel"_qs, u"\"Телефон\" is the Kazakh word too"_qs},
        {u"suppliers.cashier"_qs, u"\"Кассир\" is the Kazakh word too"_qs},
        {u"reports.receiptCashier"_qs, u"\"Кассир\" is the Kazakh word too"_qs},
        {u"suppliers.colNo"_qs, u"the number sign"_qs},
        {u"finance.groupTill"_qs, u"\"Касса\" is the Kazakh word too"_qs},
        {u"finance.branch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"finance.tsColCashier"_qs, u"\"Кассир\" is the Kazakh word too"_qs},
        {u"finance.rcColCashier"_qs, u"\"Кассир\" is the Kazakh word too"_qs},
        {u"finance.jrColCashier"_qs, u"\"Кассир\" is the Kazakh word too"_qs},
        {u"finance.cjExcelHead.1"_qs, u"the number sign"_qs},
        {u"finance.cjExcelHead.3"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"finance.cjExcelHead.10"_qs, u"\"Фото\" is the Kazakh word too"_qs},
        {u"cashDesk.colNo"_qs, u"the number sign"_qs},
        {u"cashDesk.colOperation"_qs, u"\"Операция\" is the Kazakh word too"_qs},
        {u"cashDesk.branch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"cashDesk.cashier"_qs, u"\"Кассир\" is the Kazakh word too"_qs},
        {u"cashDesk.reversed"_qs, u"\"сторно\" is the Kazakh word too"_qs},
        {u"accountant.credit"_qs, u"\"Кредит\" is the Kazakh word too"_qs},
        {u"accountant.debit"_qs, u"\"Дебет\" is the Kazakh word too"_qs},
        {u"accountant.excel"_qs, u"a product name"_qs},
        {u"accountant.operation"_qs, u"\"Операция\" is the Kazakh word too"_qs},
        {u"accountant.colNo"_qs, u"the number sign"_qs},
        {u"accountant.colCounterparty"_qs, u"\"Контрагент\" is the Kazakh word too"_qs},
        {u"accountant.kinds.REVERSAL"_qs, u"\"Сторно\" is the Kazakh word too"_qs},
        {u"staff.tabTimesheet"_qs, u"\"Табель\" is the Kazakh word too"_qs},
        {u"payTime.rateKindMultiplier"_qs, u"\"Коэффициент\" is the Kazakh word too"_qs},
        {u"payTime.branchLabel"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"crm.branchColumn"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"crm.factBranch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"crm.cardBranch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"crm.contactChannel.WHATSAPP"_qs, u"a product name"_qs},
        {u"crm.txSource.MIGRATION"_qs, u"the name of the system balances come from"_qs},
        {u"crm.promoCodeTitle"_qs, u"\"Промокод\" is the Kazakh word too"_qs},
        {u"bonus.cashback"_qs, u"\"Кешбэк\" is the Kazakh word too"_qs},
        {u"bonus.promoCodeKind"_qs, u"\"Промокод\" is the Kazakh word too"_qs},
        {u"bonus.channel.WHATSAPP"_qs, u"a product name"_qs},
        {u"bonus.channel.WEB"_qs, u"\"Сайт\" is the Kazakh word too"_qs},
        {u"bonus.tag.COURIER"_qs, u"\"Курьер\" is the Kazakh word too"_qs},
        {u"bonus.tag.PORTION"_qs, u"\"Порция\" is the Kazakh word too"_qs},
        {u"sites.provider.wolt"_qs, u"a brand name"_qs},
        {u"sites.provider.glovo"_qs, u"a brand name"_qs},
        {u"sites.provider.chocofood"_qs, u"a brand name"_qs},
        {u"sites.provider.yandex_eda"_qs, u"a brand name"_qs},
        {u"whatsapp.tab"_qs, u"a product name"_qs},
        {u"whatsapp.codeWhatsapp"_qs, u"a product name"_qs},
        {u"whatsapp.codeSms"_qs, u"\"SMS\" is the Kazakh word too"_qs},
        {u"whatsapp.photo"_qs, u"\"Фото\" is the Kazakh word too"_qs},
        {u"whatsapp.promoCode"_qs, u"\"Промокод\" is the Kazakh word too"_qs},
        {u"whatsapp.testPhoneHint"_qs, u"a sample phone number"_qs},
        {u"reports.excelEntry"_qs, u"a product name"_qs},
        {u"reports.colBranch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"reports.branch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"reports.excelBranch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"reports.pivotField.branch"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"reports.channel.POS"_qs, u"\"Касса\" is the Kazakh word too"_qs},
        {u"reports.channel.WEB"_qs, u"\"Сайт\" is the Kazakh word too"_qs},
        {u"reports.channel.AGGREGATOR"_qs, u"\"Агрегатор\" is the Kazakh word too"_qs},
        {u"reports.channel.KIOSK"_qs, u"\"Киоск\" is the Kazakh word too"_qs},
        {u"reports.unit.kg"_qs, u"the unit's sign"_qs},
        {u"reports.unit.l"_qs, u"the unit's sign"_qs},
        {u"reports.unit.g"_qs, u"the unit's sign"_qs},
        {u"reports.unit.ml"_qs, u"the unit's sign"_qs},
        {u"reports.riskColumns.2"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"control.branchColumn"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"control.channel.POS"_qs, u"the kit's order source reads \"Касса\" in Kazakh too"_qs},
        {u"control.channel.WEB"_qs, u"the kit's order source reads \"Сайт\" in Kazakh too"_qs},
        {u"control.channel.KIOSK"_qs, u"the kit's order source reads \"Киоск\" in Kazakh too"_qs},
        {u"control.value.POS"_qs, u"the kit's order source reads \"Касса\" in Kazakh too"_qs},
        {u"control.value.WEB"_qs, u"the kit's order source reads \"Сайт\" in Kazakh too"_qs},
        {u"control.value.AGGREGATOR"_qs, u"the kit's order source reads \"Агрегатор\" in Kazakh too"_qs},
        {u"control.value.KIOSK"_qs, u"the kit's order source reads \"Киоск\" in Kazakh too"_qs},
        {u"control.value.CARD"_qs, u"\"Карта\" is the Kazakh word too"_qs},
        {u"control.value.KASPI_QR"_qs, u"a product name"_qs},
        {u"control.refType.STOCK_LOT"_qs, u"\"Партия\" is the Kazakh word too"_qs},
        {u"control.refType.stock_lot"_qs, u"\"Партия\" is the Kazakh word too"_qs},
        {u"control.refType.printer"_qs, u"\"Принтер\" is the Kazakh word too"_qs},
        {u"control.refType.restaurant"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"control.unit.pct"_qs, u"the percent sign"_qs},
        {u"control.unit.tenge"_qs, u"the tenge sign"_qs},
        {u"control.importFormat.XLSX"_qs, u"a product name"_qs},
        {u"control.importFormat.EXCEL_XML"_qs, u"a product name"_qs},
        {u"control.importFormat.ODS"_qs, u"a product name"_qs},
        {u"control.importFormat.DOCX"_qs, u"a product name"_qs},
        {u"delivery.intercom"_qs, u"\"Домофон\" is the Kazakh word too"_qs},
        {u"delivery.filterKaspi"_qs, u"a product name"_qs},
        {u"delivery.courier"_qs, u"\"Курьер\" is the Kazakh word too"_qs},
        {u"delivery.vehicle.MOTORBIKE"_qs, u"\"Мотоцикл\" is the Kazakh word too"_qs},
        {u"delivery.vehicle.SCOOTER"_qs, u"\"Скутер\" is the Kazakh word too"_qs},
        {u"delivery.vehicle.BICYCLE"_qs, u"\"Велосипед\" is the Kazakh word too"_qs},
        {u"delivery.paymentMethod.CARD"_qs, u"\"Карта\" is the Kazakh word too"_qs},
        {u"delivery.paymentMethod.KASPI"_qs, u"a product name"_qs},
        {u"delivery.paymentMethod.ONLINE"_qs, u"\"Онлайн\" is the Kazakh word too"_qs},
        {u"journal.service"_qs, u"\"Сервис\" is the Kazakh word too"_qs},
        // Venue settings, receipts and branches.
        {u"settings.currency"_qs, u"\"Валюта\" is the Kazakh word too"_qs},
        {u"settings.logo"_qs, u"\"Логотип\" is the Kazakh word too"_qs},
        {u"settings.printer"_qs, u"\"Принтер\" is the Kazakh word too"_qs},
        {u"settings.terminal"_qs, u"\"Терминал\" is the Kazakh word too"_qs},
        {u"settings.usbPrinterLabel"_qs, u"\"USB-принтер\" is the Kazakh word too"_qs},
        {u"settings.printLanguage.KK"_qs, u"the language's own name, printed alike for every reader"_qs},
        {u"settings.readyBy.TILL"_qs, u"\"Кассир\" is the Kazakh word too"_qs},
        {u"settings.calendarLevel.RESTAURANT"_qs, u"\"филиал\" is the Kazakh word too"_qs},
        {u"settings.branchLabel"_qs, u"\"Филиал\" is the Kazakh word too"_qs},
        {u"settings.roleName.CASHIER"_qs, u"\"Кассир\" is the Kazakh word too"_qs},
        {u"settings.roleName.COURIER"_qs, u"\"Курьер\" is the Kazakh word too"_qs},
        {u"settings.roleName.MARKETING"_qs, u"\"Маркетолог\" is the Kazakh word too"_qs},
        {u"settings.templateName.SUSHI"_qs, u"\"Суши\" is the Kazakh word too"_qs},
        {u"settings.storeAppName.courier"_qs, u"a product name"_qs},
        {u"receipts.paper"_qs, u"\"Лента\" is the Kazakh word too"_qs},
        {u"receipts.mm58"_qs, u"a paper width"_qs},
        {u"receipts.mm80"_qs, u"a paper width"_qs},
        {u"receipts.qrHint"_qs, u"the scheme of a secure web address"_qs},
        {u"receipts.inRussian"_qs, u"the language's own name, as the preview offers it"_qs},
        {u"receipts.inKazakh"_qs, u"the language's own name, as the preview offers it"_qs},
        {u"receipts.block.STATION"_qs, u"\"Станция\" is the Kazakh word too"_qs},
        {u"receipts.block.COURIER"_qs, u"\"Курьер\" is the Kazakh word too"_qs},
        {u"receipts.block.LOGO"_qs, u"\"Логотип\" is the Kazakh word too"_qs},
        {u"receipts.block.CASHIER"_qs, u"\"Кассир\" is the Kazakh word too"_qs},
        {u"receipts.block.QR"_qs, u"\"QR-код\" is the Kazakh word too"_qs},
    };
    return reasons;
}

// Texts that follow another text on its line and so begin with their blank, each with its reason.
const QHash<QString, QString>& followOnTheLine() {
    // An entry both permits and demands the leading blank, in both languages. Exactly one blank is
    // taken off before the typing check, so a second one is still reported. A misspelt key shows
    // itself through the text it was meant for, whose blank is then a fault.
    static const QHash<QString, QString> reasons{
        {u"crm.switchedOff"_qs, u"follows a promo code's name in its row"_qs},
        {u"delivery.andSeparator"_qs, u"joins the payments of a refund request"_qs},
    };
    return reasons;
}

// Texts that another text follows on their line and so end with their blank, each with its reason.
const QHash<QString, QString>& followedOnTheLine() {
    // The same rule for the trailing blank. A text may stand in this table and in followOnTheLine
    // together, as delivery.andSeparator does; it then loses one blank at each end before the
    // check.
    static const QHash<QString, QString> reasons{
        {u"reports.salesTitle"_qs, u"the report's period follows it in the heading"_qs},
        {u"control.withoutScreen"_qs, u"the list of reports without a screen follows it"_qs},
        {u"delivery.peak"_qs, u"a prefix before the board's subtitle"_qs},
        {u"delivery.pointByAddress"_qs, u"a prefix before the address of the point"_qs},
        {u"delivery.andSeparator"_qs, u"joins the payments of a refund request"_qs},
        {u"settings.shown"_qs, u"the count of shown ratings follows"_qs},
    };
    return reasons;
}

// Texts that begin on a line of their own after another text, each with its reason.
const QHash<QString, QString>& startOnANewLine() {
    // The line break needs an entry because typingFault counts it as a space, and would report it
    // as "a blank at an end".
    static const QHash<QString, QString> reasons{
        {u"reports.taskFooter"_qs, u"ends a task's description after the hint's text"_qs},
    };
    return reasons;
}

// Asking for the script covers the Kazakh letters such as ә, ғ, қ and і, which lie outside the
// Russian alphabet but belong to the Cyrillic script.
bool isCyrillic(QChar c) {
    return c.script() == QChar::Script_Cyrillic;
}
bool isLatin(QChar c) {
    // Digits, currency signs and punctuation belong to neither script, so they set neither flag in
    // typingFault.
    return c.script() == QChar::Script_Latin;
}

// What a slip of the keyboard leaves in a text, or an empty text when there is none.
QString typingFault(const QString& text) {
    // This has to come first: front() and back() below may not be called on an empty string.
    if (text.isEmpty())
        return u"empty"_qs;
    // isSpace also covers tabs, line breaks and the no-break space, not just the ordinary blank.
    if (text.front().isSpace() || text.back().isSpace())
        return u"a blank at an end"_qs;
    if (text.contains(u"  "_qs))
        return u"a doubled blank"_qs;
    if (text.contains(u'"'))
        return u"an ASCII double quote (names stand in « »)"_qs;
    // These tell which scripts the current word has shown so far. A word here is an unbroken run
    // of letters, and both flags start afresh after each one.
    bool latin = false;
    bool cyrillic = false;
    // The loop runs one step past the last character, so a word that ends the text is judged like
    // any other. In a mixed word of eight letters standing alone, the flags are set at 0 to 7 and
    // the fault is found at 8. The size test in the condition keeps that last step from reading a
    // character.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i].isLetter()) {
            latin = latin || isLatin(text[i]);
            cyrillic = cyrillic || isCyrillic(text[i]);
            continue;
        }
        // Reached at whatever ends a word: a blank, a digit, a sign or the end of the text. A
        // hyphen ends one too, so a Latin name with a Cyrillic ending after a hyphen counts as two
        // words and passes.
        if (latin && cyrillic)
            return u"a word mixing Latin and Cyrillic letters"_qs;
        latin = cyrillic = false;
    }
    return QString();
}
} // namespace

// The slots share no state: each gathers the tables it needs, so any of them can be run alone. A
// failed check ends its slot, so a run names the first bad text of a slot and later ones appear
// only once that is put right.
class TextsWalkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFixedTextIsSoundInBothLanguages() {
        const std::vector<FixedText> texts = allFixedTexts();
        // 86 root texts and the groups' fixed lists; none may vanish from a list unnoticed.
        QVERIFY(texts.size() > 1600);
        // Collects the keys of sameInBoth that were really met, so that entries left without a
        // text can be found after the loop.
        QSet<QString> seenSame;
        for (const FixedText& t : texts) {
            const QString key = t.group + u'.' + t.name;
            const bool follows = followOnTheLine().contains(key);
            const bool followed = followedOnTheLine().contains(key);
            const bool newLine = startOnANewLine().contains(key);
            if (follows) {
                // Checked before the blank is cut off below, so that bare() removes a real blank
                // and cannot hide a lost one by cutting a letter.
                QVERIFY2(t.ru.startsWith(u' ') && t.kk.startsWith(u' '),
                         qPrintable(key + u" lost its blank"_qs));
            }
            if (followed) {
                QVERIFY2(t.ru.endsWith(u' ') && t.kk.endsWith(u' '), qPrintable(key + u" lost its blank"_qs));
            }
            if (newLine) {
                QVERIFY2(t.ru.startsWith(u'\n') && t.kk.startsWith(u'\n'),
                         qPrintable(key + u" lost its line break"_qs));
            }
            // Takes off just the characters the tables allow: " abc " listed on both sides becomes
            // "abc", and an unlisted text stays whole. A text listed on both sides needs at least
            // two characters, since chopped(1) must still find one after mid(1).
            const auto bare = [&](const QString& text) {
                return text.mid(follows || newLine ? 1 : 0).chopped(followed ? 1 : 0);
            };
            const QString ruFault = typingFault(bare(t.ru));
            const QString kkFault = typingFault(bare(t.kk));
            QVERIFY2(ruFault.isEmpty(), qPrintable(key + u" (ru): "_qs + ruFault + u": "_qs + t.ru));
            QVERIFY2(kkFault.isEmpty(), qPrintable(key + u" (kk): "_qs + kkFault + u": "_qs + t.kk));
            if (sameInBoth().contains(key)) {
                // An entry goes stale when the Kazakh text later gets its own wording. This fails
                // then, so the table cannot keep excusing a text that no longer needs it.
                QVERIFY2(t.kk == t.ru, qPrintable(key + u" is listed as the same in both"_qs));
                seenSame.insert(key);
            } else {
                QVERIFY2(t.kk != t.ru, qPrintable(key + u" has no Kazakh text of its own: "_qs + t.kk));
            }
        }
        // The other way round: a key that no text answered to, because the text was renamed or
        // removed or the key is misspelt, fails here.
        for (const QString& key : sameInBoth().keys())
            QVERIFY2(seenSame.contains(key), qPrintable(key + u" is not a fixed text"_qs));
    }

    // Compares the shape of the tables where the walk compares their texts. The code lists are
    // compared as a whole, so a different order fails just as a missing or extra code does. For
    // plain lists only the sizes count, which also catches a longer Kazakh list that the walk, led
    // by the Russian one, would not notice.
    void codeMapsHaveTheSameCodesInBothLanguages() {
        for (const CodeMap& map : allCodeMaps())
            QVERIFY2(map.kk->codes() == map.ru->codes(), qPrintable(map.group + u'.' + map.name));
        for (const PairMap& map : allPairMaps())
            QVERIFY2(map.kk->codes() == map.ru->codes(), qPrintable(map.group + u'.' + map.name));
        for (const TextList& list : allTextLists())
            QVERIFY2(list.kk.size() == list.ru.size(), qPrintable(list.group + u'.' + list.name));
        // A code one language lacks falls to that language's last text, which an unlisted code
        // gives too: so each language must give every listed code and the unlisted one a text apart.
        for (const CodeChoice& choice : allCodeChoices()) {
            // Runs the same check on each language by itself, with the language's name carried
            // along for the message.
            for (const auto& [texts, other, language] : {std::tuple{choice.ru, choice.ruOther, u"ru"_qs},
                                                         std::tuple{choice.kk, choice.kkOther, u"kk"_qs}}) {
                // The set drops repeated texts, so a smaller set means two codes share one. With
                // texts x and y and the fallback y there are three items but a set of two, and the
                // check fails. Two listed codes with the same text fail as well, so each listed
                // code needs a wording of its own.
                const QStringList all = texts + QStringList{other};
                QVERIFY2(QSet<QString>(all.begin(), all.end()).size() == all.size(),
                         qPrintable(choice.group + u'.' + choice.name + u" ("_qs + language + u"): "_qs +
                                    all.join(u" | "_qs)));
            }
        }
    }

    // The check itself: each fault it names is found, a sound text passes.
    void typingFaultsAreCaught_data() {
        // Qt Test runs this before the slot of the same name without _data, then runs that slot
        // once per row. The column names and types must match the QFETCH lines there.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("faulty");
        // Holds a comma, a currency sign, a dot and a Latin word beside a Cyrillic one, none of
        // which is a fault as long as no single word mixes scripts.
        QTest::newRow("sound") << u"Цена, ₸ · Wolt"_qs << false;
        QTest::newRow("trailing blank") << u"Итого "_qs << true;
        QTest::newRow("doubled blank") << u"Итого  на порцию"_qs << true;
        QTest::newRow("ascii quote") << u"Пицца \"Маргарита\""_qs << true;
        // The two scripts share many letter shapes, so such a word looks right on the screen and
        // only the script of its letters gives it away. This row and the next try the slip in both
        // directions.
        QTest::newRow("latin c in cyrillic word") << u"Цена сeти"_qs << true;
        QTest::newRow("cyrillic a in latin word") << u"WhаtsApp"_qs << true;
        // The hyphen closes the Latin part before the Kazakh ending begins, and the blank closes
        // that before the last word, so no run of letters holds both scripts.
        QTest::newRow("latin beside cyrillic") << u"Zorizezo-ті WebP"_qs << false;
    }
    void typingFaultsAreCaught() {
        QFETCH(QString, text);
        QFETCH(bool, faulty);
        // Only whether a fault was found is compared, not which one, so rewording a message in
        // typingFault does not break the rows.
        QCOMPARE(!typingFault(text).isEmpty(), faulty);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included after the definition, as the line below does.
TABRO_TEST(TextsWalkTest)
#include "texts_walk_test.moc"
