/*
 * Builds the interface of the channel's texts out of macro lists, so that a name is written once
 * and expanded wherever it is needed. The class below turns the fixed list into methods without
 * arguments and takes the methods with parameters and the code maps from two shared declaration
 * macros. Callers use the public methods; a choice by code then reads its protected map. A new
 * fixed text needs a line in its list and a body in each language. A new choice by code needs
 * more: its declaration, its map's declaration, an entry in both name lists, and bodies for the
 * method and the map.
 */
#pragma once
// Texts of the network's WhatsApp channel: the guest chats and their messages, the unanswered count
// of the waiting list, and the WhatsApp tab of the network settings (the sending number, account
// identifiers and keys, the guests' sign-in code, replies and statuses, message templates, the test
// send and quick replies). Fixed texts in WHATSAPP_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define WHATSAPP_TEXTS_FIXED(X)                                                                              \
    X(pickChat)                                                                                              \
    X(pickChatText)                                                                                          \
    X(noChats)                                                                                               \
    X(filterNew)                                                                                             \
    X(filterResolved)                                                                                        \
    X(noCard)                                                                                                \
    X(resolve)                                                                                               \
    X(orderHelp)                                                                                             \
    X(assignee)                                                                                              \
    X(promoSend)                                                                                             \
    X(windowClosed)                                                                                          \
    X(windowClosedHint)                                                                                      \
    X(templateAnswer)                                                                                        \
    X(templateAnswerHelp)                                                                                    \
    X(templatePreview)                                                                                       \
    X(templateSend)                                                                                          \
    X(templateNotReady)                                                                                      \
    X(message)                                                                                               \
    X(noQuick)                                                                                               \
    X(bySms)                                                                                                 \
    X(autoReply)                                                                                             \
    X(review)                                                                                                \
    X(number)                                                                                                \
    X(numberNote)                                                                                            \
    X(numberUnknown)                                                                                         \
    X(statusLabel)                                                                                           \
    X(quality)                                                                                               \
    X(limit)                                                                                                 \
    X(connected)                                                                                             \
    X(notConnected)                                                                                          \
    X(serverOff)                                                                                             \
    X(refreshed)                                                                                             \
    X(ids)                                                                                                   \
    X(idsNote)                                                                                               \
    X(phoneNumberId)                                                                                         \
    X(phoneNumberIdHelp)                                                                                     \
    X(wabaId)                                                                                                \
    X(wabaIdHelp)                                                                                            \
    X(appId)                                                                                                 \
    X(appIdHelp)                                                                                             \
    X(onlyDigits)                                                                                            \
    X(keysNote)                                                                                              \
    X(accessKey)                                                                                             \
    X(appSecret)                                                                                             \
    X(keySet)                                                                                                \
    X(codeTitle)                                                                                             \
    X(codeNote)                                                                                              \
    X(codeWhatsappHint)                                                                                      \
    X(codeSms)                                                                                               \
    X(codeSmsHint)                                                                                           \
    X(codeNotConnected)                                                                                      \
    X(codeLast)                                                                                              \
    X(saved)                                                                                                 \
    X(replies)                                                                                               \
    X(repliesNote)                                                                                           \
    X(verifyString)                                                                                          \
    X(verifyAfterSave)                                                                                       \
    X(templates)                                                                                             \
    X(templatesNote)                                                                                         \
    X(notReadYet)                                                                                            \
    X(otherTemplates)                                                                                        \
    X(test)                                                                                                  \
    X(testNote)                                                                                              \
    X(testPhone)                                                                                             \
    X(testSent)                                                                                              \
    X(testChecked)                                                                                           \
    X(testFailed)                                                                                            \
    X(quickReplies)                                                                                          \
    X(quickRepliesNote)                                                                                      \
    X(addQuick)                                                                                              \
    X(saveQuick)                                                                                             \
    X(tab)                                                                                                   \
    X(codeWhatsapp)                                                                                          \
    X(keys)                                                                                                  \
    X(keyNotSet)                                                                                             \
    X(copy)                                                                                                  \
    X(copied)                                                                                                \
    X(address)                                                                                               \
    X(saveIds)                                                                                               \
    X(refresh)                                                                                               \
    X(runTest)                                                                                               \
    X(quickName)                                                                                             \
    X(quickText)                                                                                             \
    X(quickMenu)                                                                                             \
    X(photo)                                                                                                 \
    X(send)                                                                                                  \
    X(filterInWork)                                                                                          \
    X(filterMine)                                                                                            \
    X(takeChat)                                                                                              \
    X(noAssignee)                                                                                            \
    X(conversation)                                                                                          \
    X(reopen)                                                                                                \
    X(promoCode)                                                                                             \
    X(promoTitle)                                                                                            \
    X(guest)                                                                                                 \
    X(testPhoneHint)

// Texts with parameters and code maps; the Kazakh header checks that each one is its own.
#define WHATSAPP_TEXTS_WITH_PARAMS(X)                                                                        \
    X(orderNo)                                                                                               \
    X(windowLeft)                                                                                            \
    X(unanswered)                                                                                            \
    X(checkedAt)                                                                                             \
    X(removeQuick)                                                                                           \
    X(status)                                                                                                \
    X(delivery)                                                                                              \
    X(numberStatus)                                                                                          \
    X(qualityName)                                                                                           \
    X(limitName)                                                                                             \
    X(templateName)                                                                                          \
    X(templateStatus)                                                                                        \
    X(rejected)                                                                                              \
    X(language)

