/*
 * Declares the polymorphic catalogue through which screens read their wording, plus the functions
 * that select the current language. Three macro lists drive it: one names the feature groups, one
 * the texts without arguments, one the texts with arguments, and the first two are expanded inside
 * the class into virtual methods. Control runs from a language code through stringsFor to
 * setAppStrings, and from then on through of or appStrings to a virtual call that the chosen
 * catalogue answers. The current catalogue is shared state, so it has to be set before the screens
 * that should show that language read their texts. Results are plain QString values, so text
 * already copied into a widget keeps its old language until it is read again.
 */
#pragma once
// The app's text catalogue: Russian here, Kazakh in KkStrings. The root holds the texts of the
// shell, sign-in, messages and the Today screen, and hands out one group per feature and the
// kit's texts in its language.

#include "i18n/finance/accountant_texts.h"
#include "i18n/settings/branches_texts.h"
#include "i18n/finance/cash_desk_texts.h"
#include "i18n/control/control_texts.h"
#include "i18n/delivery/delivery_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/finance/employee_debts_texts.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/items_texts.h"
#include "i18n/control/journal_texts.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/reports/reports_texts.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/purchase/suppliers_texts.h"
#include "i18n/tabro_strings.h"
#include "i18n/common/text_group.h"
#include "i18n/common/alerts_texts.h"
#include "i18n/settings/online_payment_texts.h"
#include "i18n/staff/pay_time_texts.h"
#include "i18n/settings/receipt_texts.h"
#include "i18n/staff/roles_texts.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/sites/store_review_texts.h"
#include "i18n/common/window_texts.h"
#include "i18n/guests/whatsapp_texts.h"

#include <QString>
#include <QVariant>

#include <optional>

// A forward declaration is enough, because of() takes only a pointer and its default is nullptr.
// This keeps the widget headers out of every source that includes the catalogue. A caller that
// passes a pointer to a class derived from QWidget still has to include that class's header, since
// the compiler can convert the pointer to the base only when it sees the full type.
class QWidget;

