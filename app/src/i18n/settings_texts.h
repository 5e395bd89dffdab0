/*
 * Declares a set of interface texts as virtual methods, so that a caller holding the base type
 * gets the language of the object behind it. Macro lists are the shared source:
 * SETTINGS_TEXTS_FIXED is expanded here into declarations, and the same names can be expanded
 * again wherever the texts must be overridden or walked. Texts with arguments are declared by hand
 * and named a second time in their own list. The class keeps no data, so calls need no order;
 * methods connect only by value, when the caption one returns becomes an argument of another, as
 * paymentKind does for kindIs.
 */
#pragma once
// Texts of the venue settings: equipment and printers, kitchen stations, receipt settings and
// payment types (settings_texts.cpp); the network settings pages and the first-run wizard (its
// steps, branches, staff invitations, the summary, the brand style and the place templates,
// settings_texts_network.cpp). Fixed texts in SETTINGS_TEXTS_FIXED.

#include "i18n/text_group.h"

#include <QJsonValue>
#include <QLocale>
#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define SETTINGS_TEXTS_FIXED(X)                                                                              \
    X(testWaiting)                                                                                           \
    X(testFailed)                                                                                            \
    X(testPrinted)                                                                                           \
    X(printerAdded)                                                                                          \
    X(foundPrintersNone)                                                                                     \
    X(foundPrinters)                                                                                         \
    X(branchCodeNote)                                                                                        \
    X(branchStepCode)                                                                                        \
    X(installerMissing)                                                                                      \
    X(linkCopied)                                                                                            \
    X(copyLink)                                                                                              \
    X(downloadInstaller)                                                                                     \
    X(branchStepDownload)                                                                                    \
    X(branchComputer)                                                                                        \
    X(connectBranchComputer)                                                                                 \
    X(noPrinters)                                                                                            \
    X(printers)                                                                                              \
    X(noDevices)                                                                                             \
    X(viaCloudNoEdge)                                                                                        \
    X(viaCloudNotEdge)                                                                                       \
    X(viaEdge)                                                                                               \
    X(deviceWaiting)                                                                                         \
    X(devicePaired)                                                                                          \
    X(deviceOff)                                                                                             \
    X(receiptOnSendShort)                                                                                    \
    X(receiptOnSendHint)                                                                                     \
    X(receiptOnSend)                                                                                         \
    X(anyAgent)                                                                                              \
    X(anyAgentHint)                                                                                          \
    X(usbPrinterNone)                                                                                        \
    X(usbPrinterLabel)                                                                                       \
    X(printerAddressMissing)                                                                                 \
    X(printerFileHint)                                                                                       \
    X(printerAddressHint)                                                                                    \
    X(printerDevice)                                                                                         \
    X(printerAddress)                                                                                        \
    X(wholeOrder)                                                                                            \
    X(newPrinter)                                                                                            \
    X(screenThemeSoon)                                                                                       \
    X(getCode)                                                                                               \
    X(deviceNameHint)                                                                                        \
    X(newDevice)                                                                                             \
    X(codeOnceFor15)                                                                                         \
    X(printLanguageGuestHint)                                                                                \
    X(printAgentLabel)                                                                                       \
    X(printConnectionLabel)                                                                                  \
    X(printStationLabel)                                                                                     \
    X(printLanguageLabel)                                                                                    \
    X(testPrint)                                                                                             \
    X(screenTheme)                                                                                           \
    X(usbPrinterChoose)                                                                                      \
    X(printer)                                                                                               \
    X(printPurposeLabel)                                                                                     \
    X(stationSwitchedOff)                                                                                    \
    X(stationSwitchedOn)                                                                                     \
    X(stationOffNote)                                                                                        \
    X(stationWorks)                                                                                          \
    X(stationDescriptionHelp)                                                                                \
    X(stationOff)                                                                                            \
    X(stationPaperRu)                                                                                        \
    X(stationsNotLoaded)                                                                                     \
    X(noStations)                                                                                            \
    X(stationSaved)                                                                                          \
    X(stationCreated)                                                                                        \
    X(optionalPaper)                                                                                         \
    X(stationNameKk)                                                                                         \
    X(stationNameHelp)                                                                                       \
    X(stationsNote)                                                                                          \
    X(newStation)                                                                                            \
    X(stationsTab)                                                                                           \
    X(paperKkSaved)                                                                                          \
    X(savePaperKk)                                                                                           \
    X(paperKazakhNote)                                                                                       \
    X(paperKazakhTitle)                                                                                      \
    X(networkNameKk)                                                                                         \
    X(networkNameKkNote)                                                                                     \
    X(reasonNameKk)                                                                                          \
    X(reasonKkSaved)                                                                                         \
    X(noKazakh)                                                                                              \
    X(kazakhPaperNote)                                                                                       \
    X(deliveryReasonsNote)                                                                                   \
    X(deliveryReasons)                                                                                       \
    X(deliveryReasonNameLength)                                                                              \
    X(writeOffFixed)                                                                                         \
    X(withProductWriteOff)                                                                                   \
    X(cancelReasonsNote)                                                                                     \
    X(cancelReasons)                                                                                         \
    X(addReason)                                                                                             \
    X(reasonName)                                                                                            \
    X(newReason)                                                                                             \
    X(reasonNameLength)                                                                                      \
    X(shiftCloseCheckNote)                                                                                   \
    X(shiftCloseCheck)                                                                                       \
    X(discountRuleSaved)                                                                                     \
    X(discountOverPromotion)                                                                                 \
    X(tillRules)                                                                                             \
    X(saveSeller)                                                                                            \
    X(sellerNameHint)                                                                                        \
    X(sellerName)                                                                                            \
    X(sellerMissingText)                                                                                     \
    X(sellerMissing)                                                                                         \
    X(sellerNote)                                                                                            \
    X(sellerOnReceipt)                                                                                       \
    X(sellerSaved)                                                                                           \
    X(taxIdFormat)                                                                                           \
    X(wholeOrderOnly)                                                                                        \
    X(likeName)                                                                                              \
    X(newPaymentType)                                                                                        \
    X(onTill)                                                                                                \
    X(typeOff)                                                                                               \
    X(systemType)                                                                                            \
    X(noPaymentTypes)                                                                                        \
    X(newType)                                                                                               \
    X(paymentTypesIntro)                                                                                     \
    X(paymentTypeSaved)                                                                                      \
    X(paymentTypeCreated)                                                                                    \
    X(offStaysInHistory)                                                                                     \
    X(showOnTill)                                                                                            \
    X(combinable)                                                                                            \
    X(byDefault)                                                                                             \
    X(account)                                                                                               \
    X(orderLimit)                                                                                            \
    X(category)                                                                                              \
    X(expenseCategory)                                                                                       \
    X(receiptName)                                                                                           \
    X(otherBank)                                                                                             \
    X(terminal)                                                                                              \
    X(kind)                                                                                                  \
    X(refresh)                                                                                               \
    X(add)                                                                                                   \
    X(name)                                                                                                  \
    X(printerOn)                                                                                             \
    X(newCode)                                                                                               \
    X(disconnect)                                                                                            \
    X(device)                                                                                                \
    X(offLower)                                                                                              \
    X(create)                                                                                                \
    X(save)                                                                                                  \
    X(edit)                                                                                                  \
    X(stationNameLabel)                                                                                      \
    X(description)                                                                                           \
    X(taxId)                                                                                                 \
    X(sellerAddress)                                                                                         \
    X(paymentType)                                                                                           \
    X(createType)                                                                                            \
    X(noLimit)                                                                                               \
    X(firstRun)                                                                                              \
    X(newNetworkSetup)                                                                                       \
    X(stepNetwork)                                                                                           \
    X(stepBranches)                                                                                          \
    X(stepTemplate)                                                                                          \
    X(stepPayments)                                                                                          \
    X(stepImport)                                                                                            \
    X(stepZones)                                                                                             \
    X(stepStaff)                                                                                             \
    X(stepSummary)                                                                                           \
    X(tabNameZone)                                                                                           \
    X(tabColorLogo)                                                                                          \
    X(tabMenuStock)                                                                                          \
    X(tabGuests)                                                                                             \
    X(next)                                                                                                  \
    X(back)                                                                                                  \
    X(startWork)                                                                                             \
    X(continueLater)                                                                                         \
    X(exit)                                                                                                  \
    X(stepsLocked)                                                                                           \
    X(yourNetwork)                                                                                           \
    X(yourNetworkNote)                                                                                       \
    X(networkName)                                                                                           \
    X(timeZone)                                                                                              \
    X(currency)                                                                                              \
    X(tenge)                                                                                                 \
    X(nameTheNetwork)                                                                                        \
    X(branchFirst)                                                                                           \
    X(noOwnDelivery)                                                                                         \
    X(noOwnDeliveryText)                                                                                     \
    X(branchesOfNetwork)                                                                                     \
    X(editBranch)                                                                                            \
    X(changeBranch)                                                                                          \
    X(anotherBranch)                                                                                         \
    X(firstBranch)                                                                                           \
    X(changeBranchNote)                                                                                      \
    X(newBranchNote)                                                                                         \
    X(city)                                                                                                  \
    X(branchName)                                                                                            \
    X(address)                                                                                               \
    X(opensAt)                                                                                               \
    X(closesAt)                                                                                              \
    X(addBranch)                                                                                             \
    X(cityAndBranchName)                                                                                     \
    X(hoursForm)                                                                                             \
    X(inviteEmployee)                                                                                        \
    X(inviteNote)                                                                                            \
    X(fullName)                                                                                              \
    X(phoneOrLogin)                                                                                          \
    X(role)                                                                                                  \
    X(invite)                                                                                                \
    X(invitedBeforeNote)                                                                                     \
    X(setNewPassword)                                                                                        \
    X(passOnPassword)                                                                                        \
    X(nameAndLogin)                                                                                          \
    X(branchBeforeStaff)                                                                                     \
    X(partNetwork)                                                                                           \
    X(partBranches)                                                                                          \
    X(partMenu)                                                                                              \
    X(writeName)                                                                                             \
    X(addABranch)                                                                                            \
    X(noTemplate)                                                                                            \
    X(loadMenu)                                                                                              \
    X(guestsLater)                                                                                           \
    X(drawZones)                                                                                             \
    X(inviteThem)                                                                                            \
    X(allReady)                                                                                              \
    X(almostReady)                                                                                           \
    X(allReadyNote)                                                                                          \
    X(beforeFirstOrder)                                                                                      \
    X(resetColor)                                                                                            \
    X(saveColor)                                                                                             \
    X(styleSaved)                                                                                            \
    X(colorOvelka)                                                                                           \
    X(colorSaved)                                                                                            \
    X(logo)                                                                                                  \
    X(noLogoNote)                                                                                            \
    X(logoNote)                                                                                              \
    X(uploadLogo)                                                                                            \
    X(replaceLogo)                                                                                           \
    X(removeLogo)                                                                                            \
    X(networkColor)                                                                                          \
    X(oneColorNote)                                                                                          \
    X(ownColor)                                                                                              \
    X(colorCodeError)                                                                                        \
    X(contrastCheck)                                                                                         \
    X(contrastWhite)                                                                                         \
    X(contrastOnWhite)                                                                                       \
    X(contrastSoft)                                                                                          \
    X(readable)                                                                                              \
    X(unreadable)                                                                                            \
    X(howStaffSee)                                                                                           \
    X(staffAppsNote)                                                                                         \
    X(previewNote)                                                                                           \
    X(previewLater)                                                                                          \
    X(previewStartShift)                                                                                     \
    X(previewReady)                                                                                          \
    X(previewCooking)                                                                                        \
    X(previewOnTheWay)                                                                                       \
    X(previewProblem)                                                                                        \
    X(previewOffShift)                                                                                       \
    X(previewOrders)                                                                                         \
    X(previewStock)                                                                                          \
    X(previewSelectedCard)                                                                                   \
    X(previewOrder)                                                                                          \
    X(previewLink)                                                                                           \
    X(logoSaved)                                                                                             \
    X(logoRemoved)                                                                                           \
    X(templatesIntro)                                                                                        \
    X(yourNetworkNow)                                                                                        \
    X(whatChanges)                                                                                           \
    X(typeAlreadyThere)                                                                                      \
    X(nothingChanges)                                                                                        \
    X(sameAsType)                                                                                            \
    X(currentPassword)                                                                                       \
    X(newPassword)                                                                                           \
    X(repeatPassword)                                                                                        \
    X(passwordRules)                                                                                         \
    X(showPasswords)                                                                                         \
    X(currentPasswordEmpty)                                                                                  \
    X(newPasswordLength)                                                                                     \
    X(newPasswordSame)                                                                                       \
    X(passwordsDiffer)                                                                                       \
    X(passwordOffline)                                                                                       \
    X(groupMain)                                                                                             \
    X(groupMoney)                                                                                            \
    X(groupGuests)                                                                                           \
    X(groupStaff)                                                                                            \
    X(groupControl)                                                                                          \
    X(groupSite)                                                                                             \
    X(groupData)                                                                                             \
    X(brandStyle)                                                                                            \
    X(kitchenStations)                                                                                       \
    X(tillAndReceipt)                                                                                        \
    X(connectApps)                                                                                           \
    X(controlThresholds)                                                                                     \
    X(dataImport)                                                                                            \
    X(dataExport)                                                                                            \
    X(paymentTypesPage)                                                                                      \
    X(noAddress)                                                                                             \
    X(hoursNotSet)                                                                                           \
    X(branchWorks)                                                                                           \
    X(columnCity)                                                                                            \
    X(columnBranch)                                                                                          \
    X(columnAddress)                                                                                         \
    X(columnHours)                                                                                           \
    X(columnStatus)                                                                                          \
    X(closeReason)                                                                                           \
    X(newName)                                                                                               \
    X(modulesIntro)                                                                                          \
    X(modulesOwnerOnly)                                                                                      \
    X(soon)                                                                                                  \
    X(moduleOn)                                                                                              \
    X(moduleOff)                                                                                             \
    X(moduleOffText)                                                                                         \
    X(keep)                                                                                                  \
    X(switchOff)                                                                                             \
    X(keptHeading)                                                                                           \
    X(howToConnect)                                                                                          \
    X(appConnectHint)                                                                                        \
    X(installAppText)                                                                                        \
    X(linksLoadFailed)                                                                                       \
    X(linkRefused)

