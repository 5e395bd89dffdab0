/*
 * Supplies the wording for the network's outside channels through one class whose virtual methods
 * return ready strings. A caller passes values or a code; texts with values are assembled on the
 * spot, while choices by code go through a virtual map getter, so a language class can replace the
 * map, the method or both. The macro lists drive the declarations, so a text exists once it is
 * listed and defined. A fixed text needs one list entry, a text with parameters needs an entry in
 * SITES_TEXTS_WITH_PARAMS and a signature in SITES_TEXTS_METHODS, and a new code map also goes
 * into SITES_TEXTS_MAPS and SITES_TEXTS_MAP_DECLARE. The objects hold no data, so calls may come
 * in any order.
 */
#pragma once
// Texts of the network's outside channels: aggregator integrations, partner sites and hub
// connections, guest-site banners and info pages, and the site documents and contacts. Fixed texts
// in SITES_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>
#include <QStringList>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define SITES_TEXTS_FIXED(X)                                                                                 \
    X(tabAggregators)                                                                                        \
    X(tabIntermediary)                                                                                       \
    X(tabMapping)                                                                                            \
    X(tabOwnSite)                                                                                            \
    X(tabProblems)                                                                                           \
    X(noIntegrations)                                                                                        \
    X(priceNote)                                                                                             \
    X(paused)                                                                                                \
    X(countPending)                                                                                          \
    X(countDead)                                                                                             \
    X(countFailed)                                                                                           \
    X(countAwaiting)                                                                                         \
    X(countMappingErrors)                                                                                    \
    X(countUnmapped)                                                                                         \
    X(addressCopied)                                                                                         \
    X(noVenues)                                                                                              \
    X(menuScheduleSynced)                                                                                    \
    X(menuScheduleNotSynced)                                                                                 \
    X(autoAccept)                                                                                            \
    X(linkCustomers)                                                                                         \
    X(commission)                                                                                            \
    X(venuesButton)                                                                                          \
    X(sendStopList)                                                                                          \
    X(recentEvents)                                                                                          \
    X(recentEventsOrder)                                                                                     \
    X(colEvent)                                                                                              \
    X(colIntegration)                                                                                        \
    X(colAttempts)                                                                                           \
    X(eventsNotLoaded)                                                                                       \
    X(retrySafe)                                                                                             \
    X(dismissWithReason)                                                                                     \
    X(dismissTitle)                                                                                          \
    X(dismissNote)                                                                                           \
    X(deliveredToPartner)                                                                                    \
    X(detailsForSupport)                                                                                     \
    X(problems)                                                                                              \
    X(noIntegrationProblems)                                                                                 \
    X(newIntegration)                                                                                        \
    X(newIntegrationNote)                                                                                    \
    X(name)                                                                                                  \
    X(aggregator)                                                                                            \
    X(somePartner)                                                                                           \
    X(integrationCode)                                                                                       \
    X(integrationCodeHelp)                                                                                   \
    X(commissionPercent)                                                                                     \
    X(commissionTitle)                                                                                       \
    X(commissionHint)                                                                                        \
    X(percentFormat)                                                                                         \
    X(create)                                                                                                \
    X(addVenue)                                                                                              \
    X(newVenue)                                                                                              \
    X(removeVenue)                                                                                           \
    X(noVenuesYet)                                                                                           \
    X(ownAccess)                                                                                             \
    X(ownAccessKey)                                                                                          \
    X(venueKeyName)                                                                                          \
    X(venueKeyNameHelp)                                                                                      \
    X(noExternalOrders)                                                                                      \
    X(lineNotMapped)                                                                                         \
    X(sumsDiffer)                                                                                            \
    X(branchNotLinked)                                                                                       \
    X(accepted)                                                                                              \
    X(reimport)                                                                                              \
    X(reimported)                                                                                            \
    X(reject)                                                                                                \
    X(rejectTitle)                                                                                           \
    X(rejectNote)                                                                                            \
    X(rejectSent)                                                                                            \
    X(mappingTitle)                                                                                          \
    X(noMappings)                                                                                            \
    X(noName)                                                                                                \
    X(noNameTitle)                                                                                           \
    X(notChosen)                                                                                             \
    X(queueEmpty)                                                                                            \
    X(unmappedTitle)                                                                                         \
    X(unmappedNote)                                                                                          \
    X(mappedOk)                                                                                              \
    X(mappedIgnored)                                                                                         \
    X(map)                                                                                                   \
    X(modifier)                                                                                              \
    X(menuSize)                                                                                              \
    X(notSold)                                                                                               \
    X(noneWord)                                                                                              \
    X(allFilter)                                                                                             \
    X(reasonHint)                                                                                            \
    X(editMapping)                                                                                           \
    X(ordersTab)                                                                                             \
    X(colTime)                                                                                               \
    X(colOrder)                                                                                              \
    X(colStatus)                                                                                             \
    X(acceptOrder)                                                                                           \
    X(noPartnerSites)                                                                                        \
    X(hubEmpty)                                                                                              \
    X(partnerSitesNote)                                                                                      \
    X(hubNote)                                                                                               \
    X(connectSite)                                                                                           \
    X(hubConnect)                                                                                            \
    X(acceptFromSite)                                                                                        \
    X(hubAccept)                                                                                             \
    X(notAccepting)                                                                                          \
    X(acceptsOrders)                                                                                         \
    X(keys)                                                                                                  \
    X(noKeys)                                                                                                \
    X(hubNoKeys)                                                                                             \
    X(issueTest)                                                                                             \
    X(issueLive)                                                                                             \
    X(noRequests)                                                                                            \
    X(revoke)                                                                                                \
    X(revokeNote)                                                                                            \
    X(hubRevokeNote)                                                                                         \
    X(keyRevoked)                                                                                            \
    X(testKeyOnce)                                                                                           \
    X(liveKeyOnce)                                                                                           \
    X(hubLiveKeyOnce)                                                                                        \
    X(connect)                                                                                               \
    X(defaultSiteName)                                                                                       \
    X(siteNameHint)                                                                                          \
    X(hubNameHint)                                                                                           \
    X(sandboxBranch)                                                                                         \
    X(sandboxNote)                                                                                           \
    X(keyLasts)                                                                                              \
    X(keyRenew)                                                                                              \
    X(issue)                                                                                                 \
    X(lastRequests)                                                                                          \
    X(hubLastRequests)                                                                                       \
    X(siteSilent)                                                                                            \
    X(hubSilent)                                                                                             \
    X(noErrors)                                                                                              \
    X(requestError)                                                                                          \
    X(notifications)                                                                                         \
    X(hubNotifications)                                                                                      \
    X(notificationsNote)                                                                                     \
    X(hubNotificationsNote)                                                                                  \
    X(webhookAddress)                                                                                        \
    X(hubAddress)                                                                                            \
    X(noAddress)                                                                                             \
    X(saveAddress)                                                                                           \
    X(addressSaved)                                                                                          \
    X(notificationsOff)                                                                                      \
    X(testNotifications)                                                                                     \
    X(checkAccepted)                                                                                         \
    X(hubCheckAccepted)                                                                                      \
    X(checkRefused)                                                                                          \
    X(hubCheckRefused)                                                                                       \
    X(webhookSecretTitle)                                                                                    \
    X(newSecret)                                                                                             \
    X(newSecretTitle)                                                                                        \
    X(newSecretNote)                                                                                         \
    X(hubRotateNote)                                                                                         \
    X(webhookSecretRotated)                                                                                  \
    X(hubSecretFor)                                                                                          \
    X(hubHealthTitle)                                                                                        \
    X(hubBranchesTitle)                                                                                      \
    X(hubNoBranches)                                                                                         \
    X(hubEdit)                                                                                               \
    X(hubSettingsTitle)                                                                                      \
    X(hubSettingsNote)                                                                                       \
    X(hubBranchNumberLabel)                                                                                  \
    X(hubPercentRange)                                                                                       \
    X(hubThresholdLabel)                                                                                     \
    X(hubThresholdNote)                                                                                      \
    X(hubWholeTenge)                                                                                         \
    X(copyKey)                                                                                               \
    X(keyCopied)                                                                                             \
    X(hubSaved)                                                                                              \
    X(hubNoHealth)                                                                                           \
    X(branchNumberHint)                                                                                      \
    X(errorsOnly)                                                                                            \
    X(requestDone)                                                                                           \
    X(webhookHttpsOnly)                                                                                      \
    X(hubAggregatorsTitle)                                                                                   \
    X(bannerTitle)                                                                                           \
    X(bannersNote)                                                                                           \
    X(newBanner)                                                                                             \
    X(noBanners)                                                                                             \
    X(infoPages)                                                                                             \
    X(bannerLive)                                                                                            \
    X(bannerWithdrawn)                                                                                       \
    X(bannerWaits)                                                                                           \
    X(bannerNotEverywhere)                                                                                   \
    X(bannerHidden)                                                                                          \
    X(bannerEnded)                                                                                           \
    X(draft)                                                                                                 \
    X(viewOnly)                                                                                              \
    X(networkBannerReadOnly)                                                                                 \
    X(noPicture)                                                                                             \
    X(upload)                                                                                                \
    X(altKk)                                                                                                 \
    X(altKkHelp)                                                                                             \
    X(altKkShort)                                                                                            \
    X(altMissing)                                                                                            \
    X(altRu)                                                                                                 \
    X(bannerWithdrawnDone)                                                                                   \
    X(caption)                                                                                               \
    X(captionNote)                                                                                           \
    X(computer)                                                                                              \
    X(foreignBranchesNote)                                                                                   \
    X(guestDoesNotSee)                                                                                       \
    X(inKazakhOptional)                                                                                      \
    X(inRussianRequired)                                                                                     \
    X(lastBeforeFirst)                                                                                       \
    X(linkNote)                                                                                              \
    X(linkTitle)                                                                                             \
    X(networkBannerNote)                                                                                     \
    X(onTap)                                                                                                 \
    X(phoneAndApp)                                                                                           \
    X(pickBranches)                                                                                          \
    X(pictures)                                                                                              \
    X(picturesNote)                                                                                          \
    X(publishQuestion)                                                                                       \
    X(publishedNote)                                                                                         \
    X(savedLive)                                                                                             \
    X(showPeriod)                                                                                            \
    X(showPeriodNote)                                                                                        \
    X(targetGone)                                                                                            \
    X(uploaded)                                                                                              \
    X(whereTitle)                                                                                            \
    X(wholeNetwork)                                                                                          \
    X(withdraw)                                                                                              \
    X(withdrawQuestion)                                                                                      \
    X(preview)                                                                                               \
    X(previewApp)                                                                                            \
    X(noKkPicture)                                                                                           \
    X(inKazakh)                                                                                              \
    X(previewPhone)                                                                                          \
    X(previewComputer)                                                                                       \
    X(infoPagesNote)                                                                                         \
    X(newPage)                                                                                               \
    X(noPages)                                                                                               \
    X(hasKazakh)                                                                                             \
    X(bodyMissing)                                                                                           \
    X(changesSeenAtOnce)                                                                                     \
    X(guestsCannotOpen)                                                                                      \
    X(kazakhNote)                                                                                            \
    X(kkBothOrNone)                                                                                          \
    X(kkTitleShort)                                                                                          \
    X(networkPageNote)                                                                                       \
    X(noKkVersion)                                                                                           \
    X(pagePicture)                                                                                           \
    X(pagePictureHint)                                                                                       \
    X(pagePictureShort)                                                                                      \
    X(pagePublished)                                                                                         \
    X(pageTitle)                                                                                             \
    X(pageWithdrawn)                                                                                         \
    X(picture)                                                                                               \
    X(pictureDone)                                                                                           \
    X(pictureNote)                                                                                           \
    X(publishPageQuestion)                                                                                   \
    X(savedForGuests)                                                                                        \
    X(titleAndText)                                                                                          \
    X(titleAndTextNote)                                                                                      \
    X(titleKk)                                                                                               \
    X(titleMissing)                                                                                          \
    X(titleRu)                                                                                               \
    X(whereOpens)                                                                                            \
    X(whereOpensNote)                                                                                        \
    X(withdrawPage)                                                                                          \
    X(withdrawPageQuestion)                                                                                  \
    X(bodyKk)                                                                                                \
    X(bodyRu)                                                                                                \
    X(draftSaved)                                                                                            \
    X(required)                                                                                              \
    X(publish)                                                                                               \
    X(saveDraft)                                                                                             \
    X(moveUp)                                                                                                \
    X(moveDown)                                                                                              \
    X(cityFallback)                                                                                          \
    X(branchRequired)                                                                                        \
    X(whereRow)                                                                                              \
    X(whenRow)                                                                                               \
    X(allBranchesPlacement)                                                                                  \
    X(replacePicture)                                                                                        \
    X(removePicture)                                                                                         \
    X(cityPlacement)                                                                                         \
    X(policy)                                                                                                \
    X(offer)                                                                                                 \
    X(staffPolicy)                                                                                           \
    X(contacts)                                                                                              \
    X(documentNotLoaded)                                                                                     \
    X(earlierVersions)                                                                                       \
    X(initialText)                                                                                           \
    X(noOffer)                                                                                               \
    X(noPolicy)                                                                                              \
    X(noStaffPolicy)                                                                                         \
    X(noStaffPolicyTitle)                                                                                    \
    X(offerNote)                                                                                             \
    X(policyNote)                                                                                            \
    X(staffPolicyNote)                                                                                       \
    X(versionPublished)                                                                                      \
    X(docSource)                                                                                             \
    X(docTextHelp)                                                                                           \
    X(versionHint)                                                                                           \
    X(versionNote)                                                                                           \
    X(branchHours)                                                                                           \
    X(branchesTitle)                                                                                         \
    X(branchesNote)                                                                                          \
    X(cityAddressNote)                                                                                       \
    X(cityAddresses)                                                                                         \
    X(cityInstagram)                                                                                         \
    X(cityNamesKk)                                                                                           \
    X(cityPhones)                                                                                            \
    X(cityTitles)                                                                                            \
    X(contactsNotLoaded)                                                                                     \
    X(contactsNote)                                                                                          \
    X(contactsSaved)                                                                                         \
    X(guestAddress)                                                                                          \
    X(pickupHint)                                                                                            \
    X(pickupHintExample)                                                                                     \
    X(pickupHintKk)                                                                                          \
    X(pickupHintKkEmpty)                                                                                     \
    X(reach)                                                                                                 \
    X(seller)                                                                                                \
    X(sellerAddress)                                                                                         \
    X(newVersionButton)                                                                                      \
    X(versionLabel)                                                                                          \
    X(optionalHint)                                                                                          \
    X(textLabel)                                                                                             \
    X(taxIdLabel)                                                                                            \
    X(networkPhoneLabel)                                                                                     \
    X(publishVersion)                                                                                        \
    X(titleLabel)                                                                                            \
    X(staffPolicyTitle)