// The feature groups: getter, Russian class, Kazakh class and the group's list of fixed texts.
#define STRINGS_GROUPS(X)                                                                                    \
    X(control, ControlTexts, ControlTextsKk, CONTROL_TEXTS_FIXED)                                            \
    X(settings, SettingsTexts, SettingsTextsKk, SETTINGS_TEXTS_FIXED)                                        \
    X(branches, BranchesTexts, BranchesTextsKk, BRANCHES_TEXTS_FIXED)                                        \
    X(staff, StaffTexts, StaffTextsKk, STAFF_TEXTS_FIXED)                                                    \
    X(delivery, DeliveryTexts, DeliveryTextsKk, DELIVERY_TEXTS_FIXED)                                        \
    X(journal, JournalTexts, JournalTextsKk, JOURNAL_TEXTS_FIXED)                                            \
    X(docs, DocsTexts, DocsTextsKk, DOCS_TEXTS_FIXED)                                                        \
    X(items, ItemsTexts, ItemsTextsKk, ITEMS_TEXTS_FIXED)                                                    \
    X(menu, MenuTexts, MenuTextsKk, MENU_TEXTS_FIXED)                                                        \
    X(stock, StockTexts, StockTextsKk, STOCK_TEXTS_FIXED)                                                    \
    X(goods, GoodsTexts, GoodsTextsKk, GOODS_TEXTS_FIXED)                                                    \
    X(suppliers, SupplierTexts, SupplierTextsKk, SUPPLIER_TEXTS_FIXED)                                       \
    X(finance, FinanceTexts, FinanceTextsKk, FINANCE_TEXTS_FIXED)                                            \
    X(accountant, AccountantTexts, AccountantTextsKk, ACCOUNTANT_TEXTS_FIXED)                                \
    X(cashDesk, CashDeskTexts, CashDeskTextsKk, CASH_DESK_TEXTS_FIXED)                                       \
    X(employeeDebts, EmployeeDebtTexts, EmployeeDebtTextsKk, EMPLOYEE_DEBT_TEXTS_FIXED)                      \
    X(reports, ReportsTexts, ReportsTextsKk, REPORTS_TEXTS_FIXED)                                            \
    X(windows, WindowTexts, WindowTextsKk, WINDOW_TEXTS_FIXED)                                            \
    X(alerts, AlertsTexts, AlertsTextsKk, ALERTS_TEXTS_FIXED)                                                \
    X(sites, SitesTexts, SitesTextsKk, SITES_TEXTS_FIXED)                                                    \
    X(receipts, ReceiptTexts, ReceiptTextsKk, RECEIPT_TEXTS_FIXED)                                           \
    X(onlinePayment, OnlinePaymentTexts, OnlinePaymentTextsKk, ONLINE_PAYMENT_TEXTS_FIXED)                   \
    X(roles, RolesTexts, RolesTextsKk, ROLES_TEXTS_FIXED)                                                    \
    X(payTime, PayTimeTexts, PayTimeTextsKk, PAY_TIME_TEXTS_FIXED)                                           \
    X(storeReview, StoreReviewTexts, StoreReviewTextsKk, STORE_REVIEW_TEXTS_FIXED)                          \
    X(crm, CrmTexts, CrmTextsKk, CRM_TEXTS_FIXED)                                                            \
    X(bonus, BonusTexts, BonusTextsKk, BONUS_TEXTS_FIXED)                                                    \
    X(whatsapp, WhatsappTexts, WhatsappTextsKk, WHATSAPP_TEXTS_FIXED)

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define STRINGS_FIXED(X)                                                                                     \
    X(sectionsTab)                                                                                           \
    X(sectionsOfYourRole)                                                                                    \
    X(closeTab)                                                                                              \
    X(navSetUp)                                                                                              \
    X(navSetUpPhone)                                                                                         \
    X(navHelpTitle)                                                                                          \
    X(navHelpOrder)                                                                                          \
    X(navHelpSame)                                                                                           \
    X(navHelpYours)                                                                                          \
    X(navPhoneNote)                                                                                          \
    X(searchTitle)                                                                                           \
    X(searchHint)                                                                                            \
    X(searchStart)                                                                                           \
    X(searchNothing)                                                                                         \
    X(searchFailed)                                                                                          \
    X(searchOnlyYours)                                                                                       \
    X(searchPick)                                                                                            \
    X(searchOpen)                                                                                            \
    X(searchClose)                                                                                           \
    X(validationFailed)                                                                                      \
    X(searchRecipe)                                                                                          \
    X(searchSemiRecipe)                                                                                      \
    X(searchPin)                                                                                             \
    X(searchUnpin)                                                                                           \
    X(searchPinned)                                                                                          \
    X(whenCaption)                                                                                           \
    X(whereCaption)                                                                                          \
    X(whereTitle)                                                                                            \
    X(periodPickerTitle)                                                                                     \
    X(periodBack)                                                                                            \
    X(periodForward)                                                                                         \
    X(placeSearch)                                                                                           \
    X(placeNothing)                                                                                          \
    X(placeBranchOnly)                                                                                       \
    X(networkWord)                                                                                           \
    X(wholeNetwork)                                                                                          \
    X(yourCity)                                                                                              \
    X(yourBranches)                                                                                          \
    X(branchWord)                                                                                            \
    X(placeElsewhereText)                                                                                    \
    X(profile)                                                                                               \
    X(changePassword)                                                                                        \
    X(passwordChanged)                                                                                       \
    X(logout)                                                                                                \
    X(openOnPhone)                                                                                           \
    X(openOnPhoneHint)                                                                                       \
    X(phoneCodeExpired)                                                                                      \
    X(phoneCodeNew)                                                                                          \
    X(phoneNoAppWeb)                                                                                         \
    X(phoneNoApp)                                                                                            \
    X(signInHint)                                                                                            \
    X(noBranches)                                                                                            \
    X(offline)                                                                                               \
    X(outcomeUnknown)                                                                                        \
    X(keptUnanswered)                                                                                        \
    X(keptCheck)                                                                                             \
    X(keptResend)                                                                                            \
    X(serverUnavailable)                                                                                     \
    X(unknownError)                                                                                          \
    X(unclearAnswer)                                                                                         \
    X(storeBusy)                                                                                             \
    X(storeFailed)                                                                                           \
    X(noRights)                                                                                              \
    X(operationRecorded)                                                                                     \
    X(newOperation)                                                                                          \
    X(lockedLater)                                                                                           \
    X(serverAddressEmpty)                                                                                    \
    X(serverAddressMalformed)                                                                                \
    X(serverAddressCleartext)                                                                                \
    X(confirm)                                                                                               \
    X(reasonLabel)                                                                                           \
    X(unsavedTitle)                                                                                          \
    X(unsavedText)                                                                                           \
    X(discardChanges)                                                                                        \
    X(stayOnCard)                                                                                            \
    X(hintClose)                                                                                             \
    X(moreActions)                                                                                           \
    X(todayNote)                                                                                             \
    X(todayToPost)                                                                                           \
    X(todayPost)                                                                                             \
    X(todayAnswer)                                                                                           \
    X(todaySent)                                                                                             \
    X(todaySentNote)                                                                                         \
    X(todayNumbers)                                                                                          \
    X(todayRecent)                                                                                           \
    X(todayNothing)                                                                                          \
    X(todayNothingHint)                                                                                      \
    X(waitingPartlyTitle)                                                                                    \
    X(waitingPartlyText)                                                                                     \
    X(waitingNotLoaded)                                                                                      \
    X(waitingDone)                                                                                           \
    X(waitingReturned)                                                                                       \
    X(waitingDecide)                                                                                         \
    X(waitingAnswer)                                                                                         \
    X(waitingOpenChat)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define STRINGS_WITH_PARAMS(X)                                                                               \
    X(sectionName)                                                                                           \
    X(sectionTitle)                                                                                          \
    X(sectionShort)                                                                                          \
    X(sectionGroup)                                                                                          \
    X(sectionTab)                                                                                            \
    X(searchGroup)                                                                                           \
    X(searchWords)                                                                                           \
    X(quickAction)                                                                                           \
    X(waitingKind)                                                                                           \
    X(waitingMore)                                                                                           \
    X(todayWholeList)                                                                                        \
    X(todayDraftedBy)                                                                                        \
    X(periodName)                                                                                            \
    X(onlyBranch)                                                                                            \
    X(placeOpen)                                                                                             \
    X(placeElsewhere)                                                                                        \
    X(optionalLabel)                                                                                         \
    X(emptyChoice)                                                                                           \
    X(phoneCodeLeft)                                                                                         \
    X(downloadBusiness)                                                                                      \
    X(lockedFor)                                                                                             \
    X(lockedMinutes)                                                                                         \
    X(profileOf)

