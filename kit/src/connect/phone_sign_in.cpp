#include "connect/phone_sign_in.h"

#include "i18n/tabro_strings.h"

QString TabroPhoneFailed::messageIn(const TabroStrings&) const { return {}; }
TabroPhoneSignIn::TabroPhoneSignIn(NetworkDirectory& directory, std::function<TabroHeaders()> headers,
                                   QNetworkAccessManager* client, std::chrono::milliseconds timeout)
    : _directory(&directory), _headers(std::move(headers)), _client(client), _timeout(timeout) {}
QCoro::Task<TabroPhoneStep> TabroPhoneSignIn::signIn(QString, QString, std::optional<QString>, std::optional<QString>) {
    co_return TabroPhoneFailed{};
}
QCoro::Task<TabroPhoneStep> TabroPhoneSignIn::choose(TabroPhoneChoice, TabroNetworkOption, QString, QString) {
    co_return TabroPhoneFailed{};
}
QCoro::Task<TabroPhoneStep> TabroPhoneSignIn::merge(QList<Answer>) { co_return TabroPhoneFailed{}; }
QCoro::Task<TabroPhoneSignIn::Answer> TabroPhoneSignIn::attempt(QString, QString, QString, std::optional<QString>) {
    co_return Answer{};
}
QCoro::Task<void> TabroPhoneSignIn::_logout(QString, QString) { co_return; }
TabroHttpRequest TabroPhoneSignIn::_request(const QString&, const QJsonObject&, const std::optional<QString>&) const { return {}; }
std::optional<QString> normalizePhone(const QString&) { return std::nullopt; }
QString tabroLoginOf(const QString& text) { return text.trimmed(); }
QString shownPhone(const QString& phone) { return phone; }
TabroEditValue TabroPhoneFormatter::formatEditUpdate(const TabroEditValue&, const TabroEditValue& newValue) const { return newValue; }
