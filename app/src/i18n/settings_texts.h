#pragma once
// Texts of the network settings pages and the first-run wizard: its steps, branches, staff
// invitations, the summary, the brand style and the place templates.

#include "i18n/text_group.h"

#include <QJsonValue>
#include <QLocale>
#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define SETTINGS_TEXTS_FIXED(X)                                                                              \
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
    X(networkNameKk)                                                                                         \
    X(networkNameKkNote)                                                                                     \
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
    X(checkHours)                                                                                            \
    X(checkPrinter)                                                                                          \
    X(checkStations)                                                                                         \
    X(checkDocuments)                                                                                        \
    X(checkGuestCode)                                                                                        \
    X(hoursSet)                                                                                              \
    X(printerOn)                                                                                             \
    X(stationsThere)                                                                                         \
    X(documentsPublished)                                                                                    \
    X(guestCodeOn)                                                                                           \
    X(hoursUnset)                                                                                            \
    X(printerOff)                                                                                            \
    X(stationsNone)                                                                                          \
    X(documentsUnpublished)                                                                                  \
    X(guestCodeOff)                                                                                          \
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

// Texts with parameters; the Kazakh header checks that each one is its own.
#define SETTINGS_TEXTS_WITH_PARAMS(X)                                                                        \
    X(networkNamed)                                                                                          \
    X(roleName)                                                                                              \
    X(alreadyInvited) X(loginIs) X(temporaryPasswordIs) X(templateName) X(productsCount) X(stepsLeft)        \
        X(whiteReads) X(whiteReadsPoorly) X(takeDarker) X(colorNamed) X(applyTemplate) X(valueWords)         \
            X(changeLine) X(overridesLine) X(branchesSummary) X(networkPhone)           \
                X(hoursFromTo) X(moduleOffTitle)  \
                    X(moduleSwitched) X(storeAppName)

class SettingsTexts {
public:
    virtual ~SettingsTexts() = default;

#define SETTINGS_TEXTS_DECLARE(name) virtual QString name() const;
    SETTINGS_TEXTS_FIXED(SETTINGS_TEXTS_DECLARE)
#undef SETTINGS_TEXTS_DECLARE

    // "CASHIER", "COOK", "ASSEMBLER", "COURIER", "CITY_ADMIN"; any other code as it is.
    virtual QString networkNamed(const QString& name) const;
    virtual QString roleName(const QString& code) const;

    // The title over an invitation the server already had.
    virtual QString alreadyInvited(const QString& name) const;
    virtual QString loginIs(const QString& login) const;
    virtual QString temporaryPasswordIs(const QString& password) const;

    // A place template by code; none of the four: no template chosen.
    virtual QString templateName(const QString& code) const;
    virtual QString productsCount(qint64 count) const;
    virtual QString stepsLeft(int count) const;

    // A ratio as it is written ("4,56").
    virtual QString whiteReads(const QString& ratio) const;
    virtual QString whiteReadsPoorly(const QString& ratio) const;
    virtual QString takeDarker(const QString& code) const;
    virtual QString colorNamed(const QString& code) const;
    virtual QString applyTemplate(const QString& title) const;

    // A setting's value as the templates show it; anything unknown as its own text.
    virtual QString valueWords(const QJsonValue& value) const;
    virtual QString changeLine(const QString& title, const QString& was, const QString& becomes) const;
    virtual QString overridesLine(const QString& title, qint64 count) const;

    // The modules page.
    virtual QString moduleOffTitle(const QString& title) const;
    virtual QString moduleSwitched(const QString& title, bool on) const;

    // A staff app by code ("courier", "staff", "kds"); any other code: the bare product name.
    virtual QString storeAppName(const QString& app) const;

    // The branches page.
    virtual QString branchesSummary(int cities, int branches) const;
    virtual QString networkPhone(const QString& phone) const;
    virtual QString hoursFromTo(const QString& from, const QString& to) const;
};
