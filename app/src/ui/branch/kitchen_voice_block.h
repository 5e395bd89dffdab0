#pragma once
// The voice block of the branch card: whether the kitchen screens speak, which events they
// announce and each event's phrase in Russian and in Kazakh, with a sample to listen to.

#include "state/settings/kitchen_records.h"
#include "ui/app_screen.h"

#include <QHash>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroButton;
class TabroSpeech;
class TabroSwitchRow;

// Speaks a text in a language ("ru" or "kk"); returns once speaking was asked for. Replaceable,
// by default the system speech.
using KitchenVoiceSpeaker = std::function<void(const QString& text, const QString& language)>;
KitchenVoiceSpeaker& kitchenVoiceSpeaker();
// The host's speech the default speaker uses; none speaks nothing.
TabroSpeech*& kitchenSystemSpeech();

class KitchenVoiceBlock : public AppScreen {
    Q_OBJECT
public:
    explicit KitchenVoiceBlock(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<KdsVoice>& voice() const { return _voice; }

    // The phrase with the event's placeholders filled with the sample values of their
    // positions, the second one in the phrase's own language.
    static QString _sample(const QString& text, const QStringList& slots, const QString& language);
    // The system speech with "ru-RU" or "kk-KZ"; a failure is silent.
    static void _systemSpeak(const QString& text, const QString& language);
    void _save(KdsVoiceChange change);
    void _savePhrases();
    void _take(const KdsVoice& settings);
    void _load();

protected:
    // The switches and the phrases are worded from the record.
    void retranslate() override { apply(); }
    void restyle() override;
    void apply() override;

private:
    struct Event {
        QWidget* card = nullptr;
        TabroSwitchRow* on = nullptr;
        QWidget* phrases = nullptr;
        QLabel* ruLabel = nullptr;
        QLabel* kkLabel = nullptr;
        QLineEdit* ru = nullptr;
        QLineEdit* kk = nullptr;
        QLabel* slotsHint = nullptr;
        QList<QWidget*> listens;
        bool enabled = false;
        // What the fields and the switch were last filled with: what differs was changed here.
        QString filledRu;
        QString filledKk;
        bool filledEnabled = false;
    };
    Event& _event(const QString& code);
    void _listen(const QString& code, const QString& language);
    QStringList _slotsOf(const QString& code) const;
    int _maxLength() const;

    std::optional<KdsVoice> _voice;
    QHash<QString, Event> _events;

    QWidget* _content;
    TabroSwitchRow* _main;
    QVBoxLayout* _eventsLayout;
    TabroButton* _saveButton;
};