// Texts with parameters, code maps and lists; the Kazakh header checks that each one is its own.
#define SITES_TEXTS_WITH_PARAMS(X)                                                                           \
    X(health)                                                                                                \
    X(statusesNotChecked)                                                                                    \
    X(nothingSent)                                                                                           \
    X(lastSent)                                                                                              \
    X(nothingReceived)                                                                                       \
    X(lastReceived)                                                                                          \
    X(connectionReady)                                                                                       \
    X(connectionNotReady)                                                                                    \
    X(webhookNote)                                                                                           \
    X(copyAddressFor)                                                                                        \
    X(settingsLine)                                                                                          \
    X(venues)                                                                                                \
    X(venue)                                                                                                 \
    X(stopListQueued)                                                                                        \
    X(attemptsAt)                                                                                            \
    X(orderNumber)                                                                                           \
    X(eventsNotLoadedWith)                                                                                   \
    X(eventStatus)                                                                                           \
    X(attemptsOf)                                                                                            \
    X(nextAttempt)                                                                                           \
    X(orderRef)                                                                                              \
    X(reasonIs)                                                                                              \
    X(retriedBy)                                                                                             \
    X(retryDone)                                                                                             \
    X(eventSent)                                                                                             \
    X(eventPending)                                                                                          \
    X(eventFailed)                                                                                           \
    X(eventDead)                                                                                             \
    X(partnerError)                                                                                          \
    X(partnerRefused)                                                                                        \
    X(partnerOwnError)                                                                                       \
    X(partnerOrderNotFound)                                                                                  \
    X(partnerKeyRefused)                                                                                     \
    X(partnerUnreachable)                                                                                    \
    X(partnerLate)                                                                                           \
    X(partnerNoAnswerIn)                                                                                     \
    X(eventCounts)                                                                                           \
    X(dismissedBy)                                                                                           \
    X(inTabroNumber)                                                                                         \
    X(provider)                                                                                              \
    X(venuesTitle)                                                                                           \
    X(venuesSubtitle)                                                                                        \
    X(venueNumber)                                                                                           \
    X(venueNumberHelp)                                                                                       \
    X(venueNamed)                                                                                            \
    X(branchNamed)                                                                                           \
    X(ownAccessNote)                                                                                         \
    X(externalStatus)                                                                                        \
    X(externalTitle)                                                                                         \
    X(externalTotal)                                                                                         \
    X(coreTotal)                                                                                             \
    X(commissionIs)                                                                                          \
    X(commissionDefaultIs)                                                                                   \
    X(receivedAt)                                                                                            \
    X(fulfillment)                                                                                           \
    X(orderStatus)                                                                                           \
    X(inTabro)                                                                                               \
    X(tabroOrder)                                                                                            \
    X(guest)                                                                                                 \
    X(cancelled)                                                                                             \
    X(mappingHead)                                                                                           \
    X(mappingStatus)                                                                                         \
    X(kind)                                                                                                  \
    X(exceptionTitle)                                                                                        \
    X(exceptionLine)                                                                                         \
    X(sandbox)                                                                                               \
    X(keyMode)                                                                                               \
    X(keyState)                                                                                              \
    X(keyStarts)                                                                                             \
    X(validUntil)                                                                                            \
    X(expiredOn)                                                                                             \
    X(revokedOn)                                                                                             \
    X(lastRequest)                                                                                           \
    X(revokeTitle)                                                                                           \
    X(newKeyTitle)                                                                                           \
    X(keyTerm)                                                                                               \
    X(requestMeta)                                                                                           \
    X(hubLastSeen)                                                                                           \
    X(hubDead)                                                                                               \
    X(hubBranchNumber)                                                                                       \
    X(hubAggregators)                                                                                        \
    X(hubCommissions)                                                                                        \
    X(hubThreshold)                                                                                          \
    X(hubCommissionLabel)                                                                                    \
    X(promotionBanners)                                                                                      \
    X(linkWords)                                                                                             \
    X(period)                                                                                                \
    X(wholeCity)                                                                                             \
    X(allBranchesOf)                                                                                         \
    X(cityAll)                                                                                               \
    X(variant)                                                                                               \
    X(shapeShort)                                                                                            \
    X(kkPictureHint)                                                                                         \
    X(pictureUploaded)                                                                                       \
    X(uploadPictures)                                                                                        \
    X(picturesSummary)                                                                                       \
    X(linkKind)                                                                                              \
    X(targetLabel)                                                                                           \
    X(noTargets)                                                                                             \
    X(linkMissing)                                                                                           \
    X(linkTarget)                                                                                            \
    X(fromDay)                                                                                               \
    X(toDay)                                                                                                 \
    X(periodOfBranch)                                                                                        \
    X(counter)                                                                                               \
    X(captionIs)                                                                                             \
    X(pageOf)                                                                                                \
    X(pageStatus)                                                                                            \
    X(pageBannerStatus)                                                                                      \
    X(openedByBanners)                                                                                       \
    X(bannersDisappear)                                                                                      \
    X(publishPageBody)                                                                                       \
    X(fileTooBig)                                                                                            \
    X(pictureSize)                                                                                           \
    X(currentVersion)                                                                                        \
    X(currentStaffVersion)                                                                                   \
    X(publishedAt)                                                                                           \
    X(source)                                                                                                \
    X(version)                                                                                               \
    X(newVersionOf)                                                                                          \
    X(cityTitleRu)                                                                                           \
    X(cityTitleKk)                                                                                           \
    X(cityTitleRuEmpty)                                                                                      \
    X(cityTitleKkEmpty)                                                                                      \
    X(cityNameKkEmpty)                                                                                       \
    X(cityPhoneEmpty)                                                                                        \
    X(hoursMoved)                                                                                            \
    X(openSection)