// Texts with parameters and choices by code; the Kazakh header checks that each one is its own.
#define SETTINGS_TEXTS_WITH_PARAMS(X)                                                                        \
    X(testFailedBecause)                                                                                     \
    X(addFoundOf)                                                                                            \
    X(foundVia)                                                                                              \
    X(versionIs)                                                                                             \
    X(installerVersion)                                                                                      \
    X(replacesComputer)                                                                                      \
    X(stationOf)                                                                                             \
    X(onlyStation)                                                                                           \
    X(disconnectOf)                                                                                          \
    X(screenThemeOf)                                                                                         \
    X(pairingCodeOf)                                                                                         \
    X(themeIs)                                                                                               \
    X(printLanguage)                                                                                         \
    X(printPurpose)                                                                                          \
    X(printConnection)                                                                                       \
    X(screenThemeName)                                                                                       \
    X(deviceKind)                                                                                            \
    X(stationKkOf)                                                                                           \
    X(writeOff)                                                                                              \
    X(shiftCloseCheckSwitched)                                                                               \
    X(discountOverPromotionNote)                                                                             \
    X(limitOf)                                                                                               \
    X(categoryOf)                                                                                            \
    X(switchedOffCategory)                                                                                   \
    X(kindIs)                                                                                                \
    X(paymentKind)                                                                                           \
    X(paymentKindHint)                                                                                       \
    X(stationNamed)                                                                                          \
    X(inKazakh)                                                                                              \
    X(accountOf)                                                                                             \
    X(firstOrderPart)                                                                                        \
    X(firstOrderDone)                                                                                        \
    X(firstOrderTodo)                                                                                        \
    X(networkNamed)                                                                                          \
    X(roleName)                                                                                              \
    X(alreadyInvited) X(loginIs) X(temporaryPasswordIs) X(templateName) X(productsCount) X(stepsLeft)        \
        X(whiteReads) X(whiteReadsPoorly) X(takeDarker) X(colorNamed) X(applyTemplate) X(valueWords)         \
            X(changeLine) X(overridesLine) X(branchesSummary) X(networkPhone)           \
                X(hoursFromTo) X(moduleOffTitle)  \
                    X(moduleSwitched) X(storeAppName)

