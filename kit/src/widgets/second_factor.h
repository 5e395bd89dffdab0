#pragma once
// The second factor of an account: its server calls, the page that turns it on (QR code or key,
// a first code, the backup codes) and off, and the code controls the sign-in screen shares.

#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

class QLabel;
class QLineEdit;
class QTimer;
class QVBoxLayout;

// An answer of the server that lacks what the page needs.
class TabroSecondFactorFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TabroTotpSetup {
    QString otpauthUri;
    QString key;
    QString account;
    // Raises TabroSecondFactorFormatError unless all three are texts.
    static TabroTotpSetup fromJson(const QJsonValue& json);
};

class TabroCoreSecondFactor {
public:
    using Get = std::function<QCoro::Task<QJsonValue>(const QString& path)>;
    using Post = std::function<QCoro::Task<QJsonValue>(const QString& path, const QJsonObject& body)>;
    using MessageOf = std::function<QString(std::exception_ptr error)>;

    TabroCoreSecondFactor(Get get, Post post, MessageOf messageOf);

    QCoro::Task<QJsonObject> status() const;
    QCoro::Task<TabroTotpSetup> setup() const;
    QCoro::Task<QStringList> confirm(QString code) const;
    QCoro::Task<void> disable(QString password, QString code) const;
    QString messageOf(std::exception_ptr error) const;

private:
    Get _get;
    Post _post;
    MessageOf _messageOf;
};

// A QR code painted module by module (black on white, with its own quiet zone).
class TabroQrCode : public TabroControl {
    Q_OBJECT
public:
    explicit TabroQrCode(const QString& text, int size = 184, QWidget* parent = nullptr);
    QString text() const { return _text; }
    // Modules per side; 0 when the text could not be encoded.
    int modules() const { return _modules; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _text;
    int _modules = 0;
    QByteArray _dark; // one byte per module, row by row
};

// The copy buttons confirm briefly beside themselves.
class TabroCopiedNote;

class TabroTotpSetupView : public TabroControl {
    Q_OBJECT
public:
    explicit TabroTotpSetupView(TabroTotpSetup setup, QWidget* parent = nullptr);

private:
    TabroTotpSetup _setup;
};

class TabroBackupCodesView : public TabroControl {
    Q_OBJECT
public:
    explicit TabroBackupCodesView(QStringList codes, QWidget* parent = nullptr);

private:
    QStringList _codes;
};

struct TabroCodeFieldParams {
    std::function<void(const QString& code)> onCode{};
    std::optional<QString> error{};
    bool busy = false;
    bool backupAllowed = false;
    bool autofocus = false;
};

class TabroCodeField : public TabroControl {
    Q_OBJECT
public:
    explicit TabroCodeField(TabroCodeFieldParams params, QWidget* parent = nullptr);
    void setParams(TabroCodeFieldParams params);
    bool backupMode() const { return _backup; }
    QLineEdit* input() const { return _input; }

protected:
    void showEvent(QShowEvent* event) override;
    void restyle() override;
    void retranslate() override { apply(); }

private:
    void apply();
    void edited(const QString& text);
    void send();
    void toggle();
    TabroCodeFieldParams _params;
    bool _backup = false;
    QLabel* _label;
    QLineEdit* _input;
    QLabel* _hint;
    QLabel* _error;
    class TabroButton* _switch = nullptr;
};

class TabroSecondFactorPage : public TabroControl {
    Q_OBJECT
public:
    enum class Stage { status, setup, codes, off };

    explicit TabroSecondFactorPage(TabroCoreSecondFactor core, QWidget* parent = nullptr);
    Stage stage() const { return _stage; }
    bool busy() const { return _busy; }

protected:
    void restyle() override { rebuild(); }
    void retranslate() override { rebuild(); }

private:
    using Action = std::function<QCoro::Task<void>(QPointer<TabroSecondFactorPage> page)>;
    void load();
    void run(Action action);
    void begin();
    void confirmCode(const QString& code);
    void turnOff();
    void rebuild();

    TabroCoreSecondFactor _core;
    std::optional<QJsonObject> _status;
    std::optional<QString> _loadError;
    std::optional<TabroTotpSetup> _setup;
    QStringList _codes;
    Stage _stage = Stage::status;
    bool _busy = false;
    std::optional<QString> _error;
    int _loadGeneration = 0;

    QLabel* _title;
    QVBoxLayout* _column;
    QWidget* _content = nullptr;
    // Inputs that outlive a rebuild.
    QLineEdit* _password;
    QLineEdit* _offCode;
    TabroCodeField* _codeField = nullptr;
};