// The code maps behind the choices by code, for the tests' walk: choice, map.
#define SITES_TEXTS_MAPS(X)                                                                                  \
    X(health, _healthStates)                                                                                 \
    X(eventStatus, _eventStatuses)                                                                           \
    X(provider, _providers)                                                                                  \
    X(externalStatus, _externalStatuses)                                                                     \
    X(fulfillment, _fulfillments)                                                                            \
    X(orderStatus, _orderStatuses)                                                                           \
    X(mappingStatus, _mappingStatuses)                                                                       \
    X(keyState, _keyStates)                                                                                  \
    X(variant, _variants)                                                                                    \
    X(linkKind, _linkKinds)                                                                                  \
    X(targetLabel, _targetLabels)                                                                            \
    X(noTargets, _noTargetTexts)                                                                             \
    X(linkMissing, _linkMissingTexts)                                                                        \
    X(pageStatus, _pageStatuses)                                                                             \
    X(pageBannerStatus, _pageBannerStatuses)                                                                 \
    X(newVersionOf, _newVersionTitles)

// The members with parameters of both languages' classes, declared once; the Kazakh class adds
// "override".
#define SITES_TEXTS_METHODS(VIRTUAL, OVERRIDE)                                                               \
    VIRTUAL QString health(const QString& state) const OVERRIDE;                                             \
    VIRTUAL QString statusesNotChecked(const QString& partner) const OVERRIDE;                               \
    VIRTUAL QString nothingSent(const QString& partner) const OVERRIDE;                                      \
    VIRTUAL QString lastSent(const QString& partner, const QString& time) const OVERRIDE;                    \
    VIRTUAL QString nothingReceived(const QString& partner) const OVERRIDE;                                  \
    VIRTUAL QString lastReceived(const QString& partner, const QString& time) const OVERRIDE;                \
    VIRTUAL QString connectionReady(const QString& partner) const OVERRIDE;                                  \
    VIRTUAL QString connectionNotReady(const QString& partner) const OVERRIDE;                               \
    VIRTUAL QString webhookNote(const QString& partner) const OVERRIDE;                                      \
    VIRTUAL QString copyAddressFor(const QString& partner) const OVERRIDE;                                   \
    VIRTUAL QString settingsLine(bool autoAccept, const QString& percent, bool linkCustomers)                \
        const OVERRIDE;                                                                                      \
    VIRTUAL QString venues(const QString& list) const OVERRIDE;                                              \
    VIRTUAL QString venue(const QString& venueId, const QString& branch, bool active,                        \
                          std::optional<bool> ownKey) const OVERRIDE;                                        \
    VIRTUAL QString stopListQueued(int venues, int items) const OVERRIDE;                                    \
    VIRTUAL QString attemptsAt(const QString& time, int attempts) const OVERRIDE;                            \
    VIRTUAL QString orderNumber(const QString& number) const OVERRIDE;                                       \
    VIRTUAL QString eventsNotLoadedWith(const QString& error) const OVERRIDE;                                \
    VIRTUAL QString eventStatus(const QString& status) const OVERRIDE;                                       \
    VIRTUAL QString attemptsOf(int attempts, int max, const QString& time) const OVERRIDE;                   \
    VIRTUAL QString nextAttempt(const QString& time) const OVERRIDE;                                         \
    VIRTUAL QString orderRef(const QString& ref) const OVERRIDE;                                             \
    VIRTUAL QString reasonIs(const QString& reason) const OVERRIDE;                                          \
    VIRTUAL QString retriedBy(const QString& who) const OVERRIDE;                                            \
    VIRTUAL QString retryDone(const QString& status) const OVERRIDE;                                         \
    VIRTUAL QString eventSent(const QString& partner) const OVERRIDE;                                        \
    VIRTUAL QString eventPending(const QString& partner) const OVERRIDE;                                     \
    VIRTUAL QString eventFailed(const QString& partner) const OVERRIDE;                                      \
    VIRTUAL QString eventDead(const QString& partner, int attempts) const OVERRIDE;                          \
    VIRTUAL QString partnerError(const QString& partner) const OVERRIDE;                                     \
    VIRTUAL QString partnerRefused(const QString& partner) const OVERRIDE;                                   \
    VIRTUAL QString partnerOwnError(const QString& partner) const OVERRIDE;                                  \
    VIRTUAL QString partnerOrderNotFound(const QString& partner) const OVERRIDE;                             \
    VIRTUAL QString partnerKeyRefused(const QString& partner) const OVERRIDE;                                \
    VIRTUAL QString partnerUnreachable(const QString& partner) const OVERRIDE;                               \
    VIRTUAL QString partnerLate(const QString& partner) const OVERRIDE;                                      \
    VIRTUAL QString partnerNoAnswerIn(const QString& partner, int seconds) const OVERRIDE;                   \
    VIRTUAL QString eventCounts(int dead, int pending) const OVERRIDE;                                       \
    VIRTUAL QString dismissedBy(const QString& reason) const OVERRIDE;                                       \
    VIRTUAL QString inTabroNumber(const QString& number) const OVERRIDE;                                     \
    VIRTUAL QString provider(const QString& code) const OVERRIDE;                                            \
    VIRTUAL QString venuesTitle(const QString& partner) const OVERRIDE;                                      \
    VIRTUAL QString venuesSubtitle(const QString& partner) const OVERRIDE;                                   \
    VIRTUAL QString venueNumber(const QString& partner) const OVERRIDE;                                      \
    VIRTUAL QString venueNumberHelp(const QString& partner) const OVERRIDE;                                  \
    VIRTUAL QString venueNamed(const QString& venueId) const OVERRIDE;                                       \
    VIRTUAL QString branchNamed(const QString& branch) const OVERRIDE;                                       \
    VIRTUAL QString ownAccessNote(const QString& partner) const OVERRIDE;                                    \
    VIRTUAL QString externalStatus(const QString& status) const OVERRIDE;                                    \
    VIRTUAL QString externalTitle(const QString& partner, const QString& number) const OVERRIDE;             \
    VIRTUAL QString externalTotal(const QString& amount) const OVERRIDE;                                     \
    VIRTUAL QString coreTotal(const QString& amount) const OVERRIDE;                                         \
    VIRTUAL QString commissionIs(const QString& percent, const QString& amount) const OVERRIDE;              \
    VIRTUAL QString commissionDefaultIs(const QString& percent, const QString& amount) const OVERRIDE;       \
    VIRTUAL QString receivedAt(const QString& time) const OVERRIDE;                                          \
    VIRTUAL QString fulfillment(const QString& code) const OVERRIDE;                                         \
    VIRTUAL QString orderStatus(const QString& status) const OVERRIDE;                                       \
    VIRTUAL QString inTabro(const QString& status) const OVERRIDE;                                           \
    VIRTUAL QString tabroOrder(const QString& number) const OVERRIDE;                                        \
    VIRTUAL QString guest(const QString& name) const OVERRIDE;                                               \
    VIRTUAL QString cancelled(bool byAggregator, const QString& reason) const OVERRIDE;                      \
    VIRTUAL QStringList mappingHead() const OVERRIDE;                                                        \
    VIRTUAL QString mappingStatus(const QString& status) const OVERRIDE;                                     \
    VIRTUAL QString kind(bool isProduct) const OVERRIDE;                                                     \
    VIRTUAL QString exceptionTitle(const QString& name, const QString& code) const OVERRIDE;                 \
    VIRTUAL QString exceptionLine(const QString& partner, const QString& lastSeen, bool isProduct,           \
                                  int count, int waiting) const OVERRIDE;                                    \
    VIRTUAL QString sandbox(const std::optional<QString>& branch) const OVERRIDE;                            \
    VIRTUAL QString keyMode(const std::optional<QString>& mode) const OVERRIDE;                              \
    VIRTUAL QString keyState(const QString& state) const OVERRIDE;                                           \
    VIRTUAL QString keyStarts(const QString& prefix) const OVERRIDE;                                         \
    VIRTUAL QString validUntil(const QString& date, const QString& lastUse) const OVERRIDE;                  \
    VIRTUAL QString expiredOn(const QString& date) const OVERRIDE;                                           \
    VIRTUAL QString revokedOn(const QString& date) const OVERRIDE;                                           \
    VIRTUAL QString lastRequest(const QString& date) const OVERRIDE;                                         \
    VIRTUAL QString revokeTitle(const QString& prefix) const OVERRIDE;                                       \
    VIRTUAL QString newKeyTitle(const std::optional<QString>& mode) const OVERRIDE;                          \
    VIRTUAL QString keyTerm(int days) const OVERRIDE;                                                        \
    VIRTUAL QString requestMeta(const QString& keyKind, std::optional<qint64> durationMs) const OVERRIDE;    \
    VIRTUAL QString hubLastSeen(const QString& lastRequest, const QString& lastOrder) const OVERRIDE;        \
    VIRTUAL QString hubDead(int count) const OVERRIDE;                                                       \
    VIRTUAL QString hubBranchNumber(const QString& branch, const QString& number) const OVERRIDE;            \
    VIRTUAL QString hubAggregators(const QString& list) const OVERRIDE;                                      \
    VIRTUAL QString hubCommissions(const QString& list) const OVERRIDE;                                      \
    VIRTUAL QString hubThreshold(const QString& amount) const OVERRIDE;                                      \
    VIRTUAL QString hubCommissionLabel(const QString& aggregator) const OVERRIDE;                            \
    VIRTUAL QString promotionBanners(const QString& promotion) const OVERRIDE;                               \
    VIRTUAL QString linkWords(const QString& kind, const std::optional<QString>& name) const OVERRIDE;       \
    VIRTUAL QString period(const QString& from, const QString& to) const OVERRIDE;                           \
    VIRTUAL QString wholeCity(const QString& city) const OVERRIDE;                                           \
    VIRTUAL QString allBranchesOf(const QString& city) const OVERRIDE;                                       \
    VIRTUAL QString cityAll(const QString& city) const OVERRIDE;                                             \
    VIRTUAL QString variant(const QString& slot) const OVERRIDE;                                             \
    VIRTUAL QString shapeShort(bool isDesktop) const OVERRIDE;                                               \
    VIRTUAL QString kkPictureHint(const QString& base) const OVERRIDE;                                       \
    VIRTUAL QString pictureUploaded(const QString& slotName) const OVERRIDE;                                 \
    VIRTUAL QString uploadPictures(const QString& list) const OVERRIDE;                                      \
    VIRTUAL QString picturesSummary(const QString& desktop, const QString& mobile, const QString& desktopKk, \
                                    const QString& mobileKk) const OVERRIDE;                                 \
    VIRTUAL QString linkKind(const QString& kind) const OVERRIDE;                                            \
    VIRTUAL QString targetLabel(const QString& kind) const OVERRIDE;                                         \
    VIRTUAL QString noTargets(const QString& kind) const OVERRIDE;                                           \
    VIRTUAL QString linkMissing(const QString& kind) const OVERRIDE;                                         \
    VIRTUAL QString linkTarget(const QString& kind, const QString& name) const OVERRIDE;                     \
    VIRTUAL QString fromDay(const QString& day) const OVERRIDE;                                              \
    VIRTUAL QString toDay(const QString& day) const OVERRIDE;                                                \
    VIRTUAL QString periodOfBranch(const QString& from, const QString& to) const OVERRIDE;                   \
    VIRTUAL QString counter(int current, int max) const OVERRIDE;                                            \
    VIRTUAL QString captionIs(const QString& caption) const OVERRIDE;                                        \
    VIRTUAL QString pageOf(const std::optional<QString>& city) const OVERRIDE;                               \
    VIRTUAL QString pageStatus(const QString& state) const OVERRIDE;                                         \
    VIRTUAL QString pageBannerStatus(const QString& state) const OVERRIDE;                                   \
    VIRTUAL QString openedByBanners(int count) const OVERRIDE;                                               \
    VIRTUAL QString bannersDisappear(const QString& list) const OVERRIDE;                                    \
    VIRTUAL QString publishPageBody(const QString& title, bool hasKazakh) const OVERRIDE;                    \
    VIRTUAL QString fileTooBig(qint64 sizeBytes, int maxMb) const OVERRIDE;                                  \
    VIRTUAL QString pictureSize(int width, int height) const OVERRIDE;                                       \
    VIRTUAL QString currentVersion(const QString& version) const OVERRIDE;                                   \
    VIRTUAL QString currentStaffVersion(const QString& version) const OVERRIDE;                              \
    VIRTUAL QString publishedAt(const QString& when) const OVERRIDE;                                         \
    VIRTUAL QString source(const QString& source) const OVERRIDE;                                            \
    VIRTUAL QString version(const QString& version) const OVERRIDE;                                          \
    VIRTUAL QString newVersionOf(const QString& kind) const OVERRIDE;                                        \
    VIRTUAL QString cityTitleRu(const QString& city) const OVERRIDE;                                         \
    VIRTUAL QString cityTitleKk(const QString& city) const OVERRIDE;                                         \
    VIRTUAL QString cityTitleRuEmpty(const QString& city) const OVERRIDE;                                    \
    VIRTUAL QString cityTitleKkEmpty(const QString& city) const OVERRIDE;                                    \
    VIRTUAL QString cityNameKkEmpty(const QString& city) const OVERRIDE;                                     \
    VIRTUAL QString cityPhoneEmpty(const std::optional<QString>& phone) const OVERRIDE;                      \
    VIRTUAL QString hoursMoved(const QString& section) const OVERRIDE;                                       \
    VIRTUAL QString openSection(const QString& section) const OVERRIDE;