// The choices by code with the codes each one lists, for the tests' walk; a code outside the
// list takes the last text, or the code itself, or no text, as each choice says.
#define SETTINGS_TEXTS_CHOICES(X)                                                                            \
    X(printLanguage, u"KK"_qs, u"GUEST"_qs)                                                                  \
    X(printPurpose, u"KITCHEN"_qs, u"RECEIPT"_qs, u"LABEL"_qs)                                               \
    X(printConnection, u"NETWORK"_qs, u"USB"_qs, u"FILE"_qs)                                                 \
    X(screenThemeName, u"LIGHT"_qs)                                                                          \
    X(deviceKind, u"KDS_STATION"_qs, u"ASSEMBLY"_qs, u"STATUS_BOARD"_qs, u"PRINT_AGENT"_qs, u"BRANCH_EDGE"_qs, \
      u"CHECKIN_POINT"_qs, u"POS_TILL"_qs)                                                                   \
    X(discountOverPromotionNote, u"ALLOW"_qs, u"CONFIRM"_qs)                                                 \
    X(paymentKind, u"CASH"_qs, u"CARD"_qs, u"ONLINE"_qs, u"AGGREGATOR"_qs, u"NO_REVENUE"_qs, u"PAYROLL"_qs)  \
    X(paymentKindHint, u"CASH"_qs, u"CARD"_qs, u"ONLINE"_qs, u"AGGREGATOR"_qs, u"NO_REVENUE"_qs,             \
      u"PAYROLL"_qs)                                                                                         \
    X(firstOrderPart, u"hours"_qs, u"printer"_qs, u"stations"_qs, u"documents"_qs)                           \
    X(firstOrderDone, u"hours"_qs, u"printer"_qs, u"stations"_qs, u"documents"_qs)                           \
    X(firstOrderTodo, u"hours"_qs, u"printer"_qs, u"stations"_qs, u"documents"_qs)