// The code maps behind the choices by code, for the tests' walk: choice, map.
#define WHATSAPP_TEXTS_MAPS(X)                                                                               \
    X(status, _statuses)                                                                                     \
    X(delivery, _deliveries)                                                                                 \
    X(numberStatus, _numberStatuses)                                                                         \
    X(qualityName, _qualityNames)                                                                            \
    X(limitName, _limitNames)                                                                                \
    X(templateName, _templateNames)                                                                          \
    X(templateStatus, _templateStatuses)                                                                     \
    X(rejected, _rejections)                                                                                 \
    X(language, _languages)

// The members with parameters of both languages' classes, declared once; the Kazakh class adds
// "override".
#define WHATSAPP_TEXTS_METHODS(VIRTUAL, OVERRIDE)                                                            \
    VIRTUAL QString orderNo(const QString& number) const OVERRIDE;                                           \
    VIRTUAL QString windowLeft(int minutes) const OVERRIDE;                                                  \
    VIRTUAL QString unanswered(int count) const OVERRIDE;                                                    \
    VIRTUAL QString checkedAt(const QString& when) const OVERRIDE;                                           \
    VIRTUAL QString removeQuick(const QString& text) const OVERRIDE;                                         \
    VIRTUAL QString status(const QString& code) const OVERRIDE;                                              \
    VIRTUAL QString delivery(const std::optional<QString>& code) const OVERRIDE;                             \
    VIRTUAL QString numberStatus(const QString& code) const OVERRIDE;                                        \
    VIRTUAL QString qualityName(const QString& code) const OVERRIDE;                                         \
    VIRTUAL QString limitName(const std::optional<QString>& code) const OVERRIDE;                            \
    VIRTUAL QString templateName(const QString& code) const OVERRIDE;                                        \
    VIRTUAL QString templateStatus(const QString& code) const OVERRIDE;                                      \
    VIRTUAL QString rejected(const std::optional<QString>& reason) const OVERRIDE;                           \
    VIRTUAL QString language(const QString& code) const OVERRIDE;

// Declares the maps for both languages' classes, one for each choice by code. The base passes
// virtual and an empty second argument; a derived class passes an empty first one and override,
// which turns _statuses into "const TextMap& _statuses() const override;", so the compiler rejects
// a declaration that no longer matches the base. The result is a reference, so each body must
// return a map that outlives the call. Every line but the last ends in a backslash, and a line
// comment put inside would swallow the declarations after it.
#define WHATSAPP_TEXTS_MAP_DECLARE(VIRTUAL, OVERRIDE)                                                        \
    VIRTUAL const TextMap& _statuses() const OVERRIDE;                                                       \
    VIRTUAL const TextMap& _deliveries() const OVERRIDE;                                                     \
    VIRTUAL const TextMap& _numberStatuses() const OVERRIDE;                                                 \
    VIRTUAL const TextMap& _qualityNames() const OVERRIDE;                                                   \
    VIRTUAL const TextMap& _limitNames() const OVERRIDE;                                                     \
    VIRTUAL const TextMap& _templateNames() const OVERRIDE;                                                  \
    VIRTUAL const TextMap& _templateStatuses() const OVERRIDE;                                               \
    VIRTUAL const TextMap& _rejections() const OVERRIDE;                                                     \
    VIRTUAL const TextMap& _languages() const OVERRIDE;

// The Russian texts and at the same time the base for another language. It has no data members and
// its methods are const, so one object can serve any number of screens. None of the methods is
// pure: a derived class that does not declare one inherits the Russian text with no complaint from
// the compiler, which is why the lists matter. The maps are virtual as well, and a derived class
// should replace a choice together with its map. With the map alone replaced, status would find
// Kazakh words for known codes and still answer an unknown code in Russian.
class WhatsappTexts {
public:
    // Virtual, so that an object of a derived class can be destroyed through a pointer to this
    // one. The class can still be copied, and copying a derived object into a plain WhatsappTexts
    // keeps only the base part, so its texts turn Russian; pass it by reference or pointer.
    virtual ~WhatsappTexts() = default;

// Turns one name of the list into one method: pickChat becomes "virtual QString pickChat()
// const;". The semicolon belongs to the macro because the list puts nothing between its entries.
// It is undefined right after use, so the helper does not reach the files that include this
// header.
#define WHATSAPP_TEXTS_DECLARE(name) virtual QString name() const;
    // The macro's name is handed over without parentheses, so it expands only when the list
    // applies it to each entry. The methods are declared in list order, and a name listed twice
    // stops the build as a repeated declaration. A name with no body in the source file compiles
    // here and fails at linking. A search for a declaration such as "QString pickChat" finds
    // nothing in this header; search for the bare name in the list.
    WHATSAPP_TEXTS_FIXED(WHATSAPP_TEXTS_DECLARE)
#undef WHATSAPP_TEXTS_DECLARE

    // Choices by code compare the server's code exactly and give their last text for any other code.
    // delivery, limitName and rejected tell a missing code (an empty one counts as missing) from an
    // unknown one; limitName, templateName and language give an unknown code back.
    WHATSAPP_TEXTS_METHODS(virtual, )

protected:
    // The listed codes of each choice, in the order they are compared.
    WHATSAPP_TEXTS_MAP_DECLARE(virtual, )
};