// The methods are virtual but not pure, so this class is itself a usable catalogue and a derived
// one replaces its answers method by method. A method that a derived class leaves alone compiles
// and answers with the text of this class, which is why the lists above matter: expanding them in
// the derived class declares an override for each name, and a declared override without a body
// stops the link. The 23 names in STRINGS_WITH_PARAMS are declared by hand below because their
// signatures differ, so a new one needs both a declaration and a row in that list.
class Strings {
public:
    // Catalogues are handed round as const Strings&, so the real type is known only at run time,
    // and the virtual destructor keeps deletion through the base correct. Keep them as references:
    // the class can still be copied, and a line such as "Strings s = appStrings();" would copy
    // only the base part, after which each call on s answers from this class whichever language
    // was selected.
    virtual ~Strings() = default;

    // The catalogue a widget shows: the current one, which the root view resets on every
    // change of language.
    static const Strings& of(const QWidget* widget = nullptr);

    // This method, appTitle and common stand in none of the three lists. An override in a derived
    // catalogue is therefore written by hand, and code that walks the lists does not reach them.
    virtual QString langCode() const;
    // Takes no argument, like the texts in STRINGS_FIXED, yet is declared separately. Adding it to
    // that list as well would declare the same method twice in this class and fail to compile.
    virtual QString appTitle() const;
    // The kit's texts in this catalogue's language.
    virtual const TabroStrings& common() const;

// Turns one row into one getter: the row for control becomes "virtual const ControlTexts&
// control() const;". Only the first two columns are used here, while the Kazakh class and the list
// of fixed texts ride along for other expansions of the same rows. The return type is the Russian
// class, so a getter can hand out the Kazakh one only if that class derives from it. Callers then
// write the same chain, catalogue, group, text, in either language.
#define STRINGS_GROUP_DECLARE(getter, Ru, Kk, fixed) virtual const Ru& getter() const;
    // A new group takes one row in the list and the include of its header at the top, because the
    // row names its classes. Each getter declared here also needs a body for this class, since a
    // virtual method that is not pure must be defined. Getters and fixed texts share one scope and
    // both take no arguments, so a group cannot reuse the name of a fixed text: a group called
    // profile would clash with the text profile, as two methods may not differ by return type
    // alone. The helper macro is undefined straight after use, while the lists stay available to
    // files that include this header.
    STRINGS_GROUPS(STRINGS_GROUP_DECLARE)
#undef STRINGS_GROUP_DECLARE

#define STRINGS_DECLARE(name) virtual QString name() const;
    STRINGS_FIXED(STRINGS_DECLARE)
#undef STRINGS_DECLARE

    // Section words by section key; an unknown key comes back as it is.
    virtual QString sectionName(const QString& key) const;
    // The key is a plain QString, so the compiler accepts a misspelt one. By the rule stated above
    // it would come back unchanged and appear on the screen as raw text, so look there first when
    // a title reads like an identifier.
    virtual QString sectionTitle(const QString& key) const;
    // The phone bar's short label; most sections have none.
    virtual std::optional<QString> sectionShort(const QString& key) const;
    // Returns a plain QString, so unlike sectionShort it has no way to say that there is no text.
    // A caller that needs to tell a missing label from a present one can do so only with the
    // optional result of sectionShort.
    virtual QString sectionGroup(const QString& key) const;
    // One letter away from the fixed text sectionsTab, which takes no argument. The compiler tells
    // the two apart by the argument, so a slip between them does not build.
    virtual QString sectionTab(const QString& key) const;