// None of the methods is pure, so the class can be used by itself, and a derived class that
// forgets an override still compiles and returns the base wording. The lists guard against that
// silent mix of languages, so a new text with arguments takes two edits: its declaration here and
// its name in SETTINGS_TEXTS_WITH_PARAMS. If it chooses by code, it also needs a line in
// SETTINGS_TEXTS_CHOICES with its codes, or the tests' walk never tries them. Changing a signature
// here means changing every override to match.
class SettingsTexts {
public:
    // Lets an object of a derived language class be deleted through a SettingsTexts pointer;
    // without a virtual destructor that deletion would be undefined behaviour. The default body is
    // enough because the class owns nothing.
    virtual ~SettingsTexts() = default;

// Turns one list entry into one declaration: X(save) becomes "virtual QString save() const;". The
// semicolon belongs to the macro because the entries in the list have no separators. The parameter
// is called name, and the list also has an entry X(name); that works, since the parameter is
// simply replaced by the same word and yields a method called name.
#define SETTINGS_TEXTS_DECLARE(name) virtual QString name() const;
    // Declares every fixed text at once, so adding one means adding a line to the list, not a
    // declaration here. An entry listed twice fails to compile, as the same member would be
    // declared twice. Do not reuse the name of a method with arguments either: the two would
    // become overloads, and a bare pointer to that member would be ambiguous. The helper macro is
    // undefined straight after, so it does not leak into files that include this header, while the
    // lists stay available to them.
    SETTINGS_TEXTS_FIXED(SETTINGS_TEXTS_DECLARE)
#undef SETTINGS_TEXTS_DECLARE