// Declares the map getters for a base and a derived class from one list. The base passes virtual
// and an empty second argument; a derived class can pass an empty first argument and override,
// which makes the compiler reject a getter that no longer matches. The getters return references,
// so an implementation must return a map that outlives the call, such as a function-local static;
// a local map would leave the reference dangling. Keep the entries in step with SITES_TEXTS_MAPS,
// because a map declared only here is left out of whatever expands that list.
#define SITES_TEXTS_MAP_DECLARE(VIRTUAL, OVERRIDE)                                                           \
    VIRTUAL const TextMap& _healthStates() const OVERRIDE;                                                   \
    VIRTUAL const TextMap& _eventStatuses() const OVERRIDE;                                                  \
    VIRTUAL const TextMap& _providers() const OVERRIDE;                                                      \
    VIRTUAL const TextMap& _externalStatuses() const OVERRIDE;                                               \
    VIRTUAL const TextMap& _fulfillments() const OVERRIDE;                                                   \
    VIRTUAL const TextMap& _orderStatuses() const OVERRIDE;                                                  \
    VIRTUAL const TextMap& _mappingStatuses() const OVERRIDE;                                                \
    VIRTUAL const TextMap& _keyStates() const OVERRIDE;                                                      \
    VIRTUAL const TextMap& _variants() const OVERRIDE;                                                       \
    VIRTUAL const TextMap& _linkKinds() const OVERRIDE;                                                      \
    VIRTUAL const TextMap& _targetLabels() const OVERRIDE;                                                   \
    VIRTUAL const TextMap& _noTargetTexts() const OVERRIDE;                                                  \
    VIRTUAL const TextMap& _linkMissingTexts() const OVERRIDE;                                               \
    VIRTUAL const TextMap& _pageStatuses() const OVERRIDE;                                                   \
    VIRTUAL const TextMap& _pageBannerStatuses() const OVERRIDE;                                             \
    VIRTUAL const TextMap& _newVersionTitles() const OVERRIDE;