    // Search palette.
    virtual QString searchGroup(const QString& key) const;
    // The words come back in the language of the catalogue that is asked. Anything a caller builds
    // from them and keeps, such as a prepared list to match against, stays in that language after
    // a switch and has to be built again.
    virtual QString searchWords(const QString& key) const;
    // The rule that an unknown key is returned as it is was stated for the section words; do not
    // count on it here without reading the body.
    virtual QString quickAction(const QString& key) const;

    // Today screen and waiting decisions.
    virtual QString waitingKind(const QString& key) const;
    // The count arrives as a number rather than as finished text, which leaves the choice of word
    // form to each catalogue. Russian nouns change with the number: 1 and 21 take one form, 2 to 4
    // and 22 another, 5 to 20 a third, so 11 goes with 5 and not with 1. Kazakh keeps the noun
    // singular after a numeral. A caller that glued the number to a fixed word would get some of
    // these wrong.
    virtual QString waitingMore(int count) const;
    // The parameter is a title and not a key, unlike in the methods above that take a key. Both
    // are QString, so passing a key compiles and would put the key into the sentence. The
    // parameter also has the same name as the method sectionTitle and hides it in a body that
    // keeps this name, where the method is reachable only as this->sectionTitle(...).
    virtual QString todayWholeList(const QString& sectionTitle) const;
    // The whole phrase is made here instead of being joined by the caller, because the place of
    // the name differs between languages: Kazakh usually puts the verb last, Russian need not. A
    // caller that added the name before or after a fixed text would tie the screen to one word
    // order.
    virtual QString todayDraftedBy(const QString& name) const;

    // View bar and places.
    virtual QString periodName(const QString& code) const;
    // Takes the branch's name as text to show. The catalogue receives no branch id, so the caller
    // has to look the name up first.
    virtual QString onlyBranch(const QString& branchName) const;
    // Expects the section's displayed name, which a caller holding only a key gets from the method
    // sectionName of the same catalogue. Asking one catalogue for both parts keeps the sentence in
    // a single language. Inside a body that keeps this parameter name, the method sectionName is
    // hidden by it.
    virtual QString placeOpen(const QString& sectionName) const;
    // Both arguments are QString, so swapping them compiles and merely produces a wrong sentence:
    // the screen comes first, the section second. The related fixed text placeElsewhereText takes
    // no arguments and sits in the other list.
    virtual QString placeElsewhere(const QString& screenName, const QString& sectionName) const;

    // Forms and pickers.
    virtual QString optionalLabel(const QString& label) const;
    // The accepted kinds are not visible in the type, since any string compiles. When adding a
    // kind, change the callers and the body in each catalogue together, because the list check
    // looks at the method as a whole and not at the values it handles.
    virtual QString emptyChoice(const QString& kind) const;

    // Phone sign-in sheet.
    virtual QString phoneCodeLeft(const QString& timeLeft) const;
    // The platform is passed as a string, while phoneCodeLeft above takes time that the caller has
    // already turned into text. Neither method gets a number it could format or decline, in
    // contrast to lockedFor below.
    virtual QString downloadBusiness(const QString& platform) const;

    // Lock-out after too many sign-in attempts, in whole minutes.
    virtual QString lockedFor(int minutes) const;
    // Takes whole minutes as an int, so a caller that holds seconds decides on the rounding. Plain
    // integer division turns 90 seconds into 1 and 59 seconds into 0, which understates the wait;
    // rounding up gives 2 and 1. As with waitingMore, passing the number itself lets the catalogue
    // pick the word form that fits it.
    virtual QString lockedMinutes(int minutes) const;

    // The counterpart with a name of the fixed text profile. They are separate methods with
    // separate names, so each appears in its own list and each needs its own form per language.
    virtual QString profileOf(const QString& name) const;
};

// The catalogue of a language code: Kazakh for exactly "kk", Russian for anything else.
const Strings& stringsFor(const std::optional<QString>& code);

// The current catalogue, for code that has no screen at hand; the root view sets it.
const Strings& appStrings();
// Taking a reference keeps the real type of the catalogue, so later virtual calls still reach the
// chosen language; a parameter by value would cut it down to the base. The usual argument is the
// result of stringsFor, which yields a catalogue for any input: an empty optional or a code such
// as "KK" selects Russian, because only the exact "kk" matches. A reference obtained earlier from
// appStrings cannot be rebound, so code that keeps one across a language change goes on reading
// the catalogue it was given; ask again instead of storing it.
void setAppStrings(const Strings& strings);

// "RC-2024-000123" reads "№ 123" in titles and list rows; any other number stays as it is.
QString shortDocumentNo(const QVariant& number);