    // Equipment: printers, devices, the branch computer and test print.
    virtual QString testFailedBecause(const QString& reason) const;
    // label is text ready for display, not an id: the class holds no data in which an id could be
    // looked up. The same goes for the methods below that take a name.
    virtual QString addFoundOf(const QString& label) const;
    // A found printer: its connection as printConnection words it, and the computer it was found by.
    virtual QString foundVia(const QString& connection, const QString& computer) const;
    // The version is a string because it is not a decimal number: as one, "1.10" would turn into
    // 1.1 and name a different release.
    virtual QString versionIs(const QString& version) const;
    // Needs a version to show. The fixed text installerMissing takes none, so the caller chooses
    // between the two, depending on whether there is an installer to offer.
    virtual QString installerVersion(const QString& version) const;
    // The whole sentence is made inside the method, name included, so each language can place the
    // name where its grammar wants it and add the endings around it. Joining a translated prefix
    // and the name at the call site would force one word order on all languages.
    virtual QString replacesComputer(const QString& name) const;
    // Takes the station's name as the user knows it. A printer can also serve no single station,
    // and the fixed text wholeOrder needs no name, so do not call this with an empty one to
    // express that.
    virtual QString stationOf(const QString& name) const;
    // Has the same signature as stationOf but is a separate virtual method. An override of one
    // does not affect the other, so a language class has to word both, and the compiler will not
    // notice if a caller picks the wrong one.
    virtual QString onlyStation(const QString& name) const;
    // The variant of the fixed text disconnect that also names what is being disconnected. It has
    // its own name instead of being an overload, which keeps a pointer to either member
    // unambiguous for code that goes through the lists.
    virtual QString disconnectOf(const QString& name) const;
    // Here the argument is a name and not a theme code. Passing "LIGHT" compiles just as well, but
    // it would be treated as the name; the code belongs in themeIs or screenThemeName.
    virtual QString screenThemeOf(const QString& name) const;
    // Only the name is passed, never the pairing code, so this text cannot show the code: the
    // screen has to display it separately.
    virtual QString pairingCodeOf(const QString& name) const;
    // Expects the theme's code, while the similar kindIs expects a finished caption. Pass "LIGHT"
    // itself and not the words that screenThemeName returns for it, because those words are not a
    // code.
    virtual QString themeIs(const QString& code) const;
    // Any code but "KK" and "GUEST" prints in Russian.
    virtual QString printLanguage(const QString& code) const;
    // A purpose or connection outside the list has no caption.
    virtual QString printPurpose(const QString& code) const;
    // Knows "NETWORK", "USB" and "FILE". Its result is what foundVia expects as its first
    // argument, so a found printer is worded in two steps: this method turns the code into a
    // caption, then foundVia joins the caption with the computer. Handing the raw code to foundVia
    // compiles too, but puts the code on the screen.
    virtual QString printConnection(const QString& code) const;
    // Any code but "LIGHT" is the dark theme.
    virtual QString screenThemeName(const QString& code) const;
    // The codes with a wording of their own are the ones on its line in SETTINGS_TEXTS_CHOICES,
    // from "KDS_STATION" to "POS_TILL". When a device kind is added, extend that line together
    // with the wording in each language; otherwise the tests' walk does not try the new code and a
    // missing translation goes unnoticed.
    virtual QString deviceKind(const QString& code) const;