// The base class is complete and usable by itself: its own methods carry the Russian wording, and
// a derived class overrides them for another language. It has no data members and its text methods
// are const, so one object can serve many callers. The strings are returned by value and do not
// depend on the object afterwards. A language switch needs a fresh call for each text, since
// strings already handed out keep their old wording.
class SitesTexts {
public:
    // Virtual because language classes derive from this one: deleting a derived object through a
    // SitesTexts pointer would otherwise be undefined behaviour.
    virtual ~SitesTexts() = default;

// Turns one list entry into one declaration: X(paused) becomes "virtual QString paused() const;".
// The semicolon belongs to the macro because the list has no separators between its entries. The
// macro is undefined right after use, so it does not leak into files that include this header.
#define SITES_TEXTS_DECLARE(name) virtual QString name() const;
    // Declares a virtual method for each entry of the list. A virtual method needs a definition
    // even if nobody calls it, because the class's table of virtual functions refers to it; an
    // entry added without its body typically shows up as a link error, not a compile error. An
    // entry removed from the list makes its leftover definition fail to compile, so both ends are
    // checked.
    SITES_TEXTS_FIXED(SITES_TEXTS_DECLARE)
#undef SITES_TEXTS_DECLARE

    // Choices by code compare the code exactly and give their last text for any other code, a
    // missing one included; provider gives an unknown code back. keyMode and newKeyTitle take the
    // live texts only for the exact LIVE. A missing or empty branch, city, phone or link name counts
    // as none.
    SITES_TEXTS_METHODS(virtual, )

protected:
    // The listed codes of each choice, in the order they are compared.
    SITES_TEXTS_MAP_DECLARE(virtual, )

    // The text of a code, or of the fallback code for a code outside the map.
    static QString _pick(const TextMap& map, const QString& code, const QString& otherwise);
    // The venue line: its head, "inactive" when it is off, then the own key's state when it has one.
    static QString _venue(const QString& head, bool active, std::optional<bool> ownKey,
                          const QString& inactive, const QString& keySet, const QString& keyNotSet);
    // Takes the optional itself, so keyMode and newKeyTitle can hand over their argument without
    // unpacking it first. The answer depends on the mode alone and on no wording, which is why it
    // can be static and shared by the language classes, keeping them from disagreeing about which
    // keys are live.
    static bool _isLive(const std::optional<QString>& mode);
    // Takes 64 bits, the same type as sizeBytes in fileTooBig. A chosen file can be larger than a
    // 32-bit int can hold: 3 GB is about 3,000,000,000 bytes, above the limit of 2,147,483,647,
    // and would turn negative there. Too large a file is the very case that message is for, so the
    // type must not be narrowed on the way.
    static QString _megabytes(qint64 bytes);
};