    // Receipt settings.
    virtual QString stationKkOf(const QString& name) const;
    // One method covers both states, so the two wordings are translated side by side. Pass a real
    // bool: a plain string literal converts to bool without a cast, so a code passed by mistake as
    // "..." would compile and always mean true.
    virtual QString writeOff(bool on) const;
    // on is the state that the text reports, so pass the value that holds after the change and not
    // the one being left. Call it once the change has gone through, since the method has no way to
    // tell whether saving succeeded.
    virtual QString shiftCloseCheckSwitched(bool on) const;
    // Any code but "ALLOW" and "CONFIRM" is the deny note.
    virtual QString discountOverPromotionNote(const QString& code) const;

    // Payment types; an amount arrives formatted.
    virtual QString limitOf(const QString& amount) const;
    // Wants the category's name, not its id. The bare label is the fixed text category; orderLimit
    // and limitOf, or account and accountOf, are split in the same way between a label and a line
    // with a value.
    virtual QString categoryOf(const QString& name) const;
    // Used in place of categoryOf when the category has been switched off. Only the name is
    // passed, so the method cannot check that itself: the caller must know the state and pick the
    // right one of the two.
    virtual QString switchedOffCategory(const QString& name) const;
    // The caption is paymentKind of the type's kind.
    virtual QString kindIs(const QString& caption) const;
    // A kind outside the list reads as its code and has no hint.
    virtual QString paymentKind(const QString& code) const;
    // Lists the same codes as paymentKind, but ends differently for others. With an unlisted code
    // such as "OTHER", paymentKind gives "OTHER" and this gives no text, so a screen has to cope
    // with a caption that has no hint. A new kind needs its wording in both methods and its code
    // on both lines of SETTINGS_TEXTS_CHOICES.
    virtual QString paymentKindHint(const QString& code) const;
    // The name arrives as typed by the user and may be in either language. Nothing here chooses
    // between a station's two names, so the caller decides which one to pass.
    virtual QString stationNamed(const QString& name) const;
    // Puts a text that is already in Kazakh into a caption; it does not translate. The fixed text
    // noKazakh takes no argument and covers the absent form, so check for an empty text before
    // choosing between them.
    virtual QString inKazakh(const QString& text) const;
    // Takes the account's name for display. The fixed text account is the label alone, for a form
    // where the value stands in a field of its own.
    virtual QString accountOf(const QString& name) const;

    // The checks before the first order by item ("hours", "printer", "stations", "documents");
    // any other item is the guests' sign-in by code.
    virtual QString firstOrderPart(const QString& item) const;
    // Takes the same item as firstOrderPart and words the case where the check has passed. The
    // caller holds the result of the check and chooses between this and firstOrderTodo: for
    // "printer" it shows firstOrderPart("printer") with one of the two. Use the same item in both
    // calls, or the heading and its state describe different checks.
    virtual QString firstOrderDone(const QString& item) const;
    // The wording for a check that has not passed yet. An item outside the list counts as the
    // sign-in check, so a misspelling such as "printers" raises no error and tells the user to
    // deal with the wrong thing. A new item needs its words in all three firstOrder methods and
    // its code on their three lines of SETTINGS_TEXTS_CHOICES.
    virtual QString firstOrderTodo(const QString& item) const;

    // "CASHIER", "COOK", "ASSEMBLER", "COURIER", "CITY_ADMIN"; any other code as it is.
    virtual QString networkNamed(const QString& name) const;
    // The codes quoted above networkNamed belong to this method. Each of those five has a caption,
    // and any other comes back unchanged: "COURIER" is worded, while an unlisted "OWNER" would be
    // shown as "OWNER".
    virtual QString roleName(const QString& code) const;

    // The title over an invitation the server already had.
    virtual QString alreadyInvited(const QString& name) const;
    // The login is handed over to the employee and typed in later, so pass it exactly as the
    // server stores it; grouping or spacing added for looks would be copied along with it.
    virtual QString loginIs(const QString& login) const;
    // The password is an argument, so the returned string can hold it in readable form. Handle the
    // result like the password itself: show it, but do not write it to a log or keep it longer
    // than the screen needs it.
    virtual QString temporaryPasswordIs(const QString& password) const;

    // A place template by code; none of the four: no template chosen.
    virtual QString templateName(const QString& code) const;
    // The count comes as a number and not as text, so a language can choose the noun's form by it:
    // Russian uses different forms after 1, 2 and 5, while Kazakh keeps the singular. It is
    // 64-bit, so a qint64 total can be passed without being cut down to int.
    virtual QString productsCount(qint64 count) const;
    // Expects the number of steps still to do, not the number done or the index of the current
    // one; the method has no view of the wizard to work it out from. As with productsCount, the
    // number itself is passed so the noun can agree with it.
    virtual QString stepsLeft(int count) const;

    // A ratio as it is written ("4,56").
    virtual QString whiteReads(const QString& ratio) const;
    virtual QString whiteReadsPoorly(const QString& ratio) const;
    // A suggestion to go with a poor ratio. The colour to suggest must be worked out beforehand,
    // since the method receives only its code and neither the current colour nor the ratio.
    virtual QString takeDarker(const QString& code) const;
    // The parameter shares its name with the codes of the choice methods, but it stands for a
    // colour and has no line in SETTINGS_TEXTS_CHOICES. Do not count on a fallback wording for a
    // code that is not a valid colour; check the code before calling.
    virtual QString colorNamed(const QString& code) const;
    // Expects a title for display, where templateName expects a code, so word the code first and
    // pass the result. Do this only once a template is chosen: for an unknown code templateName
    // returns the words for no template, and these would end up here as if they were a title.
    virtual QString applyTemplate(const QString& title) const;

    // A setting's value as the templates show it; anything unknown as its own text.
    virtual QString valueWords(const QJsonValue& value) const;
    // was and becomes are finished texts, so a raw setting goes through valueWords first: for a
    // switch being turned on, pass valueWords(false) and then valueWords(true). All three
    // arguments are strings, and swapping the last two compiles but tells the user the opposite of
    // what will happen.
    virtual QString changeLine(const QString& title, const QString& was, const QString& becomes) const;
    // title names the setting, as in changeLine, and count is a 64-bit number like the one of
    // productsCount, so the language can fit its noun to it. The counting is the caller's work,
    // including the decision to leave the line out when there is nothing to count.
    virtual QString overridesLine(const QString& title, qint64 count) const;

    // The modules page.
    virtual QString moduleOffTitle(const QString& title) const;
    // Reports a change that has been made, with on as the new state. moduleOffTitle is for the
    // moment before, when the user is still being asked, so it has no flag and covers only
    // switching off. Call this one after the change has been accepted.
    virtual QString moduleSwitched(const QString& title, bool on) const;

    // A staff app by code ("courier", "staff", "kds"); any other code: the bare product name.
    virtual QString storeAppName(const QString& app) const;

    // The branches page.
    virtual QString branchesSummary(int cities, int branches) const;
    // The phone is passed as text because a leading "+" or zero and the grouping of digits would
    // be lost in a number. Format it beforehand, as the method gets no country or pattern to do
    // so.
    virtual QString networkPhone(const QString& phone) const;
    // Opening time first, closing time second, both already formatted. They are plain strings and
    // nothing here compares them, so a branch that closes after midnight is passed in the same
    // order, "10:00" and then "02:00". For a branch without hours use the fixed text hoursNotSet
    // instead of two empty strings.
    virtual QString hoursFromTo(const QString& from, const QString& to) const;
};
